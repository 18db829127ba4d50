// The shift and change colours dialogs against a recording host: which previews they ask for,
// how slider and spin box follow each other, and that OK commits and Cancel reverts.

#include "tests/app/timeline/support/guienvironment.h"

#include "app/animationeditor/dialogs/changecolorsdialog.h"
#include "app/animationeditor/dialogs/selectionchangehost.h"
#include "app/animationeditor/dialogs/shiftcolorsdialog.h"
#include "engine/geometry/kernel/coloroperation.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSlider>

#include <string>
#include <vector>

namespace {

using namespace KXTimelineGuiTest;

void grabToFile(QWidget& widget, const char* name)
{
    EXPECT_TRUE(saveScreenshot(widget.grab().toImage(), QString::fromLatin1(name)));
}

// Records each call; a colour operation is recorded by what it makes of a few colours.
class RecordingHost : public AnimationEditor::SelectionChangeHost
{
  public:
    void shiftSelectionColors(double amount) override { shifts.push_back(amount); }
    void applyColorOperationToSelection(KX::ColorOperation& operation) override
    {
        std::vector<uint32_t> out;
        for (uint32_t c : probes)
            out.push_back(operation.applyToColor(c));
        KX::PathNode node;
        // Starts with three equal reds and then checks that they are still equal, so an operation
        // that skipped the accent or the outgoing colour would differ. One that leaves red as it
        // is passes too.
        node.colourIn = node.colourOut = node.accentColour = 0xffff0000u;
        const KX::PathNode mapped = operation.applyToNode(node);
        accentsToo = mapped.accentColour == mapped.colourIn && mapped.colourOut == mapped.colourIn;
        results.push_back(out);
    }
    void commitSelectionChange(const QString& text) override { commits.push_back(text.toStdString()); }
    void revertSelectionChange() override { ++reverts; }

    // Each operation is run over these as it arrives, so a test sets them before it changes a
    // value in the dialog.
    std::vector<uint32_t> probes{0xffff0000u};
    // Every preview appends, so front() is the first request, back() the latest, and an empty list
    // means that none was made.
    std::vector<double> shifts;
    std::vector<std::vector<uint32_t>> results;
    std::vector<std::string> commits;
    bool accentsToo = false;
    int reverts = 0;
};

TEST(ColorDialogsTest, ShiftSliderAndBoxFollowEachOtherAndPreviewTheBox)
{
    RecordingHost host;
    AnimationEditor::ShiftColorsDialog dialog(host);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Shift Colors"));
    // The slider counts tenths of the box's unit: 25 there is 2.5 in the box, and -1.0 in the box
    // is -10 on the slider.
    dialog.ui.horizontalSliderShift->setValue(25);
    EXPECT_DOUBLE_EQ(dialog.ui.doubleSpinBoxShift->value(), 2.5);
    dialog.ui.doubleSpinBoxShift->setValue(-1.0);
    EXPECT_EQ(dialog.ui.horizontalSliderShift->value(), -10);
    ASSERT_FALSE(host.shifts.empty());
    // A first entry of 2.5 shows that opening the dialog asked for no shift. Comparing just the
    // two ends leaves room for repeated previews while slider and box set each other.
    EXPECT_DOUBLE_EQ(host.shifts.front(), 2.5);
    EXPECT_DOUBLE_EQ(host.shifts.back(), -1.0);
    dialog.ui.buttonBox->button(QDialogButtonBox::Ok)->click();
    // The whole list is compared, so a second commit would fail as well.
    EXPECT_EQ(host.commits, std::vector<std::string>{"Change Colors of Selection"});
    EXPECT_EQ(host.reverts, 0);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    grabToFile(dialog, "shift-colors-dialog");
}

TEST(ColorDialogsTest, ChangeOperationTable)
{
    struct Case
    {
        // Hue is in degrees, the other two in percent. Turning by 180 or -180 takes red to cyan
        // alike, and raising value by 100 takes the half red 0x80 to 0xff without running over.
        double hue, saturation, value;
        uint32_t probe, expected;
    } cases[] = {
        {180, 0, 0, 0xffff0000u, 0xff00ffffu},
        {-180, 0, 0, 0xffff0000u, 0xff00ffffu},
        {0, -100, 0, 0x80ff0000u, 0x80ffffffu},  // grey at full value, alpha kept
        {0, 0, 100, 0xff800000u, 0xffff0000u},
        {0, 0, -100, 0xff00ff00u, 0xff000000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hue << " " << c.saturation << " " << c.value);
        RecordingHost host;
        host.probes = {c.probe};
        AnimationEditor::ChangeColorsDialog dialog(host);
        dialog.ui.doubleSpinBoxHue->setValue(c.hue);
        dialog.ui.doubleSpinBoxSaturation->setValue(c.saturation);
        dialog.ui.doubleSpinBoxValue->setValue(c.value);
        // Guards back(), which is undefined on an empty vector. The number of previews is left
        // open, because a Qt spin box given the value it already holds sends no change.
        ASSERT_FALSE(host.results.empty());
        EXPECT_EQ(host.results.back().front(), c.expected);
        EXPECT_TRUE(host.accentsToo);
    }
}

TEST(ColorDialogsTest, TypedPercentSnapsToTheSlidersTenths)
{
    RecordingHost host;
    // A grey at half value: raising saturation by s gives a red whose blue is (1 - s) of its red.
    host.probes = {0xff808080u};
    AnimationEditor::ChangeColorsDialog dialog(host);
    dialog.ui.horizontalSliderSaturation->setValue(500);
    // 12.34 percent is 123.4 slider steps. The slider holds whole steps and takes 123, and the box
    // is then set back to 12.3.
    dialog.ui.doubleSpinBoxSaturation->setValue(12.34);
    EXPECT_EQ(dialog.ui.horizontalSliderSaturation->value(), 123);
    EXPECT_DOUBLE_EQ(dialog.ui.doubleSpinBoxSaturation->value(), 12.3);
    const uint32_t previewed = host.results.back().front();
    const uint32_t red = (previewed >> 16) & 0xffu, blue = previewed & 0xffu;
    // With red at 128, blue should be near 128 * 0.877 = 112.3. The tolerance covers rounding to
    // whole channel values and the one degree by which the hue misses pure red.
    EXPECT_NEAR(double(blue), red * (1 - 0.123), 2.0);
    // The grey took hue 359 degrees (shift 0): red, with a trace of blue.
    EXPECT_GE(red, blue);
}

TEST(ColorDialogsTest, CancelAndEscapeRevert)
{
    RecordingHost host;
    AnimationEditor::ChangeColorsDialog dialog(host);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Change Colors"));
    // Gives Cancel a previewed change to take back.
    dialog.ui.doubleSpinBoxHue->setValue(45);
    grabToFile(dialog, "change-colors-dialog");
    dialog.ui.buttonBox->button(QDialogButtonBox::Cancel)->click();
    // Exactly one revert: the button's click and the closing of the dialog must not each ask for
    // it.
    EXPECT_EQ(host.reverts, 1);
    EXPECT_TRUE(host.commits.empty());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    RecordingHost shiftHost;
    AnimationEditor::ShiftColorsDialog shift(shiftHost);
    shift.show();
    // QDialog answers Escape with reject() and no button is clicked, so the revert has to hang on
    // the rejection and not on the Cancel button.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&shift, &escape);
    EXPECT_EQ(shiftHost.reverts, 1);
    EXPECT_TRUE(shiftHost.commits.empty());
}

} // namespace

namespace {

TEST(ColorDialogsTest, GreyTakesHue359PlusTheShiftWhenSaturated)
{
    RecordingHost host;
    host.probes = {0xff808080u};
    AnimationEditor::ChangeColorsDialog dialog(host);
    // Grey has no hue of its own and counts as 359 degrees; 359 + 60 = 419 wraps round to 59.
    dialog.ui.doubleSpinBoxHue->setValue(60);
    dialog.ui.doubleSpinBoxSaturation->setValue(100);
    // Hue 59: full red, green just below it, no blue, at the grey's value.
    const uint32_t c = host.results.back().front();
    EXPECT_EQ((c >> 16) & 0xffu, 0x80u);
    // At 59 degrees green is 59/60 of red: 128 * 59 / 60 is about 125.9, or 0x7e. The upper bound
    // rules out 60 degrees, where green would equal red.
    EXPECT_GE((c >> 8) & 0xffu, 0x7cu);
    EXPECT_LT((c >> 8) & 0xffu, 0x80u);
    EXPECT_EQ(c & 0xffu, 0u);
    EXPECT_EQ(c >> 24, 0xffu);
}

} // namespace
