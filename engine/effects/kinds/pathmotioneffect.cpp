/*
 * Moves the objects of a frame to a point on a path, which is one frame of a linked sequence, and
 * can also turn them along the path and give them its colour. matrixAt does the evaluation for
 * both apply and pointAt. The link lives in two forms, a pointer while resolved and a name
 * otherwise; resolveLinks and unresolveLinks convert between them. The frame index belongs to that
 * sequence and has to change along with it.
 */
#include "engine/effects/kinds/pathmotioneffect.h"

#include "engine/effects/kinds/framechangehold.h"
#include "engine/effects/kinds/framepoint.h"
#include "engine/effects/kinds/sequencelinks.h"
#include "engine/effects/parameter.h"
#include "engine/effects/parameterdescriptor.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/namedlink.h"
#include "engine/model/typeids.h"
#include "engine/output/render/rendercontext.h"

#include <algorithm>

namespace KX {

const char* const PathMotionEffect::parameterName = "Path Position";

const ParameterDescriptor& PathMotionEffect::parameterDescriptor()
{
    static const ParameterDescriptor d = ParameterDescriptor::ranged(0, 100, 0, 100, false, "%");
    return d;
}

PathMotionEffect::PathMotionEffect() : Effect(kClassVersion, true)
{
    addParameter(parameterDescriptor(), parameterName);
}

PathMotionEffect::~PathMotionEffect() = default;

void PathMotionEffect::setPathSequence(Sequence* animation, int32_t frameIndex)
{
    {
        // Index and sequence change under one write lock, so a reader holding the lock cannot pair
        // the new index with the old sequence. The block ends before changed(), which therefore
        // runs with this lock released.
        WriteLocker lock(this);
        beginBatch();
        m_frameIndex = frameIndex;
        NamedLink::replace(*this, m_pathSequence, m_pathSequenceName, animation);
        endBatch();
    }
    changed();
}

Matrix4 PathMotionEffect::matrixAt(const RenderContext& context, double progress, int64_t objectIndex,
                                   int64_t layerId, uint32_t& colour, bool& hasColour) const
{
    // Both outputs are set before the first return, so a caller can reuse its variables from one
    // object to the next without a stale colour.
    hasColour = false;
    colour = 0xff000000u;
    // No sequence or a negative index means there is no path: the default matrix comes back and
    // hasColour stays false, which keeps apply from recolouring.
    if (!m_pathSequence || m_frameIndex < 0)
        return Matrix4();
    const Parameter* parameter = parameterAt(0);
    // The parameter is a percentage, so 25 becomes 0.25. Without a parameter the raw progress
    // serves as the position, running the path once from start to end.
    const double s = parameter ? valueFor(*parameter, context, objectIndex, layerId, progress) / 100.0 : progress;
    Vector point, direction;
    if (const Frame* path = sequenceFrame(m_pathSequence, m_frameIndex)) {
        // The clamp holds an overshooting curve at the ends of the path: 130 % gives 1.0, the end
        // point.
        point = framePointAt(*path, &direction, std::clamp(s, 0.0, 1.0));
        colour = point.colour;
    }
    hasColour = true;
    const Matrix4 move = Matrix4::translation(Vector(point.x, point.y, point.z));
    if (!m_rotateAlongPath)
        return move;
    if (!m_rotateAlongPath3D)
        direction.z = 0.0;
    // The turn has to act about the origin before the move; the other way round, objects would
    // swing away from the path point.
    return Matrix4::multiply(move, Matrix4::rotationToward(direction));
}

Vector PathMotionEffect::pointAt(const int64_t& time) const
{
    uint32_t colour = 0xff000000u;
    bool hasColour = false;
    const RenderContext empty;
    // Maps the origin through the same matrix that moves the objects. The context is empty and
    // index and layer are 0, so the point stands for the effect as a whole.
    Vector p = matrixAt(empty, fractionAt(time), 0, 0, colour, hasColour).map(Vector());
    p.colour = hasColour ? colour : 0xff000000u;
    return p;
}

void PathMotionEffect::writeData(BlockFile& file) const
{
    Effect::writeData(file);
    // While unresolved the stored name is written instead, so saving in that state keeps the
    // reference.
    file.writeString(m_pathSequence ? m_pathSequence->pathName() : m_pathSequenceName);
    // A negative index passes through the unsigned field: -1 is written as 0xFFFFFFFF and the cast
    // in readData makes it -1 again.
    file.writeUInt32(static_cast<uint32_t>(m_frameIndex));
    file.writeBool(m_rotateAlongPath);
    file.writeBool(m_rotateAlongPath3D);
    file.writeBool(m_colorFromPath);
}

void PathMotionEffect::readData(BlockFile& file)
{
    // The item reader has dropped every link: the pointer is stale.
    m_pathSequence = nullptr;
    Effect::readData(file);
    m_pathSequenceName = file.readString();
    m_frameIndex = static_cast<int32_t>(file.readUInt32());
    // Version 1 blocks end at the frame index. The && then skips each readBool, so the three flags
    // become false and no foreign bytes are read.
    const bool flags = file.blockVersion() >= 2;
    m_rotateAlongPath = flags && file.readBool();
    m_rotateAlongPath3D = flags && file.readBool();
    m_colorFromPath = flags && file.readBool();
}

void PathMotionEffect::copyData(const ShowFileItem& other)
{
    const auto* source = dynamic_cast<const PathMotionEffect*>(&other);
    // Copying onto itself has to stop here, because the release below would drop the very link
    // that is about to be copied.
    if (!source || source == this)
        return;
    Effect::copyData(other);
    releaseLink(m_pathSequence);
    m_pathSequenceName = source->m_pathSequenceName;
    if (source->m_pathSequence) {
        m_pathSequence = source->m_pathSequence;
        // The copied pointer alone does not register this item with the sequence; it needs a link
        // of its own beside the source's.
        addLink(m_pathSequence);
    }
    m_frameIndex = source->m_frameIndex;
    m_colorFromPath = source->m_colorFromPath;
    m_rotateAlongPath = source->m_rotateAlongPath;
    m_rotateAlongPath3D = source->m_rotateAlongPath3D;
}

void PathMotionEffect::linkChanged(ShowFileItem* target)
{
    if (target && target == m_pathSequence)
        m_frameIndex = std::min(m_frameIndex, sequenceFrameCount(m_pathSequence) - 1);
    Effect::linkChanged(target);
}

void PathMotionEffect::linkRemoved(ShowFileItem* target)
{
    if (target && target == m_pathSequence) {
        // The name goes together with the pointer, so a later resolveLinks has no old name left to
        // look up.
        m_pathSequence = nullptr;
        m_pathSequenceName.clear();
    }
    Effect::linkRemoved(target);
}

void PathMotionEffect::resolveLinks()
{
    // Names are looked up in the show, so outside one the stored name is left alone for a later
    // call.
    if (!insideShow(this))
        return;
    {
        WriteLocker lock(this);
        beginBatch();
        // An existing pointer is kept as it is; the name is used only when there is no link yet.
        if (!m_pathSequence) {
            NamedLink::attach(*this, m_pathSequence, findShowSequence(this, m_pathSequenceName));
            m_pathSequenceName.clear();
            changed();
        }
        Effect::resolveLinks();
        endBatch();
    }
}

void PathMotionEffect::unresolveLinks()
{
    WriteLocker lock(this);
    // Turns the pointer back into a path name, the same form that writeData stores for a resolved
    // link.
    NamedLink::unresolve(*this, m_pathSequence, m_pathSequenceName, NamedLink::Stored::PathName);
    Effect::unresolveLinks();
}

bool PathMotionEffect::acceptsChild(int typeId) const
{
    return typeId == static_cast<int>(TypeId::Parameter);
}

int PathMotionEffect::typeId() const
{
    return kTypeId;
}

bool PathMotionEffect::apply(Frame& frame, const int64_t& time, const RenderSettings&,
                             const RenderContext& context) const
{
    // A missing parameter does not end the call here: matrixAt falls back to the progress, and the
    // objects move as one.
    const Parameter* parameter = parameterAt(0);
    const double progress = fractionAt(time);
    const BoundingBox everywhere;
    uint32_t colour = 0;
    bool hasColour = false;
    if (parameter && parameter->isFannedPerObject()) {
        int64_t index = 0;
        for (LaserObject* object : frame.objects()) {
            // Each call evaluates the path anew with the object's own index and layer, so fanned
            // objects spread out along it.
            object->transform(matrixAt(context, progress, index++, object->layerId(), colour, hasColour));
            // A path colour with alpha 0 counts as no colour: 0x00FF0000 leaves the object's own
            // colours alone.
            if (m_colorFromPath && hasColour && (colour >> 24) != 0)
                object->applyColor(colour, everywhere, true);
        }
        return true;
    }
    // One matrix for all objects, so the group keeps its arrangement while it travels along the
    // path.
    const Matrix4 m = matrixAt(context, progress, 0, 0, colour, hasColour);
    {
        FrameChangeHold hold(frame);
        for (LaserObject* object : frame.objects())
            object->transform(m);
    }
    if (m_colorFromPath && hasColour && (colour >> 24) != 0) {
        FrameChangeHold hold(frame);
        for (LaserObject* object : frame.objects())
            object->applyColor(colour, everywhere, true);
    }
    return true;
}

void PathMotionEffect::applyAtProgress(Frame&, double) const {}

void PathMotionEffect::progressChanged(double) const {}

} // namespace KX
