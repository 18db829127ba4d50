#include "app/animationeditor/animationeditorframelist.h"

#include "app/animationeditor/animationeditor.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/frame.h"

#include <QItemSelectionModel>
#include <QLabel>

namespace AnimationEditor {

AnimationEditorFrameList::AnimationEditorFrameList(QWidget* parent) : FilteredListView(parent) {}

void AnimationEditorFrameList::setAspectRatio(double ratio)
{
    if (ratio == m_aspectRatio)
        return;
    m_aspectRatio = ratio;
    if (m_editor && m_editor->itemView())
        m_editor->itemView()->scene()->setAspectRatio(ratio);
}

void AnimationEditorFrameList::setModel(QAbstractItemModel* model)
{
    FilteredListView::setModel(model);
    if (selectionModel())
        connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
                &AnimationEditorFrameList::currentFrameMoved);
}

void AnimationEditorFrameList::currentFrameMoved()
{
    if (!m_editor)
        return;
    m_editor->itemView()->setRootIndex(currentIndex());
    if (m_editor->frameLabel())
        m_editor->frameLabel()->setText(positionText());
}

QString AnimationEditorFrameList::positionText() const
{
    const int count = model() && rootIndex().isValid() ? model()->rowCount(rootIndex()) : 0;
    if (!currentIndex().isValid() || count == 0)
        return tr("No Frame");
    return tr("Frame %1 of %2").arg(currentIndex().row() + 1).arg(count);
}

void AnimationEditorFrameList::insertFrame(KX::Frame* frame)
{
    auto* showModel = qobject_cast<ShowFileModel*>(model());
    if (!showModel || !rootIndex().isValid()) {
        delete frame;
        return;
    }
    KX::ShowFileItem* folder = showModel->itemFromIndexOrNull(rootIndex());
    const int row = currentIndex().isValid() ? currentIndex().row() + 1 : 0;
    if (!folder || !showModel->insertItem(folder, row, frame, tr("Insert Frame")))
        return;
    gotoRow(std::min(row, int(folder->childCount()) - 1));
}

void AnimationEditorFrameList::insertNewFrame()
{
    insertFrame(new KX::Frame);
}

void AnimationEditorFrameList::gotoRow(int row)
{
    if (!model() || !rootIndex().isValid())
        return;
    const int count = model()->rowCount(rootIndex());
    if (count == 0)
        return;
    row = std::max(0, std::min(row, count - 1));
    setCurrentIndex(model()->index(row, 0, rootIndex()));
}

void AnimationEditorFrameList::gotoFirstFrame()
{
    gotoRow(0);
}

void AnimationEditorFrameList::gotoLastFrame()
{
    gotoRow(model() && rootIndex().isValid() ? model()->rowCount(rootIndex()) - 1 : 0);
}

void AnimationEditorFrameList::gotoNextFrame()
{
    gotoRow(currentIndex().isValid() ? currentIndex().row() + 1 : 0);
}

void AnimationEditorFrameList::gotoPreviousFrame()
{
    gotoRow(currentIndex().isValid() ? currentIndex().row() - 1 : 0);
}

} // namespace AnimationEditor
