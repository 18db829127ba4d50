// Text settings to a template object: outline conversion, line layout and laser fonts.
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/text/texttemplate.h"
#include "engine/model/modeltypes.h"
#include "engine/model/sequencefolder.h"

#include "tests/geometry/text/support/tinyfont.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainterPath>

#include <cmath>

#include <gtest/gtest.h>

using namespace KX;

// LeakSanitizer looks this function up by its plain C name, and nothing here calls it, hence
// extern "C" and the used attribute. Leaks with libfontconfig in their stack are then not
// reported.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

namespace {

class TextTemplate : public ::testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        // QGuiApplication keeps references to argc and argv, so they are static and outlive this
        // function. The application is made only when none exists and stays until the process
        // ends, since the font code needs it in the tests that follow.
        static int argc = 1;
        static char name[] = "texttemplate_guitest";
        static char* argv[] = {name, nullptr};
        static QGuiApplication* app = QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
        (void)app;
        registerModelTypes();
        registerGeometryTypes();
    }
};

// The corners give a box 200 wide and 100 high, and also the two colours: black for dark moves and
// green for lit lines.
const Vector kLower(-100, -50, 0, 0xff000000u), kUpper(100, 50, 0, 0xff00ff00u);

TEST_F(TextTemplate, OutlinesCloseLitWhenTheyReturnAndDarkWhenNot)
{
    QPainterPath returning;
    returning.moveTo(0, 0);
    returning.lineTo(10, 0);
    returning.lineTo(10, 5);
    returning.lineTo(0, 0);
    QPainterPath open;
    open.moveTo(0, 0);
    open.lineTo(10, 0);
    open.lineTo(10, 5);
    struct Case
    {
        const QPainterPath* path;
        size_t nodes;
        // Both colours belong to the closing edge, which leaves the last node and arrives at the
        // first.
        uint32_t firstIn, lastOut;
    } cases[] = {{&returning, 3, 0xff00ff00u, 0xff00ff00u}, {&open, 3, 0xff000000u, 0xff000000u}};
    for (const Case& c : cases) {
        auto o = painterPathToVectorObject(*c.path, kLower, kUpper);
        ASSERT_EQ(o->paths().size(), 1u);
        const Path& p = *o->paths()[0];
        EXPECT_TRUE(p.isClosed());
        // The returning path has four points, but the last repeats the first and is dropped, so
        // both cases have three nodes.
        ASSERT_EQ(p.nodeCount(), c.nodes);
        EXPECT_EQ(p.node(0).colourIn, c.firstIn);
        EXPECT_EQ(p.node(0).colourOut, 0xff00ff00u);
        EXPECT_EQ(p.node(2).colourOut, c.lastOut);
        // Width is the unit on both axes; y turns upward from lower.y.
        EXPECT_DOUBLE_EQ(p.node(0).x, -100);
        EXPECT_DOUBLE_EQ(p.node(1).x, 100);
        // The outline is 10 wide and 5 high: its top lies 5 / 10 of the box height of 100 above
        // -50, at 0, and so below the box's upper edge.
        EXPECT_DOUBLE_EQ(p.node(0).y, -50 + 5.0 / 10 * 100);
        EXPECT_DOUBLE_EQ(p.node(2).y, -50);
    }
    // An empty outline gives an object without paths, not null.
    EXPECT_TRUE(painterPathToVectorObject(QPainterPath(), kLower, kUpper)->paths().empty());
    // A vertical stroke has no width and is still mapped to finite points.
    QPainterPath vertical;
    vertical.moveTo(3, 0);
    vertical.lineTo(3, 8);
    auto v = painterPathToVectorObject(vertical, kLower, kUpper);
    ASSERT_EQ(v->paths().size(), 1u);
    EXPECT_TRUE(std::isfinite(v->paths()[0]->node(1).y));
}

TEST_F(TextTemplate, LinesSitOneLineSpacingApartAndAlign)
{
    TextOptions options;
    options.fontFamily = QStringLiteral("DejaVu Sans");
    options.text = QStringLiteral("Hi\n\nthere");
    QFont font(options.fontFamily);
    // The reference font must match the size textOutline uses for these options, or the
    // comparisons below fail.
    font.setPointSize(40);
    const QFontMetrics metrics(font);
    const QPainterPath left = textOutline(options);
    if (left.isEmpty())
        GTEST_SKIP() << "no system font gives outlines here";
    // The empty middle line only adds spacing: the last line is two spacings below the first.
    QPainterPath hi, there;
    // The first baseline is at the font's descent, and line i lies i line spacings further down.
    hi.addText(QPointF(0, metrics.descent()), font, QStringLiteral("Hi"));
    there.addText(QPointF(0, metrics.descent() + 2 * metrics.lineSpacing()), font, QStringLiteral("there"));
    EXPECT_NEAR(left.boundingRect().top(), hi.boundingRect().top(), 0.5);
    EXPECT_NEAR(left.boundingRect().bottom(), there.boundingRect().bottom(), 0.5);
    options.alignment = 2;
    const QRectF right = textOutline(options).boundingRect();
    EXPECT_LE(right.right(), 0.5);
    // Right-aligned lines end at x = 0 by their advance. The ink of the last letter may stop a
    // little earlier, but by less than the width of an 'e'.
    EXPECT_GT(right.right(), -metrics.horizontalAdvance(QLatin1Char('e')));
}

TEST_F(TextTemplate, SystemFontTemplateHasClosedSubpathsInTheBoxAndTheFirstLineAsName)
{
    TextOptions options;
    options.fontFamily = QStringLiteral("DejaVu Sans");
    options.text = QStringLiteral("Ob\nx");
    // A system font needs no library, so null is accepted here.
    auto o = buildTextTemplate(options, nullptr);
    ASSERT_TRUE(o);
    if (o->paths().empty())
        GTEST_SKIP() << "no system font gives outlines here";
    EXPECT_EQ(o->name(), "Ob");
    const BoundingBox b = o->boundingBox();
    EXPECT_NEAR(b.min.x, -10000, 1e-6);
    EXPECT_NEAR(b.max.x, 10000, 1e-6);
    // The top is not checked, because the width sets the scale and the height follows from the
    // text's proportions.
    EXPECT_NEAR(b.min.y, -10000, 1e-6);
    for (const Path* p : o->paths())
        EXPECT_TRUE(p->isClosed());
}

TEST_F(TextTemplate, LaserFontComesFromTheLibraryAndAMissingOneIsReported)
{
    SequenceFolder library;
    auto font = KXTest::loadTinyFont(KX_TEST_DATA_DIR "/geometry/fonts/tinyfont.txt");
    font->setName("tiny");
    // release() gives the pointer to the folder, so the unique_ptr no longer deletes the font.
    library.appendChild(font.release());
    TextOptions options;
    options.laserFont = true;
    options.fontFamily = QStringLiteral("tiny");
    options.text = QStringLiteral("ab");
    // Starts as true so that the check below shows a successful call clears it.
    bool missing = true;
    auto o = buildTextTemplate(options, &library, &missing);
    ASSERT_TRUE(o);
    EXPECT_FALSE(missing);
    EXPECT_FALSE(o->paths().empty());
    EXPECT_EQ(o->name(), "ab");
    options.fontFamily = QStringLiteral("gone");
    // The flag is false from the call before, so this shows that a failed lookup sets it and
    // returns null.
    EXPECT_FALSE(buildTextTemplate(options, &library, &missing));
    EXPECT_TRUE(missing);
    EXPECT_FALSE(buildTextTemplate(options, nullptr, &missing));
    EXPECT_TRUE(missing);
}

} // namespace
