// Reads hostile bytes as a container holding one compressed point-list block, or one block that
// owns a gradient fill (two-point form for version 3, matrix form otherwise). Whatever the
// bytes, reading must end without a fault and without more points than the data can hold.
#include "engine/geometry/frames/kernelblocks.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/model/container/blockfile.h"
#include "tests/support/memorycontainer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<KX::BlockFile> file = KXTest::openPayload(data, size);
    if (!file)
        return 0;
    KX::BlockFile& in = *file;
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
        KX::readGradientFill(in, fill, in.blockVersion() == 3);
        volatile uint32_t c = fill.colorAt(KX::Vector(123.0, -45.0));
        (void)c;
    }
    in.leaveBlock();
    return 0;
}
