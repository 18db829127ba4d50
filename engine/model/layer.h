#pragma once

#include "engine/model/showfileitem.h"

namespace KX {

// Groups the frame objects of all frames of an animation: a hidden layer keeps its objects out
// of output and previews, a disabled one locks them against drawing.
class Layer : public ShowFileItem
{
public:
    explicit Layer(int32_t layerId = 0);

    bool isVisible() const { return m_visible; }
    bool isEnabled() const { return m_enabled; }
    int32_t layerId() const { return m_layerId; }
    // Each setter changes its field under the tree's write lock (render threads read it under the
    // read lock) and reports a change.
    void setVisible(bool visible);
    void setEnabled(bool enabled);
    void setLayerId(int32_t layerId);

    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

private:
    bool m_visible = true;
    bool m_enabled = true;
    int32_t m_layerId;
};

}  // namespace KX
