/*
 * Rotates, shears or tapers the selection from three points: a centre, a start direction and a
 * destination direction. Mouse events feed takePoint, which moves m_step from 0 through 1 and 2
 * back to 0, while updatePreview draws the guides and, in step 2, hands the change to the host.
 * The host's change is begun with the centre, so leaving step 1 or 2 has to end it, by the commit
 * in takePoint or through reset.
 */
#include "app/animationeditor/tools/rotatetool.h"

#include "app/animationeditor/tools/shapetools.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/kernel/taperwarp.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace AnimationEditor {

namespace {

enum GuideSlot { CentreSlot, StartSlot, DestinationSlot };

// tan of a right angle is huge; past this the sheared objects leave any drawing.
constexpr double kShearLimit = 100;

// multiply applies its right-hand factor first: c goes to the origin, m acts there, and c goes
// back.
KX::Matrix4 around(const Node& c, const KX::Matrix4& m)
{
    return KX::Matrix4::multiply(KX::Matrix4::translation(KX::Vector(c.x, c.y, c.z)),
                                 KX::Matrix4::multiply(m, KX::Matrix4::translation(KX::Vector(-c.x, -c.y, -c.z))));
}

// Rz(a), with multiples of a quarter turn exact: cos(pi/2) is not 0 in doubles, and a turn
// by 90 degrees should leave grid points on the grid.
KX::Matrix4 turn(double a)
{
    const double quarters = std::round(a / (M_PI / 2));
    if (std::fabs(a - quarters * (M_PI / 2)) > 1e-12)
        return KX::Matrix4::rotationZ(a);
    static const double kCos[] = {1, 0, -1, 0};
    // The remainder keeps its sign in C++, so a negative turn needs the extra 4: -1 quarter gives
    // 3, the same as three quarters forward.
    const int q = ((int(quarters) % 4) + 4) % 4;
    KX::Matrix4 r;
    r.m[0] = r.m[5] = kCos[q];
    // The sine is the cosine a quarter turn earlier: q = 1 reads kCos[0] = 1, q = 3 reads kCos[2]
    // = -1.
    r.m[4] = kCos[(q + 3) % 4];
    r.m[1] = -r.m[4];
    return r;
}

} // namespace

// Shear wins if both flags are set, so later code may test the two in either order.
ToolRotate::ToolRotate(ToolHost& host, bool shear, bool trapezoid)
    : m_host(host), m_guides(host), m_shear(shear), m_trapezoid(trapezoid && !shear)
{
    showPrompt();
}

ToolRotate::~ToolRotate()
{
    reset();
}

ToolId ToolRotate::type() const
{
    return m_shear ? ToolId::Shear : m_trapezoid ? ToolId::Trapezoid : ToolId::Rotate;
}

void ToolRotate::reset()
{
    if (m_step == 2)
        m_host.selectionChange().revertSelectionChange();
    else if (m_step == 1)
        // Nothing moved yet; the cuts at an area selection stay, and their step takes them back.
        m_host.selectionChange().commitAreaCuts(undoText());
    m_guides.clear();
    m_step = 0;
    showPrompt();
}

QString ToolRotate::undoText() const
{
    return m_shear ? tr("Shear Objects") : m_trapezoid ? tr("Trapez distort Objects") : tr("Rotate Objects");
}

void ToolRotate::showPrompt()
{
    if (m_step == 1)
        m_host.setStatusText(tr("Select start angle."));
    else if (m_step == 2)
        m_host.setStatusText(tr("Select destination angle."));
    else if (m_shear)
        m_host.setStatusText(tr("Select center point for shearing."));
    else if (m_trapezoid)
        m_host.setStatusText(tr("Select center point for trapez."));
    else
        m_host.setStatusText(tr("Select center point for rotation."));
}

void ToolRotate::takePoint(const Node& point)
{
    if (!m_host.currentFrame())
        return;
    if (m_step == 0) {
        m_centre = m_start = m_destination = point;
        m_host.selectionChange().beginSelectionChange(true);
        m_step = 1;
    } else if (m_step == 1) {
        m_start = point;
        // Runs while m_step is still 1, so it draws the start ray and leaves the objects alone;
        // m_destination is still the centre here.
        updatePreview();
        m_step = 2;
    } else {
        m_destination = point;
        updatePreview();
        // A refused change records nothing; the editor's notice stays in place of the prompt.
        const bool refused = m_host.selectionChange().selectionChangeRefused();
        m_host.selectionChange().commitSelectionChange(undoText());
        m_guides.clear();
        m_step = 0;
        if (refused)
            return;
    }
    showPrompt();
}

void ToolRotate::updatePreview()
{
    const double a0 = startAngle(m_centre, m_start);
    const double a1 = startAngle(m_centre, m_destination);
    const QPointF c(m_centre.x, m_centre.y);
    m_guides.cross(CentreSlot, true, c);
    m_guides.ray(StartSlot, c, a0);
    if (m_step != 2)
        return;
    m_guides.ray(DestinationSlot, c, a1);
    const bool wasRefused = m_host.selectionChange().selectionChangeRefused();
    applyChange(a0, a1 - a0);
    // Back from a refused destination: the prompt replaces the editor's notice.
    if (wasRefused && !m_host.selectionChange().selectionChangeRefused())
        showPrompt();
}

void ToolRotate::applyChange(double a0, double d)
{
    if (m_trapezoid) {
        // With b a quarter turn past the start direction, toTool puts the centre at the origin and
        // the start direction on the negative y axis for the taper; fromTool undoes that.
        const double b = a0 + M_PI / 2;
        const KX::Matrix4 toTool = KX::Matrix4::multiply(
            KX::Matrix4::rotationZ(-b), KX::Matrix4::translation(KX::Vector(-m_centre.x, -m_centre.y, -m_centre.z)));
        const KX::Matrix4 fromTool = KX::Matrix4::multiply(
            KX::Matrix4::translation(KX::Vector(m_centre.x, m_centre.y, m_centre.z)), KX::Matrix4::rotationZ(b));
        m_host.selectionChange().warpSelection(toTool, KX::TaperWarp(std::tan(d)), fromTool);
        return;
    }
    if (!m_shear) {
        m_host.selectionChange().transformSelection(around(m_centre, turn(d)));
        return;
    }
    double delta = d;
    // Brings the turn into (-pi, pi] for the flip test below: from 170 to -170 degrees d is -340,
    // which becomes 20.
    while (delta > M_PI)
        delta -= 2 * M_PI;
    while (delta <= -M_PI)
        delta += 2 * M_PI;
    // tan repeats after half a turn, so past a right angle the shear alone would point the start
    // direction backwards. At 135 degrees t = -1 takes (1, 0) to (1, -1), and the flip makes it
    // (-1, 1), which does lie at 135.
    const KX::Matrix4 flip =
        std::fabs(delta) > M_PI / 2 ? KX::Matrix4::scaling(KX::Vector(-1, -1, 1)) : KX::Matrix4();
    const double t = std::clamp(std::tan(delta), -kShearLimit, kShearLimit);
    const KX::Matrix4 inStart = KX::Matrix4::multiply(flip, KX::Matrix4::shearY(t, 0));
    m_host.selectionChange().transformSelection(
        around(m_centre, KX::Matrix4::multiply(KX::Matrix4::rotationZ(a0),
                                               KX::Matrix4::multiply(inStart, KX::Matrix4::rotationZ(-a0)))));
}

void ToolRotate::mousePressEvent(QGraphicsSceneMouseEvent* event, const Node& point)
{
    event->accept();
    if (event->button() == Qt::RightButton) {
        // Read before reset, which sets the step to 0: a right click drops a running change, and
        // leaves the tool when there is none.
        const bool idle = m_step == 0;
        reset();
        if (idle)
            m_host.requestSelectTool();
        return;
    }
    m_pressPosition = event->screenPos();
    m_stepAtPress = m_step;
    // The first two points are taken on the press but the destination on the release, so it can
    // still be adjusted with the button held.
    if (m_step != 2)
        takePoint(point);
}

void ToolRotate::mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node& point)
{
    event->accept();
    if (m_step == 1)
        m_start = point;
    else if (m_step == 2)
        m_destination = point;
    else
        return;
    updatePreview();
}

void ToolRotate::mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node& point)
{
    event->accept();
    if (m_stepAtPress == 2) {
        m_stepAtPress = 0;
        // Escape may have reset the tool while the button was down; then there is nothing to
        // finish.
        if (m_step == 2)
            takePoint(point);
        return;
    }
    // A press that took a point and was then dragged far enough takes the next one on release, so
    // one drag does the work of two clicks.
    if (m_step != 0 && (m_pressPosition - event->screenPos()).manhattanLength() >= threeClickThreshold())
        takePoint(point);
}

void ToolRotate::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event, const Node&)
{
    // Qt sends this in place of the second press, so a double click places one point, not two.
    event->accept();
}

void ToolRotate::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        event->ignore();
        return;
    }
    event->accept();
    const bool idle = m_step == 0;
    reset();
    if (idle)
        m_host.requestSelectTool();
}

void ToolRotate::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
}

} // namespace AnimationEditor
