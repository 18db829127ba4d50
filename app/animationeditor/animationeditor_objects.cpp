// The window as the object operations see it.

#include "app/animationeditor/animationeditor.h"

#include "app/animationeditor/animationeditorframelist.h"
#include "app/animationeditor/objectoperations.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/tool.h"

#include <QItemSelectionModel>

namespace AnimationEditor {

// Passes each request of the object operations on to the window, its selection or its view, and
// keeps no state of its own. The operations thus work against the Host interface and need no
// access to the window's private members.
class AnimationEditor::ObjectsLink final : public ObjectOperations::Host
{
  public:
    explicit ObjectsLink(AnimationEditor& editor) : m_editor(editor) {}
    void shiftSelectionColors(double amount) override { m_editor.m_selection->shiftSelectionColors(amount); }
    void applyColorOperationToSelection(KX::ColorOperation& operation) override
    {
        m_editor.m_selection->applyColorOperationToSelection(operation);
    }
    void commitSelectionChange(const QString& text) override { m_editor.commitSelectionChange(text); }
    void revertSelectionChange() override { m_editor.revertSelectionChange(); }
    QWidget* dialogParent() override { return &m_editor; }
    ShowFileModel* showModel() const override { return m_editor.showModel(); }
    KX::Frame* currentFrame() const override { return m_editor.currentFrame(); }
    void resetTool() override
    {
        // There may be no current tool, and then there is nothing to reset.
        if (m_editor.m_currentTool)
            m_editor.m_currentTool->reset();
    }
    void beginSelectionChange(bool splitAtArea) override { m_editor.beginSelectionChange(splitAtArea); }
    bool selectionChangeOpen() const override { return m_editor.m_selection->selectionChangeOpen(); }
    void discardSelectionSnapshot() override { m_editor.discardSelectionSnapshot(); }
    // This list and the next are handed out by reference, not copied, so a caller that needs the
    // contents beyond the current change has to make its own copy.
    const std::vector<KX::ShowFileItem*>& changeObjects() const override { return m_editor.changeObjects(); }
    const std::vector<KX::ShowFileItem*>& changeSnapshots() const override { return m_editor.changeSnapshots(); }
    std::vector<KX::ShowFileItem*> takeChangeSnapshots() override { return m_editor.m_selection->takeChangeSnapshots(); }
    void transformSelection(const KX::Matrix4& m) override { m_editor.transformSelection(m); }
    void warpSelectionInView(const KX::WarpFunction& w) override { m_editor.m_selection->warpSelectionInView(w); }
    KX::BoundingBox selectionBoundingRect() const override { return m_editor.selectionBoundingRect(); }
    void updateSelectionFrame() override { m_editor.updateSelectionFrame(); }
    QItemSelectionModel* objectSelection() const override { return m_editor.objectSelection(); }
    // The area is the scene's rectangle, so it is in scene coordinates and does not depend on how
    // far the view is scrolled or zoomed.
    QRectF drawingArea() const override { return m_editor.m_itemView->scene()->sceneRect(); }
    double drawingDepth() const override { return m_editor.drawingDepth(); }
    void setStatusText(const QString& text) override { m_editor.setStatusText(text); }
    // True means that the frames are the target, not that some are selected.
    bool frameListTargeted(QModelIndexList& selected) const override
    {
        if (m_editor.editTarget() != EditTarget::Frames)
            return false;
        // A view has no selection model until it has a model. The caller's list then stays as it
        // was, and the answer is still true.
        if (QItemSelectionModel* selection = m_editor.ui.frameList->selectionModel())
            selected = selection->selectedIndexes();
        return true;
    }

  private:
    AnimationEditor& m_editor;
};

void AnimationEditor::buildObjectOperations()
{
    // The link has to exist before the operations, which are constructed with a reference to it.
    m_objectsLink = std::make_unique<ObjectsLink>(*this);
    // make_unique forwards the argument with its static type, so the cast hands over a Host
    // instead of an ObjectsLink.
    m_objects = std::make_unique<ObjectOperations>(static_cast<ObjectOperations::Host&>(*m_objectsLink));
}

} // namespace AnimationEditor
