#pragma once

// Shared by the benchmarks of the timeline items view: a window that answers nothing, and the
// mean wall time of repeated rounds.

#include "app/timeline/items/itemsviewhost.h"

#include <QElapsedTimer>

#include <functional>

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

// Milliseconds per round, averaged over `rounds` calls.
inline double millisecondsPer(int rounds, const std::function<void(int)>& round)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        round(i);
    return double(timer.nsecsElapsed()) / 1e6 / rounds;
}

} // namespace KXItemsViewBench
