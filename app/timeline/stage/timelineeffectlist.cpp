/*
 * Hands out a fresh track group per build and returns tree items as they come; createMenu passes a
 * new menu through fillMenu.
 */
#include "app/timeline/stage/timelineeffectlist.h"

#include "engine/model/timeline/trackgroup.h"

#include <QMenu>
#include <QTreeWidgetItem>

namespace TimeLine {

KX::ShowFileItem* TimeLineEffectList::build() { return new KX::TrackGroup; }

QTreeWidgetItem* TimeLineEffectList::fillTreeItem(QTreeWidgetItem* treeItem, KX::ShowFileItem*) { return treeItem; }

QMenu* TimeLineEffectList::createMenu(KX::ShowFileItem* root)
{
    // Made without a parent, so the caller has to delete it.
    auto* menu = new QMenu;
    fillMenu(menu, root);
    return menu;
}

void TimeLineEffectList::fillMenu(QMenu*, KX::ShowFileItem*) {}

} // namespace TimeLine
