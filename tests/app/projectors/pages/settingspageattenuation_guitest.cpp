// The attenuation page and its zone scene over a one-projector show.
#include "app/projectors/pages/attenuationscene.h"
#include "app/projectors/pages/settingspageattenuation.h"
#include "app/projectors/pages/settingspagehost.h"
#include "engine/output/projector/attenuation.h"
#include "engine/output/projector/attenuationarea.h"

#include "tests/app/projectors/pages/laserpagesfixture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsSceneMouseEvent>
#include <QListView>
#include <QPushButton>
#include <QSlider>

// Fontconfig keeps a cache for the life of the process; the leak checker need not report it.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    // The pattern is matched against the frames of a leak's stack, so a leak whose stack does not
    // touch libfontconfig is still reported.
    return "leak:libfontconfig\n";
}

namespace {

using KXLaserPagesTest::LaserPages;

// Fixture that puts the attenuation page on the folder of the base fixture's projector. It feeds
// the scene synthetic mouse events and reads the results from three places: the folder's zones,
// the scene's items and the recorded emissions.
class AttenuationPage : public LaserPages
{
  protected:
    void SetUp() override
    {
        // The base goes first, because projector and model come from it.
        LaserPages::SetUp();
        folder = projector->attenuation();
        ASSERT_NE(folder, nullptr);
    }
    void TearDown() override
    {
        // The page was built on folder and model, so it has to go before the base takes those
        // down.
        page.reset();
        LaserPages::TearDown();
    }
    Settings::SettingsPageAttenuation& open()
    {
        // On a second call the new page is built before the assignment destroys the old one, so
        // for a moment both stand on the same folder.
        page = std::make_unique<Settings::SettingsPageAttenuation>(nullptr, folder, model.get());
        page->resize(1000, 600);
        record(page.get());
        return *page;
    }
    KX::AttenuationArea* zone(unsigned i) const { return folder->zone(i); }
    void mouse(QEvent::Type type, const QPointF& pos)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(pos);
        event.setButton(Qt::LeftButton);
        // buttons() gives the state after the event, so a release names the left button as its
        // cause but no longer lists it as held.
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        QCoreApplication::sendEvent(page->scene(), &event);
    }
    void drag(const QPointF& from, const QPointF& to)
    {
        mouse(QEvent::GraphicsSceneMousePress, from);
        mouse(QEvent::GraphicsSceneMouseMove, to);
        mouse(QEvent::GraphicsSceneMouseRelease, to);
    }
    // A zone of the given corners, made current by the list.
    KX::AttenuationArea* addZone(double x1, double y1, double x2, double y2)
    {
        auto* z = new KX::AttenuationArea;
        z->setShape(KX::BoundingBox::fromCorners(KX::Vector(x1, y1), KX::Vector(x2, y2)));
        z->setKind(KX::AttenuationArea::RectangleSolid);
        folder->appendChild(z);
        // The zone went straight into the folder, not through the page's Add button, so the scene
        // is told to rebuild its items before a test presses on one.
        page->scene()->createItems();
        return z;
    }

    KX::Attenuation* folder = nullptr;
    std::unique_ptr<Settings::SettingsPageAttenuation> page;
};

TEST_F(AttenuationPage, AddMakesAHalfIntensitySquareAroundTheOrigin)
{
    Settings::SettingsPageAttenuation& p = open();
    // Opening the page alone sends nothing to the projector.
    EXPECT_TRUE(emissions.empty());
    p.pushButtonAdd->click();
    p.pushButtonAdd->click();
    ASSERT_EQ(folder->childCount(), 2u);
    // Every new zone is offered the same name; the tree numbers a clash.
    EXPECT_EQ(zone(0)->name(), "Attenuation 1");
    EXPECT_NE(zone(1)->name(), zone(0)->name());
    for (unsigned i = 0; i < 2; ++i) {
        EXPECT_EQ(zone(i)->shape().min.x, -10000);
        EXPECT_EQ(zone(i)->shape().min.y, -10000);
        EXPECT_EQ(zone(i)->shape().max.x, 10000);
        EXPECT_EQ(zone(i)->shape().max.y, 10000);
        EXPECT_EQ(zone(i)->kind(), KX::AttenuationArea::RectangleSolid);
        EXPECT_EQ(zone(i)->amount(), 0.5);
    }
    EXPECT_EQ(p.currentZone(), zone(1));
    EXPECT_EQ(p.intensitySpinBox->text(), QStringLiteral("50.00%"));
    EXPECT_EQ(p.fadeIntensitySpinBox->value(), 0.0);
    EXPECT_EQ(p.fadeDirectionSpinBox->value(), 0.0);
    EXPECT_EQ(p.comboBoxType->currentText(), QStringLiteral("Rectangle, solid"));
    EXPECT_EQ(p.scene()->items().size(), 2u);
    // Each add shows the zones' outlines on the projector.
    ASSERT_EQ(emissions.size(), 2u);
    EXPECT_EQ(emissions[1].projector, projector);
    EXPECT_EQ(emissions[1].objects, 2u);
}

TEST_F(AttenuationPage, DoubleClickAddsOnlyOnEmptySpace)
{
    open();
    mouse(QEvent::GraphicsSceneMouseDoubleClick, QPointF(1000, 2000));
    ASSERT_EQ(folder->childCount(), 1u);
    const KX::BoundingBox& s = zone(0)->shape();
    // The 20000 wide square is centred on the click: 1000 - 10000 = -9000 and 2000 - 10000 =
    // -8000. The second double click at the same point therefore lands inside this zone and adds
    // nothing.
    EXPECT_EQ(QRectF(s.min.x, s.min.y, s.max.x - s.min.x, s.max.y - s.min.y), QRectF(-9000, -8000, 20000, 20000));
    mouse(QEvent::GraphicsSceneMouseDoubleClick, QPointF(1000, 2000));
    EXPECT_EQ(folder->childCount(), 1u);
}

// The low byte of the mask stands for x and the next one for y; in each, 1 is the minimum and 2
// the maximum. A press inside sets all four bits, 0x303, so the whole zone moves. On the narrow
// zone the bottom edge's handle around x = 300 also covers the corner at 0, and the edge's 0x100
// wins over the corner's 0x101.
TEST_F(AttenuationPage, DragMaskPicksCornersThenEdges)
{
    struct Case
    {
        const char* what;
        QRectF zone;
        QPointF press;
        unsigned mask;
    };
    const Case cases[] = {
        {"inside, away from the handles", {0, 0, 4000, 4000}, {1500, 2500}, 0x303},
        {"minimum corner", {0, 0, 4000, 4000}, {-300, 350}, 0x101},
        {"maximum corner", {0, 0, 4000, 4000}, {4000, 4000}, 0x202},
        {"600 wide: bottom-left lies in the bottom edge handle too", {0, 0, 600, 4000}, {0, 0}, 0x100},
        {"left edge midpoint", {0, 0, 4000, 4000}, {-400, 2000}, 0x001},
        {"top edge midpoint", {0, 0, 4000, 4000}, {2000, 4400}, 0x200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Settings::attenuationDragMask(c.zone, c.press), c.mask);
    }
}

TEST_F(AttenuationPage, DragsMoveTheMaskedCoordinates)
{
    struct Case
    {
        const char* what;
        QPointF press;
        QPointF release;
        QRectF expected; // null: nothing grabbed, the zone keeps its shape
    };
    // Coordinates move by the drag's distance, not to the pointer: pressed at -300 and released at
    // -1300, the left edge goes from 0 to -1000. In the last case the left edge goes to 3000, past
    // the right one at 2000, and the stored zone runs from 2000 to 3000.
    const Case cases[] = {
        {"whole zone", {1000, 1000}, {1500, 700}, {500, -300, 2000, 2000}},
        {"minimum corner only", {0, 0}, {-1000, -500}, {-1000, -500, 3000, 2500}},
        {"300 outside the left edge grabs it", {-300, 1000}, {-1300, 1000}, {-1000, 0, 3000, 2000}},
        {"500 outside misses", {-500, 1000}, {-1500, 1000}, {0, 0, 2000, 2000}},
        // Dragged inside out, the stored corners stay ordered and the zone still acts.
        {"left edge past the right", {0, 1000}, {3000, 1000}, {2000, 0, 1000, 2000}},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the zone of the previous case, items()[0] below is the one just added.
        folder->clear();
        KX::AttenuationArea* z = addZone(0, 0, 2000, 2000);
        emissions.clear();
        drag(c.press, c.release);
        const KX::BoundingBox& s = z->shape();
        EXPECT_EQ(QRectF(s.min.x, s.min.y, s.max.x - s.min.x, s.max.y - s.min.y), c.expected);
        EXPECT_LE(s.min.x, s.max.x);
        KX::AttenuationArea::Zone prepared;
        EXPECT_TRUE(z->prepare(prepared));
        // A hit is told from the expected rectangle: one equal to the starting shape counts as a
        // miss, so a case that grabs the zone must also change it.
        const bool grabbed = c.expected != QRectF(0, 0, 2000, 2000);
        // Press, move and release together give one emission, not one per event.
        EXPECT_EQ(emissions.size(), grabbed ? 1u : 0u);
        if (grabbed) {
            EXPECT_EQ(page->currentZone(), z);
        }
        EXPECT_EQ(page->scene()->grabbedItem(), nullptr);
        EXPECT_EQ(page->scene()->items()[0]->rect, c.expected);
    }
}

TEST_F(AttenuationPage, ValueControlsWriteTheCurrentZoneOnly)
{
    Settings::SettingsPageAttenuation& p = open();
    // No current zone: the controls write nothing.
    KX::AttenuationArea* z = addZone(0, 0, 100, 100);
    z->setAmount(0.7);
    p.intensitySlider->setValue(1234);
    p.comboBoxType->setCurrentIndex(4);
    EXPECT_EQ(z->amount(), 0.7);
    EXPECT_EQ(z->kind(), KX::AttenuationArea::RectangleSolid);

    p.makeCurrent(z);
    // One slider step is a hundredth of a percent, so 29 is 0.29 % or 0.0029. In binary floating
    // point 0.29 * 100 falls just below 29, and truncating instead of rounding on the way back
    // would leave the slider at 28.
    p.intensitySlider->setValue(29);
    EXPECT_EQ(p.intensitySlider->value(), 29);
    EXPECT_NEAR(z->amount(), 0.0029, 1e-12);
    p.fadeIntensitySlider->setValue(5000);
    EXPECT_NEAR(z->fadeTo(), 0.5, 1e-12);
    p.fadeDirectionSpinBox->setValue(90.5);
    // The direction slider counts tenths of a degree.
    EXPECT_EQ(p.fadeDirectionSlider->value(), 905);
    EXPECT_EQ(z->direction(), 90.5);
    p.comboBoxType->setCurrentIndex(5);
    EXPECT_EQ(z->kind(), KX::AttenuationArea::EllipseLinearFade);
}

TEST_F(AttenuationPage, ShowingAZoneWritesNothingBack)
{
    Settings::SettingsPageAttenuation& p = open();
    KX::AttenuationArea* odd = addZone(0, 0, 100, 100);
    // Neither value can be shown exactly: the amount has more digits than the spin box, and kind 7
    // has no entry in the combo box. If showing the zone wrote the controls back, 0.123456 would
    // turn into 0.1235 and the kind would be lost.
    odd->setAmount(0.123456);
    odd->setKind(7);
    p.makeCurrent(odd);
    EXPECT_EQ(odd->amount(), 0.123456);
    EXPECT_EQ(odd->kind(), 7);
    EXPECT_EQ(p.intensitySpinBox->value(), 12.35);
    EXPECT_EQ(p.comboBoxType->currentIndex(), -1);
}

TEST_F(AttenuationPage, RemoveAndResetDisableTheControlsAndSendNothing)
{
    struct Case
    {
        const char* what;
        // A pointer to member lets both buttons run through the same steps, although each case
        // opens a new page.
        QPushButton* Settings::SettingsPageAttenuation::*button;
    };
    const Case cases[] = {{"remove the last zone", &Settings::SettingsPageAttenuation::pushButtonRemove},
                          {"reset", &Settings::SettingsPageAttenuation::pushButtonReset}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings::SettingsPageAttenuation& p = open();
        p.pushButtonAdd->click();
        // Drops the emission of the Add click, so that the check below sees the tested button
        // alone.
        emissions.clear();
        (p.*c.button)->click();
        EXPECT_EQ(folder->childCount(), 0u);
        EXPECT_TRUE(p.scene()->items().empty());
        EXPECT_TRUE(emissions.empty());
        EXPECT_EQ(p.intensitySpinBox->value(), 0.0);
        EXPECT_EQ(p.comboBoxType->currentText(), QStringLiteral("None"));
        EXPECT_FALSE(p.intensitySlider->isEnabled());
        EXPECT_FALSE(p.comboBoxType->isEnabled());
        // Nothing current: remove changes nothing.
        p.pushButtonRemove->click();
        EXPECT_EQ(folder->childCount(), 0u);
    }
}

TEST_F(AttenuationPage, ItemsDrawTheZoneKind)
{
    open();
    KX::AttenuationArea* z = addZone(0, 0, 4000, 1000);
    struct Case
    {
        int kind;
        double amount;
        int alpha; // of a solid brush; -1: a gradient
        bool ellipse;
    };
    // The brush covers what the zone takes away: full amount gives alpha 0, amount 0 gives 255,
    // and 0.5 gives 127.5, cut to 127.
    const Case cases[] = {{1, 1.0, 0, false}, {1, 0.0, 255, false}, {4, 0.5, 127, true}, {3, 0.5, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        z->setKind(c.kind);
        z->setAmount(c.amount);
        // The item's brush and path are read after a rebuild, so the new kind and amount have to
        // be set before it.
        page->scene()->createItems();
        const Settings::AttenuationAreaItem& item = *page->scene()->items()[0];
        if (c.alpha >= 0) {
            EXPECT_EQ(item.brush.style(), Qt::SolidPattern);
            EXPECT_EQ(item.brush.color().alpha(), c.alpha);
        } else {
            ASSERT_EQ(item.brush.style(), Qt::RadialGradientPattern);
            // The radius is half the shorter side of the 4000 by 1000 zone. The style asserted
            // above is what makes the cast to QRadialGradient valid.
            EXPECT_EQ(static_cast<const QRadialGradient*>(item.brush.gradient())->radius(), 500.0);
        }
        // A rectangle's path is one move and four lines, five elements; an ellipse is made of
        // curves and has more.
        EXPECT_EQ(item.path.elementCount() == 5, !c.ellipse);
        // The handles reach 400 beyond the zone on every side, so 4000 grows to 4800 and 1000 to
        // 1800.
        EXPECT_EQ(item.boundingRect(), QRectF(-400, -400, 4800, 1800));
    }
    QImage image(page->size(), QImage::Format_ARGB32);
    page->show();
    page->render(&image);
    // The picture is for looking at; whether it could be saved is not checked.
    image.save(QStringLiteral("attenuationpage.png"));
}

TEST_F(AttenuationPage, TheHostBuildsThePage)
{
    ASSERT_TRUE(Settings::SettingsPageHost::isBuilt(Settings::PageKind::Attenuation));
}

} // namespace
