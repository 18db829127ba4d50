#pragma once

#include "engine/model/showfileitem.h"

#include <string>
#include "engine/model/typeids.h"

namespace KX {

class Frames;
class Layers;

// An animation (shown as "Animation"): its title is the item's name. It always holds, once
// constructed, read or copied, a Frames folder, a Layers folder, a palette and a gradient
// collection; missing ones are created at their standard places, present ones stay where they
// are.
class Sequence : public ShowFileItem
{
public:
    static constexpr int kTypeId = TypeId::Sequence;
    static constexpr int kClassVersion = 3;

    Sequence();

    const std::string& author() const { return m_author; }
    void setAuthor(const std::string& author);
    // HTML, as the settings dialog edits it.
    const std::string& info() const { return m_info; }
    void setInfo(const std::string& info);

    // The first child of each standard type (null only if an editor deleted it).
    Frames* frames() const;
    Layers* layers() const;

    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    // Standard children; re-links the frame objects of a copy to the copy's own layers.
    void postLoad() override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

private:
    std::string m_author;
    std::string m_info;
};

}  // namespace KX
