/*
 * Splits a precomposed Hangul syllable by arithmetic on its offset from U+AC00, then looks up the
 * consonants and vowel class in tables.
 */
#include "engine/geometry/text/hangulsyllable.h"

namespace KX {

namespace {

const uint16_t kLeadJamo[19] = {0x3131, 0x3132, 0x3134, 0x3137, 0x3138, 0x3139, 0x3141,
                                0x3142, 0x3143, 0x3145, 0x3146, 0x3147, 0x3148, 0x3149,
                                0x314A, 0x314B, 0x314C, 0x314D, 0x314E};

// Index 0 stands for "no final consonant".
const uint16_t kFinalJamo[28] = {0,      0x3131, 0x3132, 0x3133, 0x3134, 0x3135, 0x3136,
                                 0x3137, 0x3139, 0x313A, 0x313B, 0x313C, 0x313D, 0x313E,
                                 0x313F, 0x3140, 0x3141, 0x3142, 0x3144, 0x3145, 0x3146,
                                 0x3147, 0x3148, 0x314A, 0x314B, 0x314C, 0x314D, 0x314E};

const uint8_t kVowelClass[21] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 2, 2, 1, 1, 2, 2, 2, 1, 1, 2, 0};

}  // namespace

bool HangulSyllable::decompose(uint32_t cp, HangulSyllable& parts)
{
    if (!isSyllable(cp))
        return false;
    // Each lead spans 588 = 21 * 28 syllables and each vowel 28. For U+D55C, s = 10588 gives l =
    // 18, v = 0 and t = 4, so the parts are 0x314E, 0x314F and 0x3134. The range check above keeps
    // l at 18 or less, inside its table.
    const uint32_t s = cp - 0xAC00;
    const uint32_t l = s / 588;
    const uint32_t v = (s / 28) % 21;
    const uint32_t t = s % 28;
    parts.lead = kLeadJamo[l];
    parts.vowel = 0x314F + v;
    parts.final = kFinalJamo[t];
    parts.vowelClass = kVowelClass[v];
    return true;
}

}  // namespace KX
