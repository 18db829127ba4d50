#pragma once

#include <cstdint>
#include <string>

namespace KX {

class Sequence;
class ShowFileItem;

// Lookups the path-following effects share.

// The animation named `name` (or "#" and an index) in the animation folder of the show that
// encloses `item`; null when there is none.
Sequence* findShowSequence(const ShowFileItem* item, const std::string& name);
// True when `item` lies in a show (the links can be resolved).
bool insideShow(const ShowFileItem* item);

} // namespace KX
