/*
 * Builds the starting workspace as a tree of default items. The factory can return null, so each
 * branch is filled only when its item was made, and a missing class leaves out just that branch.
 */
#include "engine/model/showfile.h"

#include "engine/model/typeids.h"

namespace KX {

ShowFile::ShowFile() : ShowFileItem(1, false)
{
    // Children come from the factory, so the library that owns each class supplies it.
    if (ShowFileItem* shows = create(TypeId::Patterns)) {
        shows->setName("Shows");
        // Adds FixedItem to the flags the new item came with, so those are kept.
        shows->setFlags(shows->flags() | FixedItem);
        appendChild(shows);
    }
    if (ShowFileItem* projectors = create(TypeId::Projectors)) {
        projectors->setName("Projectors");
        if (ShowFileItem* projector = create(TypeId::Projector)) {
            projector->setName("Projector 1");
            projectors->appendChild(projector);
            // A new projector may already bring its previews folder; one is appended only when it
            // is missing, which avoids a second.
            ShowFileItem* previews = projector->firstChildOfType(TypeId::PreviewProjectors);
            if (!previews)
                previews = projector->appendNewChild(TypeId::PreviewProjectors);
            if (previews) {
                previews->setName("Previews");
                if (ShowFileItem* preview = create(TypeId::PreviewProjector)) {
                    preview->setName("Projector 1 Preview 1");
                    previews->appendChild(preview);
                }
            }
        }
        appendChild(projectors);
    }
    // No null test is needed: appendNewChild appends only an item that was really created.
    appendNewChild(TypeId::LiveSet);
    appendNewChild(TypeId::LightingSetup);
}

bool ShowFile::acceptsChild(int typeId) const
{
    // The same four types that the constructor adds.
    switch (typeId) {
    case TypeId::Patterns:
    case TypeId::Projectors:
    case TypeId::LiveSet:
    case TypeId::LightingSetup:
        return true;
    default:
        return false;
    }
}

int ShowFile::typeId() const
{
    return TypeId::ShowFile;
}

}  // namespace KX
