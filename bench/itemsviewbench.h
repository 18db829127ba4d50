#pragma once

// Shared by the benchmarks of the timeline items view: a window that answers nothing, and the
// mean wall time of repeated rounds with its median over several runs.

#include "app/timeline/items/itemsviewhost.h"
#include "bench/samplestats.h"
#include "engine/model/show.h"
#include "engine/model/showfile.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/model/typeids.h"

#include <QElapsedTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace KXItemsViewBench {

struct NullHost : TimeLine::ItemsViewHost
{
    KX::ProjectionBus* currentBus() const override { return nullptr; }
    void setTitleName(const QString&) override {}
    void showStatusMessage(const QString&) override {}
    void actShown(KX::Act*) override {}
    void updateScene() override {}
    void clearSourceLists() override {}
    KX::ShowFileItem* currentItem() const override { return nullptr; }
    void clearParameterPanels() override {}
    void currentTrackItemChanged() override {}
    void setViewSwitches(bool, bool, bool) override {}
};

// A show file holding one show with one act from 0 to `length` and its empty top track group.
struct EmptyAct
{
    std::unique_ptr<KX::ShowFile> root = std::make_unique<KX::ShowFile>();
    KX::Show* show = new KX::Show;
    KX::Act* act = new KX::Act;
    KX::TrackGroup* group = new KX::TrackGroup;

    explicit EmptyAct(int64_t length)
    {
        root->firstChildOfType(KX::TypeId::Patterns)->appendChild(show);
        act->startTime = 0;
        act->endTime = length;
        act->loopEnd = length;
        show->appendChild(act);
        act->appendChild(group);
    }
};

// Milliseconds per round, averaged over `rounds` calls.
inline double millisecondsPer(int rounds, const std::function<void(int)>& round)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        round(i);
    return double(timer.nsecsElapsed()) / 1e6 / rounds;
}

// How many runs the medians below take.
constexpr int kRuns = 7;

// The median over kRuns runs of millisecondsPer; the rounds are numbered on across the runs.
inline double medianMillisecondsPer(int rounds, const std::function<void(int)>& round)
{
    std::vector<double> runs;
    for (int r = 0; r < kRuns; ++r)
        runs.push_back(millisecondsPer(rounds, [&](int i) { round(r * rounds + i); }));
    return median(runs);
}

} // namespace KXItemsViewBench
