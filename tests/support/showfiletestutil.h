#pragma once

#include "engine/model/blockfilekeyprovider.h"

#include <cstdint>
#include <memory>
#include <string>

namespace KX {
class ShowFileItem;
}

namespace KXTest {

// A key provider with a fixed payload key, for in-memory containers in tests.
class TestKeyProvider : public KX::BlockFileKeyProvider
{
public:
    int prepareKeyField(uint8_t field[128], uint8_t payloadKey[32]) override;
    int checkKeyField(const uint8_t field[128], uint8_t payloadKey[32]) override;
};

// The item written as the only top-level block of an enciphered in-memory container.
std::string writeToBuffer(const KX::ShowFileItem& item);
// The first top-level block of such a container read through the factory; null when there is
// none or the factory makes nothing for it.
std::unique_ptr<KX::ShowFileItem> readFromBuffer(const std::string& bytes);

// The item block's plain bytes (header, immediate data, sub-blocks), as a plain file holds it.
std::string plainBlockBytes(const KX::ShowFileItem& item);
// The bytes the item's writeData produces.
std::string classData(const KX::ShowFileItem& item);

// One line per item, depth first: indent, type id, version, name, flags, class data in hex.
std::string dumpTree(const KX::ShowFileItem& item);

// Hex digits with '#' comments to the end of the line, as the .hex fixtures hold them.
std::string bytesFromHexText(const std::string& text);
std::string hex(const std::string& bytes);
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

}  // namespace KXTest
