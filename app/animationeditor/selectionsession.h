#pragma once

#include <QCoreApplication>
#include <QItemSelection>
#include <QRectF>

#include <memory>
#include <vector>

class QColor;
class QGraphicsPathItem;
class ShowFileModel;

namespace KX {
struct BoundingBox;
class ColorOperation;
class Frame;
class LaserObject;
struct Matrix4;
class Path;
class ShowFileItem;
struct Vector;
class VectorObject;
class WarpFunction;
} // namespace KX

namespace AnimationEditor {

class AnimationEditorItemView;
class SelectionTransformItem;

// The selection change: every interactive edit of the selected objects snapshots them, edits the
// live objects from the snapshots, and ends as one undo step or as a revert to the snapshots.
// Also the area selection that a change may cut the objects at. Its texts stay those of the
// window.
class SelectionSession
{
    Q_DECLARE_TR_FUNCTIONS(AnimationEditor::AnimationEditor)

  public:
    // What the session takes from the window.
    class Host
    {
      public:
        virtual ~Host() = default;
        virtual ShowFileModel* showModel() const = 0;
        virtual KX::Frame* currentFrame() const = 0;
        // Null until the window built it.
        virtual AnimationEditorItemView* itemView() const = 0;
        virtual SelectionTransformItem* selectionFrame() const = 0;
        virtual const KX::Matrix4& viewMatrix() const = 0;
        virtual const KX::Matrix4& inverseViewMatrix() const = 0;
        virtual void setStatusText(const QString& text) = 0;
        virtual bool isSelectToolActive() const = 0;
        virtual KX::BoundingBox selectedObjectsBoundingRect() const = 0;
    };

    // The host outlives the session.
    explicit SelectionSession(Host& host) : m_host(host) {}

    // --- Begin, any number of live edits, then one of commit, revert, discard ---
    bool hasSelection() const;
    void beginSelectionChange(bool splitAtArea);
    void transformSelection(const KX::Matrix4& m);
    void warpSelectionInView(const KX::WarpFunction& w);
    void warpSelection(const KX::Matrix4& toTool, const KX::WarpFunction& w, const KX::Matrix4& fromTool);
    void applyColorOperationToSelection(KX::ColorOperation& op);
    void shiftSelectionColors(double amount);
    void applyColorToSelection(const QColor& colour);
    void moveSelectedObjects(const KX::Vector& offset);
    bool selectionChangeRefused() const { return m_changeRefused; }
    void commitSelectionChange(const QString& text);
    // Delete Area and Cut Area: the objects the change emptied leave the frame.
    void commitDroppingEmptied(const QString& text);
    void revertSelectionChange();
    // Only the cuts at the area selection stay, as one step; no cuts, no step.
    void commitAreaCuts(const QString& text);
    void discardSelectionSnapshot();
    // The objects under change back to their snapshots, the change left open.
    void restoreSelectionFromSnapshots();
    bool selectionChangeOpen() const { return m_changeOpen; }
    const std::vector<KX::ShowFileItem*>& changeObjects() const { return m_changeObjects; }
    const std::vector<KX::ShowFileItem*>& changeSnapshots() const { return m_changeSnapshots; }
    // The snapshots of the open change, owned by the caller from then on.
    std::vector<KX::ShowFileItem*> takeChangeSnapshots();
    // The copies (taken over) enter the shown frame as one step with the open change's cuts.
    void commitCopies(std::vector<KX::ShowFileItem*>& copies, const QString& text);

    void clipToDrawingArea(KX::VectorObject* object);
    KX::BoundingBox selectionBoundingRect() const;
    void updateSelectionFrame();

    // --- The area selection ---
    QItemSelection objectsIntersecting(const QRectF& rect) const;
    void setSelectionArea(const QRectF& rect, bool inverted);
    void selectArea(bool inverted);
    bool hasSelectionArea() const { return m_selectionAreaRect.width() > 0 && m_selectionAreaRect.height() > 0; }
    QRectF selectionArea() const { return m_selectionAreaRect; }
    bool areaSelectionInverted() const { return m_selectionAreaInverted; }
    // The shown frame's objects on enabled layers.
    QItemSelection allObjectsSelection() const;

  private:
    std::unique_ptr<KX::Path> areaPath(const QRectF& rect) const;
    bool insideDrawingArea(const KX::LaserObject& object) const;
    void dropSnapshots();
    // Whether a commit now would record anything: a cut, an edited object, or one the commit
    // clips or drops.
    bool changesAnything() const;
    // Puts the edited copies (one per object under change, null where an object is not edited)
    // into the objects, unless one of them is degenerate: then every object keeps its snapshot.
    void applyEditedCopies(std::vector<std::unique_ptr<KX::LaserObject>>& copies);

    Host& m_host;
    QRectF m_selectionAreaRect;
    bool m_selectionAreaInverted = false;
    QGraphicsPathItem* m_selectionAreaItem = nullptr;
    std::vector<KX::ShowFileItem*> m_changeObjects, m_changeSnapshots;
    std::vector<KX::ShowFileItem*> m_splitSources, m_splitSourceSnapshots, m_splitParts;
    bool m_changeOpen = false;
    bool m_changeRefused = false;
    // Set while Delete Area and Cut Area commit: the objects they emptied leave the frame.
    bool m_dropEmptiedObjects = false;
};

} // namespace AnimationEditor
