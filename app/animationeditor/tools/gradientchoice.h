#pragma once

#include <memory>

class QActionGroup;
class QItemSelectionModel;

namespace KX {
struct BoundingBox;
class Gradient;
class GradientFill;
} // namespace KX

namespace AnimationEditor {

// The gradient chosen in the gradient list with its shape and spread, where its colours go, and
// the live colouring of the selection change. The defaults serve a host without gradients: the
// gradient tool previews its line and changes nothing. Main thread only.
class GradientChoice
{
  public:
    virtual ~GradientChoice() = default;

    // A copy of the gradient under the list's cursor; the empty gradient without one.
    virtual std::unique_ptr<KX::Gradient> currentGradient();
    // 1 linear, 2 conic, 3 radial; 1 pad, 2 repeat, 3 reflect; 1 when nothing is checked.
    virtual int gradientShape() const { return 1; }
    virtual int gradientSpread() const { return 1; }
    // Makes the first gradient current when the list shows gradients but none is current.
    virtual void ensureCurrentGradient() {}
    // The objects whose signals say that the choice changed.
    virtual QItemSelectionModel* gradientSelection() const { return nullptr; }
    virtual QActionGroup* gradientShapeGroup() const { return nullptr; }
    virtual QActionGroup* gradientSpreadGroup() const { return nullptr; }
    // The colours go to the paths (true) or to the accents.
    virtual bool applyToPaths() const { return true; }
    // Every vector object under change becomes its snapshot with the fill applied to its paths
    // or, in accent mode, to its accents inside (or outside) the box.
    virtual void applyGradientFillToSelection(const KX::GradientFill& fill, const KX::BoundingBox& accentBox,
                                              bool inside);
};

} // namespace AnimationEditor
