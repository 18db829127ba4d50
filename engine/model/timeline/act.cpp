/*
 * Combines the output of an act's children into one frame, one lighting preset or one audio mix,
 * and stores the act's timing, grid and loop settings. Its main audio is a link kept twice, as a
 * pointer for use and as a name for storage. Reading fills in just the name, and resolveLinks()
 * later turns it into the pointer once the act stands inside a show. Output walks the children
 * from last to first, passing groups and directly held tracks the same time.
 */
#include "engine/model/timeline/act.h"

#include "engine/base/storedrange.h"
#include "engine/effects/timearithmetic.h"
#include "engine/geometry/frames/frame.h"
#include "engine/io/audio/audiobuffer.h"
#include "engine/io/audio/mixbytime.h"
#include "engine/lighting/preset.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/storedvalue.h"
#include "engine/model/mediaobject.h"
#include "engine/model/namedlink.h"
#include "engine/model/timeline/linklookup.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/model/typeids.h"

#include <algorithm>

namespace KX {

Act::Act() : ShowFileItem(kClassVersion, true) {}

Act::~Act() = default;

// --- Main audio ----------------------------------------------------------------------------

void Act::releaseMedia()
{
    NamedLink::release(*this, m_mediaObject);
}

// Pointer and stored name change under one write lock, so a thread holding the read lock cannot
// see one without the other. Inside the batch, changes are only marked as pending and are reported
// once by endBatch(). The final changed() comes after this scope has given up its lock.
void Act::setMediaObject(MediaObject* media)
{
    {
        WriteLocker lock(this);
        beginBatch();
        NamedLink::replace(*this, m_mediaObject, m_mediaObjectName, media);
        endBatch();
    }
    changed();
}

void Act::linkRemoved(ShowFileItem* target)
{
    if (target && target == m_mediaObject) {
        // The name goes together with the pointer; otherwise writeData() would fall back to it and
        // save a reference to the item that went away.
        m_mediaObject = nullptr;
        m_mediaObjectName.clear();
    }
    ShowFileItem::linkRemoved(target);
}

void Act::resolveLinks()
{
    const ShowFileItem* folder = lookupFolder(this, TypeId::Show, TypeId::MediaFolder);
    // An act outside a show keeps just the name, and a pointer that is already set is left alone,
    // so repeated calls do not link twice.
    if (enclosingItemOfType(this, TypeId::Show) && !m_mediaObject) {
        WriteLocker lock(this);
        NamedLink::link(*this, m_mediaObject, folder, m_mediaObjectName);
        changed();
    }
    ShowFileItem::resolveLinks();
}

void Act::unresolveLinks()
{
    WriteLocker lock(this);
    NamedLink::unresolve(*this, m_mediaObject, m_mediaObjectName, NamedLink::Stored::Name);
    ShowFileItem::unresolveLinks();
}

// --- Output --------------------------------------------------------------------------------

std::unique_ptr<Frame> Act::renderFrameAt(const int64_t& time, const RenderSettings& settings,
                                          const RenderContext& context) const
{
    auto result = std::make_unique<Frame>();
    // The unsigned counter is tested before it is decremented: three children give 2, 1, 0, and an
    // empty act gives no pass at all.
    for (unsigned i = childCount(); i-- > 0;) {
        const ShowFileItem* c = child(i);
        if (const auto* group = dynamic_cast<const TrackGroup*>(c)) {
            Frame part;
            group->renderFrameAt(part, time, settings, context);
            // Stored names are refreshed from the links before the objects leave part, which is
            // destroyed at the end of this pass.
            part.unresolveLinks();
            result->moveObjectsFrom(part);
        } else if (const auto* track = dynamic_cast<const Track*>(c)) {
            // Older files hold tracks directly under the act.
            track->renderAt(*result, time, settings, context);
        }
    }
    return result;
}

std::unique_ptr<Lighting::Preset> Act::lightingPresetAt(const int64_t& time, const RenderSettings& settings,
                                                        const RenderContext& context) const
{
    auto result = std::make_unique<Lighting::Preset>();
    for (unsigned i = childCount(); i-- > 0;) {
        const ShowFileItem* c = child(i);
        if (const auto* group = dynamic_cast<const TrackGroup*>(c)) {
            // Each group fills a preset of its own that is merged as a whole, while a directly
            // held track writes straight into the result. Going from last to first means the first
            // child is applied last.
            Lighting::Preset part;
            group->lightingPresetAt(part, time, settings, context);
            result->merge(part);
        } else if (const auto* track = dynamic_cast<const Track*>(c)) {
            track->lightingPresetAt(*result, time, settings, context);
        }
    }
    return result;
}

void Act::mixAudio(int64_t startFrame, AudioBuffer& buffer) const
{
    // Without a positive sample rate the buffer gives frames no duration, so nothing is mixed and
    // it stays as it was.
    if (buffer.sampleRate() <= 0)
        return;
    if (m_mediaObject) {
        // Held for the call: the editor may replace the decoded audio meanwhile.
        const std::shared_ptr<const AudioBuffer> audio = m_mediaObject->mediaData();
        // The linked object may have no decoded audio; the tracks below are mixed all the same.
        if (audio)
            mixByTime(*audio, startFrame, 0, buffer.frames(), buffer);
    }
    for (unsigned i = childCount(); i-- > 0;) {
        const ShowFileItem* c = child(i);
        if (const auto* group = dynamic_cast<const TrackGroup*>(c))
            group->mixAudio(startFrame, buffer);
        else if (const auto* track = dynamic_cast<const Track*>(c))
            track->mixAudio(startFrame, buffer);
    }
}

// Counts tracks, not children: two groups with 2 and 3 tracks plus one directly held track give 6.
int Act::trackCount() const
{
    int count = 0;
    for (const ShowFileItem* c : children()) {
        if (const auto* group = dynamic_cast<const TrackGroup*>(c))
            count += group->trackCount();
        else if (dynamic_cast<const Track*>(c))
            ++count;
    }
    return count;
}

Track* Act::trackAt(int index) const
{
    for (ShowFileItem* c : children()) {
        if (const auto* group = dynamic_cast<const TrackGroup*>(c)) {
            if (Track* found = group->trackAt(index))
                return found;
        } else if (auto* track = dynamic_cast<Track*>(c)) {
            if (index == 0)
                return track;
            --index;
        }
    }
    return nullptr;
}

// --- Item operations -----------------------------------------------------------------------

void Act::writeData(BlockFile& file) const
{
    // The fields carry no tags, so their order and widths are the format: readData() must take
    // them in exactly this sequence.
    file.writeInt64(startTime);
    file.writeInt64(endTime);
    file.writeString(text);
    // A constant that fills a fixed place in the block; readData() reads it and throws it away.
    file.writeInt32(1);
    file.writeDouble(gridOffset);
    file.writeInt64(timeGrid);
    file.writeBool(measureGrid);
    file.writeDouble(tempo);
    file.writeInt32(measureDenominator);
    file.writeInt32(measureDivisor);
    file.writeBool(showGrid);
    file.writeBool(snapToGrid);
    file.writeBool(showSpectrum);
    file.writeInt64(loopStart);
    file.writeInt64(loopEnd);
    // A live link supplies the current path name, so renaming the media object is picked up on
    // saving. The stored name is used while the link is unresolved, which keeps the reference
    // through a load and save.
    file.writeString(m_mediaObject ? m_mediaObject->pathName() : m_mediaObjectName);
}

void Act::readData(BlockFile& file)
{
    // The item reader has dropped every link: the pointer is stale.
    m_mediaObject = nullptr;
    // The composition settings dialog's ranges; times as the time fields show them.
    startTime = checkedStored(file, file.readInt64(), 0, MaxStoredTime, "act start");
    // The lower bound is the start read just before, so the order matters: after a start of 5000,
    // the range for the end begins at 5000.
    endTime = checkedStored(file, file.readInt64(), startTime, MaxStoredTime, "act end");
    text = file.readString();
    // Skips the constant written after the text; without this read each later field would be taken
    // from the wrong position.
    file.readInt32();
    gridOffset = readDoubleInRange(file, -MaxGridOffset, MaxGridOffset, 0.0, "grid offset");
    timeGrid = checkedStored(file, file.readInt64(), MinTimeGrid, MaxTimeGrid, "time grid");
    measureGrid = file.readBool();
    tempo = readDoubleInRange(file, MinTempo, MaxTempo, 120.0, "tempo");
    measureDenominator = readInt32InRange(file, 1, MaxMeasure, "measure");
    measureDivisor = readInt32InRange(file, 1, MaxMeasure, "measure");
    showGrid = file.readBool();
    snapToGrid = file.readBool();
    showSpectrum = file.readBool();
    loopStart = checkedStored(file, file.readInt64(), 0, MaxStoredTime, "loop start");
    loopEnd = checkedStored(file, file.readInt64(), 0, MaxStoredTime, "loop end");
    // Blocks before version 2 have no media name, so it is emptied instead of keeping the value
    // from before the read.
    m_mediaObjectName = file.blockVersion() >= 2 ? file.readString() : std::string();
}

void Act::copyData(const ShowFileItem& other)
{
    const auto* act = dynamic_cast<const Act*>(&other);
    // Copying from itself has to stop here, since releaseMedia() below would drop the link before
    // it could be copied.
    if (!act || act == this)
        return;
    text = act->text;
    startTime = act->startTime;
    endTime = act->endTime;
    loopStart = act->loopStart;
    loopEnd = act->loopEnd;
    gridOffset = act->gridOffset;
    timeGrid = act->timeGrid;
    measureGrid = act->measureGrid;
    tempo = act->tempo;
    measureDenominator = act->measureDenominator;
    measureDivisor = act->measureDivisor;
    showGrid = act->showGrid;
    snapToGrid = act->snapToGrid;
    showSpectrum = act->showSpectrum;
    // The old link is released before pointer and name are overwritten, while it is still known
    // which object it belongs to.
    releaseMedia();
    m_mediaObjectName = act->m_mediaObjectName;
    if (act->m_mediaObject) {
        m_mediaObject = act->m_mediaObject;
        // Copying the pointer alone is not enough: the link must be registered for linkRemoved()
        // to reach this act when the media object goes away.
        addLink(m_mediaObject);
    }
}

// Only groups are accepted as new children, though the output and counting loops also handle
// tracks held directly.
bool Act::acceptsChild(int typeId) const
{
    return typeId == TrackGroup::kTypeId;
}

int Act::typeId() const
{
    return kTypeId;
}

} // namespace KX
