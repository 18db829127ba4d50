/*
 * Turns the whole frame as seen by an eye that moves along one path while it watches a point on
 * another. Each path is a frame of a linked animation, held as a pointer while the link is live
 * and as a name otherwise. Loading fills the names, resolveLinks trades them for pointers, and
 * unresolveLinks goes the other way. The link callbacks keep pointers and frame numbers valid
 * between those calls. apply reads the two parameters, finds both points and transforms the
 * objects with one matrix.
 */
#include "engine/effects/kinds/cameraeffect.h"

#include "engine/effects/kinds/centredtransform.h"
#include "engine/effects/kinds/framepoint.h"
#include "engine/effects/kinds/sequencelinks.h"
#include "engine/effects/parameter.h"
#include "engine/effects/parameterdescriptor.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/namedlink.h"
#include "engine/model/typeids.h"

#include <algorithm>

namespace KX {

const char* const CameraEffect::positionName = "Path Position";
const char* const CameraEffect::rollName = "Roll Angle";

const ParameterDescriptor& CameraEffect::positionDescriptor()
{
    static const ParameterDescriptor d = ParameterDescriptor::ranged(0, 100, 0, 100, false, "%");
    return d;
}

const ParameterDescriptor& CameraEffect::rollDescriptor()
{
    static const ParameterDescriptor d = ParameterDescriptor::ranged(-180, 180, -180, 180, false, "°");
    return d;
}

CameraEffect::CameraEffect() : Effect(kClassVersion, true)
{
    // apply looks the parameters up by these same names, so the order in which they are added does
    // not matter to it.
    addParameter(positionDescriptor(), positionName);
    addParameter(rollDescriptor(), rollName);
}

CameraEffect::~CameraEffect() = default;

void CameraEffect::relink(Sequence*& link, std::string& name, int32_t& frame, Sequence* animation)
{
    {
        WriteLocker lock(this);
        beginBatch();
        // The old number belonged to the old animation. Because it is reset here, a caller must
        // set the animation first and the frame number afterwards.
        frame = 0;
        NamedLink::replace(*this, link, name, animation);
        endBatch();
    }
    changed();
}

void CameraEffect::setPathSequence(Sequence* animation)
{
    relink(m_pathSequence, m_pathSequenceName, m_pathFrame, animation);
}

void CameraEffect::setLookAtSequence(Sequence* animation)
{
    relink(m_lookAtSequence, m_lookAtSequenceName, m_lookAtFrame, animation);
}

void CameraEffect::writeData(BlockFile& file) const
{
    Effect::writeData(file);
    // A live link supplies its current path name; the stored name counts only while there is no
    // pointer.
    file.writeString(m_pathSequence ? m_pathSequence->pathName() : m_pathSequenceName);
    // The cast keeps the bit pattern: the unset value -1 is written as 4294967295 and readData
    // casts it back to -1.
    file.writeUInt32(static_cast<uint32_t>(m_pathFrame));
    file.writeString(m_lookAtSequence ? m_lookAtSequence->pathName() : m_lookAtSequenceName);
    file.writeUInt32(static_cast<uint32_t>(m_lookAtFrame));
}

void CameraEffect::readData(BlockFile& file)
{
    // writeData prefers a pointer to a name and resolveLinks skips a link that is set, so an old
    // pointer would hide the name read below.
    m_pathSequence = nullptr;
    m_lookAtSequence = nullptr;
    Effect::readData(file);
    m_pathSequenceName = file.readString();
    m_pathFrame = static_cast<int32_t>(file.readUInt32());
    m_lookAtSequenceName = file.readString();
    m_lookAtFrame = static_cast<int32_t>(file.readUInt32());
}

void CameraEffect::copyData(const ShowFileItem& other)
{
    const auto* source = dynamic_cast<const CameraEffect*>(&other);
    // Copying onto itself would lose both links, since releaseLink clears the pointers that are
    // then read from the source.
    if (!source || source == this)
        return;
    Effect::copyData(other);
    releaseLink(m_pathSequence);
    releaseLink(m_lookAtSequence);
    m_pathSequenceName = source->m_pathSequenceName;
    m_lookAtSequenceName = source->m_lookAtSequenceName;
    // An unresolved source has only a name, which is copied above, and the pointer here then stays
    // null. When both pointers share one animation it is added twice, once for each, as
    // linkRemoved expects.
    if (source->m_pathSequence) {
        m_pathSequence = source->m_pathSequence;
        addLink(m_pathSequence);
    }
    if (source->m_lookAtSequence) {
        m_lookAtSequence = source->m_lookAtSequence;
        addLink(m_lookAtSequence);
    }
    m_pathFrame = source->m_pathFrame;
    m_lookAtFrame = source->m_lookAtFrame;
}

void CameraEffect::linkChanged(ShowFileItem* target)
{
    // Both links may point to the animation that changed: each frame number is limited.
    if (target && target == m_pathSequence)
        m_pathFrame = std::min(m_pathFrame, sequenceFrameCount(m_pathSequence) - 1);
    // With 10 frames left, a number of 12 becomes 9. With none left it becomes -1, which makes
    // apply leave the frame alone.
    if (target && target == m_lookAtSequence)
        m_lookAtFrame = std::min(m_lookAtFrame, sequenceFrameCount(m_lookAtSequence) - 1);
    Effect::linkChanged(target);
}

void CameraEffect::linkRemoved(ShowFileItem* target)
{
    // Both links may hold one animation, each as a link of its own: while one of them is still
    // held, only the other was dropped (releaseLink has cleared its pointer already).
    if (target && std::find(links().begin(), links().end(), target) != links().end()) {
        Effect::linkRemoved(target);
        return;
    }
    // From here on the animation is no longer held by either link, so both pointers are checked;
    // one left behind would still be used by apply and writeData.
    if (target && target == m_pathSequence) {
        m_pathSequence = nullptr;
        m_pathSequenceName.clear();
    }
    if (target && target == m_lookAtSequence) {
        m_lookAtSequence = nullptr;
        m_lookAtSequenceName.clear();
    }
    Effect::linkRemoved(target);
}

void CameraEffect::resolveLinks()
{
    // Outside a show the stored names stay as they are, ready for a later call.
    if (!insideShow(this))
        return;
    WriteLocker lock(this);
    beginBatch();
    // The pairs hold addresses, so the loop changes the members themselves even though each pair
    // is copied.
    for (auto link : {std::make_pair(&m_pathSequence, &m_pathSequenceName),
                      std::make_pair(&m_lookAtSequence, &m_lookAtSequenceName)}) {
        if (*link.first)
            continue;
        NamedLink::attach(*this, *link.first, findShowSequence(this, *link.second));
        link.second->clear();
        changed();
    }
    Effect::resolveLinks();
    endBatch();
}

void CameraEffect::unresolveLinks()
{
    WriteLocker lock(this);
    // The path name is the form that writeData stores, so a file written before or after this call
    // names the animation in the same way.
    NamedLink::unresolve(*this, m_pathSequence, m_pathSequenceName, NamedLink::Stored::PathName);
    NamedLink::unresolve(*this, m_lookAtSequence, m_lookAtSequenceName, NamedLink::Stored::PathName);
    Effect::unresolveLinks();
}

bool CameraEffect::acceptsChild(int typeId) const
{
    return typeId == static_cast<int>(TypeId::Parameter);
}

int CameraEffect::typeId() const
{
    return kTypeId;
}

bool CameraEffect::apply(Frame& frame, const int64_t& time, const RenderSettings&,
                         const RenderContext& context) const
{
    // A missing animation or a negative frame number leaves the frame unchanged, and the effect
    // still reports success.
    if (!m_pathSequence || !m_lookAtSequence || m_pathFrame < 0 || m_lookAtFrame < 0)
        return true;
    const double p = fractionAt(time);
    const auto* position = dynamic_cast<const Parameter*>(findChild(positionName));
    const auto* roll = dynamic_cast<const Parameter*>(findChild(rollName));
    // A position of 50 gives 0.5, halfway along both paths. Without the parameter the points
    // simply follow the progress of the clip. The roll is turned from degrees into radians, so 90
    // becomes about 1.571.
    const double s = position ? valueAtProgress(*position, context, p) / 100.0 : p;
    const double r = roll ? valueAtProgress(*roll, context, p) * 3.14159265358979323846 / 180.0 : 0.0;
    // The eye stays at this point on the z axis when the path frame cannot be found.
    Vector eye(0.0, 0.0, 32768.0);
    if (const Frame* path = sequenceFrame(m_pathSequence, m_pathFrame))
        eye = framePointAt(*path, nullptr, s);
    Vector target;
    if (const Frame* path = sequenceFrame(m_lookAtSequence, m_lookAtFrame))
        target = framePointAt(*path, nullptr, s);
    // Target and eye have the same type, so swapping them would compile and reverse the view.
    transformAllObjects(frame, Matrix4::lookAt(r, target, eye));
    return true;
}

// Left empty because the parameters need a render context, which only apply receives; the whole
// effect happens there.
void CameraEffect::applyAtProgress(Frame&, double) const {}

void CameraEffect::progressChanged(double) const {}

} // namespace KX
