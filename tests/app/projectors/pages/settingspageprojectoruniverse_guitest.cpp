// The DMX monitor page: tabs, cells and their flashing, the status lines, and a universe sent by
// a real Art-Net node on loopback.
#include "app/projectors/pages/settingspagehost.h"
#include "app/projectors/pages/settingspageprojectoruniverse.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/typeids.h"
#include "engine/model/universeinfo.h"
#include "engine/output/devices/deviceregistry.h"

#include "tests/app/projectors/pages/laserpagesfixture.h"
#include "engine/output/devices/virtualdmxport.h"
#include "tests/support/artnetloopback.h"
#include "tests/support/memorycontainer.h"
#include "tests/support/scopedcoreapplication.h"

#include <QGridLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QToolTip>

#include <cstdint>

// Opens a monitor page over a folder of universes and checks its tabs, channel cells, status texts
// and fading highlights. Values reach the page through a DMX port that it looks up by the
// universe's port name, so the fixture installs its own registry as the global instance before a
// page is opened. Tests call the page's update step by hand, which makes the highlight levels
// exact instead of dependent on a timer. Pages must be destroyed before the universes and ports
// they refer to.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    // Keeps fontconfig's own allocations from failing the run under LeakSanitizer.
    return "leak:libfontconfig\n";
}

namespace {

using Page = Settings::SettingsPageProjectorUniverse;

class DmxMonitor : public KXLaserPagesTest::LaserPages
{
  protected:
    void SetUp() override
    {
        LaserPages::SetUp();
        // The page is given no registry, so the global instance has to be in place before open().
        KX::DeviceRegistry::setInstance(&registry);
        folder = projector->universes();
        ASSERT_NE(folder, nullptr);
        // Starts from an empty folder, so tab indexes match the order in which a test adds
        // universes.
        folder->clearChildren();
    }
    void TearDown() override
    {
        // The order matters: the page goes first, then the show with its universes, and the global
        // registry pointer is cleared last, before the registry member itself is destroyed.
        page.reset();
        LaserPages::TearDown();
        KX::DeviceRegistry::setInstance(nullptr);
    }
    // Builds a universe and appends it to the folder. Call it before open() when the tab should be
    // there from the start. The returned pointer is for access; the tests don't delete it.
    KX::UniverseInfo* addUniverse(const std::string& name, const std::string& port, bool input, int channels)
    {
        auto* u = new KX::UniverseInfo;
        u->setName(name);
        u->setPortName(port);
        u->setInput(input);
        u->setChannelCount(channels);
        folder->appendChild(u);
        return u;
    }
    Page& open()
    {
        page = std::make_unique<Page>(nullptr, folder, model.get());
        return *page;
    }

    KX::DeviceRegistry registry;
    KX::ShowFileItem* folder = nullptr;
    std::unique_ptr<Page> page;
};

TEST_F(DmxMonitor, RefreshRateText)
{
    struct Case
    {
        unsigned interval;
        const char* text;
    };
    // The rate is 1000 divided by the interval in milliseconds: 1000 / 3 gives 333.3. An interval
    // of 0 has no rate and shows dashes.
    const Case cases[] = {{3, "Refresh Rate: 333.3 Hz (3 ms)"}, {25, "Refresh Rate: 40.0 Hz (25 ms)"},
                          {0, "Refresh Rate: - Hz (- ms)"}};
    for (const Case& c : cases)
        EXPECT_EQ(Page::refreshRateText(c.interval), QString::fromLatin1(c.text));
    struct Tip
    {
        int channel, value;
        const char* text;
    };
    // Channels count from 0 in code and from 1 in the text. The percentage is of 255, so 128 is
    // 50.2 and shows as 50%.
    const Tip tips[] = {{0, 255, "Channel 1: 255 100% 0xff"}, {9, 128, "Channel 10: 128 50% 0x80"}};
    for (const Tip& t : tips)
        EXPECT_EQ(Settings::ChannelLabel::toolTipText(t.channel, t.value), QString::fromLatin1(t.text));
}

TEST_F(DmxMonitor, CellsFollowTheUniverse)
{
    addUniverse("DMX Output", "none", false, 512);
    addUniverse("Empty", "none", true, 0);
    Page& p = open();
    ASSERT_EQ(p.universesTab->count(), 2);
    EXPECT_EQ(p.universesTab->tabText(0), QStringLiteral("DMX Output"));
    ASSERT_EQ(p.cells().size(), 512u);
    auto* grid = static_cast<QGridLayout*>(p.scrollAreaChannelsContents->layout());
    int row = -1, column = -1, rs = 0, cs = 0;
    // Cells fill rows of 16: index 511 is 31 * 16 + 15, the last cell of row 31.
    grid->getItemPosition(grid->indexOf(p.cells()[511]), &row, &column, &rs, &cs);
    EXPECT_EQ(row, 31);
    EXPECT_EQ(column, 15);
    // No port registered: nothing active.
    EXPECT_EQ(p.labelStatus->text(), QStringLiteral("Status: Not Active"));
    EXPECT_EQ(p.labelChannelsReceived->text(), QStringLiteral("Channels Transmitted: 0 of 512 "));
    // The second universe is an input with no channels: its cells vanish, and an input without
    // data reads "No Signal" where the output read "Not Active".
    p.universesTab->setCurrentIndex(1);
    EXPECT_TRUE(p.cells().empty());
    EXPECT_EQ(p.labelStatus->text(), QStringLiteral("Status: No Signal"));
    // The label edit writes the current universe.
    p.editLabel->setText(QStringLiteral("Hazer"));
    // QLineEdit doesn't emit editingFinished for setText, so the signal is raised by hand to
    // trigger the write.
    emit p.editLabel->editingFinished();
    EXPECT_EQ(static_cast<KX::UniverseInfo*>(folder->child(1))->label(), "Hazer");
    EXPECT_TRUE(Settings::SettingsPageHost::isBuilt(Settings::PageKind::Universes));
}

TEST_F(DmxMonitor, AUniverseNeverHoldsMoreThanADmxUniversesChannels)
{
    // Read from a file, set by a device or by the program: at most 512 cells, at least none.
    struct Case
    {
        int32_t stored;
        size_t cells;
    };
    // Two too large, one just over the edge, one negative, and one in range that must come through
    // unchanged.
    const Case cases[] = {{100000, 512}, {INT32_MAX, 512}, {513, 512}, {-7, 0}, {12, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        folder->clearChildren();
        // The fields must be written in the order readData takes them, with the channel count
        // last.
        const std::string bytes = KXTest::writeContainer([&](KX::BlockFile& f) {
            f.beginBlock(int(KX::TypeId::UniverseInfo), 1);
            f.writeString("port");
            f.writeString("");
            f.writeBool(false);
            f.writeInt32(c.stored);
            f.endBlock();
        });
        auto file = KXTest::openContainer(bytes);
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(file->nextBlock(), int(KX::TypeId::UniverseInfo));
        auto* read = new KX::UniverseInfo;
        read->readData(*file);
        // One correction is counted when the stored number was changed. For -7 the cast gives a
        // huge unsigned number that differs from 0, so a correction is expected; for 12 both sides
        // match and none is.
        EXPECT_EQ(file->correctedValues(), c.cells == size_t(c.stored) ? 0u : 1u);
        read->setName("Read");
        folder->appendChild(read);
        // The same number goes through the setter too, so the second tab checks that path against
        // the same limit.
        addUniverse("Set", "none", false, c.stored);
        Page& p = open();
        EXPECT_EQ(p.cells().size(), c.cells);
        p.universesTab->setCurrentIndex(1);
        EXPECT_EQ(p.cells().size(), c.cells);
        // The page must be gone before the next round clears the universes it shows.
        page.reset();
    }
}

TEST_F(DmxMonitor, ChangedValuesFlashAndFade)
{
    auto owned = std::make_unique<KX::VirtualDmxPort>("out", 1);
    KX::VirtualDmxPort* port = owned.get();
    // The registry gets a plain pointer while this test keeps ownership, so the port has to be
    // unregistered before the test ends.
    registry.registerDmxDevice(port);
    addUniverse("DMX Output", "out", false, 4);
    Page& p = open();
    ASSERT_EQ(p.currentPort(), port);
    EXPECT_EQ(p.labelStatus->text(), QStringLiteral("Status: Active"));
    for (int step = 0; step < 3; ++step) {
        port->writeChannel(0, uint8_t(step + 1));
        // An update that sees a changed value ends with the level at 245. Channel 0 changes before
        // each of the three updates, so the level is renewed each time and doesn't sink to 225.
        p.updateChannels();
    }
    EXPECT_EQ(p.state().values[0], 3);
    EXPECT_EQ(p.state().levels[0], 245);
    // Without a new value the level drops by 10, from 245 to 235. Channel 1 never changed and
    // stays at 0.
    p.updateChannels();
    EXPECT_EQ(p.state().levels[0], 235);
    EXPECT_EQ(p.state().levels[1], 0);
    // The refresh timer runs only while the page is shown.
    EXPECT_FALSE(p.refreshing());
    p.show();
    EXPECT_TRUE(p.refreshing());
    p.hide();
    EXPECT_FALSE(p.refreshing());
    // Destroying the page must close the port it opened. It also has to happen here, because the
    // port dies with this test's locals, before TearDown would reset the page.
    page.reset();
    EXPECT_FALSE(port->isOpen());
    registry.unregisterDmxDevice(port);
}

TEST_F(DmxMonitor, ShowsAUniverseSentOverArtNet)
{
    KXTest::ArtNetLoopback artnet(registry);
    ASSERT_TRUE(artnet.ready()) << artnet.error;
    addUniverse("DMX Input", artnet.input()->name(), true, 512);
    // Goes before the nodes and their ports.
    auto monitor = std::make_unique<Page>(nullptr, folder, model.get());
    Page& p = *monitor;
    ASSERT_EQ(p.currentPort(), artnet.input());
    EXPECT_EQ(p.labelStatus->text(), QStringLiteral("Status: No Signal"));

    // Sends again on each pass, since a UDP datagram may be lost or arrive after the update that
    // looks for it. It stops at the first update that sees 255, so the level checked below is
    // still 245.
    const bool arrived = KXTest::ScopedCoreApplication::processUntil([&] {
        artnet.send(0, 255);
        p.updateChannels();
        return p.state().values[0] == 255;
    }, 5000);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(p.labelStatus->text(), QStringLiteral("Status: Active"));
    EXPECT_EQ(p.labelChannelsReceived->text(), QStringLiteral("Channels Received: 512 of 512 "));
    EXPECT_EQ(p.state().levels[0], 245);

    p.resize(1200, 700);
    p.show();
    Settings::ChannelLabel* first = p.cells()[0];
    // The tooltip event is delivered straight to the cell, so no pointer movement or hover delay
    // is involved.
    QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), first->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(first, &tip);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Channel 1: 255 100% 0xff"));
    p.grab().save(QStringLiteral("dmxmonitor.png"));
}

} // namespace
