/*
 * Converts a parameter's curve to and from its stored block. The fields carry no names, so write
 * and read must keep the same order; write produces the newest layout, while read also accepts
 * older versions with fewer fields. Reading settles the descriptor's bounds first and then checks
 * start, end and path values against them. The path comes last, preceded by its point count, and
 * is replaced by the default path when that count cannot be right.
 */
#include "engine/effects/parameterblock.h"

#include "engine/effects/parametercurve.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/storedvalue.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <cstdint>

namespace KX {

namespace {

// The widest range the range dialog accepts.
constexpr double kMaximumBound = 1e18;

}  // namespace

void ParameterBlock::write(BlockFile& file, const ParameterCurve& c, const std::string& variableName)
{
    // Unsigned settings go out as int32 and are cast back in read, which restores the same 32
    // bits.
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
        // Shifting makes the result independent of the machine's byte order: key bytes 01 02 03 04
        // become the word 0x04030201.
        file.writeUInt32(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    }
    file.writeBool(c.smoothCurves_);
    // Read expects the two fan fields from version 3 on and the variable name from version 4 on.
    // Another new field needs a higher Parameter::classVersion and a version test of its own in
    // read.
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
    // Start and end precede their bounds in the block, so they wait in locals until the descriptor
    // has been read.
    const double startValue = file.readDouble();
    const double endValue = file.readDouble();
    c.repetition_ = readDoubleInRange(file, -ParameterCurve::maximumRepetition, ParameterCurve::maximumRepetition, 1,
                                      "parameter repetition");
    c.repeatMode_ = static_cast<uint32_t>(file.readInt32());
    c.shift_ = readDoubleInRange(file, -1, 1, 0, "parameter shift");
    c.waveformType_ = static_cast<uint32_t>(file.readInt32());
    c.sampling_ = uint32_t(readInt32InRange(file, 0, int32_t(ParameterCurve::maximumSampling), "parameter sampling"));
    for (int w = 0; w < 4; ++w) {
        const uint32_t word = file.readUInt32();
        // Undoes the packing in write: the lowest byte of each word comes first.
        for (int i = 0; i < 4; ++i)
            c.randomKey_[4 * w + i] = static_cast<uint8_t>(word >> (8 * i));
    }
    c.smoothCurves_ = file.readBool();
    // In older blocks the descriptor follows the smooth flag directly; reading fan fields there
    // would shift every later field.
    if (blockVersion >= 3) {
        c.fanType_ = static_cast<uint32_t>(file.readInt32());
        c.fanAmount_ = readDoubleInRange(file, -1, 1, 0, "parameter fan amount");
    }
    if (blockVersion >= 4)
        variableName = file.readString();

    // The range as the range dialog allows it: finite, within +-1e18 and not upside down, so
    // that every value clamped into it, and every step the editors take, is a number.
    const ParameterDescriptor defaults;
    ParameterDescriptor d;
    // Held back because its limit and its substitute depend on the bounds, which come later in the
    // block. With bounds -100 and 100, a step of 0 is replaced by 200 / 20 = 10.
    const double step = file.readDouble();
    d.clamp = file.readBool();
    d.minimum = readDoubleInRange(file, -kMaximumBound, kMaximumBound, defaults.minimum, "parameter minimum");
    d.maximum = readDoubleInRange(file, -kMaximumBound, kMaximumBound, defaults.maximum, "parameter maximum");
    // Bounds of 100 and -100 are exchanged to -100 and 100 and counted as one correction. This
    // must precede the checks below, which take them as lower and upper limit.
    if (d.minimum > d.maximum) {
        std::swap(d.minimum, d.maximum);
        file.countCorrectedValue("parameter range");
    }
    // A step that is not positive would stall the editors: it counts as missing.
    d.step = checkedStored(file, step > 0 ? step : std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::min(),
                           std::max(d.maximum - d.minimum, std::numeric_limits<double>::min()),
                           (d.maximum - d.minimum) / 20, "parameter step");
    d.defaultStart = checkedStored(file, file.readDouble(), d.minimum, d.maximum, d.minimum, "parameter default start");
    d.defaultEnd = checkedStored(file, file.readDouble(), d.minimum, d.maximum, d.maximum, "parameter default end");
    d.unit = file.readString();
    // Filled in a local and assigned whole, so the curve does not hold a descriptor with only some
    // of its fields checked.
    c.descriptor_ = d;
    // The substitute is the default start, which has itself just been checked against the same
    // bounds; the end value works likewise.
    c.startValue_ = checkedStored(file, startValue, d.minimum, d.maximum, d.defaultStart, "parameter start value");
    c.endValue_ = checkedStored(file, endValue, d.minimum, d.maximum, d.defaultEnd, "parameter end value");

    // The count comes from the data: it must fit the bytes left before anything is allocated.
    const int64_t count = file.readInt32();
    // A legacy point is two doubles and an int32; a current one has four more doubles for its
    // handles.
    const int64_t each = blockVersion <= 1 ? legacyPointBytes : pointBytes;
    // A negative count must be caught before the cast to size_t, which would turn it into a huge
    // size. The product is formed in 64 bits, so a large count cannot wrap round and pass. Zero
    // passes and gives an empty list.
    if (file.failed() || count < 0 || count * each > static_cast<int64_t>(file.immediateLeft())) {
        c.resetPath();
        return false;
    }

    // Points and handles share the limits 0 to 1 along the progress, and the descriptor's bounds
    // for their values.
    auto position = [&file](const char* field) { return readDoubleInRange(file, 0, 1, 0, field); };
    auto value = [&file, &d](const char* field) {
        return readDoubleInRange(file, d.minimum, d.maximum, d.minimum, field);
    };
    std::vector<ParameterPoint> points(static_cast<size_t>(count));
    for (ParameterPoint& p : points) {
        if (blockVersion <= 1) {
            p.position = position("parameter point position");
            p.value = value("parameter point value");
            const int32_t kind = file.readInt32();
            // Old paths knew only linear segments (1) and curves; handles sit on the point.
            p.kind = kind == 1 ? 2 : ParameterPoint::Curve;
            p.handle1Position = p.handle2Position = p.position;
            p.handle1Value = p.handle2Value = p.value;
        } else {
            p.position = position("parameter point position");
            p.value = value("parameter point value");
            p.handle1Position = position("parameter handle position");
            p.handle1Value = value("parameter handle value");
            p.handle2Position = position("parameter handle position");
            p.handle2Value = value("parameter handle value");
            p.kind = static_cast<uint32_t>(file.readInt32());
        }
    }
    // The list is built apart and moved in whole, so the curve keeps its former path until the
    // loop is done.
    c.setPoints(std::move(points));
    // The loop does not stop at a read failure, so success is decided here, after the last point.
    return !file.failed();
}

}  // namespace KX
