/*
 * Colours a whole frame with one colour taken from a ramp of stops spread over the clip. apply
 * turns the time into a fraction, and colorAt blends the two stops around it. That lookup walks
 * the list in order and depends on it being sorted by position, so the methods that set, move or
 * load stops sort them, and insertion uses a slot found by search. Editing methods change the list
 * under the write lock and report the change after releasing it. Palette children found after
 * loading are converted into stops.
 */
#include "engine/effects/kinds/colorkeyframeseffect.h"

#include "engine/effects/keyframesearch.h"
#include "engine/effects/kinds/framechangehold.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/kernel/blendcolor.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/storedvalue.h"
#include "engine/model/palettecolor.h"
#include "engine/model/typeids.h"

#include <algorithm>
#include <cmath>

namespace KX {

namespace {

// A double position and four 16-bit channels.
constexpr uint64_t kStopBytes = 16;

// The sort is stable so that stops sharing a position keep their order. Such a pair makes a sudden
// colour change, and its order decides which colour comes before and which after.
void sortStops(std::vector<ColorStop>& stops)
{
    std::stable_sort(stops.begin(), stops.end(),
                     [](const ColorStop& a, const ColorStop& b) { return a.position < b.position; });
}

} // namespace

ColorKeyFramesEffect::ColorKeyFramesEffect() : Effect(kClassVersion, true) {}

ColorKeyFramesEffect::~ColorKeyFramesEffect() = default;

void ColorKeyFramesEffect::setStops(const std::vector<ColorStop>& stops)
{
    // Sorting a copy means that m_stops never holds the unsorted list.
    std::vector<ColorStop> sorted = stops;
    sortStops(sorted);
    setField(m_stops, sorted);
}

void ColorKeyFramesEffect::setStopColor(unsigned index, uint32_t colour)
{
    // Only the colour changes below, so the order holds and no sort is needed.
    if (index >= m_stops.size())
        return;
    {
        WriteLocker lock(this);
        m_stops[index].colour = colour;
    }
    changed();
}

uint32_t ColorKeyFramesEffect::colorAt(double position) const
{
    const size_t n = m_stops.size();
    if (n == 0)
        return 0x00000000u;
    // Positions outside the stops take the nearest end colour, which leaves the search below with
    // at least two stops and a position between the first and the last.
    if (n == 1 || position < m_stops.front().position)
        return m_stops.front().colour;
    if (position > m_stops.back().position)
        return m_stops.back().colour;
    size_t k = 1;
    // Stops at the first stop that is not before the position. With stops at 0, 0.5 and 1, a
    // position of 0.75 ends at k = 2, and the blend is (0.75 - 0.5) / (1 - 0.5) = 0.5.
    while (k < n - 1 && m_stops[k].position < position)
        ++k;
    const ColorStop& a = m_stops[k - 1];
    const ColorStop& b = m_stops[k];
    // Happens when the first two stops share the position asked for; dividing would give 0 / 0.
    if (b.position == a.position)
        return a.colour;
    return blendColor(a.colour, b.colour, (position - a.position) / (b.position - a.position));
}

unsigned ColorKeyFramesEffect::insertKeyAt(int64_t time, int64_t tolerance)
{
    const KeyFrameSlot slot = findKeyFrameSlot(startTime(), endTime(), time, tolerance, m_stops.size(),
                                               [this](size_t i) { return m_stops[i].position; });
    // A key frame close enough to the time is reused, and nothing is changed or reported.
    if (slot.found)
        return static_cast<unsigned>(slot.index);
    // The new stop starts with the colour the ramp already has at that position, so it must be
    // worked out before the insert.
    const ColorStop stop{slot.position, colorAt(slot.position)};
    {
        WriteLocker lock(this);
        // No sort follows, so the order relies on the slot being the sorted place for the new
        // position.
        m_stops.insert(m_stops.begin() + static_cast<std::ptrdiff_t>(slot.index), stop);
    }
    changed();
    return static_cast<unsigned>(slot.index);
}

bool ColorKeyFramesEffect::hasKeyFrames() const
{
    return true;
}

int ColorKeyFramesEffect::keyFrameCount() const
{
    return static_cast<int>(m_stops.size());
}

double ColorKeyFramesEffect::keyFramePosition(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_stops.size())
        return 0.0;
    return m_stops[static_cast<size_t>(index)].position;
}

void ColorKeyFramesEffect::setKeyFramePosition(int index, double position)
{
    if (index < 0 || static_cast<size_t>(index) >= m_stops.size())
        return;
    // A position that is not a number would break the ordering: it counts as 0.
    const double clamped = std::isnan(position) ? 0.0 : std::clamp(position, 0.0, 1.0);
    {
        WriteLocker lock(this);
        m_stops[static_cast<size_t>(index)].position = clamped;
        // The stop may get another index here, so callers must not keep the old one. With stops at
        // 0, 0.5 and 1, moving index 0 to 0.7 leaves it at index 1.
        sortStops(m_stops);
    }
    changed();
}

void ColorKeyFramesEffect::removeKeyFrame(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_stops.size())
        return;
    {
        WriteLocker lock(this);
        m_stops.erase(m_stops.begin() + index);
    }
    changed();
}

void ColorKeyFramesEffect::writeData(BlockFile& file) const
{
    Effect::writeData(file);
    file.writeBool(m_applyToPaths);
    file.writeBool(m_applyToAccents);
    file.writeInt32(static_cast<int32_t>(m_stops.size()));
    for (const ColorStop& stop : m_stops) {
        file.writeDouble(stop.position);
        file.writeColor(stop.colour);
    }
}

void ColorKeyFramesEffect::readData(BlockFile& file)
{
    Effect::readData(file);
    m_applyToPaths = file.readBool();
    m_applyToAccents = file.readBool();
    // Cleared before the early returns, so a short or damaged block leaves no stops from before
    // the load.
    m_stops.clear();
    if (file.blockVersion() < 2)
        return;
    const int32_t count = file.readInt32();
    // Checked before the list is allocated, so a false count cannot ask for a huge one. A count of
    // 3 needs 48 bytes; the 64-bit product cannot overflow.
    if (file.failed() || count < 0 || static_cast<uint64_t>(count) * kStopBytes > file.immediateLeft())
        return;
    std::vector<ColorStop> stops(static_cast<size_t>(count));
    for (ColorStop& stop : stops) {
        // A fraction of the clip, as the key frames bar places it; NaN would break the order.
        stop.position = readDoubleInRange(file, 0.0, 1.0, 0.0, "colour key frame position");
        stop.colour = file.readColor();
    }
    // The stops are read into a local list, so a failure halfway leaves m_stops empty rather than
    // partly filled.
    if (file.failed())
        return;
    // Colour lookups rely on the order; a file written elsewhere may not keep it.
    sortStops(stops);
    m_stops = std::move(stops);
}

void ColorKeyFramesEffect::postLoad()
{
    std::vector<uint32_t> colours;
    // The index advances only past children that stay, because a deletion moves the next child
    // into the same place.
    for (unsigned i = 0; i < childCount();) {
        if (auto* palette = dynamic_cast<PaletteColor*>(child(i))) {
            colours.push_back(palette->color());
            deleteChildAt(i);
        } else {
            ++i;
        }
    }
    // Without palette children the stops read from the file are kept. Otherwise they are replaced,
    // in child order: five colours land at 0, 0.25, 0.5, 0.75 and 1, and a single one at 0, which
    // avoids dividing by zero.
    if (!colours.empty()) {
        clearChildren();
        const size_t n = colours.size();
        m_stops.clear();
        for (size_t j = 0; j < n; ++j)
            m_stops.push_back(
                ColorStop{n == 1 ? 0.0 : static_cast<double>(j) / static_cast<double>(n - 1), colours[j]});
    }
    Effect::postLoad();
}

void ColorKeyFramesEffect::copyData(const ShowFileItem& other)
{
    Effect::copyData(other);
    if (const auto* source = dynamic_cast<const ColorKeyFramesEffect*>(&other)) {
        m_applyToPaths = source->m_applyToPaths;
        m_applyToAccents = source->m_applyToAccents;
        m_stops = source->m_stops;
    }
}

bool ColorKeyFramesEffect::acceptsChild(int typeId) const
{
    // Palette colours must be accepted here for postLoad to find them as children.
    return typeId == static_cast<int>(TypeId::PaletteColor);
}

int ColorKeyFramesEffect::typeId() const
{
    return kTypeId;
}

bool ColorKeyFramesEffect::apply(Frame& frame, const int64_t& time, const RenderSettings&,
                                 const RenderContext&) const
{
    // Computed once, as the colour depends only on the time and is the same for all objects.
    const uint32_t colour = colorAt(fractionAt(time));
    if (m_applyToPaths) {
        FrameChangeHold hold(frame);
        for (ShowFileItem* child : frame.children()) {
            if (LaserObject* object = laserObject(child))
                object->applyColor(colour, BoundingBox(), true);
        }
    }
    if (m_applyToAccents) {
        FrameChangeHold hold(frame);
        for (ShowFileItem* child : frame.children()) {
            if (LaserObject* object = laserObject(child))
                object->applyAccentColor(colour, BoundingBox(), true);
        }
    }
    return true;
}

void ColorKeyFramesEffect::applyAtProgress(Frame&, double) const {}

void ColorKeyFramesEffect::progressChanged(double) const {}

} // namespace KX
