/*
 * Checks the arithmetic of the rotate, scale, shear and linear motion effects by applying each to
 * a small frame and reading the nodes back. A parameter gives a value for the time, a fan may
 * shift the position it is read at for each object or bus index, and the effect turns that value
 * into a movement of the nodes. Two flags choose between the frame's common origin, each object's
 * centroid, and moving the centroids without changing the shapes. The older kinds are compared
 * with their newer counterparts: the geometry must agree, but their apply answers false where the
 * newer ones answer true. Frames are changed in place, so each case starts with new ones.
 */
#include "engine/effects/kinds/linearmotioneffect.h"
#include "engine/effects/kinds/rotateeffect.h"
#include "engine/effects/kinds/rotatexeffect.h"
#include "engine/effects/kinds/rotateyeffect.h"
#include "engine/effects/kinds/scaleeffect.h"
#include "engine/effects/kinds/scaleeffect3d.h"
#include "engine/effects/kinds/sheareffect.h"
#include "engine/effects/parameter.h"
#include "engine/effects/vectorparameter.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "tests/effects/kinds/support/effectkindsfixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using KX::Frame;
using KX::Vector;
using KXEffectTest::addObject;
using KXEffectTest::addSquare;
using KXEffectTest::makeConstant;
using KXEffectTest::makeLinear;
using KXEffectTest::nodeOf;

const KX::RenderSettings settings;
const KX::RenderContext noContext;
constexpr double tolerance = 1e-6;
// Turns the result of atan2 into degrees, so that fan positions can be checked as angles.
constexpr double degreesPerRadian = 180 / 3.14159265358979323846;

// With z left at its default of 0, a flat test also checks that the effect did not lift the node
// out of the plane.
void expectAt(const Frame& frame, size_t object, size_t node, double x, double y, double z = 0.0)
{
    const KX::PathNode n = nodeOf(frame, object, node);
    EXPECT_NEAR(n.x, x, tolerance) << "object " << object << " node " << node;
    EXPECT_NEAR(n.y, y, tolerance) << "object " << object << " node " << node;
    EXPECT_NEAR(n.z, z, tolerance) << "object " << object << " node " << node;
}

Vector centroidOf(const Frame& frame, size_t object)
{
    return frame.objects().at(object)->centroid();
}

// Two squares of side 200 left and right of the centre.
void addTwoSquares(Frame& frame)
{
    addSquare(frame, -10000, 0, 100);
    addSquare(frame, 10000, 0, 100);
}

} // namespace

TEST(RotateEffect, TurnsClockwiseAboutItsOriginOverTheSpan)
{
    struct Case
    {
        int64_t time;
        double x, y;
    };
    // (1500, 0) about the origin (500, 0), the angle running 0 -> 360 over [0, 1000).
    const Case cases[] = {
        {0, 1500, 0}, {250, 500, -1000}, {500, -500, 0}, {750, 500, 1000}, {1000, 1500, 0},
    };
    for (const Case& c : cases) {
        // A quarter turn maps an offset (x, y) to (y, -x), clockwise with y pointing up. At time
        // 250 the angle is 90, so the offset (1000, 0) from the origin becomes (0, -1000) and the
        // point lands on (500, -1000). At time 1000 the point is back where it began, as 0 and 360
        // degrees give the same place.
        KX::RotateEffect effect;
        effect.setEnd(1000);
        effect.setOrigin(Vector(500, 0, 0));
        makeLinear(*effect.parameterAt(0), 0, 360);
        Frame frame;
        addObject(frame, {{1500, 0}});
        EXPECT_TRUE(effect.apply(frame, c.time, settings, noContext));
        expectAt(frame, 0, 0, c.x, c.y);
    }
}

TEST(RotateEffect, AConstantParameterTurnsByItsStartValueThroughout)
{
    KX::RotateEffect effect;
    effect.setEnd(1000);
    // The parameter is left as the effect creates it: a constant 0. The point therefore stays put
    // at every time in the span.
    for (int64_t t : {0, 400, 999}) {
        Frame frame;
        addObject(frame, {{1000, 0}});
        EXPECT_TRUE(effect.apply(frame, t, settings, noContext));
        expectAt(frame, 0, 0, 1000, 0);
    }
}

TEST(RotateEffect, EachModeTurnsWhatItShould)
{
    struct Case
    {
        bool eachObject, moveOrigins;
        double centreX, centreY; // of the left square afterwards
        double cornerX, cornerY; // its first corner relative to its centre, (-100, -100) before
    };
    // A turn of 90 degrees maps (x, y) to (y, -x). The left centre (-10000, 0) goes to (0, 10000)
    // when it travels, and the corner offset (-100, -100) goes to (-100, 100) when the shape
    // turns. A symmetric square looks the same after a quarter turn, so it is this tracked corner
    // that tells the modes apart.
    const Case cases[] = {
        {false, false, 0, 10000, -100, 100}, // normal: about the origin
        {true, false, -10000, 0, -100, 100}, // each object: about its own centre, in place
        {true, true, 0, 10000, -100, -100},  // move origins: the centre travels, the shape does not turn
        {false, true, 0, 10000, -100, 100},  // move origins alone is normal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.eachObject << c.moveOrigins);
        KX::RotateEffect effect;
        effect.setEnd(1000);
        effect.setEachObject(c.eachObject);
        effect.setMoveOrigins(c.moveOrigins);
        makeConstant(*effect.parameterAt(0), 90);
        Frame frame;
        addTwoSquares(frame);
        EXPECT_TRUE(effect.apply(frame, 500, settings, noContext));
        const Vector left = centroidOf(frame, 0);
        EXPECT_NEAR(left.x, c.centreX, tolerance);
        EXPECT_NEAR(left.y, c.centreY, tolerance);
        expectAt(frame, 0, 0, c.centreX + c.cornerX, c.centreY + c.cornerY);
        // The right square mirrors the left one about the frame's centre.
        const Vector right = centroidOf(frame, 1);
        EXPECT_NEAR(right.x, -c.centreX, tolerance);
        EXPECT_NEAR(right.y, -c.centreY, tolerance);
    }
}

TEST(RotateEffect, EachObjectUsesTheOriginAsAnOffsetFromTheCentroid)
{
    KX::RotateEffect effect;
    effect.setEnd(1000);
    effect.setEachObject(true);
    // Read as an absolute point, this origin would send the centre to (100, -4900), far from the
    // expected place.
    effect.setOrigin(Vector(100, 0, 0));
    makeConstant(*effect.parameterAt(0), 90);
    Frame frame;
    addSquare(frame, 5000, 0, 100);
    effect.apply(frame, 0, settings, noContext);
    // The turn is about (5100, 0): the centre goes to (5100, 100).
    const Vector c = centroidOf(frame, 0);
    EXPECT_NEAR(c.x, 5100, tolerance);
    EXPECT_NEAR(c.y, 100, tolerance);
}

TEST(RotateEffect, AnAxisOtherThanZTurnsInItsPlane)
{
    KX::RotateEffect effect;
    effect.setEnd(1000);
    // The sense of the turn carries over to the other axes. About x, a quarter turn maps (y, z) to
    // (z, -y), so y = 1000 becomes z = -1000.
    effect.setAxis(Vector(1, 0, 0));
    makeConstant(*effect.parameterAt(0), 90);
    Frame frame;
    addObject(frame, {{0, 1000}});
    effect.apply(frame, 0, settings, noContext);
    expectAt(frame, 0, 0, 0, 0, -1000);
}

TEST(RotateEffect, AFanPerObjectGivesEachObjectItsOwnPosition)
{
    KX::RotateEffect effect;
    effect.setEnd(1000);
    KX::Parameter& p = *effect.parameterAt(0);
    makeLinear(p, 0, 360);
    // The object index times the fan amount is subtracted from the progress, so later objects lag
    // behind earlier ones.
    p.setFanType(KX::ParameterCurve::FanObjectIndex);
    p.setFanAmount(0.1);
    Frame frame;
    for (int i = 0; i < 3; ++i)
        addObject(frame, {{1000, 0}});
    // p = 0.35: object 0 at 0.35 (126 degrees), 1 at 0.25 (90), 2 at 0.15 (54).
    effect.apply(frame, 350, settings, noContext);
    expectAt(frame, 1, 0, 0, -1000);
    const KX::PathNode n0 = nodeOf(frame, 0), n2 = nodeOf(frame, 2);
    // The angles are negative because the turn is clockwise while atan2 counts anticlockwise. All
    // three stay within half a turn, so atan2 does not wrap them.
    EXPECT_NEAR(std::atan2(n0.y, n0.x) * degreesPerRadian, -126, 1e-9);
    EXPECT_NEAR(std::atan2(n2.y, n2.x) * degreesPerRadian, -54, 1e-9);
}

TEST(ScaleEffect, ScalesTheFlaggedAxesAboutTheOrigin)
{
    struct Case
    {
        bool x, y, z;
        double value;
        double outX, outY, outZ;
    };
    // The point (1500, 200, 300) about the origin (500, 0, 0).
    const Case cases[] = {
        {false, false, false, 50, 1500, 200, 300},  // nothing flagged: no visible change
        {true, false, false, -100, -500, 200, 300}, // mirrored left-right about the origin
        {true, true, true, 50, 1000, 100, 150},     {false, true, false, 200, 1500, 400, 300},
        {false, false, true, 0, 1500, 200, 0},
    };
    for (const Case& c : cases) {
        KX::ScaleEffect effect;
        effect.setEnd(1000);
        effect.setOrigin(Vector(500, 0, 0));
        effect.setScaleX(c.x);
        effect.setScaleY(c.y);
        effect.setScaleZ(c.z);
        makeConstant(*effect.parameterAt(0), c.value);
        Frame frame;
        addObject(frame, {{1500, 200}});
        KX::Path* path = dynamic_cast<KX::VectorObject*>(frame.objects()[0])->paths()[0];
        // addObject sets only x and y, so the depth is added afterwards. The list is a copy, and
        // setNodeList is needed to put the change into the path.
        KX::PathNodeList nodes = path->nodes();
        nodes[0].z = 300;
        path->setNodeList(nodes);
        EXPECT_TRUE(effect.apply(frame, 0, settings, noContext));
        expectAt(frame, 0, 0, c.outX, c.outY, c.outZ);
    }
}

TEST(ShearEffect, ShiftsOneCoordinateByAnotherAsTheTypeSays)
{
    struct Case
    {
        uint32_t type;
        double x, y, z;
    };
    // The point (100, 200, 300), factor 0.5.
    const Case cases[] = {
        {0, 200, 200, 300}, {1, 100, 250, 300}, {2, 250, 200, 300}, {3, 100, 200, 350},
        {4, 100, 350, 300}, {5, 100, 200, 400}, {6, 200, 200, 300}, {0xffffffffu, 200, 200, 300},
    };
    for (const Case& c : cases) {
        KX::ShearEffect effect;
        effect.setEnd(1000);
        effect.setShearType(c.type);
        makeConstant(*effect.parameterAt(0), 50);
        Frame frame;
        addObject(frame, {{100, 200}});
        KX::Path* path = dynamic_cast<KX::VectorObject*>(frame.objects()[0])->paths()[0];
        KX::PathNodeList nodes = path->nodes();
        nodes[0].z = 300;
        path->setNodeList(nodes);
        EXPECT_TRUE(effect.apply(frame, 0, settings, noContext));
        SCOPED_TRACE(c.type);
        expectAt(frame, 0, 0, c.x, c.y, c.z);
    }
}

TEST(ShearEffect, ZByXGivesAFlatFrameDepth)
{
    KX::ShearEffect effect;
    effect.setEnd(1000);
    effect.setShearType(KX::ShearEffect::ZByX);
    effect.setOrigin(Vector(0, 0, 0));
    // A value of 100 is a factor of 1, so each node's z becomes its own x, negative values
    // included, while x and y stay as they are.
    makeConstant(*effect.parameterAt(0), 100);
    Frame frame;
    addObject(frame, {{-2000, 10}, {3000, 20}});
    effect.apply(frame, 0, settings, noContext);
    expectAt(frame, 0, 0, -2000, 10, -2000);
    expectAt(frame, 0, 1, 3000, 20, 3000);
}

TEST(LegacyRotations, TurnAboutTheirAxisThroughTheCentreAndAnswerFalse)
{
    struct Case
    {
        bool aboutX;
        double x, y, z;
        double outX, outY, outZ;
    };
    // About x the quarter turn maps (y, z) to (z, -y), and about y it maps (x, z) to (-z, x). The
    // second case of each kind starts with depth, and its coordinate along the axis, 500 or 700,
    // must not change.
    const Case cases[] = {
        {true, 0, 1000, 0, 0, 0, -1000},
        {true, 500, 0, 1000, 500, 1000, 0},
        {false, 1000, 0, 0, 0, 0, 1000},
        {false, 0, 700, 1000, -1000, 700, 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<KX::Effect> effect;
        if (c.aboutX)
            effect = std::make_unique<KX::RotateXEffect>();
        else
            effect = std::make_unique<KX::RotateYEffect>();
        effect->setEnd(1000);
        makeConstant(*effect->parameterAt(0), 90);
        Frame frame;
        addObject(frame, {{c.x, c.y}});
        KX::Path* path = dynamic_cast<KX::VectorObject*>(frame.objects()[0])->paths()[0];
        KX::PathNodeList nodes = path->nodes();
        nodes[0].z = c.z;
        path->setNodeList(nodes);
        // The false does not mean that nothing happened: the next check shows that the nodes have
        // moved. Code that uses the answer must not take it for an untouched frame.
        EXPECT_FALSE(effect->apply(frame, 0, settings, noContext));
        expectAt(frame, 0, 0, c.outX, c.outY, c.outZ);

        // The Rotate effect with the same axis through the centre moves it alike.
        KX::RotateEffect rotate;
        rotate.setEnd(1000);
        rotate.setAxis(c.aboutX ? Vector(1, 0, 0) : Vector(0, 1, 0));
        makeConstant(*rotate.parameterAt(0), 90);
        Frame other;
        addObject(other, {{c.x, c.y}});
        KX::Path* otherPath = dynamic_cast<KX::VectorObject*>(other.objects()[0])->paths()[0];
        // nodes still holds the starting position, depth included, because the older effect
        // changed the path in its frame and not this copy.
        otherPath->setNodeList(nodes);
        rotate.apply(other, 0, settings, noContext);
        expectAt(other, 0, 0, c.outX, c.outY, c.outZ);
    }
}

TEST(LegacyRotations, AVectorParameterAfterTheAngleIsCarriedButUnused)
{
    KX::RotateXEffect effect;
    effect.setEnd(1000);
    makeConstant(*effect.parameterAt(0), 90);
    effect.appendChild(new KX::VectorParameter);
    Frame frame;
    addObject(frame, {{0, 1000}});
    EXPECT_FALSE(effect.apply(frame, 0, settings, noContext));
    // The result is the same as with the angle alone, so the extra child neither moves the axis
    // nor stops the effect. It stays in the child list.
    expectAt(frame, 0, 0, 0, 0, -1000);
    EXPECT_EQ(effect.childCount(), 2u);
}

TEST(LegacyRotations, AVectorParameterBeforeTheAngleLeavesTheAngleInCharge)
{
    KX::RotateXEffect effect;
    effect.setEnd(1000);
    makeConstant(*effect.parameterAt(0), 90);
    // The angle is set up first, while it is the only child. After this insertion it is the second
    // child, so the effect has to find it by its kind and not by taking child 0.
    effect.insertChild(0, new KX::VectorParameter);
    Frame frame;
    addObject(frame, {{0, 1000}});
    EXPECT_FALSE(effect.apply(frame, 0, settings, noContext));
    expectAt(frame, 0, 0, 0, 0, -1000);
    EXPECT_EQ(effect.childCount(), 2u);
}

TEST(FanIndependentKinds, EvaluateAtTheProgressItself)
{
    // A bus index fan shifts the position for the kinds that fan, never for these.
    KX::RenderContext context;
    // The shift is the bus index times the fan amount, 2 * 0.125 = 0.25. It takes the fanning kind
    // from position 0.5 to 0.25, or from 180 to 90 degrees.
    context.busIndexX = 2;
    for (int kind = 0; kind < 3; ++kind) {
        std::unique_ptr<KX::Effect> effect;
        if (kind == 0)
            effect = std::make_unique<KX::RotateXEffect>();
        else if (kind == 1)
            effect = std::make_unique<KX::RotateYEffect>();
        else
            effect = std::make_unique<KX::RotateEffect>();
        effect->setEnd(1000);
        KX::Parameter& p = *effect->parameterAt(0);
        makeLinear(p, 0, 360);
        p.setFanType(KX::ParameterCurve::FanBusIndexX);
        p.setFanAmount(0.125);
        Frame frame;
        addObject(frame, {{0, 0}});
        // p = 0.5, shifted to 0.25 only for the fanning kind: 180 or 90 degrees about the axis.
        KX::Path* path = dynamic_cast<KX::VectorObject*>(frame.objects()[0])->paths()[0];
        KX::PathNodeList nodes = path->nodes();
        // The node has to lie off the axis being tested, since a point on the axis would not move
        // at any angle. The x rotation therefore starts from (0, 1000), and the other two from
        // (1000, 0).
        nodes[0].x = kind == 0 ? 0 : 1000;
        nodes[0].y = kind == 0 ? 1000 : 0;
        path->setNodeList(nodes);
        effect->apply(frame, 500, settings, context);
        if (kind == 0)
            expectAt(frame, 0, 0, 0, -1000, 0);
        else if (kind == 1)
            expectAt(frame, 0, 0, -1000, 0, 0);
        else
            expectAt(frame, 0, 0, 0, -1000, 0);
    }
}

TEST(ScaleEffect3D, MatchesTheScaleEffectWithoutFanAndAnswersFalse)
{
    struct Case
    {
        bool eachObject, moveOrigins;
    };
    // Moving origins without the per-object flag is left out here; the rotate test above covers
    // that pair and shows it acting like the normal mode.
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{true, true}}) {
        KX::ScaleEffect3D older;
        KX::ScaleEffect scale;
        // The casts give both list elements the same pointer type, which the braced list needs in
        // order to be iterated.
        for (KX::Effect* e : {static_cast<KX::Effect*>(&older), static_cast<KX::Effect*>(&scale)})
            e->setEnd(1000);
        older.setOrigin(Vector(300, -200, 0));
        scale.setOrigin(Vector(300, -200, 0));
        older.setScaleX(true);
        scale.setScaleX(true);
        older.setScaleY(true);
        scale.setScaleY(true);
        older.setEachObject(c.eachObject);
        scale.setEachObject(c.eachObject);
        older.setMoveOrigins(c.moveOrigins);
        scale.setMoveOrigins(c.moveOrigins);
        makeConstant(*older.parameterAt(0), 50);
        makeConstant(*scale.parameterAt(0), 50);
        // A per-object fan changes the newer kind only; without it both agree.
        Frame a, b;
        addTwoSquares(a);
        addTwoSquares(b);
        EXPECT_FALSE(older.apply(a, 500, settings, noContext));
        EXPECT_TRUE(scale.apply(b, 500, settings, noContext));
        for (size_t object = 0; object < 2; ++object) {
            for (size_t node = 0; node < 4; ++node) {
                // The newer effect supplies the expected position of each node, and the centroid
                // checks below tie the result to fixed numbers, so both kinds cannot be wrong in
                // the same way unnoticed.
                const KX::PathNode n = nodeOf(b, object, node);
                expectAt(a, object, node, n.x, n.y, n.z);
            }
        }
        const Vector c0 = centroidOf(a, 0);
        if (c.eachObject && !c.moveOrigins) {
            EXPECT_NEAR(c0.x, -10000 + 150, tolerance); // origin offset (300, -200) scaled by 0.5
        } else {
            // Holds for the normal mode and for moved origins alike, since the centre is scaled
            // about the common origin in both: 300 - 5150 = -4850. The modes differ in whether the
            // square itself shrinks, which the node comparison covers.
            EXPECT_NEAR(c0.x, 300 + 0.5 * (-10300), tolerance);
        }
    }
}

TEST(LinearMotionEffect, CrossesTheFrameWithItsDefaultRamp)
{
    struct Case
    {
        int64_t time;
        double x;
    };
    // The ramp covers 65535 units, not 65536, so half-way it stands at -32768 + 32767.5 = -0.5 and
    // not at 0.
    const Case cases[] = {{0, -32768}, {500, -0.5}, {250, -32768 + 0.25 * 65535}};
    for (const Case& c : cases) {
        KX::LinearMotionEffect effect;
        effect.setEnd(1000);
        makeLinear(*effect.parameterAt(0), -32768, 32767);
        ASSERT_TRUE(effect.setDirection(Vector(1, 0, 0)));
        Frame frame;
        addObject(frame, {{0, 0}});
        EXPECT_TRUE(effect.apply(frame, c.time, settings, noContext));
        expectAt(frame, 0, 0, c.x, 0);
    }
}

TEST(LinearMotionEffect, AFanPerObjectMovesEachObjectByItsOwnValue)
{
    KX::LinearMotionEffect effect;
    effect.setEnd(1000);
    // The vector is stored with length 1, so its length of 2 does not double the movement: a value
    // of 500 moves an object by 500.
    ASSERT_TRUE(effect.setDirection(Vector(0, 2, 0)));
    KX::Parameter& p = *effect.parameterAt(0);
    makeLinear(p, 0, 1000);
    p.setFanType(KX::ParameterCurve::FanObjectIndex);
    p.setFanAmount(0.1);
    Frame frame;
    for (int i = 0; i < 3; ++i)
        addObject(frame, {{0, 0}});
    // At progress 0.5 the fan takes off 0.1 for each object index. The objects read the ramp at
    // 0.5, 0.4 and 0.3 and so move by 500, 400 and 300.
    EXPECT_TRUE(effect.apply(frame, 500, settings, noContext));
    expectAt(frame, 0, 0, 0, 500);
    expectAt(frame, 1, 0, 0, 400);
    expectAt(frame, 2, 0, 0, 300);
}

TEST(LinearMotionEffect, SetDirectionNormalisesAndRefusesTheZeroVector)
{
    KX::LinearMotionEffect effect;
    // A vector of zero length has no direction, so it is refused and the default direction along x
    // stays.
    EXPECT_FALSE(effect.setDirection(Vector(0, 0, 0)));
    EXPECT_EQ(effect.direction().x, 1.0);
    // The length is 5, which gives (0.6, 0.8). Only the coordinates are scaled; the colour and the
    // flags, the last two arguments, are carried over unchanged.
    EXPECT_TRUE(effect.setDirection(Vector(3, 4, 0, 0xff123456u, 7)));
    EXPECT_DOUBLE_EQ(effect.direction().x, 0.6);
    EXPECT_DOUBLE_EQ(effect.direction().y, 0.8);
    EXPECT_EQ(effect.direction().colour, 0xff123456u);
    EXPECT_EQ(effect.direction().flags, 7);
    // NaN is refused like the zero vector. The direction set before must survive, because a NaN
    // stored here would spread to every node the effect moves.
    EXPECT_FALSE(effect.setDirection(Vector(std::nan(""), 0, 0)));
    EXPECT_DOUBLE_EQ(effect.direction().x, 0.6);
}
