/*
 * Drives an AttributeSlider through its own child widgets and checks two results: the calls its
 * host records and the state the other widgets end in. A test builds an attribute, binds it with
 * one value per fixture, acts on one widget, then compares the whole call list, so a missing,
 * extra or reordered call fails. Values are fractions from 0 to 1 at the host, percent in the spin
 * box and millionths on the fader: 0.2 is 20.0 and 200000. The NamedValues tests need no fader and
 * fill a plain combo box directly.
 */
#include "app/lighting/attributefaders/attributeslider.h"
#include "app/lighting/attributefaders/namedvalues.h"
#include "app/lighting/keys/digicheck.h"
#include "app/lighting/keys/digipush.h"
#include "app/widgets/multislider.h"

#include <QBuffer>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/app/lighting/attributefaders/faderfixture.h"
#include "tests/support/widgetapplication.h"

using namespace KXTest;
using Calls = std::vector<RecordingFaderHost::Call>;

namespace {

// One attribute fader over a recording host, found by the object names of its form.
struct Fader
{
    // A null host stands for a fader without a programmer. The fader gets a pointer to the member
    // below, so host must stay declared before fader: it is then built first and destroyed last.
    explicit Fader(bool withHost = true) : fader(withHost ? &host : nullptr) { fader.resize(110, 428); }
    void bind(const KX::Lighting::Attribute& a, Qt::CheckState state, const std::vector<double>& values)
    {
        fader.setAttribute(a, state, values);
    }
    template <class T>
    T* child(const char* name)
    {
        // The lookup needs both the object name and the widget type to match, so renaming a widget
        // in the form fails here with the searched name in the message.
        T* w = fader.findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QDoubleSpinBox* spin() { return child<QDoubleSpinBox>("doubleSpinBoxValue"); }
    MultiSlider* slider() { return child<MultiSlider>("sliderValue"); }
    QComboBox* names() { return child<QComboBox>("comboBoxNamedValue"); }
    DigiCheck* store() { return child<DigiCheck>("checkBoxStore"); }
    DigiPush* flash() { return child<DigiPush>("buttonFlash"); }

    RecordingFaderHost host;
    AttributeSlider fader;
};

// The ranges touch and overlap on purpose. 0.3 ends Open and starts Stars, and Dots lies wholly
// inside Stars, so its middle 0.47 also belongs to Stars. The tests on selection order depend on
// these numbers.
std::vector<KX::Lighting::AttributeRange> gobos()
{
    return {range("Open", 0.0, 0.1, 0.3), range("Stars", 0.3, 0.4, 0.5), range("Dots", 0.45, 0.47, 0.5)};
}

}  // namespace

TEST(AttributeSlider, BindingShowsTheFirstValueAndGhostsTheOthersWithoutProgramming)
{
    Fader f;
    const auto gobo = attribute("Gobo Wheel", gobos());
    // Three fixtures with different values: the first one, 0.2, becomes the shown value, and the
    // key is half lit as only part of the selection is stored.
    f.bind(*gobo, Qt::PartiallyChecked, {0.2, 0.5, 0.5});
    EXPECT_EQ(f.slider()->value(), 200000);
    // Every fixture keeps its mark, including the first under the main handle and both equal ones
    // at 0.5; duplicates are not merged.
    EXPECT_EQ(f.slider()->marks, (std::vector<int>{200000, 500000, 500000}));
    EXPECT_DOUBLE_EQ(f.spin()->value(), 20.0);
    EXPECT_EQ(f.store()->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(f.names()->count(), 3);
    // 0.2 lies in Open, which runs from 0.0 to 0.3.
    EXPECT_EQ(f.names()->currentIndex(), 0);
    EXPECT_EQ(f.child<QLabel>("labelName")->text(), QStringLiteral("Gobo Wheel"));
    EXPECT_FALSE(f.child<QLabel>("labelImage")->pixmap()->isNull());
    EXPECT_EQ(f.fader.attributeName(), "Gobo Wheel");
    // Binding moves the same widgets a user moves, yet must stay silent. Otherwise merely
    // selecting fixtures would program the first one's value for all of them.
    EXPECT_TRUE(f.host.calls.empty());
    EXPECT_EQ(f.fader.storeKey(), f.store());
}

TEST(AttributeSlider, EachWayOfChangingTheValueProgramsItOnce)
{
    struct Case
    {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*act)(Fader&);
        // The fraction the host should receive, followed by the fader position in millionths and
        // the combo index left after the action, where -1 means no named value.
        double programmed;
        int faderPosition;
        int namedIndex;
    };
    // Each action goes through the value and back to the named values. 37.5 percent programs
    // 0.375, moves the fader to 375000 and selects Stars. Picking entry 2, Dots, programs its
    // middle 0.47, but the entry shown afterwards is 1, because Stars also holds 0.47 and comes
    // first. 60 percent lies in no range, so the selection goes to -1.
    const Case cases[] = {
        {"spin box", [](Fader& f) { f.spin()->setValue(37.5); }, 0.375, 375000, 1},
        {"spin box outside every range", [](Fader& f) { f.spin()->setValue(60.0); }, 0.6, 600000, -1},
        // The spin box keeps two decimals and moves the fader onto the rounded value.
        {"fader", [](Fader& f) { f.slider()->setValue(123456); }, 0.1235, 123500, 0},
        {"named value", [](Fader& f) { f.names()->setCurrentIndex(2); }, 0.47, 470000, 1},
        {"range start", [](Fader& f) { f.spin()->setValue(30.0); }, 0.3, 300000, 0},
        {"range end", [](Fader& f) { f.spin()->setValue(50.0); }, 0.5, 500000, 1},
    };
    const auto gobo = attribute("Gobo", gobos());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new fader for each case keeps calls and widget state from leaking into the next one.
        Fader f;
        // Bound unchecked, so a checked key afterwards can only come from the change itself.
        f.bind(*gobo, Qt::Unchecked, {0.2, 0.5, 0.5});
        c.act(f);
        // The full list is compared, since the spin box, fader and combo box update one another
        // and an echo between them would show up as a second call.
        EXPECT_EQ(f.host.calls, (Calls{update("Gobo", c.programmed)}));
        EXPECT_EQ(f.slider()->value(), c.faderPosition);
        EXPECT_EQ(f.store()->checkState(), Qt::Checked);
        // One value for the whole selection now: the ghost handles go.
        EXPECT_TRUE(f.slider()->marks.empty());
        EXPECT_EQ(f.names()->currentIndex(), c.namedIndex);
    }
}

// Press programs 1.0 and release programs the value held before the press, so the two events form
// a pair and the old value has to survive between them.
TEST(AttributeSlider, FlashProgramsFullWhileHeldThenTheOldValue)
{
    const auto dimmer = attribute("Dimmer");
    {
        Fader f;
        f.bind(*dimmer, Qt::Unchecked, {0.4});
        QTest::mousePress(f.flash(), Qt::LeftButton);
        EXPECT_EQ(f.host.calls, (Calls{update("Dimmer", 1.0)}));
        EXPECT_DOUBLE_EQ(f.spin()->value(), 100.0);
        QTest::mouseRelease(f.flash(), Qt::LeftButton);
        EXPECT_EQ(f.host.calls, (Calls{update("Dimmer", 1.0), update("Dimmer", 0.4)}));
        // Stored with its old value although it was not stored before.
        EXPECT_EQ(f.store()->checkState(), Qt::Checked);
    }
    {
        // A value already at full does not change on press or on release, so flashing it leaves
        // the programmer untouched.
        Fader f;
        f.bind(*dimmer, Qt::Checked, {1.0});
        QTest::mousePress(f.flash(), Qt::LeftButton);
        QTest::mouseRelease(f.flash(), Qt::LeftButton);
        EXPECT_TRUE(f.host.calls.empty());
    }
}

TEST(AttributeSlider, StoreKeyProgramsOrClearsTheAttribute)
{
    const auto zoom = attribute("Zoom");
    Fader f;
    // Two different values, so the test can see whether the ghost handles survive each step.
    f.bind(*zoom, Qt::Checked, {0.2, 0.7});
    // The programmer's storeAll(false) arrives as setChecked.
    f.store()->setChecked(false);
    EXPECT_EQ(f.host.calls, (Calls{clear("Zoom")}));
    // Widgets stay as they were.
    EXPECT_EQ(f.slider()->marks, (std::vector<int>{200000, 700000}));
    EXPECT_DOUBLE_EQ(f.spin()->value(), 20.0);
    // Emptied so that the next comparison sees only what checking the key again sends.
    f.host.calls.clear();
    f.store()->setChecked(true);
    // The value sent is the one still shown, 0.2 from the first fixture. It now holds for the
    // whole selection, which is why the marks go here but stayed when the key was cleared.
    EXPECT_EQ(f.host.calls, (Calls{update("Zoom", 0.2)}));
    EXPECT_TRUE(f.slider()->marks.empty());

    // Partially checked to checked is no toggle and programs nothing.
    Fader partial;
    partial.bind(*zoom, Qt::PartiallyChecked, {0.2, 0.7});
    partial.store()->setChecked(true);
    EXPECT_TRUE(partial.host.calls.empty());
}

TEST(AttributeSlider, ClickingTheStoreKeyStoresTheShownValueOnceOrClearsIt)
{
    // The key is tri-state: a click steps unchecked -> partly -> checked -> unchecked.
    struct Case
    {
        // The state given at binding, then the calls and the state expected after one click.
        Qt::CheckState bound;
        Calls firstClick;
        Qt::CheckState afterFirst;
    };
    const Case cases[] = {
        // Stored at once, and lit fully rather than half.
        {Qt::Unchecked, {update("Zoom", 0.3)}, Qt::Checked},
        // Partly to fully checked is no toggle: nothing is sent.
        {Qt::PartiallyChecked, {}, Qt::Checked},
        {Qt::Checked, {clear("Zoom")}, Qt::Unchecked},
    };
    const auto zoom = attribute("Zoom");
    for (const Case& c : cases) {
        // Names the failing case by Qt's numeric check state: 0 unchecked, 1 partly checked, 2
        // checked.
        SCOPED_TRACE(int(c.bound));
        Fader f;
        f.bind(*zoom, c.bound, {0.3, 0.6});
        f.fader.show();
        QTest::mouseClick(f.store(), Qt::LeftButton);
        EXPECT_EQ(f.host.calls, c.firstClick);
        EXPECT_EQ(f.store()->checkState(), c.afterFirst);
        // Each click is judged alone, so the first click's calls are dropped before the second.
        f.host.calls.clear();
        // The next click never leaves the key half lit.
        QTest::mouseClick(f.store(), Qt::LeftButton);
        // The second click does the opposite of where the first ended. Bound unchecked, the first
        // stores 0.3 and the second clears; bound checked, the first clears and the second stores
        // 0.3 again.
        EXPECT_EQ(f.host.calls, c.afterFirst == Qt::Checked ? Calls{clear("Zoom")} : Calls{update("Zoom", 0.3)});
        EXPECT_NE(f.store()->checkState(), Qt::PartiallyChecked);
    }
}

TEST(AttributeSlider, WithoutValuesOnlyTheNameIsBoundAndTouchingProgramsNormally)
{
    const auto fog = attribute("Fog", gobos());
    Fader f;
    // An empty value list outweighs the other arguments: the checked state is not taken over and
    // the attribute's three ranges do not reach the combo box.
    f.bind(*fog, Qt::Checked, {});
    EXPECT_EQ(f.child<QLabel>("labelName")->text(), QStringLiteral("Fog"));
    EXPECT_EQ(f.names()->count(), 0);
    EXPECT_EQ(f.store()->checkState(), Qt::Unchecked);
    EXPECT_DOUBLE_EQ(f.spin()->value(), 0.0);
    const QPixmap* image = f.child<QLabel>("labelImage")->pixmap();
    // A label that never had a picture may return a null pointer or an empty pixmap, and both
    // count as no picture.
    EXPECT_TRUE(!image || image->isNull());
    // The name was bound even without values, so the first touch can program under it: 10 percent
    // becomes 0.1.
    f.spin()->setValue(10.0);
    EXPECT_EQ(f.host.calls, (Calls{update("Fog", 0.1)}));
}

TEST(AttributeSlider, WithoutAProgrammerTheWidgetsStillMove)
{
    const auto fog = attribute("Fog");
    // The fader holds a null host here, so each action below takes a path that would otherwise
    // call the programmer.
    Fader f(false);
    f.bind(*fog, Qt::Checked, {0.5});
    f.spin()->setValue(25.0);
    f.store()->setChecked(false);
    QTest::mousePress(f.flash(), Qt::LeftButton);
    QTest::mouseRelease(f.flash(), Qt::LeftButton);
    // The flash went to full and back to the 25 percent set before it, which is 250000 on the
    // fader.
    EXPECT_EQ(f.slider()->value(), 250000);
    EXPECT_TRUE(f.host.calls.empty());
}

namespace {

// Encodes a small picture of one colour in memory, so the test needs no picture file. The string
// is a byte container: it keeps the length and may hold zero bytes.
std::string pngBytes(QColor fill)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(fill);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

}  // namespace

TEST(NamedValues, IconsComeFromThePictureElseTheColourElseNone)
{
    // The colour is set as well, and differs from the picture, so a green icon proves that the
    // picture takes precedence.
    auto picture = range("Picture", 0, 0, 0);
    picture.image = pngBytes(Qt::green);
    picture.hasColor = true;
    picture.color = 0xffff0000u;
    auto broken = range("Broken", 0, 0, 0);
    // Bytes that do not decode still count as a picture: the icon stays empty and the red set
    // below is not used in its place.
    broken.image = "not a picture";
    broken.hasColor = true;
    broken.color = 0xffff0000u;
    auto disc = range("Disc", 0.1, 0.2, 0.3);
    disc.hasColor = true;
    // The top byte is the alpha, so this is blue at half opacity and shows whether the icon keeps
    // transparency.
    disc.color = 0x800000ffu;
    const auto plain = range("Plain", 0, 0, 0);

    QComboBox box;
    fillNamedValues(&box, {picture, broken, disc, plain});
    ASSERT_EQ(box.count(), 4);
    const QImage fromPicture = box.itemIcon(0).pixmap(8, 8).toImage();
    EXPECT_EQ(fromPicture.pixel(4, 4), QColor(Qt::green).rgba());
    EXPECT_TRUE(box.itemIcon(1).isNull());
    EXPECT_TRUE(box.itemIcon(3).isNull());
    const QImage fromColour = box.itemIcon(2).pixmap(100, 100).toImage().convertToFormat(QImage::Format_ARGB32);
    // An icon may return a smaller pixmap than requested. This stops the test before the pixel
    // reads below, which rely on the full size.
    ASSERT_EQ(fromColour.size(), QSize(100, 100));
    // The icon is a round disc. Pixel (5, 5) is about 64 pixels from the centre, beyond the
    // largest possible radius of 50, so it must be transparent.
    EXPECT_EQ(qAlpha(fromColour.pixel(5, 5)), 0);
    EXPECT_EQ(qAlpha(fromColour.pixel(50, 50)), 0x80);
    // A lower bound rather than an exact value leaves room for rounding in the blue channel.
    EXPECT_GT(qBlue(fromColour.pixel(50, 50)), 0x70);
    EXPECT_EQ(box.itemText(2), QStringLiteral("Disc"));
    // The item data holds fractions from 0 to 1, as in the range itself, not percent.
    EXPECT_DOUBLE_EQ(box.itemData(2, NamedValueMidRole).toDouble(), 0.2);
    EXPECT_DOUBLE_EQ(box.itemData(2, NamedValueStartRole).toDouble(), 0.1);
    EXPECT_DOUBLE_EQ(box.itemData(2, NamedValueEndRole).toDouble(), 0.3);
}

TEST(NamedValues, SelectionTakesTheFirstRangeHoldingTheValue)
{
    QComboBox box;
    fillNamedValues(&box, gobos());
    struct Case
    {
        double value;
        int index;
    };
    // Ranges overlap at 0.45..0.5: the earlier one wins; both ends belong to a range.
    const Case cases[] = {{0.0, 0}, {0.3, 0}, {0.31, 1}, {0.47, 1}, {0.5, 1}, {0.51, -1}, {-0.1, -1}};
    // One box serves all cases, so the selection must also be taken away again: 0.5 selects entry
    // 1 and the following 0.51 has to reset it to -1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        selectNamedValue(&box, c.value);
        EXPECT_EQ(box.currentIndex(), c.index);
    }
}

TEST(AttributeSlider, Screenshot)
{
    // Declared before the fader, so the style is in force when the fader is built and is removed
    // only after the fader is gone.
    ProgramStyleSheet look;
    const auto gobo = attribute("Gobo Wheel", gobos());
    Fader f;
    f.bind(*gobo, Qt::PartiallyChecked, {0.2, 0.5, 0.5});
    f.fader.show();
    const QImage image = f.fader.grab().toImage();
    // The fixture's width must hold under the style sheet; contents needing more room would widen
    // the fader.
    EXPECT_EQ(image.width(), 110);
    saveScreenshot(image, "attribute-fader");
}
