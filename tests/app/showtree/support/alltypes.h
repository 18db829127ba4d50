#pragma once

// Every show class the drop rules meet, projectors and effect kinds included, in the factory.

#include "engine/effects/kinds/effectkindstypes.h"
#include "engine/output/projector/projectortypes.h"
#include "tests/model/timeline/support/timelinefixtures.h"

namespace KXShowTreeTest {

inline void registerShowTreeTypes()
{
    static const bool done = [] {
        KXTimelineTest::registerAllTypes();
        KX::registerProjectorTypes();
        KX::registerEffectKindTypes();
        return true;
    }();
    (void)done;
}

} // namespace KXShowTreeTest
