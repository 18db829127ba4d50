#pragma once

#include <cstdint>
#include <string>

namespace KX {

class Frame;
class Sequence;
class ShowFileItem;

// Lookups the path-following effects share.

// Frame number `index` of the animation's first Frames folder; null when there is none.
const Frame* sequenceFrame(const Sequence* animation, int32_t index);
// The number of frames of the animation's first Frames folder.
int32_t sequenceFrameCount(const Sequence* animation);
// The animation named `name` (or "#" and an index) in the animation folder of the show that
// encloses `item`; null when there is none.
Sequence* findShowSequence(const ShowFileItem* item, const std::string& name);
// True when `item` lies in a show (the links can be resolved).
bool insideShow(const ShowFileItem* item);

} // namespace KX
