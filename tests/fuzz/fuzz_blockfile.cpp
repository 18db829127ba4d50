// Feeds arbitrary bytes to the container reader, enciphered (a provider that accepts any key
// field) and plain (through an in-memory file), and to the archive string reader.
#include "engine/model/blockfile.h"
#include "engine/model/blockfilekeyprovider.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct AcceptingProvider : KX::BlockFileKeyProvider
{
    static void key(uint8_t out[32])
    {
        for (int i = 0; i < 32; ++i)
            out[i] = static_cast<uint8_t>(i);
    }
    int prepareKeyField(uint8_t field[128], uint8_t payloadKey[32]) override
    {
        for (int i = 0; i < 128; ++i)
            field[i] = 0;
        key(payloadKey);
        return 0;
    }
    int checkKeyField(const uint8_t*, uint8_t payloadKey[32]) override
    {
        key(payloadKey);
        return 0;
    }
};

// Every block, without recursion, read with a mix of primitives chosen by its id.
void walk(KX::BlockFile& f)
{
    for (int guard = 0; guard < 100000; ++guard) {
        const int id = f.nextBlock();
        if (id < 0) {
            if (f.depth() == 0)
                return;
            f.leaveBlock();
            continue;
        }
        for (int i = 0; i < 32 && f.immediateLeft() > 0; ++i) {
            switch ((id + i) & 7) {
            case 0: (void)f.readString(); break;
            case 1: (void)f.readUInt32List(); break;
            case 2: (void)f.readColor(); break;
            case 3: (void)f.readDouble(); break;
            case 4: (void)f.readInt64(); break;
            case 5: (void)f.readBool(); break;
            case 6: (void)f.readRGB(); break;
            default: (void)f.readFloat(); break;
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The reader's diagnostics go to standard output; keep the fuzzer's console readable.
    if (!std::freopen("/dev/null", "w", stdout))
        return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    AcceptingProvider provider;
    {
        KX::BlockFile f;
        if (f.openBuffer(bytes, "", &provider) == 0)
            walk(f);
    }

    static const int fd = ::memfd_create("fuzz_blockfile", MFD_CLOEXEC);
    if (fd >= 0 && ::ftruncate(fd, 0) == 0 &&
        (size == 0 || ::pwrite(fd, data, size, 0) == static_cast<ssize_t>(size))) {
        const std::string path = "/proc/self/fd/" + std::to_string(fd);
        KX::BlockFile f;
        f.openPlain(path);
        walk(f);
        f.openPlain(path);
        f.dump();
    }

    size_t pos = 0;
    std::string text;
    while (pos < size && KX::readArchiveString(bytes, pos, text)) {
    }
    return 0;
}
