#pragma once

#include <cstdint>

namespace KX {

// Fills and checks the 128-byte key field of a container header and yields the 32-byte payload key.
// Negative answers mean refusal. The key field is file-format obfuscation, not protection.
class BlockFileKeyProvider
{
public:
    virtual ~BlockFileKeyProvider() = default;

    // On create: fill `field` and yield the payload key.
    virtual int prepareKeyField(uint8_t field[128], uint8_t payloadKey[32]) = 0;
    // On open: check `field` as read from the file and yield the payload key it stands for.
    virtual int checkKeyField(const uint8_t field[128], uint8_t payloadKey[32]) = 0;
};

}  // namespace KX
