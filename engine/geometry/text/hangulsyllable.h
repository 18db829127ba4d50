#pragma once

#include <cstdint>

namespace KX {

// The compatibility jamo that make up one precomposed Hangul syllable (U+AC00..U+D7A3).
struct HangulSyllable
{
    // Where the vowel stands against the lead consonant.
    enum VowelClass : int { Right = 0, Below = 1, Compound = 2 };

    uint32_t lead = 0;
    uint32_t vowel = 0;
    uint32_t final = 0;  // 0: the syllable has no final consonant
    int vowelClass = Right;

    static bool isSyllable(uint32_t codePoint) { return codePoint >= 0xAC00 && codePoint <= 0xD7A3; }
    // False for code points outside the syllable block.
    static bool decompose(uint32_t codePoint, HangulSyllable& parts);
};

}  // namespace KX
