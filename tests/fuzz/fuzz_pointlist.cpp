// Reads hostile bytes as a container holding one compressed point-list block, or one block that
// owns a gradient fill (two-point form for version 3, matrix form otherwise). Whatever the
// bytes, reading must end without a fault and without more points than the data can hold.
#include "engine/geometry/gradientfill.h"
#include "engine/geometry/vectorblocks.h"
#include "engine/model/blockfile.h"
#include "engine/model/blockfilekeyprovider.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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
    const int id = in.nextBlock();
    if (id < 0)
        return 0;
    if (id == KX::PointListBlockId) {
        std::vector<KX::Vector> points;
        KX::readPointList(in, points);
        // zlib expands at most about 1032 times; ten bytes per point.
        if (points.size() > ((size + 2) * 1032) / 7 + 1)
            std::abort();
        for (const KX::Vector& p : points)
            if (p.z != 0.0 || (p.colour >> 24) != 0xffu)
                std::abort();
    } else {
        KX::GradientFill fill;
        fill.read(in, in.blockVersion() == 3);
        volatile uint32_t c = fill.colorAt(KX::Vector(123.0, -45.0));
        (void)c;
    }
    in.leaveBlock();
    return 0;
}
