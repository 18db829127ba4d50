#pragma once

#include <string>

namespace KXTest {

// Folder of the committed test fixtures.
inline std::string dataPath(const std::string& name)
{
    return std::string(KX_TEST_DATA_DIR) + "/" + name;
}

}  // namespace KXTest
