#pragma once

#include "engine/model/showfileitem.h"
#include "engine/output/projector/attenuationarea.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace KX {

class Frame;
struct SampleColor;

// A projector's attenuation zones (its AttenuationArea children, in order). The zones act one
// after the other, so overlapping zones multiply. Output reads the zones on the projector
// thread under the tree's read lock; the attenuation page edits them on the user-interface
// thread under the write lock. Neither class has a lock of its own.
class Attenuation : public ShowFileItem
{
public:
    static constexpr int kTypeId = 0xB479C9;
    static constexpr int kClassVersion = 3;

    Attenuation();

    // --- Item operations; the block body is empty, the zones are child blocks ---
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    ShowFileItem* clone() const override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // Removes every zone.
    void clear();
    // The zone at child index i, or null.
    AttenuationArea* zone(unsigned i) const;

    // Lets every zone act on the colour's intensity at the position.
    void applyToPoints(int16_t x, int16_t y, SampleColor& color) const;
    // Replaces `zones` by the zones that have an effect, prepared for a frame; keeps the
    // list's storage so that a steady stream allocates nothing.
    void prepareZones(std::vector<AttenuationArea::Zone>& zones) const;

    // A new frame holding every zone's outline, in zone order; the caller owns it.
    std::unique_ptr<Frame> createMaskFrame() const;
};

}  // namespace KX
