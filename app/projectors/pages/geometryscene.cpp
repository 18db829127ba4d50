#include "app/projectors/pages/geometryscene.h"

#include "app/pictures/boundedpicture.h"
#include "app/projectors/pages/settingspagegeometry.h"
#include "app/projectors/pages/settingspagegeometryhandles.h"
#include "app/showtree/statusnotice.h"

#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneHelpEvent>
#include <QGraphicsView>
#include <QMimeData>
#include <QPainter>
#include <QToolTip>
#include <QUrl>

#include <algorithm>

namespace Settings {

namespace {

// The preview is a square inside the page: a dropped picture larger than this is decoded
// smaller, as no screen shows the page's view larger.
constexpr int kShownPictureSide = 2048;

bool carriesPicture(const QMimeData* data)
{
    return data && (data->hasUrls() || data->hasImage());
}

} // namespace

GeometryScene::GeometryScene(SettingsPageGeometry* page) : QGraphicsScene(page), m_page(page)
{
    setSceneRect(-32768.0, -32768.0, 65536.0, 65536.0);
    setBackgroundBrush(Qt::black);
}

QRectF GeometryScene::pictureRect() const
{
    if (m_picture.isNull())
        return QRectF();
    const double w = m_picture.width();
    const double h = m_picture.height();
    const double longer = std::max(w, h);
    const double width = 65536.0 * w / longer;
    const double height = 65536.0 * h / longer;
    return QRectF(-width / 2, -height / 2, width, height);
}

QString GeometryScene::toolTipAt(const QPointF& scenePos) const
{
    const QList<QGraphicsItem*> under = items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder);
    for (const QGraphicsItem* item : under) {
        if (item->toolTip().isEmpty())
            continue;
        for (int i = 0; i < 4; ++i) {
            if (item == m_page->dot(i))
                return m_page->dot(i)->toolTipText();
            if (item == m_page->line(i))
                return m_page->line(i)->toolTipText();
        }
        return QString();
    }
    return QString();
}

void GeometryScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    if (carriesPicture(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
        StatusNotice::show(this, tr("Not dropped: only picture files on this computer are taken."));
    }
    QGraphicsScene::dragEnterEvent(event);
}

void GeometryScene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (carriesPicture(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void GeometryScene::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    QGraphicsScene::dragLeaveEvent(event);
}

void GeometryScene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    if (event->dropAction() == Qt::IgnoreAction || !event->mimeData() || !event->mimeData()->hasUrls())
        return;
    bool any = false;
    QString why;
    for (const QUrl& url : event->mimeData()->urls()) {
        const QString path = url.toLocalFile();
        if (path.isEmpty())
            continue;
        // A file that is no picture leaves the background empty; the last file wins.
        // Its size is checked from the header first: a huge picture is refused, not decoded,
        // and a large one is decoded no larger than the view can show it.
        m_picture = readBoundedPictureFile(path, QSize(kShownPictureSide, kShownPictureSide),
                                           PictureScaling::ShrinkToFit)
                        .mirrored(false, true);
        why = m_picture.isNull() ? tr("Background picture not loaded: %1").arg(pictureFileRefusal(path)) : QString();
        any = true;
    }
    if (!any) {
        StatusNotice::show(this, tr("Not dropped: only picture files on this computer are taken."));
        return;
    }
    if (!why.isEmpty())
        StatusNotice::show(this, why);
    event->acceptProposedAction();
    // The view caches its background; only a new picture needs it drawn again.
    for (QGraphicsView* view : views())
        view->resetCachedContent();
    update();
}

void GeometryScene::helpEvent(QGraphicsSceneHelpEvent* event)
{
    const QString text = toolTipAt(event->scenePos());
    if (!text.isEmpty())
        QToolTip::showText(event->screenPos(), text);
    event->accept();
}

void GeometryScene::drawBackground(QPainter* painter, const QRectF& rect)
{
    QGraphicsScene::drawBackground(painter, rect);
    if (m_picture.isNull())
        return;
    painter->drawImage(pictureRect(), m_picture, QRectF(0, 0, m_picture.width(), m_picture.height()));
}

} // namespace Settings
