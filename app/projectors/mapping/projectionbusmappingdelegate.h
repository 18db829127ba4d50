#pragma once

#include <QCache>
#include <QImage>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace KX {
class Attenuation;
class ProjectionRegion;
} // namespace KX

namespace Settings {

// Paints the cells of the mapping table: the tile, and inside it a preview of the attenuation
// (yellow where the light passes, darker where it is attenuated) or of the test grid through the
// mapping's output geometry and intensity. Previews are kept per cell item and size until the
// model's preview key for the item changes, and the tiles the style draws under them per look
// (size, state, icon, palette), so a repaint of the table costs only the blits.
class ProjectionBusMappingDelegate : public QStyledItemDelegate
{
    Q_OBJECT

  public:
    explicit ProjectionBusMappingDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The previews, in device pixels; for painting and for tests.
    static QImage attenuationPreview(const KX::Attenuation& attenuation, const QSize& size);
    static QImage regionPreview(const KX::ProjectionRegion& region, const QSize& size);

    // How many previews and tiles were built since construction (cache misses).
    int previewsBuilt() const { return m_built; }
    int tilesBuilt() const { return m_tilesBuilt; }

  private:
    // The style's item box with its decoration, drawn once per look.
    void drawTile(QPainter* painter, const QStyleOptionViewItem& tile) const;

    mutable QCache<QByteArray, QImage> m_previews;
    mutable QCache<QByteArray, QPixmap> m_tiles;
    mutable int m_built = 0;
    mutable int m_tilesBuilt = 0;
};

} // namespace Settings
