#pragma once

#include "engine/model/showfileitem.h"
#include "engine/model/showfileitemmodel.h"

namespace KX {

// The read lock of an item's show tree for a scope, the counterpart of ShowFileItem::WriteLocker
// for threads that only read the tree; nothing when there is no observer. The observer's
// interface takes the item non-const, but reading changes nothing, so a const item will do.
class ModelReadLocker
{
public:
    explicit ModelReadLocker(const ShowFileItem* item)
        : ModelReadLocker(item ? item->itemModel() : nullptr, item)
    {
    }
    ModelReadLocker(ShowFileItemModel* model, const ShowFileItem* item)
        : m_item(const_cast<ShowFileItem*>(item)), m_model(model)
    {
        if (m_model)
            m_model->lockForRead(m_item);
    }
    ~ModelReadLocker() { unlock(); }
    void unlock()
    {
        if (m_model)
            m_model->unlockRead(m_item);
        m_model = nullptr;
    }
    ModelReadLocker(const ModelReadLocker&) = delete;
    ModelReadLocker& operator=(const ModelReadLocker&) = delete;

private:
    ShowFileItem* m_item;
    ShowFileItemModel* m_model;
};

}  // namespace KX
