#pragma once

#include "engine/geometry/kernel/colorstop.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/geometry/kernel/vector.h"

#include <cstdint>
#include <vector>

namespace KX {

class Frame;
class Layer;
class Path;

// Turns pen-style drawing (move, line, cubic curve, close, separate line, circle) into vector
// objects with paths appended to a frame. A short-lived value made for one drawing job: the
// objects it makes belong to the frame. Without a frame every drawing call does nothing.
//
// Colours arrive as red, green and blue integers of which the low byte counts and become
// opaque; Bézier handles are opaque black. Every node gets the painter's current z.
class FramePainter
{
  public:
    FramePainter(Frame* frame, Layer* layer);
    ~FramePainter();
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;

    // Stored only; switches gradient colouring off.
    void setOptions(int a, int b, int c, int d);
    // Lays the fill along the line and switches gradient colouring on.
    void setGradientLine(const Vector& start, const Vector& end, const std::vector<ColorStop>& stops,
                         int32_t mode, int32_t spread);
    void setZ(double z) { m_z = z; }

    // Ends the current path; the next lineTo or curveTo starts a new object at (x, y).
    void moveTo(double x, double y);
    void lineTo(int red, int green, int blue, double x, double y);
    void curveTo(int red, int green, int blue, double x1, double y1, double x2, double y2, double x3,
                 double y3);
    // Closes the current path, which stays current.
    void closePath();
    // Separate objects; the current path is untouched.
    void line(int red, int green, int blue, double x1, double y1, double x2, double y2);
    void circle(int red, int green, int blue, bool reversed, double cx, double cy, double radius);

    Path* currentPath() const { return m_currentPath; }
    bool gradientColoring() const { return m_gradientColoring; }
    double z() const { return m_z; }

  private:
    void startPath(uint32_t colour);
    // A new vector object on the painter's layer holding the path, appended to the frame.
    void addObject(Path* path);

    Frame* m_frame;
    Layer* m_layer;
    Vector m_pen;
    Path* m_currentPath = nullptr;
    double m_z = 0.0;
    GradientFill m_fill;
    int m_options[4] = {0, 0, 0, 0};
    bool m_gradientColoring = false;
};

} // namespace KX
