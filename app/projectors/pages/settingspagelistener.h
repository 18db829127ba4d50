#pragma once

#include <string>

namespace KX {
class Projector;
class Sequence;
class ShowFileItem;
} // namespace KX

namespace Settings {

// What a page's signals reach in the projector setup window; a page factory connects the
// signals its page has.
class SettingsPageListener
{
  public:
    virtual ~SettingsPageListener() = default;
    // A test pattern for a projector. The page builds the sequence for this one call and deletes
    // it when the call returns, so the window keeps a copy; a null sequence takes the pattern
    // off; an empty bus name means the default target.
    virtual void testFrame(KX::Projector* pro, KX::Sequence* seq, std::string bus, bool disableGeometry) = 0;
    // The page changed this object; the window copies it into the other selected cells.
    virtual void setSelectedItems(KX::ShowFileItem* item) = 0;
    // A drag on the page begins and ends: everything it changes in between is one undo step
    // with the text. A window command meanwhile ends the drag first (SettingsPage::endGesture).
    virtual void gestureStarted() {}
    virtual void gestureFinished(const std::string& text) { (void)text; }
};

} // namespace Settings
