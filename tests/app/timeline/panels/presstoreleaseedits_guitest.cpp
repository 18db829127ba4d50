// Every edit that a press opens and its release records (a slider, the colour pad, a stage
// handle, a drag on a curve view) meets an undo or redo while it is held: the edit is closed
// first, putting back what the press found, and the held control changes nothing more. The
// history then tells the truth: the save question, undo to the start and redo to the end all
// find the tree's bytes the steps describe.

#include "tests/app/timeline/panels/support/effectpanelfixtures.h"

#include "app/timeline/catalogue/timelineeffectlist.h"
#include "app/timeline/panels/colorparameterswidget.h"
#include "app/timeline/panels/keyframerwidget.h"
#include "app/timeline/panels/parametereditoroutputwidget.h"
#include "app/timeline/panels/parametereditorwaveformwidget.h"
#include "app/timeline/panels/parametereditorwidget.h"
#include "app/timeline/panels/textparameterswidget.h"
#include "app/timeline/stage/keyframecorneritem.h"
#include "app/timeline/stage/keyframehandleitem.h"
#include "app/timeline/stage/keyframeitem.h"
#include "app/timeline/stage/timelinescene.h"
#include "app/widgets/crosshairwidget.h"
#include "engine/effects/keyframetrack.h"
#include "engine/effects/kinds/colorkeyframeseffect.h"
#include "engine/effects/kinds/intensityeffect.h"
#include "engine/effects/parameter.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/textclip.h"

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QMouseEvent>
#include <QSlider>
#include <QTest>

#include <functional>
#include <memory>
#include <string>

using KXPanelTest::PanelDocument;
using KXPanelTest::s;
using KXPanelTest::firstOfType;

namespace {

// One press-to-release edit over one item of the document.
struct Rig
{
    // Members are destroyed from the last to the first: the gestures, which hold raw pointers, go
    // before `keep`, which owns the panel, and that goes before the document the panel works on. A
    // new order would break this.
    PanelDocument document;
    KX::ShowFileItem* item = nullptr;
    // Owns the panel, editor or framer of the case; a shared_ptr<void> still deletes it by its
    // real type.
    std::shared_ptr<void> keep;
    std::function<void()> press;
    std::function<void()> move;
    // The move after the undo or redo, when the edit is closed already; in an undisturbed gesture
    // it is just the second move.
    std::function<void()> moveOn;
    std::function<void()> release;
    // The step text of the whole gesture.
    QString text;

    // Serialises the tree from its root, so a change left in some other item shows as well as one
    // in `item`.
    std::string bytes() const { return PanelDocument::bytes(*document.circle.root); }
    QUndoStack* stack() const { return document.stack(); }
};

// setSliderDown emits sliderPressed and sliderReleased as the mouse would. setValue emits
// valueChanged only for a new value, so `first` and `then` must differ.
void held(Rig& r, QSlider* slider, int first, int then)
{
    r.press = [slider] { slider->setSliderDown(true); };
    r.move = [slider, first] { slider->setValue(first); };
    r.moveOn = [slider, then] { slider->setValue(then); };
    r.release = [slider] { slider->setSliderDown(false); };
}

void mouse(QWidget* view, QEvent::Type type, QPoint at)
{
    // `at` counts from inside the frame: with a frame 1 pixel wide, (100, 80) is sent as (101,
    // 81).
    const QPoint p = at + view->contentsRect().topLeft();
    QMouseEvent event(type, p, view->mapToGlobal(p), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton),
                      Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

// The release comes at `on`, where the last move ended, so it adds no movement of its own.
void dragged(Rig& r, QWidget* view, QPoint from, QPoint to, QPoint on)
{
    r.press = [view, from] { mouse(view, QEvent::MouseButtonPress, from); };
    r.move = [view, to] { mouse(view, QEvent::MouseMove, to); };
    r.moveOn = [view, on] { mouse(view, QEvent::MouseMove, on); };
    r.release = [view, on] { mouse(view, QEvent::MouseButtonRelease, on); };
}

// --- The colour key-frames panel -----------------------------------------------------------------

using ColourPanel = KXPanelTest::HostedPanel<TimeLine::ColorParametersWidget>;

// Returns null, with r.item still null, when the catalogue has no such effect; the case then sets
// no gestures and the test's asserts stop the run.
TimeLine::ColorParametersWidget* colourPanel(Rig& r)
{
    std::unique_ptr<KX::ShowFileItem> catalogue(TimeLine::TimeLineEffectList::build());
    KX::ShowFileItem* prototype = firstOfType(catalogue.get(), KX::TypeId::ColorKeyFramesEffect);
    // The catalogue is deleted at the end of this function, so the document gets a clone of the
    // prototype.
    auto* effect = dynamic_cast<KX::ColorKeyFramesEffect*>(prototype ? prototype->clone() : nullptr);
    if (!effect)
        return nullptr;
    effect->setStartTime(12 * s);
    effect->setEndTime(20 * s);
    r.document.circle.track->appendChild(effect);
    auto panel = std::make_shared<ColourPanel>(r.document, effect, 16 * s, s / 10);
    r.item = effect;
    r.keep = panel;
    r.text = QStringLiteral("Change Color Key Frame");
    return panel->panel.get();
}

// --- The key framer and its stage handles --------------------------------------------------------

// The circle's clip over [0, 10 s) with key frames at 2 s (x 0) and 8 s (x 1000), the playhead
// at 5 s, on a stage whose projection is the identity.
struct Framer
{
    explicit Framer(PanelDocument& document) : clip(document.circle.clip)
    {
        KX::KeyFrameTrack track = clip->keyFrames();
        for (const auto& key : {std::pair<int64_t, double>{2 * s, 0.0}, {8 * s, 1000.0}}) {
            const int i = track.insertKeyFrameAt(clip->startTime(), clip->endTime(), key.first, 0);
            KX::KeyFrameState state = track.stateAt(track.positionAt(i));
            // Both handles lie on the point, so the path between the keys is straight. Halfway, at
            // 5 s, x is 500, which is where the stage marker case presses.
            state.point = state.handle1 = state.handle2 = KX::Vector(key.second, 0, 0);
            track.setStateAt(i, state);
        }
        // `track` is a copy, so the clip has the two key frames only from here on.
        clip->setKeyFrames(track);
        host.scene = &scene;
        host.durationPerPixel = 10000;
        host.position = 5 * s;
        keyFramer.editor = &host;
        keyFramer.model = document.model.get();
        keyFramer.setItem(clip);
        keyFramer.syncToPlayhead();
    }

    // Sends one mouse event straight to the item, without the scene's search for what lies under
    // the point. That matters where handles share a place, as the key frame and tangent cases both
    // press at (1000, 0).
    void send(QGraphicsItem* item, QEvent::Type type, QPointF at, QPointF down)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        event.setPos(item->mapFromScene(at));
        event.setButton(Qt::LeftButton);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton));
        // The scene normally fills in where the button went down. An event made by hand has to
        // bring it, so that a drag can be measured from the press.
        event.setButtonDownScenePos(Qt::LeftButton, down);
        scene.sendEvent(item, &event);
    }

    KX::Clip* clip;
    KXPanelTest::FakePanelHost host;
    // Declared before keyFramer, as host is, so that both outlive the widget that points to them.
    TimeLine::TimeLineScene scene{nullptr, nullptr};
    TimeLine::KeyFramerWidget keyFramer;
};

Framer* framer(Rig& r)
{
    auto made = std::make_shared<Framer>(r.document);
    r.item = made->clip;
    r.keep = made;
    return made.get();
}

// A handle found once the rig is built, dragged from one scene point.
void staged(Rig& r, Framer* f, std::function<QGraphicsItem*()> item, QPointF from, QPointF to, QPointF on,
            const char* text)
{
    // `item` is called again for each event, so a handle rebuilt by the undo or redo in between is
    // looked up anew and not reached through an old pointer.
    r.press = [f, item, from] { f->send(item(), QEvent::GraphicsSceneMousePress, from, from); };
    r.move = [f, item, from, to] { f->send(item(), QEvent::GraphicsSceneMouseMove, to, from); };
    r.moveOn = [f, item, from, on] { f->send(item(), QEvent::GraphicsSceneMouseMove, on, from); };
    r.release = [f, item, from, on] { f->send(item(), QEvent::GraphicsSceneMouseRelease, on, from); };
    r.text = QLatin1String(text);
}

// --- The curve editor ----------------------------------------------------------------------------

// The intensity effect's curve editor, the range 0..100 on a view of 201 x 101 pixels.
TimeLine::ParameterEditorWidget* curveEditor(Rig& r, uint32_t sourceKind)
{
    auto* effect = r.document.addItem<KX::IntensityEffect>(0, 10 * s);
    auto* parameter = dynamic_cast<KX::Parameter*>(effect->findChild("Intensity"));
    KX::ParameterDescriptor range = parameter->descriptor();
    range.minimum = 0;
    range.maximum = 100;
    parameter->setDescriptor(range);
    parameter->setSourceKind(sourceKind);
    auto editor = std::make_shared<TimeLine::ParameterEditorWidget>(parameter, r.document.model.get());
    editor->setItem(effect);
    editor->refresh();
    for (QFrame* view : {static_cast<QFrame*>(editor->waveFormWidget()), static_cast<QFrame*>(editor->outputWidget())}) {
        view->setMinimumSize(0, 0);
        // Adding the frame on both sides leaves 201 x 101 pixels inside, the area `mouse` counts
        // from. The 101 rows give one for each whole value from 0 to 100.
        view->setFixedSize(201 + 2 * view->frameWidth(), 101 + 2 * view->frameWidth());
    }
    // The edited item is the parameter, not the effect that holds it. The step text differs
    // between the two views, so the case sets it.
    r.item = parameter;
    r.keep = editor;
    return editor.get();
}

// --- The text clip panel -------------------------------------------------------------------------

TimeLine::TextParametersWidget* textPanel(Rig& r)
{
    auto* clip = r.document.addItem<KX::TextClip>(20 * s, 30 * s);
    clip->text = "old";
    clip->fontName = "DejaVu Sans";
    TimeLine::TextParametersWidget::buildTextPaths(clip, true);
    auto panel = std::make_shared<KXPanelTest::HostedPanel<TimeLine::TextParametersWidget>>(r.document, clip, 25 * s);
    r.item = clip;
    r.keep = panel;
    r.text = QStringLiteral("Change text clip");
    return panel->panel.get();
}

// `build` has to set the item, the four gestures and the text. It runs anew for each round, on a
// fresh Rig.
struct Case
{
    const char* name;
    std::function<void(Rig&)> build;
};

const Case kCases[] = {
    {"colour intensity slider",
     [](Rig& r) {
         if (auto* p = colourPanel(r))
             held(r, p->intensitySlider(), 40, 200);
     }},
    {"colour overlay slider",
     [](Rig& r) {
         if (auto* p = colourPanel(r))
             held(r, p->overlaySlider(), 40, 200);
     }},
    {"colour pad",
     [](Rig& r) {
         if (auto* p = colourPanel(r))
             dragged(r, p->crossHair(), QPoint(60, 60), QPoint(80, 20), QPoint(140, 150));
     }},
    {"key framer intensity slider",
     [](Rig& r) {
         held(r, framer(r)->keyFramer.intensitySlider(), 800, 300);
         r.text = QStringLiteral("Change Key Frame of Clip");
     }},
    {"stage marker",
     [](Rig& r) {
         Framer* f = framer(r);
         staged(r, f, [f] { return f->keyFramer.marker(); }, QPointF(500, 0), QPointF(3000, -2000),
                QPointF(6000, 4000), "Move Key Frame");
     }},
    {"stage key frame handle",
     [](Rig& r) {
         Framer* f = framer(r);
         staged(r, f, [f] { return f->keyFramer.keyItems().value(1); }, QPointF(1000, 0), QPointF(1500, 700),
                QPointF(2500, -900), "Move Key Frame");
     }},
    {"stage tangent",
     [](Rig& r) {
         Framer* f = framer(r);
         staged(r, f,
                [f] { return f->keyFramer.keyItems().value(1)->childItems().value(2); },
                QPointF(1000, 0), QPointF(800, 300), QPointF(600, 900), "Move Key Frame Tangent");
     }},
    {"stage corner",
     [](Rig& r) {
         Framer* f = framer(r);
         staged(r, f, [f] { return f->keyFramer.marker()->corner(2); }, QPointF(32767, -32768),
                QPointF(20000, -20000), QPointF(16383.25, -16384.25), "Move Key Frame Corner");
     }},
    {"curve view",
     [](Rig& r) {
         auto* editor = curveEditor(r, 1);
         dragged(r, editor->waveFormWidget(), QPoint(100, 80), QPoint(120, 60), QPoint(140, 30));
         r.text = QStringLiteral("Change Source of Parameter");
     }},
    {"curve output view",
     [](Rig& r) {
         auto* editor = curveEditor(r, 2);
         // The drag runs sideways alone: 30 pixels in the first move, 40 more in the second.
         dragged(r, editor->outputWidget(), QPoint(100, 50), QPoint(130, 50), QPoint(170, 50));
         r.text = QStringLiteral("Change Repetition, Shift and Sampling of Parameter");
     }},
    {"text height slider",
     [](Rig& r) {
         if (auto* p = textPanel(r))
             held(r, p->textHeightSlider(), 3000, 5000);
     }},
    {"text spacing slider",
     [](Rig& r) {
         if (auto* p = textPanel(r))
             held(r, p->spacingSlider(), 150, 250);
     }},
};

// With Undo the earlier step is in force at the press and is taken back while held. With Redo it
// is undone before the press and brought back while held.
enum class During { Undo, Redo };
// What the undo or redo changes: the dragged item itself, or another one, which leaves the
// drag's live writes in place unless the close puts them back.
enum class Earlier { SameItem, OtherItem };

// An earlier step that the undo takes back (or the redo brings back).
void earlierStep(Rig& r, Earlier earlier)
{
    KX::ShowFileItem* item = earlier == Earlier::SameItem ? r.item : r.document.patternA;
    // The rename is made on a clone, so the item in the tree changes only through the model, which
    // records the step.
    KX::ShowFileItem* copy = item->clone();
    copy->setName("Renamed before the drag");
    r.document.model->modifyItem(item, copy, true, QStringLiteral("Earlier"));
}

// Twelve cases by four rounds make 48 runs. A failed ASSERT ends the whole test, while a failed
// EXPECT lets the run go on.
TEST(PressToReleaseEdits, AnUndoOrRedoWhileHeldClosesTheEditAndTheHistoryStaysTrue)
{
    for (const Case& c : kCases) {
        for (const auto& [during, earlier] : {std::pair{During::Undo, Earlier::SameItem}, {During::Redo, Earlier::SameItem},
                                              {During::Undo, Earlier::OtherItem}, {During::Redo, Earlier::OtherItem}}) {
            SCOPED_TRACE(std::string(c.name) + (during == During::Undo ? ", undo" : ", redo") +
                         (earlier == Earlier::SameItem ? " of its item" : " of another item"));
            Rig r;
            c.build(r);
            ASSERT_NE(r.item, nullptr);
            ASSERT_TRUE(r.press);
            // Drops steps recorded while building, so that the counts below start from zero and
            // `start` is the unmodified state.
            r.stack()->clear();
            const std::string start = r.bytes();
            earlierStep(r, earlier);
            const std::string afterEarlier = r.bytes();
            ASSERT_TRUE(afterEarlier != start);
            if (during == During::Redo)
                r.document.model->undo(ShowFileModel::ShowsStack);

            // In a Redo round the stack now holds one undone step. A step recorded by the press,
            // or by closing the edit, would drop it and leave nothing to redo.
            r.press();
            r.move();
            // The drag must write to the item before its release, or the close would have nothing
            // to put back and the round would prove nothing.
            ASSERT_TRUE(r.bytes() != (during == During::Undo ? afterEarlier : start)) << "the drag changes the item";
            // Ctrl+Z or Ctrl+Shift+Z, as the window's actions run them.
            if (during == During::Undo)
                r.document.model->undo(ShowFileModel::ShowsStack);
            else
                r.document.model->redo(ShowFileModel::ShowsStack);
            // These events reach a control whose edit is closed; a write or a step coming from
            // them would show in the bytes or the count below.
            r.moveOn();
            r.release();

            // The drag went with the undo or redo; the earlier step alone is in the history.
            const std::string expected = during == During::Undo ? start : afterEarlier;
            // EXPECT_TRUE on a comparison keeps the tree's raw bytes out of the failure output.
            EXPECT_TRUE(r.bytes() == expected) << "the tree as the history says";
            EXPECT_EQ(r.stack()->count(), 1);
            EXPECT_EQ(r.stack()->index(), during == During::Undo ? 0 : 1);
            // After the undo the tree equals `start` and must count as unmodified; after the redo
            // it carries the rename and must count as modified.
            EXPECT_EQ(r.document.model->isModified(ShowFileModel::ShowsStack), r.bytes() != start);
            // Runs no times in an Undo round and once in a Redo round. The redo loop after it
            // brings both to afterEarlier with the index at 1.
            while (r.stack()->canUndo())
                r.document.model->undo(ShowFileModel::ShowsStack);
            EXPECT_TRUE(r.bytes() == start) << "undone to the start";
            while (r.stack()->canRedo())
                r.document.model->redo(ShowFileModel::ShowsStack);
            EXPECT_TRUE(r.bytes() == afterEarlier) << "redone to the end";

            // The next gesture is whole again: one step, with its text, that undo takes back.
            const int count = r.stack()->count();
            r.press();
            r.move();
            r.moveOn();
            r.release();
            // Nothing was left to redo, so the new step displaces none and the count goes from 1
            // to 2.
            ASSERT_EQ(r.stack()->count(), count + 1);
            EXPECT_EQ(r.stack()->text(count), r.text);
            EXPECT_TRUE(r.bytes() != afterEarlier);
            r.document.model->undo(ShowFileModel::ShowsStack);
            EXPECT_TRUE(r.bytes() == afterEarlier) << "the next gesture undone";
        }
    }
}

} // namespace
