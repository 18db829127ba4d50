// Reads hostile parameter block bodies: the first byte picks the block version, the rest is the
// body. Whatever the bytes, reading must end without a fault, and the curve read must evaluate and
// write back.
#include "engine/effects/parameterblock.h"
#include "engine/effects/parametercurve.h"
#include "engine/model/blockfile.h"
#include "engine/model/blockfilekeyprovider.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

struct FuzzKeys : KX::BlockFileKeyProvider
{
    int prepareKeyField(uint8_t field[128], uint8_t key[32]) override
    {
        std::memset(field, 0, 128);
        std::memset(key, 3, 32);
        return 0;
    }
    int checkKeyField(const uint8_t*, uint8_t key[32]) override
    {
        std::memset(key, 3, 32);
        return 0;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int version = 1 + data[0] % 5;
    FuzzKeys keys;
    std::string bytes;
    {
        KX::BlockFile out;
        if (out.createBuffer("KXCO", &keys) != 1)
            return 0;
        out.beginBlock(0xB4799F, version);
        out.writeBytes(data + 1, size - 1);
        out.endBlock();
        if (out.closeBuffer(bytes) != 0)
            return 0;
    }

    KX::BlockFile in;
    if (in.openBuffer(bytes, "KXCO", &keys) != 0 || in.nextBlock() < 0)
        return 0;
    KX::ParameterCurve curve;
    std::string variable;
    KX::ParameterBlock::read(in, in.blockVersion(), curve, variable);

    double sink = 0;
    for (int i = -2; i <= 12; ++i) {
        bool valid;
        const double p = curve.fannedPosition(-3, 7, i, -i, i / 10.0);
        sink += curve.valueAt(valid, p) + curve.curveAt(i / 10.0);
    }
    (void)sink;

    KX::BlockFile again;
    if (again.createBuffer("KXCO", &keys) == 1) {
        again.beginBlock(0xB4799F, KX::ParameterBlock::version);
        KX::ParameterBlock::write(again, curve, variable);
        again.endBlock();
        std::string rewritten;
        again.closeBuffer(rewritten);
    }
    return 0;
}
