// System-font text for FRA text elements: outlines fitted into the box in the element colour.
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/import/frareader.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/text/systemfonttext.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/modeltypes.h"

#include "tests/geometry/import/support/frabuilder.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <sstream>

using namespace KX;

// Fontconfig keeps a cache for the life of the process; the leak checker need not report it.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    // LeakSanitizer looks this function up by name, hence the C linkage, and the used attribute
    // keeps it although nothing here calls it.
    return "leak:libfontconfig\n";
}

namespace {

class SystemFontText : public ::testing::Test
{
protected:
    // Qt needs a QGuiApplication before fonts can be used and allows one application object per
    // process, so an existing instance is kept.
    static void SetUpTestSuite()
    {
        // QGuiApplication holds on to argc and argv for its whole life, so they have to be static
        // too.
        static int argc = 1;
        static char name[] = "fra_systemfont_guitest";
        static char* argv[] = {name, nullptr};
        static QGuiApplication* app = QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
        (void)app;
        registerModelTypes();
        registerGeometryTypes();
    }
};

}  // namespace

// The outline is stretched to touch all four edges of the 4000 by 2000 box, whatever the point
// size or the number of lines.
TEST_F(SystemFontText, OutlineFillsTheBoxInTheColour)
{
    const auto box = BoundingBox::fromCorners(Vector(-1000, -500), Vector(3000, 1500));
    auto o = systemFontTextObject(box, Vector(0, 0, 0, 0xFF00FF00u), "DejaVu Sans", "Hi\nthere", 0x210, 24);
    ASSERT_TRUE(o);
    // Without a usable font the object exists but has no paths, which is a matter of the machine
    // and not a failure.
    if (o->paths().empty())
        GTEST_SKIP() << "no system font gives outlines here (install fonts-dejavu-core)";
    const auto b = o->boundingBox();
    EXPECT_NEAR(b.min.x, -1000, 1e-6);
    EXPECT_NEAR(b.max.x, 3000, 1e-6);
    EXPECT_NEAR(b.min.y, -500, 1e-6);
    EXPECT_NEAR(b.max.y, 1500, 1e-6);
    bool closed = false;
    for (const Path* p : o->paths()) {
        closed |= p->isClosed();
        EXPECT_EQ(p->node(0).colourOut, 0xFF00FF00u);
    }
    EXPECT_TRUE(closed);
    // Empty text also gives an object without paths, not a null pointer.
    EXPECT_TRUE(systemFontTextObject(box, Vector(), "DejaVu Sans", "", 0, 12)->paths().empty());
}

TEST_F(SystemFontText, FraTextElementsUseIt)
{
    KXTest::FraPayload p;
    const std::string font = "DejaVu Sans", text = "Ab";
    p.head(100, 100, 0, 0xFF0000).u32(0).f64(400).f64(200).f64(0).f64(0).f64(0).f64(0);
    // The font length includes the terminator written by u8(0), 12 for these 11 letters, while the
    // text length is exactly 2.
    p.u32(uint32_t(font.size() + 1)).u32(uint32_t(text.size())).u32(20).u16(0).raw(font).u8(0).raw(text);
    KXTest::FraBuilder b;
    b.frameStart().record(1320, p).frameEnd();
    Sequence anim;
    FraImportOptions options;
    options.systemFontText = [](const BoundingBox& box, const Vector& colour, const std::string& family,
                                const std::string& t, uint16_t style, uint32_t size) -> LaserObject* {
        // The callback returns a raw pointer, so release() is needed to keep the object alive once
        // the smart pointer goes out of scope.
        return systemFontTextObject(box, colour, family, t, style, size).release();
    };
    std::istringstream in(b.bytes());
    ASSERT_EQ(importFRA(in, anim, options), 0);
    auto* frame = dynamic_cast<Frame*>(anim.frames()->child(0));
    ASSERT_NE(frame, nullptr);
    if (frame->childCount() == 0)
        GTEST_SKIP() << "no system font gives outlines here";
    auto* o = dynamic_cast<VectorObject*>(frame->child(0));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->name(), "Text Ab");
    // FRA's 0..4095 scale is mapped onto 65535 units, so a width of 400 becomes about 6401.5.
    const double unit = 65535.0 / 4095.0;
    EXPECT_NEAR(o->boundingBox().width(), 400 * unit, 1e-6);
}
