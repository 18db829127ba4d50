/*
 * Shows one preview projector as a labelled picture and turns mouse gestures on it into edits of
 * that projector. Fresh values come in through updateProjector, which redraws the picture only
 * when something drawn in it has changed. A drag runs the other way: a press or move writes into
 * the preview and announces the change, and the icon itself is not moved here. The handlers look
 * up the stage by casting scene(), so without a TimeLineScene they edit nothing and open nothing.
 */
#include "app/timeline/stage/projectoritem.h"

#include "app/preview/previewpainter.h"
#include "app/timeline/stage/stagehost.h"
#include "app/timeline/stage/timelinescene.h"
#include "engine/model/typeids.h"
#include "engine/output/projector/projector.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace TimeLine {

namespace {

QPixmap svgPixmap(const QString& path, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer svg(path);
    // A picture that cannot be loaded gives a solid green square instead of an empty, invisible
    // icon.
    if (svg.isValid()) {
        QPainter painter(&image);
        svg.render(&painter);
    } else {
        image.fill(QColor(0, 255, 0));
    }
    return QPixmap::fromImage(image);
}

// The projector is two levels up: preview, then its folder, then the projector. The result is null
// when a level is missing or the upper one is another type, so callers have to test it.
KX::Projector* projectorOf(const KX::PreviewProjector* preview)
{
    KX::ShowFileItem* folder = preview ? preview->parent() : nullptr;
    return folder ? dynamic_cast<KX::Projector*>(folder->parent()) : nullptr;
}

// Tool tips are read as HTML, so a name such as "A<B" must become "A&lt;B" or part of it would be
// taken for a tag.
QString escaped(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

} // namespace

ProjectorItem::ProjectorItem(KX::PreviewProjector* previewProjector) : preview(previewProjector)
{
    // This picture only stands in until the first updateProjector call, which always redraws
    // because dirty starts out true.
    setPixmap(svgPixmap(QStringLiteral(":/res/projector.svg"), 128));
    // y up, like frame coordinates.
    setTransform(QTransform::fromScale(256, -256));
    setTransformationMode(Qt::SmoothTransformation);
    setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsFocusable);
    setAcceptHoverEvents(true);
    setData(0, kItemTag);
}

void ProjectorItem::updateProjector(const KX::PreviewProjector::StagePoint& position, const std::string& image,
                                    const std::string& name, int count, int newIndex, bool checkLabel,
                                    bool checkImage)
{
    setPos(TimeLineScene::stageToScene(position.x, position.y, position.z));
    const QByteArray newLabel = QByteArray::fromStdString(name);
    const QByteArray newImage = QByteArray::fromStdString(image);
    const bool newMultiple = count > 1;
    // With a check flag off, a changed label or image alone causes no redraw. It is not lost,
    // because the old value is kept and the next call with the flag on still sees the difference.
    // Once anything makes the icon dirty, all four values are taken over together.
    if ((checkLabel && newLabel != label) || (checkImage && newImage != imageData) || newIndex != index ||
        newMultiple != multiple)
        dirty = true;
    if (dirty) {
        label = newLabel;
        imageData = newImage;
        multiple = newMultiple;
        index = newIndex;
        QString text = QString::fromUtf8(label);
        // The index counts from zero but is shown from one: the second of two previews under
        // "Main" reads "Main:2", while a lone preview reads just "Main".
        if (multiple)
            text += QLatin1Char(':') + QString::number(index + 1);
        const QImage picture = PreviewPainter::labelledIcon(imageData.toStdString(), text);
        // Puts pixel 128, 128 on the item's origin, so a picture 256 pixels wide and high sits
        // centred on its stage point and turns about its middle.
        setOffset(-128, -128);
        setPixmap(QPixmap::fromImage(picture));
        dirty = false;
    }
    // Rotation is applied on each call, outside the dirty test, because turning the item needs no
    // new picture.
    if (preview)
        setRotation(preview->rotation);
}

// The text is a snapshot of the names and the device at the time of the call, so it has to be
// called again after they change. Without a projector the previous tip stays.
void ProjectorItem::updateToolTip()
{
    KX::Projector* projector = projectorOf(preview);
    if (!projector)
        return;
    QString tip = QStringLiteral("<b>") + escaped(projector->name());
    const KX::ShowFileItem* folder = preview->parent();
    if (folder && folder->childCount() > 1)
        tip += QLatin1Char(':') + QString::number(preview->index() + 1);
    tip += QStringLiteral("\n</b><br>");
    const KX::ShowFileItem* mappings = projector->mappings();
    if (mappings && mappings->childCount() > 0) {
        tip += QStringLiteral("Showing<br>");
        for (const KX::ShowFileItem* mapping : mappings->children())
            tip += QStringLiteral("<img width=10 height=10 src=\":/res/bus.svg\">") + escaped(mapping->name()) +
                   QStringLiteral("<br>");
    }
    if (!projector->deviceName().empty())
        tip += QStringLiteral("<img width=10 height=10 src=\":/res/isp.svg\">") +
               QStringLiteral("Connected to %1.<br>").arg(escaped(projector->deviceName()));
    else
        tip += QStringLiteral("Not connected.<br>");
    setToolTip(tip);
}

void ProjectorItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    auto* stage = dynamic_cast<TimeLineScene*>(scene());
    // The stage's projector opacity is multiplied into the current one for the picture alone. It
    // is put back before the white dot, which marks the exact stage point and stays visible when
    // the icons are faded.
    const double before = painter->opacity();
    painter->setOpacity(before * (stage ? stage->projectorOpacity() : 1.0));
    QGraphicsPixmapItem::paint(painter, option, widget);
    painter->setOpacity(before);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::white);
    painter->drawEllipse(QPointF(0, 0), 2.5, 2.5);
}

void ProjectorItem::dragTo(const QPointF& scenePos, bool aim)
{
    auto* stage = dynamic_cast<TimeLineScene*>(scene());
    if (!stage || !preview)
        return;
    const QPointF s = stage->snapToGrid(scenePos);
    // Dividing by the scene size turns the point into a fraction of the stage, and the depth
    // factor scales that up. With position.z at 0 and a depth of 1000 that the clamp leaves alone,
    // a point a quarter of the width from the origin gives x = 250. The z values are read but
    // never changed by a drag.
    const double w = stage->sceneRect().width();
    const double h = stage->sceneRect().height();
    {
        // The inner block releases the write lock before changed() runs, so the notification is
        // sent without it held.
        KX::ShowFileItem::WriteLocker lock(preview);
        if (aim) {
            // The aim point sits at stage depth tz - 500 seen from the eye: this factor keeps it
            // under the pointer, on the press and on every move alike.
            const double factor = TimeLineScene::clampedDepth(500.0 - preview->target.z);
            preview->target.x = factor * s.x() / w;
            preview->target.y = factor * s.y() / h;
        } else {
            const double factor = TimeLineScene::clampedDepth(1000.0 - preview->position.z);
            preview->position.x = factor * s.x() / w;
            preview->position.y = factor * s.y() / h;
        }
    }
    preview->changed();
}

void ProjectorItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    auto* stage = dynamic_cast<TimeLineScene*>(scene());
    if (!preview || !stage) {
        QGraphicsPixmapItem::mousePressEvent(event);
        return;
    }
    // Accepting the press makes this item receive the moves and the release that follow.
    event->accept();
    dragging = true;
    // The point is written on the press already, so a plain click can shift the projector to the
    // snapped pointer position.
    dragTo(event->scenePos(), event->modifiers() & Qt::ShiftModifier);
    stage->setDragging(true);
    KX::Projector* projector = projectorOf(preview);
    const KX::ShowFileItem* mappings = projector ? projector->mappings() : nullptr;
    StageHost* host = stage->host();
    // Pressing the icon also selects a bus: the one in the current show whose name equals that of
    // the projector's first mapping. Further mappings are not looked at.
    if (mappings && mappings->childCount() > 0 && host) {
        KX::ShowFileItem* show = host->currentShow();
        KX::ShowFileItem* busses = show ? show->firstChildOfType(KX::TypeId::ProjectionBusses) : nullptr;
        if (KX::ShowFileItem* bus = busses ? busses->findChild(mappings->child(0)->name()) : nullptr)
            host->selectBus(bus);
    }
}

void ProjectorItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!dragging || !preview)
        return;
    // Shift is read again on each move, so pressing or letting go of it in mid-drag switches
    // between the aim point and the position. The base handler is not called, which keeps Qt's own
    // item dragging from moving the icon as well.
    dragTo(event->scenePos(), event->modifiers() & Qt::ShiftModifier);
}

void ProjectorItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsPixmapItem::mouseReleaseEvent(event);
    dragging = false;
    if (auto* stage = dynamic_cast<TimeLineScene*>(scene()))
        stage->setDragging(false);
}

void ProjectorItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // The first press of a double click has already gone through mousePressEvent, with its write
    // to the preview.
    event->accept();
    auto* stage = dynamic_cast<TimeLineScene*>(scene());
    if (stage && stage->host())
        stage->host()->showMappingDialog(projectorOf(preview));
}

void ProjectorItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    auto* stage = dynamic_cast<TimeLineScene*>(scene());
    if (!stage)
        return;
    event->accept();
    // Any open drag ends before the menu opens, so moves that arrive afterwards do nothing until
    // the next press.
    stage->setDragging(false);
    dragging = false;
    stage->execProjectorMenu(event, preview);
}

} // namespace TimeLine
