// Reads hostile bytes as a container holding one path block (item header, flags, fill, node-list
// sub-blocks of any version). Whatever the bytes, reading must end without a fault, and the path
// read must measure, sample within its point budget and write back.
#include "engine/geometry/path.h"
#include "engine/geometry/rendersettings.h"
#include "engine/model/blockfile.h"
#include "engine/model/blockfilekeyprovider.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct FuzzKeys : KX::BlockFileKeyProvider
{
    int prepareKeyField(uint8_t field[128], uint8_t key[32]) override
    {
        std::memset(field, 0, 128);
        std::memset(key, 5, 32);
        return 0;
    }
    int checkKeyField(const uint8_t*, uint8_t key[32]) override
    {
        std::memset(key, 5, 32);
        return 0;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzKeys keys;
    std::string bytes;
    {
        // The input becomes the container's payload as it stands, block headers included.
        KX::BlockFile out;
        if (out.createBuffer("", &keys) != 1)
            return 0;
        out.writeBytes(data, size);
        if (out.closeBuffer(bytes) != 0)
            return 0;
    }
    KX::BlockFile in;
    if (in.openBuffer(bytes, "", &keys) != 0)
        return 0;
    if (in.nextBlock() != KX::Path::kTypeId)
        return 0;
    KX::Path path;
    path.read(in);
    in.leaveBlock();

    if (path.nodeCount() > 100000)
        std::abort();  // a small input cannot hold that many nodes
    volatile double l = path.length3D() + path.length2D();
    (void)l;
    KX::RenderSettings settings;
    settings.pointsPerSecond = 5000;
    KX::OutputPartList parts;
    path.render(settings, parts);
    for (const auto& part : parts)
        if (part.size() > settings.pointBudget())
            std::abort();

    KX::BlockFile back;
    if (back.createBuffer("", &keys) == 1) {
        path.write(back);
        std::string written;
        back.closeBuffer(written);
    }
    return 0;
}
