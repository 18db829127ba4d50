#pragma once

#include "engine/model/showfileitem.h"

#include <string>

namespace KX {

// Stands in for a class of the object model that a later library provides: keeps the block's
// immediate bytes and version as read, so a document passes through reading and writing
// unchanged; its children are read and written like any item's. Version, propagation and
// accepted children are those of the type table.
class PlaceholderItem : public ShowFileItem
{
public:
    explicit PlaceholderItem(uint32_t typeId);

    // The class data exactly as the block held it.
    const std::string& body() const { return m_body; }
    void setBody(const std::string& body) { m_body = body; }

    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

private:
    uint32_t m_typeId;
    std::string m_body;
};

}  // namespace KX
