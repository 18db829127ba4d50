#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace KX {
class ShowFileItem;
}

namespace TimeLine {

// The application controller's generic open and save, as the composition file operations use it.
class CompositionController
{
  public:
    virtual ~CompositionController() = default;

    // Writes the item as a document of the kind (its type id) to `path`, asking for a file when
    // `ask` is set or `path` is empty, and puts the path written into `path`. False when cancelled
    // or failed; the controller has reported a failure itself.
    virtual bool saveItemToFile(KX::ShowFileItem* item, uint32_t kind, QString& path, bool ask) = 0;
    // The open dialog of the kind for one file, or several: the loaded objects (new, detached,
    // owned by the caller), and the canonical path of the (first) chosen file in `path`. Nothing
    // when cancelled or refused (a file holding another kind of object); the controller has
    // reported why. A controller without them opens nothing.
    virtual KX::ShowFileItem* openItemFile(uint32_t kind, QString& path)
    {
        (void)kind;
        (void)path;
        return nullptr;
    }
    virtual std::vector<KX::ShowFileItem*> openItemFiles(uint32_t kind, QString& path)
    {
        (void)kind;
        (void)path;
        return {};
    }
};

} // namespace TimeLine
