/*
 * Turns a wavelength into an XYZ triple by interpolating a constant table, then into a packed
 * display colour, and derives the matrix that mixes three single-wavelength primaries. The colour
 * path works on one array of three doubles: it is filled with XYZ first and then overwritten in
 * place with red, green and blue. The mixing path stacks three such triples as matrix rows,
 * inverts them, multiplies a constant matrix by the inverse and scales the rows. Matrices are flat
 * arrays whose rows start 3 elements apart even when n is 1 or 2.
 */
#include "engine/geometry/kernel/colorscience.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>

namespace KX {

namespace {

// x-bar, y-bar, z-bar of the CIE 1931 2-degree standard observer, one row every 5 nm from
// 380 nm to 780 nm, as the CIE 5 nm table publishes them.
constexpr int kFirstNm = 380;
constexpr int kLastNm = 780;
constexpr double kMatching[81][3] = {
    {0.001368, 0.000039, 0.00645},  // 380
    {0.002236, 0.000064, 0.01055},  // 385
    {0.004243, 0.00012, 0.02005},  // 390
    {0.00765, 0.000217, 0.03621},  // 395
    {0.01431, 0.000396, 0.06785},  // 400
    {0.02319, 0.00064, 0.1102},  // 405
    {0.04351, 0.00121, 0.2074},  // 410
    {0.07763, 0.00218, 0.3713},  // 415
    {0.13438, 0.004, 0.6456},  // 420
    {0.21477, 0.0073, 1.03905},  // 425
    {0.2839, 0.0116, 1.3856},  // 430
    {0.3285, 0.01684, 1.62296},  // 435
    {0.34828, 0.023, 1.74706},  // 440
    {0.34806, 0.0298, 1.7826},  // 445
    {0.3362, 0.038, 1.77211},  // 450
    {0.3187, 0.048, 1.7441},  // 455
    {0.2908, 0.06, 1.6692},  // 460
    {0.2511, 0.0739, 1.5281},  // 465
    {0.19536, 0.09098, 1.28764},  // 470
    {0.1421, 0.1126, 1.0419},  // 475
    {0.09564, 0.13902, 0.81295},  // 480
    {0.05795, 0.1693, 0.6162},  // 485
    {0.03201, 0.20802, 0.46518},  // 490
    {0.0147, 0.2586, 0.3533},  // 495
    {0.0049, 0.323, 0.272},  // 500
    {0.0024, 0.4073, 0.2123},  // 505
    {0.0093, 0.503, 0.1582},  // 510
    {0.0291, 0.6082, 0.1117},  // 515
    {0.06327, 0.71, 0.07825},  // 520
    {0.1096, 0.7932, 0.05725},  // 525
    {0.1655, 0.862, 0.04216},  // 530
    {0.22575, 0.91485, 0.02984},  // 535
    {0.2904, 0.954, 0.0203},  // 540
    {0.3597, 0.9803, 0.0134},  // 545
    {0.43345, 0.99495, 0.00875},  // 550
    {0.51205, 1.0, 0.00575},  // 555
    {0.5945, 0.995, 0.0039},  // 560
    {0.6784, 0.9786, 0.00275},  // 565
    {0.7621, 0.952, 0.0021},  // 570
    {0.8425, 0.9154, 0.0018},  // 575
    {0.9163, 0.87, 0.00165},  // 580
    {0.9786, 0.8163, 0.0014},  // 585
    {1.0263, 0.757, 0.0011},  // 590
    {1.0567, 0.6949, 0.001},  // 595
    {1.0622, 0.631, 0.0008},  // 600
    {1.0456, 0.5668, 0.0006},  // 605
    {1.0026, 0.503, 0.00034},  // 610
    {0.9384, 0.4412, 0.00024},  // 615
    {0.85445, 0.381, 0.00019},  // 620
    {0.7514, 0.321, 0.0001},  // 625
    {0.6424, 0.265, 0.00005},  // 630
    {0.5419, 0.217, 0.00003},  // 635
    {0.4479, 0.175, 0.00002},  // 640
    {0.3608, 0.1382, 0.00001},  // 645
    {0.2835, 0.107, 0.0},  // 650
    {0.2187, 0.0816, 0.0},  // 655
    {0.1649, 0.061, 0.0},  // 660
    {0.1212, 0.04458, 0.0},  // 665
    {0.0874, 0.032, 0.0},  // 670
    {0.0636, 0.0232, 0.0},  // 675
    {0.04677, 0.017, 0.0},  // 680
    {0.0329, 0.01192, 0.0},  // 685
    {0.0227, 0.00821, 0.0},  // 690
    {0.01584, 0.005723, 0.0},  // 695
    {0.011359, 0.004102, 0.0},  // 700
    {0.008111, 0.002929, 0.0},  // 705
    {0.00579, 0.002091, 0.0},  // 710
    {0.004109, 0.001484, 0.0},  // 715
    {0.002899, 0.001047, 0.0},  // 720
    {0.002049, 0.00074, 0.0},  // 725
    {0.00144, 0.00052, 0.0},  // 730
    {0.001, 0.000361, 0.0},  // 735
    {0.00069, 0.000249, 0.0},  // 740
    {0.000476, 0.000172, 0.0},  // 745
    {0.000332, 0.00012, 0.0},  // 750
    {0.000235, 0.000085, 0.0},  // 755
    {0.000166, 0.00006, 0.0},  // 760
    {0.000117, 0.000042, 0.0},  // 765
    {0.000083, 0.00003, 0.0},  // 770
    {0.000059, 0.000021, 0.0},  // 775
    {0.000042, 0.000015, 0.0},  // 780
};
// Ties the limits to the table: (780 - 380) / 5 + 1 = 81, with the + 1 because both end
// wavelengths have a row. Moving a limit alone fails to compile instead of letting an index run
// past the table.
static_assert(sizeof kMatching / sizeof kMatching[0] == (kLastNm - kFirstNm) / 5 + 1, "one row per 5 nm");

// Linear sRGB to XYZ (D65), rows.
constexpr double kSrgbToXyz[9] = {0.4124564, 0.3575761, 0.1804375, 0.2126729, 0.7151522,
                                  0.072175,  0.0193339, 0.119192,  0.9503041};

double transfer(double c)
{
    c = std::min(1.0, std::max(0.0, c));
    return c > 0.0031308 ? 1.055 * std::pow(c, 1.0 / 2.4) - 0.055 : 12.92 * c;
}

}  // namespace

void wavelengthToXyz(double xyz[3], int nanometres)
{
    const int a = nanometres - kFirstNm;
    if (a < 0 || a > kLastNm - kFirstNm) {
        xyz[0] = xyz[1] = xyz[2] = 0.0;
        return;
    }
    // Row and remainder: 557 nm gives a = 177, i = 35 (the 555 nm row) and f = 2, so y is 1.0 +
    // (0.995 - 1.0) * 2 / 5 = 0.998, stored as 99.8.
    const int i = a / 5;
    const int f = a % 5;
    for (int k = 0; k < 3; ++k) {
        // f is 0 at 780 nm, so the row after the last is never read.
        const double v = f == 0 ? kMatching[i][k] : kMatching[i][k] + (kMatching[i + 1][k] - kMatching[i][k]) * f / 5.0;
        xyz[k] = v * 100.0;
    }
}

void xyzToRgb(double xyz[3])
{
    const double x = xyz[0] / 100.0;
    const double y = xyz[1] / 100.0;
    const double z = xyz[2] / 100.0;
    // Approximately the inverse of kSrgbToXyz, rounded to four decimals, so a round trip is not
    // exact. Pure spectral colours can give components below 0 or above 1 here; transfer clamps
    // them.
    const double r = 3.2406 * x - 1.5372 * y - 0.4986 * z;
    const double g = -0.9689 * x + 1.8758 * y + 0.0415 * z;
    const double b = 0.0557 * x - 0.204 * y + 1.057 * z;
    // The input is overwritten only now, after x, y and z have been read out of it.
    xyz[0] = transfer(r) * 255.0;
    xyz[1] = transfer(g) * 255.0;
    xyz[2] = transfer(b) * 255.0;
}

uint32_t wavelengthToRgb(int nanometres)
{
    double c[3];
    wavelengthToXyz(c, nanometres);
    xyzToRgb(c);
    // transfer keeps the components within 0..255, so the conversion to an unsigned integer is
    // defined and no channel spills into its neighbour when shifted. The fraction is dropped:
    // 127.9 becomes 127.
    const uint32_t r = static_cast<uint32_t>(c[0]);
    const uint32_t g = static_cast<uint32_t>(c[1]);
    const uint32_t b = static_cast<uint32_t>(c[2]);
    return 0xFF000000u | r << 16 | g << 8 | b;
}

// Reduces the left half of [matrix | identity] to the identity, which turns the right half into
// the inverse. The input is copied first and out is written only at the end, so both may be the
// same array and a failure leaves out unchanged.
bool invertMatrix(const double* in, double* out, int n)
{
    if (n < 1 || n > 3)
        return false;
    // The identity starts at column n, not at column 3: for n = 2 the matrix is in columns 0 and
    // 1, the identity in 2 and 3, and the rest is unused.
    double work[3][6] = {};
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            work[i][j] = in[i * 3 + j];
        work[i][n + i] = 1.0;
    }
    for (int k = 0; k < n; ++k) {
        // Takes the largest magnitude on or below the diagonal, to limit rounding errors. The 0.01
        // limit below is absolute, so the scale of the input decides the outcome: a 1 x 1 matrix
        // of 0.005 is refused, while 0.5 is inverted.
        int pivotRow = k;
        for (int i = k + 1; i < n; ++i) {
            if (std::fabs(work[i][k]) > std::fabs(work[pivotRow][k]))
                pivotRow = i;
        }
        // Written so that a value that is not a number fails as well.
        if (!(std::fabs(work[pivotRow][k]) >= 0.01))
            return false;
        if (pivotRow != k)
            std::swap(work[pivotRow], work[k]);
        // A copy is needed, because the loop divides work[k][k] too and would scale the later
        // columns by 1.
        const double pivot = work[k][k];
        for (int j = 0; j < 2 * n; ++j)
            work[k][j] /= pivot;
        for (int i = 0; i < n; ++i) {
            if (i == k)
                continue;
            // Copied for the same reason: the loop turns work[i][k] into 0 before it reaches the
            // right half.
            const double factor = work[i][k];
            for (int j = 0; j < 2 * n; ++j)
                work[i][j] -= factor * work[k][j];
        }
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            out[i * 3 + j] = work[i][n + j];
    }
    return true;
}

void multiplyMatrix(const double* a, const double* b, double* c, int n)
{
    if (n < 1 || n > 3)
        return;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            double sum = 0.0;
            for (int k = 0; k < n; ++k)
                sum += a[i * 3 + k] * b[k * 3 + j];
            c[i * 3 + j] = sum;
        }
    }
}

bool wavelengthMixingMatrix(int nm1, int nm2, int nm3, double out[9])
{
    // One primary per row. A wavelength outside the table leaves a zero row, and two equal
    // wavelengths leave dependent rows; both fail the pivot test.
    double w[9];
    wavelengthToXyz(w, nm1);
    wavelengthToXyz(w + 3, nm2);
    wavelengthToXyz(w + 6, nm3);
    double inverse[9];
    if (!invertMatrix(w, inverse, 3))
        return false;
    double r[9];
    multiplyMatrix(kSrgbToXyz, inverse, r, 3);
    for (int row = 0; row < 3; ++row) {
        // Summed before the divisions change the row. A row of 2, 1, 1 becomes 0.5, 0.25, 0.25.
        const double sum = r[row * 3] + r[row * 3 + 1] + r[row * 3 + 2];
        for (int col = 0; col < 3; ++col) {
            r[row * 3 + col] /= sum;
            // A row summing to zero has no scale: no matrix rather than infinities.
            if (!std::isfinite(r[row * 3 + col]))
                return false;
        }
    }
    // Copied after all three rows have passed, which is what keeps out unchanged on failure.
    std::copy(r, r + 9, out);
    return true;
}

void printMatrix(std::ostream& out, const double* matrix, int rows, int columns, int rowStride)
{
    out << "Matrix:\n";
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            // "%f " in the C conventions, whatever locale the process runs in.
            char text[400];
            // The longest double takes 309 digits, a sign, a point and 6 decimals, 317 characters,
            // so the conversion fits. The byte held back at the end leaves room for the trailing
            // space.
            const auto result =
                std::to_chars(text, text + sizeof text - 1, matrix[i * rowStride + j], std::chars_format::fixed, 6);
            *result.ptr = ' ';
            out.write(text, result.ptr + 1 - text);
        }
        out << '\n';
    }
}

}  // namespace KX
