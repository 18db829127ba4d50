/*
 * Gives the show tree's commands their path lookup, their notification of runs and a scoped write
 * lock. The commands call startRedo() or startUndo() before they take the lock, so undoExecuted()
 * is emitted while they do not hold it.
 */
#include "app/showtree/showfilecommand.h"

#include "app/showtree/showfilemodel.h"
#include "engine/model/showfile.h"

ShowFileCommand::ShowFileCommand(ShowFileModel* model, const QString& text)
    : QUndoCommand(text), m_model(model)
{
}

KX::ShowFileItem* ShowFileCommand::itemAt(const Path& path) const
{
    KX::ShowFile* root = m_model->root();
    return root ? root->itemAtPath(std::vector<unsigned>(path.begin(), path.end())) : nullptr;
}

void ShowFileCommand::startRedo()
{
    // QUndoStack::push() calls redo() itself; that call only clears the flag.
    if (m_firstRun)
        m_firstRun = false;
    else
        emit m_model->undoExecuted();
}

void ShowFileCommand::startUndo()
{
    emit m_model->undoExecuted();
}

ShowFileCommandLock::ShowFileCommandLock(ShowFileModel* model) : m_model(model)
{
    m_model->lockForWrite(m_model->root());
}

ShowFileCommandLock::~ShowFileCommandLock()
{
    m_model->unlock(m_model->root());
}
