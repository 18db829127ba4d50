/*
 * Draws a row as the style would, after replacing its icon with a thumbnail made from the show
 * item under Qt::UserRole. Painting picks a frame of a Sequence, or renders the first Act of a
 * Show, at the preview time of the EffectListView when the row is the hovered one and at time 0
 * otherwise. Two static helpers wrap that time so that playback loops.
 */
#include "app/timeline/catalogue/animationlistdelegate.h"

#include "app/showtree/showfileitempainter.h"
#include "app/showtree/showfilemodel.h"
#include "app/timeline/catalogue/effectlistview.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/show.h"
#include "engine/model/typeids.h"
#include "engine/model/timeline/act.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPixmap>

namespace TimeLine {

AnimationListDelegate::AnimationListDelegate(QAbstractItemView* view) : QStyledItemDelegate(view) {}

int AnimationListDelegate::frameIndexAt(int64_t elapsed, int frameCount)
{
    if (frameCount <= 0)
        return 0;
    // Microseconds become steps of 100 ms and then wrap: 1250000 with 5 frames is step 12, so
    // frame 2.
    return static_cast<int>((elapsed / 1000 / 100) % frameCount);
}

// Time loops over the span and does not reach its end: start 2000, end 5000 and elapsed 7000 give
// 2000 + 7000 % 3000 = 3000.
int64_t AnimationListDelegate::actTimeAt(int64_t elapsed, int64_t start, int64_t end)
{
    // An empty span has no course to play: its start.
    return end > start ? start + elapsed % (end - start) : start;
}

void AnimationListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant data = index.data(Qt::UserRole);
    if (!index.model() || !data.canConvert<KX::ShowFileItem*>())
        return;
    const KX::ShowFileItem* item = data.value<KX::ShowFileItem*>();
    if (!item)
        return;
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const int ratio = opt.widget ? std::max(1, opt.widget->devicePixelRatio()) : 1;
    const QSize size = opt.decorationSize;
    const auto* view = qobject_cast<const EffectListView*>(parent());
    // In a view of another class the cast gives null, so its thumbnails stay at time 0.
    const int64_t elapsed = view && view->hoveredRow() == index.row() ? view->previewTime() : 0;

    const KX::ShowFileItem* thumbnail = nullptr;
    // Keeps the rendered act frame alive until painting is done; thumbnail only points to it.
    std::unique_ptr<KX::Frame> rendered;
    if (const auto* animation = dynamic_cast<const KX::Sequence*>(item)) {
        const KX::ShowFileItem* frames = animation->firstChildOfType(KX::TypeId::Frames);
        if (frames && frames->childCount() > 0)
            thumbnail = frames->child(static_cast<unsigned>(frameIndexAt(elapsed, static_cast<int>(frames->childCount()))));
    } else if (dynamic_cast<const KX::Show*>(item)) {
        if (const auto* act = dynamic_cast<const KX::Act*>(item->firstChildOfType(KX::TypeId::Act))) {
            rendered = act->renderFrameAt(actTimeAt(elapsed, act->startTime, act->endTime), KX::RenderSettings(),
                                          KX::RenderContext());
            thumbnail = rendered.get();
        }
    }
    if (thumbnail) {
        QPixmap pixmap(size * ratio);
        pixmap.fill(Qt::transparent);
        {
            // This scope ends the painter before the pixmap is changed and copied into the icon.
            QPainter pixmapPainter(&pixmap);
            ShowFileItemPainter framePainter;
            framePainter.paintItem(thumbnail, &pixmapPainter, QRect(0, 0, pixmap.width() - 1, pixmap.height() - 1), 0);
        }
        // The pixmap holds size * ratio device pixels but is laid out at size: 44 by 44 at ratio 2
        // is drawn as 88 by 88.
        pixmap.setDevicePixelRatio(ratio);
        opt.icon = QIcon(pixmap);
        // Rows of models without a decoration of their own still show the thumbnail.
        opt.features |= QStyleOptionViewItem::HasDecoration;
        opt.decorationSize = size;
    } else if (ratio >= 2) {
        opt.icon = QIcon(opt.icon.pixmap(size, QIcon::Normal, QIcon::Off));
    }
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
}

} // namespace TimeLine
