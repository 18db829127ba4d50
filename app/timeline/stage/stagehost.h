#pragma once

#include <cstdint>

class QAction;
class ShowFileModel;

namespace KX {
class ProjectionBus;
class ProjectorManager;
class ShowFileItem;
} // namespace KX

namespace TimeLine {

// What the stage scene reads from the window that holds it: the projection bus chosen in the
// window, the clock position the stage shows, and the window's services that the stage's menus
// and icons use. The window implements it; the defaults stand for a window without that
// service. Main thread only.
class StageHost
{
  public:
    virtual ~StageHost() = default;

    // The window's current projection bus; may be null.
    virtual KX::ProjectionBus* currentBus() const = 0;
    // The playhead position in microseconds.
    virtual int64_t playheadPosition() const = 0;

    // The show whose projection busses the icons look their mappings up in; may be null.
    virtual KX::ShowFileItem* currentShow() const { return nullptr; }
    // Makes a projection bus the current row of the window's bus list.
    virtual void selectBus(KX::ShowFileItem* /*bus*/) {}
    // Opens the projector mapping window; with a projector, that one becomes its current row.
    virtual void showMappingDialog(KX::ShowFileItem* /*projector*/) {}
    // The action that moves the stage view between its dock and full screen; null for none.
    virtual QAction* fullScreenAction() const { return nullptr; }
    // Where the preview takes the projectors' live frames from; null for none.
    virtual KX::ProjectorManager* projectorManager() const { return nullptr; }
};

} // namespace TimeLine
