#pragma once

#include "engine/model/blockfile.h"
#include "engine/model/blockfilekeyprovider.h"

#include <functional>
#include <memory>
#include <string>

namespace KXTest {

// A fixed payload key, so tests can keep whole containers in memory.
struct TestKeyProvider : KX::BlockFileKeyProvider
{
    int prepareKeyField(uint8_t field[128], uint8_t payloadKey[32]) override
    {
        for (int i = 0; i < 128; ++i)
            field[i] = static_cast<uint8_t>(i);
        for (int i = 0; i < 32; ++i)
            payloadKey[i] = static_cast<uint8_t>(0x5A ^ i);
        return 0;
    }
    int checkKeyField(const uint8_t field[128], uint8_t payloadKey[32]) override
    {
        for (int i = 0; i < 128; ++i)
            if (field[i] != static_cast<uint8_t>(i))
                return -1;
        for (int i = 0; i < 32; ++i)
            payloadKey[i] = static_cast<uint8_t>(0x5A ^ i);
        return 0;
    }
};

inline TestKeyProvider& testKeys()
{
    static TestKeyProvider provider;
    return provider;
}

// A whole container image whose content `write` produces.
inline std::string writeContainer(const std::function<void(KX::BlockFile&)>& write)
{
    KX::BlockFile f;
    std::string bytes;
    if (f.createBuffer("", &testKeys()) != 1)
        return bytes;
    write(f);
    f.closeBuffer(bytes);
    return bytes;
}

// A container of one block (id 1, the version given) holding what `body` writes as its data.
inline std::string writeBody(const std::function<void(KX::BlockFile&)>& body, int version = 1)
{
    return writeContainer([&](KX::BlockFile& f) {
        f.beginBlock(1, version);
        body(f);
        f.endBlock();
    });
}

// Opens a container image for reading; null when it does not decode.
inline std::unique_ptr<KX::BlockFile> openContainer(const std::string& bytes)
{
    std::unique_ptr<KX::BlockFile> f(new KX::BlockFile);
    if (f->openBuffer(bytes, "", &testKeys()) != 0)
        return nullptr;
    return f;
}

// Opens an image made by writeBody and enters its block.
inline std::unique_ptr<KX::BlockFile> openBody(const std::string& bytes)
{
    auto f = openContainer(bytes);
    if (f && f->nextBlock() != 1)
        return nullptr;
    return f;
}

// The raw data bytes of the block written by writeBody.
inline std::string bodyBytes(const std::string& bytes)
{
    auto f = openBody(bytes);
    if (!f)
        return std::string();
    std::string data(static_cast<size_t>(f->immediateLeft()), '\0');
    f->readBytes(&data[0], data.size());
    return data;
}

}  // namespace KXTest
