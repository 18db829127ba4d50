#pragma once

// The timeline items view's host for benchmarks: a window that answers nothing and records nothing.

#include "app/timeline/items/itemsviewhost.h"

#include <QString>

struct NullItemsViewHost : TimeLine::ItemsViewHost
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
