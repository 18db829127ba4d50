/*
 * Paints table cells in two layers, the style's tile and a preview of the item on top, each kept
 * in its own cache. paint prepares the style option, has drawTile draw the box, then looks up or
 * builds the picture for an attenuation or a projection region. Cache keys are the raw bytes of
 * the values a picture depends on, so a changed value leads to a new entry and the old one ages
 * out. Both caches are bounded by a cost in kilobytes. The paint path is const, which is why the
 * caches and counters are mutable.
 */
#include "app/projectors/mapping/projectionbusmappingdelegate.h"

#include "app/projectors/mapping/regionsproxymodel.h"
#include "app/projectors/testframes/geometrytestframe.h"
#include "app/showtree/showfileitempainter.h"
#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/frames/outputgeometrystore.h"
#include "engine/model/projectionregion.h"
#include "engine/model/typeids.h"
#include "engine/output/projector/attenuation.h"
#include "engine/output/projector/attenuationarea.h"
#include "engine/output/render/outputgeometry.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Settings {

namespace {

constexpr int PreviewInset = 10;
// Cost is in kilobytes of preview: room for a table of a few hundred cells.
constexpr int CacheKilobytes = 64 * 1024;
// A handful of looks: enabled or not, selected or not, focus, hover, two icons.
constexpr int TileCacheKilobytes = 8 * 1024;

// Plain bytes of the values a cached picture depends on; cheaper to build and hash than text.
template <typename... Values>
QByteArray cacheKey(Values... values)
{
    QByteArray key;
    key.reserve(int(sizeof(qint64) * sizeof...(values)));
    // Each value is widened to eight bytes, so neighbours cannot run together: 1, 23 and 12, 3
    // give different keys, which joined digits would not.
    for (const qint64 value : {qint64(values)...})
        key.append(reinterpret_cast<const char*>(&value), int(sizeof(value)));
    return key;
}

int kilobytesOf(qint64 bytes)
{
    // At least 1, so that small pictures count against the cache limit too: 30 x 30 pixels of 4
    // bytes are 3600 bytes and cost 3, and 500 bytes cost 1.
    return std::max(1, int(bytes / 1024));
}

} // namespace

ProjectionBusMappingDelegate::ProjectionBusMappingDelegate(QObject* parent)
    : QStyledItemDelegate(parent), m_previews(CacheKilobytes), m_tiles(TileCacheKilobytes)
{
}

void ProjectionBusMappingDelegate::drawTile(QPainter* painter, const QStyleOptionViewItem& tile) const
{
    QStyle* style = tile.widget ? tile.widget->style() : QApplication::style();
    if (!style)
        return;
    // Part of the key in hundredths, 1.25 as 125, so a screen with another ratio gets its own
    // tile.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QSize size = tile.rect.size();
    // Style sheets match their rules per widget: the style and the widget are part of the look.
    const QByteArray key = cacheKey(quintptr(style), quintptr(tile.widget), size.width(), size.height(),
                                    qRound(ratio * 100), int(tile.state), int(tile.features),
                                    int(tile.viewItemPosition), tile.icon.cacheKey(), tile.decorationSize.width(),
                                    tile.decorationSize.height(), tile.palette.cacheKey(), tile.backgroundBrush.style(),
                                    tile.backgroundBrush.color().rgba());
    if (const QPixmap* cached = m_tiles.object(key)) {
        painter->drawPixmap(tile.rect.topLeft(), *cached);
        return;
    }
    ++m_tilesBuilt;
    // Allocated in device pixels and drawn in logical ones: a 50 x 50 cell at ratio 2 gets 100 x
    // 100 pixels.
    auto* pixmap = new QPixmap(size * ratio);
    pixmap->setDevicePixelRatio(ratio);
    pixmap->fill(Qt::transparent);
    {
        QPainter tilePainter(pixmap);
        QStyleOptionViewItem moved(tile);
        // The tile is drawn at the origin and its position is not in the key, so cells that look
        // alike share one pixmap.
        moved.rect = QRect(QPoint(0, 0), size);
        style->drawControl(QStyle::CE_ItemViewItem, &moved, &tilePainter, tile.widget);
    }
    // Drawn before the insert: the cache takes ownership and deletes the pixmap at once if its
    // cost exceeds the limit.
    painter->drawPixmap(tile.rect.topLeft(), *pixmap);
    m_tiles.insert(key, pixmap, kilobytesOf(qint64(pixmap->width()) * pixmap->height() * 4));
}

QSize ProjectionBusMappingDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(50, 50);
}

QImage ProjectionBusMappingDelegate::attenuationPreview(const KX::Attenuation& attenuation, const QSize& size)
{
    // Opaque everywhere, so premultiplied holds the same values and is blitted without conversion.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::yellow);
    const int width = size.width();
    const int height = size.height();
    // Prepared once, as the output prepares them per frame: the same result as the attenuation
    // applied point by point, without preparing every zone at every pixel.
    std::vector<KX::AttenuationArea::Zone> zones;
    attenuation.prepareZones(zones);
    for (int i = 0; i < height; ++i) {
        // Row 0 is y 32767 and values fall from there; of 30 rows the last is 32767 - 63350 =
        // -30583. The product is taken in 64 bits, and since i stays below height the result fits
        // 16 bits.
        const auto y = int16_t(32767 - (int64_t(i) * 65535) / height);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(i));
        for (int k = 0; k < width; ++k) {
            // Column 0 is x -32768, and column 15 of 30 is 32767 - 32768 = -1.
            const auto x = int16_t((int64_t(k) * 65535) / width - 32768);
            // The zones work on this one value in turn, each starting from what the one before
            // left.
            uint16_t intensity = 65535;
            for (const KX::AttenuationArea::Zone& zone : zones)
                KX::AttenuationArea::applyZone(zone, x, y, &intensity);
            // The high byte serves as both red and green: 65535 gives 255, full yellow, and 32768
            // gives 128, a half dark one.
            const int g = intensity >> 8;
            line[k] = qRgba(g, g, 0, 255);
        }
    }
    return image;
}

QImage ProjectionBusMappingDelegate::regionPreview(const KX::ProjectionRegion& region, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The frame belongs to this call, so geometry and colour can be applied to it in place.
    std::unique_ptr<KX::Frame> frame = geometryTestFrame();
    KX::OutputGeometry geometry;
    KX::assignOutputGeometry(geometry, region.geometry());
    KX::applyOutputGeometry(geometry, *frame);
    // Tested for being finite before the clamp: positive infinity would otherwise be clamped to
    // 1.0 and leave the grid at full brightness.
    double intensity = region.pathIntensity();
    // A stored intensity that is not a number darkens fully, as the output does.
    if (!std::isfinite(intensity))
        intensity = 0.0;
    if (intensity != 1.0) {
        const double clamped = std::min(1.0, std::max(0.0, intensity));
        // The alpha is the share of light taken away: 0.5 gives 255 - 127 = 128 and the colour
        // 0x80000000, 0 gives 255, full black.
        const auto alpha = uint32_t(255 - int(std::floor(clamped * 255.0)));
        const uint32_t black = alpha << 24;
        for (KX::LaserObject* object : frame->objects())
            object->applyColor(black, KX::BoundingBox(), true);
        frame->changed();
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    ShowFileItemPainter framePainter;
    framePainter.paintItem(frame.get(), &painter, QRect(QPoint(0, 0), size), 0.0);
    return image;
}

void ProjectionBusMappingDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    QStyleOptionViewItem tile(option);
    initStyleOption(&tile, index);
    tile.text.clear();
    // A null item is an empty cell. It gets the tile in its disabled look and no preview, whatever
    // flags the model reports.
    const auto* item = index.data(Qt::UserRole).value<KX::ShowFileItem*>();
    if (item)
        tile.state |= QStyle::State_Enabled;
    else
        tile.state &= ~QStyle::State_Enabled;
    drawTile(painter, tile);
    if (!item)
        return;

    // The inset leaves a 50 x 50 cell 30 x 30 pixels for the preview; a cell 20 pixels wide or
    // less has no room for one.
    const QRect rect = option.rect.adjusted(PreviewInset, PreviewInset, -PreviewInset, -PreviewInset);
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    // The casts further down are unchecked and rest on these two type tests.
    const bool attenuation = item->typeId() == int(KX::TypeId::Attenuation);
    if (!attenuation && item->typeId() != int(KX::TypeId::ProjectionRegion))
        return;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // The attenuation is sampled once per logical pixel; the grid is drawn at the screen's pixels.
    const QSize size = attenuation ? rect.size() : rect.size() * ratio;
    const QVariant key = index.data(RegionsProxyModel::PreviewKeyRole);
    // The item's address separates the cells, the preview key the states of one item. Without a
    // valid preview key the cache is neither read nor filled, and the picture is built at each
    // paint.
    const QByteArray previewKey =
        cacheKey(quintptr(item), key.isValid() ? key.toULongLong() : 0, size.width(), size.height());
    if (const QImage* cached = key.isValid() ? m_previews.object(previewKey) : nullptr) {
        // Drawing into the rectangle scales the image to it: a grid made at ratio 2 has twice the
        // rectangle's size and lands pixel for pixel.
        painter->drawImage(rect, *cached);
        return;
    }
    ++m_built;
    const QImage preview = attenuation ? attenuationPreview(*static_cast<const KX::Attenuation*>(item), size)
                                       : regionPreview(*static_cast<const KX::ProjectionRegion*>(item), size);
    painter->drawImage(rect, preview);
    // The copy given to the cache shares its pixels with the local image, so the insert copies
    // none.
    if (key.isValid())
        m_previews.insert(previewKey, new QImage(preview), kilobytesOf(preview.sizeInBytes()));
}

} // namespace Settings
