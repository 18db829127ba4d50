// Reads show objects from hostile bytes: the input is the plain payload of an in-memory
// container (enciphered here, so the reader sees exactly these bytes), read block by block
// through the type factory, then copied and written again.
#include "engine/model/blockfile.h"
#include "engine/model/blockfilekeyprovider.h"
#include "engine/model/showfileitem.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace {

class FuzzKeys : public KX::BlockFileKeyProvider
{
public:
    int prepareKeyField(uint8_t field[128], uint8_t payloadKey[32]) override
    {
        for (int i = 0; i < 128; ++i)
            field[i] = static_cast<uint8_t>(i);
        for (int i = 0; i < 32; ++i)
            payloadKey[i] = static_cast<uint8_t>(0x40 + i);
        return 0;
    }
    int checkKeyField(const uint8_t field[128], uint8_t payloadKey[32]) override
    {
        for (int i = 0; i < 128; ++i) {
            if (field[i] != static_cast<uint8_t>(i))
                return -1;
        }
        for (int i = 0; i < 32; ++i)
            payloadKey[i] = static_cast<uint8_t>(0x40 + i);
        return 0;
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The reader's diagnostics about damaged data go to standard output.
    if (!std::freopen("/dev/null", "w", stdout))
        return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzKeys keys;
    std::string container;
    {
        KX::BlockFile w;
        if (w.createBuffer("", &keys) != 1)
            return 0;
        w.writeBytes(data, size);
        if (w.closeBuffer(container) != 0)
            return 0;
    }
    KX::BlockFile r;
    if (r.openBuffer(container, "", &keys) != 0)
        return 0;
    for (int blocks = 0; blocks < 4; ++blocks) {
        const int id = r.nextBlock();
        if (id < 0)
            break;
        std::unique_ptr<KX::ShowFileItem> item(KX::ShowFileItem::create(static_cast<uint32_t>(id)));
        if (item) {
            item->read(r);
            item->resolveLinks();
            std::unique_ptr<KX::ShowFileItem> copy(item->clone());
            item->unresolveLinks();
            KX::BlockFile out;
            if (out.createBuffer("", &keys) == 1) {
                item->write(out);
                std::string written;
                out.closeBuffer(written);
            }
        }
        r.leaveBlock();
    }
    return 0;
}
