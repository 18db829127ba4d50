// Reads hostile bytes as a container holding one path block (item header, flags, fill, node-list
// sub-blocks of any version). Whatever the bytes, reading must end without a fault, and the path
// read must measure, sample within its point budget and write back.
#include "engine/geometry/frames/path.h"
#include "engine/output/render/rendersettings.h"
#include "engine/model/container/blockfile.h"
#include "tests/support/memorycontainer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<KX::BlockFile> in = KXTest::openPayload(data, size);
    if (!in || in->nextBlock() != KX::Path::kTypeId)
        return 0;
    KX::Path path;
    path.read(*in);
    in->leaveBlock();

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

    KXTest::writeContainer([&](KX::BlockFile& back) { path.write(back); });
    return 0;
}
