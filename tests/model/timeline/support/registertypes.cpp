#include "tests/model/timeline/support/timelinefixtures.h"

#include <gtest/gtest.h>

namespace {

// Every class of a composition, registered before the first test as the application does at
// start-up. Through an environment rather than a static initialiser: the type table itself is
// built from static data that need not be initialised yet while other files' statics run.
class RegisterTypes : public ::testing::Environment
{
  public:
    void SetUp() override { KXTimelineTest::registerAllTypes(); }
};

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new RegisterTypes);

} // namespace
