/*
 * Paints each row's effect onto a copy of one shared sample frame and gives the result to the
 * style as the row's icon. The view's preview clock supplies the time for the hovered row; other
 * rows are drawn at time 0. A row whose text ends in the marker is not rendered, and the marker is
 * cut from the text shown.
 */
#include "app/timeline/catalogue/effectlistdelegate.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/catalogue/effectlistview.h"
#include "app/timeline/catalogue/previewsampleframe.h"
#include "engine/effects/kinds/effect.h"
#include "engine/geometry/frames/frame.h"

#include <QApplication>
#include <QPainter>

namespace TimeLine {

namespace {
const QString kNoPreview = QStringLiteral("NOPREV");
}

EffectListDelegate::EffectListDelegate(EffectListView* view)
    : QStyledItemDelegate(view), m_view(view), m_previewFrame(makePreviewSampleFrame())
{
}

// Defined here because deleting the frame through its unique_ptr needs the complete type, which
// the header only declares.
EffectListDelegate::~EffectListDelegate() = default;

void EffectListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const QVariant data = index.data(Qt::UserRole);
    if (!data.canConvert<KX::ShowFileItem*>())
        return;
    auto* item = data.value<KX::ShowFileItem*>();
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // initStyleOption may shrink the decoration size to fit the model's own icon; the preview
    // keeps the size the view asked for.
    opt.decorationSize = option.decorationSize;
    if (opt.text.endsWith(kNoPreview)) {
        opt.text.chop(kNoPreview.size());
    } else if (const auto* effect = dynamic_cast<const KX::Effect*>(item)) {
        // A row that holds no effect is painted plain.
        const std::unique_ptr<KX::Frame> frame(static_cast<KX::Frame*>(m_previewFrame->clone()));
        const int64_t time = m_view && index.row() == m_view->hoveredRow() ? m_view->previewTime() : 0;
        if (m_view && m_view->previewTime() > effect->endTime())
            m_view->setPreviewTime(effect->startTime());
        opt.icon = QIcon(renderEffectPreview(*frame, *effect, time, opt.decorationSize, 1));
    }
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
}

} // namespace TimeLine
