/*
 * Keeps two detached contents and copies one or the other into the item found at the stored path.
 * The constructor clones whichever argument is the tree item and takes over the other, so both
 * contents are owned here with unresolved links. Redo and undo differ in the content they hand to
 * apply().
 */
#include "app/showtree/modifyitemcommand.h"

#include "app/showtree/showfilemodel.h"
#include "engine/model/showfileitem.h"

ModifyItemCommand::ModifyItemCommand(ShowFileModel* model, KX::ShowFileItem* a, KX::ShowFileItem* b,
                                     bool aIsTreeItem, const QString& text)
    : ShowFileCommand(model, text), m_skipFirstRedo(!aIsTreeItem)
{
    KX::ShowFileItem* treeItem = aIsTreeItem ? a : b;
    m_path = model->itemIndexPath(treeItem);
    if (aIsTreeItem) {
        m_oldContent.reset(a->clone());
        m_newContent.reset(b);
    } else {
        m_oldContent.reset(a);
        m_newContent.reset(b->clone());
    }
    if (m_oldContent)
        m_oldContent->unresolveLinks();
    if (m_newContent)
        m_newContent->unresolveLinks();
}

ModifyItemCommand::~ModifyItemCommand() = default;

void ModifyItemCommand::redo()
{
    startRedo();
    // The tree item already holds the new content at the push, so this one redo is skipped.
    if (m_skipFirstRedo) {
        m_skipFirstRedo = false;
        return;
    }
    if (m_newContent)
        apply(*m_newContent);
}

void ModifyItemCommand::undo()
{
    startUndo();
    if (m_oldContent)
        apply(*m_oldContent);
}

void ModifyItemCommand::apply(const KX::ShowFileItem& content)
{
    ShowFileCommandLock lock(model());
    KX::ShowFileItem* item = itemAt(m_path);
    // The path may now lead to nothing or to another type; the content is then not assigned.
    if (!item || item->typeId() != content.typeId())
        return;
    item->assignAll(content);
    item->resolveLinks();
}
