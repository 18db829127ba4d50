// Feeds arbitrary bytes to the container reader, enciphered (a provider that accepts any key
// field) and plain (through an in-memory file), and to the archive string reader.
#include "engine/model/container/blockfile.h"
#include "tests/support/memorycontainer.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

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
    if (std::unique_ptr<KX::BlockFile> f = KXTest::openContainer(bytes))
        walk(*f);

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
