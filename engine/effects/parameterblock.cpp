#include "engine/effects/parameterblock.h"

#include "engine/effects/parametercurve.h"
#include "engine/model/container/blockfile.h"

#include <cstdint>

namespace KX {

void ParameterBlock::write(BlockFile& file, const ParameterCurve& c, const std::string& variableName)
{
    file.writeInt32(static_cast<int32_t>(c.sourceKind_));
    file.writeDouble(c.startValue_);
    file.writeDouble(c.endValue_);
    file.writeDouble(c.repetition_);
    file.writeInt32(static_cast<int32_t>(c.repeatMode_));
    file.writeDouble(c.shift_);
    file.writeInt32(static_cast<int32_t>(c.waveformType_));
    file.writeInt32(static_cast<int32_t>(c.sampling_));
    // Four words whose little-endian bytes are the key in order.
    for (int w = 0; w < 4; ++w) {
        const uint8_t* b = c.randomKey_.data() + 4 * w;
        file.writeUInt32(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    }
    file.writeBool(c.smoothCurves_);
    file.writeInt32(static_cast<int32_t>(c.fanType_));
    file.writeDouble(c.fanAmount_);
    file.writeString(variableName);

    const ParameterDescriptor& d = c.descriptor_;
    file.writeDouble(d.step);
    file.writeBool(d.clamp);
    file.writeDouble(d.minimum);
    file.writeDouble(d.maximum);
    file.writeDouble(d.defaultStart);
    file.writeDouble(d.defaultEnd);
    file.writeString(d.unit);

    file.writeInt32(static_cast<int32_t>(c.points_.size()));
    for (const ParameterPoint& p : c.points_) {
        file.writeDouble(p.position);
        file.writeDouble(p.value);
        file.writeDouble(p.handle1Position);
        file.writeDouble(p.handle1Value);
        file.writeDouble(p.handle2Position);
        file.writeDouble(p.handle2Value);
        file.writeInt32(static_cast<int32_t>(p.kind));
    }
}

bool ParameterBlock::read(BlockFile& file, int blockVersion, ParameterCurve& c, std::string& variableName)
{
    c.sourceKind_ = static_cast<uint32_t>(file.readInt32());
    c.startValue_ = file.readDouble();
    c.endValue_ = file.readDouble();
    c.repetition_ = file.readDouble();
    c.repeatMode_ = static_cast<uint32_t>(file.readInt32());
    c.shift_ = file.readDouble();
    c.waveformType_ = static_cast<uint32_t>(file.readInt32());
    c.sampling_ = static_cast<uint32_t>(file.readInt32());
    for (int w = 0; w < 4; ++w) {
        const uint32_t word = file.readUInt32();
        for (int i = 0; i < 4; ++i)
            c.randomKey_[4 * w + i] = static_cast<uint8_t>(word >> (8 * i));
    }
    c.smoothCurves_ = file.readBool();
    if (blockVersion >= 3) {
        c.fanType_ = static_cast<uint32_t>(file.readInt32());
        c.fanAmount_ = file.readDouble();
    }
    if (blockVersion >= 4)
        variableName = file.readString();

    ParameterDescriptor d;
    d.step = file.readDouble();
    d.clamp = file.readBool();
    d.minimum = file.readDouble();
    d.maximum = file.readDouble();
    d.defaultStart = file.readDouble();
    d.defaultEnd = file.readDouble();
    d.unit = file.readString();
    c.descriptor_ = d;

    // The count comes from the data: it must fit the bytes left before anything is allocated.
    const int64_t count = file.readInt32();
    const int64_t each = blockVersion <= 1 ? legacyPointBytes : pointBytes;
    if (file.failed() || count < 0 || count * each > static_cast<int64_t>(file.immediateLeft())) {
        c.resetPath();
        return false;
    }

    std::vector<ParameterPoint> points(static_cast<size_t>(count));
    for (ParameterPoint& p : points) {
        if (blockVersion <= 1) {
            p.position = file.readDouble();
            p.value = file.readDouble();
            const int32_t kind = file.readInt32();
            // Old paths knew only linear segments (1) and curves; handles sit on the point.
            p.kind = kind == 1 ? 2 : ParameterPoint::Curve;
            p.handle1Position = p.handle2Position = p.position;
            p.handle1Value = p.handle2Value = p.value;
        } else {
            p.position = file.readDouble();
            p.value = file.readDouble();
            p.handle1Position = file.readDouble();
            p.handle1Value = file.readDouble();
            p.handle2Position = file.readDouble();
            p.handle2Value = file.readDouble();
            p.kind = static_cast<uint32_t>(file.readInt32());
        }
    }
    c.setPoints(std::move(points));
    return !file.failed();
}

}  // namespace KX
