#pragma once

#include <memory>
#include <string>

namespace KX {

class Show;

// The show of a new composition, detached and owned by the caller: the show's standard folders,
// then an act of 60 s (loop range the same, a 0.1 s time grid, tempo 120 in 4/4, every view
// switch off) holding one unnamed track group of 3 tracks followed by 10 nested unnamed groups
// of 5 tracks each. The names come from the caller, who translates them. The default animation
// and pattern collections are not put in here: they belong to the editor that opens it.
std::unique_ptr<Show> newComposition(const std::string& showName, const std::string& actName);

}  // namespace KX
