/*
 * Sizes and paints catalogue rows from the prototype pointer that a row carries. For sizing it is
 * enough that there is one; painting also looks at its type, because an effect is rendered onto a
 * clone of the shared sample frame and handed to the style as the row's icon. The tree's preview
 * clock supplies the time for the hovered row, and painting winds that clock back once it has
 * passed the effect's end, which makes the animation loop.
 */
#include "app/timeline/catalogue/effecttreedelegate.h"

#include "app/timeline/catalogue/effecttree.h"
#include "app/timeline/catalogue/previewsampleframe.h"
#include "engine/effects/kinds/effect.h"
#include "engine/geometry/frames/frame.h"

#include <QApplication>
#include <QPainter>

#include <memory>

namespace TimeLine {

namespace {
const QString kNoPreview = QStringLiteral("NOPREV");

KX::ShowFileItem* prototypeOf(const QModelIndex& index)
{
    const QVariant data = index.data(Qt::UserRole);
    if (!data.isValid() || !data.canConvert<void*>())
        return nullptr;
    // The pointer was stored as a void* made from a KX::ShowFileItem*, so it has to be cast back
    // to exactly that type before any dynamic_cast to a subclass.
    return static_cast<KX::ShowFileItem*>(data.value<void*>());
}
} // namespace

EffectTreeDelegate::EffectTreeDelegate(EffectTree* tree)
    : QStyledItemDelegate(tree), m_tree(tree), m_previewFrame(makePreviewSampleFrame())
{
}

EffectTreeDelegate::~EffectTreeDelegate() = default;

QSize EffectTreeDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // Group rows carry no pointer and get the lower height; a row with a prototype gets room for
    // its preview.
    return prototypeOf(index) ? QSize(100, 55) : QSize(100, 25);
}

void EffectTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    KX::ShowFileItem* prototype = prototypeOf(index);
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const int ratio = opt.widget ? std::max(1, opt.widget->devicePixelRatio()) : 1;
    // Only an effect can be applied; any other row is painted plain.
    const auto* effect = dynamic_cast<const KX::Effect*>(prototype);
    if (opt.text.endsWith(kNoPreview) || !effect) {
        if (opt.text.endsWith(kNoPreview))
            opt.text.chop(kNoPreview.size());
        // The style would otherwise pick a larger image of the type icon.
        if (ratio >= 2 && !opt.icon.isNull())
            opt.icon = QIcon(opt.icon.pixmap(opt.decorationSize, QIcon::Normal, QIcon::Off));
    } else {
        // initStyleOption() may have reduced this to the type icon's actual size; the preview is
        // drawn at the size the view asked for.
        opt.decorationSize = option.decorationSize;
        opt.features |= QStyleOptionViewItem::HasDecoration;
        // Read before the wind-back below, so a restart shows from the next paint on.
        const int64_t time =
            m_tree && QModelIndex(m_tree->hoveredIndex()) == index ? m_tree->previewTime() : 0;
        // Applying the effect changes the frame in place, so each paint works on a clone of its
        // own.
        std::unique_ptr<KX::ShowFileItem> copy(m_previewFrame->clone());
        auto* frame = dynamic_cast<KX::Frame*>(copy.get());
        // The preview loops over the effect's one-second course.
        if (m_tree && m_tree->previewTime() > effect->endTime())
            m_tree->setPreviewTime(effect->startTime());
        if (frame)
            opt.icon = QIcon(renderEffectPreview(*frame, *effect, time, opt.decorationSize, ratio));
    }
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
}

} // namespace TimeLine
