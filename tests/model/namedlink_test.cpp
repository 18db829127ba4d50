/*
 * Checks how NamedLink turns a stored name into a pointer to a child of a folder. A name, or an
 * index written as "#1", is looked up among the folder's children and counts only when the child
 * has the wanted type. link then sets the pointer and ties owner and target together, and release
 * undoes both. The tests share one kind of folder, with two busses and a media object that must
 * never be linked as a bus.
 */
#include "engine/model/mediaobject.h"
#include "engine/model/namedlink.h"
#include "engine/model/projectionbus.h"
#include "engine/model/projectionbusses.h"
#include "engine/model/projectionregion.h"
#include "engine/model/typeids.h"

#include "tests/support/recordingobserver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace T = KX::TypeId;

namespace {

// A busses folder holding "Main" (made by the folder), "Side" and, against the rules, a media
// object named "Clip" that a damaged file could put there.
std::unique_ptr<KX::ProjectionBusses> folderWithStranger()
{
    auto folder = std::make_unique<KX::ProjectionBusses>();
    auto* side = new KX::ProjectionBus;
    side->setName("Side");
    folder->appendChild(side);
    auto* stranger = new KX::MediaObject;
    stranger->setName("Clip");
    folder->appendChild(stranger);
    return folder;
}

bool holdsLink(const KX::ShowFileItem& owner, const KX::ShowFileItem* target)
{
    return std::find(owner.links().begin(), owner.links().end(), target) != owner.links().end();
}

// Notes what the watched pointer held whenever the owner reported a change.
class WatchingObserver : public KXTest::RecordingObserver
{
public:
    // Holds a reference to the test's own pointer, not a copy of its value, so each report reads
    // what the pointer holds at that moment. The pointer must outlive the observer.
    explicit WatchingObserver(KX::ProjectionBus*& watched) : m_watched(watched) {}
    void itemChanged(KX::ShowFileItem* item) override
    {
        seen.push_back(m_watched);
        RecordingObserver::itemChanged(item);
    }
    std::vector<KX::ProjectionBus*> seen;

private:
    KX::ProjectionBus*& m_watched;
};

}  // namespace

TEST(NamedLink, FindsTheStoredNameOnlyAsAChildOfTheRightKind)
{
    const auto folder = folderWithStranger();
    KX::ShowFileItem* main = folder->child(0);
    KX::ShowFileItem* side = folder->child(1);
    // Indexes count all children, so the media object takes "#2" and finds nothing as a bus, while
    // "#9" lies past the end.
    struct
    {
        const char* name;
        const KX::ShowFileItem* expected;
    } cases[] = {
        {"Main", main}, {"Side", side}, {"#1", side}, {"#0", main},
        {"Clip", nullptr},  // a child of that name, but no bus
        {"#2", nullptr},    // the index form of the stranger
        {"Nowhere", nullptr}, {"", nullptr}, {"#9", nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KX::NamedLink::find<KX::ProjectionBus>(folder.get(), c.name), c.expected) << c.name;
        EXPECT_EQ(KX::NamedLink::findOfType(folder.get(), c.name, T::ProjectionBus), c.expected) << c.name;
        EXPECT_EQ(KX::NamedLink::find<KX::ProjectionBus>(nullptr, c.name), nullptr) << c.name;
    }
    EXPECT_NE(KX::NamedLink::find<KX::MediaObject>(folder.get(), "Clip"), nullptr);
    EXPECT_EQ(KX::NamedLink::find<KX::MediaObject>(folder.get(), "Main"), nullptr);
}

TEST(NamedLink, LinkSetsTheTargetBeforeTheOwnerReportsTheChange)
{
    auto folder = folderWithStranger();
    KX::ProjectionRegion owner;
    KX::ProjectionBus* target = nullptr;
    WatchingObserver observer(target);
    // Attached before link is called, so the reports made during the linking are caught.
    observer.attach(&owner);

    ASSERT_TRUE(KX::NamedLink::link(owner, target, folder.get(), "Side"));
    EXPECT_EQ(target, folder->child(1));
    EXPECT_TRUE(holdsLink(owner, target));
    EXPECT_TRUE(target->hasDependent(&owner));
    // With no report at all the loop below would pass without checking anything.
    ASSERT_FALSE(observer.seen.empty());
    for (KX::ProjectionBus* seen : observer.seen)
        EXPECT_EQ(seen, folder->child(1));
}

TEST(NamedLink, NoMatchLinksNothingAndLeavesTheTarget)
{
    auto folder = folderWithStranger();
    // Owner and target are new for each name, so one lookup cannot hide what another leaves
    // behind.
    for (const char* name : {"Clip", "Nowhere", ""}) {
        KX::ProjectionRegion owner;
        KX::ProjectionBus* target = nullptr;
        EXPECT_FALSE(KX::NamedLink::link(owner, target, folder.get(), name)) << name;
        EXPECT_EQ(target, nullptr) << name;
        EXPECT_TRUE(owner.links().empty()) << name;
    }
    KX::ProjectionRegion owner;
    KX::ProjectionBus* target = nullptr;
    EXPECT_FALSE(KX::NamedLink::link(owner, target, nullptr, "Main"));
    EXPECT_TRUE(owner.links().empty());
}

TEST(NamedLink, ReleaseDropsTheLinkOnceAndClearsThePointer)
{
    auto folder = folderWithStranger();
    KX::ProjectionRegion owner;
    KX::ProjectionBus* target = nullptr;
    ASSERT_TRUE(KX::NamedLink::link(owner, target, folder.get(), "Main"));
    // release sets target to null, so the bus is kept here for the checks on both ends of the
    // link.
    KX::ProjectionBus* bus = target;
    KX::NamedLink::release(owner, target);
    EXPECT_EQ(target, nullptr);
    EXPECT_FALSE(holdsLink(owner, bus));
    EXPECT_FALSE(bus->hasDependent(&owner));
    // A pointer whose link is gone already (dropped by assign or read) is only cleared.
    target = bus;
    KX::NamedLink::release(owner, target);
    EXPECT_EQ(target, nullptr);
    EXPECT_TRUE(owner.links().empty());
    // The pointer is null by now, so releasing again must change nothing.
    KX::NamedLink::release(owner, target);
    EXPECT_EQ(target, nullptr);
}
