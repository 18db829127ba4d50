/*
 * Draws catalogue rows, giving each effect an icon of a sample frame with that effect applied. The
 * sample frame is made once and cloned for each paint, since applying an effect alters it. The
 * tree supplies the hovered index and the preview time; other rows are drawn at time 0. Painting
 * also moves the tree's time back to the start once it has passed the effect's end.
 */
#include "app/timeline/stage/effecttreedelegate.h"

#include "app/showtree/showfileitempainter.h"
#include "app/timeline/stage/effecttree.h"
#include "app/timeline/stage/previewsampleframe.h"
#include "engine/effects/kinds/effect.h"
#include "engine/geometry/frames/frame.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace TimeLine {

namespace {
const QString kNoPreview = QStringLiteral("NOPREV");
}

EffectTreeDelegate::EffectTreeDelegate(EffectTree* tree)
    : QStyledItemDelegate(tree), m_tree(tree), m_previewFrame(makePreviewSampleFrame())
{
}

// Defined here, where frame.h gives the full type, because this is where the sample frame is
// destroyed.
EffectTreeDelegate::~EffectTreeDelegate() = default;

// Rows that hold a prototype are 55 high, enough for the tree's 44-pixel icons; the rest need only
// a line of text.
QSize EffectTreeDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    return index.data(Qt::UserRole).canConvert<void*>() ? QSize(100, 55) : QSize(100, 25);
}

void EffectTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant data = index.data(Qt::UserRole);
    auto* prototype = data.canConvert<void*>() ? static_cast<KX::ShowFileItem*>(data.value<void*>()) : nullptr;
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // Without a widget to ask, the ratio is 1, and it never falls below that.
    const int ratio = opt.widget ? std::max(1, opt.widget->devicePixelRatio()) : 1;
    if (opt.text.endsWith(kNoPreview)) {
        opt.text.chop(kNoPreview.size());
    } else if (auto* effect = dynamic_cast<KX::Effect*>(prototype)) {
        opt.decorationSize = option.decorationSize;
        // The model may have no icon for the row, and the style draws one only when this flag is
        // set.
        opt.features |= QStyleOptionViewItem::HasDecoration;
        const int64_t time = m_tree && QModelIndex(m_tree->hoveredIndex()) == index ? m_tree->previewTime() : 0;
        std::unique_ptr<KX::ShowFileItem> copy(m_previewFrame->clone());
        if (auto* frame = dynamic_cast<KX::Frame*>(copy.get()))
            effect->apply(*frame, time, KX::RenderSettings(), KX::RenderContext());
        // The preview loops over the effect's one-second course.
        if (m_tree && m_tree->previewTime() > effect->endTime())
            m_tree->setPreviewTime(effect->startTime());
        // Sized in device pixels: a 44 by 44 icon at ratio 2 gets an 88 by 88 pixmap.
        QPixmap pixmap(opt.decorationSize * ratio);
        pixmap.fill(Qt::transparent);
        {
            QPainter pixmapPainter(&pixmap);
            ShowFileItemPainter framePainter;
            framePainter.paintItem(copy.get(), &pixmapPainter,
                                   QRect(0, 0, pixmap.width() - 1, pixmap.height() - 1), 0);
        }
        // Set only after painting, because the painter above works in device pixels and a ratio
        // set earlier would scale its coordinates. The 88-pixel pixmap now counts as 44 wide.
        pixmap.setDevicePixelRatio(ratio);
        opt.icon = QIcon(pixmap);
    }
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
}

} // namespace TimeLine
