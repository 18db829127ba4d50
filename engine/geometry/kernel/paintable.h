#pragma once

namespace KX {

class GradientFill;
struct Vector;

// The drawing back end that paths and other frame objects draw themselves onto (the stage preview
// and the show item painter implement it). Points carry position, colour and flags; control points
// carry opaque black. The fill, when given, colours the piece by position.
class Paintable
{
public:
    virtual ~Paintable() = default;

    // One accent dot at the point, in the point's colour.
    virtual void drawAccent(const Vector& point, double intensity) = 0;
    // One straight piece from the start colour to the end colour.
    virtual void drawLine(const Vector& from, const Vector& to, const GradientFill* fill = nullptr) = 0;
    virtual void drawQuadratic(const Vector& from, const Vector& control, const Vector& to,
                               const GradientFill* fill) = 0;
    virtual void drawCubic(const Vector& from, const Vector& control1, const Vector& control2, const Vector& to,
                           const GradientFill* fill) = 0;
};

}  // namespace KX
