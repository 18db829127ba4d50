// Reads show objects from hostile bytes: the input is the plain payload of an in-memory
// container (enciphered here, so the reader sees exactly these bytes), read block by block
// through the type factory, then copied and written again.
#include "engine/model/container/blockfile.h"
#include "engine/model/showfileitem.h"
#include "tests/support/memorycontainer.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The reader's diagnostics about damaged data go to standard output.
    if (!std::freopen("/dev/null", "w", stdout))
        return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<KX::BlockFile> file = KXTest::openPayload(data, size);
    if (!file)
        return 0;
    KX::BlockFile& r = *file;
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
            KXTest::writeToBuffer(*item);
        }
        r.leaveBlock();
    }
    return 0;
}
