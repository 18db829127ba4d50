#pragma once

#include "app/animationeditor/tools/shapetool.h"

class QWidget;

namespace AnimationEditor {

// Three-click radial tools (polygon, star, rotated copies) and the rotate tool share these.
// The direction from the centre to the point, in radians.
double startAngle(const Node& centre, const Node& point);
// Half the angle between the start ray and the pointer, folded into 0..pi/2.
double foldedHalfAngle(const Node& centre, const Node& radius, const Node& third);
// The side (+1 or -1) the step after the start ray turns to, towards the pointer.
int nextCornerSide(const Node& centre, const Node& radius, const Node& third);
// Screen pixels (Manhattan) a press must travel for its release to count as a click.
int threeClickThreshold();

// An ellipse of four cubic Bezier segments; Shift makes a circle, Control draws from the centre.
class ToolCircle : public ShapeTool
{
    Q_DECLARE_TR_FUNCTIONS(ToolCircle)

  public:
    explicit ToolCircle(ToolHost& host);
    ToolId type() const override { return ToolId::Circle; }
    void colorChanged() override;

  protected:
    KX::PathNodeList buildNodes() const override;
    QString undoText() const override { return tr("Draw Circle"); }
    QString prompt() const override;
};

// Shift makes a square, Control draws from the centre.
class ToolRect : public ShapeTool
{
    Q_DECLARE_TR_FUNCTIONS(ToolRect)

  public:
    explicit ToolRect(ToolHost& host);
    ToolId type() const override { return ToolId::Rectangle; }

  protected:
    KX::PathNodeList buildNodes() const override;
    QString undoText() const override { return tr("Draw Rectangle"); }
    QString prompt() const override;
};

// Centre, then radius and start angle, then the angle to the next corner sets the corner count.
class ToolPolygon : public ShapeTool
{
    Q_DECLARE_TR_FUNCTIONS(ToolPolygon)

  public:
    explicit ToolPolygon(ToolHost& host);
    ToolId type() const override { return ToolId::Polygon; }
    int cornerCount() const;
    // The next polygon gets `corners` corners and is finished by its second click.
    void chooseCornerCount(int corners);
    // Asks for the corner count, starting from `stored`; on OK it is chosen and stored.
    void askNumberOfCorners(QWidget* parent, int& stored);

  protected:
    KX::PathNodeList buildNodes() const override;
    QString undoText() const override { return tr("Draw polygon"); }
    QString prompt() const override;
    void placeGuides(ToolGuides& guides) const override;
    int pointCount() const override { return m_countChosen ? 2 : 3; }
    bool ignoresClicksWithoutFrame() const override { return true; }
    int dragThreshold() const override;
    void committed() override { m_countChosen = false; }

  private:
    int m_chosenCount = 5;
    bool m_countChosen = false;
};

// Centre, then outer radius and start angle, then inner radius and the angle to the next prong.
class ToolStar : public ShapeTool
{
    Q_DECLARE_TR_FUNCTIONS(ToolStar)

  public:
    explicit ToolStar(ToolHost& host);
    ToolId type() const override { return ToolId::Star; }
    int nodeCount() const;
    // The next star gets `prongs` prongs; its third click sets only the inner radius.
    void chooseProngCount(int prongs);
    // Asks for the prong count, starting from `stored`; on OK it is chosen and stored.
    void askNumberOfProngs(QWidget* parent, int& stored);

  protected:
    KX::PathNodeList buildNodes() const override;
    QString undoText() const override { return tr("Draw star"); }
    QString prompt() const override;
    void placeGuides(ToolGuides& guides) const override;
    int pointCount() const override { return 3; }
    int dragThreshold() const override;
    void committed() override { m_countChosen = false; }

  private:
    int m_chosenCount = 6; // nodes, twice the prongs
    bool m_countChosen = false;
};

// Centre, then radius and end angle, then the winding spacing; an open Archimedean spiral.
class ToolSpiral : public ShapeTool
{
    Q_DECLARE_TR_FUNCTIONS(ToolSpiral)

  public:
    explicit ToolSpiral(ToolHost& host);
    ToolId type() const override { return ToolId::Spiral; }
    // Quarter turns of the spiral as now placed; 0 when it has no extent.
    int quarterTurns() const;

  protected:
    KX::PathNodeList buildNodes() const override;
    QString undoText() const override { return tr("Draw Spiral"); }
    QString prompt() const override;
    void placeGuides(ToolGuides& guides) const override;
    bool previewBeforeStep(int fromState) const override { return fromState == 1; }
    int pointCount() const override { return 3; }
    int dragThreshold() const override;
};

// Two base points, then height and frequency; a sine wave along the base line that swings in
// depth too.
class ToolWave : public ShapeTool
{
    Q_DECLARE_TR_FUNCTIONS(ToolWave)

  public:
    explicit ToolWave(ToolHost& host);
    ToolId type() const override { return ToolId::Wave; }
    // Quarter waves as now placed; 0 when the wave has no extent.
    int quarters() const;

  protected:
    KX::PathNodeList buildNodes() const override;
    QString undoText() const override { return tr("Draw Wave"); }
    QString prompt() const override;
    void placeGuides(ToolGuides& guides) const override;
    bool previewBeforeStep(int) const override { return true; }
    int pointCount() const override { return 3; }
    int dragThreshold() const override;

  private:
    // Height of the wave across the base line, negative when it starts towards the other side.
    double signedAmplitude() const;
};

// Start, a point on the way and the end; a circular arc through the three, or a straight line
// when they lie on one line.
// Started on the end of an open path of the current layer, the arc continues that path; ending
// on another open path's end joins that path onto the drawn one.
class ToolCircularArc : public ShapeTool
{
    Q_DECLARE_TR_FUNCTIONS(ToolCircularArc)

  public:
    explicit ToolCircularArc(ToolHost& host);
    ~ToolCircularArc() override;
    ToolId type() const override { return ToolId::CircularArc; }
    void reset() override;
    // The object whose path the arc continues; null for a new arc and while idle.
    const KX::VectorObject* continuedObject() const { return m_object; }

  protected:
    KX::PathNodeList buildNodes() const override;
    QString undoText() const override { return tr("Draw CircularArc"); }
    QString prompt() const override;
    bool previewBeforeStep(int) const override { return true; }
    int pointCount() const override { return 3; }
    int dragThreshold() const override;
    void firstPointPlaced() override;
    void updatePreview() override;
    void commit() override;

  private:
    KX::Path* continuedPath() const;
    void restoreContinuedObject();

    KX::VectorObject* m_object = nullptr;
    // The continued object as it was at the first click.
    std::unique_ptr<KX::VectorObject> m_saved;
    size_t m_nodeCount = 0;
    unsigned m_pathIndex = 0;
    bool m_atStart = false;
};

} // namespace AnimationEditor
