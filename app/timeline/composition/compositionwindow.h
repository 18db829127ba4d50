#pragma once

#include <QString>

#include <memory>

namespace KX {
class Show;
class ShowFileItem;
} // namespace KX

namespace TimeLine {

// What the timeline editor window does for the composition file operations. Main thread.
class CompositionWindow
{
  public:
    virtual ~CompositionWindow() = default;

    // Triggers the window's Stop action.
    virtual void triggerStop() = 0;
    // Every open window ends its gesture, this one's first, so that a save or the save question
    // sees the composition as the windows hold it after Escape.
    virtual void endGestures() = 0;
    // The show whose act is the items view's root; null when the view has none.
    virtual KX::Show* shownShow() const = 0;
    // Shows a show in the window: its lists, its act in the items view, the player and the clock.
    virtual void setShow(KX::Show* show) = 0;
    // New detached collections a new composition starts with.
    virtual std::unique_ptr<KX::ShowFileItem> defaultAnimationCollection() = 0;
    virtual std::unique_ptr<KX::ShowFileItem> defaultPatternCollection() = 0;
    // Decodes the audio of the show's media, relative paths taken from `baseFolder`.
    virtual void decodeShowMedia(KX::Show* show, const QString& baseFolder) = 0;
    // Rebuilds the recent-files menu from the settings.
    virtual void updateRecentFileActions() = 0;
};

} // namespace TimeLine
