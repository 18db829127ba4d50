#pragma once

#include "engine/model/showfileitem.h"

#include <string>

namespace KX {

// How a projector is drawn in the 3D stage preview: where it stands, where it aims, its beam
// spread and which passes draw it.
class PreviewProjector : public ShowFileItem
{
public:
    // The stored form of a stage point: the 32-byte vector record of the container (x, y, z,
    // ARGB colour, flags). The geometry library's vector type converts from and to it.
    struct StagePoint
    {
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        uint32_t colour = 0xFF000000;
        int32_t flags = 0;
        bool operator==(const StagePoint& o) const
        {
            return x == o.x && y == o.y && z == o.z && colour == o.colour && flags == o.flags;
        }
    };

    PreviewProjector();

    // The preview options dialog's ranges: scan angles in degrees, rotation in degrees. A scan
    // scale's magnitude is tan(half the scan angle) / ScanUnit; its sign is the mirroring.
    static constexpr double MinScanAngle = 1.0;
    static constexpr double MaxScanAngle = 150.0;
    static constexpr double MaxRotation = 180.0;
    static constexpr double ScanUnit = 0.32768;
    static double scaleOfScanAngle(double degrees);  // the unmirrored scale
    static double scanAngleOfScale(double scale);

    // Plain fields; whoever edits them holds the item's WriteLocker meanwhile and reports the
    // change with changed().
    StagePoint position;
    StagePoint target;
    double scanX = 1.0;  // tan(scan angle x pi / 360) / 0.32768, negated when mirrored
    double scanY = 1.0;
    double rotation = 0.0;  // degrees
    double intensity = 1.0;
    bool showScreen = false;
    bool showBeams = true;
    bool flag3 = true;
    bool flag4 = true;
    std::string icon;  // PNG bytes

    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;
};

}  // namespace KX
