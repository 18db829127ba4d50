#pragma once

#include <memory>

class QMenu;
class QTreeWidgetItem;

namespace KX {
class ShowFileItem;
} // namespace KX

namespace TimeLine {

// The clip and effect catalogue: groups of ready-built prototypes of every clip and effect kind.
class TimeLineEffectList
{
  public:
    // A new catalogue: a folder of group folders ("Clips", "Move", ...) holding one prototype per
    // kind. The caller owns the root.
    static KX::ShowFileItem* build();
    // One tree item per catalogue entry under treeItem, recursively; prototypes in Qt::UserRole.
    // Returns treeItem.
    static QTreeWidgetItem* fillTreeItem(QTreeWidgetItem* treeItem, KX::ShowFileItem* root);
    // A menu of the catalogue, one submenu per group; each action's data is a void* to its
    // prototype KX::TrackItem, owned by the catalogue. The caller owns the menu.
    static QMenu* createMenu(KX::ShowFileItem* root);
    // Adds the node's entries to the menu: groups become submenus.
    static void fillMenu(QMenu* menu, KX::ShowFileItem* node);
};

} // namespace TimeLine
