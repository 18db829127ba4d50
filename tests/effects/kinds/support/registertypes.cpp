#include "tests/effects/kinds/support/effectkindsfixtures.h"

#include <gtest/gtest.h>

namespace {

// Every class of a composition and every effect kind, registered before the first test as the
// program does at start-up.
class RegisterTypes : public ::testing::Environment
{
  public:
    void SetUp() override { KXEffectTest::registerAllTypes(); }
};

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new RegisterTypes);

} // namespace
