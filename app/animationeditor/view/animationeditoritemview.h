#pragma once

#include <QAbstractItemView>

#include <vector>

namespace KX {
class ShowFileItem;
struct Matrix4;
} // namespace KX

namespace AnimationEditor {

class AnimationEditorScene;
class AnimationEditorView;
class EditorHost;
class PathObject;

// An invisible item view over the show model whose root is the shown frame: it mirrors the
// frame's objects into the drawing scene as path overlays, keeps them in step with the model,
// and holds the object selection.
class AnimationEditorItemView : public QAbstractItemView
{
    Q_OBJECT

  public:
    // The host is not owned and outlives the view; the scene is made with `sceneParent` as parent.
    AnimationEditorItemView(QWidget* parent, EditorHost* host, QObject* sceneParent);
    ~AnimationEditorItemView() override;

    AnimationEditorScene* scene() const { return m_scene; }
    // The view whose drawing area follows the root; not owned.
    void setDrawingView(AnimationEditorView* view) { m_drawingView = view; }

    void setModel(QAbstractItemModel* model) override;
    void setRootIndex(const QModelIndex& index) override;
    // Redraws every overlay from its object (after a view or tool change).
    void refreshItems();
    const std::vector<PathObject*>& pathObjects() const { return m_items; }
    // While held, model changes of the shown objects leave their overlays as they are; the
    // caller then shows each changed object through showMovedCopy.
    void holdOverlays(bool held) { m_overlaysHeld = held; }
    // The overlay of `object` (a child of the shown frame) shows `source` moved by the offset.
    void showMovedCopy(const KX::ShowFileItem* object, const KX::ShowFileItem* source, const QPointF& offset);
    // Moved overlays stop referring to their sources, which may go away.
    void forgetMovedSources();
    // The frame objects whose overlays meet the rectangle (scene coordinates); objects on a
    // hidden or locked layer, or on none, are never among them.
    std::vector<KX::ShowFileItem*> itemsIntersecting(const QRectF& rect) const;
    // The frame objects whose overlays do not lie wholly inside the rectangle; the same layers
    // are left out.
    std::vector<KX::ShowFileItem*> itemsNotInside(const QRectF& rect) const;

    // --- Item view (nothing of it is shown) ---
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

  protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;

    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void rowsRemoved(const QModelIndex& parent, int start, int end);
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;
    void reset() override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

  private:
    void rebuildItems();
    void clearItems();
    PathObject* makeItem(KX::ShowFileItem* object);
    // Redraws the overlay and gives it its layer's visibility and lock.
    void refresh(PathObject* item, const KX::Matrix4& viewMatrix);
    // The selection copied either way: the transform frame follows.
    void selectionCopied();
    void sceneSelectionChanged();
    void shownFrameAboutToBeRemoved(const QModelIndex& parent, int start, int end);

    EditorHost* m_host;
    AnimationEditorScene* m_scene;
    AnimationEditorView* m_drawingView = nullptr;
    std::vector<PathObject*> m_items;
    bool m_syncingSelection = false;
    bool m_shownFrameRemoved = false;
    bool m_overlaysHeld = false;
};

} // namespace AnimationEditor
