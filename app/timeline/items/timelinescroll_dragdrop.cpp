// The timeline items view's drag and drop and clipboard: payloads become new drag records that
// the live drag places under the pointer; copy, cut and paste of timeline items; and the
// question that adds the projection busses a dropped pattern needs.

#include "app/timeline/items/timelinescroll.h"

#include "app/showtree/showfileitemmimedata.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"
#include "app/timeline/items/actrows.h"
#include "app/timeline/items/itemsviewhost.h"
#include "engine/base/saturating.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/lighting/cuelist.h"
#include "engine/lighting/lightingsetup.h"
#include "engine/model/mediaobject.h"
#include "engine/model/namedlink.h"
#include "engine/model/projectionbus.h"
#include "engine/model/show.h"
#include "engine/model/showfile.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/cuelistclip.h"
#include "engine/model/timeline/mediaclip.h"
#include "engine/model/timeline/patternclip.h"
#include "engine/model/timeline/textclip.h"
#include "engine/model/timeline/trackitem.h"
#include "engine/model/typeids.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QUndoStack>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <memory>

namespace TimeLine {

namespace T = KX::TypeId;

namespace {

// Turns payloads from drags, files and the clipboard into drag records, each pairing a new item
// with a cloned backup, which the live drag then moves about. A drag fills the records on
// entering, moves them while it hovers, and ends in a commit on drop or a restore on leaving.
// Paste fills the same records but then acts as a drag already under way. Copy and cut go the
// other way, packing the records into temporary tracks for the clipboard. Times are in
// microseconds, and new records must exist before default busses are given or anything is moved.
constexpr int64_t kMillisecond = 1000;

uint32_t typeOf(const KX::ShowFileItem* item)
{
    return static_cast<uint32_t>(item->typeId());
}

// Accepts a track itself or whatever a track would take as a child. The answer comes from an empty
// track built once, so the rule stays in `acceptsChild` and is not repeated here. Null is refused.
bool placeable(const KX::ShowFileItem* item)
{
    static const KX::Track probe;
    return item && (isTrack(item) || probe.acceptsChild(item->typeId()));
}

void setSpan(KX::TrackItem& item, int64_t start, int64_t end)
{
    item.setStartTime(start);
    item.setEndTime(end);
}

// A clip playing every frame of the animation: 40 ms a frame, at least 100 ms.
KX::Clip* clipOfAnimation(KX::Sequence* animation)
{
    const KX::ShowFileItem* frames = animation->firstChildOfType(T::Frames);
    // An animation without a frames folder counts as zero frames and still gets the minimum length
    // below.
    const int n = frames ? int(frames->childCount()) : 0;
    auto* clip = new KX::Clip;
    clip->setSequence(animation, 0, n - 1);
    // Three frames give 120000, which is 120 ms; two frames would give 80 ms and are raised to 100
    // ms.
    setSpan(*clip, 0, std::max<int64_t>(40 * kMillisecond * n, 100 * kMillisecond));
    return clip;
}

// The document item a carried copy was made from; null when it is gone or another one stands there now.
KX::ShowFileItem* documentItemOf(const ShowFileItemMimeData& payload, const KX::ShowFileItem* copy,
                                 const KX::ShowFileItem* root)
{
    // The carried ids are a path from the root down. Since the tree may have changed after the
    // payload was made, the item found there counts only if its type and stored name still match
    // the copy.
    const std::vector<uint32_t> ids = payload.itemIds(copy);
    if (ids.empty() || !root)
        return nullptr;
    KX::ShowFileItem* item = root->itemAtPath(std::vector<unsigned>(ids.begin(), ids.end()));
    return item && item->typeId() == copy->typeId() && item->storedName() == copy->storedName() ? item : nullptr;
}

} // namespace

// --- Payloads --------------------------------------------------------------------------------

std::vector<KX::ShowFileItem*> TimeLineScroll::itemsFromMimeData(const QMimeData* data) const
{
    // The caller owns every item returned. Items a track can hold come first, as copies; after
    // them come clips built around things a track can't hold, such as a composition, a cue list or
    // a media object.
    std::vector<KX::ShowFileItem*> result;
    if (!data)
        return result;
    const QString itemsFormat = QString::fromLatin1(ShowFileItemMimeData::ItemsFormat);
    // Only a payload this process made is of this class; anything from outside is decoded from
    // its bytes by the bounded reader, never trusted for pointers.
    const auto* own = dynamic_cast<const ShowFileItemMimeData*>(data);
    std::vector<std::unique_ptr<KX::ShowFileItem>> decoded;
    // Starts afresh on each call and keeps the decoded items in unique pointers, so those not
    // released into the result are freed on return.
    const auto decode = [&] {
        decoded.clear();
        for (KX::ShowFileItem* item : ShowFileModel::readItemsFromBytes(data->data(itemsFormat)))
            decoded.emplace_back(item);
    };
    if (own) {
        for (const KX::ShowFileItem* item : own->items())
            if (placeable(item))
                if (KX::ShowFileItem* copy = item->clone())
                    result.push_back(copy);
    } else if (data->hasFormat(itemsFormat)) {
        decode();
        for (std::unique_ptr<KX::ShowFileItem>& item : decoded)
            if (placeable(item.get()))
                result.push_back(item.release());
    }
    if (!data->hasFormat(itemsFormat))
        return result;

    ShowFileModel* model = showModel();
    KX::ShowFileItem* root = model ? static_cast<KX::ShowFileItem*>(model->root()) : nullptr;
    const KX::Act* a = act();
    KX::ShowFileItem* show = a ? a->parent() : nullptr;
    // Set when the payload holds animations, which keeps the colour and frame search further down
    // from adding a second item for the same payload.
    bool carriesAnimations = false;
    if (own) {
        const std::vector<KX::ShowFileItem*> shows = own->itemsOfType(T::Show);
        if (!shows.empty()) {
            // The clip must refer to the composition in the open document, not to the payload's
            // copy, so the copy is traced back to its original. If that is gone or has no act, no
            // clip is made.
            KX::ShowFileItem* document = documentItemOf(*own, shows.front(), root);
            const auto* patternAct =
                document ? dynamic_cast<const KX::Act*>(document->firstChildOfType(T::Act)) : nullptr;
            if (patternAct) {
                auto* clip = new KX::PatternClip;
                clip->setPattern(static_cast<KX::Show*>(document));
                // The difference is taken in 128 bits and then clamped, so extreme act times can't
                // overflow the clip's length.
                setSpan(*clip, 0, KX::saturateToInt64(KX::Int128(patternAct->endTime) - patternAct->startTime));
                result.push_back(clip);
            }
        }
        const std::vector<KX::ShowFileItem*> cueLists = own->itemsOfType(T::CueList);
        if (!cueLists.empty()) {
            auto* clip = new KX::CueListClip;
            setSpan(*clip, 0, 100000);
            KX::ShowFileItem* setup = root ? root->firstChildOfType(T::LightingSetup) : nullptr;
            KX::ShowFileItem* folder = setup ? setup->firstChildOfType(T::CueLists) : nullptr;
            // The list is looked up by stored name in the document's own cue lists. Without a
            // match the clip is still added, 100 ms long and with no list set, unlike the media
            // branch below, which then adds nothing.
            if (auto* list = KX::NamedLink::find<KX::Lighting::CueList>(folder, cueLists.front()->storedName()))
                clip->setCueList(list);
            result.push_back(clip);
        }
        const std::vector<KX::ShowFileItem*> media = own->itemsOfType(T::MediaObject);
        if (!media.empty() && show) {
            // Only the media folder of the composition being edited is searched, so an object of
            // that name elsewhere in the document is not picked up.
            KX::ShowFileItem* footage = show->firstChildOfType(T::MediaFolder);
            if (auto* object = KX::NamedLink::find<KX::MediaObject>(footage, media.front()->storedName())) {
                auto* clip = new KX::MediaClip;
                clip->setMediaObject(object);
                // A media object shorter than 100 ms, or with no duration, still gets a clip of
                // 100 ms.
                setSpan(*clip, 0, std::max<int64_t>(100000, static_cast<KX::MediaObject*>(object)->duration));
                result.push_back(clip);
            }
        }
        const std::vector<KX::ShowFileItem*> animations = own->itemsOfType(T::Sequence);
        carriesAnimations = !animations.empty();
        if (carriesAnimations)
            if (KX::ShowFileItem* document = documentItemOf(*own, animations.front(), root))
                result.push_back(clipOfAnimation(static_cast<KX::Sequence*>(document)));
    }
    if (!carriesAnimations) {
        // A payload of this process has not been decoded yet, so that happens here. For one from
        // outside the earlier decoding is reused; entries already released into the result are
        // null by now and are skipped in the loop.
        if (own || decoded.empty())
            decode();
        for (std::unique_ptr<KX::ShowFileItem>& item : decoded) {
            if (!item)
                continue;
            // A colour can't stand on a track, so it is wrapped as the child of a new key frames
            // effect of 10 ms. The loop ends here, so one colour is taken even if the payload
            // holds several.
            if (typeOf(item.get()) == T::PaletteColor) {
                KX::ShowFileItem* effect = KX::ShowFileItem::create(T::ColorKeyFramesEffect);
                if (auto* trackItem = dynamic_cast<KX::TrackItem*>(effect)) {
                    // Ownership of the colour passes to the effect only once the effect is known
                    // to be a track item; otherwise it stays with the decoded list and is freed
                    // there.
                    effect->appendChild(item.release());
                    setSpan(*trackItem, 0, 10000);
                    result.push_back(effect);
                } else {
                    delete effect;
                }
                break;
            }
            if (typeOf(item.get()) == T::Frame) {
                auto* clip = new KX::Clip;
                setSpan(*clip, 0, 10000);
                result.push_back(clip);
                break;
            }
        }
    }
    return result;
}

void TimeLineScroll::takeDraggedItems(const QMimeData* data, QObject* source)
{
    // Ends whatever drag was still pending, so its records don't mix with the new ones.
    restoreSelectedTrackItems();
    if (!data)
        return;
    const bool fromSourceView = m_host && source && m_host->isSourceView(source);
    // Qt gives a source object only for drags begun in this application. Those and payloads in the
    // items format are handled here and never reach the file loading below.
    if (source || data->hasFormat(QString::fromLatin1(ShowFileItemMimeData::ItemsFormat))) {
        const std::vector<KX::ShowFileItem*> items = itemsFromMimeData(data);
        int tracks = 0;
        for (KX::ShowFileItem* item : items) {
            if (isTrack(item)) {
                // Taking child 0 again and again empties the track in order while `index` keeps
                // each child's place. The track's position in the payload becomes the row offset,
                // counted for empty tracks too, so gaps between copied rows survive. The track
                // itself is just a wrapper and is deleted once empty.
                for (int index = 0; item->childCount() > 0; ++index) {
                    KX::ShowFileItem* child = item->takeChildAt(0);
                    DragRecord record;
                    record.isNew = true;
                    record.row = tracks;
                    record.index = index;
                    record.item = child;
                    record.backup = child->clone();
                    m_dragRecords.push_back(record);
                }
                ++tracks;
                delete item;
                continue;
            }
            DragRecord record;
            record.isNew = true;
            record.item = item;
            record.backup = item->clone();
            m_dragRecords.push_back(record);
        }
        // A record needs both a track item and a backup of it. `remove_if` calls the test once per
        // record, so freeing the two inside it happens once; records that stay keep ownership of
        // theirs.
        m_dragRecords.erase(std::remove_if(m_dragRecords.begin(), m_dragRecords.end(),
                                           [](const DragRecord& r) {
                                               if (r.backup && dynamic_cast<KX::TrackItem*>(r.item))
                                                   return false;
                                               delete r.backup;
                                               delete r.item;
                                               return true;
                                           }),
                             m_dragRecords.end());
        m_freePlacement = fromSourceView;
        return;
    }
    KX::Act* a = act();
    KX::ShowFileItem* show = a ? a->parent() : nullptr;
    ShowFileModel* model = showModel();
    if (!data->hasUrls() || !show || !model)
        return;
    // Names gathered here wait until the drop, which reports them; leaving the view discards them.
    m_refusedFiles.clear();
    for (const QUrl& url : data->urls()) {
        const QString path = url.toLocalFile();
        if (path.isEmpty() || !QFileInfo(path).isFile())
            continue;
        const QString name = QFileInfo(path).fileName();
        // No box may open while a drag hovers: the loader stays quiet here.
        std::unique_ptr<KX::ShowFileItem> loaded(model->loadFile(path, true));
        if (!loaded) {
            m_refusedFiles << tr("%1 is not an animation, frame or composition file").arg(name);
            continue;
        }
        KX::ShowFileItem* folder = nullptr;
        const uint32_t type = typeOf(loaded.get());
        if (type == T::Sequence)
            folder = show->firstChildOfType(T::SequenceFolder);
        else if (type == T::Show)
            folder = show->firstChildOfType(T::Patterns);
        // No folder means either a type the timeline doesn't take or a composition lacking the
        // matching folder. The loaded item is then freed by its unique pointer.
        if (!folder) {
            m_refusedFiles << (type == T::Gradient
                                   ? tr("%1 is a gradient: drop it on a gradient list of the Animation Editor").arg(name)
                                   : tr("%1 holds a %2; the timeline takes animations and compositions")
                                         .arg(name, ShowFileModel::typeNameForId(type)));
            continue;
        }
        // The composition's folder owns the document from here on, already during the hover. Links
        // are resolved after it has joined the tree, and `m_floatingItems` notes it as added by a
        // drag that is not yet committed.
        KX::ShowFileItem* document = loaded.release();
        folder->appendChild(document);
        document->resolveLinks();
        m_floatingItems.push_back(document);
        KX::TrackItem* clip = nullptr;
        if (type == T::Sequence) {
            clip = clipOfAnimation(static_cast<KX::Sequence*>(document));
        } else {
            auto* patternClip = new KX::PatternClip;
            patternClip->setPattern(static_cast<KX::Show*>(document));
            const auto* patternAct = dynamic_cast<const KX::Act*>(document->firstChildOfType(T::Act));
            setSpan(*patternClip, 0, patternAct ? patternAct->endTime : 100000);
            clip = patternClip;
        }
        DragRecord record;
        record.isNew = true;
        record.item = clip;
        record.backup = clip->clone();
        m_dragRecords.push_back(record);
        m_freePlacement = true;
    }
}

// --- Drag events -----------------------------------------------------------------------------

int64_t TimeLineScroll::dragEventTime(const QPoint& pos) const
{
    // Adding the scroll offset turns the viewport position into a content position. With a time
    // span of 10000000 over 1000 pixels, x = 250 gives 2500000 before snapping. The product is
    // formed in 128 bits so that long spans at high zoom don't overflow.
    const int64_t x = int64_t(pos.x()) + horizontalScrollValue();
    return snapTime(KX::saturateToInt64(KX::Int128(x) * timeSpan() / pixelSpan()));
}

int TimeLineScroll::dragEventRow(const QPoint& pos) const
{
    return rowAt(KX::saturateToInt(int64_t(pos.y()) + verticalScrollValue()));
}

void TimeLineScroll::giveDefaultBusses()
{
    KX::ProjectionBus* current = m_host ? m_host->currentBus() : nullptr;
    const std::vector<KX::ProjectionBus*> selected = m_host ? m_host->selectedProjectionBusses() : std::vector<KX::ProjectionBus*>();
    for (DragRecord& record : m_dragRecords) {
        // The item and its backup get the same busses, so the two don't drift apart whichever one
        // is used later.
        for (KX::ShowFileItem* item : {record.item, record.backup}) {
            if (auto* clip = dynamic_cast<KX::Clip*>(item)) {
                // A clip that has busses, or merely names of busses, keeps them; the selection
                // fills in only where there is neither. Media and text clips follow the same rule
                // but take the single current bus.
                if (clip->busses().empty() && clip->busNames().empty() && !selected.empty())
                    clip->setReferences(selected);
            } else if (auto* media = dynamic_cast<KX::MediaClip*>(item)) {
                if (!media->bus() && media->busName().empty() && current)
                    media->setBus(current);
            } else if (auto* text = dynamic_cast<KX::TextClip*>(item)) {
                if (!text->bus() && text->busName().empty() && current)
                    text->setBus(current);
            }
        }
    }
}

void TimeLineScroll::dragEnterEvent(QDragEnterEvent* event)
{
    const QPoint pos = event->pos();
    takeDraggedItems(event->mimeData(), event->source());
    if (!m_dragRecords.empty()) {
        m_currentDragRecord = 0;
        giveDefaultBusses();
    }
    moveDraggedItems(dragEventTime(pos), dragEventRow(pos));
    // Accepted even when no record was made, because Qt delivers a drop only after an accepted
    // enter or move, and the drop is where refused files get reported.
    event->acceptProposedAction();
}

void TimeLineScroll::dragMoveEvent(QDragMoveEvent* event)
{
    moveDraggedItems(dragEventTime(event->pos()), dragEventRow(event->pos()));
    event->acceptProposedAction();
}

void TimeLineScroll::dragLeaveEvent(QDragLeaveEvent*)
{
    m_refusedFiles.clear();
    restoreSelectedTrackItems();
    m_freePlacement = false;
}

void TimeLineScroll::dropEvent(QDropEvent* event)
{
    // Places the records at the final pointer position before they are committed.
    moveDraggedItems(dragEventTime(event->pos()), dragEventRow(event->pos()));
    commitItemDrag(tr("Drop timeline items"));
    // Records that never got a place (the payload held nothing placeable) leave nothing behind.
    restoreSelectedTrackItems();
    event->acceptProposedAction();
    // A file left out is said, not dropped in silence.
    if (!m_refusedFiles.isEmpty() && m_host)
        m_host->showStatusMessage(tr("Not placed on the timeline: %1.").arg(m_refusedFiles.join(QStringLiteral("; "))));
    m_refusedFiles.clear();
    // Works from the view's selection, so it comes after the commit. It may open a question, which
    // must not happen while the drag is still live.
    checkPatternBusses();
    m_freePlacement = false;
}

// --- Clipboard -------------------------------------------------------------------------------

namespace {

// Tracks for the rows r0..r1 of the records, each holding (copies of) the records' items.
std::vector<KX::ShowFileItem*> clipboardTracks(const std::vector<TimeLineScroll::DragRecord>& records,
                                               const TimeLineScroll& view, bool takeItems)
{
    // Finds the topmost and bottommost row in use. Rows 2 and 5 give four tracks, the middle two
    // empty, so that a paste can restore the distance between them.
    int r0 = 0, r1 = 0;
    bool first = true;
    for (const TimeLineScroll::DragRecord& record : records) {
        const int row = view.rowOfTrack(record.track);
        r0 = first ? row : std::min(r0, row);
        r1 = first ? row : std::max(r1, row);
        first = false;
    }
    std::vector<KX::ShowFileItem*> tracks;
    for (int r = r0; r <= r1; ++r) {
        KX::ShowFileItem* track = KX::ShowFileItem::create(T::Track);
        if (!track)
            continue;
        for (const TimeLineScroll::DragRecord& record : records) {
            if (view.rowOfTrack(record.track) != r)
                continue;
            // When items are taken, the caller must have detached them from their parents first.
            // Otherwise the backup is cloned, leaving the records whole for the restore that
            // follows a copy.
            KX::ShowFileItem* item = takeItems ? record.item : record.backup->clone();
            if (item)
                track->appendChild(item);
        }
        tracks.push_back(track);
    }
    return tracks;
}

} // namespace

void TimeLineScroll::copyItems()
{
    beginItemDrag();
    std::vector<KX::ShowFileItem*> tracks = clipboardTracks(m_dragRecords, *this, false);
    // The clipboard takes over the payload, while the temporary tracks stay with this method and
    // are deleted below.
    QApplication::clipboard()->setMimeData(ShowFileModel::createMimeData(tracks));
    restoreSelectedTrackItems();
    for (KX::ShowFileItem* track : tracks)
        delete track;
}

void TimeLineScroll::cutItems()
{
    beginItemDrag();
    const bool was = m_changingLive;
    // Holds back the per-removal repaints of tracks while items are taken out one by one; the
    // earlier value is put back afterwards, as the flag may already have been set.
    m_changingLive = true;
    for (DragRecord& record : m_dragRecords)
        if (KX::ShowFileItem* parent = record.item ? record.item->parent() : nullptr)
            parent->takeChild(record.item);
    std::vector<KX::ShowFileItem*> tracks = clipboardTracks(m_dragRecords, *this, true);
    QApplication::clipboard()->setMimeData(ShowFileModel::createMimeData(tracks));
    for (KX::ShowFileItem* track : tracks) {
        // The records still refer to these items and the commit needs them, so they are detached
        // before the temporary track is deleted; deleting it with them inside would leave dangling
        // pointers.
        while (track->childCount() > 0)
            track->takeChildAt(0);
        delete track;
    }
    m_changingLive = was;
    if (m_dragRecords.empty())
        return;
    commitItemDrag(tr("Cut timeline items"));
}

void TimeLineScroll::pasteItems()
{
    takeDraggedItems(QApplication::clipboard()->mimeData(), nullptr);
    if (m_dragRecords.empty()) {
        if (m_host)
            m_host->showStatusMessage(tr("Nothing to paste."));
        return;
    }
    const QPoint p = viewport()->mapFromGlobal(QCursor::pos());
    // Finds the earliest start among the pasted items, which becomes the point held under the
    // pointer.
    int64_t t0 = 0;
    bool first = true;
    for (const DragRecord& record : m_dragRecords) {
        int64_t s = 0, e = 0;
        KX::TrackItem::itemSpan(record.backup, s, e);
        t0 = first ? s : std::min(t0, s);
        first = false;
    }
    if (m_grid.snapEnabled) {
        if (m_grid.musicalGrid) {
            const double k = m_grid.tempo * double(m_grid.subdivision);
            const double o = m_grid.gridOffset * double(m_grid.subdivision);
            if (k > 0 && std::isfinite(k) && std::isfinite(o)) {
                // Rounds down to a grid line, shifted by the offset. With tempo 120, subdivision 4
                // and no offset, k is 480: a start of 1300000 is 2.6 steps, floored to 2, giving
                // 1000000. The items thus keep their distance from the grid line when placed.
                const double v = (std::floor(double(t0) * k / 240000000.0 - o) + o) * 240000000.0 / k;
                // Converting a double beyond the 64-bit range is undefined, so such a result is
                // dropped and the start stays unrounded.
                if (std::isfinite(v) && std::fabs(v) < 9.2e18)
                    t0 = int64_t(v);
            }
        } else if (m_grid.gridStep > 0 && std::isfinite(m_grid.gridOffset)) {
            const double b = std::trunc(m_grid.gridOffset * double(m_grid.gridStep));
            if (std::fabs(b) < 9.2e18) {
                const int64_t base = int64_t(b);
                const int64_t steps = KX::saturateToInt64(KX::Int128(t0) - base) / m_grid.gridStep;
                // With a step of 250000 and an offset of 0.5 the base is 125000. A start of 700000
                // lies two whole steps past it and becomes 625000.
                t0 = KX::saturateToInt64(KX::Int128(base) + KX::Int128(steps) * m_grid.gridStep);
            }
        }
    }
    // From here the paste poses as a drag in progress, pressed at the earliest start in row 0, the
    // row the records count from. The mouse grab lets the viewport follow the pointer with no
    // button held, until a click places the items.
    m_floatingSelection = true;
    m_pressTime = t0;
    m_pressRow = 0;
    m_pressPos = contentPos(p);
    m_dragLeft = m_dragRight = m_dragStarted = true;
    viewport()->setCursor(Qt::SizeAllCursor);
    viewport()->grabMouse();
    if (m_host)
        m_host->showStatusMessage(tr("Click to place selection."));
    // The move is given as a difference from the pretended press. Both times are snapped first, so
    // the shift runs from grid line to grid line.
    moveDraggedItems(snapTime(pixelToTime(m_pressPos.x())) - snapTime(m_pressTime), rowAt(m_pressPos.y()) - m_pressRow);
}

// --- Busses of dropped patterns --------------------------------------------------------------

void TimeLineScroll::checkPatternBusses()
{
    ShowFileModel* model = showModel();
    if (!model || !selectionModel())
        return;
    // Folders are gathered first and without duplicates, so two clips of one pattern lead to one
    // question, and the selection is no longer being walked when busses are inserted.
    std::vector<KX::ShowFileItem*> folders;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        const auto* clip = dynamic_cast<const KX::PatternClip*>(itemOf(index));
        KX::ShowFileItem* busses = clip && clip->pattern() ? clip->pattern()->firstChildOfType(T::ProjectionBusses) : nullptr;
        if (busses && std::find(folders.begin(), folders.end(), busses) == folders.end())
            folders.push_back(busses);
    }
    for (KX::ShowFileItem* folder : folders)
        importMissingBusses(folder);
}

void TimeLineScroll::importMissingBusses(KX::ShowFileItem* patternBusses)
{
    ShowFileModel* model = showModel();
    const KX::Act* a = act();
    KX::ShowFileItem* show = a ? a->parent() : nullptr;
    KX::ShowFileItem* target = show ? show->firstChildOfType(T::ProjectionBusses) : nullptr;
    if (!model || !patternBusses || !target)
        return;
    std::vector<KX::ShowFileItem*> missing;
    // A bus counts as missing only if something depends on it and the composition has no child of
    // the same name; busses the pattern leaves unused are not offered.
    for (KX::ShowFileItem* bus : patternBusses->children())
        if (!bus->dependents().empty() && !target->findChild(bus->name()))
            missing.push_back(bus);
    if (missing.empty())
        return;
    QString text = tr("This Pattern uses the following busses,\n which are missing in your current composition:\n");
    for (const KX::ShowFileItem* bus : missing)
        text += QString(QChar(0x21E8)) + QString::fromStdString(bus->name()) + QLatin1Char('\n');
    text += tr("\nShould they be added?");
    if (model->prompt()->question(this, tr("Import Busses?"), text, QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::Yes) != QMessageBox::Yes)
        return;
    QUndoStack* stack = model->undoStack(ShowFileModel::ShowsStack);
    // The macro makes all added busses one undo step. Copies are inserted, so the pattern keeps
    // its own busses.
    stack->beginMacro(tr("Add Busses"));
    for (const KX::ShowFileItem* bus : missing)
        if (KX::ShowFileItem* copy = bus->clone())
            model->insertItem(target, int(target->childCount()), copy, QString());
    stack->endMacro();
}

} // namespace TimeLine
