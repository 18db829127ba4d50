#pragma once

#include "engine/model/showfileitem.h"
#include "engine/model/typeids.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace KX {

class Frame;
class Sequence;

// An animation's frames in playing order, with the aspect ratio (width : height) of its
// drawing area. A wide ratio spans the full width and 1/r of the height, a tall one r of the
// width and the full height.
//
// A document may put other blocks into the folder; only the frames are played, so the folder
// keeps an index of its frames, rebuilt on the first lookup after its children changed (render
// threads look frames up under the read lock; the index has its own lock).
class Frames : public ShowFileItem
{
public:
    static constexpr int kTypeId = TypeId::Frames;
    static constexpr int kClassVersion = 2;
    // The aspect ratios the settings dialog offers (width to height).
    static constexpr double kMinimumAspectRatio = 0.1;
    static constexpr double kMaximumAspectRatio = 10.0;

    Frames();

    // Frame number `index` in playing order; null when out of range.
    const Frame* frameAt(int64_t index) const;
    size_t frameCount() const;

    double aspectRatio() const { return m_aspectRatio; }
    // Stores the ratio and rescales every frame's content so that each object keeps its place
    // relative to the drawing area. A ratio that is not a positive finite number is refused.
    void setAspectRatio(double ratio);

    void writeData(BlockFile& file) const override;
    // A ratio that is zero, negative or not finite gives 1.0, a positive one outside the
    // dialog's range the nearest bound; `corrected` is set when the ratio was changed.
    static double ratioInRange(double ratio, bool& corrected);

    // A stored ratio is taken through ratioInRange; a change is counted on the file.
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

protected:
    void childrenChanged() override;

private:
    // Called with m_indexLock held.
    const std::vector<const Frame*>& frameIndex() const;

    double m_aspectRatio = 1.0;
    mutable std::mutex m_indexLock;
    mutable std::vector<const Frame*> m_frameIndex;
    mutable bool m_indexStale = true;
};

// Frame number `index` of the animation's Frames folder; null without one or out of range.
const Frame* sequenceFrame(const Sequence* animation, int64_t index);
// The number of frames of the animation's Frames folder (0 without one), at most INT32_MAX.
int32_t sequenceFrameCount(const Sequence* animation);

}  // namespace KX
