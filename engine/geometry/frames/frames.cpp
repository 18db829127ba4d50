/*
 * Holds an animation's drawing-area ratio and finds its frames by number. Lookups go through
 * frameAt and frameCount, which take m_indexLock and let frameIndex rebuild the pointer list when
 * childrenChanged has marked it stale. A new ratio rescales the frames' laser objects under the
 * write lock, while loading and copying set the ratio alone and leave the content as it is.
 */
#include "engine/geometry/frames/frames.h"

#include "engine/base/storedrange.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/container/blockfile.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace KX {

namespace {

bool usableRatio(double r)
{
    return std::isfinite(r) && r > 0.0;
}

// Share of the full width that a ratio uses: 0.5 gives 0.5, 2.0 gives 1.0.
double axisX(double q)
{
    return std::min(q, 1.0);
}

// Share of the full height: 2.0 gives 0.5, 0.5 gives 1.0.
double axisY(double q)
{
    return q < 1.0 ? 1.0 : 1.0 / q;
}

}  // namespace

Frames::Frames() : ShowFileItem(kClassVersion, true) {}

void Frames::childrenChanged()
{
    std::lock_guard<std::mutex> lock(m_indexLock);
    m_indexStale = true;
}

const std::vector<const Frame*>& Frames::frameIndex() const
{
    if (m_indexStale) {
        m_frameIndex.clear();
        m_frameIndex.reserve(childCount());
        for (const ShowFileItem* child : children()) {
            // Other children take no number: for frame A, another block, frame B, index 1 is B.
            if (const auto* frame = dynamic_cast<const Frame*>(child))
                m_frameIndex.push_back(frame);
        }
        m_indexStale = false;
    }
    return m_frameIndex;
}

// The index lock ends with the call and does not guard the returned frame, so the caller must keep
// the tree from changing while using it.
const Frame* Frames::frameAt(int64_t index) const
{
    std::lock_guard<std::mutex> lock(m_indexLock);
    const std::vector<const Frame*>& frames = frameIndex();
    return index >= 0 && uint64_t(index) < frames.size() ? frames[size_t(index)] : nullptr;
}

size_t Frames::frameCount() const
{
    std::lock_guard<std::mutex> lock(m_indexLock);
    return frameIndex().size();
}

const Frame* sequenceFrame(const Sequence* animation, int64_t index)
{
    const Frames* frames = animation ? animation->frames() : nullptr;
    return frames ? frames->frameAt(index) : nullptr;
}

int32_t sequenceFrameCount(const Sequence* animation)
{
    const Frames* frames = animation ? animation->frames() : nullptr;
    // Limited before the cast, since a larger count could come out negative.
    return frames ? static_cast<int32_t>(std::min<size_t>(frames->frameCount(), INT32_MAX)) : 0;
}

void Frames::setAspectRatio(double ratio)
{
    if (ratio == m_aspectRatio || !usableRatio(ratio))
        return;
    // Dividing by the old shares undoes the previous ratio in the same step. From 2.0 to 0.5, sx
    // is 0.5 / 1.0 = 0.5 and sy is 1.0 / 0.5 = 2.0.
    const double sx = axisX(ratio) / axisX(m_aspectRatio);
    const double sy = axisY(ratio) / axisY(m_aspectRatio);
    const Matrix4 scale = Matrix4::scaling(Vector(sx, sy, 1.0));
    WriteLocker lock(this);
    for (ShowFileItem* child : children()) {
        auto* frame = dynamic_cast<Frame*>(child);
        if (!frame)
            continue;
        frame->beginBatch();
        for (ShowFileItem* item : frame->children()) {
            if (auto* object = dynamic_cast<LaserObject*>(item))
                object->transform(scale);
        }
        frame->endBatch();
        frame->changed();
    }
    m_aspectRatio = ratio;
    changed();
}

// Unusable values are passed on as NaN, so that infinity ends at 1.0 and not at the upper bound: 0
// gives 1.0, 0.05 gives 0.1 and 50 gives 10.
double Frames::ratioInRange(double ratio, bool& corrected)
{
    // The settings dialog's range: a sliver of a ratio would make every frame picture huge.
    return storedInRange(usableRatio(ratio) ? ratio : std::nan(""), kMinimumAspectRatio, kMaximumAspectRatio, 1.0,
                         corrected);
}

void Frames::writeData(BlockFile& file) const
{
    file.writeDouble(m_aspectRatio);
}

void Frames::readData(BlockFile& file)
{
    // Set first because blocks before version 2 hold no ratio, and this object may already carry
    // another one.
    m_aspectRatio = 1.0;
    if (file.blockVersion() >= 2) {
        bool corrected = false;
        m_aspectRatio = ratioInRange(file.readDouble(), corrected);
        if (corrected)
            file.countCorrectedValue("aspect ratio");
    }
}

void Frames::copyData(const ShowFileItem& other)
{
    if (const auto* source = dynamic_cast<const Frames*>(&other))
        m_aspectRatio = source->m_aspectRatio;
}

bool Frames::acceptsChild(int typeId) const
{
    return typeId == Frame::kTypeId;
}

int Frames::typeId() const
{
    return kTypeId;
}

}  // namespace KX
