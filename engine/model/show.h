#pragma once

#include "engine/model/showfileitem.h"

#include <string>

namespace KX {

// One show (the document of a composition); a pattern is a show kept in a Patterns folder.
// Keeps eight standard folders in front of its acts; the item's name is the show's title.
class Show : public ShowFileItem
{
public:
    Show();

    const std::string& author() const { return m_author; }
    const std::string& info() const { return m_info; }
    // Both change their field under the tree's write lock and report a change.
    void setAuthor(const std::string& author);
    void setInfo(const std::string& info);

    // Adds any missing standard folder at its index and drops the legacy lighting folders.
    void postLoad() override;
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

private:
    std::string m_author;
    std::string m_info;  // HTML
};

}  // namespace KX
