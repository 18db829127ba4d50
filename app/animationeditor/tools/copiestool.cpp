/*
 * Shows copies of the selection while the user places them, in a ring around a centre or as tiles
 * over the drawing area, and records them as one step at the last point. The first point opens a
 * selection change, whose snapshots are the source of the copies. Each move or modifier change
 * then removes the copies from the frame and builds them again. The shared base handles events and
 * cancelling, while each tool supplies its steps and its placement matrices.
 */
#include "app/animationeditor/tools/copiestool.h"

#include "app/animationeditor/tools/shapetools.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/typeids.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QInputDialog>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace AnimationEditor {

namespace {

// The tile guide can share number 0 with the centre cross because each tool has its own set of
// guides.
enum GuideSlot { CentreSlot, RadiusSlot, StartSlot, StepSlot, TileSlot = 0 };

// Past this many cells across or down the grid is not laid out.
constexpr int kMaxTiles = 10;

KX::Matrix4 translation(double x, double y)
{
    return KX::Matrix4::translation(KX::Vector(x, y, 0));
}

// Multiplies from left to right, so the last factor acts on a point first; the lists below are
// read from the end.
KX::Matrix4 product(std::initializer_list<KX::Matrix4> factors)
{
    KX::Matrix4 r;
    for (const KX::Matrix4& f : factors)
        r = KX::Matrix4::multiply(r, f);
    return r;
}

// The bounds of the snapshots in the drawing plane.
KX::BoundingBox flatSelectionBox(const SelectionChange& change)
{
    KX::BoundingBox b = change.selectionBoundingRect();
    b.min.z = 0;
    b.max.z = 0;
    return b;
}

// Copies placed by `placement` (scene coordinates) in frame coordinates.
KX::Matrix4 inFrame(const ToolView& view, const KX::Matrix4& placement)
{
    // View matrix into the scene, the placement there, then back into the frame.
    return product({view.inverseViewMatrix(), placement, view.viewMatrix()});
}

} // namespace

// --- Live copies ---------------------------------------------------------------------------------

void LiveCopies::add(const KX::Matrix4& m)
{
    KX::Frame* frame = m_host.currentFrame();
    KX::Layer* layer = m_host.currentLayer();
    if (!frame || !layer)
        return;
    for (const KX::ShowFileItem* snapshot : m_host.selectionChange().changeSnapshots()) {
        if (!snapshot || uint32_t(snapshot->typeId()) != KX::TypeId::VectorObject)
            continue;
        auto* copy = static_cast<KX::VectorObject*>(snapshot->clone());
        copy->transform(m);
        // Clipping follows the transform, because it is the placed copy that has to fit the
        // drawing area.
        m_host.clipToDrawingArea(copy);
        // Copies go to the current layer, whichever layer their source is on.
        copy->setLayer(layer);
        m_copies.push_back(copy);
        frame->appendChild(copy);
    }
}

void LiveCopies::clear()
{
    for (KX::ShowFileItem* copy : m_copies) {
        // Taken out of the frame first, so that it keeps no pointer to a deleted object.
        if (copy->parent())
            copy->parent()->takeChild(copy);
        delete copy;
    }
    m_copies.clear();
}

void LiveCopies::commit(const QString& text)
{
    m_host.selectionChange().commitCopies(m_copies, text);
    // The copies have been taken over; emptying the list keeps a later clear() from deleting them.
    m_copies.clear();
}

// --- Both copy tools ------------------------------------------------------------------------------

CopiesTool::CopiesTool(ToolHost& host) : m_host(host), m_copies(host), m_guides(host) {}

void CopiesTool::reset()
{
    if (busy()) {
        m_copies.clear();
        // The snapshots are dropped rather than restored: these tools add copies and do not edit
        // the selected objects themselves.
        m_host.selectionChange().discardSelectionSnapshot();
        m_guides.clear();
    }
    m_step = 0;
    showPrompt();
}

void CopiesTool::readModifiers(Qt::KeyboardModifiers modifiers)
{
    m_shift = modifiers & Qt::ShiftModifier;
    m_ctrl = modifiers & Qt::ControlModifier;
}

// Starts from the snapshots each time, so moves do not add up and the number of copies may change
// freely.
void CopiesTool::rebuildCopies()
{
    m_copies.clear();
    buildCopies();
}

void CopiesTool::mousePressEvent(QGraphicsSceneMouseEvent* event, const Node& point)
{
    if (!m_host.currentFrame()) {
        event->ignore();
        return;
    }
    event->accept();
    if (event->button() == Qt::RightButton) {
        reset();
        return;
    }
    readModifiers(event->modifiers());
    takePoint(point);
}

void CopiesTool::mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node&)
{
    event->accept();
}

void CopiesTool::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event, const Node&)
{
    event->accept();
}

void CopiesTool::keyPressEvent(QKeyEvent* event)
{
    readModifiers(event->modifiers());
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        // Asked before reset() ends the operation: Escape cancels an open one first and leaves the
        // tool when idle.
        const bool idle = !busy();
        reset();
        if (idle)
            m_host.requestSelectTool();
        return;
    }
    // Shift and Ctrl act at once.
    if (busy())
        rebuildCopies();
    // Lets the key travel on, since the tool uses no more than its modifiers.
    event->ignore();
}

void CopiesTool::keyReleaseEvent(QKeyEvent* event)
{
    readModifiers(event->modifiers());
    if (busy())
        rebuildCopies();
    event->ignore();
}

// --- Rotated copies ------------------------------------------------------------------------------

ToolRotatedCopies::ToolRotatedCopies(ToolHost& host) : CopiesTool(host)
{
    showPrompt();
}

ToolRotatedCopies::~ToolRotatedCopies()
{
    // Done here and not in the base destructor, from which showPrompt() would no longer reach this
    // class.
    reset();
}

void ToolRotatedCopies::showPrompt()
{
    if (m_step == 1)
        m_host.setStatusText(tr("Select radius and start angle for rotated copies. (shift = no scaling)"));
    else if (m_step == 2)
        m_host.setStatusText(tr("Select number of copies."));
    else
        m_host.setStatusText(tr("Select center for rotated copies of selected objects."));
}

void ToolRotatedCopies::chooseCount(int count)
{
    m_chosenCount = count;
    m_countChosen = true;
}

void ToolRotatedCopies::askNumberOfCopies()
{
    // An operation in progress is cancelled before the dialog opens. Cancelling the dialog keeps
    // an earlier chosen count.
    reset();
    int& stored = m_host.settings().rotatedCopiesNumber();
    bool ok = false;
    const int count = QInputDialog::getInt(m_host.settings().dialogParent(), tr("Rotated Copies"),
                                           tr("Number of Copies"), stored, 3, 40, 1, &ok);
    if (!ok)
        return;
    chooseCount(count);
    // `stored` refers to the setting itself, so the number is offered again next time.
    stored = count;
}

// Takes the centre, then the radius with the start angle, then the number of copies. A number
// chosen beforehand makes the third point unnecessary and ends the operation at the second.
void ToolRotatedCopies::takePoint(const Node& point)
{
    if (m_step == 0) {
        m_centre = m_second = m_third = point;
        // Must precede buildCopies(), which measures and clones the snapshots.
        m_host.selectionChange().beginSelectionChange(true);
        buildCopies();
        m_step = 1;
    } else if (m_step == 1) {
        m_second = m_third = point;
        m_copies.clear();
        buildCopies();
        if (m_countChosen) {
            m_copies.commit(tr("Create rotated copies of selection"));
            // Cleared after the copies were built with it; the number serves for one ring.
            m_countChosen = false;
            m_guides.clear();
            m_step = 0;
        } else {
            m_step = 2;
        }
    } else {
        m_third = point;
        m_copies.clear();
        buildCopies();
        m_guides.clear();
        m_copies.commit(tr("Create rotated copies of selected objects"));
        m_step = 0;
    }
    showPrompt();
}

void ToolRotatedCopies::buildCopies()
{
    if (!m_host.currentFrame())
        return;
    const QPointF c(m_centre.x, m_centre.y);
    m_guides.cross(CentreSlot, true, c);
    const double r = std::hypot(m_second.x - m_centre.x, m_second.y - m_centre.y);
    m_guides.circle(RadiusSlot, c, r);
    const double a0 = std::atan2(m_second.y - m_centre.y, m_second.x - m_centre.x);
    m_guides.ray(StartSlot, c, a0);
    int n = 6;
    if (m_step == 2) {
        const double g = foldedHalfAngle(m_centre, m_second, m_third);
        // Rounds to the nearest count between 3 and 20: a half angle of π/5 gives 5, and anything
        // below π/20 gives 20. Until the third step the ring shows 6.
        n = std::max(3, int(M_PI / std::max(g, M_PI / 20) + 0.5));
        // Shows the angle of one step, on the side of the start ray where the pointer is: 60
        // degrees for 6 copies.
        m_guides.ray(StepSlot, c, a0 + nextCornerSide(m_centre, m_second, m_third) * 2 * M_PI / n);
    }
    const int count = m_countChosen ? m_chosenCount : n;
    const KX::BoundingBox b = flatSelectionBox(m_host.selectionChange());
    // The scale makes neighbouring boxes meet at their inner corners. A copy's inner edge lies at
    // r - k * height / 2, where its sector is 2 * t times that wide; setting this equal to k *
    // width gives k = 2rt / (width + height * t). For 4 copies t is 1, so a box of 100 by 100 at
    // radius 100 gets k = 200 / 200 = 1.
    const double t = std::tan(M_PI / count);
    const double across = b.height() * t + b.width();
    // A selection without width (or none at all) keeps its size.
    const double k = b.valid && b.width() != 0 && across != 0 ? 2 * r * t / across : 1;
    const KX::Vector mid = b.valid ? b.center() : KX::Vector();
    for (int i = 0; i < count; ++i) {
        const double theta = a0 + i * 2 * M_PI / count;
        // From the last factor: centre the selection on the origin, scale it, turn it so that its
        // y axis points away from the centre, and move it onto the ring. At 90 degrees the turn is
        // zero. Shift leaves out the scaling, Ctrl the centring, so the selection then keeps its
        // own offset.
        const KX::Matrix4 placement =
            product({translation(m_centre.x + r * std::cos(theta), m_centre.y + r * std::sin(theta)),
                     KX::Matrix4::rotationZ(theta - M_PI / 2),
                     m_shift ? KX::Matrix4() : KX::Matrix4::scaling(KX::Vector(k, k, 1)),
                     m_ctrl ? KX::Matrix4() : translation(-mid.x, -mid.y)});
        if (!m_host.currentLayer())
            break;
        m_copies.add(inFrame(m_host.view(), placement));
    }
}

void ToolRotatedCopies::mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node& point)
{
    event->accept();
    readModifiers(event->modifiers());
    if (m_step == 1)
        m_second = m_third = point;
    else if (m_step == 2)
        m_third = point;
    else
        return;
    rebuildCopies();
}

// --- Tiled copies --------------------------------------------------------------------------------

ToolTiledCopies::ToolTiledCopies(ToolHost& host)
    : CopiesTool(host), m_firstPrompt(tr("Select first corner of tile.")),
      m_secondPrompt(tr("Select second corner of tile."))
{
    showPrompt();
}

void ToolTiledCopies::showPrompt()
{
    m_host.setStatusText(m_step == 1 ? m_secondPrompt : m_firstPrompt);
}

ToolTiledCopies::~ToolTiledCopies()
{
    reset();
}

void ToolTiledCopies::askNumberOfTiles()
{
    // Cancels an open operation first; if the dialog is cancelled, numbers chosen earlier remain.
    reset();
    int across = 0;
    int down = 0;
    if (!m_host.settings().askNumberOfTiles(across, down))
        return;
    m_chosenTilesX = across;
    m_chosenTilesY = down;
    m_tilesChosen = true;
}

void ToolTiledCopies::takePoint(const Node& point)
{
    if (m_step == 0) {
        m_firstCorner = m_secondCorner = point;
        m_host.selectionChange().beginSelectionChange(true);
        buildCopies();
        m_step = 1;
        showPrompt();
        return;
    }
    m_secondCorner = point;
    m_copies.clear();
    buildCopies();
    m_guides.clear();
    m_copies.commit(tr("Create tiled copies of selection"));
    // The chosen numbers serve once, as the chosen number of rotated copies does.
    m_tilesChosen = false;
    m_step = 0;
    showPrompt();
}

void ToolTiledCopies::buildCopies()
{
    if (!m_host.currentFrame())
        return;
    const QRectF tile = QRectF(QPointF(m_firstCorner.x, m_firstCorner.y), QPointF(m_secondCorner.x, m_secondCorner.y))
                            .normalized();
    const double w = tile.width(), h = tile.height();
    // Both corners coincide at the first press. Stopping here keeps zero out of the divisions and
    // fmod() below.
    if (w == 0 || h == 0)
        return;
    const KX::BoundingBox b = flatSelectionBox(m_host.selectionChange());
    const QGraphicsScene* scene = m_host.drawingScene();
    const QRectF area = scene ? scene->sceneRect() : QRectF();
    // A selection flat along an axis is not stretched along it.
    const double sx = b.valid && b.width() != 0 ? w / b.width() : 1;
    const double sy = b.valid && b.height() != 0 ? h / b.height() : 1;
    const KX::Vector mid = b.valid ? b.center() : KX::Vector();
    const QPointF centre = tile.center();
    // Finds where the grid through the drawn tile has its first centre, measured from the area's
    // edge. With the left edge at -1000, a tile centre at 250 and width 200, it is 1250 mod 200 =
    // 50, so the column starts at -950.
    double offX = std::fmod(centre.x() - area.left(), w);
    double offY = std::fmod(centre.y() - area.top(), h);
    // The added unit keeps a tile of almost exactly a tenth of the area from counting as 11: 2000
    // / 201 rounds up to 10.
    int nx = area.width() > 0 ? int(std::ceil(area.width() / (w + 1))) : 1;
    int ny = area.height() > 0 ? int(std::ceil(area.height() / (h + 1))) : 1;
    m_guides.rect(TileSlot, tile);
    const KX::Matrix4 scale = m_shift ? KX::Matrix4() : KX::Matrix4::scaling(KX::Vector(sx, sy, 1));
    const KX::Matrix4 toOrigin = translation(-mid.x, -mid.y);
    const auto addCell = [&](double px, double py, int i, int j) {
        // Even columns and rows are flipped, so adjoining cells mirror each other. The flip comes
        // after the centring and so turns the selection about its own middle.
        const KX::Matrix4 mirror = m_ctrl ? KX::Matrix4::scaling(KX::Vector(i % 2 == 0 ? -1 : 1, j % 2 == 0 ? -1 : 1, 1))
                                          : KX::Matrix4();
        m_copies.add(inFrame(m_host.view(), product({translation(px, py), scale, mirror, toOrigin})));
    };
    if (m_tilesChosen) {
        // The chosen numbers make a block of cells that starts at the drawn tile and goes on in
        // reading order, right and down on the screen (the view shows scene y upward); cells
        // beyond the drawing area are clipped like any copy.
        m_host.setStatusText(tr("Select second corner of tile. Tiles: %1x%2").arg(m_chosenTilesX).arg(m_chosenTilesY));
        for (int j = 0; j < m_chosenTilesY; ++j) {
            for (int i = 0; i < m_chosenTilesX; ++i)
                addCell(centre.x() + i * w, centre.y() - j * h, i, j);
        }
        return;
    }
    // Tested before the border cells are added below, so an accepted grid can end up slightly
    // larger than the limit. Beyond it just the drawn tile is filled.
    if (nx > kMaxTiles || ny > kMaxTiles) {
        m_host.setStatusText(tr("Select second corner of tile. Tiles: %1x%2 are too many!").arg(nx).arg(ny));
        m_copies.add(inFrame(m_host.view(), product({translation(centre.x(), centre.y()), scale, toOrigin})));
        return;
    }
    m_host.setStatusText(tr("Select second corner of tile. Tiles: %1x%2").arg(nx).arg(ny));
    // A first centre more than half a tile inside leaves a gap at the edge, so the grid starts one
    // cell earlier: with width 200, 150 becomes -50 and one column is added.
    if (offX > w * 0.5 + 1) {
        offX -= w;
        ++nx;
    }
    if (offY > h * 0.5 + 1) {
        offY -= h;
        ++ny;
    }
    // Adds a last row where the far edge is not reached, with one unit of tolerance. The columns
    // work alike: 10 of width 200 from offset 50 reach 1950 of 2000, so an eleventh follows.
    if ((ny - 0.5) * h + offY < area.height() - 1)
        ++ny;
    if ((nx - 0.5) * w + offX < area.width() - 1)
        ++nx;
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i)
            addCell(area.left() + offX + i * w, area.top() + offY + j * h, i, j);
    }
}

void ToolTiledCopies::mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node& point)
{
    event->accept();
    if (m_step != 1)
        return;
    readModifiers(event->modifiers());
    m_secondCorner = point;
    rebuildCopies();
}

} // namespace AnimationEditor
