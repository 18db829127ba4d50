/*
 * Lets the user correct one region's output geometry, intensities and group index through paired
 * controls or draggable corners over a preview grid. The region is the only store: an edit loads a
 * fresh copy of its geometry, changes it and writes it whole, and then controls, handles and grid
 * are refreshed by reading the region back. Parameter edits run from updateGeometry through
 * computeCorners to updateCorners, while handle drags enter at updateCorners, which fits the
 * geometry to the corners. m_busy and m_loading keep these refreshes from being taken for user
 * edits. Handles, patterns and geometry share one coordinate square, -32768 to 32767 on both axes
 * with y pointing up.
 */
#include "app/projectors/pages/settingspagegeometry.h"

#include "app/projectors/pages/geometrycorners.h"
#include "app/projectors/pages/geometryscene.h"
#include "app/widgets/qsingleitemsquarelayout.h"
#include "app/projectors/pages/settingspagegeometryhandles.h"
#include "engine/geometry/frames/outputgeometrystore.h"
#include "engine/model/projectionregion.h"
#include "engine/output/render/outputgeometry.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QPainterPath>
#include <QPen>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QWidgetItem>

#include <cmath>

namespace Settings {

namespace {

// Every pattern point carries this colour, but polygonOf and pathOf copy only x and y; the pens
// set in buildPreview decide what is seen.
constexpr uint32_t White = 0xffffffffu;

// The spin value a slider position stands for; the spin box rounds it to its decimals.
void sliderToSpin(const QSlider* slider, QDoubleSpinBox* spin)
{
    // The slider's maximum must lie above its minimum, or this divides by zero. With a slider of
    // 0..100 and a spin box of -1..1, position 75 gives f = 0.75 and the value -1 + 0.75 * 2 =
    // 0.5.
    const double f = double(slider->value() - slider->minimum()) / double(slider->maximum() - slider->minimum());
    spin->setValue(spin->minimum() + f * (spin->maximum() - spin->minimum()));
}

// The slider position for a spin value, truncated toward zero.
void spinToSlider(const QDoubleSpinBox* spin, QSlider* slider)
{
    // The spin box needs a range wider than zero here, as the slider does in sliderToSpin.
    const double f = (spin->value() - spin->minimum()) / (spin->maximum() - spin->minimum());
    // With a spin box of -1..1 and a slider of -100..100, 0.333 maps to 33.3 and lands on 33,
    // while -0.333 maps to -33.3 and lands on -33.
    slider->setValue(int(slider->minimum() + f * double(slider->maximum() - slider->minimum())));
}

// The main grid lines, five rows and five columns, as one unbroken stroke. Only the points are
// transformed and straight segments join them, so each line is cut into 24 steps to let it follow
// a curved geometry.
std::vector<KX::Vector> coarseGrid()
{
    // One step is 65535 / 24 = 2730.625, and six steps make the 16383.75 between two neighbouring
    // coarse lines.
    const double s = 65535.0 / 24;
    std::vector<KX::Vector> points;
    // Rows and columns each give 5 * 25 line points and 4 * 5 connecting points, 145 together, so
    // 290 in all.
    points.reserve(290);
    // Even rows run right to left and odd rows left to right, so each row ends on the side where
    // the next begins. The five inner points climb that side to the next row; without the
    // alternation a stray line would cross the grid.
    for (int i = 0; i <= 4; ++i) {
        const double y = i * 65535.0 / 4 - 32768;
        for (int k = 0; k <= 24; ++k)
            points.emplace_back(i % 2 == 0 ? 32767 - k * s : k * s - 32768, y, 0.0, White);
        if (i < 4)
            for (int m = 1; m <= 5; ++m)
                points.emplace_back(i % 2 == 0 ? -32768.0 : 32767.0, (6 * i + m) * s - 32768, 0.0, White);
    }
    // The last row ended at (-32768, 32767), which is exactly where column 0 starts. The last
    // column ends at (32767, -32768), the first point of the rows, so closing the polygon adds no
    // visible line.
    for (int j = 0; j <= 4; ++j) {
        // The offset is cut to a whole number before the shift: column 1 lies at 16383 - 32768 =
        // -16385.
        const double x = std::trunc(j * 65535.0 / 4) - 32768;
        for (int k = 0; k <= 24; ++k)
            points.emplace_back(x, j % 2 == 0 ? 32767 - k * s : k * s - 32768, 0.0, White);
        if (j < 4)
            for (int m = 1; m <= 5; ++m)
                points.emplace_back((6 * j + m) * s - 32768, j % 2 == 0 ? -32768.0 : 32767.0, 0.0, White);
    }
    return points;
}

// The thin lines at one and two thirds of each coarse cell, again as a single stroke. Steps 0, 6,
// 12, 18 and 24 get no line of their own, since the coarse grid draws there.
std::vector<KX::Vector> fineGrid()
{
    const double s = 65535.0 / 24;
    std::vector<KX::Vector> points;
    // Each half has 25 points from the outer loop and 24 more for each of its 8 lines (steps 2, 4,
    // 8, 10, 14, 16, 20 and 22): 217, and 434 for both.
    points.reserve(434);
    double x = -32768;
    for (int i = 0; i <= 24; ++i) {
        const double y = i * s - 32768;
        // x remembers the side the stroke is on. Step 2 crosses to the right and step 4 comes
        // back, so steps 5 to 7 climb the left edge until step 8 crosses again. The inner loops
        // stop at k = 23 because the shared emplace_back below adds the end point.
        if (i % 6 == 2) {
            for (int k = 0; k < 24; ++k)
                points.emplace_back(k * s - 32768, y, 0.0, White);
            x = 32767;
        } else if (i % 6 == 4) {
            for (int k = 0; k < 24; ++k)
                points.emplace_back(32767 - k * s, y, 0.0, White);
            x = -32768;
        }
        points.emplace_back(x, y, 0.0, White);
    }
    // The same walk with the axes exchanged: y now remembers whether the stroke is at the bottom
    // or the top edge.
    double y = -32768;
    for (int j = 0; j <= 24; ++j) {
        const double xj = j * s - 32768;
        if (j % 6 == 2) {
            for (int k = 0; k < 24; ++k)
                points.emplace_back(xj, k * s - 32768, 0.0, White);
            y = 32767;
        } else if (j % 6 == 4) {
            for (int k = 0; k < 24; ++k)
                points.emplace_back(xj, 32767 - k * s, 0.0, White);
            y = -32768;
        }
        points.emplace_back(xj, y, 0.0, White);
    }
    return points;
}

std::vector<KX::Vector> pointList(std::initializer_list<std::pair<double, double>> xy)
{
    std::vector<KX::Vector> points;
    for (const auto& p : xy)
        points.emplace_back(p.first, p.second, 0.0, White);
    return points;
}

// The pattern through the geometry, clamped into the output square.
std::vector<KX::Vector> transformed(const KX::OutputGeometry& geometry, const std::vector<KX::Vector>& pattern)
{
    std::vector<KX::Vector> points = pattern;
    bool clipped = false;
    geometry.transformPoints(points, clipped);
    return points;
}

QPolygonF polygonOf(const std::vector<KX::Vector>& points)
{
    QPolygonF polygon;
    polygon.reserve(int(points.size()));
    for (const KX::Vector& p : points)
        polygon << QPointF(p.x, p.y);
    return polygon;
}

// Unlike a polygon, the path stays open: a shape that should close has to repeat its first point
// at the end. An empty list gives an empty path, as there is no first point to move to.
QPainterPath pathOf(const std::vector<KX::Vector>& points)
{
    QPainterPath path;
    if (points.empty())
        return path;
    path.moveTo(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i].x, points[i].y);
    return path;
}

// A cosmetic pen keeps its width in view pixels. The scene is tens of thousands of units wide and
// stretched unevenly to the view, so a pen that scaled with it would draw uneven lines.
QPen cosmeticPen(const QColor& colour)
{
    QPen pen(colour);
    pen.setWidth(0);
    pen.setCosmetic(true);
    return pen;
}

} // namespace

SettingsPageGeometry::SettingsPageGeometry(QWidget* parent, KX::ProjectionRegion* region)
    : SettingsPage(parent, region), m_region(region)
{
    ui.setupUi(this);

    // The preview stays square beside its column of controls.
    ui.horizontalLayout_15->removeWidget(ui.preview);
    // Both widgets leave the form's row before they join the square layout, so that neither is
    // managed by two layouts. The page holds the column's item in m_columnItem and passes only a
    // plain pointer on.
    ui.horizontalLayout_15->removeWidget(ui.column);
    auto* square = new QSingleItemSquareLayout(5);
    square->add(ui.preview);
    m_columnItem = std::make_unique<QWidgetItem>(ui.column);
    square->addSideItem(m_columnItem.get());
    ui.horizontalLayout_15->insertLayout(0, square);

    // The order matters: reload() needs the handles and patterns that buildPreview() creates, and
    // the pair slots have to be connected for the sliders to follow the values it loads.
    connectPairs();
    buildPreview();

    // Looking at a mapping changes nothing: the corners come from the stored geometry and no
    // fit of them is written back until the user edits.
    reload();
}

SettingsPageGeometry::~SettingsPageGeometry()
{
    // A drag cut short by the page going (another cell picked, the window left) is recorded as
    // far as it went; the window must not keep its starting state.
    endCornerDrag();
    // The handles call back into the page while they go; the scene goes first.
    ui.preview->setScene(nullptr);
    // The handles, grids and arrows were given to the scene by addItem and are deleted with it, so
    // the page's pointers to them must not be used after this.
    delete m_scene;
    m_scene = nullptr;
}

void SettingsPageGeometry::connectPairs()
{
    using P = SettingsPageGeometry;
    using Slot = void (P::*)();
    // The slots take no argument although the signals carry a value: each one reads its partner
    // control directly.
    struct Pair
    {
        QSlider* slider;
        QDoubleSpinBox* spin;
        Slot sliderSlot;
        Slot spinSlot;
    };
    const Pair pairs[] = {
        {ui.sizex_slider, ui.sizex_spinbox, &P::sliderSizeXChanged, &P::spinBoxSizeXChanged},
        {ui.sizey_slider, ui.sizey_spinbox, &P::sliderSizeYChanged, &P::spinBoxSizeYChanged},
        {ui.offsetx_slider, ui.offsetx_spinbox, &P::sliderOffsetXChanged, &P::spinBoxOffsetXChanged},
        {ui.offsety_slider, ui.offsety_spinbox, &P::sliderOffsetYChanged, &P::spinBoxOffsetYChanged},
        {ui.keystonex_slider, ui.keystonex_spinbox, &P::sliderKeystoneXChanged, &P::spinBoxKeystoneXChanged},
        {ui.keystoney_slider, ui.keystoney_spinbox, &P::sliderKeystoneYChanged, &P::spinBoxKeystoneYChanged},
        {ui.shear_slider, ui.shear_spinbox, &P::sliderShearChanged, &P::spinBoxShearChanged},
        {ui.pincushionx_slider, ui.pincushionx_spinbox, &P::sliderPincushionXChanged, &P::spinBoxPincushionXChanged},
        {ui.pincushiony_slider, ui.pincushiony_spinbox, &P::sliderPincushionYChanged, &P::spinBoxPincushionYChanged},
        {ui.bowx_slider, ui.bowx_spinbox, &P::sliderBowXChanged, &P::spinBoxBowXChanged},
        {ui.bowy_slider, ui.bowy_spinbox, &P::sliderBowYChanged, &P::spinBoxBowYChanged},
        {ui.rotate_slider, ui.rotate_spinbox, &P::sliderRotateChanged, &P::spinBoxRotateChanged},
    };
    const auto spinChanged = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    // updateGeometry is not connected until this loop is done, so aligning the sliders cannot
    // write to the region. It also could not run yet, because placeHandles needs handles that
    // buildPreview has still to create.
    for (const Pair& p : pairs) {
        connect(p.slider, &QSlider::valueChanged, this, p.sliderSlot);
        connect(p.spin, spinChanged, this, p.spinSlot);
        // A spin box given its current value emits nothing, so a region value equal to the
        // form's would leave its slider at the end.
        spinToSlider(p.spin, p.slider);
    }
    // After the pair slots, so a slider move reaches the geometry with both sides agreeing.
    for (const Pair& p : pairs)
        connect(p.spin, spinChanged, this, &P::updateGeometry);
    for (QCheckBox* box : {ui.checkBoxFlipX, ui.checkBoxFlipY, ui.checkBoxSwapXY})
        connect(box, &QCheckBox::toggled, this, &P::updateGeometry);
    connect(ui.sliderIntensityPath, &QSlider::valueChanged, this, &P::intensitySliderPathChanged);
    connect(ui.sliderIntensityAccent, &QSlider::valueChanged, this, &P::intensitySliderAccentChanged);
    connect(ui.doubleSpinBoxIntensityPath, spinChanged, this, &P::intensityPathChanged);
    connect(ui.doubleSpinBoxIntensityAccent, spinChanged, this, &P::intensityAccentChanged);
    connect(ui.spinBoxIndexX, QOverload<int>::of(&QSpinBox::valueChanged), this, &P::indexChangedX);
    connect(ui.spinBoxIndexY, QOverload<int>::of(&QSpinBox::valueChanged), this, &P::indexChangedY);
    // Connected to pressed, so the reset happens when the button goes down, not when it is
    // released.
    connect(ui.pushButtonReset, &QPushButton::pressed, this, &P::resetGeometry);
}

void SettingsPageGeometry::buildPreview()
{
    m_scene = new GeometryScene(this);
    ui.preview->setScene(m_scene);
    ui.preview->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    ui.preview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui.preview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Turns the y axis upwards to match the geometry's coordinates. The later fitInView calls
    // rescale the view but keep this flip.
    ui.preview->scale(1, -1);
    ui.preview->resetCachedContent();

    for (int i = 0; i < 4; ++i) {
        m_dots[i] = new SettingsPageGeometryDot(this, i);
        m_scene->addItem(m_dots[i]);
        m_lines[i] = new SettingsPageGeometryLine(this, i);
        m_scene->addItem(m_lines[i]);
    }
    m_poly = new SettingsPageGeometryPoly(this);
    m_scene->addItem(m_poly);

    struct Pattern
    {
        QAbstractGraphicsShapeItem* item;
        double z;
        QColor colour;
    };
    m_coarseGrid = new QGraphicsPolygonItem;
    m_fineGrid = new QGraphicsPolygonItem;
    m_xArrow = new QGraphicsPathItem;
    m_yArrow = new QGraphicsPathItem;
    // The fine grid lies under the coarse one and the arrows above both. All of them are below 0,
    // the level a graphics item has by default.
    const Pattern patterns[] = {{m_coarseGrid, -0.9, Qt::white},
                                {m_fineGrid, -0.91, QColor(80, 80, 80)},
                                {m_xArrow, -0.89, Qt::white},
                                {m_yArrow, -0.89, Qt::white}};
    for (const Pattern& p : patterns) {
        p.item->setBrush(Qt::NoBrush);
        p.item->setPen(cosmeticPen(p.colour));
        p.item->setZValue(p.z);
        m_scene->addItem(p.item);
    }

    // The patterns are built once and stay untransformed; updatePreview bends a copy each time, so
    // distortions do not add up.
    coarseGridPoints = coarseGrid();
    fineGridPoints = fineGrid();
    // The x arrow is an outline that repeats its first point to close itself, while the y arrow is
    // a single open stroke, which tells the two axes apart.
    xArrowPoints = pointList({{22281.4, -7864.2}, {24902.8, -7864.2}, {27524.2, -5242.8}, {30145.6, -2621.4},
                              {32767, 0}, {30145.6, 2621.4}, {27524.2, 5242.8}, {24902.8, 7864.2},
                              {22281.4, 7864.2}, {22281.4, 7864.2}, {24902.8, 5242.8}, {27524.2, 2621.4},
                              {30145.6, 0}, {27524.2, -2621.4}, {24902.8, -5242.8}, {22281.4, -7864.2}});
    yArrowPoints = pointList({{-7864.2, 24902.8}, {-5242.8, 27524.2}, {-2621.4, 30145.6}, {0, 32767},
                              {2621.4, 30145.6}, {5242.8, 27524.2}, {7864.2, 24902.8}});
}

// Returns an independent copy, so changes to it reach the region only through writeGeometry.
KX::OutputGeometry SettingsPageGeometry::geometry() const
{
    KX::OutputGeometry geometry;
    KX::assignOutputGeometry(geometry, m_region->geometry());
    return geometry;
}

void SettingsPageGeometry::writeGeometry(const KX::OutputGeometry& geometry)
{
    // One record, replaced under the write lock, with the change reported.
    m_region->setGeometry(KX::storedRegionGeometry(geometry));
    emit geometryChanged(m_region);
}

// --- Parameters ------------------------------------------------------------------------------

void SettingsPageGeometry::updateGeometry()
{
    // updateControls sets the same spin boxes and check boxes that lead here. Without this test,
    // loading a region would write half-filled controls back into it.
    if (m_loading || m_busy)
        return;
    // Starting from the stored geometry keeps whatever the setters below do not touch. All
    // controls are read, whichever one changed. One edit emits geometryChanged three times: here,
    // in computeCorners and in updateCorners.
    KX::OutputGeometry g = geometry();
    g.setInvertX(ui.checkBoxFlipX->isChecked());
    g.setInvertY(ui.checkBoxFlipY->isChecked());
    g.setSwapXY(ui.checkBoxSwapXY->isChecked());
    // A refused value keeps the parameter; the refresh below then shows it again.
    g.setSizeX(ui.sizex_spinbox->value());
    g.setSizeY(ui.sizey_spinbox->value());
    g.setOffsetX(ui.offsetx_spinbox->value());
    g.setOffsetY(ui.offsety_spinbox->value());
    g.setKeystoneX(ui.keystonex_spinbox->value());
    g.setKeystoneY(ui.keystoney_spinbox->value());
    g.setShear(ui.shear_spinbox->value());
    g.setPincushionX(ui.pincushionx_spinbox->value());
    g.setPincushionY(ui.pincushiony_spinbox->value());
    g.setBowX(ui.bowx_spinbox->value());
    g.setBowY(ui.bowy_spinbox->value());
    g.setRotation(ui.rotate_spinbox->value());
    writeGeometry(g);
    computeCorners();
}

void SettingsPageGeometry::updateControls()
{
    if (m_busy)
        return;
    // m_busy silences the intensity and index slots, so their sliders are set by hand here. The
    // pair slots have no such test: setting a geometry spin box below still moves its slider.
    m_busy = true;
    m_loading = true;
    // The region stores a fraction, the spin box shows percent and the slider counts hundredths of
    // a percent: 0.5 becomes 50 and 5000.
    ui.doubleSpinBoxIntensityPath->setValue(m_region->pathIntensity() * 100);
    ui.sliderIntensityPath->setValue(int(m_region->pathIntensity() * 10000));
    ui.doubleSpinBoxIntensityAccent->setValue(m_region->accentIntensity() * 100);
    ui.sliderIntensityAccent->setValue(int(m_region->accentIntensity() * 10000));
    // Group indexes are stored from 0 and shown from 1; indexChangedX and indexChangedY take the 1
    // off again.
    ui.spinBoxIndexX->setValue(m_region->groupIndexX() + 1);
    ui.spinBoxIndexY->setValue(m_region->groupIndexY() + 1);

    const KX::OutputGeometry g = geometry();
    ui.sizex_spinbox->setValue(g.sizeX());
    ui.sizey_spinbox->setValue(g.sizeY());
    ui.rotate_spinbox->setValue(g.rotation());
    ui.shear_spinbox->setValue(g.shear());
    ui.offsetx_spinbox->setValue(g.offsetX());
    ui.offsety_spinbox->setValue(g.offsetY());
    ui.keystonex_spinbox->setValue(g.keystoneX());
    ui.keystoney_spinbox->setValue(g.keystoneY());
    ui.pincushionx_spinbox->setValue(g.pincushionX());
    ui.pincushiony_spinbox->setValue(g.pincushionY());
    ui.bowx_spinbox->setValue(g.bowX());
    ui.bowy_spinbox->setValue(g.bowY());
    ui.checkBoxFlipX->setChecked(g.invertX());
    ui.checkBoxFlipY->setChecked(g.invertY());
    ui.checkBoxSwapXY->setChecked(g.swapXY());
    m_busy = false;
    m_loading = false;
}

void SettingsPageGeometry::resetGeometry()
{
    KX::OutputGeometry g = geometry();
    g.reset();
    // Written first, because updateControls and computeCorners read the region and not g.
    writeGeometry(g);
    updateControls();
    computeCorners();
    updateCorners();
}

void SettingsPageGeometry::intensitySliderPathChanged(int value)
{
    // Only the spin box is set; its signal does the writing. Position 2500 gives 25 percent,
    // intensityPathChanged passes that on, and writeIntensity stores 0.25.
    if (!m_busy)
        ui.doubleSpinBoxIntensityPath->setValue(value * 0.01);
}

void SettingsPageGeometry::intensityPathChanged(double value)
{
    writeIntensity(&KX::ProjectionRegion::setPathIntensity, ui.sliderIntensityPath, value);
}

void SettingsPageGeometry::intensitySliderAccentChanged(int value)
{
    if (!m_busy)
        ui.doubleSpinBoxIntensityAccent->setValue(value * 0.01);
}

void SettingsPageGeometry::intensityAccentChanged(double value)
{
    writeIntensity(&KX::ProjectionRegion::setAccentIntensity, ui.sliderIntensityAccent, value);
}

void SettingsPageGeometry::writeIntensity(void (KX::ProjectionRegion::*set)(double), QSlider* slider, double percent)
{
    if (m_busy)
        return;
    // Held across the signal and the slider move. The slider's slot then does not set the spin box
    // again, and a listener that calls updateControls or updateCorners meanwhile gets no effect.
    m_busy = true;
    (m_region->*set)(percent * 0.01);
    emit geometryChanged(m_region);
    slider->setValue(int(percent * 100));
    m_busy = false;
}

void SettingsPageGeometry::indexChangedX(int value)
{
    if (m_busy)
        return;
    // setGroupIndex takes both indexes, so the other one is passed back as the region holds it.
    m_region->setGroupIndex(value - 1, m_region->groupIndexY());
    emit geometryChanged(m_region);
}

void SettingsPageGeometry::indexChangedY(int value)
{
    if (m_busy)
        return;
    m_region->setGroupIndex(m_region->groupIndexX(), value - 1);
    emit geometryChanged(m_region);
}

// Defines both slots of one slider and spin box pair. They run even while m_busy is set, which
// updateControls relies on. A setValue that changes nothing emits no signal, and that is what ends
// the exchange between the two controls.
#define KX_GEOMETRY_PAIR(Name, control)                                                                      \
    void SettingsPageGeometry::slider##Name##Changed() { sliderToSpin(ui.control##_slider, ui.control##_spinbox); } \
    void SettingsPageGeometry::spinBox##Name##Changed() { spinToSlider(ui.control##_spinbox, ui.control##_slider); }

KX_GEOMETRY_PAIR(SizeX, sizex)
KX_GEOMETRY_PAIR(SizeY, sizey)
KX_GEOMETRY_PAIR(Rotate, rotate)
KX_GEOMETRY_PAIR(Shear, shear)
KX_GEOMETRY_PAIR(OffsetX, offsetx)
KX_GEOMETRY_PAIR(OffsetY, offsety)
KX_GEOMETRY_PAIR(KeystoneX, keystonex)
KX_GEOMETRY_PAIR(KeystoneY, keystoney)
KX_GEOMETRY_PAIR(PincushionX, pincushionx)
KX_GEOMETRY_PAIR(PincushionY, pincushiony)
KX_GEOMETRY_PAIR(BowX, bowx)
KX_GEOMETRY_PAIR(BowY, bowy)

#undef KX_GEOMETRY_PAIR

// --- Corners ---------------------------------------------------------------------------------

void SettingsPageGeometry::takeCornersFrom(const KX::OutputGeometry& g)
{
    // The engine's order: images of bottom left, bottom right, top left, top right.
    KX::OutputPoint images[4];
    g.transformCorners(images);
    // Reordered to run around the quadrilateral: top right, bottom right, bottom left, top left.
    // Corners i and (i + 1) % 4 are then always neighbours, as placeHandles and moveEdge require.
    // The names refer to the corners before the transform, so a flip puts them elsewhere on
    // screen.
    m_corners[0] = images[3];
    m_corners[1] = images[1];
    m_corners[2] = images[0];
    m_corners[3] = images[2];
}

void SettingsPageGeometry::computeCorners()
{
    const KX::OutputGeometry g = geometry();
    takeCornersFrom(g);
    // Stores the geometry as it was read and emits geometryChanged; the fit to the corners follows
    // in updateCorners.
    writeGeometry(g);
    updateCorners();
    updatePreview();
}

void SettingsPageGeometry::updateCorners()
{
    if (m_busy)
        return;
    // Guards the placing of the handles: a call that comes back here while they move returns at
    // once.
    m_busy = true;
    GeometryCorners::constrain(m_corners);
    placeHandles();
    // Must be cleared before updateControls below, which returns without refreshing anything while
    // it is set.
    m_busy = false;

    KX::OutputGeometry g = geometry();
    // Undoes the reordering of takeCornersFrom. The engine expects bottom left, bottom right, top
    // left, top right, which are corners 2, 1, 3 and 0.
    const KX::OutputPoint targets[4] = {m_corners[2], m_corners[1], m_corners[3], m_corners[0]};
    // The corners are not read back after the fit: the handles stay where they were constrained
    // to, while the grid shows the geometry that was stored.
    g.fitCorners(targets);
    writeGeometry(g);
    updateControls();
    updatePreview();
}

void SettingsPageGeometry::placeHandles()
{
    for (int i = 0; i < 4; ++i)
        m_dots[i]->setPos(m_corners[i].x, m_corners[i].y);
    QPolygonF quad;
    for (const KX::Vector& c : m_corners)
        quad << QPointF(c.x, c.y);
    m_poly->setPolygon(quad);
    // Edge i joins corner i to the next one, and the modulo lets edge 3 close the shape back to
    // corner 0.
    for (int i = 0; i < 4; ++i) {
        const KX::Vector& a = m_corners[i];
        const KX::Vector& b = m_corners[(i + 1) % 4];
        m_lines[i]->setLine(a.x, a.y, b.x, b.y);
        m_lines[i]->updateCursor();
    }
}

void SettingsPageGeometry::moveCorner(int corner, const QPointF& delta)
{
    if (corner >= 0 && corner < 4)
        GeometryCorners::moveClamped(m_corners[corner], delta.x(), delta.y());
    updateCorners();
}

void SettingsPageGeometry::moveEdge(int edge, const QPointF& delta)
{
    // Each end is clamped by itself, so an edge can change length or direction when only one of
    // its corners meets the border. The same holds for the four corners in moveAll.
    if (edge >= 0 && edge < 4) {
        GeometryCorners::moveClamped(m_corners[edge], delta.x(), delta.y());
        GeometryCorners::moveClamped(m_corners[(edge + 1) % 4], delta.x(), delta.y());
    }
    updateCorners();
}

void SettingsPageGeometry::beginCornerDrag()
{
    // Repeated calls during one drag emit a single cornerDragStarted, so starts and finishes stay
    // paired.
    if (m_cornerDrag)
        return;
    m_cornerDrag = true;
    emit cornerDragStarted();
}

void SettingsPageGeometry::endCornerDrag()
{
    if (!m_cornerDrag)
        return;
    m_cornerDrag = false;
    emit cornerDragFinished();
}

void SettingsPageGeometry::endGesture()
{
    if (!m_cornerDrag)
        return;
    // Cleared without emitting cornerDragFinished. A later endCornerDrag for the same drag then
    // finds nothing to end.
    m_cornerDrag = false;
    computeCorners();
}

void SettingsPageGeometry::reload()
{
    // Neither constrained nor fitted, unlike in updateCorners, so the handles show exactly what
    // the stored geometry yields.
    takeCornersFrom(geometry());
    placeHandles();
    updateControls();
    updatePreview();
}

void SettingsPageGeometry::moveAll(const QPointF& delta)
{
    for (KX::Vector& c : m_corners)
        GeometryCorners::moveClamped(c, delta.x(), delta.y());
    updateCorners();
}

void SettingsPageGeometry::updatePreview()
{
    // Reads the region, so a changed geometry has to be written before this is called.
    const KX::OutputGeometry g = geometry();
    m_fineGrid->setPolygon(polygonOf(transformed(g, fineGridPoints)));
    m_coarseGrid->setPolygon(polygonOf(transformed(g, coarseGridPoints)));
    m_yArrow->setPath(pathOf(transformed(g, yArrowPoints)));
    m_xArrow->setPath(pathOf(transformed(g, xArrowPoints)));
}

void SettingsPageGeometry::fitPreview()
{
    // The square is stretched to fill the view, so the two axes may differ in scale. In a view
    // about 512 pixels wide a pixel covers some 128 units, and the signal reports roughly 1280 for
    // dx. The absolute values are needed because y runs against the view's direction.
    ui.preview->fitInView(QRectF(-32768, -32768, 65536, 65536), Qt::IgnoreAspectRatio);
    const QPointF a = ui.preview->mapToScene(QPoint(10, 10));
    const QPointF b = ui.preview->mapToScene(QPoint(0, 0));
    emit resize(std::fabs(a.x() - b.x()), std::fabs(a.y() - b.y()));
}

bool SettingsPageGeometry::event(QEvent* event)
{
    // The base class handles the event first, and the fit then uses the view's size at the moment
    // of showing. Later size changes are covered by resizeEvent.
    const bool result = SettingsPage::event(event);
    if (event->type() == QEvent::Show)
        fitPreview();
    return result;
}

void SettingsPageGeometry::resizeEvent(QResizeEvent* event)
{
    SettingsPage::resizeEvent(event);
    fitPreview();
}

} // namespace Settings
