// The Path Motion and Camera effects: motion along an animation's path, the camera's view, and
// their links to animations by name across a write and a read of the show.
#include "engine/effects/kinds/cameraeffect.h"
#include "engine/effects/kinds/pathmotioneffect.h"
#include "engine/effects/parameter.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/showfile.h"
#include "engine/model/timeline/track.h"
#include "engine/model/typeids.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "tests/effects/kinds/support/effectkindsfixtures.h"
#include "tests/model/timeline/support/smallcomposition.h"
#include "tests/support/memorycontainer.h"
#include "tests/support/recordingobserver.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using KX::Frame;
using KXEffectTest::addObject;
using KXEffectTest::makeLinear;
using KXEffectTest::nodeOf;

const KX::RenderSettings settings;
const KX::RenderContext noContext;

// A show holding an animation "Track" whose frame 0 is one line from (-10000, 0) to (10000, 0).
struct Stage
{
    // The tree holds the items, and the pointers below only borrow from it. Once a test deletes
    // the animation through its parent, the animation pointer must not be followed any more.
    KX::ShowFile root;
    KX::Show* show = nullptr;
    KX::Sequence* animation = nullptr;
    KX::Act* act = nullptr;
    Stage()
    {
        // Registration comes before the tree is built, so that every class in it is known by then.
        KXEffectTest::registerAllTypes();
        const KXTimelineTest::SmallComposition c = KXTimelineTest::buildSmallComposition(root, nullptr);
        show = c.show;
        act = c.act;
        animation = KXTimelineTest::addAnimation(*show, "Track");
        Frame* frame = KXTimelineTest::addFrameTo(*animation);
        addObject(*frame, {{-10000, 0}, {10000, 0}}, 0xff336699u);
    }
};

// Node 0 lies at the origin, so after an effect its position reads directly as the displacement.
// Node 1 at (100, 0) shows whether anything other than a shift took place.
std::unique_ptr<Frame> originFrame()
{
    auto frame = std::make_unique<Frame>();
    addObject(*frame, {{0, 0}, {100, 0}});
    return frame;
}

TEST(PathMotionEffect, MovesTheOriginAlongThePath)
{
    Stage stage;
    // Declared after the stage and so destroyed before it, while the animation it links to still
    // exists.
    KX::PathMotionEffect effect;
    effect.setEnd(1000000);
    effect.setPathSequence(stage.animation, 0);
    // The parameter is a percentage of the path's length. The line is 20000 long, so at time
    // 250000 the ramp stands at 25, which is 5000 along from -10000 and gives x = -5000.
    makeLinear(*effect.parameterAt(0), 0, 100);
    struct Case
    {
        int64_t time;
        double x;
    } cases[] = {{0, -10000}, {500000, 0}, {250000, -5000}};
    for (const Case& c : cases) {
        // A new frame for each time, because apply moves the nodes in place and a reused frame
        // would add one displacement to the next.
        auto frame = originFrame();
        EXPECT_TRUE(effect.apply(*frame, c.time, settings, noContext));
        EXPECT_NEAR(nodeOf(*frame, 0).x, c.x, 1e-6);
        EXPECT_NEAR(nodeOf(*frame, 0).y, 0, 1e-6);
        EXPECT_NEAR(effect.pointAt(c.time).x, c.x, 1e-6);
    }
    EXPECT_EQ(effect.pointAt(500000).colour, 0xff336699u);
    // Left at its constant source (start 0), the object stays at the path's start.
    KX::PathMotionEffect still;
    still.setEnd(1000000);
    still.setPathSequence(stage.animation, 0);
    auto frame = originFrame();
    still.apply(*frame, 700000, settings, noContext);
    EXPECT_NEAR(nodeOf(*frame, 0).x, -10000, 1e-6);
}

// An effect without an animation answers true and leaves the frame as it was. The fixture's nodes
// are white, so once a path is linked the blended colour is exactly the path's own 0xff336699.
TEST(PathMotionEffect, ColourFromPathAndUnlinkedEffects)
{
    Stage stage;
    KX::PathMotionEffect effect;
    effect.setEnd(1000000);
    auto frame = originFrame();
    EXPECT_TRUE(effect.apply(*frame, 500000, settings, noContext));
    EXPECT_EQ(nodeOf(*frame, 0).x, 0.0);
    effect.setPathSequence(stage.animation, 0);
    effect.setColorFromPath(true);
    effect.apply(*frame, 500000, settings, noContext);
    EXPECT_EQ(nodeOf(*frame, 0).colourIn, 0xff336699u);
    // A stale frame number moves to the origin and blends opaque black.
    effect.setFrameIndex(5);
    // Starts again from white nodes at the origin, since the frame used above has already been
    // moved and coloured.
    frame = originFrame();
    effect.apply(*frame, 500000, settings, noContext);
    EXPECT_EQ(nodeOf(*frame, 0).colourIn, 0xff000000u);
}

TEST(PathMotionEffect, RotatingAlongAPathInPlusXTurnsYToMinusY)
{
    Stage stage;
    KX::PathMotionEffect effect;
    effect.setEnd(1000000);
    effect.setPathSequence(stage.animation, 0);
    effect.setRotateAlongPath(true);
    makeLinear(*effect.parameterAt(0), 0, 100);
    auto frame = std::make_unique<Frame>();
    addObject(*frame, {{100, 0}, {0, 100}});
    // Half-way along, the path point is (0, 0), so no shift hides the turn. The result keeps x and
    // negates y: a turn within the plane that left (100, 0) in place would have left (0, 100) in
    // place as well.
    effect.apply(*frame, 500000, settings, noContext);
    EXPECT_NEAR(nodeOf(*frame, 0, 0).x, 100, 1e-9);
    EXPECT_NEAR(nodeOf(*frame, 0, 0).y, 0, 1e-9);
    EXPECT_NEAR(nodeOf(*frame, 0, 1).x, 0, 1e-9);
    EXPECT_NEAR(nodeOf(*frame, 0, 1).y, -100, 1e-9);
}

TEST(PathMotionEffect, AFrameNumberFollowsTheFramesOfItsAnimation)
{
    // Changes reach the effect through the tree's observer, as in the program (it outlives the tree).
    KXTest::RecordingObserver observer;
    Stage stage;
    observer.attach(&stage.root);
    // Adds a second frame at index 1, which the effect then selects through the second argument of
    // setPathSequence.
    KXTimelineTest::addFrameTo(*stage.animation);
    auto* track = new KX::Track;
    stage.act->child(0)->insertChild(0, track);
    auto* effect = new KX::PathMotionEffect;
    track->appendChild(effect);
    effect->setPathSequence(stage.animation, 1);
    KX::ShowFileItem* frames = stage.animation->frames();
    // Deleting the selected frame 1 steps the number back to 0. Deleting the last frame gives -1,
    // meaning no frame, while the link to the now empty animation stays.
    frames->deleteChild(frames->child(1));
    EXPECT_EQ(effect->frameIndex(), 0);
    frames->deleteChild(frames->child(0));
    EXPECT_EQ(effect->frameIndex(), -1);
    EXPECT_EQ(effect->pathSequence(), stage.animation);
}

TEST(CameraEffect, BothFrameNumbersFollowTheFramesOfTheirAnimation)
{
    // Locals are destroyed in reverse order, so declaring the observer first keeps it alive until
    // the tree it is attached to has gone.
    KXTest::RecordingObserver observer;
    Stage stage;
    observer.attach(&stage.root);
    KXTimelineTest::addFrameTo(*stage.animation);
    auto* track = new KX::Track;
    stage.act->child(0)->insertChild(0, track);
    auto* camera = new KX::CameraEffect;
    track->appendChild(camera);
    camera->setPathSequence(stage.animation);
    camera->setLookAtSequence(stage.animation);
    // The camera takes its frame numbers through separate setters, set here after the links. Both
    // point at frame 1 of the same animation, so a single deletion has to correct both.
    camera->setPathFrame(1);
    camera->setLookAtFrame(1);
    KX::ShowFileItem* frames = stage.animation->frames();
    frames->deleteChild(frames->child(1));
    EXPECT_EQ(camera->pathFrame(), 0);
    EXPECT_EQ(camera->lookAtFrame(), 0);
}

TEST(CameraEffect, WithoutItsRollTheUpVectorIsMinusY)
{
    Stage stage;
    KX::CameraEffect effect;
    effect.setEnd(1000000);
    effect.setPathSequence(stage.animation);
    effect.setLookAtSequence(stage.animation);
    // No such frames: the eye at (0, 0, 32768) looks at the origin.
    effect.setPathFrame(5);
    effect.setLookAtFrame(5);
    // Parameter 1 is the roll. Without it the view takes (100, 50) to (-100, 50); a roll of 90
    // degrees then maps (x, y) to (-y, x), giving (-50, -100).
    KXEffectTest::makeConstant(*effect.parameterAt(1), 90);
    auto rolled = std::make_unique<Frame>();
    addObject(*rolled, {{100, 50}});
    effect.apply(*rolled, 500000, settings, noContext);
    EXPECT_NEAR(nodeOf(*rolled, 0).x, -50, 1e-9);
    EXPECT_NEAR(nodeOf(*rolled, 0).y, -100, 1e-9);
    // With the roll parameter gone the effect still applies its view, as it does for a roll of 0.
    // The flat frame lies at z = -32768, its distance in front of the eye.
    effect.deleteChild(effect.findChild("Roll Angle"));
    auto frame = std::make_unique<Frame>();
    addObject(*frame, {{100, 50}});
    effect.apply(*frame, 500000, settings, noContext);
    EXPECT_NEAR(nodeOf(*frame, 0).x, -100, 1e-9);
    EXPECT_NEAR(nodeOf(*frame, 0).y, 50, 1e-9);
    EXPECT_NEAR(nodeOf(*frame, 0).z, -32768, 1e-9);
}

TEST(CameraEffect, EyeAndTargetOnOnePathCollapseEverything)
{
    Stage stage;
    KX::CameraEffect effect;
    effect.setEnd(1000000);
    auto frame = originFrame();
    // Without links the camera answers true and leaves the nodes alone, so the same frame can
    // serve for the linked case below.
    EXPECT_TRUE(effect.apply(*frame, 500000, settings, noContext));
    EXPECT_EQ(nodeOf(*frame, 0, 1).x, 100.0);
    effect.setPathSequence(stage.animation);
    effect.setLookAtSequence(stage.animation);
    // Eye and target are now the same point, which leaves no viewing direction. The call still
    // answers true, and x and y of both nodes become exactly 0.
    EXPECT_TRUE(effect.apply(*frame, 500000, settings, noContext));
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(nodeOf(*frame, 0, i).x, 0.0);
        EXPECT_EQ(nodeOf(*frame, 0, i).y, 0.0);
    }
    // Deleting the animation clears both links and both names.
    stage.animation->parent()->deleteChild(stage.animation);
    // The camera is a local that was not added to the tree, so this clearing reaches it through
    // its links and not through its place in the show.
    EXPECT_EQ(effect.pathSequence(), nullptr);
    EXPECT_EQ(effect.lookAtSequence(), nullptr);
    EXPECT_TRUE(effect.pathSequenceName().empty());
}

TEST(CameraEffect, OneAnimationOnBothLinksKeepsEachLinkOnItsOwn)
{
    Stage stage;
    KX::Sequence* other = KXTimelineTest::addAnimation(*stage.show, "Other");
    auto* track = new KX::Track;
    stage.act->child(0)->insertChild(0, track);
    auto* camera = new KX::CameraEffect;
    track->appendChild(camera);
    camera->setPathSequence(stage.animation);
    camera->setLookAtSequence(stage.animation);

    // Another eye path leaves the look-at animation linked.
    camera->setPathSequence(other);
    // The old animation still serves as the look-at target, so replacing the eye path may release
    // only the path's own hold on it. The count of 2 shows one entry for each role.
    EXPECT_EQ(camera->pathSequence(), other);
    EXPECT_EQ(camera->lookAtSequence(), stage.animation);
    EXPECT_EQ(camera->links().size(), 2u);

    // Before a save both links become names, and both come back.
    camera->setPathSequence(stage.animation);
    // From here until resolveLinks the camera knows its animations by name only, and links() is
    // empty.
    stage.root.unresolveLinks();
    EXPECT_EQ(camera->pathSequenceName(), "Track");
    EXPECT_EQ(camera->lookAtSequenceName(), "Track");
    EXPECT_TRUE(camera->links().empty());
    stage.root.resolveLinks();
    EXPECT_EQ(camera->pathSequence(), stage.animation);
    EXPECT_EQ(camera->lookAtSequence(), stage.animation);

    // Deleting the animation still clears both.
    stage.animation->parent()->deleteChild(stage.animation);
    EXPECT_EQ(camera->pathSequence(), nullptr);
    EXPECT_EQ(camera->lookAtSequence(), nullptr);
    // The names go as well as the pointers, so a later resolveLinks has nothing left to look up.
    EXPECT_TRUE(camera->pathSequenceName().empty());
    EXPECT_TRUE(camera->lookAtSequenceName().empty());
    EXPECT_TRUE(camera->links().empty());
}

TEST(PathFollowing, LinksByNameSurviveAWriteAndARead)
{
    Stage stage;
    auto* track = new KX::Track;
    stage.act->child(0)->insertChild(0, track);
    auto* motion = new KX::PathMotionEffect;
    motion->setEnd(1000000);
    track->appendChild(motion);
    motion->setPathSequence(stage.animation, 0);
    auto* camera = new KX::CameraEffect;
    // The camera takes the span directly after the motion effect, so the two do not overlap on
    // their shared track.
    camera->setStart(1000000);
    camera->setEnd(2000000);
    track->appendChild(camera);
    camera->setPathSequence(stage.animation);

    // This must come before the write, because the names are what lets the reading side find its
    // animations. The matching resolveLinks runs only after the whole tree has been read, when the
    // animations exist.
    stage.root.unresolveLinks();
    const std::string bytes = KXTest::writeToBuffer(stage.root);
    std::unique_ptr<KX::ShowFileItem> back = KXTest::readFromBuffer(bytes);
    ASSERT_NE(back, nullptr);
    back->resolveLinks();
    // Walks the tree with an explicit stack, so the effects are found without relying on their
    // place in the show. The pointers kept borrow from back; with one effect of each kind, the
    // order of the walk does not matter.
    std::vector<KX::ShowFileItem*> pending{back.get()};
    KX::PathMotionEffect* readMotion = nullptr;
    KX::CameraEffect* readCamera = nullptr;
    while (!pending.empty()) {
        KX::ShowFileItem* item = pending.back();
        pending.pop_back();
        if (auto* m = dynamic_cast<KX::PathMotionEffect*>(item))
            readMotion = m;
        if (auto* c = dynamic_cast<KX::CameraEffect*>(item))
            readCamera = c;
        pending.insert(pending.end(), item->children().begin(), item->children().end());
    }
    ASSERT_NE(readMotion, nullptr);
    ASSERT_NE(readCamera, nullptr);
    ASSERT_NE(readMotion->pathSequence(), nullptr);
    EXPECT_EQ(readMotion->pathSequence()->name(), "Track");
    EXPECT_EQ(readMotion->frameIndex(), 0);
    ASSERT_NE(readCamera->pathSequence(), nullptr);
    EXPECT_EQ(readCamera->pathSequence()->name(), "Track");
    // The look-at link was not set before the write. It has to come back as no animation, frame -1
    // and an empty name, and not pick up the path's animation.
    EXPECT_EQ(readCamera->lookAtSequence(), nullptr);
    EXPECT_EQ(readCamera->lookAtFrame(), -1);
    EXPECT_TRUE(readCamera->lookAtSequenceName().empty());
}

} // namespace
