#pragma once

#include <QWidget>

namespace KX {
class ShowFileItem;
}

namespace Settings {

// Base of every page of the projector setup window: a widget bound to the one engine object it
// edits. The show tree owns the object, which outlives the page; the page neither deletes nor
// copies it. Derived pages cast it to the class they expect, and a page holding a direct child
// of a projector reaches the projector through the object's parent.
class SettingsPage : public QWidget
{
    Q_OBJECT

  public:
    // Stores the object and nothing else: no form, no connections, no reads of it.
    SettingsPage(QWidget* parent, KX::ShowFileItem* item);

    // The page's reset before a window command: a drag under way stops and the page shows its
    // object again as it is (the window has put back what the drag changed).
    virtual void endGesture() {}
    // Shows the object again as it is stored, writing nothing back: after an undo or redo of
    // the window changed it under the page.
    virtual void reload() {}

  protected:
    KX::ShowFileItem* const settingsItem;

    friend class SettingsPageHost;
};

} // namespace Settings
