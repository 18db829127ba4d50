#pragma once

#include "engine/model/regiongeometry.h"
#include "engine/model/showfileitem.h"

namespace KX {

// How one bus is shown on one projector: its output geometry, intensities and group position.
// Named like the bus it maps; held in the projector's "Bus Mappings" folder.
class ProjectionRegion : public ShowFileItem
{
public:
    ProjectionRegion();

    // Group indexes 0, both intensities 1.0, geometry reset; one change.
    void reset();

    int32_t groupIndexX() const { return m_groupIndexX; }
    int32_t groupIndexY() const { return m_groupIndexY; }
    double pathIntensity() const { return m_pathIntensity; }
    double accentIntensity() const { return m_accentIntensity; }
    const RegionGeometry& geometry() const { return m_geometry; }
    // Each setter changes its fields under the tree's write lock (render threads read them under
    // the read lock) and reports a change; intensities are limited to 0..1.
    void setGroupIndex(int32_t x, int32_t y);
    void setPathIntensity(double value);
    void setAccentIntensity(double value);
    void setGeometry(const RegionGeometry& geometry);

    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

private:
    int32_t m_groupIndexX = 0;
    int32_t m_groupIndexY = 0;
    double m_pathIntensity = 1.0;
    double m_accentIntensity = 1.0;
    RegionGeometry m_geometry;
};

}  // namespace KX
