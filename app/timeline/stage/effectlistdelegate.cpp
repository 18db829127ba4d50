/*
 * Draws a list row with an icon made on the spot: the row's effect applied to a sample frame. The
 * hovered row is drawn at the view's preview time and other rows at time 0, so only the hovered
 * one moves. The delegate also sets that shared time back when it has run past the effect's end.
 */
#include "app/timeline/stage/effectlistdelegate.h"

#include "app/showtree/showfileitempainter.h"
#include "app/showtree/showfilemodel.h"
#include "app/timeline/stage/effectlistview.h"
#include "app/timeline/stage/previewsampleframe.h"
#include "engine/effects/kinds/effect.h"
#include "engine/geometry/frames/frame.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

namespace TimeLine {

namespace {
const QString kNoPreview = QStringLiteral("NOPREV");
}

EffectListDelegate::EffectListDelegate(EffectListView* view) : QStyledItemDelegate(view), m_view(view) {}

void EffectListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant data = index.data(Qt::UserRole);
    // A row without a show item is left blank.
    if (!data.canConvert<KX::ShowFileItem*>())
        return;
    auto* item = data.value<KX::ShowFileItem*>();
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // initStyleOption may shrink the size to that of the model's own icon; the preview needs the
    // full size the view asked for.
    opt.decorationSize = option.decorationSize;
    // The marker at the end of the name suppresses the preview and is cut off before the text is
    // drawn.
    if (opt.text.endsWith(kNoPreview)) {
        opt.text.chop(kNoPreview.size());
    } else if (const auto* effect = dynamic_cast<const KX::Effect*>(item)) {
        // apply works on the frame itself, so each paint starts from a fresh one.
        const std::unique_ptr<KX::Frame> frame = makePreviewSampleFrame();
        const int64_t time = m_view && index.row() == m_view->hoveredRow() ? m_view->previewTime() : 0;
        effect->apply(*frame, time, KX::RenderSettings(), KX::RenderContext());
        if (m_view && m_view->previewTime() > effect->endTime())
            m_view->setPreviewTime(effect->startTime());
        QPixmap pixmap(opt.decorationSize);
        pixmap.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the pixmap is copied into the icon.
            QPainter pixmapPainter(&pixmap);
            ShowFileItemPainter framePainter;
            framePainter.paintItem(frame.get(), &pixmapPainter, QRect(0, 0, pixmap.width() - 1, pixmap.height() - 1), 0);
        }
        opt.icon = QIcon(pixmap);
    }
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
}

} // namespace TimeLine
