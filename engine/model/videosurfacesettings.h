#pragma once

#include "engine/model/showfileitem.h"

#include <string>

namespace KX {

class ProjectionBus;

// The video window's settings. Made by the window itself, never by the factory. The two bus
// choices are links stored by name: reading and copying keep the names and leave the links empty
// until resolveBusses().
class VideoSurfaceSettings : public ShowFileItem
{
public:
    VideoSurfaceSettings();

    // Plain fields; whoever edits them holds the item's WriteLocker meanwhile and reports the
    // change with changed().
    uint32_t aspectMode = 0;
    uint32_t testImage = 0;
    bool showTimeCode = false;
    bool showPosition = false;
    bool drawLaser = true;
    bool maskLaser = false;
    double lineWidth = 300.0;

    ProjectionBus* firstBus() const { return m_firstBus; }
    ProjectionBus* secondBus() const { return m_secondBus; }
    // The linked bus's name, else the stored one.
    std::string firstBusName() const;
    std::string secondBusName() const;
    // Links the bus (or none) and stores its name.
    void setFirstBus(ProjectionBus* bus);
    void setSecondBus(ProjectionBus* bus);
    // Links the stored names to the busses of that name in the folder (a show's busses).
    void resolveBusses(const ShowFileItem* busses);

    ShowFileItem* clone() const override;
    void linkRemoved(ShowFileItem* target) override;
    void unresolveLinks() override;
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

private:
    void relink(ProjectionBus*& slot, std::string& name, ProjectionBus* bus);

    ProjectionBus* m_firstBus = nullptr;
    ProjectionBus* m_secondBus = nullptr;
    std::string m_firstBusName;
    std::string m_secondBusName;
    bool m_relinking = false;
};

}  // namespace KX
