// Reads hostile parameter block bodies: the first byte picks the block version, the rest is the
// body. Whatever the bytes, reading must end without a fault, and the curve read must evaluate and
// write back.
#include "engine/effects/parameterblock.h"
#include "engine/effects/parametercurve.h"
#include "engine/model/container/blockfile.h"
#include "tests/support/memorycontainer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int version = 1 + data[0] % 5;
    const std::string bytes = KXTest::writeContainer(
        [&](KX::BlockFile& out) {
            out.beginBlock(0xB4799F, version);
            out.writeBytes(data + 1, size - 1);
            out.endBlock();
        },
        "KXCO");

    std::unique_ptr<KX::BlockFile> in = KXTest::openContainer(bytes, "KXCO");
    if (!in || in->nextBlock() < 0)
        return 0;
    KX::ParameterCurve curve;
    std::string variable;
    KX::ParameterBlock::read(*in, in->blockVersion(), curve, variable);

    double sink = 0;
    for (int i = -2; i <= 12; ++i) {
        bool valid;
        const double p = curve.fannedPosition(-3, 7, i, -i, i / 10.0);
        sink += curve.valueAt(valid, p) + curve.curveAt(i / 10.0);
    }
    (void)sink;

    KXTest::writeContainer(
        [&](KX::BlockFile& again) {
            again.beginBlock(0xB4799F, KX::ParameterBlock::version);
            KX::ParameterBlock::write(again, curve, variable);
            again.endBlock();
        },
        "KXCO");
    return 0;
}
