#pragma once

// The frame files of tests/data/geometry/foreign read as the file loader reads them, for tests of
// libraries that cannot reach the readers themselves.
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/import/foreignframeimport.h"

#include <memory>
#include <string>

namespace KXTest {

// The animation of a fixture file ("ilda_code0.ild"), null when the reader refused it.
inline std::unique_ptr<KX::Sequence> readForeignFixture(const std::string& file)
{
    return KX::importForeignFrameFile(std::string(KX_TEST_DATA_DIR) + "/geometry/foreign/" + file).animation;
}

} // namespace KXTest
