#include "app/lighting/attributefaders/namedvalues.h"

#include "app/pictures/boundedpicture.h"

#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

QIcon rangeIcon(const KX::Lighting::AttributeRange& range)
{
    if (!range.image.empty()) {
        // Bytes that do not decode give no icon: the colour is not a fallback for a bad picture.
        // Decoded at the size of the colour disc below, the largest the box shows, after its
        // header size was checked.
        const QImage image = readBoundedPicture(range.image, QSize(100, 100));
        return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
    }
    if (!range.hasColor)
        return QIcon();
    QPixmap disc(100, 100);
    disc.fill(Qt::transparent);
    QPainter painter(&disc);
    painter.setBrush(QColor::fromRgba(range.color));
    painter.drawEllipse(QRect(QPoint(10, 10), QPoint(89, 89)));
    painter.end();
    return QIcon(disc);
}

}  // namespace

void fillNamedValues(QComboBox* box, std::vector<KX::Lighting::AttributeRange> ranges)
{
    box->clear();
    for (const KX::Lighting::AttributeRange& range : ranges) {
        box->addItem(rangeIcon(range), QString::fromStdString(range.name), range.mid);
        const int index = box->count() - 1;
        box->setItemData(index, range.start, NamedValueStartRole);
        box->setItemData(index, range.end, NamedValueEndRole);
    }
}

void selectNamedValue(QComboBox* box, double value)
{
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemData(i, NamedValueStartRole).toDouble() <= value &&
            value <= box->itemData(i, NamedValueEndRole).toDouble()) {
            box->setCurrentIndex(i);
            return;
        }
    }
    box->setCurrentIndex(-1);
}
