#pragma once

#include <QString>

#include <cstdint>

namespace KX {
class ShowFileItem;
}

namespace TimeLine {

// The application controller's generic save, as the composition file operations use it.
class CompositionController
{
  public:
    virtual ~CompositionController() = default;

    // Writes the item as a document of the kind (its type id) to `path`, asking for a file when
    // `ask` is set or `path` is empty, and puts the path written into `path`. False when cancelled
    // or failed; the controller has reported a failure itself.
    virtual bool saveItemToFile(KX::ShowFileItem* item, uint32_t kind, QString& path, bool ask) = 0;
};

} // namespace TimeLine
