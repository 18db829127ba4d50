#pragma once

#include "app/animationeditor/editorwidgets.h"

class QAction;

namespace KX {
class Frame;
}

namespace AnimationEditor {

class AnimationEditor;

// The frame list of the editor: the frames of the shown animation (its "Frames" folder is the
// root), the current one being the frame shown in the drawing view. Navigation and inserting
// work here; duplicating, deleting, reversing, morphing, naming and the laser preview are
// declared for the frame tools and their actions stay disabled until those land.
class AnimationEditorFrameList : public FilteredListView
{
    Q_OBJECT

  public:
    explicit AnimationEditorFrameList(QWidget* parent = nullptr);

    void setEditor(AnimationEditor* editor) { m_editor = editor; }
    AnimationEditor* editor() const { return m_editor; }
    int morphInbetweens = 10;
    bool showBlanking = false;

    double aspectRatio() const { return m_aspectRatio; }
    virtual void setAspectRatio(double ratio);

    void setModel(QAbstractItemModel* model) override;
    // Inserts the frame (taken over) after the current one, or first, as one undo step, and makes
    // it current.
    void insertFrame(KX::Frame* frame);
    // The frame label's text for the current position.
    QString positionText() const;

  public slots:
    void insertNewFrame();
    void duplicateFrame() {}
    void deleteFrame() {}
    void reverseSelectedFrames() {}
    void morphSelectedFrames() {}
    void setFrameName() {}
    void gotoFirstFrame();
    void gotoLastFrame();
    void gotoNextFrame();
    void gotoPreviousFrame();
    void setPreviewDirection(QAction*) {}
    void setPreviewSelectionMode(QAction*) {}
    void setPreviewLoop(bool) {}
    void setPreviewPingPong(bool) {}
    void updatePreview() {}
    void updatePreviewProjector() {}
    void setPreviewFps(double) {}

  private:
    void gotoRow(int row);
    void currentFrameMoved();

    AnimationEditor* m_editor = nullptr;
    double m_aspectRatio = 1.0;
};

} // namespace AnimationEditor
