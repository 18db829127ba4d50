#pragma once

class QString;

namespace KX {
class Act;
class ProjectionBus;
class ShowFileItem;
} // namespace KX

namespace TimeLine {

// What the timeline items view needs of the window that holds it: the current bus, the title,
// the status bar, the parameter panels, the stage scene and the view-switch actions. The
// window implements it; tests use a recording fake. Main thread only.
class ItemsViewHost
{
  public:
    virtual ~ItemsViewHost() = default;

    // The current item of the window's bus list; null when it has none.
    virtual KX::ProjectionBus* currentBus() const = 0;
    // The show's name for the window title; empty when no composition is shown.
    virtual void setTitleName(const QString& name) = 0;
    virtual void showStatusMessage(const QString& text) = 0;

    // The act shown changed (null: none); the window hands it to the stage scene.
    virtual void actShown(KX::Act* act) = 0;
    // The stage scene needs a repaint (items moved or changed).
    virtual void updateScene() = 0;
    // No composition any more: the bus and animation lists are emptied.
    virtual void clearSourceLists() = 0;

    // The item shown in the parameter panels; null when none.
    virtual KX::ShowFileItem* currentItem() const = 0;
    virtual void clearParameterPanels() = 0;
    // The current item changed in place: the parameter panels refresh.
    virtual void currentTrackItemChanged() = 0;

    // Sets the checked state of the grid, snap and spectrum actions from the act's switches.
    virtual void setViewSwitches(bool gridVisible, bool snapEnabled, bool spectrumVisible) = 0;
};

} // namespace TimeLine
