/*
 * Checks the OSC address pattern matcher in three ways: a table of patterns with known answers,
 * patterns that would stall a backtracking matcher, and random patterns compared with a simple
 * recursive matcher. A pattern is compiled once by the constructor and then asked through
 * matches(), which must cover the whole address; isValid() tells whether it could be compiled. The
 * recursive matcher states the same rules in their plainest form, so a change to the pattern
 * language has to be made there and in the table too.
 */
#include "engine/io/osc/codec/oscaddresspattern.h"

#include <gtest/gtest.h>

#include <QString>

#include <ostream>
#include <random>
#include <string>

using KX::OSC::OscAddressPattern;

namespace {

struct Case
{
    const char* pattern;
    const char* address;
    bool matches;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case;
// failures then show the pattern and address.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << '"' << c.pattern << "\" on \"" << c.address << '"';
}

class PatternMatching : public testing::TestWithParam<Case>
{
};

TEST_P(PatternMatching, MatchesWholeAddress)
{
    const Case& c = GetParam();
    EXPECT_EQ(OscAddressPattern(QString::fromUtf8(c.pattern)).matches(QString::fromUtf8(c.address)),
              c.matches)
        << "pattern " << c.pattern << " address " << c.address;
}

// Some rows settle edge cases. A reversed range such as [z-a] holds nothing, [] matches no
// character and [!] matches any one. Inside braces everything is literal and the first '}' closes
// the group, so {a,{b} offers "a" and "{b". A lone ']' or '}' stands for itself, while an unclosed
// '[' or '{' matches nothing.
const Case cases[] = {
    // The timeline remote's addresses.
    {"/vantorel/timeline/{start,stop}", "/vantorel/timeline/start", true},
    {"/vantorel/*/start", "/vantorel/timeline/start", true},
    {"/vantorel/timeline/st", "/vantorel/timeline/start", false},
    {"/vantorel/timeline/st?p", "/vantorel/timeline/stop", true},
    {"/vantorel/timeline/[!s]eek", "/vantorel/timeline/seek", false},
    {"/vantorel/timeline/*", "/vantorel/timeline/variables/speed", true},
    {"/vantorel/timeline/{start,stop}", "/vantorel/timeline/pause", false},
    // Literals.
    {"/a/b", "/a/b", true},
    {"/a/b", "/a/B", false},
    {"/a/b", "/a/bc", false},
    {"/a/bc", "/a/b", false},
    {"", "", true},
    {"", "/", false},
    // '?': exactly one character, '/' too.
    {"/a?c", "/abc", true},
    {"/a?c", "/ac", false},
    {"/a?c", "/a/c", true},
    {"???", "abc", true},
    {"???", "ab", false},
    // '*': any run, empty too, across '/'.
    {"*", "", true},
    {"*", "/any/thing", true},
    {"/a*", "/a", true},
    {"/a*c", "/abbbc", true},
    {"/a*c", "/abbbcd", false},
    {"*c", "/abc", true},
    {"/a**c", "/ac", true},
    {"/*/*/c", "/a/b/c", true},
    {"/*/*/c", "/a/c", false},
    {"*a*b*c*", "xxaxxbxxcxx", true},
    {"*a*b*c*", "xxcxxbxxaxx", false},
    // Sets.
    {"/[abc]", "/b", true},
    {"/[abc]", "/d", false},
    {"/[a-c]x", "/bx", true},
    {"/[a-c]x", "/dx", false},
    {"/[!a-c]x", "/dx", true},
    {"/[!a-c]x", "/bx", false},
    {"/[!abc]", "/", false},
    {"/[a-cx-z]", "/y", true},
    {"/[a-c]", "/a", true},
    {"/[a-c]", "/c", true},
    {"/[!a-c]", "/c", false},
    {"/[-a]", "/-", true},
    {"/[a-]", "/-", true},
    {"/[a-]", "/b", false},
    {"/[!-]", "/x", true},
    {"/[!-]", "/-", false},
    {"/[z-a]", "/m", false},
    {"/[*?]", "/*", true},
    {"/[*?]", "/x", false},
    {"/[{]", "/{", true},
    {"/[]", "/x", false},
    {"/[!]", "/x", true},
    {"/[ab", "/a", false},
    {"/a]", "/a]", true},
    // Alternatives.
    {"/{a,bb,ccc}/x", "/bb/x", true},
    {"/{a,bb,ccc}/x", "/b/x", false},
    {"/{a,ab}c", "/abc", true},
    {"/{a,ab}c", "/ac", true},
    {"/{,x}y", "/y", true},
    {"/{,x}y", "/xy", true},
    {"/{x}", "/x", true},
    {"/{}", "/", true},
    {"/{*,?}", "/*", true},
    {"/{*,?}", "/ab", false},
    {"/{a,b", "/a", false},
    {"/a}", "/a}", true},
    {"/{a,{b}", "/{b", true},
    {"/{a,b}{c,d}*", "/bdxyz", true},
    // Everything else is a literal, including what a regular expression would read.
    {"/a.c", "/a.c", true},
    {"/a.c", "/abc", false},
    {"/a+", "/aa", false},
    {"/a+", "/a+", true},
    {"/a$", "/a$", true},
    {"/a\\d", "/a\\d", true},
    {"/a\\d", "/a1", false},
    {"/(a|b)", "/a", false},
    {"/(a|b)", "/(a|b)", true},
    {"/^a", "/^a", true},
    {"/a,b", "/a,b", true},
    {"/a,b", "/a", false},
    {"/!a", "/!a", true},
    {"/x{2}", "/xx", false},
    // Characters beyond Latin-1.
    {"/tempo/\xc3\xa9t\xc3\xa9", "/tempo/\xc3\xa9t\xc3\xa9", true},
    {"/tempo/?t?", "/tempo/\xc3\xa9t\xc3\xa9", true},
};

INSTANTIATE_TEST_SUITE_P(Cases, PatternMatching, testing::ValuesIn(cases));

TEST(OscAddressPattern, OpenBracketsMakeThePatternInvalid)
{
    EXPECT_FALSE(OscAddressPattern(QStringLiteral("/[ab")).isValid());
    EXPECT_FALSE(OscAddressPattern(QStringLiteral("/{a,b")).isValid());
    EXPECT_TRUE(OscAddressPattern(QStringLiteral("/a]}")).isValid());
}

TEST(OscAddressPattern, LengthIsCapped)
{
    // Exactly MaxLength characters with the slash; one more makes the pattern invalid, and then it
    // does not match even its own text.
    const QString atCap = QStringLiteral("/") + QString(OscAddressPattern::MaxLength - 1, QLatin1Char('a'));
    EXPECT_TRUE(OscAddressPattern(atCap).matches(atCap));
    const QString beyond = atCap + QLatin1Char('a');
    EXPECT_FALSE(OscAddressPattern(beyond).isValid());
    EXPECT_FALSE(OscAddressPattern(beyond).matches(beyond));
    // A pattern at the cap whose closing bracket lies beyond it is not read past the cap.
    EXPECT_FALSE(OscAddressPattern(QStringLiteral("[") +
                                   QString(OscAddressPattern::MaxLength, QLatin1Char('a')) + QLatin1Char(']'))
                     .isValid());
}

// Patterns that make a backtracking matcher take exponential time must be answered at once.
TEST(OscAddressPattern, PatternsBuiltForBacktrackingAreAnsweredInLinearSteps)
{
    QString stars;
    // Each "*a" needs one 'a' of its own, so 2000 are enough for the 400 pairs and 399 are one
    // short. With a 'b' added, a backtracking matcher would try every split before giving up.
    for (int i = 0; i < 400; ++i)
        stars += QStringLiteral("*a");
    const QString as(2000, QLatin1Char('a'));
    EXPECT_TRUE(OscAddressPattern(stars).matches(as));
    EXPECT_FALSE(OscAddressPattern(stars + QLatin1Char('b')).matches(as));
    EXPECT_FALSE(OscAddressPattern(stars).matches(QString(399, QLatin1Char('a'))));

    QString alternatives;
    // Each group takes one, two or no characters, so 90 groups cover lengths 0 to 180 and 181
    // cannot fit. Trying each choice in turn would mean up to 3^90 paths.
    for (int i = 0; i < 90; ++i)
        alternatives += QStringLiteral("{a,aa,}");
    EXPECT_TRUE(OscAddressPattern(alternatives).matches(QString(180, QLatin1Char('a'))));
    EXPECT_FALSE(OscAddressPattern(alternatives + QLatin1Char('b')).matches(QString(180, QLatin1Char('a'))));
    EXPECT_FALSE(OscAddressPattern(alternatives).matches(QString(181, QLatin1Char('a'))));

    // A row of stars means the same as one star, but a naive matcher would share out the text
    // among all of them.
    const QString manyStars = QString(OscAddressPattern::MaxLength - 1, QLatin1Char('*')) + QLatin1Char('b');
    EXPECT_FALSE(OscAddressPattern(manyStars).matches(QString(100000, QLatin1Char('a'))));

    // Each "*?" needs at least one character, so the pattern needs MaxLength / 2 of them. The two
    // lengths checked below therefore hold only while MaxLength lies between 1024 and 6001;
    // changing the cap beyond that means changing them.
    QString starsAndAnys;
    for (int i = 0; i < OscAddressPattern::MaxLength / 2; ++i)
        starsAndAnys += QStringLiteral("*?");
    EXPECT_TRUE(OscAddressPattern(starsAndAnys).matches(QString(3000, QLatin1Char('a'))));
    EXPECT_FALSE(OscAddressPattern(starsAndAnys).matches(QString(511, QLatin1Char('a'))));
}

// An independent matcher that tries every way (exponential, fine for short inputs), to check the
// state-set matcher on many random patterns.
bool reference(const std::string& p, size_t i, const std::string& a, size_t j)
{
    // The pattern is used up, so the address must be too: a mere prefix is no match.
    if (i == p.size())
        return j == a.size();
    const char c = p[i];
    if (c == '*') {
        // k runs up to and including a.size(), so the star may take nothing, the whole rest or
        // anything between.
        for (size_t k = j; k <= a.size(); ++k) {
            if (reference(p, i + 1, a, k))
                return true;
        }
        return false;
    }
    if (c == '[') {
        size_t k = i + 1;
        const bool negated = k < p.size() && p[k] == '!';
        if (negated)
            ++k;
        // The search starts after the '!', so the first ']' always closes the set and cannot be a
        // member. Without one the answer is false on every path, just as an invalid pattern
        // matches nothing.
        const size_t close = p.find(']', k);
        if (close == std::string::npos)
            return false;
        if (j == a.size())
            return false;
        bool found = false;
        while (k < close) {
            // A range needs a character on both sides of the '-' before the bracket. In [a-c] it
            // is read in one step of three; in [a-] the third position is the bracket itself, so
            // 'a' and '-' count as two literals.
            if (k + 2 < close && p[k + 1] == '-') {
                found = found || (p[k] <= a[j] && a[j] <= p[k + 2]);
                k += 3;
            } else {
                found = found || p[k] == a[j];
                ++k;
            }
        }
        // True when exactly one of found and negated holds. Either way the set uses up one
        // character.
        return found != negated && reference(p, close + 1, a, j + 1);
    }
    if (c == '{') {
        const size_t close = p.find('}', i);
        if (close == std::string::npos)
            return false;
        size_t begin = i + 1;
        // The closing brace ends the last option as a comma ends the others, so empty options
        // count: {a,} offers "a" and "".
        for (size_t k = i + 1; k <= close; ++k) {
            if (k < close && p[k] != ',')
                continue;
            const std::string option = p.substr(begin, k - begin);
            // Options are compared as literal text, and one that fits is kept only if the rest of
            // the pattern fits after it. For {a,ab}c on "abc", "a" fits but leaves "bc", so "ab"
            // is tried next.
            if (a.compare(j, option.size(), option) == 0 && j + option.size() <= a.size() &&
                reference(p, close + 1, a, j + option.size()))
                return true;
            begin = k + 1;
        }
        return false;
    }
    // Whatever is left, '?' or a literal, needs one character.
    if (j == a.size())
        return false;
    return (c == '?' || c == a[j]) && reference(p, i + 1, a, j + 1);
}

// Well-formed patterns built from the pattern's parts, over a small alphabet so that they match often.
std::string randomPattern(std::mt19937& random)
{
    const char letters[] = "abc/";
    auto letter = [&] { return letters[random() % 4]; };
    std::string out;
    const int parts = static_cast<int>(random() % 5);
    for (int i = 0; i < parts; ++i) {
        switch (random() % 6) {
        case 0:
            out += letter();
            break;
        case 1:
            out += '?';
            break;
        case 2:
            out += '*';
            break;
        case 3: {
            out += '[';
            if (random() % 2)
                out += '!';
            // With no members this yields "[]" or "[!]", and a random range may run backwards, so
            // these odd sets are tested as well.
            const int members = static_cast<int>(random() % 3);
            for (int m = 0; m < members; ++m) {
                out += letter();
                if (random() % 2) {
                    out += '-';
                    out += letter();
                }
            }
            out += ']';
            break;
        }
        default: {
            out += '{';
            const int options = 1 + static_cast<int>(random() % 3);
            for (int o = 0; o < options; ++o) {
                if (o)
                    out += ',';
                const int n = static_cast<int>(random() % 3);
                for (int k = 0; k < n; ++k)
                    out += letter();
            }
            out += '}';
            break;
        }
        }
    }
    return out;
}

// Any characters at all, malformed patterns included.
std::string randomText(std::mt19937& random, const char* alphabet, size_t size, int maxLength)
{
    std::string out;
    // Lengths run from 0 to maxLength, both included.
    const int n = static_cast<int>(random() % static_cast<unsigned>(maxLength + 1));
    for (int i = 0; i < n; ++i)
        out += alphabet[random() % size];
    return out;
}

TEST(OscAddressPattern, AgreesWithATryEveryWayMatcher)
{
    // The seed is fixed and the standard defines this engine's sequence, so a failing round comes
    // back on the next run.
    std::mt19937 random(20240611);
    const char patternAlphabet[] = "ab/*?[]!-{},";
    const char addressAlphabet[] = "abc/-,";
    int matched = 0;
    for (int round = 0; round < 40000; ++round) {
        // Odd rounds build well-formed patterns, even rounds take up to eight characters at
        // random, which often leaves brackets open. The - 1 keeps the array's ending zero out of
        // the alphabet.
        const std::string pattern = round % 2
                                        ? randomPattern(random)
                                        : randomText(random, patternAlphabet, sizeof patternAlphabet - 1, 8);
        // Odd rounds draw only from "abc" to match more often. Six characters at most keep the
        // exponential matcher quick.
        const std::string address = randomText(random, addressAlphabet, round % 2 ? 3 : 6, 6);
        const bool expected = reference(pattern, 0, address, 0);
        matched += expected;
        ASSERT_EQ(OscAddressPattern(QString::fromStdString(pattern)).matches(QString::fromStdString(address)),
                  expected)
            << "pattern " << pattern << " address " << address;
    }
    // The random inputs must exercise both answers.
    EXPECT_GT(matched, 2000);
}

TEST(OscAddressPattern, OneCompiledPatternMatchesManyAddresses)
{
    const OscAddressPattern pattern(QStringLiteral("/vantorel/timeline/variables/{speed,size}"));
    EXPECT_TRUE(pattern.matches(QStringLiteral("/vantorel/timeline/variables/speed")));
    EXPECT_TRUE(pattern.matches(QStringLiteral("/vantorel/timeline/variables/size")));
    EXPECT_FALSE(pattern.matches(QStringLiteral("/vantorel/timeline/variables/hue")));
    // Asked again after a miss, to show that a call leaves nothing behind that changes the next
    // answer.
    EXPECT_TRUE(pattern.matches(QStringLiteral("/vantorel/timeline/variables/speed")));
}

} // namespace
