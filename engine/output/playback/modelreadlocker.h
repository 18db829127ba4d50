#pragma once

#include "engine/model/showfileitem.h"
#include "engine/model/showfileitemmodel.h"

namespace KX {

// The read lock of an item's show tree for a scope; nothing when the item has no observer.
class ModelReadLocker
{
public:
    explicit ModelReadLocker(ShowFileItem* item) : m_item(item), m_model(item ? item->itemModel() : nullptr)
    {
        if (m_model)
            m_model->lockForRead(m_item);
    }
    ModelReadLocker(ShowFileItemModel* model, ShowFileItem* item) : m_item(item), m_model(model)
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
