/*
 * Works out what values a cue contributes and how they fade over time. Presets are held in one of
 * two forms: names after a read or unresolveLinks, live links once resolveLinks has looked those
 * names up. Saving goes through presetNames, so both forms write a list of names. Playback takes
 * the raw progress from fadePositions, bends it with shapedFade and merges the result of cuePreset
 * into its state. writeData and readData must keep the same field order.
 */
#include "engine/lighting/cue.h"

#include "engine/effects/parameter.h"
#include "engine/lighting/lightingsetup.h"
#include "engine/lighting/preset.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/storedvalue.h"
#include "engine/model/namedlink.h"
#include "engine/model/typeids.h"

#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <cstring>

namespace KX {
namespace Lighting {

namespace {

// The longest delay or fade the programmer's boxes take: 1000 s, in microseconds.
constexpr int64_t kMaxTransition = 1000LL * 1000000LL;

// The sum can only overflow when both signs agree, so the sign of b alone tells which limit to
// return.
int64_t saturatingAdd(int64_t a, int64_t b)
{
    int64_t r;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? INT64_MAX : INT64_MIN;
    return r;
}

// Position 0..1 of `local` in a fade that starts at `delay` and lasts `length`.
double fadePosition(int64_t local, int64_t delay, int64_t length)
{
    // Tested before the length, so a zero-length fade still waits for its delay and then jumps to
    // 1. With a delay of 1 s and a length of 2 s, a local time of 1.5 s gives 0.5 / 2 = 0.25.
    if (local < delay)
        return 0.0;
    if (length <= 0)
        return 1.0;
    // local >= delay; the difference may exceed 63 bits when the delay is hugely negative.
    const uint64_t into = static_cast<uint64_t>(local) - static_cast<uint64_t>(delay);
    if (into >= static_cast<uint64_t>(length))
        return 1.0;
    return static_cast<double>(into) / static_cast<double>(length);
}

}  // namespace

// Only the first 16 of the 32 bytes fill the identity. Calling postLoad here gives a new cue its
// own preset at once, without waiting for a load.
Cue::Cue() : ShowFileItem(1, true)
{
    uint8_t id[32];
    makeUniqueId(id);
    std::memcpy(m_id.data(), id, sizeof m_id);
    postLoad();
}

void Cue::setTiming(int64_t delayIn, int64_t fadeIn, int64_t delayOut, int64_t fadeOut)
{
    m_delayIn = delayIn;
    m_fadeIn = fadeIn;
    m_delayOut = delayOut;
    m_fadeOut = fadeOut;
}

// With 0 + 1 s in and 0.5 + 2 s out the cue lasts 2.5 s, the later of the two ends.
int64_t Cue::duration() const
{
    const int64_t d = std::max(saturatingAdd(m_delayIn, m_fadeIn), saturatingAdd(m_delayOut, m_fadeOut));
    return std::max<int64_t>(d, 0);
}

void Cue::fadePositions(int64_t local, double& in, double& out) const
{
    in = fadePosition(local, m_delayIn, m_fadeIn);
    out = fadePosition(local, m_delayOut, m_fadeOut);
}

double Cue::shapedFade(double position) const
{
    uint8_t key[16];
    std::memcpy(key, m_id.data(), sizeof key);
    return Parameter::waveform(static_cast<int32_t>(m_fadeCurve), key, position);
}

Preset* Cue::ownPreset() const
{
    for (ShowFileItem* child : children())
        if (auto* p = dynamic_cast<Preset*>(child))
            return p;
    return nullptr;
}

// The order of merging decides which value wins, so the own preset has to come last. The caller
// owns the result, which is not part of the show tree.
std::unique_ptr<Preset> Cue::cuePreset() const
{
    std::unique_ptr<Preset> result(new Preset);
    for (const Preset* linked : m_links)
        result->merge(*linked);
    if (const Preset* own = ownPreset())
        result->merge(*own);
    return result;
}

std::vector<std::string> Cue::presetNames() const
{
    if (m_links.empty())
        return m_names;
    std::vector<std::string> names;
    names.reserve(m_links.size());
    for (const Preset* p : m_links)
        names.push_back(p->pathName());
    return names;
}

// The links move to a local list first, so m_links is already empty while removeLink runs and a
// linkRemoved call arriving then cannot disturb the loop.
void Cue::dropPresetLinks()
{
    const std::vector<Preset*> links = std::move(m_links);
    m_links.clear();
    for (Preset* p : links)
        removeLink(p);
}

void Cue::setPresets(const std::vector<Preset*>& presets)
{
    dropPresetLinks();
    m_names.clear();
    for (Preset* p : presets) {
        if (p) {
            NamedLink::append(*this, m_links, p);
        }
    }
}

void Cue::writeData(BlockFile& file) const
{
    file.writeUInt32(m_fadeCurve);
    for (int32_t word : m_id)
        file.writeInt32(word);
    file.writeInt64(m_delayIn);
    file.writeInt64(m_fadeIn);
    file.writeInt64(m_delayOut);
    file.writeInt64(m_fadeOut);
    // Path names, so that an unnamed preset is still found again ("#index").
    const std::vector<std::string> names = presetNames();
    file.writeInt32(static_cast<int32_t>(names.size()));
    for (const std::string& n : names)
        file.writeString(n);
}

void Cue::readData(BlockFile& file)
{
    m_links.clear();  // the base has dropped the links already
    m_names.clear();
    m_fadeCurve = file.readUInt32();
    for (int32_t& word : m_id)
        word = file.readInt32();
    // The programmer's transition boxes: 0..1000 s. Negative or huge times would make cue
    // starts run backwards or overflow the sums of durations.
    m_delayIn = checkedStored(file, file.readInt64(), 0, kMaxTransition,
                              QT_TRANSLATE_NOOP("QAbstractItemModel", "cue delay in"));
    m_fadeIn = checkedStored(file, file.readInt64(), 0, kMaxTransition,
                             QT_TRANSLATE_NOOP("QAbstractItemModel", "cue fade in"));
    m_delayOut = checkedStored(file, file.readInt64(), 0, kMaxTransition,
                               QT_TRANSLATE_NOOP("QAbstractItemModel", "cue delay out"));
    m_fadeOut = checkedStored(file, file.readInt64(), 0, kMaxTransition,
                              QT_TRANSLATE_NOOP("QAbstractItemModel", "cue fade out"));
    // Each name takes at least four bytes, so a count of 1000 with fewer than 4000 bytes left is
    // refused before resize can allocate for it. The names then stay empty.
    const int32_t count = file.readInt32();
    if (file.failed() || count < 0 || static_cast<uint64_t>(count) * 4u > file.immediateLeft())
        return;
    m_names.resize(static_cast<size_t>(count));
    for (std::string& n : m_names)
        n = file.readString();
    // A list cut short is dropped whole rather than kept with blank entries.
    if (file.failed())
        m_names.clear();
}

void Cue::postLoad()
{
    if (ownPreset())
        return;
    Preset* preset = new Preset;
    preset->setName("Cue Preset");
    insertChild(0, preset);
}

void Cue::copyData(const ShowFileItem& other)
{
    const auto* o = dynamic_cast<const Cue*>(&other);
    if (!o || o == this)
        return;
    m_links.clear();  // the base assign has dropped the links
    m_names.clear();
    // A resolved source passes on links, made for this cue through append; an unresolved one
    // passes on names, to be looked up later.
    if (!o->m_links.empty()) {
        for (Preset* p : o->m_links) {
            NamedLink::append(*this, m_links, p);
        }
    } else {
        m_names = o->m_names;
    }
    m_fadeCurve = o->m_fadeCurve;
    m_delayIn = o->m_delayIn;
    m_fadeIn = o->m_fadeIn;
    m_delayOut = o->m_delayOut;
    m_fadeOut = o->m_fadeOut;
    m_id = o->m_id;
}

void Cue::linkRemoved(ShowFileItem* target)
{
    NamedLink::forget(m_links, target);
}

void Cue::resolveLinks()
{
    ShowFileItem* presets = LightingSetup::setupFolder(this, TypeId::Presets);
    // Without a presets folder the names stay stored for a later attempt. With one, a name that
    // finds no preset yields no link.
    if (presets && !m_names.empty()) {
        for (const std::string& n : NamedLink::takeNames(m_names)) {
            if (auto* p = NamedLink::find<Preset>(presets, n))
                NamedLink::append(*this, m_links, p);
        }
        changed();
    }
    ShowFileItem::resolveLinks();
}

void Cue::unresolveLinks()
{
    if (!m_links.empty()) {
        // The names must be taken before the links go: with m_links empty, presetNames would
        // return the old m_names.
        m_names = presetNames();
        dropPresetLinks();
    }
    ShowFileItem::unresolveLinks();
}

bool Cue::acceptsChild(int typeId) const
{
    return typeId == TypeId::Preset;
}

int Cue::typeId() const
{
    return TypeId::Cue;
}

}  // namespace Lighting
}  // namespace KX
