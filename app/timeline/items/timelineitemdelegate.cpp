/*
 * Paints the timeline's items as boxes with an overlay chosen by type: curves, thumbnails,
 * colours, cues or texts. paintRow composes a whole row from paintItem calls, paintItem keeps
 * finished item pictures, and paintDirect does the actual drawing, with thumbnails and text
 * documents cached below that. The caches share one generation number taken from the view, and
 * checkCacheGeneration has to run before a lookup so that nothing drawn from an older tree is
 * shown. Rectangles are in content pixels, because the view's pixelToTime turns their columns
 * straight into times.
 */
#include "app/timeline/items/timelineitemdelegate.h"

#include "app/pictures/boundedpicture.h"
#include "app/showtree/showfileitempainter.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/storedrichtextdocument.h"
#include "app/timeline/items/timelinescroll.h"
#include "engine/base/saturating.h"
#include "engine/effects/kinds/colorkeyframeseffect.h"
#include "engine/effects/parameter.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/paintable.h"
#include "engine/geometry/kernel/vector.h"
#include "engine/lighting/cue.h"
#include "engine/lighting/cuelist.h"
#include "engine/model/mediaobject.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/commentclip.h"
#include "engine/model/timeline/cuelistclip.h"
#include "engine/model/timeline/mediaclip.h"
#include "engine/model/timeline/textclip.h"
#include "engine/model/typeids.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPolygonF>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace TimeLine {

namespace {

namespace T = KX::TypeId;

// A clip's text shows in a strip one row high: its pictures are decoded no larger than that, and
// the kept documents of many clips together stay small.
constexpr StoredRichTextDocument::PictureBounds kClipTextPictures{128, qint64(128) * 128 * 4};

enum class Overlay { None, Curves, Thumbnails, ColourStrip, CueSegments, Comment, Media, Text };

// Types not listed get None, so paintDirect leaves them as a plain box with its icon. A case here
// must match the class its paint method casts to: most of those methods return without drawing
// when the cast fails.
Overlay overlayOf(int typeId)
{
    switch (static_cast<uint32_t>(typeId)) {
    case T::GradientEffect:
    case T::RotateXEffect:
    case T::RotateYEffect:
    case T::RotateEffect:
    case T::ScaleEffect:
    case T::SubPathEffect:
    case T::PerspectiveEffect:
    case T::TwirlEffect:
    case T::LinearMotionEffect:
    case T::HueEffect:
    case T::SaturationEffect:
    case T::AccentIntensityEffect:
    case T::ComplementaryColorEffect:
    case T::RotatedCopiesEffect:
    case T::CropEffect:
    case T::IntensityEffect:
    case T::MultiplyEffect:
    case T::CameraEffect:
    case T::ColorParametersEffect:
        return Overlay::Curves;
    case T::Clip:
    case T::PatternClip:
        return Overlay::Thumbnails;
    case T::ColorKeyFramesEffect:
        return Overlay::ColourStrip;
    case T::CueListClip:
        return Overlay::CueSegments;
    case T::CommentClip:
        return Overlay::Comment;
    case T::MediaClip:
        return Overlay::Media;
    case T::TextClip:
        return Overlay::Text;
    default:
        return Overlay::None;
    }
}

// Selection and hover pick one of four colours, all with alpha 128, which the grey replacement
// keeps. Without State_Raised a selected item goes from (255, 131, 36) to (36, 36, 36), and an
// idle one from (0, 0, 255) to (255, 255, 255).
QColor boxColour(QStyle::State state)
{
    QColor c;
    const bool selected = state & QStyle::State_Selected;
    const bool hovered = state & QStyle::State_MouseOver;
    if (selected && hovered)
        c = QColor(255, 170, 128, 128);
    else if (selected)
        c = QColor(255, 131, 36, 128);
    else if (hovered)
        c = QColor(128, 128, 255, 128);
    else
        c = QColor(0, 0, 255, 128);
    // Items that do not play on the current bus: the grey of their blue.
    if (!(state & QStyle::State_Raised))
        c = QColor(c.blue(), c.blue(), c.blue(), c.alpha());
    return c;
}

// Colours repeat after four curves, so the fifth (n = 4) has the first one's colour again. n must
// not be negative, as it indexes the array through a remainder.
const QColor& curveColour(int n)
{
    static const QColor colours[4] = {QColor(255, 180, 180), QColor(180, 255, 180), QColor(180, 180, 255),
                                      QColor(255, 255, 180)};
    return colours[n % 4];
}

// The columns of [first, last] that the painter's clip can show; false when none.
bool visibleColumns(const QPainter* painter, int& first, int& last)
{
    if (!painter->hasClipping())
        return first <= last;
    // The bounding rectangle comes in the painter's logical coordinates, the same ones the item
    // rectangles use, and is rounded outward. One more column on either side keeps strokes that
    // reach in from a neighbouring column.
    const QRect clip = painter->clipBoundingRect().toAlignedRect();
    first = std::max(first, clip.left() - 1);
    last = std::min(last, clip.right() + 1);
    return first <= last;
}

// What a frame's thumbnail is drawn from, folded into one number: the thumbnail painter draws
// nothing but these calls (in the same order), so equal numbers mean equal pictures. A gradient
// fill is not looked into: a frame with one gets 0 and is always drawn anew.
class FrameFingerprint : public KX::Paintable
{
  public:
    // The hash is not reset here, so each frame needs a fresh object. A result of 0 is reserved
    // for "cannot be compared", which is why a hash that happens to be 0 is returned as 1.
    uint64_t of(const KX::Frame& frame)
    {
        const KX::RenderSettings settings;
        const KX::BoundingBox everything;
        if (const std::unique_ptr<KX::Frame> visible = frame.visibleObjectsFrame()) {
            for (const KX::LaserObject* object : visible->objects())
                object->paint(settings, *this, everything);
        }
        if (m_unknown)
            return 0;
        return m_hash ? m_hash : 1;
    }

    void drawAccent(const KX::Vector& point, double intensity) override
    {
        // Each kind of call adds its own number first, so that the same points drawn by different
        // calls lead to different input for the hash.
        add(1);
        add(point);
        addDouble(intensity);
    }
    void drawLine(const KX::Vector& from, const KX::Vector& to, const KX::GradientFill* fill) override
    {
        add(2);
        add(from);
        add(to);
        // Once set, the flag stays set: a single gradient anywhere makes the whole frame
        // incomparable.
        m_unknown = m_unknown || fill;
    }
    void drawQuadratic(const KX::Vector& from, const KX::Vector& control, const KX::Vector& to,
                       const KX::GradientFill* fill) override
    {
        add(3);
        add(from);
        add(control);
        add(to);
        m_unknown = m_unknown || fill;
    }
    void drawCubic(const KX::Vector& from, const KX::Vector& control1, const KX::Vector& control2,
                   const KX::Vector& to, const KX::GradientFill* fill) override
    {
        add(4);
        add(from);
        add(control1);
        add(control2);
        add(to);
        m_unknown = m_unknown || fill;
    }

  private:
    void add(uint64_t word)
    {
        // The multiplication carries differences only towards the higher bits; the shift below
        // brings them back down, so that later words mix with all of them. The result depends on
        // the order of the words, as the picture depends on the order of the calls.
        m_hash = (m_hash ^ word) * 0x100000001b3ull;
        m_hash ^= m_hash >> 29;
    }
    void addDouble(double v)
    {
        uint64_t word;
        // The bit pattern is hashed, not the value: 0.0 and -0.0 count as different, which at
        // worst costs one needless redraw.
        std::memcpy(&word, &v, sizeof word);
        add(word);
    }
    void add(const KX::Vector& v)
    {
        addDouble(v.x);
        addDouble(v.y);
        addDouble(v.z);
        // The colour takes the upper 32 bits and the flags the lower; the cast to uint32_t keeps
        // the flags from spilling into the colour's half.
        add(uint64_t(v.colour) << 32 | uint32_t(v.flags));
    }

    uint64_t m_hash = 0xcbf29ce484222325ull;
    bool m_unknown = false;
};

// The time one step before an end, for asking what an item shows last. The smallest int64_t is
// returned unchanged, since subtracting from it would overflow.
int64_t beforeEnd(int64_t end)
{
    return end > std::numeric_limits<int64_t>::min() ? end - 1 : end;
}

// The view's columns are unsigned and may exceed an int: column 3000000000 becomes 2147483647 here
// instead of turning negative.
int columnOf(const TimeLineScroll* view, int64_t time)
{
    return static_cast<int>(
        std::min<uint32_t>(view->timeToPixel(time), uint32_t(std::numeric_limits<int>::max())));
}

} // namespace

namespace {
// The seed's own shifted bits go into each step, so the order of the fields matters and equal
// values in different fields do not simply cancel out as they would with a plain exclusive or.
void combine(uint& seed, uint hash)
{
    seed ^= hash + 0x9e3779b9u + (seed << 6) + (seed >> 2);
}
} // namespace

uint qHash(const TimeLineItemDelegate::CacheKey& key, uint seed)
{
    combine(seed, ::qHash(quintptr(key.item)));
    combine(seed, uint(key.width));
    combine(seed, uint(key.height));
    combine(seed, uint(key.slot));
    return seed;
}

// The pixel ratio that paintItem also puts into the key is left out of the hash: pictures of one
// item at two ratios get the same hash value, and only the comparison of the keys can tell them
// apart.
uint qHash(const TimeLineItemDelegate::ItemKey& key, uint seed)
{
    combine(seed, ::qHash(quintptr(key.item)));
    combine(seed, uint(key.rect.left()));
    combine(seed, uint(key.rect.top()));
    combine(seed, uint(key.rect.width()));
    combine(seed, uint(key.rect.height()));
    combine(seed, key.state);
    combine(seed, ::qHash(key.timeSpan));
    combine(seed, key.pixelSpan);
    combine(seed, ::qHash(key.icon));
    return seed;
}

// Only the area and the first item identify a row. Zoom, pixel ratio and the entries are compared
// in paintRow instead, so a changed row replaces its old picture under the same key rather than
// adding a second one.
uint qHash(const TimeLineItemDelegate::RowKey& key, uint seed)
{
    combine(seed, ::qHash(quintptr(key.first)));
    combine(seed, uint(key.area.left()));
    combine(seed, uint(key.area.top()));
    combine(seed, uint(key.area.width()));
    combine(seed, uint(key.area.height()));
    return seed;
}

// The picture caches are limited by bytes, which the inserts pass as cost; the document cache
// counts each document as 1 and so holds up to 256 of them.
TimeLineItemDelegate::TimeLineItemDelegate(QObject* parent, TimeLineScroll* view)
    : QStyledItemDelegate(parent), m_view(view), m_thumbnails(kPictureCacheBytes), m_pictures(kPictureCacheBytes),
      m_items(kPictureCacheBytes),
      m_documents(256), m_rows(kPictureCacheBytes)
{
}

TimeLineItemDelegate::~TimeLineItemDelegate() = default;

QSize TimeLineItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(100, m_view ? m_view->rowHeight() : 40);
}

// Returning no widget means that the view opens no editor in place.
QWidget* TimeLineItemDelegate::createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const
{
    return nullptr;
}

// Works only as a slot: sender() is null when it is called directly, and it then does nothing. The
// data is committed before the editor is closed, because closing may dispose of the widget the
// data is read from.
void TimeLineItemDelegate::commitAndCloseEditor()
{
    auto* editor = qobject_cast<QLineEdit*>(sender());
    if (!editor)
        return;
    emit commitData(editor);
    emit closeEditor(editor);
}

// The entry for a view that paints through the model. The icon's cache key goes into the item's
// key, so an index that delivers another icon gets a new picture.
void TimeLineItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    const auto* item = index.data(Qt::UserRole).value<KX::ShowFileItem*>();
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    paintItem(painter, option, item, &icon, icon.cacheKey());
}

// The entry for callers that hold the item itself, paintRow among them. No icon is passed, so
// paintDirect asks the model for it, and only when the picture has to be drawn.
void TimeLineItemDelegate::paintItem(QPainter* painter, const QStyleOptionViewItem& option,
                                     const KX::ShowFileItem* item) const
{
    paintItem(painter, option, item, nullptr, 0);
}

void TimeLineItemDelegate::paintItem(QPainter* painter, const QStyleOptionViewItem& option,
                                     const KX::ShowFileItem* item, const QIcon* icon, qint64 iconKey) const
{
    if (!item || !painter || option.rect.isEmpty())
        return;
    checkCacheGeneration();
    const QRect& r = option.rect;
    // Very large items are drawn straight onto the target, where the overlays can limit themselves
    // to the visible columns; a picture of the whole item would cost memory for parts that are
    // never seen.
    if (!m_view || r.width() > kMaxKeptItemSide || r.height() > kMaxKeptItemSide) {
        paintDirect(painter, option, item, icon);
        return;
    }
    // Everything is laid over what lies below with source-over, so a picture of the item on
    // transparency, laid over the same, gives what painting it there would.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // Only the state bits that change the drawing count; others would split the cache into equal
    // pictures.
    const uint state = uint(option.state & (QStyle::State_Selected | QStyle::State_HasFocus |
                                            QStyle::State_MouseOver | QStyle::State_Raised));
    // The whole rectangle is in the key, not just its size, because the overlays turn its columns
    // into times. The ratio is stored in hundredths, 1.25 as 125, so that it compares exactly.
    const ItemKey key{item, r, state, m_view->timeSpan(), m_view->pixelSpan(), iconKey, qRound(ratio * 100)};
    const QPixmap* kept = m_items.object(key);
    if (!kept) {
        auto* picture = new QPixmap(r.size() * ratio);
        picture->setDevicePixelRatio(ratio);
        picture->fill(Qt::transparent);
        {
            // The block ends the inner painter before the pixmap is handed on and drawn.
            QPainter p(picture);
            p.setFont(painter->font());
            p.setRenderHints(painter->renderHints());
            // The drawing code keeps using content coordinates; the shift puts the item's top left
            // corner at the picture's origin.
            p.translate(-r.topLeft());
            paintDirect(&p, option, item, icon);
        }
        // The cost is four bytes per device pixel, so a ratio of 2 counts four times as much as a
        // ratio of 1.
        m_items.insert(key, picture, std::max(1, picture->width() * picture->height() * 4));
        kept = m_items.object(key);
    }
    if (kept)
        painter->drawPixmap(r.topLeft(), *kept);
}

// Keeps one picture for a whole row of items, so that repainting an unchanged row is a single
// blit. When something in the row changes, the picture is composed anew through paintItem, which
// can still serve the unchanged items from its own cache.
void TimeLineItemDelegate::paintRow(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rowArea,
                                    const std::vector<RowEntry>& entries) const
{
    if (!painter || entries.empty())
        return;
    QStyleOptionViewItem itemOption = option;
    // Rectangle and state are replaced for each entry; the other fields of the option are shared
    // by the whole row.
    const auto paintEntries = [&](QPainter* p) {
        for (const RowEntry& entry : entries) {
            itemOption.rect = entry.rect;
            itemOption.state = QStyle::State(int(entry.state));
            paintItem(p, itemOption, entry.item);
        }
    };
    // With few items or an unsuitable area a row picture would save little or cost too much; the
    // items are then painted one by one, still using their own kept pictures.
    if (!m_view || int(entries.size()) < kMinKeptRowItems || rowArea.isEmpty() ||
        rowArea.height() > kMaxKeptItemSide) {
        paintEntries(painter);
        return;
    }
    // Must come before the lookup below, since it may delete the rows kept so far.
    checkCacheGeneration();
    // As with the items themselves: the row on transparency, laid over what lies below, is
    // what painting its items there one by one gives.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const RowKey key{rowArea, entries.front().item};
    const int64_t timeSpan = m_view->timeSpan();
    const uint32_t pixelSpan = m_view->pixelSpan();
    const int pixelRatio = qRound(ratio * 100);
    const KeptRow* kept = m_rows.object(key);
    // The entries carry item, rectangle and state, so moving, selecting or hovering over a single
    // item is enough to make the row picture out of date.
    if (!kept || kept->timeSpan != timeSpan || kept->pixelSpan != pixelSpan || kept->pixelRatio != pixelRatio ||
        kept->entries != entries) {
        auto* row = new KeptRow{entries, timeSpan, pixelSpan, pixelRatio, QPixmap(rowArea.size() * ratio)};
        row->picture.setDevicePixelRatio(ratio);
        row->picture.fill(Qt::transparent);
        {
            QPainter p(&row->picture);
            p.setFont(painter->font());
            p.setRenderHints(painter->renderHints());
            p.translate(-rowArea.topLeft());
            // Besides cutting off what sticks out, this clip is what visibleColumns reads when an
            // item too wide to be kept is painted directly into the row: only the row's own
            // columns are computed for it.
            p.setClipRect(rowArea);
            paintEntries(&p);
        }
        ++m_rowPicturesMade;
        const int bytes = row->picture.width() * row->picture.height() * 4 + int(entries.size() * sizeof(RowEntry));
        // The cache now owns the row and deletes it at once if it costs more than the whole cache
        // may hold. The pointer is therefore fetched again, and a null one leads to painting the
        // items directly.
        m_rows.insert(key, row, std::max(1, bytes));
        kept = m_rows.object(key);
    }
    if (kept)
        painter->drawPixmap(rowArea.topLeft(), kept->picture);
    else
        paintEntries(painter);
}

// Draws box and overlay without keeping a picture of the whole item. paintItem calls it either on
// a picture of its own or on the target painter, so it may rely on content coordinates but not on
// an existing clip.
void TimeLineItemDelegate::paintDirect(QPainter* painter, const QStyleOptionViewItem& option,
                                       const KX::ShowFileItem* item, const QIcon* icon) const
{
    if (icon) {
        paintBox(painter, option, *icon);
    } else {
        ShowFileModel* model = m_view ? m_view->showModel() : nullptr;
        paintBox(painter, option,
                 model ? model->itemIcon(const_cast<KX::ShowFileItem*>(item)).value<QIcon>() : QIcon());
    }
    const QRect& r = option.rect;
    const auto* trackItem = dynamic_cast<const KX::TrackItem*>(item);
    // Up to two pixels wide the box outline takes all the room. The overlays use m_view and track
    // item times without further checks, so both have to be present from here on.
    if (r.width() <= 2 || !trackItem || !m_view)
        return;
    switch (overlayOf(item->typeId())) {
    case Overlay::Curves:
        paintParameterCurves(painter, r, *trackItem);
        break;
    case Overlay::Thumbnails:
        paintThumbnails(painter, r, *trackItem);
        break;
    case Overlay::ColourStrip:
        paintColourStrip(painter, r, *trackItem);
        break;
    case Overlay::CueSegments:
        paintCueSegments(painter, r, *trackItem);
        break;
    case Overlay::Comment:
        paintCommentText(painter, r, *trackItem);
        break;
    case Overlay::Media:
        paintMediaThumbnail(painter, r, *trackItem);
        break;
    case Overlay::Text:
        paintTextClip(painter, r, *trackItem);
        break;
    case Overlay::None:
        break;
    }
}

// --- Box --------------------------------------------------------------------------------------

void TimeLineItemDelegate::paintBox(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QIcon& icon) const
{
    const QRect& r = option.rect;
    // The band follows the view's row pitch, not the item's height, so an item spanning several
    // rows shows one band per row.
    const int trackHeight = m_view ? m_view->rowHeight() : r.height();
    const QColor fill = boxColour(option.state);
    if (option.state & QStyle::State_HasFocus)
        painter->setPen(QPen(QBrush(QColor(171, 120, 0, 255)), 1, Qt::DotLine));
    else
        painter->setPen(QPen(QColor(80, 80, 80, 255)));
    // Repeated every row pitch, so every row carries the same vertical band.
    QLinearGradient gradient(0, 0, 0, trackHeight + 1);
    gradient.setSpread(QGradient::RepeatSpread);
    gradient.setColorAt(0.0, QColor(15, 15, 15, 255));
    // The fill peaks a fifth of the way down and fades to nearly black at both ends of the pitch.
    gradient.setColorAt(0.2, fill);
    gradient.setColorAt(1.0, QColor(15, 15, 15, 255));
    painter->setBrush(gradient);
    // An outline one pixel wide reaches one pixel past its rectangle at the right and bottom. For
    // an item of columns 0 to 99 the rectangle spans 0 to 98, and the line at the right falls on
    // column 99.
    painter->drawRect(QRect(r.topLeft(), QPoint(r.right() - 1, r.bottom() - 1)));
    if (r.width() <= 7 || icon.isNull())
        return;
    const int side = r.height() - 2;
    if (side <= 0)
        return;
    painter->save();
    painter->setOpacity(0.5);
    // The icon is a square as high as the item, so on an item narrower than that it is cut off at
    // the outline instead of being squeezed.
    painter->setClipRect(QRect(QPoint(r.left() + 1, r.top() + 1), QPoint(r.right() - 1, r.bottom() - 1)),
                         Qt::IntersectClip);
    painter->drawPixmap(QRect(r.left() + 1, r.top() + 1, side, side),
                        icon.pixmap(QSize(side, side), QIcon::Normal));
    painter->restore();
}

// --- Parameter curves -------------------------------------------------------------------------

void TimeLineItemDelegate::paintParameterCurves(QPainter* painter, const QRect& r,
                                                const KX::TrackItem& item) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setClipRect(r, Qt::IntersectClip);
    const int c = r.width();
    const double p0 = item.fractionAt(m_view->pixelToTime(r.left()));
    // Taken one column past the right edge, so that p1 - p0 covers all c columns; a width of 200
    // over the whole item gives a step of 0.005. The sum is made in 64 bits, because a right edge
    // at the int limit would overflow.
    const double p1 = item.fractionAt(m_view->pixelToTime(KX::saturateToInt(int64_t(r.right()) + 1)));
    const double step = c > 1 ? (p1 - p0) / c : 0.0;
    // Only the points the clip can show, and one beyond on either side, so the lines into
    // them are the same as in a full walk.
    int firstColumn = r.left(), lastColumn = r.right();
    const bool anyVisible = visibleColumns(painter, firstColumn, lastColumn);
    // Points are counted from the item's left edge and run from 0 to c. For an item at column 100
    // with width 500 and a clip of 300 to 399, visibleColumns gives 299 to 400, and points 198 to
    // 301 are computed instead of 501.
    const int firstPoint = std::max(0, firstColumn - r.left() - 1);
    const int lastPoint = std::min(c, lastColumn - r.left() + 1);
    QFont font = painter->font();
    font.setPixelSize(10);
    painter->setFont(font);
    const QFontMetrics metrics(font);
    const bool named = item.itemModel() != nullptr;
    QPolygonF points;
    int offset = 0;
    int n = 0;
    for (const KX::ShowFileItem* child : item.children()) {
        if (child->typeId() != int(T::Parameter))
            continue;
        const auto* parameter = static_cast<const KX::Parameter*>(child);
        // Only parameters advance n, so other children do not shift the colours.
        const QColor& colour = curveColour(n++);
        // Names are written even when no curve point is visible. They stand side by side: offset
        // grows by the width of each name, including the space added to it.
        if (c >= 5) {
            QString name = QString::fromStdString(parameter->name());
            if (named)
                name = ShowFileModel::parameterDisplayName(name);
            name += QLatin1Char(' ');
            painter->setPen(colour);
            painter->drawText(QRectF(r.left() + 2 + offset, r.top() + 2, r.width() - 4, r.height() - 4), name,
                              QTextOption());
            offset += metrics.horizontalAdvance(name);
        }
        if (!anyVisible)
            continue;
        QPen pen(colour);
        pen.setWidthF(0.5);
        painter->setPen(pen);
        const double minimum = parameter->descriptor().minimum;
        const double maximum = parameter->descriptor().maximum;
        const float range = float(maximum - minimum);
        // Negative, as y grows downward. With top 0 and bottom 39 the span is -38: the minimum
        // lies at y = 39 and the maximum at y = 1, inside the outline.
        const float span = float(r.top() - r.bottom() + 1);
        points.clear();
        points.reserve(lastPoint - firstPoint + 1);
        for (int i = firstPoint; i <= lastPoint; ++i) {
            bool valid = true;
            // On an item shown to its end, the point past the right edge would fall on fraction 1;
            // the cap keeps it just below.
            const double v = parameter->valueAt(valid, std::min(p0 + i * step, 0.9999999999));
            // A range of no width, or a value that is no number, lies on the bottom edge.
            float y = float(r.bottom()) + float(v - minimum) * span / range;
            if (!std::isfinite(y))
                y = float(r.bottom());
            points.append(QPointF(r.left() + i, y));
        }
        painter->drawPolyline(points);
    }
    painter->restore();
}

// --- Thumbnails -------------------------------------------------------------------------------

QPixmap TimeLineItemDelegate::framePicture(const KX::TrackItem& item, int64_t time, int side, Slot slot) const
{
    // One picture is kept per item, size and slot, without the time: start and end frames are told
    // apart by the slot alone. The side must be above 2, since the picture is two pixels smaller;
    // paintThumbnails lets nothing under 6 through.
    const CacheKey key{&item, side, side, slot};
    Thumbnail* kept = m_thumbnails.object(key);
    // Already checked against the current tree, so not even the frame has to be rendered.
    if (kept && kept->generation == m_cacheGeneration)
        return kept->picture;
    KX::Frame frame;
    // Rendering comes first in any case, as the fingerprint is taken from the finished frame.
    item.render(frame, time, KX::RenderSettings(), KX::RenderContext());
    const uint64_t fingerprint = FrameFingerprint().of(frame);
    // Most changes of the tree leave most frames as they were: drawing one costs far more
    // than telling whether it still draws the same.
    if (kept && fingerprint != 0 && kept->fingerprint == fingerprint) {
        // Marks the picture as checked, so that the next request in this generation returns above
        // without rendering.
        kept->generation = m_cacheGeneration;
        return kept->picture;
    }
    auto* made = new Thumbnail{QPixmap(side - 2, side - 2), fingerprint, m_cacheGeneration};
    {
        QPainter p(&made->picture);
        ShowFileItemPainter framePainter;
        framePainter.paintItemThumbnail(&frame, &p, QRect(0, 0, side - 2, side - 2));
    }
    ++m_picturesMade;
    // Copied before the insert, which may delete the new entry at once if it does not fit into the
    // cache.
    const QPixmap picture = made->picture; // shared with the cache's copy
    m_thumbnails.insert(key, made, std::max(1, (side - 2) * (side - 2) * 4));
    return picture;
}

// Shows the item's first frame at the left and, given the room, its last at the right. Clips also
// get a line at each change of frame and their key-frame marks.
void TimeLineItemDelegate::paintThumbnails(QPainter* painter, const QRect& r, const KX::TrackItem& item) const
{
    const int d = std::min(r.width(), r.height());
    if (d < 6)
        return;
    // The cap keeps tall items from asking for pictures larger than 198 pixels a side.
    const int g = std::min(d, 200);
    painter->save();
    painter->setClipRect(r, Qt::IntersectClip);
    painter->drawPixmap(r.left() + 1, r.top() + 1, framePicture(item, item.startTime(), g, Slot::StartFrame));
    // Both pictures must fit side by side. With g = 40 that takes 79 columns: on columns 0 to 78
    // the first picture covers 1 to 38 and the last 40 to 77, leaving the outline free.
    if (r.width() >= 2 * g - 1)
        painter->drawPixmap(r.right() - g + 2, r.top() + 1,
                            framePicture(item, beforeEnd(item.endTime()), g, Slot::EndFrame));
    if (item.typeId() == int(T::Clip)) {
        // The type id was compared just above, which is what makes this unchecked cast valid.
        const auto& clip = static_cast<const KX::Clip&>(item);
        QPen pen(QColor(128, 128, 0, 255));
        pen.setWidthF(0.5);
        painter->setPen(pen);
        int first = r.left(), last = r.right() - 1;
        if (visibleColumns(painter, first, last)) {
            // The index before the first visible column's right neighbour has to be known, so that
            // a walk starting in the middle of the clip draws the same lines as one from its left
            // edge.
            int f = clip.frameIndexAt(m_view->pixelToTime(first));
            for (int x = first; x <= last; ++x) {
                const int next = clip.frameIndexAt(m_view->pixelToTime(KX::saturateToInt(int64_t(x) + 1)));
                // The line goes into the last column that still shows the old frame. When several
                // frames fall between two columns, they share one line.
                if (next != f)
                    painter->drawLine(x, r.top(), x, r.bottom());
                f = next;
            }
        }
        paintKeyFrameMarks(painter, r, item);
    }
    painter->restore();
}

// --- Colour strip -----------------------------------------------------------------------------

void TimeLineItemDelegate::paintColourStrip(QPainter* painter, const QRect& r,
                                            const KX::TrackItem& item) const
{
    const auto* effect = dynamic_cast<const KX::ColorKeyFramesEffect*>(&item);
    // The outline's columns are left out, and visibleColumns narrows the rest, so a long effect
    // costs only what is on screen.
    int first = r.left() + 1, last = r.right() - 1;
    const int height = r.height() - 2;
    if (effect && height > 0 && visibleColumns(painter, first, last)) {
        // One pixel per column, stretched down the strip: the same as a line per column.
        QImage strip(last - first + 1, 1, QImage::Format_ARGB32);
        // Format_ARGB32 stores one QRgb per pixel, so the row can be written as an array; x -
        // first stays within it because the image is exactly last - first + 1 wide.
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(0));
        for (int x = first; x <= last; ++x)
            line[x - first] =
                effect->colorAt(item.fractionAt(m_view->pixelToTime(KX::saturateToInt(int64_t(x) + 1))));
        painter->drawImage(QRect(first, r.top() + 1, strip.width(), height), strip);
    }
    // The marks have a save and clip of their own, as they are drawn even when no strip was.
    painter->save();
    painter->setClipRect(r, Qt::IntersectClip);
    paintKeyFrameMarks(painter, r, item);
    painter->restore();
}

// --- Cue segments -----------------------------------------------------------------------------

void TimeLineItemDelegate::paintCueSegments(QPainter* painter, const QRect& r,
                                            const KX::TrackItem& item) const
{
    const auto* clip = dynamic_cast<const KX::CueListClip*>(&item);
    if (!clip || std::min(r.width(), r.height()) < 6)
        return;
    painter->save();
    const KX::Lighting::CueList* cueList = clip->cueList();
    QPen pen(Qt::white);
    pen.setWidthF(0.5);
    painter->setPen(pen);
    // The list's name takes the upper half of the item; the names of its cues go into the lower
    // half, from mid down.
    painter->drawText(QRectF(r.left() + 2, r.top() + 2, r.right() - r.left() - 3, r.height() / 2),
                      cueList ? QString::fromStdString(cueList->name()) : QString(), QTextOption());
    pen.setColor(Qt::red);
    painter->setPen(pen);
    const std::vector<const KX::Lighting::Cue*> cues =
        cueList ? cueList->cues() : std::vector<const KX::Lighting::Cue*>();
    // Segments and names depend on every column from the left edge on; columns right of what
    // the clip can show change nothing there.
    int first = r.left(), last = r.right();
    const bool visible = visibleColumns(painter, first, last);
    // With nothing visible, last ends up left of the starting column and the loop below does not
    // run at all.
    last = visible ? last : r.left() - 1;
    double fadeIn = 0, fadeOut = 0;
    // The fades this call returns are not used; the loop asks for them again at each column.
    int previous = clip->cueAt(m_view->pixelToTime(r.left()), fadeIn, fadeOut);
    int segmentStart = r.left();
    QPolygonF outLine, inLine;
    const int mid = (r.top() + r.bottom()) / 2;
    // A fade of 0 lies on the bottom edge and a fade of 1 near the top: with top 0 and bottom 39
    // the rise is -38, which puts a full fade at y = 1.
    const double rise = 2 - r.height();
    for (int x = r.left(); x <= last; ++x) {
        const int k = clip->cueAt(m_view->pixelToTime(KX::saturateToInt(int64_t(x) + 1)), fadeIn, fadeOut);
        if (k != previous) {
            // The line closes the segment that ends here, and the name is written back into it
            // from segmentStart to x. That is why it is the cue before k: going from index 2 to 3
            // writes the name of cues[2].
            painter->drawLine(x, r.top(), x, r.bottom());
            if (cueList && k >= 1 && size_t(k) < cues.size())
                painter->drawText(QRectF(QPointF(segmentStart + 2, mid), QPointF(x, r.bottom() - 2)),
                                  QString::fromStdString(cues[size_t(k - 1)]->name()), QTextOption());
            segmentStart = x;
        }
        previous = k;
        // Successive cues alternate rising and falling.
        if (k % 2 == 1) {
            // An odd cue with fadeIn 0.25 is plotted at 0.75.
            fadeIn = 1 - fadeIn;
            fadeOut = 1 - fadeOut;
        }
        // Columns left of the clip were walked only to find where the first visible segment
        // starts; they add no points.
        if (x >= first) {
            outLine.append(QPointF(x, r.bottom() + fadeOut * rise));
            inLine.append(QPointF(x, r.bottom() + fadeIn * rise));
        }
    }
    // The pen is still the red one of the segment lines, so the fade-out curve is red and the
    // fade-in curve green.
    painter->drawPolyline(outLine);
    pen.setColor(Qt::green);
    painter->setPen(pen);
    painter->drawPolyline(inLine);
    painter->restore();
}

// --- Texts ------------------------------------------------------------------------------------

QTextDocument* TimeLineItemDelegate::cachedDocument(const CacheKey& key) const
{
    return m_documents.object(key);
}

// Hands the document over to the cache, which deletes it when it is pushed out. With a cost of 1
// it always fits, so the caller may go on drawing with its pointer after this call.
void TimeLineItemDelegate::keepDocument(const CacheKey& key, QTextDocument* document) const
{
    m_documents.insert(key, document, 1);
}

// Draws the comment as rich text from the item's top left corner. Its document is not wrapped to
// the item's width, so the key holds no size and resizing the item reuses the same document.
void TimeLineItemDelegate::paintCommentText(QPainter* painter, const QRect& r,
                                            const KX::TrackItem& item) const
{
    const auto* clip = dynamic_cast<const KX::CommentClip*>(&item);
    if (!clip)
        return;
    const CacheKey key{&item, 0, 0, Slot::Comment};
    QTextDocument* document = cachedDocument(key);
    if (!document) {
        document = new StoredRichTextDocument(nullptr, kClipTextPictures);
        document->setHtml(QString::fromStdString(clip->comment()));
        keepDocument(key, document);
    }
    painter->save();
    painter->translate(r.left(), r.top());
    // The painter has been moved to the item's corner, so the clip starts at 0, 0. It stops one
    // pixel short at the right and bottom, where the outline runs.
    painter->setClipRect(QRect(QPoint(0, 0), QPoint(r.width() - 2, r.height() - 2)), Qt::ReplaceClip);
    QAbstractTextDocumentLayout::PaintContext context;
    // Applies to text that brings no colour of its own from the HTML.
    context.palette.setColor(QPalette::Text, Qt::white);
    context.clip = QRectF(0, 0, r.width() - 1, r.height() - 1);
    document->documentLayout()->draw(painter, context);
    painter->restore();
}

// Draws the clip's text in its own font and alignment at a fixed 16 points. Wrapping and alignment
// depend on the width, so the width is part of the key and each new width gets a document of its
// own.
void TimeLineItemDelegate::paintTextClip(QPainter* painter, const QRect& r, const KX::TrackItem& item) const
{
    const auto* clip = dynamic_cast<const KX::TextClip*>(&item);
    if (!clip)
        return;
    const int textWidth = r.right() - r.left();
    const CacheKey key{&item, textWidth, 0, Slot::Text};
    QTextDocument* document = cachedDocument(key);
    if (!document) {
        document = new StoredRichTextDocument(nullptr, kClipTextPictures);
        QTextOption option = document->defaultTextOption();
        // 1 is left and 2 is right; any other value is centred. AlignAbsolute keeps left and right
        // as they are for text that runs from right to left, where Qt would otherwise swap them.
        option.setAlignment(clip->align == 1   ? Qt::AlignLeft | Qt::AlignAbsolute
                            : clip->align == 2 ? Qt::AlignRight | Qt::AlignAbsolute
                                               : Qt::AlignHCenter);
        document->setDefaultTextOption(option);
        QFont font;
        font.setPointSize(16);
        // A laser font has no desktop face: a plain one stands in.
        font.setFamily(clip->laserFont ? QStringLiteral("Arial") : QString::fromStdString(clip->fontName));
        font.setItalic(clip->italic);
        font.setUnderline(clip->underline);
        font.setStrikeOut(clip->strike);
        // These are QFont's weights for bold and normal.
        font.setWeight(clip->bold ? 75 : 50);
        document->setDefaultFont(font);
        document->setPlainText(QString::fromStdString(clip->text));
        document->setTextWidth(textWidth);
        keepDocument(key, document);
    }
    painter->save();
    painter->translate(r.left(), r.top());
    painter->setClipRect(QRect(QPoint(0, 0), QPoint(r.width() - 2, r.height() - 2)), Qt::ReplaceClip);
    QAbstractTextDocumentLayout::PaintContext context;
    // The colour is set for each drawing and is not part of the document; yellow tells texts in a
    // laser font from the others.
    context.palette.setColor(QPalette::Text, clip->laserFont ? QColor(Qt::yellow) : QColor(Qt::white));
    document->documentLayout()->draw(painter, context);
    painter->restore();
}

// --- Media thumbnail --------------------------------------------------------------------------

void TimeLineItemDelegate::paintMediaThumbnail(QPainter* painter, const QRect& r,
                                               const KX::TrackItem& item) const
{
    const auto* clip = dynamic_cast<const KX::MediaClip*>(&item);
    if (!clip)
        return;
    const int side = r.height() - 3;
    if (side > 0) {
        // The side is in the key, so another row height decodes the picture anew at the size it
        // needs.
        const CacheKey key{&item, side, side, Slot::Media};
        const QPixmap* picture = m_pictures.object(key);
        if (!picture) {
            const KX::MediaObject* media = clip->mediaObject();
            // Decoded no larger than the square it fills.
            const QImage image =
                media ? readBoundedPicture(media->thumbnail, QSize(side, side), "PNG") : QImage();
            // A missing or unreadable thumbnail is kept as a null pixmap, so it is not looked for
            // again at every repaint. Scaling fills the square without regard to the picture's
            // proportions.
            auto* made =
                new QPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image.scaled(side, side)));
            ++m_picturesMade;
            m_pictures.insert(key, made, std::max(1, side * side * 4));
            // Fetched again, because the cache owns the pixmap and may already have dropped it.
            picture = m_pictures.object(key);
        }
        if (picture && !picture->isNull()) {
            painter->save();
            painter->translate(r.left(), r.top());
            painter->setClipRect(QRect(QPoint(0, 0), QPoint(r.width() - 2, r.height() - 2)),
                                 Qt::IntersectClip);
            painter->drawPixmap(1, 1, *picture);
            painter->restore();
        }
    }
    // Outside the picture's branch: the marks also appear on clips without a thumbnail.
    painter->save();
    painter->setClipRect(r, Qt::IntersectClip);
    paintKeyFrameMarks(painter, r, item);
    painter->restore();
}

// --- Key-frame marks --------------------------------------------------------------------------

void TimeLineItemDelegate::paintKeyFrameMarks(QPainter* painter, const QRect& r,
                                              const KX::TrackItem& item) const
{
    // Marks are placed by the key frames' own times on the view's axis, not by their share of the
    // item's width, and the clip to r cuts off those that fall outside the item.
    const int n = item.keyFrameCount();
    if (n <= 0)
        return;
    painter->save();
    painter->setClipRect(r, Qt::IntersectClip);
    painter->setBrush(Qt::NoBrush);
    // The middle of the item: row 20 for top 0 and bottom 39.
    const int y = r.top() + (r.bottom() - r.top() + 1) / 2;
    for (int i = 0; i < n; ++i) {
        const int x = columnOf(m_view, item.keyFrameTime(i));
        // The first is tested before the last, so a single key frame is green.
        painter->setPen(i == 0 ? Qt::green : i == n - 1 ? Qt::red : Qt::yellow);
        // Four corners, each 3 pixels from the centre; without a brush only the outline is drawn.
        const QPoint diamond[4] = {QPoint(x, y + 3), QPoint(x + 3, y), QPoint(x, y - 3), QPoint(x - 3, y)};
        painter->drawPolygon(diamond, 4);
    }
    painter->restore();
}

// --- Caches -----------------------------------------------------------------------------------

void TimeLineItemDelegate::checkCacheGeneration() const
{
    // Without a view the number is 0.
    const uint64_t generation = m_view ? m_view->pictureGeneration() : 0;
    if (generation == m_cacheGeneration)
        return;
    // Any change of the tree may change what an item shows (its animation, its media, its
    // text): nothing kept from before stays, except thumbnails, which are checked against
    // their frames when next asked for.
    m_pictures.clear();
    // Keys hold bare item pointers, so a picture left from a deleted item could be taken for that
    // of a new item at the same address. Clearing also deletes the kept objects: no pointer
    // obtained from these caches may be used after this call.
    m_items.clear();
    m_documents.clear();
    m_rows.clear();
    // The thumbnails' entries still carry the number they were last checked under, so this change
    // alone is what sends framePicture back to comparing fingerprints.
    m_cacheGeneration = generation;
}

} // namespace TimeLine
