/*
 * Supplies the defaults for a host without a selection edit: the lists are empty, edits do nothing
 * and copies are deleted.
 */
#include "app/animationeditor/tools/selectionchange.h"

#include "engine/geometry/kernel/boundingbox.h"
#include "engine/model/showfileitem.h"

#include <QString>

namespace AnimationEditor {

const std::vector<KX::ShowFileItem*>& SelectionChange::changeObjects() const
{
    // Static, because a reference to it is returned and has to outlive the call.
    static const std::vector<KX::ShowFileItem*> none;
    return none;
}

const std::vector<KX::ShowFileItem*>& SelectionChange::changeSnapshots() const
{
    return changeObjects();
}

void SelectionChange::commitSelectionChange(const QString&) {}

void SelectionChange::transformSelection(const KX::Matrix4&) {}

void SelectionChange::warpSelection(const KX::Matrix4&, const KX::WarpFunction&, const KX::Matrix4&) {}

KX::BoundingBox SelectionChange::selectionBoundingRect() const
{
    return KX::BoundingBox();
}

void SelectionChange::commitCopies(std::vector<KX::ShowFileItem*>& copies, const QString&)
{
    for (KX::ShowFileItem* copy : copies) {
        // Detached first, so that the parent is not left holding a deleted child.
        if (copy->parent())
            copy->parent()->takeChild(copy);
        delete copy;
    }
    // The caller's list would otherwise keep dangling pointers.
    copies.clear();
}

} // namespace AnimationEditor
