// The window's side of the selection session: what the session sees of it, and the selection
// calls of the tool hosts, which the session answers.

#include "app/animationeditor/animationeditor.h"

#include "app/animationeditor/view/animationeditoritemview.h"
#include "engine/geometry/kernel/boundingbox.h"

#include <QItemSelectionModel>

namespace AnimationEditor {

// Adapter that lets the session see the window only through the Host interface. Each getter asks
// the editor at the moment of the call, so the session works on the model, frame and matrices of
// that moment and not on copies taken when it was built.
class AnimationEditor::SessionLink final : public SelectionSession::Host
{
  public:
    explicit SessionLink(AnimationEditor& editor) : m_editor(editor) {}
    ShowFileModel* showModel() const override { return m_editor.showModel(); }
    KX::Frame* currentFrame() const override { return m_editor.currentFrame(); }
    AnimationEditorItemView* itemView() const override { return m_editor.m_itemView; }
    SelectionTransformItem* selectionFrame() const override { return m_editor.m_selectionFrame; }
    // Both matrices are handed out as references to the editor's members, so a caller that holds
    // on to one sees it change with the view.
    const KX::Matrix4& viewMatrix() const override { return m_editor.m_viewMatrix; }
    const KX::Matrix4& inverseViewMatrix() const override { return m_editor.m_inverseViewMatrix; }
    void setStatusText(const QString& text) override { m_editor.setStatusText(text); }
    bool isSelectToolActive() const override { return m_editor.isSelectToolActive(); }
    KX::BoundingBox selectedObjectsBoundingRect() const override { return m_editor.selectedObjectsBoundingRect(); }

  private:
    // Not owned. The editor holds this link in m_sessionLink, so the reference stays valid as long
    // as the link is kept there.
    AnimationEditor& m_editor;
};

// Has to run before the forwarding calls below, since they use m_selection without a null check.
void AnimationEditor::buildSelectionSession()
{
    // The link comes first because the session is constructed from it.
    m_sessionLink = std::make_unique<SessionLink>(*this);
    m_selection = std::make_unique<SelectionSession>(*m_sessionLink);
}

bool AnimationEditor::hasSelection() const
{
    return m_selection->hasSelection();
}

void AnimationEditor::beginSelectionChange(bool splitAtArea)
{
    m_selection->beginSelectionChange(splitAtArea);
}

void AnimationEditor::transformSelection(const KX::Matrix4& m)
{
    m_selection->transformSelection(m);
}

void AnimationEditor::warpSelection(const KX::Matrix4& toTool, const KX::WarpFunction& w,
                                    const KX::Matrix4& fromTool)
{
    m_selection->warpSelection(toTool, w, fromTool);
}

void AnimationEditor::moveSelectedObjects(const KX::Vector& offset)
{
    m_selection->moveSelectedObjects(offset);
}

void AnimationEditor::applyColorToSelection(const QColor& colour)
{
    m_selection->applyColorToSelection(colour);
}

void AnimationEditor::commitSelectionChange(const QString& text)
{
    m_selection->commitSelectionChange(text);
}

void AnimationEditor::revertSelectionChange()
{
    m_selection->revertSelectionChange();
}

void AnimationEditor::commitAreaCuts(const QString& text)
{
    m_selection->commitAreaCuts(text);
}

void AnimationEditor::discardSelectionSnapshot()
{
    m_selection->discardSelectionSnapshot();
}

void AnimationEditor::clipToDrawingArea(KX::VectorObject* object)
{
    m_selection->clipToDrawingArea(object);
}

KX::BoundingBox AnimationEditor::selectionBoundingRect() const
{
    return m_selection->selectionBoundingRect();
}

void AnimationEditor::updateSelectionFrame()
{
    m_selection->updateSelectionFrame();
}

// Comes from the item view and not from the session, so this selection call does not need
// buildSelectionSession() to have run, but it does need m_itemView.
QItemSelectionModel* AnimationEditor::objectSelection() const
{
    return m_itemView->selectionModel();
}

QItemSelection AnimationEditor::objectsIntersecting(const QRectF& rect) const
{
    return m_selection->objectsIntersecting(rect);
}

void AnimationEditor::setSelectionArea(const QRectF& rect, bool inverted)
{
    m_selection->setSelectionArea(rect, inverted);
}

void AnimationEditor::selectArea(bool inverted)
{
    m_selection->selectArea(inverted);
}

// The vector is passed on by non-const reference, so a caller should not count on its contents
// being unchanged afterwards.
void AnimationEditor::commitCopies(std::vector<KX::ShowFileItem*>& copies, const QString& text)
{
    m_selection->commitCopies(copies, text);
}

} // namespace AnimationEditor
