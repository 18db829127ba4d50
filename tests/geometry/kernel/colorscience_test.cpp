/*
 * Checks the conversions between wavelengths, XYZ values and display colours, and the small matrix
 * routines that go with them. The wavelength table is tested at its rows, between them and outside
 * them, and against an external copy where one is installed. XYZ to display conversion, the mixing
 * matrix of three primaries, inversion, multiplication and printing each have a test of their own.
 * Matrices are flat row-major arrays, and apart from printing, which takes a stride, they keep
 * three entries per row even when a smaller size is used.
 */
#include "engine/geometry/kernel/colorscience.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct WavelengthCase
{
    int nm;
    uint32_t argb;
};

// 380 and 780 are the ends of the range and 379 and 781 lie just outside it, where the colour is
// opaque black. The strongest channels here come out as 0xFE, not 0xFF.
const WavelengthCase wavelengthCases[] = {
    {-5, 0xFF000000u},  {0, 0xFF000000u},   {379, 0xFF000000u}, {380, 0xFF030013u}, {445, 0xFF7900FEu},
    {473, 0xFF0051FEu}, {488, 0xFF009DBEu}, {532, 0xFF00FE00u}, {555, 0xFF60FE00u}, {568, 0xFFF1FE00u},
    {612, 0xFFFE0000u}, {635, 0xFFFE0000u}, {671, 0xFF810000u}, {780, 0xFF000000u}, {781, 0xFF000000u},
    {100000, 0xFF000000u},
};

}  // namespace

TEST(ColorScience, WavelengthToDisplayColour)
{
    for (const WavelengthCase& c : wavelengthCases)
        EXPECT_EQ(KX::wavelengthToRgb(c.nm), c.argb) << c.nm << " nm";
}

TEST(ColorScience, TableRowsOnTheHundredScale)
{
    // The rows are written with a peak y of 1, while the function returns a hundred times that:
    // 555 nm must give y = 100.
    struct Row
    {
        int nm;
        double x, y, z;
    } rows[] = {
        {380, 0.001368, 0.000039, 0.00645},
        {555, 0.51205, 1.0, 0.00575},
        {630, 0.6424, 0.265, 0.00005},
        {780, 0.000042, 0.000015, 0.0},
    };
    for (const Row& r : rows) {
        double xyz[3];
        KX::wavelengthToXyz(xyz, r.nm);
        EXPECT_NEAR(xyz[0], r.x * 100, 1e-12) << r.nm;
        EXPECT_NEAR(xyz[1], r.y * 100, 1e-12) << r.nm;
        EXPECT_NEAR(xyz[2], r.z * 100, 1e-12) << r.nm;
    }
    for (int nm : {379, 781, -1000, 2000}) {
        // Filled with non-zero values first, so the zeros must really be written for a wavelength
        // outside the table.
        double xyz[3] = {1, 2, 3};
        KX::wavelengthToXyz(xyz, nm);
        EXPECT_EQ(xyz[0], 0.0);
        EXPECT_EQ(xyz[1], 0.0);
        EXPECT_EQ(xyz[2], 0.0);
    }
}

TEST(ColorScience, BetweenRowsOnTheStraightLine)
{
    for (int nm = 381; nm < 780; ++nm) {
        // Multiples of 5 are table rows themselves and serve only as the ends of the lines here.
        if (nm % 5 == 0)
            continue;
        const int below = nm - nm % 5;
        double a[3], b[3], v[3];
        KX::wavelengthToXyz(a, below);
        KX::wavelengthToXyz(b, below + 5);
        KX::wavelengthToXyz(v, nm);
        // For 383 nm the rows are 380 and 385 and f is 3 / 5 = 0.6.
        const double f = (nm - below) / 5.0;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(v[k], a[k] + (b[k] - a[k]) * f, 1e-9) << nm << " component " << k;
    }
}

// The CIE table as an independent package ships it (colord's colour-matching functions, in
// single precision with more digits in the red tail): every 5 nm row agrees to the table's six
// decimals.
TEST(ColorScience, TableAgreesWithColordMatchingFunctions)
{
    const char* path = "/usr/share/colord/cmf/CIE1931-2deg-XYZ.cmf";
    std::ifstream in(path);
    // The data file is optional, so a machine without it reports a skip and compares nothing.
    if (!in)
        GTEST_SKIP() << path << " is not installed (Debian package colord-data)";
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The newline belongs to the search text, so a longer keyword that merely starts with
    // BEGIN_DATA does not match. The 11 skipped below is the length of this text.
    const size_t begin = text.find("BEGIN_DATA\n");
    ASSERT_NE(begin, std::string::npos);
    std::istringstream data(text.substr(begin + 11));
    std::vector<double> sets[3];
    // The file holds one line per component, x, y and z in turn, each with (830 - 360) / 5 + 1 =
    // 95 values.
    for (auto& set : sets) {
        std::string line;
        ASSERT_TRUE(std::getline(data, line));
        std::istringstream values(line);
        double v;
        while (values >> v)
            set.push_back(v);
        ASSERT_EQ(set.size(), 95u);  // 360..830 nm
    }
    for (int nm = 380; nm <= 780; nm += 5) {
        // The file starts at 360 nm, so 380 nm is its entry 4 and 780 nm its entry 84. The
        // tolerance is half a unit of the sixth decimal plus a little for single precision.
        double xyz[3];
        KX::wavelengthToXyz(xyz, nm);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(xyz[k] / 100, sets[k][(nm - 360) / 5], 5.01e-7) << nm << " nm, component " << k;
    }
}

TEST(ColorScience, XyzToDisplayComponents)
{
    struct Case
    {
        double x, y, z;
        double r, g, b;
    } cases[] = {
        // D65 white: every channel at the top of the curve, just below 255.
        {95.047, 100.0, 108.883, 254.99, 254.99, 254.99},
        {0, 0, 0, 0, 0, 0},
        // Out of gamut: negative linear values clamp to 0, large ones to the top.
        {-50, 0, 0, 0, 184.88, 0},
        {1000, 1000, 1000, 254.99, 254.99, 254.99},
    };
    for (const Case& c : cases) {
        // The conversion works in place: v goes in as XYZ on the hundred scale and comes out as
        // red, green and blue.
        double v[3] = {c.x, c.y, c.z};
        KX::xyzToRgb(v);
        EXPECT_NEAR(v[0], c.r, 0.5) << c.x;
        EXPECT_NEAR(v[1], c.g, 0.5) << c.x;
        EXPECT_NEAR(v[2], c.b, 0.5) << c.x;
        // The tolerance of 0.5 above would let 255.4 pass, so the strict upper limit needs its own
        // check.
        for (double component : v) {
            EXPECT_GE(component, 0.0);
            EXPECT_LT(component, 255.0);
        }
    }
    // The linear part of the curve: 12.92 * c below 0.0031308.
    double dark[3] = {0.0, 0.1, 0.0};  // y 0.001: r = -0.0015372 -> 0, g = 0.0018758
    KX::xyzToRgb(dark);
    EXPECT_NEAR(dark[1], 12.92 * 0.0018758 * 255, 1e-9);
}

TEST(ColorScience, MixingMatrixOfTheDefaultPrimaries)
{
    double m[9];
    ASSERT_TRUE(KX::wavelengthMixingMatrix(635, 532, 473, m));
    // Each row sums to 1, for example 0.624402 + 0.227383 + 0.148215, so three equal inputs come
    // out unchanged. Single entries may be negative, as in the last row.
    const double expected[9] = {0.624402, 0.227383, 0.148215, 0.117399, 0.841664,
                                0.040937, -0.366580, 0.144869, 1.221711};
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(m[i], expected[i], 5e-7) << i;
    for (int row = 0; row < 3; ++row)
        EXPECT_NEAR(m[row * 3] + m[row * 3 + 1] + m[row * 3 + 2], 1.0, 1e-12);
}

TEST(ColorScience, MixingMatrixFailsWithoutThreePrimaries)
{
    struct Case
    {
        // Two equal wavelengths give two equal sets of XYZ values, and 300 or 800 nm lies outside
        // the table and gives zeros. Either way the three primaries are not independent and no
        // matrix exists.
        int a, b, c;
    } cases[] = {{635, 635, 473}, {532, 473, 532}, {300, 532, 473}, {635, 532, 800}, {0, 0, 0}};
    for (const Case& c : cases) {
        double m[9];
        // A failed call must leave the output alone, which the check for 42 in all nine entries
        // shows.
        for (double& v : m)
            v = 42.0;
        EXPECT_FALSE(KX::wavelengthMixingMatrix(c.a, c.b, c.c, m)) << c.a << " " << c.b << " " << c.c;
        for (double v : m)
            EXPECT_EQ(v, 42.0);
    }
    // Every other set of three distinct primaries gives rows that sum to 1.
    double m[9];
    ASSERT_TRUE(KX::wavelengthMixingMatrix(650, 520, 445, m));
    for (int row = 0; row < 3; ++row)
        EXPECT_NEAR(m[row * 3] + m[row * 3 + 1] + m[row * 3 + 2], 1.0, 1e-12);
}

TEST(ColorScience, InversionAndProduct)
{
    struct Case
    {
        int n;
        // Entry (i, j) sits at i * 3 + j for every n. The 2 by 2 case that starts 0, 1, 0, 1, 0 is
        // therefore the swap matrix with rows (0, 1) and (1, 0), and the third and sixth values
        // are padding.
        double in[9];
        // Inversion refuses small values, not just zero: the 1 by 1 matrix 0.01 passes and 0.0099
        // fails. Sizes 0 and 4 are refused whatever the entries hold.
        bool invertible;
    } cases[] = {
        {3, {2, 0, 0, 0, 4, 0, 0, 0, 8}, true},
        {3, {0, 1, 2, 1, 0, 3, 4, -3, 8}, true},  // needs row swaps
        {2, {0, 1, 0, 1, 0, 0, 0, 0, 0}, true},
        {1, {0.01, 0, 0, 0, 0, 0, 0, 0, 0}, true},
        {1, {0.0099, 0, 0, 0, 0, 0, 0, 0, 0}, false},
        {2, {1, 2, 0, 2, 4, 0, 0, 0, 0}, false},
        {3, {1, 2, 3, 4, 5, 6, 7, 8, 9}, false},
        {0, {1, 0, 0, 0, 1, 0, 0, 0, 1}, false},
        {4, {1, 0, 0, 0, 1, 0, 0, 0, 1}, false},
    };
    for (const Case& c : cases) {
        double inverse[9] = {};
        ASSERT_EQ(KX::invertMatrix(c.in, inverse, c.n), c.invertible) << c.in[0] << " n=" << c.n;
        if (!c.invertible)
            continue;
        double product[9] = {};
        KX::multiplyMatrix(c.in, inverse, product, c.n);
        for (int i = 0; i < c.n; ++i) {
            for (int j = 0; j < c.n; ++j)
                EXPECT_NEAR(product[i * 3 + j], i == j ? 1.0 : 0.0, 1e-12) << i << "," << j;
        }
    }
    const double a[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const double b[9] = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    double c[9];
    KX::multiplyMatrix(a, b, c, 3);
    // The first entry is 1 * 9 + 2 * 6 + 3 * 3 = 30. Small whole numbers are exact in double, so
    // the comparison needs no tolerance.
    const double expected[9] = {30, 24, 18, 84, 69, 54, 138, 114, 90};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(c[i], expected[i]);
}

TEST(ColorScience, DiagnosticPrint)
{
    struct Case
    {
        // The stride is the distance between row starts in the source array: with a stride of 6
        // the second row starts at m[6] = 7. Every number is followed by a space, even the last of
        // a row, and a row without columns still ends its line.
        int rows, columns, stride;
        const char* text;
    } cases[] = {
        {2, 2, 3, "Matrix:\n1.000000 2.000000 \n4.000000 5.000000 \n"},
        {1, 3, 6, "Matrix:\n1.000000 2.000000 3.000000 \n"},
        {2, 3, 6, "Matrix:\n1.000000 2.000000 3.000000 \n7.000000 8.000000 -0.500000 \n"},
        {2, 0, 3, "Matrix:\n\n\n"},
        {0, 3, 3, "Matrix:\n"},
    };
    const double m[12] = {1, 2, 3, 4, 5, 6, 7, 8, -0.5, 10, 11, 12};
    for (const Case& c : cases) {
        std::ostringstream out;
        KX::printMatrix(out, m, c.rows, c.columns, c.stride);
        EXPECT_EQ(out.str(), c.text);
    }
}
