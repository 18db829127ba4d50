// The grid's cells show the bytes the fixture manager sends: a fixture patched in the window's
// setup goes out through a real Art-Net node on 127.0.0.1 to a receiver on 127.0.0.2, and every
// cell of the grid shows the byte the receiver got for its address.
#include "app/lighting/patch/patchdialog.h"
#include "app/lighting/patch/patchview.h"
#include "app/shell/windowkind.h"
#include "engine/lighting/attribute.h"
#include "engine/lighting/fixture.h"
#include "engine/lighting/output/fixturemanager.h"
#include "engine/lighting/patchentry.h"
#include "engine/lighting/preset.h"
#include "engine/model/typeids.h"
#include "engine/model/universe.h"
#include "tests/app/shell/support/shellfixture.h"
#include "tests/support/artnetwire.h"

#include <QPointer>

#include <memory>

namespace {

namespace T = KX::TypeId;

class PatchViewArtNet : public KXShellTest::ShellFixture
{
  protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        environment.windows.patchDialog = [] { return Settings::createPatchDialog(); };
        start();
        ASSERT_TRUE(wire.ready()) << wire.error;
    }

    void TearDown() override
    {
        delete dialog.data();
        manager.reset();
        ShellFixture::TearDown();
    }

    // The data of the next ArtDmx the receiver gets, waiting at most two seconds.
    QByteArray nextDmx() { return wire.nextDmx(); }

    KX::DeviceRegistry registry;
    // The node on 127.0.0.1, the receiver on 127.0.0.2.
    KXTest::ArtNetWire wire{registry, QHostAddress(QStringLiteral("127.0.0.1")),
                            QHostAddress(QStringLiteral("127.0.0.2"))};
    std::unique_ptr<KX::FixtureManager> manager;
    QPointer<Settings::PatchDialog> dialog;
};

TEST_F(PatchViewArtNet, CellsShowTheValuesSentOverArtNet)
{
    KX::ShowFileItem* setup = controller->lightingSetup();
    auto* fixture = new KX::Lighting::Fixture;
    fixture->setName("Spot");
    const char* names[] = {"Pan", "Tilt", "Zoom"};
    for (int c = 0; c < 3; ++c) {
        auto* attribute = new KX::Lighting::Attribute;
        attribute->setName(names[c]);
        attribute->setChannels(c + 1);
        fixture->appendChild(attribute);
    }
    setup->firstChildOfType(T::Fixtures)->appendChild(fixture);
    auto* universe = new KX::Lighting::Universe;
    universe->setName("Stage");
    universe->setOutputs({"ArtNET Output 1"});
    auto* entry = new KX::Lighting::PatchEntry;
    entry->setFixture(fixture, 20, 3);
    universe->appendChild(entry);
    setup->firstChildOfType(T::VirtualUniverses)->appendChild(universe);

    controller->showWindow(WindowKind::PatchDialog);
    dialog = dynamic_cast<Settings::PatchDialog*>(controller->window(WindowKind::PatchDialog));
    ASSERT_NE(dialog.data(), nullptr);
    PatchView* grid = dialog->grid();
    EXPECT_EQ(grid->cellValueText(20), QStringLiteral("-"));

    manager.reset(new KX::FixtureManager(nullptr, &registry));
    manager->outputPreset().setFixtureValue(fixture, "Pan", 1.0);
    manager->outputPreset().setFixtureValue(fixture, "Tilt", 0.5);
    manager->outputPreset().setFixtureValue(fixture, "Zoom", 0.25);
    grid->setFixtureManager(manager.get());
    manager->setLightingSetup(setup);

    const QByteArray sent = nextDmx();
    ASSERT_GE(sent.size(), 23) << "no ArtDmx reached the receiver";
    EXPECT_EQ(uint8_t(sent[20]), 255);
    for (int a = 0; a < sent.size() && a < 512; ++a)
        ASSERT_EQ(grid->cellValueText(a), QString::number(uint8_t(sent[a]))) << "address " << a + 1;
    EXPECT_NE(sent[21], 0);
    EXPECT_NE(sent[22], 0);
    manager->setLightingSetup(nullptr);
}

} // namespace
