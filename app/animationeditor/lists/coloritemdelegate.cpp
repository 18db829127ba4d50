#include "app/animationeditor/lists/coloritemdelegate.h"

#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/gradient.h"
#include "engine/model/palettecolor.h"
#include "engine/model/typeids.h"

#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace AnimationEditor {

ColorItemDelegate::ColorItemDelegate(QObject* parent) : NameEditDelegate(parent), checkerboard(300, 300)
{
    checkerboard.fill(Qt::black);
    QPainter p(&checkerboard);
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
    p->translate(option.rect.topLeft());
    p->setBrush(Qt::NoBrush);
    const bool focus = option.state & QStyle::State_HasFocus;
    const bool selected = option.state & QStyle::State_Selected;
    const QRect border(QPoint(1, 1), QPoint(w - 2, h - 2));
    const QRect inner(QPoint(2, 2), QPoint(w - 2, h - 2));
    if (focus) {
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
        if ((c >> 24) < 255)
            p->drawPixmap(QRect(2, 2, w - 3, h - 3), checkerboard, QRect(0, 0, w - 3, h - 3));
        p->fillRect(inner, QColor::fromRgba(c));
        const int largest = std::max({int((c >> 16) & 0xff), int((c >> 8) & 0xff), int(c & 0xff)});
        p->setPen(largest >= 128 ? Qt::black : Qt::white);
    } else if (type == KX::TypeId::Gradient) {
        const auto* gradient = static_cast<const KX::Gradient*>(item);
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
        if (w >= 4) {
            for (int i = 2; i <= w - 2; ++i) {
                p->setPen(QColor::fromRgba(gradient->colorAt(double(i - 2) / (w - 3))));
                p->drawLine(i, 2, i, h - 2);
            }
        }
        p->setPen(Qt::black);
    }
    p->setClipRect(inner);
    p->drawText(QRectF(3, 2, w - 4, h - 3),
                rowLabel(int(item->index()), QString::fromStdString(item->name())), QTextOption());
    p->restore();
}

} // namespace AnimationEditor
