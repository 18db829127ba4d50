#pragma once

// In-memory containers for unit tests and fuzz targets. Header-only, as the fuzz targets link
// only the engine.

#include "engine/model/container/blockfile.h"
#include "engine/model/container/blockfilekeyprovider.h"
#include "engine/model/showfileitem.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace KXTest {

// A fixed payload key (0, 1, ... 31) and key field (0xA0 ^ i), so whole containers can stay in
// memory. Any key field opens unless `checkField` is set.
struct TestKeyProvider : KX::BlockFileKeyProvider
{
    bool checkField = false;  // refuse any key field but its own on open
    bool refuseCreate = false;
    bool refuseOpen = false;

    static uint8_t fieldByte(int i) { return static_cast<uint8_t>(0xA0 ^ i); }
    static void key(uint8_t out[32])
    {
        for (int i = 0; i < 32; ++i)
            out[i] = static_cast<uint8_t>(i);
    }

    int prepareKeyField(uint8_t field[128], uint8_t payloadKey[32]) override
    {
        if (refuseCreate)
            return -1;
        for (int i = 0; i < 128; ++i)
            field[i] = fieldByte(i);
        key(payloadKey);
        return 0;
    }
    int checkKeyField(const uint8_t field[128], uint8_t payloadKey[32]) override
    {
        if (refuseOpen)
            return -1;
        for (int i = 0; checkField && i < 128; ++i)
            if (field[i] != fieldByte(i))
                return -1;
        key(payloadKey);
        return 0;
    }
};

inline TestKeyProvider& testKeys()
{
    static TestKeyProvider provider;
    return provider;
}

// A whole container image whose content `write` produces; empty when it cannot be made.
inline std::string writeContainer(const std::function<void(KX::BlockFile&)>& write, const std::string& magic = "")
{
    KX::BlockFile f;
    std::string bytes;
    if (f.createBuffer(magic, &testKeys()) != 1)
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
inline std::unique_ptr<KX::BlockFile> openContainer(const std::string& bytes, const std::string& magic = "")
{
    std::unique_ptr<KX::BlockFile> f(new KX::BlockFile);
    if (f->openBuffer(bytes, magic, &testKeys()) != 0)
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

// Fuzz input as the payload of a container, opened: the reader sees exactly these bytes, block
// headers included.
inline std::unique_ptr<KX::BlockFile> openPayload(const uint8_t* data, size_t size, const std::string& magic = "")
{
    return openContainer(writeContainer([&](KX::BlockFile& f) { f.writeBytes(data, size); }, magic), magic);
}

// The item written as the only top-level block of a container image.
inline std::string writeToBuffer(const KX::ShowFileItem& item)
{
    return writeContainer([&](KX::BlockFile& f) { item.write(f); });
}

// The next block of an open container read through the factory; null when there is none or the
// factory makes nothing for it.
inline std::unique_ptr<KX::ShowFileItem> readNextItem(KX::BlockFile& f)
{
    const int id = f.nextBlock();
    if (id < 0)
        return nullptr;
    std::unique_ptr<KX::ShowFileItem> item(KX::ShowFileItem::create(static_cast<uint32_t>(id)));
    if (!item)
        return nullptr;
    item->read(f);
    f.leaveBlock();
    return item;
}

// The first top-level block of an image read through the factory; null when there is none or
// the factory makes nothing for it. `failed` gets the reader's failed state.
inline std::unique_ptr<KX::ShowFileItem> readFromBuffer(const std::string& bytes, bool* failed = nullptr)
{
    auto f = openContainer(bytes);
    if (!f)
        return nullptr;
    std::unique_ptr<KX::ShowFileItem> item = readNextItem(*f);
    if (item && failed)
        *failed = f->failed();
    return item;
}

// Fuzz input as a container payload, its first block read through the factory.
inline std::unique_ptr<KX::ShowFileItem> readPayloadItem(const uint8_t* data, size_t size, const std::string& magic)
{
    std::unique_ptr<KX::BlockFile> in = openPayload(data, size, magic);
    return in ? readNextItem(*in) : nullptr;
}

}  // namespace KXTest
