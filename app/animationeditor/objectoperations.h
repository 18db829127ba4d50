#pragma once

#include "app/animationeditor/dialogs/selectionchangehost.h"

#include <QCoreApplication>
#include <QModelIndexList>
#include <QRectF>

#include <vector>

class QItemSelectionModel;
class QWidget;
class ShowFileModel;

namespace KX {
struct BoundingBox;
class Frame;
struct Matrix4;
class ShowFileItem;
class WarpFunction;
} // namespace KX

namespace AnimationEditor {

// Operations on the selected objects as a whole: mirror, centre, maximise, flatten, wraps,
// colours, accents, group and ungroup, and the boolean operations; and the drawing order of
// whole frames. Each is one undo step. Its texts stay those of the window.
class ObjectOperations
{
    Q_DECLARE_TR_FUNCTIONS(AnimationEditor::AnimationEditor)

  public:
    // What the operations take from the window: the open selection change among others.
    class Host : public SelectionChangeHost
    {
      public:
        virtual ~Host() = default;
        virtual QWidget* dialogParent() = 0;
        virtual ShowFileModel* showModel() const = 0;
        virtual KX::Frame* currentFrame() const = 0;
        // The current tool drops its gesture.
        virtual void resetTool() = 0;
        virtual void beginSelectionChange(bool splitAtArea) = 0;
        virtual bool selectionChangeOpen() const = 0;
        virtual void discardSelectionSnapshot() = 0;
        virtual const std::vector<KX::ShowFileItem*>& changeObjects() const = 0;
        virtual const std::vector<KX::ShowFileItem*>& changeSnapshots() const = 0;
        // The snapshots of the open change, owned by the caller from then on.
        virtual std::vector<KX::ShowFileItem*> takeChangeSnapshots() = 0;
        virtual void transformSelection(const KX::Matrix4& m) = 0;
        virtual void warpSelectionInView(const KX::WarpFunction& w) = 0;
        virtual KX::BoundingBox selectionBoundingRect() const = 0;
        virtual void updateSelectionFrame() = 0;
        virtual QItemSelectionModel* objectSelection() const = 0;
        virtual QRectF drawingArea() const = 0;
        virtual double drawingDepth() const = 0;
        virtual void setStatusText(const QString& text) = 0;
        // True when the edit commands act on the frame list; `selected` then gets its selection.
        virtual bool frameListTargeted(QModelIndexList& selected) const = 0;

      protected:
        Host() = default;
    };

    // The host outlives the operations.
    explicit ObjectOperations(Host& host) : m_host(host) {}

    void mirrorSelection(bool horizontal, bool vertical);
    void mirrorHorizontally() { mirrorSelection(true, false); }
    void mirrorVertically() { mirrorSelection(false, true); }
    void mirrorBoth() { mirrorSelection(true, true); }
    void centerSelection(bool vertically, bool horizontally);
    void centerHorizontally() { centerSelection(false, true); }
    void centerVertically() { centerSelection(true, false); }
    void centerBoth() { centerSelection(true, true); }
    void maximizeSelection(bool vertically, bool horizontally, bool keepAspect);
    void maximizeHorizontally() { maximizeSelection(false, true, false); }
    void maximizeVertically() { maximizeSelection(true, false, false); }
    void maximizeBoth() { maximizeSelection(true, true, false); }
    void maximizeBothKeepAspect() { maximizeSelection(true, true, true); }
    void flatten();
    void wrapAroundSphere();
    void wrapAroundCylinder();
    void wrapAroundCone();
    void invertColors();
    void removeAccents();
    void removeGradients();
    void groupSelectedItems();
    void ungroupSelectedItems();
    // 0 union, 1 difference, 2 intersection, 3 exclusion.
    void booleanOperation(int kind);
    void booleanUnion() { booleanOperation(0); }
    void booleanDifference() { booleanOperation(1); }
    void booleanIntersection() { booleanOperation(2); }
    void booleanExclusion() { booleanOperation(3); }
    void changeColors();
    void shiftColors();
    // The drawing order of the selected frames when the frame list has the focus, else of the
    // shown frame.
    void optimize();

  private:
    // Common start of the object operations: true when there is something under change.
    bool beginObjectOperation();
    template <class Dialog> void runColorDialog();

    Host& m_host;
};

} // namespace AnimationEditor
