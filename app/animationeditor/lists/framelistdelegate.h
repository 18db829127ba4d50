#pragma once

#include "app/animationeditor/lists/nameeditdelegate.h"
#include "engine/geometry/kernel/paintable.h"

#include <QCache>
#include <QPixmap>

#include <cstdint>
#include <initializer_list>

class QPainter;

namespace KX {
class Frame;
class ShowFileItem;
} // namespace KX

namespace AnimationEditor {

class FrameList;

// Paints the thumbnails of a FrameList: a border that shows selection, focus and the current
// frame, the frame's visible objects (optionally with the blanked moves between its paths) and
// its number and name. The frame's drawing is kept per frame, size and change count of the list,
// so scrolling repaints only borders and labels. Main thread only.
class FrameListDelegate : public NameEditDelegate, public KX::Paintable
{
    Q_OBJECT

  public:
    explicit FrameListDelegate(FrameList* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    bool showBlanking = false;

    // Frame point to thumbnail pixel, for the size set by the last setMapping.
    void setMapping(double aspect, int w, int h);
    QPointF mapPoint(double x, double y) const;
    // Paints the frame's content (blanking and objects, no border, no label) into a w x h area.
    void paintFrameContent(QPainter* painter, const KX::Frame& frame, int w, int h);

    // --- Paintable ---
    void drawAccent(const KX::Vector& point, double intensity) override;
    void drawLine(const KX::Vector& p0, const KX::Vector& p1, const KX::GradientFill* fill) override;
    void drawQuadratic(const KX::Vector& p0, const KX::Vector& c, const KX::Vector& p1,
                       const KX::GradientFill* fill) override;
    void drawCubic(const KX::Vector& p0, const KX::Vector& c1, const KX::Vector& c2, const KX::Vector& p1,
                   const KX::GradientFill* fill) override;

    int cachedThumbnails() const { return m_cache.count(); }

  private:
    struct CacheKey
    {
        const KX::ShowFileItem* frame;
        int w, h;
        bool operator==(const CacheKey& o) const { return frame == o.frame && w == o.w && h == o.h; }
    };
    friend uint qHash(const CacheKey& key, uint seed)
    {
        return qHash(key.frame, seed) ^ uint(key.w * 31 + key.h);
    }
    struct CachedThumbnail
    {
        QPixmap pixmap;
        uint64_t revision, generation;
        bool blanking;
    };

    void drawBlanking(const KX::Frame& frame);
    void strokePiece(const QPainterPath& path, const KX::Vector& p0, const KX::Vector& p1,
                     const KX::GradientFill* fill, double width);
    // Whether a curve piece with these control points misses the thumbnail, pen included.
    bool outsideThumbnail(std::initializer_list<const KX::Vector*> controls, double width) const;
    void splitQuadratic(const KX::Vector& p0, const KX::Vector& c, const KX::Vector& p1,
                        const KX::GradientFill* fill, double width, int depth);
    void splitCubic(const KX::Vector& p0, const KX::Vector& c1, const KX::Vector& c2, const KX::Vector& p1,
                    const KX::GradientFill* fill, double width, int depth);
    const QPixmap& thumbnail(const KX::Frame& frame, int w, int h) const;

    FrameList* m_list;
    QPainter* painter = nullptr;
    double offsetX = 0, offsetY = 0, scaleX = 1.0, scaleY = 1.0;
    // The size of the thumbnail being painted, in pixels.
    int thumbnailWidth = 0, thumbnailHeight = 0;
    // Bounded by pixel bytes; drawn again when evicted.
    mutable QCache<CacheKey, CachedThumbnail> m_cache;
};

} // namespace AnimationEditor
