/*
 * Turns a timeline time into a picture and a stretch of sound from a linked media object. render
 * evaluates the key frames at the clip's fraction and appends a raster object that carries the
 * media object, this clip, the media time and the play mode; mixAudio converts the clip's times to
 * audio frames and mixes the part that overlaps the buffer. Media object and bus are each held as
 * a pointer plus a name: readData fills the names, resolveLinks looks them up in the enclosing
 * show, and writeData prefers the pointer's path name.
 */
#include "engine/model/timeline/mediaclip.h"

#include "engine/base/saturating.h"
#include "engine/base/storedrange.h"
#include "engine/effects/fadecolor.h"
#include "engine/effects/timearithmetic.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/rasterobject.h"
#include "engine/model/namedlink.h"
#include "engine/output/render/rendercontext.h"
#include "engine/io/audio/audiobuffer.h"
#include "engine/io/audio/mixbytime.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/storedvalue.h"
#include "engine/model/mediaobject.h"
#include "engine/model/projectionbus.h"
#include "engine/model/timeline/linklookup.h"
#include "engine/model/typeids.h"

#include <algorithm>
#include <limits>

namespace KX {

namespace {

// Frame arithmetic of the audio mix: offsets of hostile times must not wrap.

} // namespace

// A new clip gets its own random key; readData and copyData replace it, so a copy carries the key
// of its source.
MediaClip::MediaClip() : TrackItem(kClassVersion, true), m_randomKey(newRandomKey()) {}

MediaClip::~MediaClip() = default;

// --- Fields ------------------------------------------------------------------------------------

void MediaClip::setKeyFrames(const KeyFrameTrack& keyFrames)
{
    {
        WriteLocker lock(this);
        m_keyFrames = keyFrames;
    }
    changed();
}

void MediaClip::setPlayMode(int32_t mode)
{
    {
        WriteLocker lock(this);
        m_playMode = mode;
    }
    changed();
}

void MediaClip::setTimeOffset(int64_t offset)
{
    {
        WriteLocker lock(this);
        m_timeOffset = offset;
    }
    changed();
}

void MediaClip::setMediaObject(MediaObject* media)
{
    {
        WriteLocker lock(this);
        beginBatch();
        NamedLink::replace(*this, m_mediaObject, m_mediaObjectName, media);
        endBatch();
    }
    changed();
}

void MediaClip::setBus(ProjectionBus* bus)
{
    {
        WriteLocker lock(this);
        beginBatch();
        NamedLink::replace(*this, m_bus, m_busName, bus);
        endBatch();
    }
    changed();
}

// --- Timeline operations -----------------------------------------------------------------------

bool MediaClip::render(Frame& frame, const int64_t& time, const RenderSettings&,
                       const RenderContext& context) const
{
    if (!m_mediaObject)
        return false;
    // The clip is skipped only when the context and the clip both have a bus and the stored names
    // differ. A clip without a bus draws in every context. The comparison here is by name, whereas
    // isOnBus compares pointers.
    if (context.bus && m_bus && context.bus->storedName() != m_bus->storedName())
        return false;
    const double f = fractionAt(time);
    double w = 1.0;
    const Matrix4 m = m_keyFrames.transformAt(f, w);
    w = clampedIntensity(w);
    // Testing after the clamp and before the allocation means that a fully faded clip adds no
    // object to the frame.
    if (w == 0.0)
        return false;
    auto* picture = new RasterObject;
    picture->setMediaObject(m_mediaObject);
    picture->setMediaClip(this);
    // With an offset of 2000000, a clip start of 10000000 and a time of 13000000, the media time
    // is 2000000 + 3000000 = 5000000.
    picture->setMediaTime(saturatingAdd(m_timeOffset, saturatingSub(time, startTime())));
    picture->setAlpha(1.0);
    picture->setPlayMode(m_playMode);
    picture->transform(m);
    if (w != 1.0)
        picture->applyColor(fadeColor(w), BoundingBox(), true);
    frame.appendChild(picture);
    return true;
}

bool MediaClip::mixAudio(int64_t startFrame, AudioBuffer& buffer) const
{
    if (!m_mediaObject)
        return false;
    const std::shared_ptr<const AudioBuffer> audio = m_mediaObject->mediaData();
    const int32_t rate = buffer.sampleRate();
    if (!audio || rate <= 0)
        return false;
    // The sums below combine several 64-bit values, such as s - c0 + o, so they are formed in 128
    // bits and narrowed only for the mixing call.
    const Int128 s = startFrame;
    const Int128 n = buffer.frames();
    const Int128 c0 = AudioBuffer::frameAt(startTime(), rate);
    const Int128 c1 = AudioBuffer::frameAt(endTime(), rate);
    const Int128 o = AudioBuffer::frameAt(m_timeOffset, rate);
    // Both spans include their last frame: a buffer at 1000 with 512 frames ends at 1511, so a
    // clip starting at 1511 still overlaps it and one starting at 1512 does not.
    if (c1 < s || s + n - 1 < c0)
        return false;
    // Buffer frames of the clip, its end frame c1 included; buffer frame j plays the media at
    // position j + s - c0 + o, counted at the buffer's rate whatever the media's own rate is.
    const Int128 first = std::max(c0, s) - s;
    // last is exclusive, hence the + 1. For s = 1000, n = 512, c0 = 1200, c1 = 1400 and o = 0,
    // first is 200 and last is 401. The position handed over for buffer frame 0 is then -200, so
    // buffer frame 200 plays media position 0.
    const Int128 last = std::min(c1, s + n - 1) - s + 1;
    return mixByTime(*audio, saturateToInt64(s - c0 + o), int64_t(first), int64_t(last), buffer) > 0;
}

bool MediaClip::isOnBus(const ShowFileItem* bus) const
{
    // The null test keeps a clip without a bus from matching a null argument.
    return bus && bus == m_bus;
}

// --- Key frames --------------------------------------------------------------------------------

bool MediaClip::hasKeyFrames() const
{
    // Tells that this kind of clip has a key frame track, not that the track holds any key frames;
    // keyFrameCount gives the number.
    return true;
}

int MediaClip::keyFrameCount() const
{
    return m_keyFrames.count();
}

double MediaClip::keyFramePosition(int index) const
{
    return m_keyFrames.positionAt(index);
}

void MediaClip::setKeyFramePosition(int index, double position)
{
    {
        WriteLocker lock(this);
        // A position the track does not accept ends the call without a change notice; the return
        // also releases the lock.
        if (!m_keyFrames.setPositionAt(index, position))
            return;
    }
    changed();
}

void MediaClip::removeKeyFrame(int index)
{
    // An index outside the track returns before the lock is taken, so nothing is reported as
    // changed.
    if (index < 0 || index >= m_keyFrames.count())
        return;
    {
        WriteLocker lock(this);
        m_keyFrames.removeAt(index);
    }
    changed();
}

int64_t MediaClip::keyFrameTime(int index) const
{
    return m_keyFrames.timeAt(index, startTime(), endTime());
}

// --- Item operations ---------------------------------------------------------------------------

void MediaClip::writeData(BlockFile& file) const
{
    TrackItem::writeData(file);
    file.writeInt32(m_playMode);
    file.writeInt64(m_timeOffset);
    writeRandomKey(file, m_randomKey);
    // Linked objects are stored by path name, unlinked ones by the name last kept. The order of
    // the writes must match readData.
    file.writeString(m_mediaObject ? m_mediaObject->pathName() : m_mediaObjectName);
    file.writeString(m_bus ? m_bus->pathName() : m_busName);
    m_keyFrames.write(file);
}

void MediaClip::readData(BlockFile& file)
{
    // Both pointers start out null because only names are read, and resolveLinks skips a link
    // whose pointer is set.
    m_mediaObject = nullptr;
    m_bus = nullptr;
    TrackItem::readData(file);
    m_playMode = file.readInt32();
    // The time offset field runs up to the medium's duration, itself a time of day.
    m_timeOffset = checkedStored(file, file.readInt64(), 0, MaxStoredTime, "media time offset");
    readRandomKey(file, m_randomKey);
    m_mediaObjectName = file.readString();
    m_busName = file.readString();
    m_keyFrames.read(file);
}

void MediaClip::copyData(const ShowFileItem& other)
{
    const auto* clip = dynamic_cast<const MediaClip*>(&other);
    // Self-copy stops here, as both links are released below before the source's pointers are
    // read.
    if (!clip || clip == this)
        return;
    TrackItem::copyData(other);
    m_keyFrames = clip->m_keyFrames;
    m_playMode = clip->m_playMode;
    m_timeOffset = clip->m_timeOffset;
    m_randomKey = clip->m_randomKey;
    releaseLink(m_mediaObject);
    releaseLink(m_bus);
    // The names are copied even when the source is linked, unlike in the cue list and pattern
    // clips, which clear the name in that case.
    m_mediaObjectName = clip->m_mediaObjectName;
    m_busName = clip->m_busName;
    if (clip->m_mediaObject) {
        m_mediaObject = clip->m_mediaObject;
        addLink(m_mediaObject);
    }
    if (clip->m_bus) {
        m_bus = clip->m_bus;
        addLink(m_bus);
    }
}

void MediaClip::linkRemoved(ShowFileItem* target)
{
    if (target && target == m_bus) {
        m_bus = nullptr;
        m_busName.clear();
    } else if (target && target == m_mediaObject) {
        m_mediaObject = nullptr;
        m_mediaObjectName.clear();
    }
    TrackItem::linkRemoved(target);
}

void MediaClip::resolveLinks()
{
    const ShowFileItem* show = enclosingItemOfType(this, TypeId::Show);
    if (!show)
        return;
    WriteLocker lock(this);
    // The two links are resolved independently, so a clip with its media object already linked can
    // still gain its bus. Both folders are direct children of the enclosing show.
    if (!m_mediaObject) {
        const ShowFileItem* folder = show->firstChildOfType(TypeId::MediaFolder);
        NamedLink::link(*this, m_mediaObject, folder, m_mediaObjectName);
        changed();
    }
    if (!m_bus) {
        const ShowFileItem* folder = show->firstChildOfType(TypeId::ProjectionBusses);
        NamedLink::link(*this, m_bus, folder, m_busName);
        changed();
    }
    TrackItem::resolveLinks();
}

void MediaClip::unresolveLinks()
{
    WriteLocker lock(this);
    NamedLink::unresolve(*this, m_bus, m_busName, NamedLink::Stored::Name);
    NamedLink::unresolve(*this, m_mediaObject, m_mediaObjectName, NamedLink::Stored::Name);
    TrackItem::unresolveLinks();
}

bool MediaClip::acceptsChild(int typeId) const
{
    return static_cast<uint32_t>(typeId) == TypeId::Parameter;
}

int MediaClip::typeId() const
{
    return kTypeId;
}

} // namespace KX
