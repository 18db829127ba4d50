#pragma once

namespace AnimationEditor {

// The drawing tools. The numbers are those the tool actions carry as their data; None is no
// tool.
enum class ToolId {
    None = 0,
    Polyline = 1,
    Curve = 2,
    Circle = 3,
    ZoomToSelection = 4,
    Rectangle = 5,
    Polygon = 6,
    Star = 7,
    PastePlacement = 8,
    Text = 9,
    Rotate = 10,
    Gradient = 11,
    Beam = 12,
    Select = 13,
    SelectArea = 14,
    Spiral = 15,
    Wave = 16,
    CircularArc = 17,
    RotatedCopies = 18,
    TiledCopies = 19,
    Accentize = 20,
    Pipette = 21,
    Shear = 22,
    Trapezoid = 23,
};

} // namespace AnimationEditor
