/*
 * Builds the node lists, guides and prompts of seven drawing tools on top of ShapeTool: ellipse,
 * rectangle, polygon, star, spiral, wave and circular arc. Each buildNodes() computes the outline
 * afresh from the placed points; the three-point shapes use provisional values until the third
 * point is being placed. Curves are written as an anchor followed by two handles per cubic
 * segment. The arc tool departs from the common path: when its first point meets the end of an
 * existing path, it edits that object in place from a saved copy, and so has its own preview,
 * commit and reset steps.
 */
#include "app/animationeditor/tools/shapetools.h"

#include "app/animationeditor/tools/crosshairitem.h"
#include "app/animationeditor/tools/rayitem.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/typeids.h"

#include <QApplication>
#include <QInputDialog>

#include <algorithm>
#include <cmath>

namespace AnimationEditor {

namespace {

// Bezier handle factor of a quarter ellipse as the saved files have always used it.
constexpr double kCircleHandle = 0.551784;

} // namespace

double startAngle(const Node& centre, const Node& point)
{
    return std::atan2(point.y - centre.y, point.x - centre.x);
}

// Half the angle between the start ray and the pointer, folded into 0..pi/2.
double foldedHalfAngle(const Node& centre, const Node& radius, const Node& third)
{
    // The raw difference may run the long way round. Rays at 170 and -170 degrees differ by -340,
    // half of that is 170 in size, and the fold gives 10, half of the true 20 degrees between
    // them.
    const double a0 = startAngle(centre, radius);
    const double a3 = startAngle(centre, third);
    const double m = std::fabs((a3 - a0) / 2);
    return m > M_PI / 2 ? M_PI - m : m;
}

// The start ray turned by one corner step towards the side the pointer is on (+1 or -1).
int nextCornerSide(const Node& centre, const Node& radius, const Node& third)
{
    const double a0 = startAngle(centre, radius);
    const double a3 = startAngle(centre, third);
    const double h = (a3 - a0) / 2;
    // A half difference beyond a quarter turn means the short way runs in the other direction, so
    // the sign flips. From 170 to -170 degrees h is -170 and the result is +1; a pointer on the
    // start ray also gives +1.
    return (h < 0) != (std::fabs(h) > M_PI / 2) ? -1 : 1;
}

int threeClickThreshold()
{
    // Four times the usual travel, so a click that wobbles a little does not place the next point
    // of a multi-click shape as well.
    return 4 * QApplication::startDragDistance();
}

namespace {

QPointF at(const Node& p)
{
    return QPointF(p.x, p.y);
}

double distance2D(const Node& a, const Node& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Polygon and star: the centre cross; while the radius is placed its circle and the start ray,
// then the ray to the neighbouring corner of `count` on the pointer's side.
void placeRadialGuides(ToolGuides& guides, int state, const Node& centre, const Node& radius, const Node& third,
                       int count)
{
    guides.cross(0, true, at(centre));
    if (state == 1) {
        guides.circle(1, at(centre), distance2D(centre, radius));
        guides.ray(2, at(centre), startAngle(centre, radius));
    } else if (state == 2) {
        // One step towards the pointer, 72 degrees for a count of 5. Slots 1 and 2 are not touched
        // here, since the radius and the start ray are fixed by now.
        const double step = nextCornerSide(centre, radius, third) * 2 * M_PI / count;
        guides.ray(3, at(centre), startAngle(centre, radius) + step);
    }
}

} // namespace

// --- Circle -------------------------------------------------------------------------------------

ToolCircle::ToolCircle(ToolHost& host)
    : ShapeTool(host, QT_TRANSLATE_NOOP("AnimationEditor::ShapeTool", "Circle Object"),
                QT_TRANSLATE_NOOP("AnimationEditor::ShapeTool", "Circle Path"))
{
    start();
}

void ToolCircle::colorChanged()
{
    if (state() == 0)
        return;
    // anchor() takes its colour from the moving point, so changing that one recolours the anchors
    // on the rebuild. The handles keep the fixed colour that buildNodes() gives them.
    setMovingColour(host().style().pathColor());
    updatePreview();
}

KX::PathNodeList ToolCircle::buildNodes() const
{
    const Node& a = point(0);
    const Node& b = point(1);
    double rx = std::fabs(b.x - a.x), ry = std::fabs(b.y - a.y);
    // Shift takes the larger extent for both axes before the corner mode halves them. Without
    // Shift, corners (0, 0) and (100, 40) give centre (50, 20) and radii 50 and 20; with Ctrl the
    // first point is the centre and the radii are 100 and 40.
    if (shift())
        rx = ry = std::max(rx, ry);
    double cx = a.x, cy = a.y;
    if (!fromCentre()) {
        cx = (a.x + b.x) / 2;
        cy = (a.y + b.y) / 2;
        rx /= 2;
        ry /= 2;
    }
    const double k = kCircleHandle;
    // Offsets from the centre, starting at the left and running through the -y side. Every third
    // entry is an anchor on an axis, and the two after it are the handles towards the next anchor;
    // the last two lead back to entry 0 because the path is closed.
    const double table[12][2] = {{-rx, 0},      {-rx, -k * ry}, {-k * rx, -ry}, {0, -ry},
                                 {k * rx, -ry}, {rx, -k * ry},  {rx, 0},        {rx, k * ry},
                                 {k * rx, ry},  {0, ry},        {-k * rx, ry},  {-rx, k * ry}};
    KX::PathNodeList nodes;
    for (int i = 0; i < 12; ++i) {
        KX::PathNode n = anchor(cx + table[i][0], cy + table[i][1], false);
        if (i % 3 == 0) {
            n.flags = KX::PathNode::CurveStart;
        } else {
            n.colourIn = n.colourOut = 0xff000000u;
            n.flags = KX::PathNode::Handle;
        }
        nodes.push_back(n);
    }
    return nodes;
}

QString ToolCircle::prompt() const
{
    if (state() == 0)
        return fromCentre() ? tr("Select center of ellipse.") : tr("Select first corner of ellipse bounding rectangle.");
    return fromCentre() ? tr("Select radius of ellipse.") : tr("Select second corner of ellipse bounding rectangle.");
}

// --- Rectangle ----------------------------------------------------------------------------------

ToolRect::ToolRect(ToolHost& host)
    : ShapeTool(host, QT_TRANSLATE_NOOP("AnimationEditor::ShapeTool", "Rectangle"),
                QT_TRANSLATE_NOOP("AnimationEditor::ShapeTool", "Rectangle"))
{
    start();
}

KX::PathNodeList ToolRect::buildNodes() const
{
    const Node& f = point(0);
    double dx = point(1).x - f.x, dy = point(1).y - f.y;
    // The shorter side grows to the length of the longer one and keeps its direction: 100 by -40
    // becomes 100 by -100.
    if (shift()) {
        // A zero side takes the negative sign.
        if (std::fabs(dx) > std::fabs(dy))
            dy = dy > 0 ? std::fabs(dx) : -std::fabs(dx);
        else if (std::fabs(dy) > std::fabs(dx))
            dx = dx > 0 ? std::fabs(dy) : -std::fabs(dy);
    }
    // From the centre, the opposite corner is the pointer mirrored at the first point: centre (10,
    // 10) with a drag of 5 and 3 spans 5..15 and 7..13.
    const double ax = fromCentre() ? f.x - dx : f.x, ay = fromCentre() ? f.y - dy : f.y;
    const double bx = f.x + dx, by = f.y + dy;
    const double x0 = std::min(ax, bx), x1 = std::max(ax, bx), y0 = std::min(ay, by), y1 = std::max(ay, by);
    return {anchor(x0, y0, true), anchor(x1, y0, true), anchor(x1, y1, true), anchor(x0, y1, true)};
}

QString ToolRect::prompt() const
{
    if (state() == 0)
        return fromCentre() ? tr("Select center of rectangle.") : tr("Select first corner of rectangle.");
    return fromCentre() ? tr("Select corner of rectangle.") : tr("Select second corner of rectangle.");
}

// --- Polygon ------------------------------------------------------------------------------------

ToolPolygon::ToolPolygon(ToolHost& host)
    : ShapeTool(host, QT_TRANSLATE_NOOP("AnimationEditor::ShapeTool", "Polygon Object"),
                QT_TRANSLATE_NOOP("AnimationEditor::ShapeTool", "Polygon Path"))
{
    start();
}

void ToolPolygon::chooseCornerCount(int corners)
{
    m_chosenCount = std::clamp(corners, 3, 40);
    m_countChosen = true;
}

void ToolPolygon::askNumberOfCorners(QWidget* parent, int& stored)
{
    // The drawing in progress is dropped before the modal dialog opens. Cancelling changes neither
    // the count nor `stored`, which is the dialog's initial value and takes the new count on
    // acceptance.
    reset();
    bool ok = false;
    const int corners = QInputDialog::getInt(parent, tr("Draw Polygon"), tr("Corners"), stored, 3, 40, 1, &ok);
    if (!ok)
        return;
    chooseCornerCount(corners);
    stored = m_chosenCount;
}

int ToolPolygon::cornerCount() const
{
    if (state() < 2)
        return m_countChosen ? m_chosenCount : 20;
    // The pointer stands for the neighbouring corner: 72 degrees from the start ray give a half
    // angle of 36, and 180 / 36 = 5 corners. The lower bound on the angle limits the result to 20
    // and avoids a division by zero; a pointer opposite the start ray would give 2 and is raised
    // to 3.
    const double g = foldedHalfAngle(point(0), point(1), point(2));
    return std::max(3, int(M_PI / std::max(M_PI / 20, g) + 0.5));
}

KX::PathNodeList ToolPolygon::buildNodes() const
{
    const Node& m = point(0);
    const double r = std::hypot(point(1).x - m.x, point(1).y - m.y);
    const int n = cornerCount();
    double angle = std::atan2(point(1).y - m.y, point(1).x - m.x);
    KX::PathNodeList nodes;
    for (int i = 0; i < n; ++i, angle += 2 * M_PI / n)
        nodes.push_back(anchor(m.x + r * std::cos(angle), m.y + r * std::sin(angle), true));
    return nodes;
}

void ToolPolygon::placeGuides(ToolGuides& guides) const
{
    placeRadialGuides(guides, state(), point(0), point(1), point(2), cornerCount());
}

QString ToolPolygon::prompt() const
{
    switch (state()) {
    case 0:
        return tr("Select center of polygon.");
    case 1:
        return tr("Select radius and start angle of polygon.");
    default:
        return tr("Select number of polygon vertices.");
    }
}

int ToolPolygon::dragThreshold() const
{
    return threeClickThreshold();
}

// --- Star ---------------------------------------------------------------------------------------

ToolStar::ToolStar(ToolHost& host)
    : ShapeTool(host, QT_TRANSLATE_NOOP("AnimationEditor::ShapeTool", "Star Object"),
                QT_TRANSLATE_NOOP("AnimationEditor::ShapeTool", "Star Path"))
{
    start();
}

void ToolStar::chooseProngCount(int prongs)
{
    // Kept as nodes, not prongs: each prong has an outer and an inner node, so 5 prongs are stored
    // as 10.
    m_chosenCount = 2 * std::clamp(prongs, 3, 40);
    m_countChosen = true;
}

void ToolStar::askNumberOfProngs(QWidget* parent, int& stored)
{
    reset();
    bool ok = false;
    const int prongs = QInputDialog::getInt(parent, tr("Draw Star"), tr("Prongs"), stored, 3, 40, 1, &ok);
    if (!ok)
        return;
    chooseProngCount(prongs);
    stored = m_chosenCount / 2;
}

int ToolStar::nodeCount() const
{
    if (m_countChosen)
        return m_chosenCount;
    if (state() < 2)
        return 12;
    const double g = foldedHalfAngle(point(0), point(1), point(2));
    // The pointer marks the first inner node: 30 degrees from the start ray give a half angle of
    // 15 and 12 nodes. The result lies between 6 and 40, and an odd one is raised, as 15 to 16, so
    // that outer and inner nodes still alternate where the path closes.
    const int k = std::max(6, int(M_PI / std::max(M_PI / 40, g) + 0.5));
    return k + (k & 1);
}

KX::PathNodeList ToolStar::buildNodes() const
{
    const Node& m = point(0);
    const double outer = std::hypot(point(1).x - m.x, point(1).y - m.y);
    // Until the third point is being placed both radii are equal, so the preview is a regular
    // polygon of nodeCount() corners.
    const double inner = state() < 2 ? outer : std::hypot(point(2).x - m.x, point(2).y - m.y);
    const int n = nodeCount();
    double angle = std::atan2(point(1).y - m.y, point(1).x - m.x);
    KX::PathNodeList nodes;
    for (int i = 0; i < n; ++i, angle += 2 * M_PI / n) {
        const double r = i % 2 ? inner : outer;
        nodes.push_back(anchor(m.x + r * std::cos(angle), m.y + r * std::sin(angle), true));
    }
    return nodes;
}

void ToolStar::placeGuides(ToolGuides& guides) const
{
    placeRadialGuides(guides, state(), point(0), point(1), point(2), nodeCount());
    if (state() == 2)
        guides.circle(4, at(point(0)), distance2D(point(0), point(2)));
}

QString ToolStar::prompt() const
{
    switch (state()) {
    case 0:
        return tr("Select center of star.");
    case 1:
        return tr("Select outer radius and end angle of star.");
    default:
        return m_countChosen ? tr("Select inner radius.") : tr("Select inner radius and number of prongs.");
    }
}

int ToolStar::dragThreshold() const
{
    return threeClickThreshold();
}

// --- Spiral -------------------------------------------------------------------------------------

namespace {
// More windings than this cannot be told apart on a laser; it also bounds the node count.
constexpr int kMaxSpiralQuarters = 4 * 100;
} // namespace

ToolSpiral::ToolSpiral(ToolHost& host)
    : ShapeTool(host, QT_TRANSLATE_NOOP("AnimationEditor::ShapeTool", "Spiral"),
                QT_TRANSLATE_NOOP("AnimationEditor::ShapeTool", "Spiral"), false)
{
    start();
}

int ToolSpiral::quarterTurns() const
{
    const double length = std::hypot(point(1).x - point(0).x, point(1).y - point(0).y);
    if (length == 0)
        return 0;
    if (state() < 2)
        return 8;
    const double spacing = std::hypot(point(2).x - point(0).x, point(2).y - point(0).y);
    if (spacing == 0)
        return kMaxSpiralQuarters;
    // The third point's distance from the centre is the gap between windings, and the count is
    // rounded to whole turns: radius 100 and gap 30 give 3.83, hence 3 windings or 12 quarters.
    // The cap comes before the conversion to int, so a tiny gap cannot overflow it. A gap above
    // twice the radius gives 0 and an empty node list.
    const double windings = std::min(length / spacing + 0.5, double(kMaxSpiralQuarters / 4));
    return 4 * int(windings);
}

KX::PathNodeList ToolSpiral::buildNodes() const
{
    const int q = quarterTurns();
    if (q == 0)
        return {};
    const Node& m = point(0);
    const double ux = point(1).x - m.x, uy = point(1).y - m.y;
    const double length = std::hypot(ux, uy);
    // The spiral turns towards the side of the radius the third point lies on.
    double d = 1;
    if (state() >= 2 && ux * (point(2).y - m.y) - uy * (point(2).x - m.x) < 0)
        d = -1;
    double start = std::atan2(uy, ux);
    // phi, and with it rho, runs negative in this direction, which would point the ray backwards.
    // The extra half turn cancels that, so the spiral still ends on the second point.
    if (d < 0)
        start += M_PI;
    const double a = length / (q * M_PI / 2);
    auto anchorAt = [&](int i, double& x, double& y, double& tx, double& ty) {
        const double phi = i * (M_PI / 2) * d;
        const double rho = a * phi;
        const double c = std::cos(start + phi), s = std::sin(start + phi);
        x = m.x + rho * c;
        y = m.y + rho * s;
        // Derivative of the point by phi. The handles scale it by k, which carries the sign of d
        // because phi falls when the spiral turns the other way.
        tx = a * c - rho * s;
        ty = a * s + rho * c;
    };
    const double k = kCircleHandle * d;
    KX::PathNodeList nodes;
    double x0, y0, tx0, ty0;
    anchorAt(0, x0, y0, tx0, ty0);
    // Each quarter adds an anchor and two handles, and its end becomes the next start. With the
    // closing anchor that makes 3q + 1 nodes, 25 for 8 quarters.
    for (int i = 0; i < q; ++i) {
        double x1, y1, tx1, ty1;
        anchorAt(i + 1, x1, y1, tx1, ty1);
        const bool first = i == 0;
        KX::PathNode a0 = anchor(x0, y0, first);
        a0.flags = KX::PathNode::CurveStart;
        KX::PathNode h1 = anchor(x0 + k * tx0, y0 + k * ty0, first);
        h1.flags = KX::PathNode::CurveStart | KX::PathNode::Handle;
        KX::PathNode h2 = anchor(x1 - k * tx1, y1 - k * ty1, first);
        h2.colourIn = h2.colourOut = 0xff000000u;
        h2.flags = KX::PathNode::CurveStart | KX::PathNode::Handle;
        nodes.push_back(a0);
        nodes.push_back(h1);
        nodes.push_back(h2);
        x0 = x1;
        y0 = y1;
        tx0 = tx1;
        ty0 = ty1;
    }
    KX::PathNode last = anchor(x0, y0, true);
    last.flags = KX::PathNode::CurveStart;
    nodes.push_back(last);
    return nodes;
}

void ToolSpiral::placeGuides(ToolGuides& guides) const
{
    const Node& m = point(0);
    guides.cross(0, true, at(m));
    guides.ray(1, at(m), startAngle(m, point(1)));
    guides.circle(2, at(m), distance2D(m, point(1)));
    if (state() == 2)
        guides.circle(3, at(m), distance2D(m, point(2)));
}

QString ToolSpiral::prompt() const
{
    switch (state()) {
    case 0:
        return tr("Select center of spiral.");
    case 1:
        return tr("Select radius and end angle of spiral.");
    default:
        return tr("Select number of windings.");
    }
}

int ToolSpiral::dragThreshold() const
{
    return threeClickThreshold();
}

// --- Wave ---------------------------------------------------------------------------------------

namespace {
constexpr int kMaxWaveQuarters = 100;
} // namespace

ToolWave::ToolWave(ToolHost& host)
    : ShapeTool(host, QT_TRANSLATE_NOOP("AnimationEditor::ShapeTool", "Wave Object"),
                QT_TRANSLATE_NOOP("AnimationEditor::ShapeTool", "Wave Path"), false)
{
    start();
}

int ToolWave::quarters() const
{
    const double bx = point(1).x - point(0).x, by = point(1).y - point(0).y;
    const double base = std::hypot(bx, by);
    if (base == 0)
        return 0;
    if (state() < 2)
        return 12;
    // Distance along the base line from the first point to the foot of the third.
    const double along = std::fabs((point(2).x - point(0).x) * bx + (point(2).y - point(0).y) * by) / base;
    if (along == 0)
        return 4;
    // The foot's distance is the length of one full wave of four quarters: base 100 and 25 along
    // it give 16 quarters, or 4 waves. Beyond eight times the base the result is 0 and the node
    // list is empty.
    return int(std::min(base * 4 / along + 0.5, double(kMaxWaveQuarters)));
}

double ToolWave::signedAmplitude() const
{
    if (state() < 2)
        return 10000;
    const Node& p1 = point(0);
    const double bx = point(1).x - p1.x, by = point(1).y - p1.y;
    const double base = std::hypot(bx, by);
    if (base == 0)
        return 0;
    const double cx = point(2).x - p1.x, cy = point(2).y - p1.y;
    const double amplitude = std::fabs(bx * cy - by * cx) / base;
    // The sign of this cross product tells the side of the base line: for (0, 0), (1, 0) and a
    // third point (0, 1) it is -1, so the amplitude stays positive.
    const double turn = (p1.x - point(1).x) * (point(2).y - point(1).y) - (p1.y - point(1).y) * (point(2).x - point(1).x);
    return turn > 0 ? -amplitude : amplitude;
}

KX::PathNodeList ToolWave::buildNodes() const
{
    const int k = quarters();
    if (k == 0)
        return {};
    const Node& p1 = point(0);
    const double bx = point(1).x - p1.x, by = point(1).y - p1.y;
    const double base = std::hypot(bx, by);
    // The base line turned by -90 degrees.
    const double nx = by / base, ny = -bx / base;
    const double amplitude = signedAmplitude();
    // The offset across the line follows the sine and the depth follows the cosine, so the path
    // winds round the base line like a screw and looks like a wave when viewed along the depth.
    const double vx = amplitude * nx, vy = amplitude * ny, depthSwing = std::fabs(amplitude);
    const double p = M_PI / 6;
    const double S[4] = {0, 1, 0, -1}, C[4] = {1, 0, -1, 0};
    // Bezier handles a third of the way into each quarter: the value at its start plus slope times
    // p, or the value at its end minus slope times p. In quarter 0 the first handle has sine 0 + 1
    // * p and cosine 1; the second, worked back from the end, has sine 1 and cosine 0 + 1 * p.
    const double S1[4] = {p, 1, -p, -1}, C1[4] = {1, -p, -1, p};
    const double S2[4] = {1, p, -1, -p}, C2[4] = {p, -1, -p, 1};
    const double sx = bx / k, sy = by / k, depth = host().view().drawingDepth();
    auto node = [&](double x, double y, double z, int flags, bool accent) {
        KX::PathNode n = anchor(x, y, accent);
        n.z = z;
        n.flags = flags;
        return n;
    };
    KX::PathNodeList nodes;
    for (int i = 0; i < k; ++i) {
        const int j = i % 4;
        const double x = p1.x + i * sx, y = p1.y + i * sy;
        nodes.push_back(node(x + S[j] * vx, y + S[j] * vy, depth + depthSwing * C[j], KX::PathNode::CurveStart, i == 0));
        nodes.push_back(node(x + sx / 3 + S1[j] * vx, y + sy / 3 + S1[j] * vy, depth + depthSwing * C1[j],
                             KX::PathNode::Handle, false));
        nodes.push_back(node(x + 2 * sx / 3 + S2[j] * vx, y + 2 * sy / 3 + S2[j] * vy, depth + depthSwing * C2[j],
                             KX::PathNode::Handle, false));
    }
    // The wave may stop at any quarter: 12 quarters end on the base line, 13 on a crest.
    const int j = k % 4;
    nodes.push_back(node(p1.x + k * sx + S[j] * vx, p1.y + k * sy + S[j] * vy, depth + depthSwing * C[j], 0, true));
    return nodes;
}

void ToolWave::placeGuides(ToolGuides& guides) const
{
    const Node& p1 = point(0);
    const Node& p2 = point(1);
    const double base = distance2D(p1, p2);
    if (state() == 0)
        return;
    guides.cross(0, false, at(p1));
    guides.cross(1, false, at(p2));
    guides.line(2, at(p1), at(p2));
    // The test on base protects the divisions. One line is drawn on each side, so the sign of the
    // amplitude makes no difference to the pair.
    if (state() == 2 && base > 0) {
        const double amplitude = signedAmplitude();
        const QPointF v(amplitude * (p2.y - p1.y) / base, -amplitude * (p2.x - p1.x) / base);
        guides.line(3, at(p1) - v, at(p2) - v);
        guides.line(4, at(p1) + v, at(p2) + v);
    }
}

QString ToolWave::prompt() const
{
    switch (state()) {
    case 0:
        return tr("Select first point for base line of wave.");
    case 1:
        return tr("Select second point for base line of wave.");
    default:
        return tr("Select height and frequency of wave.");
    }
}

int ToolWave::dragThreshold() const
{
    return threeClickThreshold();
}

// --- Circular arc -------------------------------------------------------------------------------

ToolCircularArc::ToolCircularArc(ToolHost& host)
    : ShapeTool(host, QT_TRANSLATE_NOOP("AnimationEditor::ShapeTool", "Circular Arc"),
                QT_TRANSLATE_NOOP("AnimationEditor::ShapeTool", "Circular Arc"), false)
{
    start();
}

// The editor resets a tool before deleting it, so a continued object is already restored here.
ToolCircularArc::~ToolCircularArc() = default;

KX::Path* ToolCircularArc::continuedPath() const
{
    // The path is found by index on every call instead of through a kept pointer, because
    // restoreContinuedObject() overwrites the object's contents between calls. Its type is checked
    // before the cast.
    if (!m_object || m_pathIndex >= m_object->childCount())
        return nullptr;
    KX::ShowFileItem* child = m_object->child(m_pathIndex);
    return uint32_t(child->typeId()) == KX::TypeId::Path ? static_cast<KX::Path*>(child) : nullptr;
}

void ToolCircularArc::restoreContinuedObject()
{
    // The saved copy carries no layer link.
    KX::Layer* layer = m_object->layer();
    m_object->assignAll(*m_saved);
    m_object->setLayer(layer);
}

void ToolCircularArc::firstPointPlaced()
{
    // Cleared first, so that the early return below leaves m_object null, which makes the tool
    // draw a new object.
    m_object = nullptr;
    m_saved.reset();
    m_nodeCount = 0;
    bool atStart = false;
    KX::Path* path = host().findPathEndAt(host().view().inverseViewMatrix().map(point(0)), atStart, nullptr);
    KX::ShowFileItem* parent = path ? path->parent() : nullptr;
    if (!parent || uint32_t(parent->typeId()) != KX::TypeId::VectorObject || path->nodeCount() == 0)
        return;
    m_object = static_cast<KX::VectorObject*>(parent);
    // Each preview build, reset() and the undo record go back to this copy, so it is taken before
    // the object is changed.
    m_saved.reset(static_cast<KX::VectorObject*>(m_object->clone()));
    m_nodeCount = path->nodeCount();
    m_pathIndex = path->index();
    m_atStart = atStart;
}

void ToolCircularArc::updatePreview()
{
    if (!m_object) {
        ShapeTool::updatePreview();
        return;
    }
    if (!host().currentFrame())
        return;
    // Every build starts again from the path as it was.
    restoreContinuedObject();
    KX::Path* path = continuedPath();
    if (!path || path->nodeCount() != m_nodeCount)
        return;
    // The arc is appended at the end of the node list, so a path picked at its start is turned
    // round first.
    if (m_atStart)
        path->reverse();
    KX::PathNodeList arc = buildNodes();
    const KX::Matrix4& inverse = host().view().inverseViewMatrix();
    for (KX::PathNode& n : arc) {
        const KX::Vector p = inverse.map(KX::Vector(n.x, n.y, n.z));
        n.x = p.x;
        n.y = p.y;
        n.z = p.z;
    }
    // The arc's first node replaces the old end node, taking over its exact position and incoming
    // colour, so no double node arises: 5 path nodes and an arc of 4 give 8. firstPointPlaced()
    // rejects empty paths, so there is an end node to replace.
    const KX::PathNode& joint = path->node(m_nodeCount - 1);
    arc.front().x = joint.x;
    arc.front().y = joint.y;
    arc.front().z = joint.z;
    arc.front().colourIn = joint.colourIn;
    KX::PathNodeList nodes(path->nodes().begin(), path->nodes().end() - 1);
    nodes.insert(nodes.end(), arc.begin(), arc.end());
    path->setNodeList(nodes);
    host().clipToDrawingArea(m_object);
}

void ToolCircularArc::commit()
{
    KX::Frame* frame = host().currentFrame();
    if (!frame)
        return;
    updatePreview();
    KX::VectorObject* drawn = releasePreview();
    KX::VectorObject* object = m_object ? m_object : drawn;
    KX::Path* path = m_object ? continuedPath() : nullptr;
    if (!m_object && drawn && !drawn->paths().empty())
        path = drawn->paths().front();
    const KX::Vector end = host().view().inverseViewMatrix().map(point(2));
    // Filled in by connectPathEnds(). When it is true, endUndoMacro() has to follow once the edit
    // below has been pushed.
    bool joined = false;
    if (path) {
        // Joining another path of the continued object itself would be undone twice.
        bool atStart = false;
        const KX::Path* other = host().findPathEndAt(end, atStart, path);
        if (!(m_object && other && other != path && other->parent() == m_object))
            host().connectPathEnds(end, path, joined, undoText());
    }
    if (m_object) {
        // The saved copy goes to the record as the state before the change. m_object is then
        // cleared, or a later reset() would try to restore from the released copy.
        host().pushEdit(EditRecord::change(m_saved.release(), m_object, undoText()));
        m_object = nullptr;
    } else if (object) {
        frame->takeChild(object);
        host().pushEdit(EditRecord::insert(frame, object, undoText()));
    }
    if (joined)
        host().endUndoMacro();
    endGesture();
}

void ToolCircularArc::reset()
{
    if (m_object) {
        // Must come before m_saved is dropped, as the restore copies from it.
        restoreContinuedObject();
        m_object = nullptr;
    }
    m_saved.reset();
    ShapeTool::reset();
}

KX::PathNodeList ToolCircularArc::buildNodes() const
{
    const Node& a = point(0);
    const Node& b = point(1);
    const Node& c = point(2);
    // Twice the signed area of the triangle of the three points. It is 0 when they lie on one
    // line, as (0, 0), (1, 1) and (2, 2) do; no circle passes through them then, and the result is
    // a straight line to the last point.
    const double det = a.x * b.y + b.x * c.y + c.x * a.y - a.x * c.y - b.x * a.y - c.x * b.y;
    KX::PathNodeList nodes;
    if (state() < 2 || det == 0) {
        const Node& end = state() < 2 ? b : c;
        KX::PathNode first = anchor(a.x, a.y, true);
        first.flags = 0;
        KX::PathNode last = anchor(end.x, end.y, false);
        last.flags = 0;
        nodes.push_back(first);
        nodes.push_back(last);
        return nodes;
    }
    const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
    // Centre of the circle through all three points. For (1, 0), (0, 1) and (-1, 0), det is 2 and
    // the centre comes out as (0, 0) with radius 1.
    const double mx = (a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / (2 * det);
    const double my = (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / (2 * det);
    const double r = std::hypot(a.x - mx, a.y - my);
    auto angle = [&](const Node& p) {
        const double t = std::atan2(p.y - my, p.x - mx);
        return t < 0 ? t + 2 * M_PI : t;
    };
    const double alpha = angle(a), beta = angle(b), gamma = angle(c);
    double sweep = gamma - alpha;
    // The arc must pass through the second point; otherwise it goes the other way round.
    const bool through = sweep >= 0 ? (alpha <= beta && beta <= gamma) : (gamma <= beta && beta <= alpha);
    // A start at 350, a second point at 10 and an end at 30 degrees give a sweep of -320 that
    // misses the second point, so it becomes +40.
    if (!through)
        sweep = sweep > 0 ? sweep - 2 * M_PI : sweep + 2 * M_PI;
    // Enough segments to keep each at a quarter turn or less: 180 degrees give 3 segments of 60,
    // and 350 degrees give 4 of 87.5.
    const int n = std::clamp(int(std::fabs(sweep) * 2 / M_PI + 1), 1, 4);
    const double step = sweep / n;
    // Handle length relative to the radius, scaled from the quarter-circle factor by the size of
    // the step. It is negative for a negative sweep, which turns the handles to the direction of
    // travel.
    const double h = step * kCircleHandle / (M_PI / 2);
    for (int j = 0; j < n; ++j) {
        const double t0 = alpha + j * step, t1 = alpha + (j + 1) * step;
        const double x0 = mx + r * std::cos(t0), y0 = my + r * std::sin(t0);
        const double x1 = mx + r * std::cos(t1), y1 = my + r * std::sin(t1);
        const bool first = j == 0;
        KX::PathNode p0 = anchor(x0, y0, first);
        p0.flags = KX::PathNode::CurveStart;
        KX::PathNode h1 = anchor(x0 - h * r * std::sin(t0), y0 + h * r * std::cos(t0), first);
        h1.flags = KX::PathNode::CurveStart | KX::PathNode::Handle;
        KX::PathNode h2 = anchor(x1 + h * r * std::sin(t1), y1 - h * r * std::cos(t1), first);
        h2.flags = KX::PathNode::CurveStart | KX::PathNode::Handle;
        nodes.push_back(p0);
        nodes.push_back(h1);
        nodes.push_back(h2);
    }
    const double te = alpha + sweep;
    KX::PathNode last = anchor(mx + r * std::cos(te), my + r * std::sin(te), true);
    last.flags = KX::PathNode::CurveStart;
    nodes.push_back(last);
    return nodes;
}

QString ToolCircularArc::prompt() const
{
    switch (state()) {
    case 0:
        return tr("Select start point of circular arc.");
    case 1:
        return tr("Select second point of circular arc.");
    default:
        return tr("Select end point of circular arc.");
    }
}

int ToolCircularArc::dragThreshold() const
{
    return threeClickThreshold();
}

} // namespace AnimationEditor
