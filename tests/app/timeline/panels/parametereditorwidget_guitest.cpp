/*
 * Tests the editor of one effect parameter: its boxes and lists, the waveform and output views
 * worked with the mouse, and the dialogs it opens. EditorFixture puts an effect into a document,
 * gives its parameter a known range and ramp and sizes both views so that pixels convert to round
 * positions. The tests then send real key, mouse and wheel events and compare the parameter's
 * stored values and the undo stack with worked numbers. Dialogs are answered by a script on the
 * document's prompt, which must be set before the button is pressed.
 */
#include "app/timeline/panels/parametereditorwidget.h"

#include "tests/app/timeline/panels/support/panelfixtures.h"
#include "tests/support/recordingprompt.h"

#include "app/timeline/panels/parametereditoroutputwidget.h"
#include "app/timeline/panels/parametereditorwaveformwidget.h"
#include "app/timeline/panels/parameterrangedialog.h"
#include "engine/effects/kinds/intensityeffect.h"
#include "engine/effects/parameter.h"
#include "engine/model/variable.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QSpinBox>
#include <QTest>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>

using KXPanelTest::PanelDocument;
using TimeLine::ParameterEditorWidget;

namespace {

// An intensity effect on the circle's track; its parameter is edited with range 0..100 on views
// whose contents are 201 x 101 pixels: x / 200 is the position, a pixel row 1.01 value units.
struct EditorFixture
{
    // Starts from a ramp from 0 to 100 across the full range. It is written straight to the
    // parameter, so the undo stack is empty when a test begins.
    EditorFixture()
    {
        effect = document.addItem<KX::IntensityEffect>(0, 10 * KXPanelTest::s);
        parameter = dynamic_cast<KX::Parameter*>(effect->findChild("Intensity"));
        KX::ParameterDescriptor range = parameter->descriptor();
        range.minimum = 0;
        range.maximum = 100;
        parameter->setDescriptor(range);
        parameter->setSourceKind(2);
        parameter->setStartValue(0);
        parameter->setEndValue(100);
        // Set before the editor is made, so a dialog the editor asks for is answered by the test's
        // script instead of waiting for a user.
        document.model->setPrompt(&prompt);
        editor = std::make_unique<ParameterEditorWidget>(parameter, document.model.get());
        editor->setItem(effect);
        // Both views get the same size, so one pixel column means the same position in each.
        sizeContents(editor->waveFormWidget(), 201, 101);
        sizeContents(editor->outputWidget(), 201, 101);
    }

    // Fixes the size of what is drawn: the frame is added on both sides, so the contents come out
    // as w x h in any style.
    static void sizeContents(QFrame* view, int w, int h)
    {
        const int frame = view->frameWidth();
        view->setMinimumSize(0, 0);
        view->setFixedSize(w + 2 * frame, h + 2 * frame);
    }

    // Takes the point relative to the contents and passes the event to the view at once; a release
    // reports no button as held.
    static void mouse(QWidget* view, QEvent::Type type, Qt::MouseButton button, QPoint at)
    {
        const QPoint p = at + view->contentsRect().topLeft();
        QMouseEvent event(type, p, view->mapToGlobal(p), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }

    // A full gesture with a single move. With from equal to to it is a press in place, which still
    // goes through the move and release handling.
    static void drag(QWidget* view, Qt::MouseButton button, QPoint from, QPoint to)
    {
        mouse(view, QEvent::MouseButtonPress, button, from);
        mouse(view, QEvent::MouseMove, button, to);
        mouse(view, QEvent::MouseButtonRelease, button, to);
    }

    // The delta is the vertical wheel angle in eighths of a degree; an ordinary wheel gives 120
    // per notch, positive when turned away from the user.
    static void wheel(QWidget* view, int delta)
    {
        QWheelEvent event(QPointF(5, 5), view->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &event);
    }

    // Counts the steps on the stack, including undone ones that could be redone.
    int steps() const { return document.stack()->count(); }

    PanelDocument document;
    KXTest::RecordingPrompt prompt;
    // Both plain pointers refer to items that live in the document's tree.
    KX::TrackItem* effect = nullptr;
    KX::Parameter* parameter = nullptr;
    // Declared after the document and the prompt, so the editor is destroyed before them.
    std::unique_ptr<ParameterEditorWidget> editor;
};

TEST(ParameterEditorWidget, LoadingShowsTheStoredCurveAndRecordsNothing)
{
    EditorFixture f;
    // The stored numbers differ from what the controls hold: repeat mode 2 is row 3, a shift of
    // -0.5 is -50 percent, and source kind 2 is page 1. Loading has to translate each of them and
    // must not write the translation back.
    f.parameter->setRepeatMode(2);
    f.parameter->setShift(-0.5);
    f.parameter->setWaveform(33);
    f.editor->refresh();
    EXPECT_EQ(f.editor->sourceTabs()->currentIndex(), 1);
    EXPECT_EQ(f.editor->repetitionModeCombo()->currentIndex(), 3); // "pad"
    EXPECT_EQ(f.editor->waveformCombo()->currentText(), QStringLiteral("Noise"));
    EXPECT_DOUBLE_EQ(f.editor->shiftBox()->value(), -50.0);
    EXPECT_EQ(f.editor->segmentTypeCombo()->count(), 34);
    EXPECT_EQ(f.editor->segmentTypeCombo()->itemText(1), QStringLiteral("Cubic"));
    EXPECT_EQ(f.steps(), 0);
}

// Each control edit is one "Change Parameter" step with the stored value the row maps to.
TEST(ParameterEditorWidget, ControlEditsStoreTheirValuesInOneStepEach)
{
    struct Case
    {
        const char* what;
        std::function<void(ParameterEditorWidget&)> edit;
        std::function<bool(const KX::Parameter&)> stored;
    };
    // The rows are not the stored numbers: page 2 stores source kind 3, waveform row 15 stores
    // type 1, and 25 percent stores 0.25.
    const Case cases[] = {
        {"page 0 to 2", [](ParameterEditorWidget& e) { e.sourceTabs()->setCurrentIndex(2); },
         [](const KX::Parameter& p) { return p.sourceKind() == 3; }},
        {"Sin InOut", [](ParameterEditorWidget& e) { e.waveformCombo()->setCurrentIndex(15); },
         [](const KX::Parameter& p) { return p.waveformType() == 1; }},
        {"end equals start", [](ParameterEditorWidget& e) { e.endBox()->setValue(0); },
         [](const KX::Parameter& p) { return p.endValue() == 0; }},
        {"shift 25 %", [](ParameterEditorWidget& e) { e.shiftBox()->setValue(25); },
         [](const KX::Parameter& p) { return p.shift() == 0.25; }},
        {"wheel down on row 0 of the repeat modes", [](ParameterEditorWidget& e) {
             // Choosing the row first may record a step of its own. One notch down from row 0 then
             // wraps to the end of the list, whose row 3 stores mode 2.
             e.repetitionModeCombo()->setCurrentIndex(0);
             EditorFixture::wheel(e.outputWidget(), -120);
         }, [](const KX::Parameter& p) { return p.repeatMode() == 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new fixture for each case, so the edit starts from the same ramp.
        EditorFixture f;
        const int before = f.steps();
        c.edit(*f.editor);
        EXPECT_TRUE(c.stored(*f.parameter));
        // Asks for more steps than before, not for exactly one, because a case may make two edits;
        // the text is read from the newest step.
        ASSERT_GT(f.steps(), before);
        EXPECT_EQ(f.document.stack()->text(f.steps() - 1), QStringLiteral("Change Parameter"));
    }
}

// A value typed key by key is one step when it is confirmed, in every box of the editor.
TEST(ParameterEditorWidget, ATypedValueIsOneStepNotOnePerKey)
{
    struct Case
    {
        const char* what;
        // The common base class lets one table hold whole-number and decimal boxes alike.
        QAbstractSpinBox* (*box)(const ParameterEditorWidget&);
        const char* typed;
        std::function<bool(const KX::Parameter&)> stored;
    };
    const Case cases[] = {
        {"samples", [](const ParameterEditorWidget& e) -> QAbstractSpinBox* { return e.samplesBox(); }, "123",
         [](const KX::Parameter& p) { return p.sampling() == 123; }},
        {"start", [](const ParameterEditorWidget& e) -> QAbstractSpinBox* { return e.startBox(); }, "12.5",
         [](const KX::Parameter& p) { return p.startValue() == 12.5; }},
        {"end", [](const ParameterEditorWidget& e) -> QAbstractSpinBox* { return e.endBox(); }, "55",
         [](const KX::Parameter& p) { return p.endValue() == 55; }},
        {"repetitions", [](const ParameterEditorWidget& e) -> QAbstractSpinBox* { return e.repetitionsBox(); }, "2.5",
         [](const KX::Parameter& p) { return p.repetition() == 2.5; }},
        {"shift", [](const ParameterEditorWidget& e) -> QAbstractSpinBox* { return e.shiftBox(); }, "-35",
         [](const KX::Parameter& p) { return p.shift() == -0.35; }},
        {"fan shift", [](const ParameterEditorWidget& e) -> QAbstractSpinBox* { return e.fanShiftBox(); }, "45",
         [](const KX::Parameter& p) { return p.fanAmount() == 0.45; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorFixture f;
        QAbstractSpinBox* box = c.box(*f.editor);
        // The bytes of the whole show are compared, so a change outside the parameter would be
        // noticed too.
        const std::string before = PanelDocument::bytes(*f.document.show);
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(c.stored(*f.parameter));
        // Typing "123" passes through 1 and 12; had each key been recorded, there would be more
        // than one step here.
        ASSERT_EQ(f.steps(), 1);
        EXPECT_EQ(f.document.stack()->text(0), QStringLiteral("Change Parameter"));
        const std::string after = PanelDocument::bytes(*f.document.show);
        f.document.stack()->undo();
        EXPECT_EQ(PanelDocument::bytes(*f.document.show), before);
        f.document.stack()->redo();
        // Redo is held to the exact result of the typing, not just to some change.
        EXPECT_EQ(PanelDocument::bytes(*f.document.show), after);
    }
}

// Pages and source kinds are one apart: page 0 is kind 1 and page 2 is kind 3. The switch must
// store the kind, and one undo must bring the old one back.
TEST(ParameterEditorWidget, APageSwitchIsOneStepThatUndoes)
{
    EditorFixture f;
    f.parameter->setSourceKind(1);
    f.editor->refresh();
    // Guards the start: if page 2 were already open, the switch below would do nothing.
    ASSERT_EQ(f.editor->sourceTabs()->currentIndex(), 0);
    f.editor->sourceTabs()->setCurrentIndex(2);
    EXPECT_EQ(f.parameter->sourceKind(), 3u);
    ASSERT_EQ(f.steps(), 1);
    EXPECT_EQ(f.document.stack()->text(0), QStringLiteral("Change Parameter"));
    f.document.stack()->undo();
    EXPECT_EQ(f.parameter->sourceKind(), 1u);
}

// On the waveform the press decides what it holds: both values between the lines, else the
// nearer side, within half a percent of the range.
TEST(ParameterEditorWidget, WaveformPressGrabsBothValuesOrOneSide)
{
    // A case gives the start value, the rows of press and move, and the expected values. Half a
    // percent of the range is 0.5 here. Row 71 is 29.70, below 30 + 0.5, so the start is held; row
    // 100 is 0.99, above 0 + 0.5, so both values are held. Moving from row 50 to 40 adds 9.90 to
    // both, but the end already stands at its maximum of 100.
    struct Case
    {
        double startAtPress;
        int pressRow;
        int moveRow;
        double start;
        double end;
    };
    // Row r is 100 - r / 1.01 units: row 50 is 50.5, row 0 is 100, row 100 is 0.99.
    const Case cases[] = {
        {0, 50, 50, 0.0, 100.0},                   // between the lines: nothing changes
        {0, 50, 40, 10.0 / 1.01, 100.0},           // ten rows up moves both; the end is clamped at 100
        {0, 100, 100, 0.0, 100.0},                 // 0.99 still lies inside the band
        {30, 71, 71, 100.0 - 71 / 1.01, 100.0},    // below start + 0.5: the start follows
        {30, 0, 10, 30.0, 100.0 - 10 / 1.01},      // the top row holds the end value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressRow * 1000 + c.moveRow);
        EditorFixture f;
        // The end stays at the fixture's 100; just the start differs between the cases.
        f.parameter->setStartValue(c.startAtPress);
        // The column stays at 100, so the gesture moves the values and not a position.
        EditorFixture::drag(f.editor->waveFormWidget(), Qt::LeftButton, QPoint(100, c.pressRow), QPoint(100, c.moveRow));
        EXPECT_NEAR(f.parameter->startValue(), c.start, 1e-9);
        EXPECT_NEAR(f.parameter->endValue(), c.end, 1e-9);
        // A gesture that changed something is one step; one that changed nothing is none.
        const bool changed = c.start != c.startAtPress || c.end != 100.0;
        ASSERT_EQ(f.steps(), changed ? 1 : 0);
        if (changed) {
            EXPECT_EQ(f.document.stack()->text(0), QStringLiteral("Change Source of Parameter"));
            // One undo must restore both values, even when the drag moved them together.
            f.document.stack()->undo();
            EXPECT_EQ(f.parameter->startValue(), c.startAtPress);
            EXPECT_EQ(f.parameter->endValue(), 100.0);
        }
    }
}

// A range without extent, or a view one pixel wide, takes no mouse input and paints.
TEST(ParameterEditorWidget, DegenerateViewsIgnoreTheMouse)
{
    // Each variant takes away an extent that pixels are converted with: the range becomes 5 - 5 =
    // 0, or a width of 1 leaves 1 - 1 = 0 columns to divide by. Mouse handling and painting both
    // have to cope with that.
    for (bool flatRange : {true, false}) {
        SCOPED_TRACE(flatRange);
        EditorFixture f;
        if (flatRange) {
            KX::ParameterDescriptor range = f.parameter->descriptor();
            range.minimum = range.maximum = 5;
            f.parameter->setDescriptor(range);
        } else {
            EditorFixture::sizeContents(f.editor->waveFormWidget(), 1, 101);
            EditorFixture::sizeContents(f.editor->outputWidget(), 1, 101);
        }
        // Read after the range was changed, so the comparison below is about the drags alone.
        const double start = f.parameter->startValue();
        const double end = f.parameter->endValue();
        EditorFixture::drag(f.editor->waveFormWidget(), Qt::LeftButton, QPoint(0, 50), QPoint(0, 10));
        // The output view depends on the same conversion, so it gets the same drag.
        EditorFixture::drag(f.editor->outputWidget(), Qt::LeftButton, QPoint(0, 50), QPoint(0, 10));
        EXPECT_EQ(f.parameter->startValue(), start);
        EXPECT_EQ(f.parameter->endValue(), end);
        EXPECT_EQ(f.parameter->repetition(), 1.0);
        // grab() renders the widget, which runs the painting code on the view without extent.
        EXPECT_FALSE(f.editor->waveFormWidget()->grab().isNull());
        EXPECT_FALSE(f.editor->outputWidget()->grab().isNull());
        EXPECT_EQ(f.steps(), 0);
    }
}

// Output drags start from the values at the press: one step per drag that changed something.
TEST(ParameterEditorWidget, OutputDragsSetRepetitionShiftAndSampling)
{
    // The button chooses the value: left repetition, right shift, middle sampling. from and to are
    // pixel columns, so 100 to 150 is 0.5 to 0.75.
    struct Case
    {
        const char* what;
        Qt::MouseButton button;
        double repetition;
        double shift;
        int sampling;
        int from;
        int to;
        double expected;
        int steps;
    };
    // With 2 repetitions the first ends at 0.5; dragged to 0.75, it leaves 1 / 0.75 = 1.333. A
    // shift of 0.1 dragged right by 0.3 becomes 0.1 - 0.3 = -0.2. Sampling 4 means steps 1/4 wide:
    // 0.25 wider gives 1/2 and so 2 samples, 0.25 narrower gives no width and is stored as 0.
    const Case cases[] = {
        {"repetition 2, 0.5 to 0.75", Qt::LeftButton, 2, 0, 0, 100, 150, 1.0 / 0.75, 1},
        {"left press in place", Qt::LeftButton, 2, 0, 0, 100, 100, 2, 0},
        {"shift 0.1, 0.2 to 0.5", Qt::RightButton, 1, 0.1, 0, 40, 100, -0.2, 1},
        {"shift 0.1, 0.2 to 0", Qt::RightButton, 1, 0.1, 0, 40, 0, 0.3, 1},
        {"sampling 4, right by 0.25", Qt::MiddleButton, 1, 0, 4, 100, 150, 2, 1},
        {"sampling 4, left by 0.25", Qt::MiddleButton, 1, 0, 4, 100, 50, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorFixture f;
        // All three values are set in each case, but just the one that belongs to the button is
        // read afterwards.
        f.parameter->setRepetition(c.repetition);
        f.parameter->setShift(c.shift);
        f.parameter->setSampling(uint32_t(c.sampling));
        EditorFixture::drag(f.editor->outputWidget(), c.button, QPoint(c.from, 50), QPoint(c.to, 50));
        const double got = c.button == Qt::LeftButton    ? f.parameter->repetition()
                           : c.button == Qt::RightButton ? f.parameter->shift()
                                                         : double(f.parameter->sampling());
        EXPECT_NEAR(got, c.expected, 1e-9);
        // A press in place records nothing, even though the gesture was started and ended.
        ASSERT_EQ(f.steps(), c.steps);
        if (c.steps) {
            EXPECT_EQ(f.document.stack()->text(0), QStringLiteral("Change Repetition, Shift and Sampling of Parameter"));
        }
    }
}

// Goes through one path step by step, so each part depends on the points and the step count left
// by the part before.
TEST(ParameterEditorWidget, PathPressesInsertSelectAndRemovePoints)
{
    EditorFixture f;
    f.parameter->setSourceKind(3);
    f.editor->refresh();
    // The path starts with its two end points, at indexes 0 and 1; they can be selected but not
    // removed.
    ASSERT_EQ(f.parameter->points().size(), 2u);
    TimeLine::ParameterEditorWaveFormWidget* view = f.editor->waveFormWidget();
    const auto click = [view](Qt::MouseButton button, QPoint at) {
        EditorFixture::mouse(view, QEvent::MouseButtonPress, button, at);
        EditorFixture::mouse(view, QEvent::MouseButtonRelease, button, at);
    };
    // A right click on empty space or on an end point removes nothing and records nothing.
    click(Qt::RightButton, QPoint(100, 20));
    click(Qt::RightButton, QPoint(0, 100));
    EXPECT_EQ(f.parameter->points().size(), 2u);
    EXPECT_EQ(view->selectedPoint(), -1);
    EXPECT_EQ(f.steps(), 0);
    // A left press on empty space inserts a point there, Linear, and selects it.
    EditorFixture::drag(view, Qt::LeftButton, QPoint(100, 20), QPoint(120, 30));
    ASSERT_EQ(f.parameter->points().size(), 3u);
    // Points are ordered by position, so one inserted between the ends gets index 1.
    EXPECT_EQ(view->selectedPoint(), 1);
    EXPECT_EQ(f.parameter->points()[1].kind, 2u);
    // The press put the point at column 100; the drag carried it to column 120, which is 120 / 200
    // = 0.6. Inserting and dragging count as one gesture and one step.
    EXPECT_NEAR(f.parameter->points()[1].position, 0.6, 1e-9);
    EXPECT_TRUE(f.editor->segmentPositionBox()->isEnabled());
    ASSERT_EQ(f.steps(), 1);
    EXPECT_EQ(f.document.stack()->text(0), QStringLiteral("Change Source of Parameter"));
    // The last point: no segment type, its position fixed; selecting it is no step.
    click(Qt::LeftButton, QPoint(201, 0));
    EXPECT_EQ(view->selectedPoint(), 2);
    EXPECT_EQ(f.steps(), 1);
    EXPECT_FALSE(f.editor->segmentTypeCombo()->isEnabled());
    EXPECT_FALSE(f.editor->segmentPositionBox()->isEnabled());
    // A right click on the middle point removes it.
    const QPoint middle(qRound(0.6 * 201), qRound((100 - f.parameter->points()[1].value) * 1.01));
    click(Qt::RightButton, middle);
    EXPECT_EQ(f.parameter->points().size(), 2u);
    ASSERT_EQ(f.steps(), 2);
    // Back at its two end points, the path is cleared already: no step.
    f.editor->resetButton()->click();
    EXPECT_EQ(f.steps(), 2);
    // Adds a point again, so the button has something to clear; that is step 3, and clearing it is
    // step 4.
    EditorFixture::drag(view, Qt::LeftButton, QPoint(100, 20), QPoint(120, 30));
    ASSERT_EQ(f.steps(), 3);
    f.editor->resetButton()->click();
    ASSERT_EQ(f.steps(), 4);
    EXPECT_EQ(f.parameter->points().size(), 2u);
    EXPECT_EQ(f.document.stack()->text(3), QStringLiteral("Clear Parameter Path"));
}

// A range that is too narrow must leave the parameter untouched even though the dialog was
// accepted; a usable one is a single step.
TEST(ParameterEditorWidget, RangeDialogNeedsATenthOfAThousandth)
{
    struct Case
    {
        double minimum;
        double maximum;
        int steps;
    };
    const Case cases[] = {{0, 0.0005, 0}, {-10, 10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maximum);
        EditorFixture f;
        const std::string before = PanelDocument::bytes(*f.parameter);
        // Plays the user: it fills the dialog's boxes and returns the result the editor sees as
        // the dialog's answer.
        f.prompt.dialogScript = [&c](QDialog& dialog) {
            // Casting to a reference throws if a different dialog appears, so an unexpected one
            // can't pass as this one.
            auto& range = dynamic_cast<ParameterRangeDialog&>(dialog);
            range.minimumBox()->setValue(c.minimum);
            range.maximumBox()->setValue(c.maximum);
            return int(QDialog::Accepted);
        };
        f.editor->adjustRangeButton()->click();
        ASSERT_EQ(f.steps(), c.steps);
        if (c.steps == 0) {
            // The step count alone would miss a direct write, so the bytes are compared as well.
            EXPECT_EQ(PanelDocument::bytes(*f.parameter), before);
            continue;
        }
        EXPECT_EQ(f.document.stack()->text(0), QStringLiteral("Change Parameter Range"));
        // These follow from the new range of -10 to 10: the defaults move to its two ends, and the
        // tolerance of 0.2 is a hundredth of its extent of 20.
        EXPECT_DOUBLE_EQ(f.parameter->descriptor().step, 1.0);
        EXPECT_DOUBLE_EQ(f.parameter->descriptor().defaultStart, -10.0);
        EXPECT_DOUBLE_EQ(f.parameter->descriptor().defaultEnd, 10.0);
        EXPECT_DOUBLE_EQ(f.editor->grabTolerance(), 0.2);
    }
}

// Returns the show's folder of variables and adds one if there is none. A new folder goes straight
// into the show, so it is no undo step and does not disturb the counts below.
KX::ShowFileItem* variablesOf(KX::Show* show)
{
    KX::ShowFileItem* folder = show->firstChildOfType(KX::TypeId::Variables);
    if (!folder) {
        folder = KX::ShowFileItem::create(KX::TypeId::Variables);
        show->appendChild(folder);
    }
    return folder;
}

TEST(ParameterEditorWidget, AddingAVariableRecordsTwoStepsAndLinksTheNewRow)
{
    EditorFixture f;
    KX::ShowFileItem* folder = variablesOf(f.document.show);
    // Takes the name "Variable 1", so the editor has to propose "Variable 2".
    KXPanelTest::addNamed<KX::Variable>(folder, "Variable 1");
    // The variable was added behind the editor's back, so its list is filled again by hand.
    f.editor->updateVariableComboBox();
    QStringList offered;
    // One answer per name prompt, taken in order; the list must hold as many as the editor asks
    // for, since takeFirst() needs a non-empty list.
    QStringList typed = {QStringLiteral("#2"), QStringLiteral("  Speed  ")};
    f.prompt.dialogScript = [&](QDialog& dialog) {
        auto* input = dynamic_cast<QInputDialog*>(&dialog);
        // Any dialog other than the name prompt is a message and is confirmed with Ok, after which
        // the editor asks again.
        if (!input)
            return int(QMessageBox::Ok);
        // Noted before it is overwritten. The second proposal is "Variable 2" again, so the
        // refused "#2" is not carried over.
        offered << input->textValue();
        input->setTextValue(typed.takeFirst());
        return int(QDialog::Accepted);
    };
    f.editor->addVariableButton()->click();
    // "#…" addresses a child by index: refused, and asked again.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Variable 2"), QStringLiteral("Variable 2")}));
    ASSERT_EQ(f.steps(), 2);
    // The blanks around the typed "  Speed  " are gone in both the step's text and the name.
    EXPECT_EQ(f.document.stack()->text(0), QStringLiteral("Add Variable Speed"));
    EXPECT_EQ(f.document.stack()->text(1), QStringLiteral("Select Varriable"));
    ASSERT_NE(f.parameter->variable(), nullptr);
    // The new variable is the last child of the folder, and the parameter links to that very item.
    EXPECT_EQ(f.parameter->variable(), folder->child(folder->childCount() - 1));
    EXPECT_EQ(f.parameter->variable()->name(), "Speed");
    EXPECT_EQ(f.editor->variableCombo()->currentText(), QStringLiteral("Speed"));
}

TEST(ParameterEditorWidget, WaveformWheelWrapsRoundTheList)
{
    struct Case
    {
        int fromRow;
        int delta;
        int toRow;
    };
    // The list has 33 rows, 0 to 32, and a notch moves by one. From row 32 two notches give 34,
    // less 33 is row 1; one notch down from row 0 gives -1, which becomes 32.
    const Case cases[] = {{0, 240, 2}, {32, 240, 1}, {0, -120, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromRow * 1000 + c.delta);
        EditorFixture f;
        f.editor->waveformCombo()->setCurrentIndex(c.fromRow);
        EditorFixture::wheel(f.editor->waveFormWidget(), c.delta);
        EXPECT_EQ(f.editor->waveformCombo()->currentIndex(), c.toRow);
        // Compared through the row's data, because rows are not in the order of the stored types:
        // row 15 stores type 1.
        EXPECT_EQ(int(f.parameter->waveformType()), f.editor->waveformCombo()->currentData().toInt());
    }
}

TEST(ParameterEditorWidget, Screenshot)
{
    EditorFixture f;
    f.parameter->setWaveform(1);
    f.parameter->setRepetition(2);
    f.editor->refresh();
    f.editor->resize(640, 720);
    // Replaces the fixture's size, so its pixel conversions do not hold in this test.
    f.editor->waveFormWidget()->setFixedSize(260, 200);
    f.editor->outputWidget()->setFixedSize(260, 140);
    EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(f.editor->grab().toImage(), QStringLiteral("parametereditor")));
    // The field is black with the green start line at the bottom and the red end line at the top.
    const QImage view = f.editor->waveFormWidget()->grab().toImage();
    // The contents without the frame, so the first and last rows sampled belong to the curve's
    // field and not to its border.
    const QRect contents = f.editor->waveFormWidget()->contentsRect();
    // The start value 0 is the range's minimum and thus lies on the last row; the end value 100
    // lies on the first.
    const QColor bottom = view.pixelColor(contents.center().x() + 37, contents.bottom());
    const QColor top = view.pixelColor(contents.center().x() + 37, contents.top());
    // Loose limits on the red and green channels tell the two lines apart without fixing their
    // exact shades.
    EXPECT_GT(bottom.green(), 100);
    EXPECT_LT(bottom.red(), 100);
    EXPECT_GT(top.red(), 100);
    EXPECT_LT(top.green(), 100);
}

} // namespace
