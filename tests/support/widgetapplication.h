#pragma once

// For widget test programs that link nothing but their library: one application object for
// the whole program on the platform the test runs on (offscreen under ctest). Include it in one
// source of the program only.

#include <QApplication>

#include <gtest/gtest.h>

// Fontconfig keeps a cache for the life of the process; the leak checker need not report it.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

namespace KXTest {

class WidgetApplication : public ::testing::Environment
{
  public:
    void SetUp() override
    {
        // Kept until the process ends, as the offscreen platform needs.
        static QApplication* application = QCoreApplication::instance() ? nullptr : new QApplication(argc, argv);
        (void)application;
    }

  private:
    static inline int argc = 1;
    static inline char name[8] = "widgets";
    static inline char* argv[2] = {name, nullptr};
};

inline ::testing::Environment* const widgetApplication = ::testing::AddGlobalTestEnvironment(new WidgetApplication);

} // namespace KXTest
