#include "app/showtree/heldedit.h"

#include "app/showtree/showfilecommand.h"
#include "app/showtree/showfilemodel.h"
#include "engine/model/showfileitem.h"

HeldEdit::~HeldEdit()
{
    QObject::disconnect(m_connection);
}

void HeldEdit::press(ShowFileModel* model, std::function<void()> close)
{
    if (m_held)
        return;
    m_held = true;
    m_closed = false;
    m_close = std::move(close);
    // undoExecuted comes before each undo or redo touches the tree.
    if (model)
        m_connection = QObject::connect(model, &ShowFileModel::undoExecuted, [this] { this->close(); });
}

bool HeldEdit::release()
{
    QObject::disconnect(m_connection);
    const bool open = !m_closed;
    m_held = m_closed = false;
    m_close = nullptr;
    return open;
}

void HeldEdit::close()
{
    // A macro's undo announces each of its commands: the first one closes.
    QObject::disconnect(m_connection);
    m_closed = true;
    const std::function<void()> close = std::move(m_close);
    m_close = nullptr;
    if (close)
        close();
}

void HeldEdit::restore(ShowFileModel* model, KX::ShowFileItem* item, std::unique_ptr<KX::ShowFileItem>& before)
{
    std::unique_ptr<KX::ShowFileItem> copy = std::move(before);
    if (!copy || !item || item->typeId() != copy->typeId())
        return;
    // As a command puts a state back: under the tree's write lock, links by name.
    copy->unresolveLinks();
    if (!model) {
        item->assignAll(*copy);
        item->resolveLinks();
        return;
    }
    ShowFileCommandLock lock(model);
    item->assignAll(*copy);
    item->resolveLinks();
}
