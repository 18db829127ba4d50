#pragma once

#include <QCache>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <cstdint>
#include <memory>
#include <vector>

class QTextDocument;

namespace KX {
class ShowFileItem;
class TrackItem;
} // namespace KX

namespace TimeLine {

class TimeLineScroll;

// Paints every clip and effect of the timeline's rows into the option's rectangle (content
// coordinates of the items view) by the option's state: a box with the item's icon, then by kind
// the parameter curves, the start and end thumbnails with frame boundaries, the colour strip,
// the cue segments, the comment or text clip text, the media thumbnail and the key-frame marks.
//
// Painted items, rendered thumbnails, decoded media pictures and laid-out texts are kept by
// item, size (and for painted items state, place and zoom) until the view's picture counter
// moves on (any change of the tree but a rename of a track or group), so the repaints of a
// running transport (every 10 ms) only copy them. Main thread only.
class TimeLineItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

  public:
    // The most bytes the thumbnail pictures, and apart from them the painted items, may hold.
    static constexpr int kPictureCacheBytes = 48 << 20;
    // Larger items are painted anew each time, only where they show.
    static constexpr int kMaxKeptItemSide = 2048;

    TimeLineItemDelegate(QObject* parent, TimeLineScroll* view);
    ~TimeLineItemDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // 100 wide, one track high.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Items are not edited in place: none.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

    // The fast path of the view's painting: the item itself, no index lookup.
    void paintItem(QPainter* painter, const QStyleOptionViewItem& option, const KX::ShowFileItem* item) const;

    // One item of a row as the view lays it out: its rectangle and full style state.
    struct RowEntry
    {
        const KX::ShowFileItem* item;
        QRect rect;
        uint state;
        bool operator==(const RowEntry& o) const { return item == o.item && rect == o.rect && state == o.state; }
    };
    // Paints a row's items in order within rowArea (the part of the row being painted). A row
    // of many items is kept as one picture while the same items stand in the same places with
    // the same states, so an unchanged row is one copy instead of one per item.
    void paintRow(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rowArea,
                  const std::vector<RowEntry>& entries) const;
    // Rows of fewer items are painted item by item.
    static constexpr int kMinKeptRowItems = 16;


    // How many thumbnails and media pictures were made anew (not taken from the cache). After a
    // change of the tree a thumbnail is kept when its frame still draws the same.
    uint64_t picturesMade() const { return m_picturesMade; }
    // How many kept row pictures were painted anew.
    uint64_t rowPicturesMade() const { return m_rowPicturesMade; }

  public slots:
    // Commits the sending line edit's text and closes it.
    void commitAndCloseEditor();

  private:
    // Through the picture kept of the item, or directly for items too large to keep.
    // Without an icon, the model's icon of the item, looked up only when the item is painted
    // anew. iconKey tells a given icon apart (the model's follows the tree, as the kept
    // pictures do).
    void paintItem(QPainter* painter, const QStyleOptionViewItem& option, const KX::ShowFileItem* item,
                   const QIcon* icon, qint64 iconKey) const;
    void paintDirect(QPainter* painter, const QStyleOptionViewItem& option, const KX::ShowFileItem* item,
                     const QIcon* icon) const;
    void paintBox(QPainter* painter, const QStyleOptionViewItem& option, const QIcon& icon) const;
    void paintParameterCurves(QPainter* painter, const QRect& r, const KX::TrackItem& item) const;
    void paintThumbnails(QPainter* painter, const QRect& r, const KX::TrackItem& item) const;
    void paintColourStrip(QPainter* painter, const QRect& r, const KX::TrackItem& item) const;
    void paintCueSegments(QPainter* painter, const QRect& r, const KX::TrackItem& item) const;
    void paintCommentText(QPainter* painter, const QRect& r, const KX::TrackItem& item) const;
    void paintMediaThumbnail(QPainter* painter, const QRect& r, const KX::TrackItem& item) const;
    void paintTextClip(QPainter* painter, const QRect& r, const KX::TrackItem& item) const;
    void paintKeyFrameMarks(QPainter* painter, const QRect& r, const KX::TrackItem& item) const;

    // --- Caches ---
    enum class Slot : uint8_t { StartFrame, EndFrame, Media, Comment, Text };
    struct CacheKey
    {
        const KX::ShowFileItem* item;
        int width, height;
        Slot slot;
        bool operator==(const CacheKey& o) const
        {
            return item == o.item && width == o.width && height == o.height && slot == o.slot;
        }
    };
    friend uint qHash(const CacheKey& key, uint seed);
    // Everything a painted item depends on besides the tree.
    struct ItemKey
    {
        const KX::ShowFileItem* item;
        QRect rect;
        uint state;
        int64_t timeSpan;
        uint32_t pixelSpan;
        qint64 icon;
        int pixelRatio; // percent
        bool operator==(const ItemKey& o) const
        {
            return item == o.item && rect == o.rect && state == o.state && timeSpan == o.timeSpan &&
                   pixelSpan == o.pixelSpan && icon == o.icon && pixelRatio == o.pixelRatio;
        }
    };
    friend uint qHash(const ItemKey& key, uint seed);
    // A row's picture and what it was painted from.
    struct KeptRow
    {
        std::vector<RowEntry> entries;
        int64_t timeSpan;
        uint32_t pixelSpan;
        int pixelRatio; // percent
        QPixmap picture;
    };
    struct RowKey
    {
        QRect area;
        const KX::ShowFileItem* first;
        bool operator==(const RowKey& o) const { return area == o.area && first == o.first; }
    };
    friend uint qHash(const RowKey& key, uint seed);
    // Drops everything kept when the tree changed since it was made.
    void checkCacheGeneration() const;
    // The item's frame at the time painted as a thumbnail of that side.
    QPixmap framePicture(const KX::TrackItem& item, int64_t time, int side, Slot slot) const;
    QTextDocument* cachedDocument(const CacheKey& key) const;
    void keepDocument(const CacheKey& key, QTextDocument* document) const;

    TimeLineScroll* m_view;
    // A frame's thumbnail and what it was drawn from; checked again after a change of the tree.
    struct Thumbnail
    {
        QPixmap picture;
        uint64_t fingerprint; // 0: not known, never matches
        uint64_t generation;  // the tree's change count when last found current
    };
    mutable QCache<CacheKey, Thumbnail> m_thumbnails;
    mutable QCache<CacheKey, QPixmap> m_pictures;
    mutable QCache<ItemKey, QPixmap> m_items;
    mutable QCache<CacheKey, QTextDocument> m_documents;
    mutable QCache<RowKey, KeptRow> m_rows;
    mutable uint64_t m_cacheGeneration = 0;
    mutable uint64_t m_picturesMade = 0;
    mutable uint64_t m_rowPicturesMade = 0;
};

} // namespace TimeLine
