#pragma once

#include "engine/model/container/blockfilekeyprovider.h"

#include <array>
#include <cstdint>

namespace KX {

// The key provider of the program's own documents.
//
// This obfuscates the file format; it does not protect anything: every constant it uses is in
// the program, there is no password, and anyone holding the program can read every document.
//
// Key field (128 bytes):
//   0..3    "KXKF"
//   4..7    layout version, uint32 little-endian, 1
//   8..39   salt: 32 bytes from the operating system's random source, new for every container
//   40..71  check value: HMAC-SHA256(program key, "check" + bytes 0..39 + bytes 72..127)
//   72..127 zero, reserved
// Payload key = HMAC-SHA256(program key, salt); the program key is the built-in 32-byte constant
// of defaultkeyprovider.cpp unless another is set. A fresh salt gives every container its own
// keystream. No state changes while containers are read or written, so one instance may serve
// several threads; set the program key before any container is used. Key material is never
// logged.
class DefaultKeyProvider : public BlockFileKeyProvider
{
public:
    DefaultKeyProvider();
    // The built-in program key (part of the file format of every existing document).
    static std::array<uint8_t, 32> builtInProgramKey();
    void setProgramKey(const std::array<uint8_t, 32>& key) { m_programKey = key; }

    // 0, or -1 when the random source fails.
    int prepareKeyField(uint8_t field[128], uint8_t payloadKey[32]) override;
    // 0; -1 for a field that is not ours or is damaged; -2 for a newer layout version.
    int checkKeyField(const uint8_t field[128], uint8_t payloadKey[32]) override;

private:
    std::array<uint8_t, 32> m_programKey;
};

}  // namespace KX
