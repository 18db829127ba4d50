#pragma once

// main() of the preview's test programs: a QGuiApplication (on the X server that xvfb-run
// provides, or offscreen), and the leak check run while the OpenGL driver is still loaded. The
// driver frees part of its memory only as it unloads at exit, after the usual end-of-process
// check, which would report it; leaks of our own are unreferenced already here and are found all
// the same. Include it in one file per program.

#include <QGuiApplication>

#include <gtest/gtest.h>

extern "C" void __lsan_do_leak_check() __attribute__((weak));

// fontconfig keeps a cache it never frees, reached when the icon labels are drawn.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace KXPreviewTest {

// Programs that show widgets (progress dialogs) pass QApplication.
template <class Application = QGuiApplication>
int runGlTests(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        Application application(argc, argv);
        result = RUN_ALL_TESTS();
        if (&__lsan_do_leak_check)
            __lsan_do_leak_check();
    }
    return result;
}

}  // namespace KXPreviewTest
