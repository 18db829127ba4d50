/*
 * Turns a time into a fraction of the clip's span, builds a temporary frame from the animation at
 * that fraction, transforms and fades it by the key frames, and moves its objects into the
 * caller's frame. Field setters take the write lock and report the change once it is released. The
 * animation and bus links are restored from names by resolveLinks after reading and turned back
 * into names by unresolveLinks.
 */
#include "engine/model/timeline/clip.h"

#include "engine/effects/fadecolor.h"
#include "engine/effects/parameter.h"
#include "engine/effects/timearithmetic.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/model/namedlink.h"
#include "engine/output/render/rendercontext.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/projectionbus.h"
#include "engine/model/timeline/linklookup.h"
#include "engine/model/timeline/randomkey.h"
#include "engine/model/typeids.h"

#include <algorithm>
#include <cmath>

namespace KX {

namespace {

// From this fraction on a frame-to-frame morph shows exactly its end frame.
constexpr double morphEnd = 0.9999999;

// The inner max keeps the upper bound at 0 for a count of 0, since std::clamp needs ordered
// bounds.
int32_t clampedFrame(int32_t index, int32_t count)
{
    return std::clamp(index, 0, std::max(count - 1, 0));
}

} // namespace

Clip::Clip() : TrackItem(kClassVersion, true), m_randomKey(newRandomKey()) {}

Clip::~Clip() = default;

// --- Fields ------------------------------------------------------------------------------------

void Clip::setKeyFrames(const KeyFrameTrack& keyFrames)
{
    {
        WriteLocker lock(this);
        m_keyFrames = keyFrames;
    }
    changed();
}

void Clip::setMorphType(int32_t type)
{
    {
        WriteLocker lock(this);
        m_morphType = type;
    }
    changed();
}

void Clip::setMorphTransition(int32_t waveform)
{
    {
        WriteLocker lock(this);
        m_morphTransition = waveform;
    }
    changed();
}

void Clip::setRandomKey(const RandomKey& key)
{
    {
        WriteLocker lock(this);
        m_randomKey = key;
    }
    changed();
}

void Clip::setSequence(Sequence* animation, int startFrame, int endFrame)
{
    {
        WriteLocker lock(this);
        beginBatch();
        // Only negative numbers are corrected here. A number past the last frame is stored as
        // given and limited by clipFrame when rendering.
        m_startFrame = std::max(startFrame, 0);
        m_endFrame = std::max(endFrame, 0);
        // The stored name belonged to the old link; a later save writes the new link's name.
        NamedLink::replace(*this, m_animation, m_animationName, animation);
        endBatch();
    }
    changed();
}

void Clip::setReferences(const std::vector<ProjectionBus*>& busses)
{
    WriteLocker lock(this);
    beginBatch();
    m_busses.set(*this, busses);
    endBatch();
}

// --- Frames ------------------------------------------------------------------------------------

int Clip::steppedFrameIndex(double f, int32_t s, int32_t e)
{
    // Going forward from 2 to 5 at 0.5, floor(0.5 x 4) = 2 gives frame 4; at 1 the sum would be 6
    // and is held at 5. Going backward from 5 to 2 at 0.5, ceil(0.5 x -4) = -2 gives frame 3. The
    // difference is taken in double, so distant frame numbers cannot overflow.
    const double d = double(e) - double(s);
    double index;
    if (d < 0)
        index = std::min(double(s), std::max(double(s) + std::ceil(f * (d - 1.0)), double(e)));
    else
        index = std::max(double(s), std::min(double(e), double(s) + std::floor(f * (d + 1.0))));
    return static_cast<int>(std::clamp(index, double(std::min(s, e)), double(std::max(s, e))));
}

// Works on the stored frame numbers without limiting them to the animation's length, and reports
// one frame even where rendering blends two.
int Clip::frameIndexAt(const int64_t& time) const
{
    if (!m_animation)
        return 0;
    const double f = fractionAt(time);
    const int32_t s = m_startFrame;
    const int32_t e = m_endFrame;
    if (s == e)
        return s;
    if (m_morphType == MorphStartToEnd)
        return f < 0.5 ? s : e;
    if (m_morphType == MorphFrameToFrame) {
        // Rounding half to even, the default rounding mode.
        const double index = double(s) + std::nearbyint(f * (double(e) - double(s)));
        return static_cast<int>(std::clamp(index, double(std::min(s, e)), double(std::max(s, e))));
    }
    return steppedFrameIndex(f, s, e);
}

double Clip::ease(double x) const
{
    // Linear needs no waveform evaluation and returns x as it is.
    if (m_morphTransition == 2)
        return x;
    const double v = Parameter::waveform(m_morphTransition, m_randomKey.data(), x);
    // std::clamp would pass NaN through, so it is caught first and the morph weight stays within
    // 0..1.
    return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0);
}

// Needs at least one frame, which render checks beforehand, because clamping for an empty
// animation still yields index 0.
std::unique_ptr<Frame> Clip::clipFrame(const Frames& frames, double f) const
{
    const int32_t n = static_cast<int32_t>(std::min<size_t>(frames.frameCount(), INT32_MAX));
    auto frameAt = [&frames](int64_t i) -> const Frame& { return *frames.frameAt(i); };
    const int32_t s = clampedFrame(m_startFrame, n);
    const int32_t e = clampedFrame(m_endFrame, n);
    const int64_t d = int64_t(e) - s;
    if (m_morphType == MorphStartToEnd)
        return Frame::morph(frameAt(s), frameAt(e), ease(f));
    if (m_morphType == MorphFrameToFrame) {
        if (d == 0)
            return frameAt(s).plainCopy();
        int64_t k;
        double x;
        if (d >= 1) {
            // With d = 4 and f = 0.6 the product is 2.4: k is 2 and x comes from 0.4, a blend of
            // frames s + 2 and s + 3. The limit d - 1 keeps the second frame within the range.
            k = std::clamp<int64_t>(truncatedToInt64(double(d) * f), 0, d - 1);
            x = ease(std::fmod(double(d) * f, 1.0));
            // At f = 1 the remainder is 0, which would show the frame before the last, so the
            // final pair is forced to its end.
            if (f >= morphEnd) {
                k = d - 1;
                x = 1.0;
            }
            return Frame::morph(frameAt(s + k), frameAt(s + k + 1), x);
        }
        // The same for descending frames: d = -4 and f = 0.6 give k = -2 and a remainder of 0.4, a
        // blend of s - 2 and s - 3. The lower limit d + 1 lets k - 1 reach the end frame but not
        // pass it.
        k = std::clamp<int64_t>(truncatedToInt64(double(d) * f), d + 1, 0);
        x = ease(std::fmod(-double(d) * f, 1.0));
        if (f >= morphEnd) {
            k = d + 1;
            x = 1.0;
        }
        return Frame::morph(frameAt(s + k), frameAt(s + k - 1), x);
    }
    return frameAt(steppedFrameIndex(f, s, e)).plainCopy();
}

// False means the clip does not play here: no animation, no frames, or another bus. A clip faded
// to nothing still returns true.
bool Clip::render(Frame& frame, const int64_t& time, const RenderSettings&,
                  const RenderContext& context) const
{
    if (!m_animation)
        return false;
    const Frames* frames = m_animation->frames();
    if (!frames || frames->frameCount() == 0)
        return false;
    // The test applies only when the context names a bus and the clip has linked busses. It goes
    // by name, while isOnBus compares pointers.
    if (context.bus && m_busses.holdsLinks() && !m_busses.containsName(context.bus))
        return false;

    const double f = fractionAt(time);
    std::unique_ptr<Frame> c = clipFrame(*frames, f);

    double w = 1.0;
    // One lookup yields both the transform and, through w, the intensity.
    const Matrix4 m = m_keyFrames.transformAt(f, w);
    const std::vector<LaserObject*> objects = c->objects();
    c->beginBatch();
    if (!m.isIdentity()) {
        for (LaserObject* object : objects)
            object->transform(m);
    }
    c->endBatch();
    c->changed();

    w = clampedIntensity(w);
    // At intensity 0 the temporary objects are discarded with their frame, and at exactly 1 the
    // color passes are skipped.
    if (w != 0.0) {
        if (w != 1.0) {
            const uint32_t fade = fadeColor(w);
            c->beginBatch();
            for (LaserObject* object : objects)
                object->applyColor(fade, BoundingBox(), true);
            for (LaserObject* object : objects)
                object->applyAccentColor(fade, BoundingBox(), true);
            c->endBatch();
        }
        // Comes last because it takes the objects out of the temporary frame.
        frame.moveObjectsFrom(*c);
    }
    return true;
}

bool Clip::isOnBus(const ShowFileItem* bus) const
{
    return m_busses.contains(bus);
}

// --- Key frames --------------------------------------------------------------------------------

bool Clip::hasKeyFrames() const
{
    return true;
}

int Clip::keyFrameCount() const
{
    return m_keyFrames.count();
}

double Clip::keyFramePosition(int index) const
{
    return m_keyFrames.positionAt(index);
}

void Clip::setKeyFramePosition(int index, double position)
{
    {
        WriteLocker lock(this);
        // A rejected position leaves without reporting a change.
        if (!m_keyFrames.setPositionAt(index, position))
            return;
    }
    changed();
}

void Clip::removeKeyFrame(int index)
{
    if (index < 0 || index >= m_keyFrames.count())
        return;
    {
        WriteLocker lock(this);
        m_keyFrames.removeAt(index);
    }
    changed();
}

int64_t Clip::keyFrameTime(int index) const
{
    return m_keyFrames.timeAt(index, startTime(), endTime());
}

// --- Item operations ---------------------------------------------------------------------------

void Clip::writeData(BlockFile& file) const
{
    // The field order is the file format and must match readData; a new field needs a version
    // check there.
    TrackItem::writeData(file);
    file.writeInt32(m_morphType);
    file.writeInt32(m_morphTransition);
    writeRandomKey(file, m_randomKey);
    file.writeInt32(m_startFrame);
    file.writeInt32(m_endFrame);
    // A live link writes its current path name, so a renamed animation is saved correctly; the
    // stored name serves only while unlinked.
    file.writeString(m_animation ? m_animation->pathName() : m_animationName);
    m_busses.write(file);
    m_keyFrames.write(file);
}

void Clip::readData(BlockFile& file)
{
    // The item reader has dropped every link: the pointers are stale.
    m_animation = nullptr;
    TrackItem::readData(file);
    const int version = file.blockVersion();
    m_morphType = file.readInt32();
    // Version 1 blocks hold neither the transition nor the random key: the transition becomes
    // linear and the key keeps its present value.
    if (version >= 2) {
        m_morphTransition = file.readInt32();
        readRandomKey(file, m_randomKey);
    } else {
        m_morphTransition = 2;
    }
    // Negative frame numbers index nothing.
    m_startFrame = std::max(file.readInt32(), 0);
    m_endFrame = std::max(file.readInt32(), 0);
    m_animationName = file.readString();
    // Blocks before version 3 store a single bus name instead of a counted list.
    if (version >= 3)
        m_busses.read(file);
    else
        m_busses.readSingle(file);
    m_keyFrames.read(file);
}

void Clip::copyData(const ShowFileItem& other)
{
    const auto* clip = dynamic_cast<const Clip*>(&other);
    if (!clip || clip == this)
        return;
    TrackItem::copyData(other);
    m_keyFrames = clip->m_keyFrames;
    m_morphType = clip->m_morphType;
    m_morphTransition = clip->m_morphTransition;
    // The copy shares the random key, so a waveform that depends on it runs the same in both
    // clips.
    m_randomKey = clip->m_randomKey;
    m_startFrame = clip->m_startFrame;
    m_endFrame = clip->m_endFrame;
    releaseLink(m_animation);
    // The name is copied as well, so a copy of an unlinked clip can still be resolved later.
    m_animationName = clip->m_animationName;
    if (clip->m_animation) {
        m_animation = clip->m_animation;
        addLink(m_animation);
    }
    m_busses.copyFrom(*this, clip->m_busses);
}

void Clip::linkChanged(ShowFileItem* target)
{
    if (target && target == m_animation) {
        const int32_t count = sequenceFrameCount(m_animation);
        if (count == 0) {
            m_startFrame = 0;
            m_endFrame = 0;
            return;
        }
        // If the animation shrinks to 10 frames, a stored frame 12 becomes 9.
        m_startFrame = std::min(m_startFrame, count - 1);
        m_endFrame = std::min(m_endFrame, count - 1);
    }
    changed();
}

void Clip::linkRemoved(ShowFileItem* target)
{
    if (target && target == m_animation) {
        m_animation = nullptr;
        m_animationName.clear();
        m_startFrame = 0;
        m_endFrame = 0;
    } else {
        // Any other target is offered to the bus list, which ignores what it does not hold.
        m_busses.removed(target);
    }
    TrackItem::linkRemoved(target);
}

void Clip::resolveLinks()
{
    const ShowFileItem* show = enclosingItemOfType(this, TypeId::Show);
    // Outside a show there is nothing to search, so the names are kept for a later call.
    if (!show)
        return;
    WriteLocker lock(this);
    beginBatch();
    if (!m_animation) {
        const ShowFileItem* folder = show->firstChildOfType(TypeId::SequenceFolder);
        NamedLink::link(*this, m_animation, folder, m_animationName);
    }
    // True as soon as there were names, even if none matched, because the stored names have been
    // used up either way.
    if (m_busses.resolve(*this, show->firstChildOfType(TypeId::ProjectionBusses)))
        changed();
    TrackItem::resolveLinks();
    endBatch();
}

void Clip::unresolveLinks()
{
    WriteLocker lock(this);
    // The names are taken from the linked items, so this must run while those items still exist.
    m_busses.unresolve(*this);
    NamedLink::unresolve(*this, m_animation, m_animationName, NamedLink::Stored::PathName);
    TrackItem::unresolveLinks();
}

bool Clip::acceptsChild(int typeId) const
{
    return static_cast<uint32_t>(typeId) == TypeId::Parameter;
}

int Clip::typeId() const
{
    return kTypeId;
}

} // namespace KX
