#pragma once

#include <cstdint>
#include <vector>

namespace KX {

// Contextual forms of the Arabic letters U+0621..U+064A from the Presentation Forms-B block.
namespace ArabicForms {
enum Column : int {
    Isolated = 0,
    Final = 1,
    Initial = 2,
    Medial = 3,
    // 4 and 5: the alef that a lam-alef ligature swallowed
    LamAlefIsolated = 6,
    LamAlefFinal = 7,
};
constexpr uint32_t First = 0x0621;
constexpr uint32_t Last = 0x064A;
inline bool inRange(uint32_t cp) { return cp >= First && cp <= Last; }
// The table entry: a code point, 0 where the letter has no such form, -1 for a dropped letter;
// 0 for code points outside the range.
int32_t form(uint32_t cp, int column);
}  // namespace ArabicForms

// The presentation form of current between its unshaped neighbours (0 at the ends of a line),
// the code point itself where the letter has no form for its place, or -1 when it is dropped.
int32_t shapeArabicLetter(uint32_t previous, uint32_t following, uint32_t current);

// Shapes a line of code points in logical order in place; dropped code points are removed.
void shapeArabicLine(std::vector<uint32_t>& codePoints);

}  // namespace KX
