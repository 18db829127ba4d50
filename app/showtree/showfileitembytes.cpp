#include "app/showtree/showfileitembytes.h"

#include "engine/model/container/blockfile.h"
#include "engine/model/container/defaultkeyprovider.h"
#include "engine/model/showfileitem.h"

#include <algorithm>

namespace {

KX::DefaultKeyProvider& programProvider()
{
    // Unchanged while containers are in use, so one instance serves every caller.
    static KX::DefaultKeyProvider provider;
    return provider;
}

// For bytes that are compared and dropped, never stored: with the program's keys every write
// draws a fresh key, one fixed key makes equal contents equal bytes.
class ComparisonKeys : public KX::BlockFileKeyProvider
{
  public:
    int prepareKeyField(uint8_t field[128], uint8_t payloadKey[32]) override
    {
        std::fill(field, field + 128, uint8_t(0));
        std::fill(payloadKey, payloadKey + 32, uint8_t(0));
        return 0;
    }
    int checkKeyField(const uint8_t*, uint8_t*) override { return -1; }
};

} // namespace

KX::BlockFileKeyProvider* ShowFileItemBytes::containerKeys()
{
    return &programProvider();
}

void ShowFileItemBytes::setContainerProgramKey(const std::array<uint8_t, 32>& key)
{
    programProvider().setProgramKey(key);
}

std::string ShowFileItemBytes::write(const std::vector<const KX::ShowFileItem*>& items,
                                     KX::BlockFileKeyProvider* keys)
{
    std::string bytes;
    KX::BlockFile file;
    if (file.createBuffer(std::string(), keys) != 1)
        return bytes;
    for (const KX::ShowFileItem* item : items) {
        if (item)
            item->write(file);
    }
    if (file.closeBuffer(bytes) != 0)
        bytes.clear();
    return bytes;
}

bool ShowFileItemBytes::sameContent(const KX::ShowFileItem& a, const KX::ShowFileItem& b)
{
    if (a.typeId() != b.typeId())
        return false;
    static ComparisonKeys keys;
    const std::string first = write({&a}, &keys);
    // A write that failed tells nothing: the objects count as different.
    return !first.empty() && first == write({&b}, &keys);
}

std::vector<std::unique_ptr<KX::ShowFileItem>> ShowFileItemBytes::read(const std::string& bytes,
                                                                       KX::BlockFileKeyProvider* keys,
                                                                       uint64_t* skippedBlocks)
{
    std::vector<std::unique_ptr<KX::ShowFileItem>> items;
    if (skippedBlocks)
        *skippedBlocks = 0;
    if (bytes.empty())
        return items;
    KX::BlockFile file;
    if (file.openBuffer(bytes, std::string(), keys) != 0)
        return items;
    uint64_t unread = 0;
    for (;;) {
        const int id = file.nextBlock();
        if (id < 0)
            break;
        std::unique_ptr<KX::ShowFileItem> item(KX::ShowFileItem::create(static_cast<uint32_t>(id)));
        if (!item) {
            unread = 1;
            break;
        }
        const bool read = item->read(file);
        if (!read || file.failed() || file.leaveBlock() != 0) {
            items.clear();
            return items;
        }
        items.push_back(std::move(item));
    }
    // A block header cut off or out of bounds leaves the reader failed: none of it is trusted.
    if (file.failed()) {
        items.clear();
        return items;
    }
    const uint64_t inside = file.skippedBlocks();
    // Reading ended at an unknown block: it and what follows are counted, not read.
    if (unread > 0) {
        while (file.leaveBlock() == 0 && file.nextBlock() >= 0)
            ++unread;
    }
    if (skippedBlocks)
        *skippedBlocks = inside + unread;
    return items;
}

std::string ShowFileItemBytes::typeIds(const std::vector<const KX::ShowFileItem*>& items)
{
    std::string bytes;
    bytes.reserve(items.size() * 4);
    for (const KX::ShowFileItem* item : items) {
        const auto id = static_cast<uint32_t>(item ? item->typeId() : 0);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<char>((id >> shift) & 0xffu));
    }
    return bytes;
}

std::vector<uint32_t> ShowFileItemBytes::readTypeIds(const std::string& bytes)
{
    std::vector<uint32_t> ids;
    ids.reserve(bytes.size() / 4);
    for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        uint32_t id = 0;
        for (int k = 0; k < 4; ++k)
            id |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + k])) << (8 * k);
        ids.push_back(id);
    }
    return ids;
}
