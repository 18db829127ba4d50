/*
 * Answers a view's questions about its editor with fixed values, so that what gets painted depends
 * on the model and the view alone. The owner sets the model, while frame, layer and tool stay
 * null. Points come back as they were given, without snapping or constraint.
 */
#pragma once
// An editor host with no window behind it: the view paints the model's frames and every request
// is ignored. For painting tests and benchmarks.

#include "app/animationeditor/view/editorhost.h"
#include "engine/geometry/kernel/matrix4.h"

namespace KXTest {

class StillEditorHost : public AnimationEditor::EditorHost
{
  public:
    // Borrowed and null until the owner sets it; the host neither creates nor deletes it.
    ShowFileModel* model = nullptr;
    ShowFileModel* showModel() const override { return model; }
    KX::Frame* currentFrame() const override { return nullptr; }
    KX::Layer* currentLayer() const override { return nullptr; }
    AnimationEditor::Tool* currentTool() const override { return nullptr; }
    const KX::Matrix4& viewMatrix() const override { return m_identity; }
    // The identity is its own inverse, so one member serves both calls. It is returned by
    // reference and lives as long as the host.
    const KX::Matrix4& inverseViewMatrix() const override { return m_identity; }
    // Direction 0 is the view that leaves frame points where they are, which agrees with the two
    // matrices above.
    int viewDirection() const override { return 0; }
    AnimationEditor::Node snapToGrid(double x, double y) const override
    {
        return AnimationEditor::Node(x, y);
    }
    AnimationEditor::Node constrainPoint(double x, double y) override { return AnimationEditor::Node(x, y); }
    KX::BoundingBox selectedObjectsBoundingRect() const override { return {}; }
    void editClearSelection() override {}
    void setZoomInEnabled(bool) override {}
    void setZoomOutEnabled(bool) override {}
    void dropColor(const QColor&) override {}
    void dropBackgroundImage(const QImage&) override {}
    void dropBackgroundImage(const QString&) override {}
    void setFrameActionsEnabled(bool) override {}
    void currentFrameChanged(const QModelIndex&, const QModelIndex&) override {}
    void setEditingEnabled(bool) override {}

  private:
    KX::Matrix4 m_identity;
};

} // namespace KXTest
