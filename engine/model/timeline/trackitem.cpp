#include "engine/model/timeline/trackitem.h"

#include "engine/base/storedrange.h"
#include "engine/effects/keyframesearch.h"
#include "engine/effects/spanfraction.h"
#include "engine/effects/timearithmetic.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/storedvalue.h"
#include "engine/model/namedlink.h"
#include "engine/model/placeholderitem.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/linklookup.h"
#include "engine/model/typeids.h"

#include <algorithm>
#include <cstring>

namespace KX {

namespace {

// Ten minutes: the end of the free range of a last item outside any act.
constexpr int64_t defaultRangeEnd = 600000000;

// Goes from the highest byte down, so the result does not depend on the byte order of the machine:
// bytes 2C 01 followed by six zeros give 0x012C = 300. The caller must make sure that eight bytes
// exist from `at` on.
int64_t littleEndianInt64(const std::string& bytes, size_t at)
{
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
    // Copies the bit pattern, so negative values survive without a numeric conversion.
    int64_t out;
    std::memcpy(&out, &v, sizeof out);
    return out;
}

} // namespace

TrackItem::TrackItem(int version, bool propagate) : ShowFileItem(version, propagate) {}

double TrackItem::fractionAt(const int64_t& time) const
{
    return spanFraction(time, m_startTime, m_endTime);
}

void TrackItem::writeData(BlockFile& file) const
{
    file.writeInt64(m_startTime);
    file.writeInt64(m_endTime);
}

void TrackItem::readData(BlockFile& file)
{
    // The time fields show a time of day; an item never ends before it starts.
    m_startTime = checkedStored(file, file.readInt64(), 0, MaxStoredTime, "item start");
    // The start just read is the lower bound here, so the two reads cannot change places.
    m_endTime = checkedStored(file, file.readInt64(), m_startTime, MaxStoredTime, "item end");
}

void TrackItem::copyData(const ShowFileItem& other)
{
    const auto* item = dynamic_cast<const TrackItem*>(&other);
    // An item of another kind leaves the span as it was.
    if (!item)
        return;
    m_startTime = item->m_startTime;
    m_endTime = item->m_endTime;
}

bool TrackItem::acceptsChild(int) const
{
    return false;
}

bool TrackItem::mixAudio(int64_t, AudioBuffer&) const
{
    return false;
}

bool TrackItem::lightingPresetAt(Lighting::Preset&, const int64_t&, const RenderSettings&,
                                 const RenderContext&) const
{
    return false;
}

void TrackItem::setStartTime(const int64_t& time)
{
    {
        // The inner block ends the write lock before changed() reports the new value.
        WriteLocker lock(this);
        m_startTime = time;
    }
    changed();
}

void TrackItem::setEndTime(const int64_t& time)
{
    {
        WriteLocker lock(this);
        m_endTime = time;
    }
    changed();
}

bool TrackItem::hasKeyFrames() const
{
    return false;
}

int TrackItem::keyFrameCount() const
{
    return 0;
}

double TrackItem::keyFramePosition(int) const
{
    return 0.0;
}

void TrackItem::setKeyFramePosition(int, double) {}

void TrackItem::removeKeyFrame(int) {}

int64_t TrackItem::keyFrameTime(int index) const
{
    // With a span from 1000000 to 3000000 and position 0.25 this gives 2000000 x 0.25 = 500000, so
    // the key frame lies at 1500000. The saturating steps keep extreme times from overflowing.
    const int64_t span = saturatingSub(m_endTime, m_startTime);
    return saturatingAdd(m_startTime, truncatedToInt64(static_cast<double>(span) * keyFramePosition(index)));
}

int TrackItem::findKeyFrame(const int64_t& time, const int64_t& tolerance, bool& found) const
{
    // A negative count from an override would turn into a huge size_t below, so it counts as none.
    const int count = std::max(keyFrameCount(), 0);
    const KeyFrameSlot slot = findKeyFrameSlot(m_startTime, m_endTime, time, tolerance, size_t(count),
                                               [this](size_t i) { return keyFramePosition(int(i)); });
    found = slot.found;
    return static_cast<int>(slot.index);
}

bool TrackItem::freeRange(int64_t& from, int64_t& to) const
{
    const ShowFileItem* track = parent();
    if (!track)
        return false;
    const unsigned i = index();
    int64_t start = 0, end = 0;
    // Without a previous sibling, or with one whose span is unknown, the gap starts at 0. Between
    // neighbours [0, 5) and [12, 20) the result is 5 to 12.
    from = (i > 0 && itemSpan(track->child(i - 1), start, end)) ? end : 0;
    if (i + 1 < track->childCount()) {
        to = itemSpan(track->child(i + 1), start, end) ? start : defaultRangeEnd;
    } else {
        const auto* act = dynamic_cast<const Act*>(enclosingItemOfType(this, TypeId::Act));
        to = act ? act->endTime : defaultRangeEnd;
    }
    return true;
}

bool TrackItem::itemSpan(const ShowFileItem* item, int64_t& start, int64_t& end)
{
    if (const auto* trackItem = dynamic_cast<const TrackItem*>(item)) {
        start = trackItem->m_startTime;
        end = trackItem->m_endTime;
        return true;
    }
    // Every timeline item's block begins with its start and end.
    if (const auto* standIn = dynamic_cast<const PlaceholderItem*>(item)) {
        // Two int64 need 16 bytes; a shorter body has no readable span, and start and end stay
        // untouched.
        if (standIn->body().size() >= 16) {
            start = littleEndianInt64(standIn->body(), 0);
            end = littleEndianInt64(standIn->body(), 8);
            return true;
        }
    }
    return false;
}

void TrackItem::releaseLinkTo(ShowFileItem* target)
{
    NamedLink::drop(*this, target);
}

} // namespace KX
