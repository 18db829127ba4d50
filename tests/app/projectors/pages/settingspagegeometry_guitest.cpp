/*
 * Drives the geometry page of a mapping through its handles, sliders, spin boxes, keys, mouse and
 * picture drops, and checks both the corners on the page and the geometry that reaches the region.
 * The fixture builds a new show tree with one projector and one mapping for each test, and open()
 * puts a visible page on that mapping. Checks on the region's side go through stored(), which
 * converts its geometry to the form that knows sizes, rotation and keystone. The last test reads
 * the region from a second thread, under the tree's read lock, while corners move.
 */
#include "app/projectors/pages/geometrycorners.h"
#include "app/projectors/pages/geometryscene.h"
#include "app/projectors/pages/settingspagegeometry.h"
#include "app/projectors/pages/settingspagegeometryhandles.h"
#include "app/projectors/pages/settingspagehost.h"
#include "app/projectors/pages/settingspagelistener.h"
#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/outputgeometrystore.h"
#include "engine/model/projectionregion.h"
#include "engine/model/showfile.h"
#include "engine/model/showfileitemmodel.h"
#include "engine/model/typeids.h"
#include "engine/output/projector/projector.h"
#include "engine/output/render/outputgeometry.h"
#include "tests/model/timeline/support/timelinefixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The leak checker finds this function by its name, which needs C linkage, and the attribute keeps
// the compiler from dropping it although nothing here calls it.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

namespace {

namespace T = KX::TypeId;
using Settings::SettingsPageGeometry;

// Stands in for the listener the page host needs. It notes the items reported as edited, without
// owning them, and ignores test frames.
class RecordingListener : public Settings::SettingsPageListener
{
  public:
    void testFrame(KX::Projector*, KX::Sequence*, std::string, bool) override {}
    void setSelectedItems(KX::ShowFileItem* item) override { edited.push_back(item); }
    std::vector<KX::ShowFileItem*> edited;
};

// Owns the show tree, its model and the page. projector and region are plain pointers into the
// tree and are valid only while root lives.
class GeometryPage : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "geometrypage";
        static char* argv[] = {name, nullptr};
        // A process can have one application object, so it is made once and kept for all tests. It
        // holds on to argc and argv for its whole life, which is why those are static too.
        static QApplication* app = QCoreApplication::instance() ? nullptr : new QApplication(argc, argv);
        (void)app;
        // Standard paths point to test locations from here on, so a run does not touch the user's
        // own files.
        QStandardPaths::setTestModeEnabled(true);
        KXTimelineTest::registerAllTypes();
        root = std::make_unique<KX::ShowFile>();
        model = std::make_unique<ShowFileModel>(root.get());
        KX::ShowFileItem* projectors = root->firstChildOfType(T::Projectors);
        ASSERT_NE(projectors, nullptr);
        projector = new KX::Projector;
        projectors->appendChild(projector);
        ASSERT_NE(projector->mappings(), nullptr);
        region = new KX::ProjectionRegion;
        region->setName("Bus 1");
        projector->mappings()->appendChild(region);
    }
    void TearDown() override
    {
        // The page was built on the region, so it goes before the tree; the tree then goes while
        // its model still exists.
        page.reset();
        root.reset();
        model.reset();
    }

    // Shows the page and lets pending events run, so that the layout is settled before a test
    // reads sizes or positions. A further call replaces the page.
    SettingsPageGeometry& open(QSize size = QSize(972, 727))
    {
        page = std::make_unique<SettingsPageGeometry>(nullptr, region);
        // The page's resize signal hides the widget's own resize.
        static_cast<QWidget*>(page.get())->resize(size);
        page->show();
        QApplication::processEvents();
        return *page;
    }

    // Converts the region's geometry afresh at each call, so a result kept by a test does not
    // follow later edits.
    KX::OutputGeometry stored() const
    {
        KX::OutputGeometry g;
        KX::assignOutputGeometry(g, region->geometry());
        return g;
    }

    void key(QGraphicsItem* item, int code)
    {
        QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier);
        // Handing the event to the item directly spares the test from giving it keyboard focus.
        page->scene()->sendEvent(item, &event);
    }

    std::unique_ptr<KX::ShowFile> root;
    std::unique_ptr<ShowFileModel> model;
    KX::Projector* projector = nullptr;
    KX::ProjectionRegion* region = nullptr;
    std::unique_ptr<SettingsPageGeometry> page;
};

// Corner order used throughout: top right, bottom right, bottom left, top left. The range is that
// of a signed 16-bit number, so the centre of the square lies at -0.5, not at 0.
const double Corners[4][2] = {{32767, 32767}, {32767, -32768}, {-32768, -32768}, {-32768, 32767}};

TEST_F(GeometryPage, DefaultCornersAreExactAndThePassesLeaveThem)
{
    SettingsPageGeometry& p = open();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p.corner(i).x, Corners[i][0]) << i;
        EXPECT_EQ(p.corner(i).y, Corners[i][1]) << i;
        // Handles sit at the output coordinates themselves; nothing is scaled between corner and
        // scene.
        EXPECT_EQ(p.dot(i)->pos(), QPointF(Corners[i][0], Corners[i][1])) << i;
    }
    KX::Vector c[4];
    for (int i = 0; i < 4; ++i)
        c[i] = KX::Vector(Corners[i][0], Corners[i][1]);
    EXPECT_EQ(Settings::GeometryCorners::orientation(c), 4);
    EXPECT_EQ(Settings::GeometryCorners::constrain(c), 1);
    EXPECT_NEAR(stored().sizeX(), 100.0, 1e-6);
    EXPECT_EQ(p.form().urx_spinbox->value(), 32767.0);
    EXPECT_EQ(p.form().lly_spinbox->value(), -32768.0);
}

TEST_F(GeometryPage, SliderAndSpinBoxPairs)
{
    SettingsPageGeometry& p = open();
    const auto& ui = p.form();
    struct Case
    {
        QSlider* slider;
        int position;
        QDoubleSpinBox* spin;
        double shown;
    };
    // At the default geometry the zero of each two-sided range sits in the slider's middle.
    EXPECT_EQ(ui.rotate_slider->value(), 5000000);
    EXPECT_EQ(ui.offsetx_slider->value(), 5000000);
    // The sliders run from 0 to 10 000 000. Rotation spreads -180 to 180 over that, so the middle
    // is 0; size X spreads 0 to 100, so the middle is 50.
    const Case cases[] = {
        {ui.rotate_slider, 5000000, ui.rotate_spinbox, 0.0},
        {ui.rotate_slider, 10000000, ui.rotate_spinbox, 180.0},
        {ui.sizex_slider, 5000000, ui.sizex_spinbox, 50.0},
    };
    for (const Case& c : cases) {
        c.slider->setValue(c.position);
        EXPECT_DOUBLE_EQ(c.spin->value(), c.shown) << c.spin->objectName().toStdString();
        // The spin box follows the slider and must not push it off the position just set.
        EXPECT_EQ(c.slider->value(), c.position) << c.spin->objectName().toStdString();
    }
    EXPECT_NEAR(stored().sizeX(), 50.0, 0.01);
    // A half turn may come back as 180 or -180, which are the same rotation.
    EXPECT_NEAR(std::fabs(stored().rotation()), 180.0, 0.01);
    EXPECT_EQ(ui.rotate_spinbox->text(), QStringLiteral("180.00\u00b0"));

    // Typed 33.33: the slider goes to 6 666 500, whose value maps back to 33.33.
    ui.sizey_spinbox->setValue(33.33);
    // Size Y runs from -100 to 100, unlike size X: (33.33 + 100) / 200 of 10 000 000 is 6 666 500.
    EXPECT_EQ(ui.sizey_slider->value(), 6666500);
    EXPECT_DOUBLE_EQ(ui.sizey_spinbox->value(), 33.33);
    EXPECT_NEAR(stored().sizeY(), 33.33, 0.01);
}

TEST_F(GeometryPage, RefusedSizeSpringsBack)
{
    SettingsPageGeometry& p = open();
    const auto& ui = p.form();
    ui.sizex_spinbox->setValue(60.0);
    ASSERT_NEAR(stored().sizeX(), 60.0, 0.01);
    // Asks for a size X of 0. The page refuses it and puts both controls back to the last accepted
    // value, 60 of 100, which is slider position 6 000 000.
    ui.sizex_slider->setValue(0);
    EXPECT_NEAR(stored().sizeX(), 60.0, 0.01);
    EXPECT_DOUBLE_EQ(ui.sizex_spinbox->value(), 60.0);
    EXPECT_EQ(ui.sizex_slider->value(), 6000000);

    // A size Y of magnitude below 0.1 is refused; a negative one mirrors.
    ui.sizey_spinbox->setValue(0.05);
    EXPECT_NEAR(stored().sizeY(), 100.0, 0.01);
    ui.sizey_spinbox->setValue(-50.0);
    EXPECT_NEAR(stored().sizeY(), -50.0, 0.01);
}

TEST_F(GeometryPage, IntensityIndexAndReset)
{
    // Declared before the host, which is given a reference to it, so it is destroyed after the
    // host.
    RecordingListener listener;
    QWidget area;
    new QHBoxLayout(&area);
    Settings::SettingsPageHost host(&area, listener);
    ASSERT_TRUE(Settings::SettingsPageHost::isBuilt(Settings::PageKind::Geometry));
    ASSERT_TRUE(host.show(Settings::PageKind::Geometry, region));
    auto* p = qobject_cast<SettingsPageGeometry*>(host.currentPage());
    ASSERT_NE(p, nullptr);
    // Only a mapping makes a geometry page.
    EXPECT_FALSE(host.show(Settings::PageKind::Geometry, projector));
    ASSERT_TRUE(host.show(Settings::PageKind::Geometry, region));
    // Fetched again, because the page found earlier need not be the one now shown.
    p = qobject_cast<SettingsPageGeometry*>(host.currentPage());
    // From here on the list holds only what the edits below report.
    listener.edited.clear();

    const auto& ui = p->form();
    ui.sliderIntensityPath->setValue(2367);
    // The slider counts hundredths of a percent but the spin box shows tenths: 2367 becomes 23.7,
    // the region gets 0.237, and the slider is moved on to 2370 to agree.
    EXPECT_DOUBLE_EQ(ui.doubleSpinBoxIntensityPath->value(), 23.7);
    EXPECT_DOUBLE_EQ(region->pathIntensity(), 0.237);
    EXPECT_EQ(ui.sliderIntensityPath->value(), 2370);
    ui.spinBoxIndexX->setValue(3);
    // The box counts from 1, the region from 0.
    EXPECT_EQ(region->groupIndexX(), 2);
    ui.spinBoxIndexX->setValue(1);
    EXPECT_EQ(region->groupIndexX(), 0);
    ASSERT_FALSE(listener.edited.empty());
    EXPECT_EQ(listener.edited.back(), region);

    ui.checkBoxFlipX->setChecked(true);
    EXPECT_TRUE(region->geometry().invertX);
    // Flipping leaves the handles where they were.
    EXPECT_EQ(p->dot(0)->pos(), QPointF(32767, 32767));
    ui.keystonex_spinbox->setValue(20.0);
    ui.doubleSpinBoxIntensityAccent->setValue(40.0);
    // The page resets on the press, so the signal is raised directly.
    emit ui.pushButtonReset->pressed();
    EXPECT_FALSE(region->geometry().invertX);
    EXPECT_FALSE(ui.checkBoxFlipX->isChecked());
    EXPECT_NEAR(stored().keystoneX(), 0.0, 1e-6);
    // Reset covers the geometry alone: the flip and the keystone go, while both intensities set
    // above stay.
    EXPECT_DOUBLE_EQ(region->pathIntensity(), 0.237);
    EXPECT_DOUBLE_EQ(region->accentIntensity(), 0.4);
    // Takes the page down while the region, the area and the listener are still there.
    host.clear();
}

TEST_F(GeometryPage, CornerConstraints)
{
    SettingsPageGeometry& p = open();
    // Clamped to the output square.
    p.moveCorner(0, QPointF(500, 0));
    EXPECT_EQ(p.corner(0).x, 32767.0);
    p.moveCorner(2, QPointF(-500, -500));
    EXPECT_EQ(p.corner(2).x, -32768.0);
    EXPECT_EQ(p.corner(2).y, -32768.0);

    // All four: the right ones stay at the edge, the left ones move in; size X drops.
    p.moveAll(QPointF(1000, 0));
    EXPECT_EQ(p.corner(0).x, 32767.0);
    EXPECT_EQ(p.corner(1).x, 32767.0);
    EXPECT_EQ(p.corner(2).x, -31768.0);
    EXPECT_EQ(p.corner(3).x, -31768.0);
    // The picture is now 64535 wide out of 65535, about 98.5 percent.
    EXPECT_LT(stored().sizeX(), 99.3);

    // An index outside 0..3 moves nothing but still writes the fitted geometry.
    int writes = 0;
    // Connected after the moves above, so only the call with the bad index is counted.
    QObject::connect(&p, &SettingsPageGeometry::geometryChanged, [&writes] { ++writes; });
    const KX::Vector before = p.corner(3);
    p.moveCorner(7, QPointF(100, 100));
    EXPECT_EQ(p.corner(3).x, before.x);
    EXPECT_GE(writes, 1);
}

TEST_F(GeometryPage, CornerAcrossOrNearItsDiagonal)
{
    SettingsPageGeometry& p = open();
    // Across the diagonal from top right to bottom left: mirrored back on its own side.
    p.moveCorner(3, QPointF(50000, -50000));
    const KX::Vector tl = p.corner(3);
    const KX::Vector& tr = p.corner(0);
    const KX::Vector& bl = p.corner(2);
    // Cross product of the diagonal and the line from top right to the moved corner. Its sign
    // tells the side; for the default top left corner it is negative.
    const double side = (bl.x - tr.x) * (tl.y - tr.y) - (bl.y - tr.y) * (tl.x - tr.x);
    EXPECT_LT(side, 0.0);
    // Moved to (17232, -17233), mirrored through the diagonal from top right to bottom left.
    EXPECT_NEAR(tl.x, -17233.0, 1e-6);
    // The diagonal is the line y = x, so mirroring swaps the coordinates: (17232, -17233) becomes
    // (-17233, 17232).
    EXPECT_NEAR(tl.y, 17232.0, 1e-6);

    // 100 units from that diagonal: ends 360.4425 from it, on its own side.
    KX::Vector c[4];
    for (int i = 0; i < 4; ++i)
        c[i] = KX::Vector(Corners[i][0], Corners[i][1]);
    // Going off by this much in both x and y, in opposite directions, gives a point 100 from the
    // diagonal, since 2 * off / sqrt(2) is 100.
    const double off = 100 / std::sqrt(2.0);
    c[3] = KX::Vector(-0.5 - off, -0.5 + off);
    Settings::GeometryCorners::constrain(c);
    const double distance = std::fabs((c[3].x + 0.5) - (c[3].y + 0.5)) / std::sqrt(2.0);
    EXPECT_NEAR(distance, Settings::GeometryCorners::RestDistance, 1e-6);
    // The top left side of the line y = x is where x is less than y.
    EXPECT_LT(c[3].x, c[3].y);
}

TEST_F(GeometryPage, KeysMoveAndWrap)
{
    SettingsPageGeometry& p = open();
    // Makes room above: at the default geometry the top corners already touch the edge and could
    // not go up.
    p.moveAll(QPointF(0, -5000));
    const KX::Vector start[4] = {p.corner(0), p.corner(1), p.corner(2), p.corner(3)};
    // One key press moves by 131.072, which is 65536 / 500. Sent to the polygon, it moves all four
    // corners.
    key(p.poly(), Qt::Key_Up);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(p.corner(i).y, start[i].y + 131.072, 1e-9) << i;
    key(p.dot(2), Qt::Key_Right);
    EXPECT_NEAR(p.corner(2).x, start[2].x + 131.072, 1e-9);
    EXPECT_EQ(p.corner(1).x, start[1].x);
    key(p.line(1), Qt::Key_Down);
    EXPECT_NEAR(p.corner(1).y, start[1].y, 1e-9);
    EXPECT_NEAR(p.corner(2).y, start[2].y, 1e-9);
    EXPECT_NEAR(p.corner(0).y, start[0].y + 131.072, 1e-9);

    QDoubleSpinBox* rotate = p.form().rotate_spinbox;
    rotate->setValue(179.5);
    // Page Up adds one degree: 179.5 would become 180.5, which wraps to -179.5. Page Down below
    // goes the other way.
    key(p.poly(), Qt::Key_PageUp);
    // The corner fit may take the last digit off.
    EXPECT_NEAR(rotate->value(), -179.5, 0.011);
    rotate->setValue(-179.5);
    key(p.poly(), Qt::Key_PageDown);
    EXPECT_NEAR(rotate->value(), 179.5, 0.011);
}

TEST_F(GeometryPage, MouseDragAndCornerSpinBox)
{
    SettingsPageGeometry& p = open();
    auto mouse = [&](QEvent::Type type, QGraphicsItem* item, QPointF down, QPointF at, Qt::MouseButton button) {
        QGraphicsSceneMouseEvent event(type);
        // A move event names no button of its own; the button still serves below to say where the
        // drag began.
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
        event.setButtonDownScenePos(button, down);
        event.setScenePos(at);
        p.scene()->sendEvent(item, &event);
    };
    const QPointF down(32767, 32767);
    mouse(QEvent::GraphicsSceneMousePress, p.dot(0), down, down, Qt::LeftButton);
    mouse(QEvent::GraphicsSceneMouseMove, p.dot(0), down, down + QPointF(-1000, -500), Qt::LeftButton);
    mouse(QEvent::GraphicsSceneMouseMove, p.dot(0), down, down + QPointF(-2000, -1000), Qt::LeftButton);
    mouse(QEvent::GraphicsSceneMouseRelease, p.dot(0), down, down + QPointF(-3000, -1500), Qt::LeftButton);
    // Each move counts from the point of the press, not from the previous event: 32767 - 3000 =
    // 29767. Adding up the steps would give -6000 instead.
    EXPECT_EQ(p.corner(0).x, 29767.0);
    EXPECT_EQ(p.corner(0).y, 31267.0);
    EXPECT_EQ(p.form().urx_spinbox->value(), 29767.0);

    // A right press starts no drag.
    mouse(QEvent::GraphicsSceneMousePress, p.dot(1), down, down, Qt::RightButton);
    mouse(QEvent::GraphicsSceneMouseMove, p.dot(1), down, down + QPointF(-1000, 0), Qt::RightButton);
    EXPECT_EQ(p.corner(1).x, 32767.0);
    EXPECT_EQ(p.dot(1)->cursor().shape(), Qt::ClosedHandCursor);

    // Typing into a corner's X spin box moves the corner there, its y kept.
    p.form().llx_spinbox->setValue(-30000.0);
    EXPECT_EQ(p.corner(2).x, -30000.0);
    EXPECT_EQ(p.corner(2).y, -32768.0);
}

TEST_F(GeometryPage, ToolTipsAndCursors)
{
    SettingsPageGeometry& p = open();
    Settings::GeometryScene* scene = p.scene();
    EXPECT_EQ(scene->toolTipAt(QPointF(32767, 32767)), QStringLiteral("Top Right : (32767.00 32767.00)"));
    EXPECT_EQ(scene->toolTipAt(QPointF(32767, 0)),
              QStringLiteral("Right: (32767.00 32767.00)-(32767.00 -32768.00)"));
    // The middle of the square lies on no corner or edge, so there is nothing to describe.
    EXPECT_EQ(scene->toolTipAt(QPointF(0, 0)), QString());
    EXPECT_EQ(p.line(0)->cursor().shape(), Qt::SizeHorCursor);
    EXPECT_EQ(p.line(1)->cursor().shape(), Qt::SizeVerCursor);

    // Ten view pixels, whatever the view size.
    const QRectF dot = p.dot(0)->rect();
    const QGraphicsView* view = p.form().preview;
    // Turns the handle's width from scene units into view pixels, the view showing 65536 units
    // across.
    EXPECT_NEAR(dot.width() * view->width() / 65536.0, 10.0, 0.5);
}

TEST_F(GeometryPage, PortraitPictureDrop)
{
    SettingsPageGeometry& p = open();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage portrait(1000, 2000, QImage::Format_RGB32);
    portrait.fill(Qt::blue);
    // A red top row on blue marks which way up the picture ends.
    for (int x = 0; x < 1000; ++x)
        portrait.setPixel(x, 0, qRgb(255, 0, 0));
    const QString file = dir.filePath(QStringLiteral("portrait.png"));
    ASSERT_TRUE(portrait.save(file));
    const QString notImage = dir.filePath(QStringLiteral("notes.png"));
    {
        // The scope closes the file, so its text is on disk before the drop reads it.
        QFile text(notImage);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
    }

    auto drop = [&](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
        event.setMimeData(&data);
        event.setDropAction(Qt::CopyAction);
        event.setProposedAction(Qt::CopyAction);
        // The event only points to data, which is a local; sendEvent returns after the scene has
        // handled the drop, so data outlives its use.
        QCoreApplication::sendEvent(p.scene(), &event);
    };
    drop({QUrl(QStringLiteral("https://example.invalid/a.png"))});
    EXPECT_TRUE(p.scene()->picture().isNull());
    drop({QUrl::fromLocalFile(file)});
    ASSERT_FALSE(p.scene()->picture().isNull());
    // The picture fills the height of 65536, and its 1:2 shape gives a width of 32768, centred on
    // 0 from -16384 to 16384.
    EXPECT_EQ(p.scene()->pictureRect(), QRectF(-16384, -32768, 32768, 65536));
    // Mirrored so that it stands upright in the flipped view: the top row at +y.
    EXPECT_EQ(p.scene()->picture().pixel(10, 1999), qRgb(255, 0, 0));
    const QImage shot = p.grab().toImage();
    shot.save(QStringLiteral("/work/reports/screens/pmgeometry/geometry_picture.png"));
    // The good picture comes first, yet neither it nor the one from the earlier drop is kept.
    drop({QUrl::fromLocalFile(file), QUrl::fromLocalFile(notImage)});
    EXPECT_TRUE(p.scene()->picture().isNull());
}

// A dropped picture is decoded no larger than the page's view shows it, and one above the
// picture rule's bound not at all.
TEST_F(GeometryPage, DroppedPicturesAreDecodedAtMostAtTheViewsSize)
{
    SettingsPageGeometry& p = open();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case
    {
        QSize size;
        QSize held; // invalid: refused
    };
    // 3000 by 1500 is reduced to 2048 by 1024 with its shape kept, a smaller picture is not
    // enlarged, and the refused one also clears the picture held from the case before.
    const Case cases[] = {
        {QSize(3000, 1500), QSize(2048, 1024)},
        {QSize(800, 600), QSize(800, 600)},
        {QSize(16000, 16000), QSize()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.width());
        // One bit per pixel keeps the 16000 by 16000 picture at about 32 MB; at 32 bits it would
        // take about 1 GB.
        QImage picture(c.size, QImage::Format_Mono);
        picture.fill(1);
        const QString file = dir.filePath(QStringLiteral("picture.png"));
        ASSERT_TRUE(picture.save(file));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
        event.setMimeData(&data);
        event.setDropAction(Qt::CopyAction);
        event.setProposedAction(Qt::CopyAction);
        QCoreApplication::sendEvent(p.scene(), &event);
        const QImage& held = p.scene()->picture();
        // A null image reports a size of 0 by 0, which differs from the invalid QSize() in the
        // table, so it is mapped first.
        EXPECT_EQ(held.isNull() ? QSize() : held.size(), c.held);
    }
}

TEST_F(GeometryPage, LayoutsKeepThePreviewSquare)
{
    for (const QSize size : {QSize(400, 300), QSize(800, 600)}) {
        SettingsPageGeometry& p = open(size);
        const QGraphicsView* view = p.form().preview;
        const QWidget* column = p.form().column;
        EXPECT_EQ(view->width(), view->height()) << size.width();
        EXPECT_GE(view->width(), 256) << size.width();
        // The preview must end before the column of controls begins, at the small window size too.
        EXPECT_LE(view->geometry().right(), column->geometry().left()) << size.width();
        EXPECT_TRUE(column->isVisible());
        p.grab().save(QStringLiteral("/work/reports/screens/pmgeometry/geometry_%1x%2.png")
                          .arg(size.width())
                          .arg(size.height()));
    }
}

TEST_F(GeometryPage, KeystonedTestFrameShot)
{
    SettingsPageGeometry& p = open(QSize(900, 620));
    p.form().keystonex_spinbox->setValue(25.0);
    p.moveCorner(3, QPointF(6000, -4000));
    QApplication::processEvents();
    const QImage shot = p.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    shot.save(QStringLiteral("/work/reports/screens/pmgeometry/geometry_keystoned.png"));
    // The corner stays where it was put, and the region holds the fitted form of the corners.
    KX::OutputPoint images[4];
    // The images come in another order than the page's corners: images[2] belongs to corner 3, the
    // top left one.
    stored().transformCorners(images);
    EXPECT_NEAR(images[2].x, p.corner(3).x, 0.5);
    EXPECT_NEAR(images[2].y, p.corner(3).y, 0.5);
}

// The output thread reads the region under the read lock while the user drags corners: every
// geometry it sees must be one the page set, never half of one.
TEST_F(GeometryPage, DragsGiveNoTornMatrixOnTheOutputThread)
{
    SettingsPageGeometry& p = open();
    std::mutex setLock;
    // Starts with the geometry in place before the first drag, since the reader may see that one
    // first.
    std::vector<KX::RegionGeometry> set{region->geometry()};
    // Called directly on the thread that moves the corners, so each geometry is noted right after
    // the page reports it.
    QObject::connect(&p, &SettingsPageGeometry::geometryChanged, [&] {
        std::lock_guard<std::mutex> guard(setLock);
        set.push_back(region->geometry());
    });
    std::atomic<bool> stop{false};
    std::vector<KX::RegionGeometry> seen;
    std::thread reader([&] {
        while (!stop.load()) {
            // As a projector thread reads a region while it renders.
            KX::ShowFileItemModel* lock = region->itemModel();
            ASSERT_NE(lock, nullptr);
            // The lock covers the comparison and the copy, so both see the same geometry.
            lock->lockForRead(region);
            // Keeps a geometry only when it differs from the last one kept, so the list does not
            // grow with every turn of the loop.
            if (seen.empty() || seen.back() != region->geometry())
                seen.push_back(region->geometry());
            lock->unlockRead(region);
        }
    });
    for (int i = 0; i < 1000; ++i) {
        // The step changes sign every 25 moves, so the corners go back and forth rather than
        // settling against the edge of the square.
        const double step = (i % 50 < 25) ? 40.0 : -40.0;
        p.moveCorner(i % 4, QPointF(step, -step));
    }
    stop = true;
    // seen belongs to the reader until it has ended; after the join it can be read here without a
    // lock.
    reader.join();
    ASSERT_FALSE(seen.empty());
    std::lock_guard<std::mutex> guard(setLock);
    size_t torn = 0;
    for (const KX::RegionGeometry& g : seen) {
        KX::OutputGeometry a;
        KX::assignOutputGeometry(a, g);
        bool known = false;
        for (const KX::RegionGeometry& s : set) {
            KX::OutputGeometry b;
            KX::assignOutputGeometry(b, s);
            // Both sides go through the same conversion, so equal geometries give equal bits, and
            // a matrix that differs in a single element matches none of the set ones.
            if (std::memcmp(a.matrixElements(), b.matrixElements(), 16 * sizeof(double)) == 0) {
                known = true;
                break;
            }
        }
        // The search ends at the first unknown geometry, so torn is 0 or 1 and not a full count.
        torn += known ? 0 : 1;
        if (torn)
            break;
    }
    EXPECT_EQ(torn, 0u);
}

} // namespace
