// Every change a user makes in a panel is one undo step with its text, recorded when the
// gesture or the typing ends; undo gives back the bytes from before, and the show counts as
// changed (the save question asks exactly then).

#include "tests/app/timeline/panels/support/effectpanelfixtures.h"

#include "app/timeline/panels/clipparameterswidget.h"
#include "app/timeline/panels/keyframerwidget.h"
#include "app/timeline/panels/mediaclipparameterswidget.h"
#include "app/timeline/panels/parametereditorwaveformwidget.h"
#include "app/timeline/panels/parametereditorwidget.h"
#include "app/timeline/panels/patternclipparameterswidget.h"
#include "app/timeline/panels/textparameterswidget.h"
#include "engine/effects/kinds/intensityeffect.h"
#include "engine/effects/parameter.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/mediaclip.h"
#include "engine/model/timeline/patternclip.h"
#include "engine/model/timeline/textclip.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QMainWindow>
#include <QMouseEvent>
#include <QSlider>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include <functional>
#include <memory>

using KXPanelTest::PanelDocument;
using KXPanelTest::s;

namespace {

// One panel over one item of the document; the item and its panel are made by the case.
struct Bench
{
    // Hosts a panel of the given class over the item and returns it, or null if the host made
    // none. The 5 s passed here is also the time at which keyFramer() below inserts its key frame.
    // A second call would replace the first panel, leaving pointers to it dangling.
    template <class Panel> Panel* open(KX::ShowFileItem* edited)
    {
        // The test finds the undo stack and the bytes to compare through this item.
        item = edited;
        auto hosted = std::make_shared<KXPanelTest::HostedPanel<Panel>>(document, edited, 5 * s);
        keep = hosted;
        return hosted->panel.get();
    }

    PanelDocument document;
    KX::ShowFileItem* item = nullptr;
    // Holds panels of any class: a shared_ptr<void> still destroys the object with its real type.
    // Declared last, so the panel goes before the document it works on.
    std::shared_ptr<void> keep;
};

// Replaces the field's text by typing, then confirms it with Return.
void type(QAbstractSpinBox* box, const char* text)
{
    // Selecting all first makes the typed keys replace the old number instead of being inserted
    // into it.
    box->selectAll();
    QTest::keyClicks(box, QLatin1String(text));
    QTest::keyClick(box, Qt::Key_Return);
}

// A slider held down while it passes the values, then let go.
void drag(QSlider* slider, std::initializer_list<int> values)
{
    // The down state marks the values as parts of one gesture: Qt signals a press here and a
    // release at the end, and isSliderDown() is true for each value between. Without it each
    // setValue() would look like a change of its own.
    slider->setSliderDown(true);
    for (int v : values)
        slider->setValue(v);
    slider->setSliderDown(false);
}

// Sends one left-button event at a point counted from the view's contents, not from its frame.
void mouse(QWidget* view, QEvent::Type type, QPoint at)
{
    // Adding the contents' corner skips the frame, whatever its width in the current style.
    const QPoint p = at + view->contentsRect().topLeft();
    // A release names the button that went up but reports none as still held, as a real mouse
    // does.
    QMouseEvent event(type, p, view->mapToGlobal(p), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton),
                      Qt::NoModifier);
    // sendEvent() delivers at once, so the view has handled the event when this returns.
    QApplication::sendEvent(view, &event);
}

// The intensity effect's curve editor, the parameter's range 0..100 on a view of 201 x 101
// pixels, with the source kind given (1 constant, 3 path).
TimeLine::ParameterEditorWidget* curveEditor(Bench& b, uint32_t sourceKind)
{
    // The editor is built from a parameter and the model and needs no host, so this does not go
    // through Bench::open(), but it fills the same two members, item and keep.
    auto* effect = b.document.addItem<KX::IntensityEffect>(0, 10 * s);
    auto* parameter = dynamic_cast<KX::Parameter*>(effect->findChild("Intensity"));
    // The descriptor is changed in a copy and set back as a whole.
    KX::ParameterDescriptor range = parameter->descriptor();
    range.minimum = 0;
    range.maximum = 100;
    parameter->setDescriptor(range);
    parameter->setSourceKind(sourceKind);
    auto editor = std::make_shared<TimeLine::ParameterEditorWidget>(parameter, b.document.model.get());
    editor->setItem(effect);
    editor->refresh();
    QFrame* view = editor->waveFormWidget();
    view->setMinimumSize(0, 0);
    // The frame takes its width on both sides, so it is added twice to leave exactly 201 x 101 for
    // the curve.
    view->setFixedSize(201 + 2 * view->frameWidth(), 101 + 2 * view->frameWidth());
    // The parameter is the edited item, not the effect around it, so the bytes and the stack are
    // looked up for the parameter.
    b.item = parameter;
    b.keep = editor;
    return editor.get();
}

// Opens the panel of the circle's clip and returns the key frame editor inside it, or null without
// a panel. The flag decides whether the clip already has a key frame at 5 s, which the case that
// removes one needs.
TimeLine::KeyFramerWidget* keyFramer(Bench& b, bool withKeyFrameAtPlayhead)
{
    auto* clip = b.document.circle.clip;
    if (withKeyFrameAtPlayhead) {
        // The track is worked on as a copy and takes effect in the clip with setKeyFrames().
        KX::KeyFrameTrack track = clip->keyFrames();
        track.insertKeyFrameAt(clip->startTime(), clip->endTime(), 5 * s, 0);
        clip->setKeyFrames(track);
    }
    auto* panel = b.open<TimeLine::ClipParametersWidget>(clip);
    return panel ? panel->keyFramer() : nullptr;
}

TimeLine::TextParametersWidget* textPanel(Bench& b)
{
    auto* clip = b.document.addItem<KX::TextClip>(20 * s, 30 * s);
    clip->text = "old";
    clip->fontName = "DejaVu Sans";
    // The paths are built before the panel opens, so the clip's bytes already hold them when the
    // test takes its starting point.
    TimeLine::TextParametersWidget::buildTextPaths(clip, true);
    return b.open<TimeLine::TextParametersWidget>(clip);
}

// Runs one procedure over a table of controls: open, note the bytes and the step count, make the
// change, then compare after the change, after undo and after redo. A new control needs an entry
// whose change is a single gesture or confirmed entry.
TEST(PanelSteps, EveryControlIsOneStepWithItsTextThatUndoRestores)
{
    using Style = TimeLine::TextParametersWidget::Style;
    struct Case
    {
        const char* name;
        // Makes the panel; what it does to the item is no step of the user's.
        std::function<void(Bench&)> open;
        std::function<void(Bench&)> change;
        const char* text;
    };
    // Each open function stores its widget here and the matching change function uses it. The
    // pointers are good until the Bench of that round is destroyed, so a change must not use a
    // widget its own open did not set.
    TimeLine::ParameterEditorWidget* editor = nullptr;
    TimeLine::KeyFramerWidget* framer = nullptr;
    TimeLine::TextParametersWidget* text = nullptr;
    TimeLine::MediaClipParametersWidget* media = nullptr;
    TimeLine::PatternClipParametersWidget* pattern = nullptr;
    const Case cases[] = {
        {"curve view drag", [&](Bench& b) { editor = curveEditor(b, 1); },
         [&](Bench&) {
             // Press, two moves and release form one gesture; the moves change the curve on the
             // way but must not record steps of their own.
             QWidget* view = editor->waveFormWidget();
             mouse(view, QEvent::MouseButtonPress, QPoint(100, 80));
             mouse(view, QEvent::MouseMove, QPoint(120, 60));
             mouse(view, QEvent::MouseMove, QPoint(140, 30));
             mouse(view, QEvent::MouseButtonRelease, QPoint(140, 30));
         },
         "Change Source of Parameter"},
        {"constant typed", [&](Bench& b) { editor = curveEditor(b, 1); },
         [&](Bench&) { type(editor->constantBox(), "75.5"); }, "Change Parameter"},
        {"path point typed",
         [&](Bench& b) {
             editor = curveEditor(b, 3);
             // A point of the user's to type into, its own step before the case.
             mouse(editor->waveFormWidget(), QEvent::MouseButtonPress, QPoint(100, 50));
             // The release ends the gesture, so its step is on the stack before the case notes the
             // count.
             mouse(editor->waveFormWidget(), QEvent::MouseButtonRelease, QPoint(100, 50));
         },
         [&](Bench&) { type(editor->segmentValueBox(), "40"); }, "Change Path Point of Parameter"},
        {"key frame typed", [&](Bench& b) { framer = keyFramer(b, false); },
         [&](Bench&) { type(framer->posX(), "1234"); }, "Change Key Frame of Clip"},
        {"key frame slider drag", [&](Bench& b) { framer = keyFramer(b, false); },
         [&](Bench&) { drag(framer->intensitySlider(), {800, 600, 400}); }, "Change Key Frame of Clip"},
        {"key unchecked", [&](Bench& b) { framer = keyFramer(b, true); },
         [&](Bench&) { framer->keyButton()->click(); }, "Remove Key Frame"},
        {"media time offset",
         [&](Bench& b) {
             auto* clip = b.document.addItem<KX::MediaClip>(20 * s, 30 * s);
             // A clip without media has its offset field disabled, so the media is set before the
             // panel opens.
             clip->setMediaObject(b.document.longMedia);
             media = b.open<TimeLine::MediaClipParametersWidget>(clip);
         },
         [&](Bench&) { media->timeOffsetEdit()->setTime(QTime(0, 0, 3, 500)); },
         "Set Time Offset of Media Clip to 0:00:03:500"},
        {"text bold", [&](Bench& b) { text = textPanel(b); },
         [&](Bench&) { text->styleButton(Style::Bold)->click(); }, "Change text clip"},
        {"text italic", [&](Bench& b) { text = textPanel(b); },
         [&](Bench&) { text->styleButton(Style::Italic)->click(); }, "Change text clip"},
        {"text alignment", [&](Bench& b) { text = textPanel(b); },
         [&](Bench&) { text->alignButton(1)->click(); }, "Change text clip"},
        {"text size typed", [&](Bench& b) { text = textPanel(b); },
         [&](Bench&) { type(text->textHeightSpinBox(), "42.5"); }, "Change text clip"},
        {"text size slider drag", [&](Bench& b) { text = textPanel(b); },
         [&](Bench&) { drag(text->textHeightSlider(), {3000, 4000, 5000}); }, "Change text clip"},
        {"text spacing typed", [&](Bench& b) { text = textPanel(b); },
         [&](Bench&) { type(text->spacingSpinBox(), "150"); }, "Change text clip"},
        {"text font", [&](Bench& b) { text = textPanel(b); },
         [&](Bench&) { text->fontChanged(QStringLiteral("future"), true); }, "Change text clip"},
        {"pattern play mode",
         [&](Bench& b) {
             auto* clip = b.document.addItem<KX::PatternClip>(20 * s, 30 * s);
             pattern = b.open<TimeLine::PatternClipParametersWidget>(clip);
         },
         [&](Bench&) { pattern->playModeCombo()->setCurrentIndex(2); }, "Set Play Mode of Clip to Reflect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each case, so no step or value carries over.
        Bench b;
        c.open(b);
        ASSERT_NE(b.item, nullptr);
        // The model is asked which stack belongs to the item, rather than assuming one.
        QUndoStack* stack = b.document.model->undoStack(b.document.model->undoStackIndexFor(b.item));
        ASSERT_NE(stack, nullptr);
        // Marks the state after opening as saved; what isModified() reports below then comes from
        // the case's change.
        stack->setClean();
        // Not always zero: the path point case has already recorded the insertion of its point.
        const int steps = stack->count();
        const std::string before = PanelDocument::bytes(*b.item);
        c.change(b);
        EXPECT_NE(PanelDocument::bytes(*b.item), before);
        ASSERT_EQ(stack->count(), steps + 1);
        // Steps count from 0, so the new one sits at the old count: with one step before, it is at
        // index 1.
        EXPECT_EQ(stack->text(steps).toStdString(), c.text);
        EXPECT_TRUE(b.document.model->isModified(b.document.model->undoStackIndexFor(b.item)));
        stack->undo();
        EXPECT_EQ(PanelDocument::bytes(*b.item), before);
        stack->redo();
        // Redo has to bring a change back; it is compared with the state before, not with the
        // first result.
        EXPECT_NE(PanelDocument::bytes(*b.item), before);
    }
}

// Return is the window's Play shortcut; in a field of a panel it confirms the field only, and
// the panel stays in its dock.
TEST(PanelSteps, ReturnInAFieldConfirmsItAndNeverReachesTheWindowsShortcut)
{
    QMainWindow window;
    auto* dock = new QDockWidget(&window);
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    QAction play(&window);
    play.setShortcut(QKeySequence(Qt::Key_Return));
    window.addAction(&play);
    int plays = 0;
    QObject::connect(&play, &QAction::triggered, [&plays] { ++plays; });
    PanelDocument document;
    // Declared after the window, so it is destroyed first, while the dock that becomes the panel's
    // parent still exists.
    KXPanelTest::HostedPanel<TimeLine::ClipParametersWidget> hosted(document, document.circle.clip, 5 * s);
    ASSERT_TRUE(hosted.panel);
    dock->setWidget(hosted.panel.get());
    window.show();
    QApplication::setActiveWindow(&window);
    // Window shortcuts need an active window. Without this check the count of 0 below could come
    // from an inactive window instead of from the field taking the key.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const struct
    {
        const char* name;
        QAbstractSpinBox* field;
        const char* typed;
    } cases[] = {
        {"position", hosted->keyFramer()->posX(), "123"},
        {"scale", hosted->keyFramer()->scaleY(), "50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both fields record on the same stack, so the count is noted anew for each.
        const int steps = document.stack()->count();
        c.field->setFocus();
        c.field->selectAll();
        QTest::keyClicks(c.field, QLatin1String(c.typed));
        QTest::keyClick(c.field, Qt::Key_Return);
        // The counter is not reset between the fields, so neither of them may have triggered the
        // action.
        EXPECT_EQ(plays, 0);
        EXPECT_EQ(document.stack()->count(), steps + 1);
        EXPECT_EQ(dock->widget(), hosted.panel.get());
    }
    // Outside a field the shortcut plays as before.
    window.setFocus();
    // The counterpart to the checks above: it proves that the shortcut was working all along and
    // that the fields held the key back.
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(plays, 1);
}

} // namespace
