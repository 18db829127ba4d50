#pragma once

#include <cstdint>
#include <iosfwd>

namespace KX {

// Laser wavelengths as display colours: the CIE 1931 2-degree colour-matching functions (5 nm
// table) to XYZ, then the XYZ to linear sRGB matrix and the sRGB transfer curve; and the mixing
// matrix of three laser primaries. Plain functions over constant data: no state, no allocation.
// XYZ triples are on the 0..100 scale; matrices are row-major doubles with a row stride of 3.

// Opaque 0xAARRGGBB display colour of a wavelength; opaque black outside 380..780 nm. A fully
// lit channel comes out as 254: the transfer curve ends just below 1.0 and the bytes truncate.
uint32_t wavelengthToRgb(int nanometres);
// The XYZ triple of a wavelength, interpolated linearly between the 5 nm rows; all zero outside
// 380..780 nm.
void wavelengthToXyz(double xyz[3], int nanometres);
// Replaces an XYZ triple by the display components red, green, blue, each a double 0..255.
void xyzToRgb(double xyz[3]);

// The matrix that turns linear sRGB into the drive levels of three laser primaries: the sRGB to
// XYZ matrix times the inverse of the primaries' XYZ rows, each row scaled to sum to 1. False
// (out untouched) when the three wavelengths give no invertible matrix.
bool wavelengthMixingMatrix(int nm1, int nm2, int nm3, double out[9]);

// Gauss-Jordan inversion with partial pivoting of an n x n matrix, n 1..3; false when a pivot's
// magnitude falls below 0.01 (or n is out of range).
bool invertMatrix(const double* in, double* out, int n);
// c = a * b for n x n matrices, n 1..3; c must not alias a or b.
void multiplyMatrix(const double* a, const double* b, double* c, int n);
// Diagnostic print: "Matrix:\n", then per row its first `columns` values as "%f " and a line
// end. rowStride is 3 for the matrices above and 6 for the inversion's working matrix.
void printMatrix(std::ostream& out, const double* matrix, int rows, int columns, int rowStride = 3);

}  // namespace KX
