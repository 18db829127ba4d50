/*
 * Draws palette colours and gradients as small labelled cells and gives them their size and
 * tooltip. Each index hands over its item through Qt::UserRole; sizing, painting and tooltips fall
 * back to NameEditDelegate when there is none. paint works from back to front: base, border,
 * colour or gradient, then the label that fittedLabel has shrunk or cut. The tooltip builds its
 * text with the same displayedName and rowLabel, so it shows in full what the cell may cut. The
 * checkerboard is drawn once in the constructor and reused for see-through colours.
 */
#include "app/animationeditor/lists/coloritemdelegate.h"

#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/gradient.h"
#include "engine/model/palettecolor.h"
#include "engine/model/typeids.h"

#include <QPainter>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QTextOption>
#include <QToolTip>

#include <algorithm>

namespace AnimationEditor {

namespace {

// The colour names of the built-in palettes, shown in the user's language; the palette keeps the
// name as stored.
const char* const BuiltInColourNames[] = {
    QT_TRANSLATE_NOOP("AnimationEditor::ColorItemDelegate", "Blank"),
    QT_TRANSLATE_NOOP("AnimationEditor::ColorItemDelegate", "Red"),
    QT_TRANSLATE_NOOP("AnimationEditor::ColorItemDelegate", "Orange"),
    QT_TRANSLATE_NOOP("AnimationEditor::ColorItemDelegate", "Yellow"),
    QT_TRANSLATE_NOOP("AnimationEditor::ColorItemDelegate", "Lime"),
    QT_TRANSLATE_NOOP("AnimationEditor::ColorItemDelegate", "Green"),
    QT_TRANSLATE_NOOP("AnimationEditor::ColorItemDelegate", "Mint"),
    QT_TRANSLATE_NOOP("AnimationEditor::ColorItemDelegate", "Aqua"),
    QT_TRANSLATE_NOOP("AnimationEditor::ColorItemDelegate", "Cyan"),
    QT_TRANSLATE_NOOP("AnimationEditor::ColorItemDelegate", "Cobalt"),
    QT_TRANSLATE_NOOP("AnimationEditor::ColorItemDelegate", "Blue"),
    QT_TRANSLATE_NOOP("AnimationEditor::ColorItemDelegate", "Violet"),
    QT_TRANSLATE_NOOP("AnimationEditor::ColorItemDelegate", "Purple"),
    QT_TRANSLATE_NOOP("AnimationEditor::ColorItemDelegate", "Magenta"),
    QT_TRANSLATE_NOOP("AnimationEditor::ColorItemDelegate", "Pink"),
    QT_TRANSLATE_NOOP("AnimationEditor::ColorItemDelegate", "White"),
    QT_TRANSLATE_NOOP("AnimationEditor::ColorItemDelegate", "Black"),
    QT_TRANSLATE_NOOP("AnimationEditor::ColorItemDelegate", "Transparent"),
};

} // namespace

QString ColorItemDelegate::displayedName(const std::string& name, uint32_t type)
{
    if (type == KX::TypeId::Gradient) {
        // A built-in gradient's name is one of the collection's marked texts; any other stays.
        return QCoreApplication::translate("KX::GradientCollection", name.c_str());
    }
    // The match is exact, including case, and goes by the text alone: a colour the user named
    // "Red" is translated too, while "red" is shown as typed.
    for (const char* builtIn : BuiltInColourNames) {
        if (name == builtIn)
            return QCoreApplication::translate("AnimationEditor::ColorItemDelegate", builtIn);
    }
    return QString::fromStdString(name);
}

QString ColorItemDelegate::fittedLabel(const QString& label, QFont& font, const QSizeF& box, qreal largest)
{
    // Labels share one size (at most `largest`) where they fit in it, wrapped to the box; a longer
    // one gets smaller type, down to 7 points, and what still does not fit is cut.
    const QRect area(0, 0, int(box.width()), int(box.height()));
    // `font` is also a result: it keeps the last size tried and the caller draws with it. From 8.5
    // the sizes are 8.5, 8, 7.5 and 7; a font that starts below 7 points skips the loop and keeps
    // its size.
    for (qreal size = std::min<qreal>(font.pointSizeF(), largest); size >= 7.0; size -= 0.5) {
        if (size > 0)
            font.setPointSizeF(size);
        const QFontMetrics metrics(font);
        // The width is tested as well as the height because a single long word cannot wrap and may
        // stick out of the box.
        if (metrics.boundingRect(area, Qt::TextWordWrap, label).width() <= area.width() &&
            metrics.boundingRect(area, Qt::TextWordWrap, label).height() <= area.height())
            return label;
        if (size <= 0)
            break;
    }
    // The cut label is measured as one line, at the last size tried.
    return QFontMetrics(font).elidedText(label, Qt::ElideRight, area.width());
}

bool ColorItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    const KX::ShowFileItem* item = index.data(Qt::UserRole).value<KX::ShowFileItem*>();
    if (event && event->type() == QEvent::ToolTip && item) {
        QToolTip::showText(event->globalPos(), rowLabel(int(item->index()), displayedName(item->name(), uint32_t(item->typeId()))), view);
        // Returning true marks the event as handled, so the base class does not put its own
        // tooltip in place of this one.
        return true;
    }
    return NameEditDelegate::helpEvent(event, view, option, index);
}

ColorItemDelegate::ColorItemDelegate(QObject* parent) : NameEditDelegate(parent), checkerboard(300, 300)
{
    checkerboard.fill(Qt::black);
    QPainter p(&checkerboard);
    // Two white 5 by 5 squares in each 10 by 10 tile leave the other two black; 290 is the start
    // of the last tile in 300 pixels.
    for (int x = 0; x <= 290; x += 10) {
        for (int y = 0; y <= 290; y += 10) {
            p.fillRect(x, y, 5, 5, Qt::white);
            p.fillRect(x + 5, y + 5, 5, 5, Qt::white);
        }
    }
}

QSize ColorItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.data(Qt::UserRole).value<KX::ShowFileItem*>())
        return NameEditDelegate::sizeHint(option, index);
    const int w = option.rect.width();
    // Splits the width into n + 1 cells with n pixels set aside between them, which keeps a cell
    // under 100 pixels wide. A width of 300 gives n = 4 and cells of (301 - 4) / 5 = 59, five to a
    // row.
    const int n = (w + 100) / 100;
    return QSize((w + 1 - n) / (n + 1), 30);
}

void ColorItemDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const KX::ShowFileItem* item = index.data(Qt::UserRole).value<KX::ShowFileItem*>();
    if (!item) {
        NameEditDelegate::paint(p, option, index);
        return;
    }
    const QPalette::ColorGroup group = colourGroup(option);
    p->fillRect(option.rect, option.palette.brush(group, QPalette::Base));
    const int w = option.rect.width(), h = option.rect.height();
    p->save();
    // From here on coordinates count from the cell's top left corner, so the fill of option.rect
    // had to come first.
    p->translate(option.rect.topLeft());
    p->setBrush(Qt::NoBrush);
    const bool focus = option.state & QStyle::State_HasFocus;
    const bool selected = option.state & QStyle::State_Selected;
    // drawRect with a one-pixel pen reaches one pixel further right and down than its rectangle,
    // so the border lies on 1 and w - 1 and `inner` fits just inside it.
    const QRect border(QPoint(1, 1), QPoint(w - 2, h - 2));
    const QRect inner(QPoint(2, 2), QPoint(w - 2, h - 2));
    if (focus) {
        // A dotted white line over a solid black one stays visible on light and dark surroundings
        // alike; the drawRect after the branches draws the white part.
        p->setPen(Qt::black);
        p->drawRect(border);
        p->setPen(QPen(Qt::white, 1, Qt::DotLine));
    } else {
        p->setPen(selected ? option.palette.color(group, QPalette::Highlight) : QColor(Qt::white));
    }
    p->drawRect(border);

    const uint32_t type = uint32_t(item->typeId());
    if (type == KX::TypeId::PaletteColor) {
        const uint32_t c = static_cast<const KX::PaletteColor*>(item)->color();
        // The checkerboard has to be there before the fill, which blends over it according to its
        // alpha. An opaque colour would hide it, so it is left out then.
        if ((c >> 24) < 255)
            p->drawPixmap(QRect(2, 2, w - 3, h - 3), checkerboard, QRect(0, 0, w - 3, h - 3));
        p->fillRect(inner, QColor::fromRgba(c));
        // The brightest channel picks the text colour: pure blue (255) gets black text, a dark
        // blue of 96 gets white. For see-through colours the pen is replaced further down.
        const int largest = std::max({int((c >> 16) & 0xff), int((c >> 8) & 0xff), int(c & 0xff)});
        p->setPen(largest >= 128 ? Qt::black : Qt::white);
    } else if (type == KX::TypeId::Gradient) {
        const auto* gradient = static_cast<const KX::Gradient*>(item);
        // The tiles are drawn in whole 5-pixel squares and can run past the edge; the clip keeps
        // them off the border.
        p->setClipRect(inner);
        if (w - 3 > 2 && h - 3 > 2) {
            for (int x = 2; x < w - 3; x += 10) {
                for (int y = 2; y < h - 3; y += 10) {
                    p->fillRect(x, y, 5, 5, Qt::white);
                    p->fillRect(x + 5, y + 5, 5, 5, Qt::white);
                    p->fillRect(x + 5, y, 5, 5, Qt::black);
                    p->fillRect(x, y + 5, 5, 5, Qt::black);
                }
            }
        }
        // Below a width of 4 the divisor w - 3 would be 0 or negative.
        if (w >= 4) {
            for (int i = 2; i <= w - 2; ++i) {
                // One line per pixel column, with the position counted from the left edge: in a
                // cell 103 wide, column 2 takes the colour at 0 and column 101 the one at 0.99.
                // Transparent parts let the tiles show through.
                p->setPen(QColor::fromRgba(gradient->colorAt(double(i - 2) / (w - 3))));
                p->drawLine(i, 2, i, h - 2);
            }
        }
    }
    p->setClipRect(inner);
    const QRectF box(3, 2, w - 4, h - 3);
    QFont font = p->font();
    // The colour swatches are small: their labels use small type, two lines to a swatch.
    const qreal largest = type == KX::TypeId::PaletteColor ? 8.5 : font.pointSizeF();
    const QString label =
        fittedLabel(rowLabel(int(item->index()), displayedName(item->name(), uint32_t(item->typeId()))), font, box.size(), largest);
    p->setFont(font);
    if (type == KX::TypeId::PaletteColor && (static_cast<const KX::PaletteColor*>(item)->color() >> 24) < 255) {
        // No one text colour reads on the checkerboard under a see-through colour: the name gets
        // a plain backing of the list's own colours.
        const QRectF used = QFontMetricsF(font).boundingRect(box, Qt::TextWordWrap, label).adjusted(-1, 0, 1, 0) & box;
        p->fillRect(used, option.palette.color(group, QPalette::Base));
        p->setPen(option.palette.color(group, QPalette::Text));
    } else if (type == KX::TypeId::Gradient) {
        // Black or white by the brightness under the middle of the name, so "Black to White"
        // reads on its dark start as "Sunset" on its light one.
        const qreal textWidth = std::min<qreal>(QFontMetricsF(font).horizontalAdvance(label), box.width());
        // The sample is taken at half the text width: a label 40 wide in a cell of 103 looks at 20
        // / 100 = 0.2. The clamp keeps the position within 0 to 1.
        const QColor under = QColor::fromRgba(
            static_cast<const KX::Gradient*>(item)->colorAt(w > 3 ? std::clamp((textWidth / 2) / (w - 3), 0.0, 1.0) : 0));
        // qGray weighs the channels as the eye does, so pure blue counts as dark here and gets
        // white text, unlike on a palette swatch.
        p->setPen(qGray(under.rgb()) >= 128 ? Qt::black : Qt::white);
    }
    p->drawText(box, Qt::TextWordWrap, label);
    // Takes back the shift, the clip and the pen, which would otherwise carry over to the next
    // cell drawn with this painter.
    p->restore();
}

} // namespace AnimationEditor
