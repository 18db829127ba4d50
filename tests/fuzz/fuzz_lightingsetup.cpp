// Reads hostile lighting setups: the input is the plain block tree of a "lighting.kls" payload.
// Whatever the bytes, reading, resolving, rendering every universe and cue list, expanding the
// groups and writing back must end without a fault or an unbounded allocation.
#include "engine/lighting/cuelist.h"
#include "engine/lighting/lightingsetup.h"
#include "engine/lighting/lightingtypes.h"
#include "engine/lighting/preset.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/typeids.h"
#include "engine/model/universe.h"
#include "tests/support/memorycontainer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

void exercise(KX::ShowFileItem& setup)
{
    using namespace KX::Lighting;
    KX::ShowFileItem* fixtures = setup.firstChildOfType(KX::TypeId::Fixtures);
    KX::ShowFileItem* groups = setup.firstChildOfType(KX::TypeId::FixtureGroups);
    Preset state;
    if (KX::ShowFileItem* lists = setup.firstChildOfType(KX::TypeId::CueLists)) {
        for (const KX::ShowFileItem* child : lists->children()) {
            const auto* list = dynamic_cast<const CueList*>(child);
            if (!list)
                continue;
            const int64_t end = list->duration();
            for (int64_t t : {int64_t(0), end / 3, end / 2, end - 1, end})
                list->renderAtTime(state, t);
        }
    }
    if (const auto* persistent = dynamic_cast<const Preset*>(setup.firstChildOfType(KX::TypeId::Preset)))
        state.merge(*persistent);
    std::unique_ptr<Preset> expanded = Preset::expandGroups(state, groups);
    expanded->scaleAttribute("Dimmer", 0.5);
    std::unique_ptr<Preset> faded = Preset::crossfade(state, *expanded, 0.3, 0.7);
    if (KX::ShowFileItem* universes = setup.firstChildOfType(KX::TypeId::VirtualUniverses)) {
        for (const KX::ShowFileItem* child : universes->children()) {
            if (const auto* u = dynamic_cast<const Universe*>(child)) {
                uint8_t dmx[512] = {};
                u->renderDmx(fixtures, *faded, {}, dmx, 0.8);
                u->renderDmx(fixtures, *expanded, {}, dmx, 1.0);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = (KX::registerLightingTypes(), true);
    (void)registered;
    std::unique_ptr<KX::BlockFile> in = KXTest::openPayload(data, size, "KXLS");
    if (!in || in->nextBlock() < 0)
        return 0;
    // Whatever the block says it is, it is read as the setup the program would load.
    std::unique_ptr<KX::ShowFileItem> setup(KX::ShowFileItem::create(KX::TypeId::LightingSetup));
    setup->read(*in);
    in->leaveBlock();
    setup->resolveLinks();
    exercise(*setup);

    std::unique_ptr<KX::ShowFileItem> copy(setup->clone());
    copy->unresolveLinks();
    KXTest::writeContainer([&](KX::BlockFile& again) { copy->write(again); }, "KXLS");
    return 0;
}
