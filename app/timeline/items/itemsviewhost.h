#pragma once

#include "app/showtree/statusmessagesink.h"

#include <vector>

class QObject;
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
class ItemsViewHost : public StatusMessageSink
{
  public:
    virtual ~ItemsViewHost() = default;

    // The current item of the window's bus list; null when it has none.
    virtual KX::ProjectionBus* currentBus() const = 0;
    // The show's name for the window title; empty when no composition is shown.
    virtual void setTitleName(const QString& name) = 0;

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

    // --- Drops and double clicks (the defaults do nothing) ---
    // The busses selected in the window's bus list, given to dropped clips without busses.
    virtual std::vector<KX::ProjectionBus*> selectedProjectionBusses() const { return {}; }
    // Whether a drag comes from one of the window's source lists or its catalogue: such items
    // are placed by the free-placement rule.
    virtual bool isSourceView(const QObject* source) const
    {
        (void)source;
        return false;
    }
    // Opens a frame of an animation in the animation editor.
    virtual void editAnimationFrame(KX::ShowFileItem* frame) { (void)frame; }
    // Opens the programmer on a cue of a cue list.
    virtual void editCue(KX::ShowFileItem* cue) { (void)cue; }
};

} // namespace TimeLine
