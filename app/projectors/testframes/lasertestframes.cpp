/*
 * Builds the patterns shown while lasers are aligned and their colours mapped. Each builder starts
 * from newSketch, which supplies a sequence with one layer and one frame, adds vector objects to
 * that frame and returns the sequence. Paths meant for a single laser carry its index in their
 * node flags, made by directLaserFlags; the others carry 0.
 */
#include "app/projectors/testframes/lasertestframes.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/framepainter.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/colorconversions.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/output/projector/colorsettings.h"
#include "engine/output/projector/lasersettings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Settings {

namespace {

constexpr uint32_t White = 0xFFFFFFFFu;
constexpr uint32_t Black = 0xFF000000u;
constexpr int32_t TestLayerId = 101;

// The sequence is held by the unique_ptr; layer and frame are plain pointers to nodes inside it
// and stay usable as long as it lives.
struct Sketch
{
    std::unique_ptr<KX::Sequence> sequence;
    KX::Layer* layer = nullptr;
    KX::Frame* frame = nullptr;
};

// A sequence holding one named frame and the layer "Testframe" the pattern is drawn on.
Sketch newSketch(const char* frameName)
{
    Sketch s;
    s.sequence = std::make_unique<KX::Sequence>();
    s.layer = new KX::Layer;
    s.layer->setName("Testframe");
    s.layer->setLayerId(TestLayerId);
    s.layer->changed();
    s.sequence->layers()->appendChild(s.layer);
    s.frame = new KX::Frame;
    s.frame->setName(frameName);
    s.sequence->frames()->appendChild(s.frame);
    return s;
}

KX::PathNode node(double x, double y, uint32_t colour, int32_t flags)
{
    KX::PathNode n;
    n.x = x;
    n.y = y;
    n.colourIn = colour;
    n.colourOut = colour;
    n.flags = flags;
    return n;
}

// Without a fill both nodes keep the given colour.
KX::Path* line(double x1, double y1, double x2, double y2, uint32_t colour, int32_t flags,
               const KX::GradientFill* fill = nullptr)
{
    auto* path = new KX::Path;
    path->setNodeList({node(x1, y1, colour, flags), node(x2, y2, colour, flags)});
    if (fill)
        path->applyGradientFill(*fill);
    return path;
}

KX::VectorObject* newObject(KX::Layer* layer)
{
    auto* object = new KX::VectorObject;
    object->setLayer(layer);
    return object;
}

struct Direction
{
    double x, y;
};

// Degrees clockwise from straight up, y up.
Direction direction(double degrees)
{
    const double a = degrees * M_PI / 180.0;
    return {std::sin(a), std::cos(a)};
}

} // namespace

// The index occupies bits 16 to 19, so 0 to 15 are distinct: laser 3 gives 0x30000 beside
// DirectLaserFlag, while 16 would be masked back to 0.
int32_t directLaserFlags(unsigned laser)
{
    return DirectLaserFlag | int32_t((laser << 16) & 0xF0000u);
}

// Rows stay 8000 apart for up to three lasers and move closer from four on. With four the step is
// 21767 / 3 = 7255.7, which puts the last row at 29767 and its marker's end exactly at 32767. A
// single laser skips the division by zero.
double shiftTestFrameRow(unsigned laser, unsigned laserCount)
{
    constexpr double First = 8000.0;
    constexpr double Spacing = 8000.0;
    // The last laser's marker reaches 3000 above its row and must stay below the top edge.
    constexpr double Room = 32767.0 - 3000.0 - First;
    const double step = laserCount > 1 ? std::min(Spacing, Room / double(laserCount - 1)) : Spacing;
    return First + step * laser;
}

std::unique_ptr<KX::Sequence> shiftTestFrame(unsigned laserCount)
{
    Sketch s = newSketch("Shift Test Frame");
    // The short ramp from 0.49 to 0.51 makes a nearly hard edge, about 1310 units wide on the full
    // span of 65535.
    const std::vector<KX::ColorStop> stops = {{0.0, Black}, {0.49, Black}, {0.51, White}, {1.0, White}};
    // A: white on the left half, black on the right; B the other way round; the edge at x = 0.
    KX::GradientFill fillA;
    fillA.setLine(KX::Vector{32767, 0, 0}, KX::Vector{-32768, 0, 0}, stops, KX::GradientFill::Linear,
                  KX::GradientFill::Reflect);
    KX::GradientFill fillB;
    fillB.setLine(KX::Vector{-32768, 0, 0}, KX::Vector{32767, 0, 0}, stops, KX::GradientFill::Linear,
                  KX::GradientFill::Reflect);

    KX::VectorObject* object = newObject(nullptr);
    // The reference pair at 0 and 2000 carries no laser flags; each laser's own pair below repeats
    // it, so shifts show up against it and between the two opposite halves.
    object->appendChild(line(-30000, 0, 30000, 0, White, 0, &fillA));
    object->appendChild(line(-30000, 2000, 30000, 2000, White, 0, &fillB));
    for (unsigned i = 0; i < laserCount; ++i) {
        const double b = shiftTestFrameRow(i, laserCount);
        const int32_t flags = directLaserFlags(i);
        object->appendChild(line(-30000, b, 30000, b, White, flags, &fillA));
        // Vertical marker at x = 0, crossing both of the laser's lines: for row 8000 it runs from
        // 7000 to 11000.
        object->appendChild(line(0, b - 1000, 0, b + 3000, White, flags));
        object->appendChild(line(-30000, b + 2000, 30000, b + 2000, White, flags, &fillB));
    }
    object->setLayer(s.layer);
    s.frame->appendChild(object);
    // The explicit move is needed because a member of a local variable is not moved automatically
    // on return.
    return std::move(s.sequence);
}

std::unique_ptr<KX::Sequence> colorMappingTestFrame(const KX::ColorSettings& lasers, double hue)
{
    Sketch s = newSketch("Color Mapping Test Frame");
    {
        // With the line pointing straight up every direction of the wheel shows its own hue.
        KX::FramePainter painter(s.frame, s.layer);
        // The hues run backwards from red through magenta, blue, cyan, green and yellow; red at
        // both ends closes the wheel without a seam.
        painter.setGradientLine(KX::Vector{0, 0, 0}, KX::Vector{0, 30000, 0},
                                {{0.0, 0xFFFF0000u},
                                 {1.0 / 6, 0xFFFF00FFu},
                                 {1.0 / 3, 0xFF0000FFu},
                                 {0.5, 0xFF00FFFFu},
                                 {2.0 / 3, 0xFF00FF00u},
                                 {5.0 / 6, 0xFFFFFF00u},
                                 {1.0, 0xFFFF0000u}},
                                KX::GradientFill::Angular, KX::GradientFill::Pad);
        painter.circle(255, 255, 0, false, 0, 0, 25000);
    }
    // The same hue, in degrees, picks both the colour and the direction, so the line lies over its
    // own colour on the wheel.
    const uint32_t c = KX::hsvToRgb(KX::Hsv{hue, 1.0, 1.0});
    const Direction d = direction(hue);

    KX::VectorObject* hueLine = newObject(s.layer);
    hueLine->appendChild(line(30000 * d.x, 30000 * d.y, -30000 * d.x, -30000 * d.y, c, 0));
    s.frame->appendChild(hueLine);

    const Direction across1 = direction(hue - 90);
    const Direction across2 = direction(hue + 90);
    KX::VectorObject* ticks = newObject(s.layer);
    for (unsigned i = 0; i < lasers.childCount(); ++i) {
        const KX::LaserSettings* laser = lasers.laser(i);
        // A skipped child still uses up its index, so the flags below keep matching the child
        // positions.
        if (!laser)
            continue;
        // Places the tick along the hue line: curve value 0.5 is the centre, 1 the coloured end at
        // 30000 and 0 the opposite end. For hue 90 and value 0.75, w is 0.25 and the tick stands
        // at (15000, 0), reaching from y = 1500 to y = -1500.
        const double w = laser->hueCurveValue(hue) - 0.5;
        const double mx = 60000 * w * d.x;
        const double my = 60000 * w * d.y;
        ticks->appendChild(line(mx + 1500 * across1.x, my + 1500 * across1.y, mx + 1500 * across2.x,
                                my + 1500 * across2.y, c, directLaserFlags(i)));
    }
    s.frame->appendChild(ticks);

    // Corners sit 120 degrees apart on the wheel's radius: the pure hue, a near black and white.
    // For hue 90 they are (25000, 0), (-12500, 21651) and (-12500, -21651).
    auto* triangle = new KX::Path;
    const Direction t1 = direction(hue - 120);
    const Direction t2 = direction(hue - 240);
    triangle->setNodeList({node(25000 * d.x, 25000 * d.y, c, 0), node(25000 * t1.x, 25000 * t1.y, 0xFF010101u, 0),
                           node(25000 * t2.x, 25000 * t2.y, White, 0)});
    // Joins the white corner back to the hue corner; three nodes alone would give two sides.
    triangle->setFlags(KX::Path::Closed);
    KX::VectorObject* triangleObject = newObject(s.layer);
    triangleObject->appendChild(triangle);
    s.frame->appendChild(triangleObject);
    return std::move(s.sequence);
}

} // namespace Settings
