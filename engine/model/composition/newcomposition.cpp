/*
 * Builds the starting show of a new composition in memory: one act, and in it a top group whose
 * own tracks come before its nested groups. With the counts below that makes 3 + 10 * 5 = 53
 * tracks. Nothing is read from or saved to disk here.
 */
#include "engine/model/composition/newcomposition.h"

#include "engine/model/show.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"

namespace KX {

namespace {

// Act times are in microseconds, so this is 60 s, and the grid step of 100000 below is 0.1 s.
constexpr int64_t kNewShowLength = 60000000;
constexpr int kTopTracks = 3;
constexpr int kNestedGroups = 10;
constexpr int kTracksPerNestedGroup = 5;

void appendTracks(TrackGroup& group, int count)
{
    for (int i = 0; i < count; ++i)
        group.appendChild(new Track);
}

}  // namespace

std::unique_ptr<Show> newComposition(const std::string& showName, const std::string& actName)
{
    std::unique_ptr<Show> show(new Show);
    show->setName(showName);

    auto* act = new Act;
    act->setName(actName);
    act->startTime = 0;
    act->endTime = kNewShowLength;
    act->loopStart = 0;
    act->loopEnd = kNewShowLength;
    act->gridOffset = 0.0;
    act->timeGrid = 100000;
    act->measureGrid = false;
    act->tempo = 120.0;
    act->measureDenominator = 4;
    act->measureDivisor = 4;
    act->showGrid = false;
    act->snapToGrid = false;
    act->showSpectrum = false;
    show->appendChild(act);

    auto* top = new TrackGroup;
    act->appendChild(top);
    appendTracks(*top, kTopTracks);
    for (int i = 0; i < kNestedGroups; ++i) {
        auto* nested = new TrackGroup;
        appendTracks(*nested, kTracksPerNestedGroup);
        top->appendChild(nested);
    }
    return show;
}

}  // namespace KX
