/*
 * Maps a timeline time to a local time in a linked cue list and takes a cue index, fades or a
 * lighting preset from there. localTimeAt is the gate: cueAt and lightingPresetAt use m_cueList
 * only after it returned true, which implies that the link is set. Reading a clip leaves only a
 * stored name, which resolveLinks later turns into the pointer. Setters change their field under
 * the write lock and call changed() once the lock's scope has ended.
 */
#include "engine/model/timeline/cuelistclip.h"

#include "engine/lighting/cuelist.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/storedvalue.h"
#include "engine/model/namedlink.h"
#include "engine/model/timeline/linklookup.h"
#include "engine/model/timeline/patternclip.h"
#include "engine/model/timeline/playtiming.h"
#include "engine/model/typeids.h"

namespace KX {

CueListClip::CueListClip() : TrackItem(kClassVersion, true) {}

CueListClip::~CueListClip() = default;

void CueListClip::setCueList(Lighting::CueList* cueList)
{
    {
        WriteLocker lock(this);
        beginBatch();
        NamedLink::replace(*this, m_cueList, m_cueListName, cueList);
        endBatch();
    }
    changed();
}

void CueListClip::setPlayMode(int32_t mode)
{
    {
        WriteLocker lock(this);
        m_playMode = mode;
    }
    changed();
}

void CueListClip::setSpeed(double speed)
{
    {
        WriteLocker lock(this);
        m_speed = speed;
    }
    changed();
}

void CueListClip::setFitToClip(bool fit)
{
    {
        WriteLocker lock(this);
        m_fitToClip = fit;
    }
    changed();
}

bool CueListClip::localTimeAt(const int64_t& time, int64_t& local) const
{
    if (!m_cueList)
        return false;
    const int64_t duration = m_cueList->duration();
    // The duration goes in twice, as the length of a pass and as the local time where a finished
    // hold pass stays. A list of 5000000 holds at 5000000, while a pattern clip passes one less,
    // 4999999.
    return PlayTiming::localTime(*this, time, duration, m_fitToClip, m_speed, m_playMode, duration, local);
}

int CueListClip::cueAt(const int64_t& time, double& fadeIn, double& fadeOut) const
{
    int64_t local = 0;
    if (!localTimeAt(time, local)) {
        fadeIn = fadeOut = 0.0;
        return -1;
    }
    int index = -1;
    m_cueList->cueAtTime(local, index, fadeIn, fadeOut);
    return index;
}

bool CueListClip::render(Frame&, const int64_t&, const RenderSettings&, const RenderContext&) const
{
    return false;
}

bool CueListClip::lightingPresetAt(Lighting::Preset& preset, const int64_t& time, const RenderSettings&,
                                   const RenderContext&) const
{
    int64_t local = 0;
    if (!localTimeAt(time, local))
        return false;
    m_cueList->renderAtTime(preset, local);
    return true;
}

bool CueListClip::isOnBus(const ShowFileItem*) const
{
    return false;
}

void CueListClip::writeData(BlockFile& file) const
{
    TrackItem::writeData(file);
    // While the link is not resolved there is no path name to ask for, so the stored name is
    // written back.
    file.writeString(m_cueList ? m_cueList->pathName() : m_cueListName);
    file.writeBool(m_fitToClip);
    file.writeDouble(m_speed);
    // The cast keeps the bits, and readData reverses it: a mode of -1 is written as 4294967295 and
    // read as -1 again.
    file.writeUInt32(static_cast<uint32_t>(m_playMode));
}

void CueListClip::readData(BlockFile& file)
{
    // The file holds a name and no pointer, and resolveLinks looks the name up only while the
    // pointer is null.
    m_cueList = nullptr;
    TrackItem::readData(file);
    m_cueListName = file.readString();
    m_fitToClip = file.readBool();
    m_speed = readDoubleInRange(file, PatternClip::MinSpeed, PatternClip::MaxSpeed, 1.0, "clip speed");
    m_playMode = static_cast<int32_t>(file.readUInt32());
}

void CueListClip::copyData(const ShowFileItem& other)
{
    const auto* clip = dynamic_cast<const CueListClip*>(&other);
    // Copying a clip onto itself must stop here, since the code below releases this clip's link
    // before it reads the source's.
    if (!clip || clip == this)
        return;
    TrackItem::copyData(other);
    releaseLink(m_cueList);
    if (clip->m_cueList) {
        m_cueListName.clear();
        m_cueList = clip->m_cueList;
        addLink(m_cueList);
    } else {
        m_cueListName = clip->m_cueListName;
    }
    m_playMode = clip->m_playMode;
    m_speed = clip->m_speed;
    m_fitToClip = clip->m_fitToClip;
}

void CueListClip::linkRemoved(ShowFileItem* target)
{
    // Pointer and name go together, so that writeData does not store the name of a removed cue
    // list.
    if (target && target == m_cueList) {
        m_cueList = nullptr;
        m_cueListName.clear();
    }
    TrackItem::linkRemoved(target);
}

void CueListClip::resolveLinks()
{
    // Cue lists belong to the document root's lighting setup, not to the show.
    const ShowFileItem* setup = lookupFolder(this, TypeId::ShowFile, TypeId::LightingSetup);
    const ShowFileItem* folder = setup ? setup->firstChildOfType(TypeId::CueLists) : nullptr;
    // An existing link is kept, and without the folder the stored name stays as it is.
    if (folder && !m_cueList) {
        WriteLocker lock(this);
        if (NamedLink::link(*this, m_cueList, folder, m_cueListName))
            m_cueListName.clear();
        changed();
    }
    TrackItem::resolveLinks();
}

void CueListClip::unresolveLinks()
{
    WriteLocker lock(this);
    NamedLink::unresolve(*this, m_cueList, m_cueListName, NamedLink::Stored::PathName);
    TrackItem::unresolveLinks();
}

int CueListClip::typeId() const
{
    return kTypeId;
}

} // namespace KX
