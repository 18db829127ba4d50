#pragma once

#include "app/animationeditor/lists/framelist.h"
#include "engine/output/playback/frameplayer.h"

#include <QTimer>

#include <cstdint>
#include <vector>

class QAction;
class QComboBox;
class QMimeData;
class UserPrompt;

namespace KX {
class Frame;
class ShowFileItem;
class ProjectorManager;
} // namespace KX

namespace AnimationEditor {

class AnimationEditor;
class FrameListDelegate;

// The frame list docked in the editor: the frames of the shown animation (its "Frames" folder is
// the root), the current one being the frame shown in the drawing view. It keeps the window's
// title, frame counter and frame actions in step, carries the frame edits (each one undo step)
// and plays frames on the projectors through its own frame player. Main thread only; the player
// is read by the projector threads through its own lock.
class AnimationEditorFrameList : public FrameList
{
    Q_OBJECT

  public:
    explicit AnimationEditorFrameList(QWidget* parent = nullptr);
    ~AnimationEditorFrameList() override;

    void setEditor(AnimationEditor* editor);
    AnimationEditor* editor() const { return m_editor; }
    int morphInbetweens = 10;

    FrameListDelegate* frameDelegate() const { return m_delegate; }
    void setShowBlanking(bool on);

    void setModel(QAbstractItemModel* model) override;
    void setRootIndex(const QModelIndex& root) override;
    // Inserts the frame (taken over) after the current one, or first, as one undo step, and makes
    // it current.
    void insertFrame(KX::Frame* frame);
    // The frame counter's text for the current position.
    QString positionText() const;
    // The frame commands and the navigation follow the current frame and the frame count.
    void updateFrameActions();

    // --- Preview ---
    KX::FramePlayer& previewPlayer() { return m_previewPlayer; }
    const std::vector<uint32_t>& previewOrder() const { return m_previewOrder; }
    bool previewCheckRunning() const { return m_previewCheckTimer.isActive(); }
    bool previewStatusRunning() const { return m_previewStatusTimer.isActive(); }
    void setPreviewProjectorManager(KX::ProjectorManager* manager);
    void setPreviewTargetBox(QComboBox* box) { m_previewTargetBox = box; }

  public slots:
    void setAspect(double aspect) override;
    void insertNewFrame();
    void duplicateFrame();
    void deleteFrame();
    void reverseSelectedFrames();
    void morphSelectedFrames();
    void setFrameName();
    void gotoFirstFrame();
    void gotoLastFrame();
    void gotoNextFrame();
    void gotoPreviousFrame();
    void sliderPictureChange(const QModelIndex& frame);
    void setPreviewDirection(QAction* action);
    void setPreviewSelectionMode(QAction* action);
    void setPreviewLoop(bool loop);
    void setPreviewPingPong(bool pingPong);
    void updatePreview();
    void updatePreviewProjector();
    void setPreviewFps(double fps);
    void checkPreviewFinished();
    // The frame counter: the frame the preview shows while it plays, else the current frame.
    void updatePreviewStatus();

  protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Frames are dragged as copies; none is taken out by the drag itself: a move inside the list
    // is made by its drop, as one step.
    void startDrag(Qt::DropActions supportedActions) override;
    // Frames dropped on the list go beside the thumbnail under the pointer (never over it); a
    // move of its own frames is one undo step that keeps their names.
    void dropEvent(QDropEvent* event) override;

  private:
    void rowsRemovedFromModel(const QModelIndex& parent);
    void show(const QModelIndex& index);
    void updateWindowTitle(const QModelIndex& animation);
    void updateFrameCounter();
    // The row dropped frames go to: before the thumbnail under `pos` when in its first half,
    // after it otherwise, the end below the last one.
    int frameDropRow(const QPoint& pos) const;
    // The list's own frames the payload carries, in row order; empty unless it carries only those.
    std::vector<KX::ShowFileItem*> ownDraggedFrames(const QMimeData* data) const;
    void moveFrames(const std::vector<KX::ShowFileItem*>& frames, int row);
    UserPrompt* prompt() const;

    AnimationEditor* m_editor = nullptr;
    FrameListDelegate* m_delegate = nullptr;
    KX::FramePlayer m_previewPlayer;
    std::vector<uint32_t> m_previewOrder;
    QTimer m_previewCheckTimer;
    QTimer m_previewStatusTimer;
    QComboBox* m_previewTargetBox = nullptr;
    QAbstractItemModel* m_removalsWatched = nullptr;
    bool m_showsAnimation = false; // the root was valid when last set
};

} // namespace AnimationEditor
