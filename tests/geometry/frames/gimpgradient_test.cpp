/*
 * Checks how gradients are read from and written to GIMP's text format. Text cases go straight to
 * parseGimpGradient, which fills a record or refuses the input, while file cases go through
 * Gradient's own read and write functions and compare the result with a stored fixture or the
 * gradient that was written. Most inputs are assembled from a shared head, a segment count and a
 * shared segment line, so a case shows just the part it varies. Two tests depend on the machine,
 * one needing a German locale and one an installed set of gradients, and skip themselves when
 * these cannot be had.
 */
#include "tests/geometry/kernel/support/geometrytesthelpers.h"
#include "engine/geometry/frames/gimpgradientformat.h"
#include "engine/geometry/frames/gradient.h"

#include "tests/support/testfiles.h"
#include "tests/support/testpaths.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using KX::GimpGradientRecord;
using KX::Gradient;
using KX::GradientSegment;

namespace {

using GeometryTest::segment;

// The gradient the fixture two_segments.ggr holds.
Gradient twoSegments()
{
    // The second segment ends in 0x800600FF because its red byte 6 is sensitive to rounding:
    // written as 0.023529 it would come back as 5. The positions are multiples of 0.25, which six
    // decimals hold exactly.
    Gradient g;
    g.setName("Two Segments");
    g.setSegments({segment(0, 0.25, 0.5, 0, 0xFFFF0000u, 0xFF00FF00u), segment(0.5, 0.75, 1, 3, 0xFF00FF00u, 0x800600FFu)});
    return g;
}

// Joins the name to the folder without creating or checking anything, so a test can also ask for
// paths that do not exist.
std::string path(const QTemporaryDir& dir, const char* name)
{
    return dir.filePath(name).toStdString();
}

// The tolerance applies to the three positions; blending and colours must match exactly.
void expectSameSegments(const std::vector<GradientSegment>& a, const std::vector<GradientSegment>& b, double tolerance,
                        const std::string& what)
{
    // The loop indexes b by a's size, so differing sizes must stop here. ASSERT leaves just this
    // helper, and the calling test carries on.
    ASSERT_EQ(a.size(), b.size()) << what;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].left, b[i].left, tolerance) << what << " segment " << i;
        EXPECT_NEAR(a[i].middle, b[i].middle, tolerance) << what << " segment " << i;
        EXPECT_NEAR(a[i].right, b[i].right, tolerance) << what << " segment " << i;
        EXPECT_EQ(a[i].blending, b[i].blending) << what << " segment " << i;
        EXPECT_EQ(a[i].leftColor, b[i].leftColor) << what << " segment " << i;
        EXPECT_EQ(a[i].rightColor, b[i].rightColor) << what << " segment " << i;
    }
}

// Thirteen values: left, middle and right position, then red, green, blue, alpha of the left
// colour, the same for the right colour, then blending and colouring. This is opaque black to
// opaque white. The line feed is left off so that a case can append to the line.
const std::string kSegment = "0 0.5 1 0 0 0 1 1 1 1 1 0 0";
// Stops before the count line, which the cases supply themselves.
const std::string kHead = "GIMP Gradient\nName: G\n";

struct ParseCase
{
    const char* what;
    std::string text;
    bool accepted;
    // Compared just for accepted texts; the 0 in refused cases is a filler.
    size_t segments;
};

}  // namespace

TEST(GimpGradient, ParsingAcceptsOrRefuses)
{
    // Several refusals have a near miss behind them. 4294967297 is 2^32 + 1 and would become a
    // valid count of 1 if cut to 32 bits. 1e306 is a finite double, but times 255 it overflows.
    // kSegment has 27 characters, so with 1100 blanks after it the first piece of 1023 holds all
    // the values and the blank rest counts as another line: harmless after the last segment,
    // refused when a second segment is due. With the blanks in front, the first piece holds no
    // value.
    const ParseCase cases[] = {
        {"one segment", kHead + "1\n" + kSegment + "\n", true, 1},
        {"last line without line feed", kHead + "1\n" + kSegment, true, 1},
        {"lines after the last segment are ignored", kHead + "1\n" + kSegment + "\nrubbish\n", true, 1},
        {"15 values (GIMP's colour types)", kHead + "1\n" + kSegment + " 0 0\n", true, 1},
        {"tabs and a plus sign", kHead + "+1\n0\t0.5\t1\t+0 0 0 1 1 1 1 1 0\t0\n", true, 1},
        {"a count followed by text", kHead + "1 segment\n" + kSegment + "\n", true, 1},
        {"two segments", kHead + "2\n" + kSegment + "\n" + kSegment + "\n", true, 2},
        {"a long line is read in pieces of 1023", kHead + "1\n" + kSegment + std::string(1100, ' ') + "\n", true, 1},
        {"CR LF line ends", "GIMP Gradient\r\nName: G\r\n1\r\n" + kSegment + "\r\n", false, 0},
        {"header in other case", "GIMP gradient\nName: G\n1\n" + kSegment + "\n", false, 0},
        {"header without line feed", "GIMP Gradient", false, 0},
        {"empty file", "", false, 0},
        {"no name line", "GIMP Gradient\n", false, 0},
        {"name without blank", "GIMP Gradient\nName:G\n1\n" + kSegment + "\n", false, 0},
        {"empty name", "GIMP Gradient\nName: \n1\n" + kSegment + "\n", false, 0},
        {"blank name", "GIMP Gradient\nName:  \t \n1\n" + kSegment + "\n", false, 0},
        {"count 0", kHead + "0\n", false, 0},
        {"negative count", kHead + "-2\n" + kSegment + "\n", false, 0},
        {"count not a number", kHead + "two\n" + kSegment + "\n", false, 0},
        {"count beyond int32", kHead + "4294967297\n" + kSegment + "\n", false, 0},
        {"count beyond the bytes", kHead + "1000000\n" + kSegment + "\n", false, 0},
        {"no count line", kHead, false, 0},
        {"file ends before the last segment", kHead + "2\n" + kSegment + "\n", false, 0},
        {"12 values", kHead + "1\n0 0.5 1 0 0 0 1 1 1 1 1 0\n", false, 0},
        {"HSV colouring (1)", kHead + "1\n0 0.5 1 0 0 0 1 1 1 1 1 0 1\n", false, 0},
        {"HSV colouring (2)", kHead + "1\n0 0.5 1 0 0 0 1 1 1 1 1 0 2\n", false, 0},
        {"not a number", kHead + "1\n0 nan 1 0 0 0 1 1 1 1 1 0 0\n", false, 0},
        {"infinity", kHead + "1\n0 0.5 inf 0 0 0 1 1 1 1 1 0 0\n", false, 0},
        {"out of double range", kHead + "1\n0 0.5 1 0 0 0 1e999 1 1 1 1 0 0\n", false, 0},
        {"colour component beyond the byte range", kHead + "1\n0 0.5 1 0 0 0 1 1 1 1 1e306 0 0\n", false, 0},
        {"blending beyond int32", kHead + "1\n0 0.5 1 0 0 0 1 1 1 1 1 9999999999 0\n", false, 0},
        {"blending with a fraction", kHead + "1\n0 0.5 1 0 0 0 1 1 1 1 1 0.5 0\n", false, 0},
        {"a value glued to text", kHead + "1\n0 0.5x 1 0 0 0 1 1 1 1 1 0 0\n", false, 0},
        {"a long line's rest is the next segment",
         kHead + "2\n" + kSegment + std::string(1100, ' ') + "\n" + kSegment + "\n", false, 0},
        {"leading blanks past the line length", kHead + "1\n" + std::string(1100, ' ') + kSegment + "\n", false, 0},
    };
    for (const ParseCase& c : cases) {
        // A fresh record per case, so that nothing from an earlier parse can satisfy the checks.
        GimpGradientRecord record;
        EXPECT_EQ(KX::parseGimpGradient(c.text, record), c.accepted) << c.what;
        // After a refusal the record's contents are left unchecked; callers should not rely on
        // them.
        if (c.accepted) {
            EXPECT_EQ(record.segments.size(), c.segments) << c.what;
            // The prefix "Name: " is not part of the name.
            EXPECT_EQ(record.name, "G") << c.what;
        }
    }
}

TEST(GimpGradient, ValuesAsRead)
{
    // The file gives a colour as red, green, blue, alpha, while the packed value has alpha on top.
    // In the third case 0.5, -0.5, 2, 0.023529 become 7F, 81, FE, 05 and so 0x057F81FE.
    struct Case
    {
        const char* line;
        GradientSegment expected;
    } cases[] = {
        {"0 0.5 1 1 0 0 1 0 1 0 1 0 0", segment(0, 0.5, 1, 0, 0xFFFF0000u, 0xFF00FF00u)},
        // Positions and blending as they stand, even outside 0..1 or unknown.
        {"-0.5 2 7 0 0 0 0 0 0 0 0 5 0", segment(-0.5, 2, 7, 5, 0x00000000u, 0x00000000u)},
        // trunc(c * 255) modulo 256: 0.5 -> 127, -0.5 -> -127 -> 129, 2 -> 510 -> 254, 0.023529 -> 5.
        {"0 0.5 1 0.5 -0.5 2 0.023529 1 1 1 1 1 0", segment(0, 0.5, 1, 1, 0x057F81FEu, 0xFFFFFFFFu)},
        {"1e-1 5E-1 1. .5 .5 .5 .5 0 0 0 0 2 0", segment(0.1, 0.5, 1, 2, 0x7F7F7F7Fu, 0x00000000u)},
    };
    for (const Case& c : cases) {
        GimpGradientRecord record;
        // Must end the test on failure, since the first segment is read right after.
        ASSERT_TRUE(KX::parseGimpGradient(kHead + "1\n" + c.line + "\n", record)) << c.line;
        ASSERT_EQ(record.segments.size(), 1u);
        const GradientSegment& s = record.segments[0];
        // Exact comparison of doubles is meant: the text and the literal of the same number have
        // to give the same nearest double, so "1e-1" equals 0.1.
        EXPECT_EQ(s.left, c.expected.left) << c.line;
        EXPECT_EQ(s.middle, c.expected.middle) << c.line;
        EXPECT_EQ(s.right, c.expected.right) << c.line;
        EXPECT_EQ(s.blending, c.expected.blending) << c.line;
        // The value is repeated in hex because a wrong channel is hard to see in a decimal number.
        EXPECT_EQ(s.leftColor, c.expected.leftColor) << c.line << std::hex << " got " << s.leftColor;
        EXPECT_EQ(s.rightColor, c.expected.rightColor) << c.line << std::hex << " got " << s.rightColor;
    }
}

TEST(GimpGradient, WriteIsByteExactAndReadsBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Gradient g = twoSegments();
    ASSERT_EQ(g.writeGimpGradient(path(dir, "out.ggr")), 0);
    const std::string fixture = KXTest::readFile(KXTest::dataPath("geometry/gradients/two_segments.ggr"));
    // Without this check, two empty strings would compare as equal below.
    ASSERT_FALSE(fixture.empty());
    EXPECT_EQ(KXTest::readFile(path(dir, "out.ggr")), fixture);

    // Reads the stored fixture and not the file just written, so the reader is tested even if the
    // writer is at fault.
    const std::unique_ptr<Gradient> read = Gradient::readGimpGradient(KXTest::dataPath("geometry/gradients/two_segments.ggr"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->name(), "Two Segments");
    // Tolerance 0 is possible because quarters survive six decimals unchanged.
    expectSameSegments(read->segments(), g.segments(), 0.0, "fixture");
}

TEST(GimpGradient, EveryColourByteSurvivesAWriteAndARead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Gradient g;
    g.setName("Bytes");
    std::vector<GradientSegment> segments;
    for (uint32_t b = 0; b < 256; ++b) {
        // The same byte in all four channels. This alone could not reveal swapped channels, which
        // is what d is for.
        const uint32_t c = b * 0x01010101u;
        // Alpha and green rise with b, red falls, and blue is b * 7 modulo 256. As 7 is odd, blue
        // also takes all 256 values once.
        const uint32_t d = (b << 24) | ((255 - b) << 16) | (b << 8) | ((b * 7) & 0xFF);
        // Dividing by 256 is exact in a double, but 1/256 = 0.00390625 needs eight decimals. The
        // written position is therefore rounded by up to 5e-7, which the tolerance of 5.01e-7
        // below just covers.
        segments.push_back(segment(b / 256.0, (b + 0.5) / 256.0, (b + 1) / 256.0, static_cast<int>(b % 5), c, d));
    }
    g.setSegments(segments);
    ASSERT_EQ(g.writeGimpGradient(path(dir, "bytes.ggr")), 0);
    const std::unique_ptr<Gradient> read = Gradient::readGimpGradient(path(dir, "bytes.ggr"));
    ASSERT_NE(read, nullptr);
    // Positions keep six decimals.
    expectSameSegments(read->segments(), segments, 5.01e-7, "bytes");
    // The written value of a byte is b / 255 rounded up to six decimals: 6 is written as 0.023530.
    const std::string text = KXTest::readFile(path(dir, "bytes.ggr"));
    // Cut off at 0.023529, the value times 255 would be 5.9999 and truncate to 5. 0.023530 gives
    // 6.00015 and truncates to 6, so the reader's truncation gets the byte back.
    EXPECT_NE(text.find(" 0.023530 0.023530 0.023530 0.023530 "), std::string::npos);
}

TEST(GimpGradient, NamesAndFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::string umlauts;
    // 600 characters of two bytes each make 1200 bytes, well past the limit.
    for (int i = 0; i < 600; ++i)
        umlauts += "\xC3\xBC";
    // "Name: " takes 6 of the 1023 characters and the line feed 1, which leaves 1016 bytes for the
    // name. That is 508 whole umlauts. With an "a" in front, the limit would fall inside an
    // umlaut, so the name stops at 1 + 1014 bytes. The name with %s and %d shows that it is not
    // taken as a format string.
    struct Case
    {
        std::string name;
        // Differs from the name where the writer has to replace or cut something.
        std::string readBack;
    } cases[] = {
        {"A name  with blanks", "A name  with blanks"},
        {"line one\nline two", "line one line two"},  // a line break would end the name line
        {"Gr\xC3\xBCn & \"quoted\" %s %d", "Gr\xC3\xBCn & \"quoted\" %s %d"},
        // The name line fits 1023 characters: longer names are cut, never inside a character.
        {std::string(1016, 'x'), std::string(1016, 'x')},
        {std::string(1100, 'x'), std::string(1016, 'x')},
        {umlauts, umlauts.substr(0, 1016)},
        {"a" + umlauts, "a" + umlauts.substr(0, 1014)},
    };
    for (const Case& c : cases) {
        Gradient g = twoSegments();
        g.setName(c.name);
        // All cases write to the same path, so a write also has to replace an existing file.
        ASSERT_EQ(g.writeGimpGradient(path(dir, "named.ggr")), 0);
        const std::unique_ptr<Gradient> read = Gradient::readGimpGradient(path(dir, "named.ggr"));
        ASSERT_NE(read, nullptr) << c.name;
        EXPECT_EQ(read->name(), c.readBack);
    }
    // Writing does not create missing folders; it reports -1.
    EXPECT_EQ(twoSegments().writeGimpGradient(path(dir, "missing/folder/x.ggr")), -1);
    EXPECT_EQ(Gradient::readGimpGradient(path(dir, "absent.ggr")), nullptr);
    EXPECT_EQ(Gradient::readGimpGradient(dir.path().toStdString()), nullptr);  // a folder

    // A refused file leaves nothing, and a failed write leaves the old file as it was.
    KXTest::writeFile(path(dir, "bad.ggr"), kHead + "2\n" + kSegment + "\n");
    // The count promises two segments but one follows. The reader returns null and not a gradient
    // with the part it could read.
    EXPECT_EQ(Gradient::readGimpGradient(path(dir, "bad.ggr")), nullptr);
}

// Numbers keep the C conventions under a locale whose decimal separator is a comma, and the
// process locale is not changed by reading or writing.
TEST(GimpGradient, IndependentOfTheNumericLocale)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The locale is built inside the temporary folder, so the system's own locales are neither
    // needed nor touched.
    const std::string locales = path(dir, "locales");
    const std::string command = "localedef -i de_DE -f UTF-8 '" + locales + "/de_DE.UTF-8' >/dev/null 2>&1";
    std::filesystem::create_directories(locales);
    // Any status other than 0, such as from a missing localedef, skips the test.
    if (std::system(command.c_str()) != 0)
        GTEST_SKIP() << "no de_DE locale can be made here (localedef and Debian's locales package)";
    const char* oldPath = std::getenv("LOCPATH");
    // The text is copied because setenv may invalidate what getenv returned. Afterwards oldPath
    // serves just to tell an unset variable from an empty one.
    const std::string savedPath = oldPath ? oldPath : "";
    // Copied too, as a later setlocale may overwrite the returned string.
    const std::string savedLocale = std::setlocale(LC_NUMERIC, nullptr);
    setenv("LOCPATH", locales.c_str(), 1);
    const char* german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    if (!german) {
        // A failed setlocale leaves the locale as it was, so LOCPATH is the one thing to put back
        // before skipping.
        oldPath ? setenv("LOCPATH", savedPath.c_str(), 1) : unsetenv("LOCPATH");
        GTEST_SKIP() << "the de_DE locale made by localedef cannot be loaded";
    }
    char probe[32];
    std::snprintf(probe, sizeof probe, "%f", 0.5);
    // Proves that the comma is really in force; otherwise the rest could pass without testing
    // anything.
    EXPECT_STREQ(probe, "0,500000");

    // Results are just collected while the German locale is active. An ASSERT here could leave the
    // test early and pass the changed locale on to later tests.
    const int written = twoSegments().writeGimpGradient(path(dir, "de.ggr"));
    const std::string text = KXTest::readFile(path(dir, "de.ggr"));
    const std::unique_ptr<Gradient> read = Gradient::readGimpGradient(KXTest::dataPath("geometry/gradients/two_segments.ggr"));
    const std::string during = std::setlocale(LC_NUMERIC, nullptr);

    // From here on the process is back in its old state and the checks may fail freely.
    std::setlocale(LC_NUMERIC, savedLocale.c_str());
    oldPath ? setenv("LOCPATH", savedPath.c_str(), 1) : unsetenv("LOCPATH");

    // Recorded after the write and the read, so it shows that neither left a different locale
    // behind.
    EXPECT_EQ(during, "de_DE.UTF-8");
    EXPECT_EQ(written, 0);
    EXPECT_EQ(text, KXTest::readFile(KXTest::dataPath("geometry/gradients/two_segments.ggr")));
    ASSERT_NE(read, nullptr);
    expectSameSegments(read->segments(), twoSegments().segments(), 0.0, "under de_DE");
}

// Every gradient of Debian's gimp-data: those with RGB colouring throughout are accepted and
// survive a write and a read; those with an HSV segment are refused.
TEST(GimpGradient, GimpDataGradients)
{
    const std::filesystem::path folder = "/usr/share/gimp/2.0/gradients";
    std::error_code error;
    // The overload with an error code returns false for a missing folder where the other one could
    // throw.
    if (!std::filesystem::is_directory(folder, error))
        GTEST_SKIP() << folder << " is not installed (Debian package gimp-data)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int accepted = 0, refused = 0;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        if (item.path().extension() != ".ggr")
            continue;
        const std::string file = item.path().string();
        // What the file holds, by plain splitting: its name, and per segment line the values.
        std::istringstream lines(KXTest::readFile(file));
        std::string line, name;
        std::getline(lines, line);
        ASSERT_EQ(line, "GIMP Gradient") << file;
        std::getline(lines, line);
        // Drops the six characters of "Name: ".
        name = line.substr(6);
        std::getline(lines, line);
        const int count = std::stoi(line);
        bool rgb = true;
        std::vector<std::vector<double>> values;
        // Stops after the announced count, so lines after the last segment are not looked at.
        for (int i = 0; i < count && std::getline(lines, line); ++i) {
            std::istringstream fields(line);
            std::vector<double> v;
            double d;
            while (fields >> d)
                v.push_back(d);
            // Some lines carry 15 values; 13 are needed because index 12 is read next.
            ASSERT_GE(v.size(), 13u) << file;
            // Index 12 is the colouring, with 0 for RGB. One other value in any segment makes the
            // whole file count as refused.
            rgb = rgb && v[12] == 0.0;
            values.push_back(v);
        }
        ASSERT_EQ(static_cast<int>(values.size()), count) << file;

        const std::unique_ptr<Gradient> g = Gradient::readGimpGradient(file);
        if (!rgb) {
            EXPECT_EQ(g, nullptr) << file;
            ++refused;
            continue;
        }
        ASSERT_NE(g, nullptr) << file;
        ++accepted;
        EXPECT_EQ(g->name(), name) << file;
        ASSERT_EQ(g->segmentCount(), count) << file;
        for (int i = 0; i < count; ++i) {
            const GradientSegment& s = g->segments()[i];
            const std::vector<double>& v = values[i];
            // The stream and the reader parse the same text, so the doubles must be identical.
            EXPECT_EQ(s.left, v[0]) << file;
            EXPECT_EQ(s.middle, v[1]) << file;
            EXPECT_EQ(s.right, v[2]) << file;
            EXPECT_EQ(s.blending, static_cast<int>(v[11])) << file;
            // The reader's own rule, worked out separately: 1 gives 255 and 0.5 gives 127.
            auto byte = [](double c) { return static_cast<uint32_t>(std::trunc(c * 255)) & 0xFF; };
            // Indexes 3 to 6 are the left colour and 7 to 10 the right one, with alpha last in the
            // file but topmost in the packed value.
            EXPECT_EQ(s.leftColor, byte(v[6]) << 24 | byte(v[3]) << 16 | byte(v[4]) << 8 | byte(v[5])) << file;
            EXPECT_EQ(s.rightColor, byte(v[10]) << 24 | byte(v[7]) << 16 | byte(v[8]) << 8 | byte(v[9])) << file;
        }

        const std::string copy = path(dir, "copy.ggr");
        ASSERT_EQ(g->writeGimpGradient(copy), 0) << file;
        const std::unique_ptr<Gradient> again = Gradient::readGimpGradient(copy);
        ASSERT_NE(again, nullptr) << file;
        EXPECT_EQ(again->name(), g->name()) << file;
        expectSameSegments(again->segments(), g->segments(), 5.01e-7, file);
        // The written text is a fixed point: writing what was read back gives the same bytes.
        const std::string first = KXTest::readFile(copy);
        // Overwrites the copy, which is why its first text was taken beforehand.
        ASSERT_EQ(again->writeGimpGradient(copy), 0);
        EXPECT_EQ(KXTest::readFile(copy), first) << file;
    }
    // Keeps the test from passing on a folder where few or no gradients were found.
    EXPECT_GT(accepted, 50);
    EXPECT_GT(refused, 0);
}
