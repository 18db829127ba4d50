/*
 * Answers questions about one lane by binary search over its children's spans, and passes render,
 * lighting and audio calls on to the items found. Playback looks up a single item or brackets a
 * range with firstEndingAfter and firstStartingAfter; editing starts from nextIndexFor and
 * compares the neighbours on both sides. The searches are right only while starts and ends both
 * rise with the index, that is, with children in order and without overlaps.
 */
#include "engine/model/timeline/track.h"

#include "engine/effects/timearithmetic.h"
#include "engine/io/audio/audiobuffer.h"
#include "engine/model/timeline/trackitem.h"
#include "engine/model/typefactory.h"

#include <limits>

namespace KX {

Track::Track() : ShowFileItem(kClassVersion, true) {}

// Reads the span through itemSpan instead of a TrackItem cast, so that children of other classes
// keep their place in the searches.
int64_t Track::startOf(unsigned i) const
{
    int64_t start = 0, end = 0;
    TrackItem::itemSpan(child(i), start, end);
    return start;
}

int64_t Track::endOf(unsigned i) const
{
    int64_t start = 0, end = 0;
    TrackItem::itemSpan(child(i), start, end);
    return end;
}

// --- Output ----------------------------------------------------------------------------------

bool Track::renderAt(Frame& frame, const int64_t& time, const RenderSettings& settings,
                     const RenderContext& context) const
{
    // The cast gives null both for a gap and for a child that is not a TrackItem, so either one
    // answers false.
    const auto* item = dynamic_cast<const TrackItem*>(itemAt(time));
    return item && item->render(frame, time, settings, context);
}

bool Track::lightingPresetAt(Lighting::Preset& preset, const int64_t& time, const RenderSettings& settings,
                             const RenderContext& context) const
{
    const auto* item = dynamic_cast<const TrackItem*>(itemAt(time));
    return item && item->lightingPresetAt(preset, time, settings, context);
}

bool Track::mixAudio(int64_t startFrame, AudioBuffer& buffer) const
{
    const int32_t rate = buffer.sampleRate();
    // Without a positive rate, frame numbers cannot be turned into times.
    if (rate <= 0)
        return false;
    const int64_t t0 = AudioBuffer::timeOfFrame(startFrame, rate);
    // Saturates, so that a start frame near the 64-bit limit does not overflow.
    const int64_t t1 = AudioBuffer::timeOfFrame(saturatingAdd(startFrame, buffer.frames()), rate);
    // With items [0,100), [100,200), [300,400) and t0 = 100, t1 = 300, first is 1 and last is 3.
    // The item that ends at t0 is left out, while the one that starts exactly at t1 is still
    // asked.
    const unsigned first = firstEndingAfter(t0);
    const unsigned last = firstStartingAfter(t1, first);
    bool mixed = false;
    for (unsigned i = first; i < last; ++i) {
        // The call stands before the ||, so each item mixes even when an earlier one already
        // answered true.
        if (const auto* item = dynamic_cast<const TrackItem*>(child(i)))
            mixed = item->mixAudio(startFrame, buffer) || mixed;
    }
    return mixed;
}

// --- Searches --------------------------------------------------------------------------------

ShowFileItem* Track::itemAt(const int64_t& time) const
{
    const unsigned n = childCount();
    // Needed before n - 1, which would wrap round on an unsigned zero.
    if (n == 0)
        return nullptr;
    unsigned lo = 0, hi = n - 1;
    // For [0,100) and [150,200) at time 120, mid is 0: the time is past its end but before 150, so
    // the answer is null at once.
    for (;;) {
        const unsigned mid = lo + (hi - lo) / 2;
        if (time < startOf(mid)) {
            // Also stops mid - 1 from wrapping below zero when mid is 0.
            if (lo >= mid)
                return nullptr;
            hi = mid - 1;
        } else if (time < endOf(mid)) {
            return child(mid);
        } else {
            // Past this item: in a gap, or on in the upper half.
            if (mid == n - 1 || time < startOf(mid + 1) || mid >= hi)
                return nullptr;
            lo = mid + 1;
        }
    }
}

ShowFileItem* Track::nearestItemAt(const int64_t& time) const
{
    const int64_t n = childCount();
    // Signed, so that hi can become -1 on an empty track or for a time before the first item.
    int64_t lo = 0, hi = n - 1;
    while (hi >= lo) {
        const int64_t mid = lo + (hi - lo) / 2;
        const unsigned m = static_cast<unsigned>(mid);
        if (time < startOf(m)) {
            hi = mid - 1;
        } else if (time < endOf(m)) {
            return child(m);
        } else if (mid == n - 1) {
            return child(m);
        } else {
            // With an end at 100 and the next start at 150, time 120 gives the earlier item (20 <
            // 30) and time 125 the later one (25 against 25).
            const int64_t nextStart = startOf(m + 1);
            if (time < nextStart) {
                // In the gap: the nearer edge wins, a tie goes to the later item.
                return saturatingSub(time, endOf(m)) < saturatingSub(nextStart, time) ? child(m)
                                                                                      : child(m + 1);
            }
            lo = mid + 1;
        }
    }
    // The loop runs out only before the first item or on an empty track, since the other cases
    // return inside it.
    return n < 2 ? nullptr : child(0);
}

unsigned Track::firstEndingAfter(const int64_t& t, unsigned from) const
{
    // Items between `from` and lo end at or before t, and those from hi on end after it; the two
    // bounds close in until they meet.
    unsigned lo = from, hi = childCount();
    while (lo < hi) {
        const unsigned mid = lo + (hi - lo) / 2;
        if (endOf(mid) > t)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

unsigned Track::firstStartingAfter(const int64_t& t, unsigned from) const
{
    unsigned lo = from, hi = childCount();
    while (lo < hi) {
        const unsigned mid = lo + (hi - lo) / 2;
        if (startOf(mid) > t)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

bool Track::itemRange(const int64_t& from, const int64_t& to, int& first, int& last) const
{
    // Set first, so that both early returns leave 0, 0 behind.
    first = last = 0;
    const unsigned n = childCount();
    const unsigned a = firstEndingAfter(from);
    if (a == n)
        return false;
    // Searching on from a keeps b from falling below it. They are equal when the item at a starts
    // after `to`, so the whole range lies in a gap.
    const unsigned b = firstStartingAfter(to, a);
    if (a == b)
        return false;
    first = static_cast<int>(a);
    last = static_cast<int>(b) - 1;
    return true;
}

unsigned Track::nextIndexFor(const TrackItem& item) const
{
    unsigned lo = 0, hi = childCount();
    while (lo < hi) {
        const unsigned mid = lo + (hi - lo) / 2;
        // With >=, an item whose start equals an existing one gets the index of that item, not the
        // one after it.
        if (startOf(mid) >= item.startTime())
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

bool Track::freeSpanFor(const TrackItem& item, int64_t& from, int64_t& to, const int64_t& defaultFrom,
                        const int64_t& defaultTo) const
{
    const unsigned n = childCount();
    const unsigned next = nextIndexFor(item);
    const bool hasPrev = next > 0;
    const bool hasNext = next < n;
    // On a track without overlaps only the two neighbours can reach into the span. Touching is
    // allowed: [100,200) fits between an end at 100 and a start at 200.
    if ((hasPrev && item.startTime() < endOf(next - 1)) || (hasNext && startOf(next) < item.endTime())) {
        // No room beyond the item itself: callers that go on with the span get nothing stale.
        from = item.startTime();
        to = item.endTime();
        return false;
    }
    from = hasPrev ? endOf(next - 1) : defaultFrom;
    to = hasNext ? startOf(next) : defaultTo;
    return true;
}

int Track::insertIndexFor(const TrackItem& item) const
{
    const unsigned n = childCount();
    const unsigned next = nextIndexFor(item);
    // The same test as in freeSpanFor; the two must agree on what counts as an overlap.
    if ((next > 0 && item.startTime() < endOf(next - 1)) || (next < n && item.endTime() > startOf(next)))
        return -1;
    return static_cast<int>(next);
}

bool Track::isRangeFree(const int64_t& from, const int64_t& to) const
{
    // The ends rise with the starts on a track without overlaps: the first item ending after
    // `from` is the only one that can reach into the range.
    const unsigned i = firstEndingAfter(from);
    // An item that starts exactly at `to` leaves the range free, as spans do not include their
    // end.
    return i == childCount() || startOf(i) >= to;
}

bool Track::acceptsChild(int typeId) const
{
    return TypeFactory::tableAccepts(kTypeId, typeId);
}

int Track::typeId() const
{
    return kTypeId;
}

} // namespace KX
