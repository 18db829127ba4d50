/*
 * Keeps a list of animation frames in step with the editor window around it and turns commands on
 * those frames into changes of the model. The root index is the folder holding the frames and its
 * parent is the animation, so title, counter, aspect ratio and preview are read from these two
 * levels. Changes of root, current frame, selection or data arrive through the overridden view
 * handlers, which refresh the window. Edits that need several model changes are joined in one undo
 * macro. The preview hands row numbers to the frame player, while one timer polls for its end and
 * another updates the counter.
 */
#include "app/animationeditor/animationeditorframelist.h"

#include "app/animationeditor/animationeditor.h"
#include "app/animationeditor/lists/framelistdelegate.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/showtree/showfileitemmimedata.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/showfile.h"
#include "engine/model/typeids.h"

#include <QAction>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QUndoStack>

#include <algorithm>
#include <memory>

namespace AnimationEditor {

AnimationEditorFrameList::AnimationEditorFrameList(QWidget* parent) : FrameList(parent)
{
    m_delegate = new FrameListDelegate(this);
    setItemDelegate(m_delegate);
    morphInbetweens = 10;
    // The player only raises its `finished` flag, so the end of a preview is found by polling it
    // from this timer. The timer is started for previews that do not loop.
    connect(&m_previewCheckTimer, &QTimer::timeout, this, &AnimationEditorFrameList::checkPreviewFinished);
    // The frame counter shows the frame the preview plays, a few times per second.
    m_previewStatusTimer.setInterval(100);
    connect(&m_previewStatusTimer, &QTimer::timeout, this, &AnimationEditorFrameList::updatePreviewStatus);
}

AnimationEditorFrameList::~AnimationEditorFrameList()
{
    // The timers go first so that neither slot can run on a player that is being shut down; the
    // player is stopped while all the members still exist.
    m_previewStatusTimer.stop();
    m_previewCheckTimer.stop();
    m_previewPlayer.stop();
}

void AnimationEditorFrameList::setEditor(AnimationEditor* editor)
{
    m_editor = editor;
}

void AnimationEditorFrameList::setShowBlanking(bool on)
{
    m_delegate->showBlanking = on;
    viewport()->update();
}

UserPrompt* AnimationEditorFrameList::prompt() const
{
    // Null without an editor; the dialogs below then run through their own exec().
    return m_editor ? &m_editor->prompt() : nullptr;
}

void AnimationEditorFrameList::setModel(QAbstractItemModel* model)
{
    if (model == this->model())
        return;
    // The connection below goes to a lambda, which cannot be named here, so it is dropped by
    // signal and receiver. Without this a replaced model would go on refreshing the counter of a
    // list that no longer shows it.
    if (m_removalsWatched)
        disconnect(m_removalsWatched, &QAbstractItemModel::rowsRemoved, this, nullptr);
    m_removalsWatched = model;
    if (model)
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex& parent) { rowsRemovedFromModel(parent); });
    FrameList::setModel(model);
}

void AnimationEditorFrameList::setAspect(double aspect)
{
    // An unchanged ratio ends here, so dataChanged can pass on the folder's ratio after any change
    // of the folder without laying out the scene and thumbnails again.
    if (aspect == this->aspect())
        return;
    if (m_editor && m_editor->itemView())
        m_editor->itemView()->scene()->setAspectRatio(aspect);
    FrameList::setAspect(aspect);
}

void AnimationEditorFrameList::setRootIndex(const QModelIndex& root)
{
    // The drawing area follows the animation's ratio as the thumbnails do.
    if (const KX::ShowFileItem* item = itemAt(root);
        item && uint32_t(item->typeId()) == KX::TypeId::Frames && m_editor && m_editor->itemView())
        m_editor->itemView()->scene()->setAspectRatio(static_cast<const KX::Frames*>(item)->aspectRatio());
    // Compared before the base class takes the new root, as afterwards the two would be equal.
    const bool changed = root != rootIndex();
    FrameList::setRootIndex(root);
    // Remembers that an animation was shown. The view holds its root as a persistent index, which
    // turns invalid by itself when the item is removed; this flag is then the one sign that title
    // and counter are out of date.
    m_showsAnimation = root.isValid();
    updateWindowTitle(root.parent());
    // Updated on changes only: a new window's counter stays blank until an animation opens.
    if (changed)
        updateFrameCounter();
}

void AnimationEditorFrameList::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    FrameList::currentChanged(current, previous);
    // The drawing view takes the current frame itself as its root, so an invalid index here leaves
    // it without a frame.
    if (m_editor && m_editor->itemView())
        m_editor->itemView()->setRootIndex(current);
    if (current.isValid() || previous.isValid())
        updateFrameCounter();
}

void AnimationEditorFrameList::selectionChanged(const QItemSelection& selected,
                                                const QItemSelection& deselected)
{
    FrameList::selectionChanged(selected, deselected);
    if (m_editor) {
        // Reversing and morphing both work on at least two frames, so a single selected one leaves
        // their actions disabled.
        const bool several = selectionModel() && selectionModel()->selectedIndexes().size() > 1;
        m_editor->form().actionReverseFrames->setEnabled(several);
        m_editor->form().actionMorphFrames->setEnabled(several);
    }
    // A running preview may be playing the selection, so its row list is built anew on each
    // change.
    updatePreview();
}

void AnimationEditorFrameList::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                           const QVector<int>& roles)
{
    FrameList::dataChanged(topLeft, bottomRight, roles);
    const QModelIndex root = rootIndex();
    if (!root.isValid())
        return;
    const QModelIndex animation = root.parent();
    // The changed range lies among the animation's siblings and covers its row: its name may have
    // changed, and the title shows it. For example, a change of rows 2 to 4 updates the title for
    // an animation in row 3 but not for one in row 5.
    if (topLeft.parent() == animation.parent() && animation.row() >= topLeft.row() &&
        animation.row() <= bottomRight.row())
        updateWindowTitle(animation);
    // A ratio changed by undo or by the settings reaches the drawing area and the thumbnails.
    if (topLeft.parent() == root.parent() && root.row() >= topLeft.row() && root.row() <= bottomRight.row()) {
        if (const auto* frames = dynamic_cast<const KX::Frames*>(itemAt(root)))
            setAspect(frames->aspectRatio());
    }
}

void AnimationEditorFrameList::rowsInserted(const QModelIndex& parent, int start, int end)
{
    FrameList::rowsInserted(parent, start, end);
    if (parent.isValid() && parent == rootIndex()) {
        updateFrameCounter();
    } else if (m_showsAnimation && !rootIndex().isValid()) {
        // The shown animation was removed (or its insertion undone): its name must not stay.
        m_showsAnimation = false;
        updateWindowTitle(QModelIndex());
        updateFrameCounter();
    }
}

// Runs after the rows are gone. When the shown animation or one of its ancestors was among them,
// the persistent root is already invalid, and `parent` says nothing about it; hence the second
// branch tests the root and the flag instead. Clearing the flag makes that branch run once per
// lost animation.
void AnimationEditorFrameList::rowsRemovedFromModel(const QModelIndex& parent)
{
    if (parent.isValid() && parent == rootIndex()) {
        updateFrameCounter();
    } else if (m_showsAnimation && !rootIndex().isValid()) {
        // The shown animation was removed (or its insertion undone): its name must not stay.
        m_showsAnimation = false;
        updateWindowTitle(QModelIndex());
        updateFrameCounter();
    }
}

void AnimationEditorFrameList::mousePressEvent(QMouseEvent* event)
{
    // The base class handles the press first, so that any change of selection it makes is done
    // before the menu opens.
    FrameList::mousePressEvent(event);
    if (event->button() == Qt::RightButton && m_editor) {
        event->accept();
        m_editor->form().menuFrame->popup(event->globalPos());
    }
}

void AnimationEditorFrameList::resizeEvent(QResizeEvent* event)
{
    FrameList::resizeEvent(event);
    // The thumbnails run along the longer side: a list 600 wide and 150 high is a row, one 150
    // wide and 600 high a column. A square list counts as a column. The layout is redone because
    // the direction may have changed.
    setHorizontal(width() > height());
    doItemsLayout();
}

// --- Drag and drop ------------------------------------------------------------------------------

void AnimationEditorFrameList::startDrag(Qt::DropActions supportedActions)
{
    // A floating paste or a shape's preview sits in the shown frame without an undo step: the
    // payload must carry the frames as they are after Escape.
    if (m_editor)
        m_editor->beginCommand();
    QModelIndexList frames;
    for (const QModelIndex& index : selectedIndexes()) {
        if (index.column() == 0 && index.parent() == rootIndex() &&
            (model()->flags(index) & Qt::ItemIsDragEnabled))
            frames.append(index);
    }
    if (frames.isEmpty())
        return;
    // A selection comes in the order it was made, not in row order; sorting makes the payload
    // carry the frames as the list shows them and makes the first one supply the drag picture.
    std::sort(frames.begin(), frames.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QMimeData* data = model()->mimeData(frames);
    if (!data)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // Only the visible part of the first thumbnail can be grabbed. When it is scrolled out of view
    // the rectangle is empty and the drag goes on without a picture of its own.
    const QRect thumbnail = visualRect(frames.first()).intersected(viewport()->rect());
    if (!thumbnail.isEmpty()) {
        drag->setPixmap(viewport()->grab(thumbnail));
        // Keeps the picture where the thumbnail was under the pointer: with the pointer at (50,
        // 40) and the thumbnail's corner at (10, 20) the hot spot is (40, 20).
        drag->setHotSpot(viewport()->mapFromGlobal(QCursor::pos()) - thumbnail.topLeft());
    }
    // Whatever the target answers, the frames stay: a list that takes no frame (the layers)
    // must not make them vanish, and a move inside this list is done by the drop.
    drag->exec(supportedActions, defaultDropAction());
}

int AnimationEditorFrameList::frameDropRow(const QPoint& pos) const
{
    const QModelIndex under = indexAt(pos);
    if (!under.isValid() || under.parent() != rootIndex())
        return model()->rowCount(rootIndex());
    // A thumbnail of row 3 that starts at x 100 and is 80 wide has its centre at 139, so in a
    // horizontal list a drop at 120 gives row 3 and one at 150 gives row 4. The result counts the
    // rows as they are now, with any dragged frames still in place.
    const QRect r = visualRect(under);
    const bool firstHalf = horizontal() ? pos.x() < r.center().x() : pos.y() < r.center().y();
    return firstHalf ? under.row() : under.row() + 1;
}

std::vector<KX::ShowFileItem*> AnimationEditorFrameList::ownDraggedFrames(const QMimeData* data) const
{
    std::vector<KX::ShowFileItem*> frames;
    // A payload of any other class, such as one from another program, gives null here and so an
    // empty result; the drop then inserts copies.
    const auto* payload = dynamic_cast<const ShowFileItemMimeData*>(data);
    auto* showModel = qobject_cast<ShowFileModel*>(model());
    const KX::ShowFileItem* folder = itemAt(rootIndex());
    if (!payload || !showModel || !showModel->root() || !folder || payload->items().empty())
        return frames;
    for (const KX::ShowFileItem* copy : payload->items()) {
        // The payload holds copies, so each is traced to its original by its path of ids from the
        // model's root. If one original is gone, lies in another folder or is no frame, the whole
        // payload counts as foreign, and no part of it is moved.
        const std::vector<uint32_t> path = payload->itemIds(copy);
        KX::ShowFileItem* source = path.empty() ? nullptr : showModel->root()->itemAtPath(path);
        if (!source || source->parent() != folder || uint32_t(source->typeId()) != KX::TypeId::Frame)
            return {};
        frames.push_back(source);
    }
    std::sort(frames.begin(), frames.end(),
              [](const KX::ShowFileItem* a, const KX::ShowFileItem* b) { return a->index() < b->index(); });
    // The sort has put repeated pointers side by side, which std::unique needs. A frame left in
    // twice would be cloned and inserted twice by moveFrames.
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    return frames;
}

void AnimationEditorFrameList::moveFrames(const std::vector<KX::ShowFileItem*>& frames, int row)
{
    auto* showModel = qobject_cast<ShowFileModel*>(model());
    KX::ShowFileItem* folder = showModel ? showModel->itemFromIndexOrNull(rootIndex()) : nullptr;
    QUndoStack* stack = folder ? showModel->undoStack(showModel->undoStackIndexFor(folder)) : nullptr;
    if (!stack || frames.empty())
        return;
    // `row` counts the frames that are about to leave, so those above it are subtracted. Moving
    // rows 1 and 2 of six frames A to F to row 5 gives 5 - 2 = 3: without B and C the list is A D
    // E F, and inserting at 3 yields A D E B C F.
    int above = 0;
    for (const KX::ShowFileItem* frame : frames)
        above += int(frame->index()) < row ? 1 : 0;
    const int target = row - above;
    // A block dropped onto its own place changes nothing.
    bool inPlace = true;
    // With rows 1 and 2 dragged, drops at row 1, 2 or 3 all give target 1 and end here without an
    // undo step. A selection with gaps, such as rows 1 and 3, does not match and is gathered into
    // one block.
    for (size_t i = 0; i < frames.size(); ++i)
        inPlace = inPlace && int(frames[i]->index()) == target + int(i);
    if (inPlace)
        return;
    // The clones are made before the removal, while the frames are still in the folder. After the
    // removal only the number of entries in `frames` is used, as its pointers then name items
    // taken out of the model.
    std::vector<std::unique_ptr<KX::ShowFileItem>> copies;
    for (const KX::ShowFileItem* frame : frames)
        copies.emplace_back(frame->clone());
    // Out first, so that the copies come back under their own names.
    stack->beginMacro(tr("Move Frames"));
    // Removing from the last row upwards leaves the rows of the frames still to be removed as they
    // were.
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        showModel->removeRows(int((*it)->index()), 1, rootIndex());
    for (size_t i = 0; i < copies.size(); ++i)
        showModel->insertItem(folder, target + int(i), copies[i].release(), QString());
    stack->endMacro();
    show(showModel->index(target, 0, rootIndex()));
    QItemSelection moved(showModel->index(target, 0, rootIndex()),
                         showModel->index(target + int(frames.size()) - 1, 0, rootIndex()));
    // Selects the moved block as a whole, since making its first frame current does not select the
    // rest.
    selectionModel()->select(moved, QItemSelectionModel::ClearAndSelect);
}

void AnimationEditorFrameList::dropEvent(QDropEvent* event)
{
    auto* showModel = qobject_cast<ShowFileModel*>(model());
    const QMimeData* data = event->mimeData();
    const bool carriesItems = data && data->hasFormat(QLatin1String(ShowFileItemMimeData::ItemsFormat));
    // A drop edits the frames (a move copies them, objects and colours go into one): as any
    // command, it meets no gesture.
    if (m_editor)
        m_editor->beginCommand();
    if (!showModel || !rootIndex().isValid() || !carriesItems) {
        FrameList::dropEvent(event);
        return;
    }
    // These items are decoded only to look at their types and are freed on return; the insertion
    // below reads the payload again. The list may be empty, for which std::all_of would be true,
    // so `onlyFrames` tests that separately.
    std::vector<std::unique_ptr<KX::ShowFileItem>> items;
    for (KX::ShowFileItem* item :
         ShowFileModel::readItemsFromBytes(data->data(QLatin1String(ShowFileItemMimeData::ItemsFormat))))
        items.emplace_back(item);
    const bool onlyFrames =
        !items.empty() &&
        std::all_of(items.begin(), items.end(), [](const std::unique_ptr<KX::ShowFileItem>& i) {
            return uint32_t(i->typeId()) == KX::TypeId::Frame;
        });
    // Objects and colours dropped on a thumbnail go into that frame, as the model's rules say.
    if (!onlyFrames) {
        FrameList::dropEvent(event);
        return;
    }
    const int row = frameDropRow(event->pos());
    // Only a move looks for the list's own frames. The same frames dragged with the copy action,
    // or frames from elsewhere, go through dropMimeData as new items.
    const std::vector<KX::ShowFileItem*> own =
        event->dropAction() == Qt::MoveAction ? ownDraggedFrames(data) : std::vector<KX::ShowFileItem*>();
    if (!own.empty())
        moveFrames(own, row);
    else
        showModel->dropMimeData(data, Qt::CopyAction, row, 0, rootIndex());
    // Copy: the dragging side must never take the frames out after this.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The base class's dropEvent is not called on this path, so the end of scrolling, the reset of
    // the drag state and the repaint that removes the drop indicator are done here.
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
}

// --- Title and counter ---------------------------------------------------------------------------

void AnimationEditorFrameList::updateWindowTitle(const QModelIndex& animation)
{
    if (!m_editor)
        return;
    // The product's initial is shown in its circled form.
    QString title = QString(QChar(0x24CB)) + tr("antorel Animation Editor");
    // An invalid index or an unnamed animation leaves the plain title, which is how the title is
    // reset once the shown animation is gone.
    const KX::ShowFileItem* item = itemAt(animation);
    if (item && !item->name().empty())
        title += tr(" - %1").arg(QString::fromStdString(item->name()));
    m_editor->setWindowTitle(title);
}

QString AnimationEditorFrameList::positionText() const
{
    const QModelIndex current = currentIndex();
    // Rows count from 0 and the text from 1, so row 0 of five frames reads as frame 1 of 5. A
    // current index outside the shown folder counts as no frame.
    if (!current.isValid() || !rootIndex().isValid() || current.parent() != rootIndex())
        return tr("No Frame");
    return tr("Frame %1 of %2").arg(current.row() + 1).arg(model()->rowCount(rootIndex()));
}

void AnimationEditorFrameList::updateFrameCounter()
{
    if (!m_editor)
        return;
    if (QLabel* label = m_editor->frameLabel())
        label->setText(positionText());
    updateFrameActions();
}

void AnimationEditorFrameList::updateFrameActions()
{
    if (!m_editor)
        return;
    Ui_EditorWindow& ui = m_editor->form();
    const int n = model() && rootIndex().isValid() ? model()->rowCount(rootIndex()) : 0;
    const QModelIndex current = currentIndex();
    const bool hasCurrent = current.isValid() && rootIndex().isValid() && current.parent() == rootIndex();
    const int r = hasCurrent ? current.row() : -1;
    for (QAction* action :
         {ui.actionDuplicateFrame, ui.actionClearFrame, ui.actionDeleteFrame, ui.actionNameFrame})
        action->setEnabled(hasCurrent);
    // Without a current frame, first and last still have a target as long as there are frames,
    // while previous and next have nothing to step from. With three frames and row 2 current, 2 +
    // 1 < 3 is false, so last and next are disabled.
    ui.actionGotoFirstFrame->setEnabled(hasCurrent ? r > 0 : n > 0);
    ui.actionPreviousFrame->setEnabled(hasCurrent && r > 0);
    ui.actionGotoLastFrame->setEnabled(hasCurrent ? r + 1 < n : n > 0);
    ui.actionNextFrame->setEnabled(hasCurrent && r + 1 < n);
    // Export follows the frames once its formats are written; until then it stays disabled.
    ui.actionExport->setEnabled(false);
    ui.actionSave->setEnabled(n > 0);
}

// --- Navigation -----------------------------------------------------------------------------------

void AnimationEditorFrameList::show(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The root is changed before the current index, since a current frame outside the root would
    // leave the counter and the frame actions without a position.
    if (index.parent() != rootIndex())
        setRootIndex(index.parent());
    setCurrentIndex(index);
}

void AnimationEditorFrameList::gotoFirstFrame()
{
    if (model() && rootIndex().isValid() && model()->rowCount(rootIndex()) > 0)
        show(model()->index(0, 0, rootIndex()));
}

void AnimationEditorFrameList::gotoLastFrame()
{
    const int n = model() && rootIndex().isValid() ? model()->rowCount(rootIndex()) : 0;
    if (n > 0)
        show(model()->index(n - 1, 0, rootIndex()));
}

void AnimationEditorFrameList::gotoPreviousFrame()
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.row() > 0)
        show(current.sibling(current.row() - 1, 0));
}

void AnimationEditorFrameList::gotoNextFrame()
{
    const QModelIndex current = currentIndex();
    // Behind the last frame there is no sibling; show() ignores the invalid index, so the current
    // frame stays.
    if (current.isValid())
        show(current.sibling(current.row() + 1, 0));
}

void AnimationEditorFrameList::sliderPictureChange(const QModelIndex& frame)
{
    show(frame);
}

// --- Frame edits ----------------------------------------------------------------------------------

void AnimationEditorFrameList::insertFrame(KX::Frame* frame)
{
    auto* showModel = qobject_cast<ShowFileModel*>(model());
    KX::ShowFileItem* folder =
        showModel && rootIndex().isValid() ? showModel->itemFromIndexOrNull(rootIndex()) : nullptr;
    if (!folder) {
        // The frame belongs to this method from the call on, so it is freed when there is no
        // folder to take it.
        delete frame;
        return;
    }
    const QModelIndex current = currentIndex();
    // With row 2 current the new frame gets row 3; without a current frame in this folder it gets
    // row 0.
    const int row = current.isValid() && current.parent() == rootIndex() ? current.row() + 1 : 0;
    if (!showModel->insertItem(folder, row, frame, tr("Insert Frame")))
        return;
    show(showModel->index(std::min(row, int(folder->childCount()) - 1), 0, rootIndex()));
}

void AnimationEditorFrameList::insertNewFrame()
{
    // With no animation shown there is no folder to insert into, so this is left to the editor,
    // and no frame is added here.
    if (!rootIndex().isValid()) {
        if (m_editor)
            m_editor->ensureCurrentFrame();
        return;
    }
    insertFrame(new KX::Frame);
}

void AnimationEditorFrameList::duplicateFrame()
{
    const auto* frame = dynamic_cast<const KX::Frame*>(itemAt(currentIndex()));
    if (frame)
        insertFrame(static_cast<KX::Frame*>(frame->clone()));
}

void AnimationEditorFrameList::deleteFrame()
{
    const QModelIndex current = currentIndex();
    if (!model() || !itemAt(current))
        return;
    model()->removeRows(current.row(), 1, current.parent());
    // Setting the index that is current after the removal once more runs the view's selection
    // command on it, so the selection follows the current frame.
    setCurrentIndex(currentIndex());
}

void AnimationEditorFrameList::setFrameName()
{
    const QModelIndex current = currentIndex();
    const KX::ShowFileItem* frame = itemAt(current);
    if (!frame || !model())
        return;
    QInputDialog dialog(this);
    dialog.setWindowIcon(QIcon(QStringLiteral(":/res/frame-name.svg")));
    dialog.setWindowTitle(tr("Set Frame Name"));
    dialog.setLabelText(tr("Frame name:"));
    dialog.setTextValue(QString::fromStdString(frame->name()));
    const int result = prompt() ? prompt()->runDialog(dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return;
    model()->setData(current, dialog.textValue(), Qt::EditRole);
}

void AnimationEditorFrameList::reverseSelectedFrames()
{
    auto* showModel = qobject_cast<ShowFileModel*>(model());
    const KX::ShowFileItem* root = itemAt(rootIndex());
    if (!showModel || !root || !selectionModel())
        return;
    // Two parallel lists, the selected frames and clones of them. Only the clones are reversed, so
    // the frames keep their rows and each takes over the content of its counterpart from the other
    // end: A, B, C become C, B, A.
    std::vector<KX::ShowFileItem*> frames, copies;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        KX::ShowFileItem* item = itemAt(index);
        if (!item || item->parent() != root)
            continue;
        frames.push_back(item);
        copies.push_back(item->clone());
    }
    if (frames.empty())
        return;
    std::reverse(copies.begin(), copies.end());
    QUndoStack* stack = showModel->undoStack(showModel->undoStackIndexFor(frames.front()));
    if (!stack) {
        // The clones are plain pointers that nothing else has taken yet, so they are freed before
        // leaving without an undo stack.
        for (KX::ShowFileItem* copy : copies)
            delete copy;
        return;
    }
    // Sibling names are unique: the names are cleared first so that they can change places.
    stack->beginMacro(tr("Reverse selected Frames"));
    std::vector<KX::ShowFileItem*> unnamed;
    for (KX::ShowFileItem* frame : frames) {
        KX::ShowFileItem* copy = frame->clone();
        copy->setName(std::string());
        unnamed.push_back(copy);
    }
    showModel->modifyItems(tr("Reverse selected Frames"), frames, unnamed, true);
    showModel->modifyItems(tr("Reverse selected Frames"), frames, copies, true);
    stack->endMacro();
}

void AnimationEditorFrameList::morphSelectedFrames()
{
    auto* showModel = qobject_cast<ShowFileModel*>(model());
    KX::ShowFileItem* root = itemAt(rootIndex());
    if (!showModel || !root || !selectionModel())
        return;
    QInputDialog dialog(this);
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setWindowTitle(QStringLiteral("Enter Number of Inbetween Frames"));
    dialog.setLabelText(QStringLiteral("Inbetweens:"));
    // The lower bound of 1 keeps the count usable below, where it sets both the loop's end and the
    // divisor. The accepted number is kept as the proposal for the next time.
    dialog.setIntRange(1, 1000);
    dialog.setIntStep(std::max(1, morphInbetweens));
    dialog.setIntValue(morphInbetweens);
    const int result = prompt() ? prompt()->runDialog(dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return;
    morphInbetweens = dialog.intValue();

    std::vector<KX::Frame*> frames;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        KX::ShowFileItem* item = itemAt(index);
        if (item && item->parent() == root && uint32_t(item->typeId()) == KX::TypeId::Frame)
            frames.push_back(static_cast<KX::Frame*>(item));
    }
    // The blending goes from each frame to the next, so the pairs must follow the rows and not the
    // order of selection.
    std::sort(frames.begin(), frames.end(),
              [](const KX::Frame* a, const KX::Frame* b) { return a->index() < b->index(); });
    QUndoStack* stack = showModel->undoStack(showModel->undoStackIndexFor(root));
    // Fewer than two frames have no pair to blend: no (empty) step either.
    if (!stack || frames.size() < 2)
        return;
    stack->beginMacro(tr("Morph selected Frames"));
    const int n = morphInbetweens;
    for (size_t i = 0; i + 1 < frames.size(); ++i) {
        // Read anew for each pair, because the frames inserted for the pair before have pushed
        // this one down. With rows 0, 1 and 2 and two in-betweens, the first pair fills rows 1 and
        // 2; the middle frame is then in row 3, and the second pair fills rows 4 and 5.
        const int r = int(frames[i]->index());
        for (int j = 1; j <= n; ++j) {
            // The blend position runs evenly between the two frames without reaching either: three
            // in-betweens give 0.25, 0.5 and 0.75.
            std::unique_ptr<KX::Frame> between = KX::Frame::morph(*frames[i], *frames[i + 1], j / (n + 1.0));
            if (between)
                showModel->insertItem(root, r + j, between.release(), QString());
        }
    }
    stack->endMacro();
}

// --- Preview --------------------------------------------------------------------------------------

void AnimationEditorFrameList::setPreviewProjectorManager(KX::ProjectorManager* manager)
{
    m_previewPlayer.setProjectorManager(manager);
}

void AnimationEditorFrameList::updatePreview()
{
    if (!m_editor || !m_editor->form().actionLaserPreview->isChecked()) {
        m_previewCheckTimer.stop();
        m_previewPlayer.stop();
        // With the preview off this method still runs on every change of selection; the counter is
        // put back only on the first run after a preview, while the status timer is active.
        if (m_previewStatusTimer.isActive()) {
            m_previewStatusTimer.stop();
            updatePreviewStatus();
        }
        return;
    }
    QActionGroup* group = m_editor->form().actionPreviewCurrentFrame->actionGroup();
    QAction* mode = group ? group->checkedAction() : nullptr;
    // The checked action's data picks the rows to play: 0 the current frame, 1 the selected
    // frames, anything else all frames of the folder. Without a checked action the current frame
    // is played.
    const int selectionMode = mode ? mode->data().toInt() : 0;
    m_previewOrder.clear();
    const QModelIndex root = rootIndex();
    if (selectionMode == 0) {
        m_previewOrder.push_back(uint32_t(currentIndex().isValid() ? currentIndex().row() : -1));
    } else if (selectionMode == 1) {
        if (selectionModel()) {
            for (const QModelIndex& index : selectionModel()->selectedIndexes())
                m_previewOrder.push_back(uint32_t(index.row()));
        }
        // Plays the selected frames in list order, however they were picked: rows chosen as 5, 2,
        // 3 play as 2, 3, 5.
        std::sort(m_previewOrder.begin(), m_previewOrder.end());
    } else {
        const int n = model() && root.isValid() ? model()->rowCount(root) : 0;
        for (int i = 0; i < n; ++i)
            m_previewOrder.push_back(uint32_t(i));
    }
    auto* animation = dynamic_cast<KX::Sequence*>(itemAt(root.parent()));
    m_previewPlayer.setSequence(animation, m_previewOrder);
    m_previewPlayer.start();
    // A looping preview has no end to wait for, so it is not polled. setPreviewLoop applies the
    // same rule when the option changes during play.
    if (m_previewPlayer.loop)
        m_previewCheckTimer.stop();
    else
        m_previewCheckTimer.start(5);
    m_previewStatusTimer.start();
}

void AnimationEditorFrameList::updatePreviewStatus()
{
    QLabel* label = m_editor ? m_editor->frameLabel() : nullptr;
    if (!label)
        return;
    const int row = m_previewPlayer.shownRow();
    const int n = model() && rootIndex().isValid() ? model()->rowCount(rootIndex()) : 0;
    // The row comes from the player and the count from the model, which may have lost frames
    // since; a row outside the count shows the current frame's position instead.
    if (m_previewPlayer.isRunning() && row >= 0 && row < n)
        label->setText(tr("Frame %1 of %2").arg(row + 1).arg(n));
    else
        label->setText(positionText());
}

void AnimationEditorFrameList::setPreviewSelectionMode(QAction*)
{
    // The action passed in is not needed, as updatePreview reads the checked one from the group
    // itself.
    updatePreview();
}

void AnimationEditorFrameList::setPreviewDirection(QAction* action)
{
    m_previewPlayer.reverse = action && action->data().toInt() != 0;
}

void AnimationEditorFrameList::setPreviewLoop(bool loop)
{
    m_previewPlayer.loop = loop;
    if (loop || m_previewPlayer.finished)
        m_previewCheckTimer.stop();
    else
        m_previewCheckTimer.start(5);
}

void AnimationEditorFrameList::setPreviewPingPong(bool pingPong)
{
    m_previewPlayer.bounce = pingPong;
}

void AnimationEditorFrameList::setPreviewFps(double fps)
{
    m_previewPlayer.setFrameRate(fps);
}

void AnimationEditorFrameList::updatePreviewProjector()
{
    // The name stays empty unless the box has a valid root and a current entry below it, and it is
    // handed over in either case, so a target chosen earlier does not linger in the player.
    std::string name;
    if (m_previewTargetBox && m_previewTargetBox->model()) {
        const QModelIndex root = m_previewTargetBox->rootModelIndex();
        const QModelIndex at =
            m_previewTargetBox->model()->index(m_previewTargetBox->currentIndex(), 0, root);
        if (root.isValid() && at.isValid()) {
            if (const KX::ShowFileItem* bus = itemAt(at))
                name = bus->name();
        }
    }
    m_previewPlayer.setTargetName(name);
}

void AnimationEditorFrameList::checkPreviewFinished()
{
    if (!m_previewPlayer.finished)
        return;
    m_previewCheckTimer.stop();
    // The player is stopped before the counter is refreshed below, so that the text returns to the
    // current frame. Unchecking the action keeps the button in step with a preview that ended by
    // itself.
    m_previewPlayer.stop();
    if (m_editor)
        m_editor->form().actionLaserPreview->setChecked(false);
    m_previewStatusTimer.stop();
    updatePreviewStatus();
}

} // namespace AnimationEditor
