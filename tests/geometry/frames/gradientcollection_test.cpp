/*
 * Checks the gradient collection as a class the type factory can make and as the set of built-in
 * gradients. The expected names and colours stand in a table, and the defaults are compared with
 * it by index, so order counts as much as content. The type ids used with the factory need the
 * registration that runs at start-up.
 */
#include "engine/geometry/frames/gradientcollection.h"

#include "engine/geometry/frames/geometrytypes.h"
#include "engine/geometry/frames/gradient.h"
#include "engine/model/typefactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using KX::Gradient;
using KX::GradientCollection;

namespace {

// Runs the registration during static initialisation, before any test asks the factory for a type.
const bool registered = (KX::registerGeometryTypes(), true);

struct Builtin
{
    const char* name;
    // The colours at evenly spaced stops: n colours stand for n - 1 segments.
    std::vector<uint32_t> colours;
};

// The order is that of the collection's children. Repeated neighbours, as at the end of "Pure
// Gold", are intended: they make segments of one colour and must not be merged, or the segment
// count would differ.
const Builtin builtins[] = {
    {"Black to White", {0xFF000000, 0xFFFFFFFF}},
    {"Rainbow", {0xFFFF0000, 0xFFFFFF00, 0xFF00FF00, 0xFF00FFFF, 0xFF0000FF, 0xFFFF00FF, 0xFFFF0000}},
    {"Rainbow, backwards", {0xFFFF0000, 0xFFFF00FF, 0xFF0000FF, 0xFF00FFFF, 0xFF00FF00, 0xFFFFFF00, 0xFFFF0000}},
    {"Radioactive", {0xFFFFFF00, 0xFF000000, 0xFFFFFF00, 0xFF000000, 0xFFFFFF00}},
    {"Sunset", {0xFFFFFF00, 0xFFFF0000}},
    {"Steel", {0xFF0000FF, 0xFFFFFFFF}},
    {"France", {0xFF0000FF, 0xFFFFFFFF, 0xFFFF0000}},
    {"Chiquita", {0xFF0000FF, 0xFFFFFF00}},
    {"Banana", {0xFF00FF00, 0xFFFFFF00}},
    {"Cold - Hot", {0xFF0000FF, 0xFFFF0000}},
    {"RYG", {0xFFFF0000, 0xFFFFFF00, 0xFF00FF00}},
    {"Neon", {0xFFFF00FF, 0xFF00FE6E, 0xFFFEBA00}},
    {"Heaven to Hell", {0xFFFFFFFF, 0xFFFF0000}},
    {"Pure Gold", {0xFFFFFF00, 0xFFFFFFFF, 0xFFFFFF00, 0xFFFFFF00, 0xFFFFFF00}},
    {"Lavender", {0xFFFF00FF, 0xFFFFFFFF}},
    {"Sky & Grass", {0xFF00FFFF, 0xFF00FF00}},
    {"Sky & Sand", {0xFF00FFFF, 0xFFFFFF00}},
    {"Sea", {0xFF0000FF, 0xFF00FFFF}},
    {"Lemon", {0xFFFFFF00, 0xFFFFFFFF}},
    {"Freaky", {0xFFFFAA00, 0xFF000000}},
};

}  // namespace

TEST(GradientCollection, IsTheFactorysClass)
{
    ASSERT_TRUE(registered);
    EXPECT_FALSE(KX::TypeFactory::instance().isPlaceholder(0xB479BD));
    // The pointer from create is owned by the caller.
    std::unique_ptr<KX::ShowFileItem> made(KX::ShowFileItem::create(0xB479BD));
    ASSERT_NE(dynamic_cast<GradientCollection*>(made.get()), nullptr);
    EXPECT_EQ(made->version(), 1);
    EXPECT_FALSE(made->propagates());
    // 0xB479BC is the type id of Gradient, so gradients may be children; the second id shows that
    // not every type is let in.
    EXPECT_TRUE(made->acceptsChild(0xB479BC));
    EXPECT_FALSE(made->acceptsChild(0xB479B5));
}

TEST(GradientCollection, TwentyBuiltInGradients)
{
    const std::unique_ptr<GradientCollection> c = GradientCollection::createDefaults();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), "Gradients");
    EXPECT_EQ(c->version(), 1);
    EXPECT_FALSE(c->propagates());
    // Has to hold before the loop, which asks for 20 children by index.
    ASSERT_EQ(c->childCount(), 20u);
    for (unsigned i = 0; i < 20; ++i) {
        const auto* g = dynamic_cast<const Gradient*>(c->child(i));
        ASSERT_NE(g, nullptr);
        const Builtin& b = builtins[i];
        EXPECT_EQ(g->name(), b.name);
        const size_t n = b.colours.size();
        ASSERT_EQ(g->segments().size(), n - 1) << b.name;
        for (size_t k = 0; k + 1 < n; ++k) {
            const KX::GradientSegment& s = g->segments()[k];
            // "Rainbow" has 7 colours and so 6 segments: the first runs from 0 to 1/6 with its
            // middle at 1/12.
            EXPECT_DOUBLE_EQ(s.left, static_cast<double>(k) / (n - 1)) << b.name;
            EXPECT_DOUBLE_EQ(s.right, static_cast<double>(k + 1) / (n - 1)) << b.name;
            EXPECT_DOUBLE_EQ(s.middle, (s.left + s.right) / 2) << b.name;
            EXPECT_EQ(s.blending, 0) << b.name;
            EXPECT_EQ(s.leftColor, b.colours[k]) << b.name;
            EXPECT_EQ(s.rightColor, b.colours[k + 1]) << b.name;
        }
        // Every one covers 0..1 and answers at each of its stops.
        for (size_t k = 0; k < n; ++k) {
            uint32_t colour = 0;
            // The last stop is the critical one: were the final segment to end short of 1, no
            // segment would answer and the call would return -1.
            EXPECT_EQ(g->colorAt(static_cast<double>(k) / (n - 1), colour), 0) << b.name;
        }
    }
    // The plain cast is enough, as the loop has already confirmed each child's class.
    const auto* blackToWhite = static_cast<const Gradient*>(c->child(0));
    EXPECT_EQ(blackToWhite->colorAt(0.5), 0xFF7F7F7Fu);
    EXPECT_EQ(blackToWhite->colorAt(-3), 0xFF000000u);
    EXPECT_EQ(blackToWhite->colorAt(7), 0xFFFFFFFFu);
}
