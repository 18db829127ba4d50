// The effects that change which objects a frame holds or reshape them: Multiply, Crop, Rotated
// Copies, Sub-Path, Twirl and Wave, Perspective, and the accent intensity kinds.
#include "engine/effects/kinds/accentintensityeffect.h"
#include "engine/effects/kinds/accentintensityeffect2.h"
#include "engine/effects/kinds/cropeffect.h"
#include "engine/effects/kinds/framesubpath.h"
#include "engine/effects/kinds/multiplyeffect.h"
#include "engine/effects/kinds/objectbudget.h"
#include "engine/effects/kinds/perspectiveeffect.h"
#include "engine/effects/kinds/rotatedcopieseffect.h"
#include "engine/effects/kinds/subpatheffect.h"
#include "engine/effects/kinds/twirleffect.h"
#include "engine/effects/kinds/waveeffect.h"
#include "engine/effects/parameter.h"
#include "engine/effects/parameterdescriptor.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/rawobject.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "tests/effects/kinds/support/effectkindsfixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using KX::Frame;
using KXEffectTest::addObject;
using KXEffectTest::makeConstant;
using KXEffectTest::makeLinear;
using KXEffectTest::nodeOf;

// Default-built settings and an empty context are shared by the tests, which pass them through
// applyAt; being const, no test can alter them for the next.
const KX::RenderSettings settings;
const KX::RenderContext noContext;
constexpr double pi = 3.14159265358979323846;

// Objects A, B, C told apart by their colour (red, green, blue bytes 'A', 'B', 'C').
std::unique_ptr<Frame> abcFrame()
{
    // The letter goes into the lowest byte of the colour, so 'A' gives 0xff000041. All three
    // objects are the same line from (0, 0) to (100, 0), which leaves the colour as the only way
    // to tell them apart.
    auto frame = std::make_unique<Frame>();
    for (char c : std::string("ABC"))
        addObject(*frame, {{0, 0}, {100, 0}}, 0xff000000u | uint32_t(uint8_t(c)));
    return frame;
}

// Reads the letters back in frame order from the low colour byte of one node per object. An effect
// that recoloured its copies would therefore show up as a wrong order, and an empty frame gives an
// empty string.
std::string order(const Frame& frame)
{
    std::string s;
    for (size_t i = 0; i < frame.objects().size(); ++i)
        s += char(nodeOf(frame, i).colourIn & 0xff);
    return s;
}

// Applies at the progress p of a span [0, 1000000).
template <class E> bool applyAt(const E& effect, Frame& frame, double p)
{
    // The product is cut to a whole number, so p = 0.5 becomes time 500000. This is progress 0.5
    // only for an effect whose span was set by spanned().
    return effect.apply(frame, int64_t(p * 1000000), settings, noContext);
}

// Creates an effect with the span that applyAt assumes; an effect made without it would read the
// times from applyAt against some other span.
template <class E> std::unique_ptr<E> spanned()
{
    auto e = std::make_unique<E>();
    e->setStart(0);
    e->setEnd(1000000);
    return e;
}

// The table fixes how a fractional value becomes a count: ties go to the even number, so 2.5 gives
// 2 copies but 3.5 gives 4, while 1.4 gives 1 and 0.4 gives 0. Zero and negative counts empty the
// frame, and apply still returns true. Counts include the original, so 1 leaves ABC as it was.
TEST(MultiplyEffect, ObjectOrders)
{
    struct Case
    {
        double value;
        // False repeats the whole frame (ABCABC); true repeats each object in place before the
        // next one (AABBCC).
        bool eachObject;
        const char* expected;
    } cases[] = {
        {2.5, false, "ABCABC"},  {3.5, false, "ABCABCABCABC"}, {3, false, "ABCABCABC"}, {3, true, "AAABBBCCC"},
        {2, true, "AABBCC"},     {1, false, "ABC"},            {1.4, true, "ABC"},      {0.4, false, ""},
        {0.4, true, ""},         {-3, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " " << c.eachObject);
        auto effect = spanned<KX::MultiplyEffect>();
        effect->setEachObject(c.eachObject);
        // The range is widened before the value is set, so that the -3 case lies inside what the
        // parameter declares.
        KX::ParameterDescriptor wide = KX::MultiplyEffect::parameterDescriptor();
        wide.minimum = -10;
        effect->parameterAt(0)->setDescriptor(wide);
        makeConstant(*effect->parameterAt(0), c.value);
        auto frame = abcFrame();
        EXPECT_TRUE(applyAt(*effect, *frame, 0.5));
        EXPECT_EQ(order(*frame), c.expected);
    }
}

// The fan subtracts 0.5 per object index from the progress 0.9. A sits at 0.9 and gets 9 copies, B
// at 0.4 gets 4, and C at -0.1 wraps through the restart mode to 0.9 and gets 9. The copies come
// out grouped by object although setEachObject is not called here.
TEST(MultiplyEffect, AFanPerObjectCountsEachObjectByItsOwnPosition)
{
    auto effect = spanned<KX::MultiplyEffect>();
    KX::Parameter& p = *effect->parameterAt(0);
    makeLinear(p, 0, 10);
    p.setRepeatMode(KX::ParameterCurve::RepeatRestart);
    p.setFanType(KX::ParameterCurve::FanObjectIndex);
    p.setFanAmount(0.5);
    auto frame = abcFrame();
    EXPECT_TRUE(applyAt(*effect, *frame, 0.9));
    EXPECT_EQ(order(*frame), std::string(9, 'A') + std::string(4, 'B') + std::string(9, 'C'));
}

// A value of 1e300 does not fit any integer type, so the limit has to be applied before the
// conversion to a count. Both copy orders must hold to it.
TEST(MultiplyEffect, CountsAreCappedWhateverTheCurveSays)
{
    auto effect = spanned<KX::MultiplyEffect>();
    KX::ParameterDescriptor wide = KX::MultiplyEffect::parameterDescriptor();
    // Without the wider maximum the descriptor's own range could hide whether the effect limits
    // the count itself.
    wide.maximum = 1e300;
    effect->parameterAt(0)->setDescriptor(wide);
    makeConstant(*effect->parameterAt(0), 1e300);
    for (bool each : {false, true}) {
        effect->setEachObject(each);
        auto frame = abcFrame();
        applyAt(*effect, *frame, 0.5);
        // An exact match: three objects times the largest count must fit into the object and node
        // budgets in one application, so changing one of these constants can break this line.
        EXPECT_EQ(frame->childCount(), 3u * KX::kMaxCopyCount);
        // Applied again, the frame stops at its object budget.
        for (int i = 0; i < 3; ++i)
            applyAt(*effect, *frame, 0.5);
        // Each further pass starts from the frame the last one filled, so the per-pass limit alone
        // would let it grow without end; the frame-wide budget is what stops it.
        EXPECT_LE(frame->childCount(), KX::kMaxFrameObjects);
    }
    // NaN fails every ordered comparison, so plain minimum and maximum checks would let it
    // through; it has to be handled on its own and counts as one copy, which leaves the frame
    // unchanged. Minus infinity becomes -1, a count that empties the frame like other negative
    // ones.
    EXPECT_EQ(KX::copyCountOf(std::nan("")), 1);
    EXPECT_EQ(KX::copyCountOf(-INFINITY), -1);
}

// Counts through the common object interface, so objects of other kinds than vector objects are
// included in the sum.
size_t nodesIn(const Frame& frame)
{
    size_t n = 0;
    for (const KX::LaserObject* object : frame.objects())
        n += object->nodeCount();
    return n;
}

// One object of `nodes` nodes along a line.
std::unique_ptr<Frame> bigObjectFrame(size_t nodes)
{
    // Nodes run in rows of 1000, so node 2500 lies at (500, 2). No two nodes share a position.
    std::vector<std::pair<double, double>> points;
    for (size_t i = 0; i < nodes; ++i)
        points.emplace_back(double(i % 1000), double(i / 1000));
    auto frame = std::make_unique<Frame>();
    addObject(*frame, points);
    return frame;
}

// A show file can ask for the largest count over a large object: the copies stop at the node
// budget instead of filling memory on a projector thread.
TEST(CopyBudget, ALargeObjectCopiedAThousandTimesStaysWithinTheNodeBudget)
{
    constexpr size_t objectNodes = 3000;
    // Integer division: only whole copies count, and a remainder smaller than 3000 nodes stays
    // unused. The equality check below holds only while this number exceeds neither the 1000
    // copies asked for nor kMaxCopyCount.
    constexpr size_t fits = KX::kMaxFrameNodes / objectNodes;
    struct Case
    {
        const char* kind;
        bool eachObject;
    } cases[] = {{"multiply", false}, {"multiply", true}, {"rotated", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.eachObject);
        auto frame = bigObjectFrame(objectNodes);
        if (std::string(c.kind) == "multiply") {
            auto effect = spanned<KX::MultiplyEffect>();
            effect->setEachObject(c.eachObject);
            KX::ParameterDescriptor wide = KX::MultiplyEffect::parameterDescriptor();
            wide.maximum = 1e6;
            effect->parameterAt(0)->setDescriptor(wide);
            // Unlimited, 1000 copies of 3000 nodes would make 3,000,000 nodes.
            makeConstant(*effect->parameterAt(0), 1000);
            applyAt(*effect, *frame, 0.5);
        } else {
            auto effect = spanned<KX::RotatedCopiesEffect>();
            KX::ParameterDescriptor wide = KX::RotatedCopiesEffect::parameterDescriptor();
            wide.maximum = 1e6;
            effect->parameterAt(0)->setDescriptor(wide);
            makeConstant(*effect->parameterAt(0), 1000);
            applyAt(*effect, *frame, 0.5);
        }
        EXPECT_LE(nodesIn(*frame), KX::kMaxFrameNodes);
        // The upper bound alone would also pass for an effect that gave up and made no copies;
        // this asks for as many as the budget holds. The original counts as one of them.
        EXPECT_EQ(frame->objects().size(), fits);
    }
}

// Budget limits apply to added copies, not to what the frame already holds, so an oversized object
// must not vanish. Multiply leaves it in place, while Rotated Copies, which rebuilds the frame
// from copies, still has to make the first one.
TEST(CopyBudget, AnObjectLargerThanTheBudgetIsKeptButNotCopied)
{
    // One node over the budget is the smallest size for which not even a single copy fits. Each
    // block below frees its large frame before the next is built.
    const size_t nodes = KX::kMaxFrameNodes + 1;
    {
        auto effect = spanned<KX::MultiplyEffect>();
        makeConstant(*effect->parameterAt(0), 3);
        auto frame = bigObjectFrame(nodes);
        EXPECT_TRUE(applyAt(*effect, *frame, 0.5));
        EXPECT_EQ(frame->objects().size(), 1u);
    }
    {
        auto effect = spanned<KX::RotatedCopiesEffect>();
        makeConstant(*effect->parameterAt(0), 3);
        auto frame = bigObjectFrame(nodes);
        applyAt(*effect, *frame, 0.5);
        // Replaced by its first copy, placed at the top of the circle.
        ASSERT_EQ(frame->objects().size(), 1u);
        EXPECT_NEAR(nodeOf(*frame, 0).y, 16384, 1e-6);
    }
}

TEST(MultiplyEffect, WithoutItsParameterNothingChanges)
{
    auto effect = spanned<KX::MultiplyEffect>();
    // The parameters are children of the effect, so this removes the count. The effect must check
    // for that, report false and leave the frame as it is.
    effect->clearChildren();
    auto frame = abcFrame();
    EXPECT_FALSE(applyAt(*effect, *frame, 0.5));
    EXPECT_EQ(order(*frame), "ABC");
}

// The uncropped box runs from -32768.1 to 32767.1 on both axes. One cropped side moves in by the
// full value: left with 32767.55 gives -32768.1 + 32767.55 = -0.55. Two opposite sides share it,
// each moving by half: 32767.5 gives -32768.1 + 16383.75 = -16384.35 and 32767.1 - 16383.75 =
// 16383.35. Top lowers max.y and bottom raises min.y, so y points up.
TEST(CropEffect, KeptBoxes)
{
    struct Case
    {
        bool left, right, top, bottom;
        double value;
        double x0, x1, y0, y1;
    } cases[] = {
        {true, false, false, false, 32767.55, -0.55, 32767.1, -32768.1, 32767.1},
        {true, true, true, true, 32767.5, -16384.35, 16383.35, -16384.35, 16383.35},
        {false, true, false, false, 100, -32768.1, 32667.1, -32768.1, 32767.1},
        {false, false, true, false, 100, -32768.1, 32767.1, -32768.1, 32667.1},
        {false, false, false, true, 100, -32768.1, 32767.1, -32668.1, 32767.1},
    };
    for (const Case& c : cases) {
        auto effect = spanned<KX::CropEffect>();
        effect->setCropLeft(c.left);
        effect->setCropRight(c.right);
        effect->setCropTop(c.top);
        effect->setCropBottom(c.bottom);
        const KX::BoundingBox box = effect->keptBox(c.value);
        EXPECT_NEAR(box.min.x, c.x0, 1e-9);
        EXPECT_NEAR(box.max.x, c.x1, 1e-9);
        EXPECT_NEAR(box.min.y, c.y0, 1e-9);
        EXPECT_NEAR(box.max.y, c.y1, 1e-9);
    }
}

// The same frame goes through both steps, so the zero crop has to come first; the full crop leaves
// nothing to compare. At 65535 the left edge stands at 32766.9, far right of the lines, which end
// at x = 100.
TEST(CropEffect, ZeroLeavesTheFrameAndTheFullValueEmptiesIt)
{
    auto effect = spanned<KX::CropEffect>();
    effect->setCropLeft(true);
    makeConstant(*effect->parameterAt(0), 0);
    auto frame = abcFrame();
    EXPECT_FALSE(applyAt(*effect, *frame, 0.5));
    EXPECT_EQ(order(*frame), "ABC");
    // The value is recorded even when the crop does nothing, and apply returns false in both
    // steps, so the return value does not tell whether objects were removed.
    EXPECT_EQ(effect->lastValue(), 0.0);
    makeConstant(*effect->parameterAt(0), 65535);
    EXPECT_FALSE(applyAt(*effect, *frame, 0.5));
    EXPECT_EQ(frame->childCount(), 0u);
    EXPECT_EQ(effect->lastValue(), 65535.0);
}

TEST(CropEffect, CropLeftAtHalfCutsAwayTheLeftHalf)
{
    auto effect = spanned<KX::CropEffect>();
    effect->setCropLeft(true);
    // Puts the left edge of the kept box at -0.55. The first line lies wholly outside, the second
    // crosses the edge and the third lies wholly inside.
    makeConstant(*effect->parameterAt(0), 32767.55);
    Frame frame;
    addObject(frame, {{-20000, 0}, {-10000, 0}});
    addObject(frame, {{-10000, 100}, {10000, 100}});
    addObject(frame, {{10000, 200}, {20000, 200}});
    auto* raw = new KX::RawObject;
    // This point is inside the kept box, yet the object is gone afterwards: a partial crop keeps
    // only vector objects.
    raw->setPoints({KX::Vector(5000, 0, 0)});
    frame.appendChild(raw);
    EXPECT_FALSE(applyAt(*effect, frame, 0.5));
    ASSERT_EQ(frame.objects().size(), 2u);
    EXPECT_NEAR(nodeOf(frame, 0).x, -0.55, 1e-6);
    // Compared exactly, since an object wholly inside the box must keep its coordinates without
    // rounding.
    EXPECT_EQ(nodeOf(frame, 1).x, 10000.0);
}

// The step is 360 / n with n unrounded, and copies are placed while the angle is below 360. For
// 2.5 that is a step of 144 degrees and three copies at 0, 144 and 288, unlike Multiply, which
// rounds 2.5 to two. Zero and negative values leave an empty frame.
TEST(RotatedCopiesEffect, CopiesSitOnTheCircleTurnedByTheirPlace)
{
    struct Case
    {
        double n;
        std::vector<double> degrees;
    } cases[] = {{4, {0, 90, 180, 270}}, {2.5, {0, 144, 288}}, {1, {0}}, {0, {}}, {-2, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        auto effect = spanned<KX::RotatedCopiesEffect>();
        KX::ParameterDescriptor wide = KX::RotatedCopiesEffect::parameterDescriptor();
        wide.minimum = -20;
        effect->parameterAt(0)->setDescriptor(wide);
        makeConstant(*effect->parameterAt(0), c.n);
        Frame frame;
        // The first node, at the origin, shows where a copy is placed; the second, straight above
        // it, shows how far the copy is turned.
        addObject(frame, {{0, 0}, {0, 1000}});
        EXPECT_FALSE(applyAt(*effect, frame, 0.5));
        ASSERT_EQ(frame.objects().size(), c.degrees.size());
        for (size_t k = 0; k < c.degrees.size(); ++k) {
            // Angles start at the top and run clockwise, hence sine for x and cosine for y: 90
            // degrees gives (16384, 0).
            const double h = c.degrees[k] * pi / 180;
            EXPECT_NEAR(nodeOf(frame, k, 0).x, 16384 * std::sin(h), 1e-6);
            EXPECT_NEAR(nodeOf(frame, k, 0).y, 16384 * std::cos(h), 1e-6);
            // The object's up direction turned clockwise by h.
            EXPECT_NEAR(nodeOf(frame, k, 1).x - nodeOf(frame, k, 0).x, 1000 * std::sin(h), 1e-6);
            EXPECT_NEAR(nodeOf(frame, k, 1).y - nodeOf(frame, k, 0).y, 1000 * std::cos(h), 1e-6);
        }
    }
}

TEST(RotatedCopiesEffect, EachCopyHoldsAllObjectsInOrder)
{
    auto effect = spanned<KX::RotatedCopiesEffect>();
    makeConstant(*effect->parameterAt(0), 2);
    auto frame = abcFrame();
    applyAt(*effect, *frame, 0.5);
    EXPECT_EQ(order(*frame), "ABCABC");
    // Object 3 is the A of the second copy, half a turn on, so its first node moves from the
    // origin to the bottom of the circle.
    EXPECT_NEAR(nodeOf(*frame, 3).y, -16384, 1e-6);
}

// Object i must be a vector object, because the result of the cast is used without a null check.
double lengthOf(const Frame& frame, size_t i)
{
    return dynamic_cast<const KX::VectorObject*>(frame.objects().at(i))->totalLength();
}

// The lines are 100 and 300 long, 400 together, and the range is in percent. From 10 to 100 covers
// 40 to 400, leaving 60 and 300. From 25 to 50 covers 100 to 200: the first line ends exactly
// where the range starts and stays as a piece of length 0. With eachObject the range is applied to
// each line separately, so 0 to 50 gives 50 and 150. An empty range at 0 leaves no objects.
TEST(SubPathEffect, KeepsAStretchOfTheDrawnLength)
{
    struct Case
    {
        double start, end;
        bool eachObject;
        std::vector<double> lengths;
    } cases[] = {
        {0, 50, false, {100, 100}}, {0, 100, false, {100, 300}}, {25, 50, false, {0, 100}},
        {10, 100, false, {60, 300}}, {0, 50, true, {50, 150}},   {0, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.end << " " << c.eachObject);
        auto effect = spanned<KX::SubPathEffect>();
        effect->setEachObject(c.eachObject);
        // Parameter 0 is the start and parameter 1 the end.
        makeConstant(*effect->parameterAt(0), c.start);
        makeConstant(*effect->parameterAt(1), c.end);
        Frame frame;
        addObject(frame, {{0, 0}, {100, 0}});
        addObject(frame, {{0, 10}, {300, 10}});
        EXPECT_TRUE(applyAt(*effect, frame, 0.5));
        ASSERT_EQ(frame.objects().size(), c.lengths.size());
        for (size_t i = 0; i < c.lengths.size(); ++i)
            EXPECT_NEAR(lengthOf(frame, i), c.lengths[i], 1e-6);
    }
}

TEST(SubPathEffect, OnlyVectorPiecesRemainOfAPartialRange)
{
    Frame frame;
    auto* raw = new KX::RawObject;
    raw->setPoints({KX::Vector(1, 2, 3)});
    frame.appendChild(raw);
    addObject(frame, {{0, 0}, {400, 0}});
    // frameSubPath takes fractions from 0 to 1, not percent. The full range keeps the raw object
    // as well.
    std::unique_ptr<Frame> whole = KX::frameSubPath(frame, 0, 1);
    EXPECT_EQ(whole->objects().size(), 2u);
    // A quarter to a half of the 400 units is 100 to 200, so the piece starts at x = 100. The raw
    // object adds nothing to the length and is dropped.
    std::unique_ptr<Frame> part = KX::frameSubPath(frame, 0.25, 0.5);
    ASSERT_EQ(part->objects().size(), 1u);
    EXPECT_NEAR(lengthOf(*part, 0), 100, 1e-6);
    EXPECT_NEAR(nodeOf(*part, 0).x, 100, 1e-6);

    auto effect = spanned<KX::SubPathEffect>();
    // Removes the end parameter. Without it the effect reports false and keeps both objects, which
    // also shows that the frameSubPath calls above left their source frame intact.
    effect->deleteChildAt(1);
    EXPECT_FALSE(applyAt(*effect, frame, 0.5));
    EXPECT_EQ(frame.objects().size(), 2u);
}

TEST(TwirlEffect, ZeroTurnsEveryPointAWholeTurn)
{
    for (bool wave : {false, true}) {
        // Wave is used through its Twirl base; the explicit conversion gives both branches of the
        // conditional the same type.
        std::unique_ptr<KX::TwirlEffect> effect = wave ? std::unique_ptr<KX::TwirlEffect>(spanned<KX::WaveEffect>())
                                                       : spanned<KX::TwirlEffect>();
        EXPECT_EQ(effect->parameterAt(0)->name(), wave ? "Wave Angle" : "Twirl Angle");
        makeConstant(*effect->parameterAt(0), 0);
        Frame frame;
        addObject(frame, {{1000, 2000}, {-5000, 300}});
        EXPECT_FALSE(applyAt(*effect, frame, 0.5));
        // A whole turn brings a point back to its place only up to rounding, hence the tolerance.
        EXPECT_NEAR(nodeOf(frame, 0).x, 1000, 1e-6);
        EXPECT_NEAR(nodeOf(frame, 0).y, 2000, 1e-6);
    }
}

TEST(TwirlEffect, PointsWhoseTurnHasNoFiniteAngleAreDropped)
{
    // Strength 2: the angle's denominator 2 r - 1 vanishes at r = 1/2.
    auto effect = spanned<KX::TwirlEffect>();
    KX::ParameterDescriptor wide = KX::TwirlEffect::parameterDescriptor();
    wide.maximum = 1000;
    effect->parameterAt(0)->setDescriptor(wide);
    makeConstant(*effect->parameterAt(0), 240);
    Frame frame;
    // Radii are measured from (-0.5, -0.5) in units of 32767.5. The first node is 16383.75 to the
    // right of that centre, so r is exactly 1/2; the others have r of about 0.43 and 0.61 and keep
    // a finite angle.
    addObject(frame, {{-0.5 + 32767.5 / 2, -0.5}, {10000, 10000}, {20000, 0}});
    applyAt(*effect, frame, 0.5);
    const KX::Path& path = KXEffectTest::pathOf(frame, 0);
    // An empty path would pass the loop below without checking anything.
    ASSERT_GE(path.nodeCount(), 1u);
    for (const KX::PathNode& n : path.nodes()) {
        EXPECT_TRUE(std::isfinite(n.x));
        EXPECT_TRUE(std::isfinite(n.y));
    }
}

TEST(PerspectiveEffect, NinetyDegreesHalvesWhatLiesAtDepthZero)
{
    auto effect = spanned<KX::PerspectiveEffect>();
    makeConstant(*effect->parameterAt(0), 90);
    Frame frame;
    addObject(frame, {{10000, -8000}, {2000, 4000}});
    EXPECT_TRUE(applyAt(*effect, frame, 0.5));
    EXPECT_NEAR(nodeOf(frame, 0).x, 5000, 1e-6);
    EXPECT_NEAR(nodeOf(frame, 0).y, -4000, 1e-6);
}

TEST(PerspectiveEffect, PointsOnTheEyeAreDropped)
{
    // At 90 degrees d = 32767: the divisor vanishes at z = 65534.
    auto effect = spanned<KX::PerspectiveEffect>();
    makeConstant(*effect->parameterAt(0), 90);
    Frame frame;
    KX::VectorObject* object = addObject(frame, {{100, 100}, {200, 200}, {300, 300}});
    // This is a local copy of the nodes, so the changed depth reaches the object only through
    // setNodeList.
    KX::PathNodeList nodes = object->paths().front()->nodes();
    nodes[1].z = 65534;
    object->paths().front()->setNodeList(nodes);
    applyAt(*effect, frame, 0.5);
    const KX::Path& path = KXEffectTest::pathOf(frame, 0);
    // Only the middle node lies on the eye. Its neighbours at depth 0 must survive and be halved,
    // 100 to 50 and 300 to 150; the last is found with back() because the exact node count is left
    // open.
    ASSERT_GE(path.nodeCount(), 2u);
    for (const KX::PathNode& n : path.nodes())
        EXPECT_TRUE(std::isfinite(n.x) && std::isfinite(n.y));
    EXPECT_NEAR(path.node(0).x, 50, 1e-6);
    EXPECT_NEAR(path.nodes().back().x, 150, 1e-6);
}

// Replace sets each non-zero accent to value / 100, and scaling multiplies by it. With 50, an
// accent of 0.2 becomes 0.5 or 0.1, while 0 stays 0 in both modes. With 200, an accent of 1
// becomes 2, so the result is not limited to 1.
TEST(AccentIntensityEffect, ScalesOrReplacesNonZeroAccents)
{
    struct Case
    {
        bool replace;
        double value;
        float expected[3];
    } cases[] = {{true, 50, {0.0f, 0.5f, 0.5f}}, {false, 50, {0.0f, 0.1f, 0.5f}}, {false, 0, {0, 0, 0}},
                 {false, 200, {0.0f, 0.4f, 2.0f}}};
    for (const Case& c : cases) {
        for (bool second : {false, true}) {
            std::unique_ptr<KX::AccentIntensityEffect> effect =
                second ? std::unique_ptr<KX::AccentIntensityEffect>(spanned<KX::AccentIntensityEffect2>())
                       : spanned<KX::AccentIntensityEffect>();
            effect->setReplaceAccent(c.replace);
            makeConstant(*effect->parameterAt(0), c.value);
            Frame frame;
            KX::VectorObject* object = addObject(frame, {{0, 0}, {1, 0}, {2, 0}}, 0xff123456u);
            KX::PathNodeList nodes = object->paths().front()->nodes();
            const float before[3] = {0.0f, 0.2f, 1.0f};
            for (size_t i = 0; i < 3; ++i)
                nodes[i].accentIntensity = before[i];
            object->paths().front()->setNodeList(nodes);
            // The two kinds give the same nodes here but differ in what apply returns: true for
            // the first, false for the second.
            EXPECT_EQ(applyAt(*effect, frame, 0.5), !second);
            for (size_t i = 0; i < 3; ++i) {
                EXPECT_FLOAT_EQ(nodeOf(frame, 0, i).accentIntensity, c.expected[i]);
                EXPECT_EQ(nodeOf(frame, 0, i).colourIn, 0xff123456u);
                EXPECT_EQ(nodeOf(frame, 0, i).accentColour, 0xff00ff00u);
            }
        }
    }
}

// The fan amount is subtracted per object index, so -0.25 moves object 1 forward from 0.5 to 0.75,
// where the line from 0 to 100 reads 75. The second kind uses one value for the whole frame,
// giving 0.5 for both objects.
TEST(AccentIntensityEffect, OnlyTheFirstKindFollowsAFan)
{
    for (bool second : {false, true}) {
        std::unique_ptr<KX::AccentIntensityEffect> effect =
            second ? std::unique_ptr<KX::AccentIntensityEffect>(spanned<KX::AccentIntensityEffect2>())
                   : spanned<KX::AccentIntensityEffect>();
        effect->setReplaceAccent(true);
        makeLinear(*effect->parameterAt(0), 0, 100);
        effect->parameterAt(0)->setFanType(KX::ParameterCurve::FanObjectIndex);
        effect->parameterAt(0)->setFanAmount(-0.25);  // object 1 at position 0.75
        Frame frame;
        for (int i = 0; i < 2; ++i) {
            KX::VectorObject* object = addObject(frame, {{0, 0}, {1, 0}});
            KX::PathNodeList nodes = object->paths().front()->nodes();
            // Replacing skips accents of 0, so the checked node needs a non-zero one to show a
            // change.
            nodes[0].accentIntensity = 1.0f;
            object->paths().front()->setNodeList(nodes);
        }
        applyAt(*effect, frame, 0.5);
        EXPECT_FLOAT_EQ(nodeOf(frame, 0).accentIntensity, 0.5f);
        EXPECT_FLOAT_EQ(nodeOf(frame, 1).accentIntensity, second ? 0.5f : 0.75f);
    }
}

TEST(AccentIntensityEffect, BezierHandlesKeepTheirAccentIntensity)
{
    for (bool second : {false, true}) {
        std::unique_ptr<KX::AccentIntensityEffect> effect =
            second ? std::unique_ptr<KX::AccentIntensityEffect>(spanned<KX::AccentIntensityEffect2>())
                   : spanned<KX::AccentIntensityEffect>();
        // At 0 both scaling and replacing give 0, so the result does not depend on the mode, which
        // is left at its default.
        makeConstant(*effect->parameterAt(0), 0);
        Frame frame;
        // Anchor, handle, handle, anchor: one cubic segment.
        KX::VectorObject* object = addObject(frame, {{0, 0}, {0, 100}, {100, 100}, {100, 0}});
        KX::PathNodeList nodes = object->paths().front()->nodes();
        for (size_t i = 0; i < nodes.size(); ++i) {
            nodes[i].accentIntensity = 0.75f;
            if (i == 1 || i == 2)
                nodes[i].flags |= KX::PathNode::Handle;
        }
        object->paths().front()->setNodeList(nodes);
        applyAt(*effect, frame, 0.5);
        // Only the anchors change. The handles keep 0.75, since they shape the curve between the
        // anchors.
        const float expected[4] = {0.0f, 0.75f, 0.75f, 0.0f};
        for (size_t i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(nodeOf(frame, 0, i).accentIntensity, expected[i]) << i << (second ? " second" : "");
    }
}

} // namespace
