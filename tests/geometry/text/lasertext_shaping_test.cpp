// UTF-8 helpers, Hangul syllable parts and Arabic contextual shaping; the form table is checked
// against the Unicode character database when the unicode-data package is installed.
#include "engine/geometry/text/arabicshaping.h"
#include "engine/geometry/text/hangulsyllable.h"
#include "engine/geometry/text/lasertextutf8.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <sstream>

using namespace KX;

// Each input byte is taken as a code point of its own, so 0xE9 becomes the two bytes C3 A9.
TEST(LaserTextUtf8, ByteTextsBecomeOneCodePointPerByte)
{
    EXPECT_EQ(toUtf8("Ab"), "Ab");
    // The explicit lengths 3 and 5 keep the zero byte in the strings; built from the bare
    // literals, they would end before it.
    EXPECT_EQ(toUtf8(std::string("\xE9\x00\xFF", 3)), std::string("\xC3\xA9\x00\xC3\xBF", 5));
}

// The cases sit on both sides of the points where the encoding grows: 0x7F and 0x80, 0x7FF and
// 0x800, 0xFFFF and 0x10000. Each result is decoded again, so encoder and decoder must also agree
// with each other.
TEST(LaserTextUtf8, AppendEncodesEveryLength)
{
    struct Case { uint32_t cp; std::string bytes; };
    const Case cases[] = {
        {0x41, "A"}, {0x7F, "\x7F"}, {0x80, "\xC2\x80"}, {0x7FF, "\xDF\xBF"}, {0x800, "\xE0\xA0\x80"},
        {0xAC00, "\xEA\xB0\x80"}, {0xFFFF, "\xEF\xBF\xBF"}, {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& c : cases) {
        std::string s;
        appendUtf8(c.cp, s);
        EXPECT_EQ(s, c.bytes) << std::hex << c.cp;
        std::vector<uint32_t> back;
        ASSERT_TRUE(decodeUtf8(s, back));
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0], c.cp);
    }
}

TEST(LaserTextUtf8, BadTextsReportTheErrorWithoutThrowing)
{
    struct Case { std::string text; const char* error; };
    // The first literal is split because a hex escape takes in as many hex digits as follow, and
    // "b" is one. E2 82 lacks the third byte its lead byte announces.
    const Case cases[] = {
        {"a\xFF" "b", "Invalid UTF-8"},
        {"\xC3", "Not enough space"},
        {"ab\xE2\x82", "Not enough space"},
        {"\xED\xA0\x80", "Invalid UTF-8"},        // encoded surrogate
        {"\xF4\x90\x80\x80", "Invalid UTF-8"},    // above U+10FFFF
        {"\xC0\xAF", "Invalid UTF-8"},            // overlong
    };
    for (const auto& c : cases) {
        std::vector<uint32_t> cps;
        std::string error;
        EXPECT_FALSE(decodeUtf8(c.text, cps, &error)) << c.text;
        EXPECT_FALSE(error.empty());
    }
    std::vector<uint32_t> cps;
    // The length 3 is passed so that the zero byte reaches the decoder.
    ASSERT_TRUE(decodeUtf8(std::string("a\0b", 3), cps));
    EXPECT_EQ(cps, (std::vector<uint32_t>{'a', 'b'}));  // NUL is dropped
}

// A syllable is 0xAC00 + 588 * lead + 28 * vowel + final, counting each part from 0. For 0xD55C
// the offset is 10588, which gives lead 18, vowel 0 and final 4. The results are code points of
// single letters, not these indexes, and a final of 0 means there is none.
TEST(HangulSyllableTest, Decomposes)
{
    struct Case { uint32_t cp; uint32_t lead, vowel, final; int vowelClass; };
    const Case cases[] = {
        {0xAC00, 0x3131, 0x314F, 0, HangulSyllable::Right},       // ga
        {0xD7A3, 0x314E, 0x3163, 0x314E, HangulSyllable::Right},  // hih
        {0xD55C, 0x314E, 0x314F, 0x3134, HangulSyllable::Right},  // han
        {0xAD6C, 0x3131, 0x315C, 0, HangulSyllable::Below},       // gu
        {0xACFC, 0x3131, 0x3158, 0, HangulSyllable::Compound},    // gwa
        {0xAC01, 0x3131, 0x314F, 0x3131, HangulSyllable::Right},  // gag
    };
    for (const auto& c : cases) {
        HangulSyllable h;
        ASSERT_TRUE(HangulSyllable::decompose(c.cp, h)) << std::hex << c.cp;
        EXPECT_EQ(h.lead, c.lead) << std::hex << c.cp;
        EXPECT_EQ(h.vowel, c.vowel) << std::hex << c.cp;
        EXPECT_EQ(h.final, c.final) << std::hex << c.cp;
        EXPECT_EQ(h.vowelClass, c.vowelClass) << std::hex << c.cp;
    }
    HangulSyllable h;
    // One below the first syllable, one above the last, and a single letter, which is not a
    // syllable to take apart.
    EXPECT_FALSE(HangulSyllable::decompose(0xABFF, h));
    EXPECT_FALSE(HangulSyllable::decompose(0xD7A4, h));
    EXPECT_FALSE(HangulSyllable::decompose(0x3131, h));
}

// Each letter takes its form from whether its neighbours join to it. Beh shows all four: 0xFE8F
// alone, 0xFE90 final, 0xFE91 initial and 0xFE92 medial. Lam and a following alef merge into one
// code, so a line can get shorter, and the output keeps the order of the input.
TEST(ArabicShaping, LettersTakeTheFormOfTheirPlace)
{
    struct Case { std::vector<uint32_t> in; std::vector<uint32_t> out; };
    const Case cases[] = {
        {{0x0628}, {0xFE8F}},                          // beh alone
        {{0x0628, 0x0628}, {0xFE91, 0xFE90}},          // initial, final
        {{0x0628, 0x0628, 0x0628}, {0xFE91, 0xFE92, 0xFE90}},
        {{0x0627, 0x0628}, {0xFE8D, 0xFE8F}},          // alef does not join forwards
        {{0x0644, 0x0627}, {0xFEFB}},                  // lam-alef at the start
        {{0x0628, 0x0644, 0x0627}, {0xFE91, 0xFEFC}},  // lam-alef after a joining letter
        {{0x0644, 0x0622}, {0xFEF5}},
        {{0x0644, 0x0623, 0x0628}, {0xFEF7, 0xFE8F}},  // nothing joins a lam-alef from the left
        {{0x0644, 0x0644, 0x0625}, {0xFEDF, 0xFEFA}},
        {{0x0041, 0x0628, 0x0020}, {0x0041, 0xFE8F, 0x0020}},
        {{0x063B, 0x0628}, {0x063B, 0xFE8F}},          // a letter without forms stays itself
        {{0x0640, 0x0640}, {0x0640, 0x0640}},
    };
    for (const auto& c : cases) {
        // Shaping rewrites the line in place, so it works on a copy of the input.
        auto line = c.in;
        shapeArabicLine(line);
        EXPECT_EQ(line, c.out);
    }
    // For lam with alef the single-letter call answers -1, while the line call above turns the
    // same pair into 0xFEFB.
    EXPECT_EQ(shapeArabicLetter(0x0644, 0, 0x0627), -1);
}

namespace {

// Presentation Forms-B forms of single letters from UnicodeData.txt, by base letter.
std::map<uint32_t, std::array<uint32_t, 4>> formsFromUnicodeData(std::istream& in)
{
    // The map zero-fills a new array, so a form the data does not list reads as 0.
    std::map<uint32_t, std::array<uint32_t, 4>> forms;
    // The column numbers must match those of ArabicForms::form, because the test compares the two
    // column by column.
    const std::map<std::string, int> columns = {
        {"<isolated>", 0}, {"<final>", 1}, {"<initial>", 2}, {"<medial>", 3}};
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::stringstream ss(line);
        std::string field;
        // Empty fields between semicolons are kept, so the decomposition stays at index 5.
        while (std::getline(ss, field, ';'))
            f.push_back(field);
        if (f.size() < 6)
            continue;
        const uint32_t cp = std::stoul(f[0], nullptr, 16);
        if (cp < 0xFE70 || cp > 0xFEFF)
            continue;
        std::stringstream d(f[5]);
        std::string tag, base, extra;
        d >> tag >> base;
        // Keeps decompositions made of a known tag and exactly one base letter. A ligature such as
        // "<isolated> 0644 0627" has a further code and is left out; a character without a
        // decomposition has no base.
        if (base.empty() || (d >> extra) || !columns.count(tag))
            continue;
        // For example, 0xFE91 with "<initial> 0628" is stored as column 2 of 0x0628.
        forms[std::stoul(base, nullptr, 16)][columns.at(tag)] = cp;
    }
    return forms;
}

}  // namespace

// Compares columns 0 to 3 for each code from 0x0621 to 0x064A with the installed data, and is
// skipped when that file is absent. A letter the data gives no forms for must have 0 in all four
// columns.
TEST(ArabicShaping, FormTableMatchesUnicodeData)
{
    std::ifstream data("/usr/share/unicode/UnicodeData.txt");
    if (!data)
        GTEST_SKIP() << "/usr/share/unicode/UnicodeData.txt not found (install the unicode-data package)";
    const auto forms = formsFromUnicodeData(data);
    for (uint32_t c = 0x0621; c <= 0x064A; ++c) {
        std::array<uint32_t, 4> expected{};
        if (forms.count(c))
            expected = forms.at(c);
        if (c == 0x0621)
            expected[1] = expected[0];  // hamza's final form is its isolated one
        // Tatweel has no single-letter presentation forms in the data, so the table is expected to
        // hold the character itself in each column.
        if (c == 0x0640)
            expected = {0x0640, 0x0640, 0x0640, 0x0640};
        for (int col = 0; col < 4; ++col)
            EXPECT_EQ(uint32_t(ArabicForms::form(c, col)), expected[size_t(col)])
                << std::hex << "U+" << c << " column " << col;
        EXPECT_EQ(ArabicForms::form(c, 4), -1);
        EXPECT_EQ(ArabicForms::form(c, 5), -1);
    }
    // The lam-alef ligatures decompose to lam and that alef.
    const uint32_t alefs[4] = {0x0622, 0x0623, 0x0625, 0x0627};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ArabicForms::form(alefs[i], 6), int32_t(0xFEF5 + 2 * i));
        EXPECT_EQ(ArabicForms::form(alefs[i], 7), int32_t(0xFEF6 + 2 * i));
    }
}

// Checks the medial column against the joining type of each letter: a nonzero entry must mean that
// the letter joins on both sides.
TEST(ArabicShaping, JoiningLettersMatchArabicShapingData)
{
    std::ifstream data("/usr/share/unicode/ArabicShaping.txt");
    if (!data)
        GTEST_SKIP() << "/usr/share/unicode/ArabicShaping.txt not found (install the unicode-data package)";
    std::string line;
    int checked = 0;
    while (std::getline(data, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const uint32_t cp = std::stoul(line.substr(0, line.find(';')), nullptr, 16);
        // 0x063B to 0x063F are left out because they have no presentation forms, whatever their
        // joining type says.
        if (cp < 0x0621 || cp > 0x064A || (cp >= 0x063B && cp <= 0x063F))
            continue;
        // Finds the second semicolon; the joining type is the first character after it that is not
        // a space.
        const auto t1 = line.find(';', line.find(';') + 1);
        const char type = line[line.find_first_not_of(' ', t1 + 1)];
        // Dual-joining letters (and the tatweel, join-causing) have a medial form; right-joining
        // and non-joining ones have none.
        // Alef maksura joins on both sides, but Presentation Forms-B holds no initial or medial
        // form of it.
        const bool dual = (type == 'D' || type == 'C') && cp != 0x0649;
        EXPECT_EQ(ArabicForms::form(cp, ArabicForms::Medial) != 0, dual) << std::hex << "U+" << cp;
        ++checked;
    }
    // The range holds 42 codes, less the 5 left out. The count makes the test fail if the file is
    // empty or its rows are not recognised, when the loop would otherwise check nothing.
    EXPECT_EQ(checked, 42 - 5);
}
