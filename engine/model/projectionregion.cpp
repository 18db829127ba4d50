/*
 * Keeps the settings with which one bus is shown on one projector. Each setter takes the write
 * lock, changes its fields and calls changed() before the lock is released. readData and copyData
 * do neither themselves and depend on the base class's read and assign for it. The block has no
 * tags, so writeData and readData must keep the same order, with the geometry record last.
 */
#include "engine/model/projectionregion.h"

#include "engine/model/container/blockfile.h"
#include "engine/model/container/storedvalue.h"
#include "engine/model/typeids.h"

#include <cmath>

namespace KX {

namespace {

// A stored intensity outside 0..1 is limited; one that is no number keeps the default.
double unitIntensity(double value)
{
    // Tested first because both comparisons below are false for a NaN, which would then be
    // returned unchanged.
    if (std::isnan(value))
        return 1.0;
    return value < 0.0 ? 0.0 : (value > 1.0 ? 1.0 : value);
}

}  // namespace

ProjectionRegion::ProjectionRegion() : ShowFileItem(1, true) {}

void ProjectionRegion::reset()
{
    // One lock and one changed() cover all the fields, so a reader under the read lock does not
    // meet a half-reset region.
    WriteLocker lock(this);
    m_groupIndexX = 0;
    m_groupIndexY = 0;
    m_pathIntensity = 1.0;
    m_accentIntensity = 1.0;
    m_geometry.reset();
    changed();
}

void ProjectionRegion::setGroupIndex(int32_t x, int32_t y)
{
    WriteLocker lock(this);
    m_groupIndexX = x;
    m_groupIndexY = y;
    changed();
}

void ProjectionRegion::setPathIntensity(double value)
{
    WriteLocker lock(this);
    m_pathIntensity = unitIntensity(value);
    changed();
}

void ProjectionRegion::setAccentIntensity(double value)
{
    WriteLocker lock(this);
    m_accentIntensity = unitIntensity(value);
    changed();
}

void ProjectionRegion::setGeometry(const RegionGeometry& geometry)
{
    WriteLocker lock(this);
    m_geometry = geometry;
    changed();
}

void ProjectionRegion::writeData(BlockFile& file) const
{
    file.writeInt32(m_groupIndexX);
    file.writeInt32(m_groupIndexY);
    file.writeDouble(m_pathIntensity);
    file.writeDouble(m_accentIntensity);
    m_geometry.write(file);
}

void ProjectionRegion::readData(BlockFile& file)
{
    // The geometry page's ranges: group index 1..100 shown (0..99 stored), intensities 0..100 %.
    m_groupIndexX = readInt32InRange(file, 0, 99, "group index");
    m_groupIndexY = readInt32InRange(file, 0, 99, "group index");
    m_pathIntensity = readDoubleInRange(file, 0.0, 1.0, 1.0, "path intensity");
    m_accentIntensity = readDoubleInRange(file, 0.0, 1.0, 1.0, "accent intensity");
    m_geometry.read(file);
}

void ProjectionRegion::copyData(const ShowFileItem& other)
{
    const auto* region = dynamic_cast<const ProjectionRegion*>(&other);
    if (!region)
        return;
    m_groupIndexX = region->m_groupIndexX;
    m_groupIndexY = region->m_groupIndexY;
    m_pathIntensity = region->m_pathIntensity;
    m_accentIntensity = region->m_accentIntensity;
    // The geometry record consists of plain values, so this assignment copies it whole and the two
    // regions share nothing.
    m_geometry = region->m_geometry;
}

bool ProjectionRegion::acceptsChild(int) const
{
    return false;
}

int ProjectionRegion::typeId() const
{
    return TypeId::ProjectionRegion;
}

}  // namespace KX
