#pragma once

// Included by the widget test programs of app/timeline's parts: one application object for the
// program on the offscreen platform, settings in test mode, every show type registered, and a
// folder in the build tree for the pictures the tests leave.

#include "tests/model/timeline/support/timelinefixtures.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

// Fontconfig keeps a cache for the life of the process, and GStreamer (behind Qt's media player
// and decoder) its registry and type tables; the leak checker need not report them.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\nleak:libgstreamer-1.0.so\n";
}

namespace KXTimelineGuiTest {

class GuiEnvironment : public ::testing::Environment
{
  public:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        KXTimelineTest::registerAllTypes();
        // Kept until the process ends: deleting it leaks what the offscreen platform made.
        static QApplication* application =
            QCoreApplication::instance() ? nullptr : new QApplication(m_argc, m_argv);
        (void)application;
    }

  private:
    static inline int m_argc = 1;
    static inline char m_name[9] = "timeline";
    static inline char* m_argv[2] = {m_name, nullptr};
};

inline ::testing::Environment* const guiEnvironment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

inline QString screenshotPath(const QString& name)
{
    QDir dir(QDir::current());
    dir.mkpath(QStringLiteral("timeline-screenshots"));
    return dir.filePath(QStringLiteral("timeline-screenshots/") + name + QStringLiteral(".png"));
}

inline bool saveScreenshot(const QImage& image, const QString& name)
{
    return image.save(screenshotPath(name), "PNG");
}

} // namespace KXTimelineGuiTest
