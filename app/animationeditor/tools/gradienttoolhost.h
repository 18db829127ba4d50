#pragma once

#include <QRectF>

#include <memory>
#include <vector>

class QActionGroup;
class QItemSelectionModel;
class QString;

namespace KX {
struct BoundingBox;
class Gradient;
class GradientFill;
class ShowFileItem;
struct Matrix4;
} // namespace KX

namespace AnimationEditor {

// What the gradient tool sees of the editor beyond ToolHost: the gradient chosen in the
// gradient list with its shape and spread, the colour-edit mode, the area selection and the live
// colouring of the selection change (begun, committed and reverted through ToolHost). Main thread
// only.
class GradientToolHost
{
  public:
    // --- The gradient choice ---
    // A copy of the gradient under the list's cursor; the empty gradient without one.
    virtual std::unique_ptr<KX::Gradient> currentGradient() = 0;
    // 1 linear, 2 conic, 3 radial; 1 pad, 2 repeat, 3 reflect; 1 when nothing is checked.
    virtual int gradientShape() const = 0;
    virtual int gradientSpread() const = 0;
    // Makes the first gradient current when the list shows gradients but none is current.
    virtual void ensureCurrentGradient() = 0;
    // The objects whose signals say that the choice changed.
    virtual QItemSelectionModel* gradientSelection() const = 0;
    virtual QActionGroup* gradientShapeGroup() const = 0;
    virtual QActionGroup* gradientSpreadGroup() const = 0;

    // --- Where the colours go ---
    virtual bool applyToPaths() const = 0;
    // Scene coordinates; an empty rectangle when no area is selected.
    virtual QRectF selectionArea() const = 0;
    virtual bool areaSelectionInverted() const = 0;

    // --- The selection change ---
    // Every vector object under change becomes its snapshot with the fill applied to its paths
    // or, in accent mode, to its accents inside (or outside) the box.
    virtual void applyGradientFillToSelection(const KX::GradientFill& fill, const KX::BoundingBox& accentBox,
                                              bool inside) = 0;

  protected:
    GradientToolHost() = default;
    ~GradientToolHost() = default;
};

} // namespace AnimationEditor
