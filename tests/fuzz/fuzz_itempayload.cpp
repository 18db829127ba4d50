// Reads dragged show objects from hostile bytes, as a drop from another process hands them over:
// the first byte picks whether the input is the whole payload (header and key field included)
// or the plain body of a payload whose header is sound; then the type ids of the input.
#include "app/showtree/showfileitembytes.h"
#include "engine/effects/effectstypes.h"
#include "engine/effects/kinds/effectkindstypes.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/lighting/lightingtypes.h"
#include "engine/model/modeltypes.h"
#include "engine/model/showfileitem.h"
#include "engine/model/timeline/timelinetypes.h"
#include "engine/output/projector/projectortypes.h"
#include "tests/support/memorycontainer.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    KX::registerModelTypes();
    KX::registerGeometryTypes();
    KX::registerEffectsTypes();
    KX::registerLightingTypes();
    KX::registerTimelineTypes();
    KX::registerProjectorTypes();
    KX::registerEffectKindTypes();
    // The readers' diagnostics about damaged data go to standard output.
    if (!std::freopen("/dev/null", "w", stdout))
        return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::unique_ptr<KX::ShowFileItem>> items;
    if (data[0] & 1) {
        items = ShowFileItemBytes::read(input);
    } else {
        const std::string bytes =
            KXTest::writeContainer([&](KX::BlockFile& f) { f.writeBytes(input.data(), input.size()); });
        items = ShowFileItemBytes::read(bytes, &KXTest::testKeys());
    }
    // What was read is used as a drop uses it: copied and written again.
    for (const std::unique_ptr<KX::ShowFileItem>& item : items) {
        std::unique_ptr<KX::ShowFileItem> copy(item->clone());
        if (copy)
            KXTest::writeToBuffer(*copy);
    }
    ShowFileItemBytes::readTypeIds(input);
    return 0;
}
