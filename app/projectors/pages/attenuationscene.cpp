/*
 * Draws a projector's attenuation zones as editable items and turns mouse drags into new zone
 * shapes. The page's folder holds the zones, and the scene keeps one item per zone, each carrying
 * only its zone's index, so the zone is looked up again whenever it is needed. A press records the
 * start shape, the press position and a mask of movable coordinates. Each move then writes a shape
 * computed from those three into the zone and rebuilds the items from the folder, so what is drawn
 * comes from stored data. The release writes the last position and ends the drag.
 */
#include "app/projectors/pages/attenuationscene.h"

#include "app/projectors/pages/settingspageattenuation.h"
#include "app/showtree/statusnotice.h"
#include "engine/output/projector/attenuation.h"
#include "engine/output/projector/attenuationarea.h"

#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace Settings {

namespace {

// Truncated toward zero and kept to 8 bits, so a factor outside 0..1 wraps as stored colours do.
int alphaOf(double intensity)
{
    // Full intensity gives 0 (clear) and zero intensity gives 255 (black); 0.5 gives 127.5, cut to
    // 127. An intensity of 1.5 gives -127, which the mask wraps to 129.
    return int(int64_t((1.0 - intensity) * 255.0) & 0xff);
}

// A square test with inclusive edges, matching the square that paint() draws around the same
// centre.
bool handleHit(const QPointF& centre, const QPointF& pos)
{
    return std::abs(pos.x() - centre.x()) <= AttenuationHandleReach &&
           std::abs(pos.y() - centre.y()) <= AttenuationHandleReach;
}

// Corners, then edge midpoints, in the order the handles are tested and drawn.
std::array<QPointF, 8> handleCentres(const QRectF& r)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    return {{QPointF(x, y), QPointF(x + w, y), QPointF(x, y + h), QPointF(x + w, y + h), QPointF(x + w / 2, y),
             QPointF(x + w / 2, y + h), QPointF(x, y + h / 2), QPointF(x + w, y + h / 2)}};
}

} // namespace

QRectF normalisedZoneRect(const KX::BoundingBox& shape)
{
    return QRectF(shape.min.x, shape.min.y, shape.max.x - shape.min.x, shape.max.y - shape.min.y).normalized();
}

unsigned attenuationDragMask(const QRectF& r, const QPointF& pos)
{
    // Entry i belongs to centre i of handleCentres(), so both orders must change together. Centre
    // 0 is the minimum corner and moves both first coordinates (0x101); centre 4 is the middle of
    // the minimum y edge and moves only the first y (0x100).
    static const unsigned masks[8] = {0x101, 0x102, 0x201, 0x202, 0x100, 0x200, 0x001, 0x002};
    const std::array<QPointF, 8> centres = handleCentres(r);
    unsigned mask = DragWhole;
    for (int i = 0; i < 4; ++i)
        if (handleHit(centres[size_t(i)], pos)) {
            mask = masks[i];
            break;
        }
    // Runs even after a corner was hit, so an edge overrides it. On a zone 600 wide, a press 200
    // from the corner along the edge reaches both the corner and the midpoint at 300, and the
    // edge's mask is returned.
    for (int i = 4; i < 8; ++i)
        if (handleHit(centres[size_t(i)], pos)) {
            mask = masks[i];
            break;
        }
    return mask;
}

KX::BoundingBox draggedZoneShape(const KX::BoundingBox& start, unsigned mask, const QPointF& delta)
{
    KX::BoundingBox shape = start;
    if (mask & DragFirstX)
        shape.min.x += delta.x();
    if (mask & DragSecondX)
        shape.max.x += delta.x();
    if (mask & DragFirstY)
        shape.min.y += delta.y();
    if (mask & DragSecondY)
        shape.max.y += delta.y();
    // A first x of 0 dragged by 1500 past a second x of 1000 gives 1500 and 1000, stored as 1000
    // and 1500.
    if (shape.min.x > shape.max.x)
        std::swap(shape.min.x, shape.max.x);
    if (shape.min.y > shape.max.y)
        std::swap(shape.min.y, shape.max.y);
    return shape;
}

AttenuationAreaItem::~AttenuationAreaItem() = default;

// Grown by the handle reach because the handles are centred on the outline and stick out by half
// their size. The item has no shape() of its own, so this rectangle is also what a press hits,
// including the corners around an ellipse.
QRectF AttenuationAreaItem::boundingRect() const
{
    const double g = AttenuationHandleReach;
    return rect.adjusted(-g, -g, g, g);
}

void AttenuationAreaItem::setArea(const KX::AttenuationArea& area)
{
    // The scene's index asks for the old bounds before they change.
    prepareGeometryChange();
    rect = normalisedZoneRect(area.shape());
    QGradientStops stops;
    stops << QGradientStop(0.0, QColor(0, 0, 0, alphaOf(area.fadeTo())))
          << QGradientStop(1.0, QColor(0, 0, 0, alphaOf(area.amount())));
    const QPointF c = rect.center();
    const double w = rect.width(), h = rect.height();
    const double theta = area.direction() * M_PI / 180.0;
    // Half the way across the rectangle along the fade. Direction 0 gives (0, -h/2), so the fade
    // runs from fadeTo at the minimum y edge to amount at the maximum y edge; direction 90 runs it
    // from minimum x to maximum x.
    const QPointF b(-0.5 * w * std::sin(theta), -0.5 * h * std::cos(theta));
    path = QPainterPath();
    bool ellipse = false;
    switch (area.kind()) {
    case KX::AttenuationArea::EllipseSolid:
        ellipse = true;
        [[fallthrough]];
    case KX::AttenuationArea::RectangleSolid:
        brush = QBrush(QColor(0, 0, 0, alphaOf(area.amount())));
        break;
    case KX::AttenuationArea::EllipseLinearFade:
        ellipse = true;
        [[fallthrough]];
    case KX::AttenuationArea::RectangleLinearFade: {
        QLinearGradient gradient(c + b, c - b);
        gradient.setStops(stops);
        brush = QBrush(gradient);
        break;
    }
    case KX::AttenuationArea::EllipseRadialFade:
        ellipse = true;
        [[fallthrough]];
    case KX::AttenuationArea::RectangleRadialFade: {
        // The centre shows fadeTo, and amount is reached at half the height. The width plays no
        // part: in a wide zone everything farther out keeps the amount colour.
        QRadialGradient gradient(c, h / 2, c);
        gradient.setStops(stops);
        brush = QBrush(gradient);
        break;
    }
    default:
        // A kind not listed above gets no darkening, but its outline and handles are still drawn.
        brush = QBrush(Qt::transparent);
        break;
    }
    if (ellipse)
        path.addEllipse(rect);
    else
        path.addRect(rect);
    update();
}

void AttenuationAreaItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawPath(path);

    // A cosmetic pen keeps the line one pixel wide at any view scale; the handles are sized in
    // scene units and do scale.
    QPen dotted(Qt::black, 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
    dotted.setCosmetic(true);
    painter->setPen(dotted);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);

    QPen solid(Qt::black, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    solid.setCosmetic(true);
    painter->setPen(solid);
    painter->setBrush(QBrush(Qt::green));
    const double g = AttenuationHandleReach;
    for (const QPointF& centre : handleCentres(rect))
        painter->drawRect(QRectF(centre.x() - g, centre.y() - g, 2 * g, 2 * g));
}

AttenuationScene::AttenuationScene(QObject* parent, SettingsPageAttenuation* page) : QGraphicsScene(parent), m_page(page)
{
    setSceneRect(QRectF(-32768, 32768, 65536, -65536));
    setBackgroundBrush(QBrush(Qt::yellow));
    // The page must already be able to answer attenuation() when it constructs the scene.
    createItems();
}

// Existing items are refilled in place rather than recreated, so m_grabbed stays valid when this
// runs in the middle of a drag. Without a folder, every item is removed.
void AttenuationScene::createItems()
{
    KX::Attenuation* folder = m_page->attenuation();
    const unsigned n = folder ? folder->childCount() : 0;
    unsigned made = 0;
    for (unsigned i = 0; i < n; ++i) {
        KX::AttenuationArea* zone = folder->zone(i);
        if (!zone)
            continue;
        if (made == m_items.size()) {
            auto* item = new AttenuationAreaItem;
            addItem(item);
            m_items.push_back(item);
        }
        AttenuationAreaItem* item = m_items[made++];
        // The folder index, not the item's position in m_items: if child 1 yields no zone, the
        // first two items carry 0 and 2.
        item->setData(0, i);
        item->setArea(*zone);
    }
    while (m_items.size() > made) {
        AttenuationAreaItem* item = m_items.back();
        m_items.pop_back();
        // The drag ends with its item; later moves would otherwise use a deleted pointer.
        if (item == m_grabbed)
            m_grabbed = nullptr;
        delete item;
    }
}

AttenuationAreaItem* AttenuationScene::zoneItemAt(const QPointF& pos) const
{
    // Only zone items live in this scene; the top one is the last in the list among those hit.
    for (QGraphicsItem* item : QGraphicsScene::items(pos, Qt::IntersectsItemShape, Qt::DescendingOrder))
        for (AttenuationAreaItem* zoneItem : m_items)
            if (zoneItem == item)
                return zoneItem;
    return nullptr;
}

KX::AttenuationArea* AttenuationScene::zoneOf(const AttenuationAreaItem* item) const
{
    KX::Attenuation* folder = m_page->attenuation();
    if (!item || !folder)
        return nullptr;
    return folder->zone(item->data(0).toUInt());
}

void AttenuationScene::keyPressEvent(QKeyEvent* event)
{
    QGraphicsScene::keyPressEvent(event);
}

void AttenuationScene::keyReleaseEvent(QKeyEvent* event)
{
    QGraphicsScene::keyReleaseEvent(event);
}

void AttenuationScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    AttenuationAreaItem* item = zoneItemAt(event->scenePos());
    if (!item) {
        QGraphicsScene::mousePressEvent(event);
        return;
    }
    m_grabbed = item;
    KX::AttenuationArea* zone = zoneOf(item);
    if (!zone) {
        m_grabbed = nullptr;
        return;
    }
    m_page->makeCurrent(zone);
    // Kept unchanged for the whole drag as the base of every later shape.
    m_startShape = zone->shape();
    m_mask = attenuationDragMask(normalisedZoneRect(m_startShape), event->scenePos());
    m_pressPos = event->scenePos();
}

bool AttenuationScene::applyDrag(const QPointF& pos)
{
    KX::AttenuationArea* zone = zoneOf(m_grabbed);
    if (!zone)
        return false;
    // The offset is the total since the press, not since the last move. Moves to 50 and then 80
    // from the press give start plus 80, so rounding and swapped corners don't build up.
    zone->setShape(draggedZoneShape(m_startShape, m_mask, pos - m_pressPos));
    return true;
}

void AttenuationScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_grabbed) {
        QGraphicsScene::mouseMoveEvent(event);
        return;
    }
    if (applyDrag(event->scenePos()))
        m_page->sendTestFrame();
    // Also runs when the zone was not found, so that the items match the folder again.
    createItems();
}

void AttenuationScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_grabbed) {
        QGraphicsScene::mouseReleaseEvent(event);
        return;
    }
    applyDrag(event->scenePos());
    createItems();
    m_grabbed = nullptr;
}

void AttenuationScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // A double click on a zone adds nothing; its first press has already made that zone current.
    if (zoneItemAt(event->scenePos()))
        return;
    QPointF pos = event->scenePos();
    m_page->addClicked(pos);
    QGraphicsScene::mouseDoubleClickEvent(event);
}

void AttenuationScene::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    QGraphicsScene::wheelEvent(event);
}

// No zone takes a drop; the toolkit's own answer would refuse it without a word.
void AttenuationScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    event->ignore();
    StatusNotice::show(this, SettingsPageAttenuation::dropRefusal());
}

void AttenuationScene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    // Refused on each move as well, but the notice is shown only on entering, so it isn't repeated
    // while the pointer moves.
    event->ignore();
}

} // namespace Settings
