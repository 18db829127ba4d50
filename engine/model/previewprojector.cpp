/*
 * Stores, restores and copies how one projector is drawn in the stage preview, and converts
 * between a scan angle in degrees and the signed scale kept in the block. The block is a plain
 * sequence of values without tags, so writeData and readData must visit the fields in the same
 * order. Numeric ranges are checked while reading; writing stores the fields as they stand.
 */
#include "engine/model/previewprojector.h"

#include "engine/base/storedrange.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/storedvalue.h"
#include "engine/model/typeids.h"

#include <cmath>

namespace KX {

double PreviewProjector::scaleOfScanAngle(double degrees)
{
    // Dividing by 360 halves the angle and turns it into radians in one step: 90 degrees gives
    // tan(45 degrees) / 0.32768, about 3.05.
    return std::tan(degrees * 3.14159265358979323846 / 360.0) / ScanUnit;
}

double PreviewProjector::scanAngleOfScale(double scale)
{
    // fabs drops the mirroring sign, so 1.0 and -1.0 both give about 36.3 degrees; a caller that
    // needs the mirroring must keep the sign itself.
    return 2.0 * std::atan(std::fabs(scale) * ScanUnit) * 180.0 / 3.14159265358979323846;
}

namespace {

// Order and widths must match readPoint: three 8-byte doubles and two 4-byte values make up the
// 32-byte record.
void writePoint(BlockFile& file, const PreviewProjector::StagePoint& p)
{
    file.writeDouble(p.x);
    file.writeDouble(p.y);
    file.writeDouble(p.z);
    file.writeUInt32(p.colour);
    file.writeInt32(p.flags);
}

// A scan scale whose angle the dialog can show (its sign is the mirroring); anything else, not a
// number included, is the default scale.
double checkedScanScale(BlockFile& file, double scale)
{
    const double lowest = PreviewProjector::scaleOfScanAngle(PreviewProjector::MinScanAngle);
    const double highest = PreviewProjector::scaleOfScanAngle(PreviewProjector::MaxScanAngle);
    const double magnitude = std::fabs(scale);
    // Asks whether the value is inside, not outside, because comparisons with a NaN are false and
    // so lead to the correction below. The limits are about 0.0266 and 11.39, so a scale of 0 is
    // corrected too.
    if (magnitude >= lowest && magnitude <= highest)
        return scale;
    file.countCorrectedValue("preview scan angle");
    return 1.0;
}

PreviewProjector::StagePoint readPoint(BlockFile& file)
{
    PreviewProjector::StagePoint p;
    // Dragged on the stage, never typed: held to the coordinate fields' range.
    p.x = readDoubleInRange(file, MinStoredCoordinate, MaxStoredCoordinate, 0.0, "stage position");
    p.y = readDoubleInRange(file, MinStoredCoordinate, MaxStoredCoordinate, 0.0, "stage position");
    p.z = readDoubleInRange(file, MinStoredCoordinate, MaxStoredCoordinate, 0.0, "stage position");
    p.colour = file.readUInt32();
    p.flags = file.readInt32();
    return p;
}

}  // namespace

// Version 2 is the block form that carries the icon; true passes changes on to the parent.
PreviewProjector::PreviewProjector() : ShowFileItem(2, true) {}

void PreviewProjector::writeData(BlockFile& file) const
{
    writePoint(file, position);
    writePoint(file, target);
    file.writeDouble(scanX);
    file.writeDouble(scanY);
    file.writeDouble(rotation);
    file.writeDouble(intensity);
    file.writeBool(showScreen);
    file.writeBool(showBeams);
    file.writeBool(flag3);
    file.writeBool(flag4);
    file.writeString(icon);
}

void PreviewProjector::readData(BlockFile& file)
{
    position = readPoint(file);
    target = readPoint(file);
    // The preview options dialog's ranges.
    scanX = checkedScanScale(file, file.readDouble());
    scanY = checkedScanScale(file, file.readDouble());
    rotation = readDoubleInRange(file, -MaxRotation, MaxRotation, 0.0, "preview rotation");
    intensity = readDoubleInRange(file, 0.0, 1.0, 1.0, "preview intensity");
    showScreen = file.readBool();
    showBeams = file.readBool();
    flag3 = file.readBool();
    flag4 = file.readBool();
    // A version 1 block holds no icon, so nothing is read for it and an icon from before is
    // cleared.
    icon = file.blockVersion() >= 2 ? file.readString() : std::string();
}

void PreviewProjector::copyData(const ShowFileItem& other)
{
    // An item of another class gives null here and leaves the fields as they were.
    const auto* p = dynamic_cast<const PreviewProjector*>(&other);
    if (!p)
        return;
    position = p->position;
    target = p->target;
    scanX = p->scanX;
    scanY = p->scanY;
    rotation = p->rotation;
    intensity = p->intensity;
    showScreen = p->showScreen;
    showBeams = p->showBeams;
    flag3 = p->flag3;
    flag4 = p->flag4;
    icon = p->icon;
}

bool PreviewProjector::acceptsChild(int) const
{
    return false;
}

int PreviewProjector::typeId() const
{
    return TypeId::PreviewProjector;
}

}  // namespace KX
