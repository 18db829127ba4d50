#pragma once

// Included by exactly one source of each window test program of app/showtree: one application
// object for the program (offscreen platform, settings in test mode), the show classes in the
// type factory, and the messages the model tester writes collected for the tests to read.

#include "tests/model/timeline/support/timelinefixtures.h"

#include <QApplication>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

// Fontconfig keeps a cache for the life of the process; the leak checker need not report it.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

namespace KXShowTreeTest {

// Warnings of the model tester since the last take, other messages passed on.
class TesterMessages
{
  public:
    static QStringList take()
    {
        std::lock_guard<std::mutex> lock(mutex());
        QStringList out = list();
        list().clear();
        return out;
    }

    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (context.category && QString::fromLatin1(context.category) == QLatin1String("qt.modeltest")) {
            std::lock_guard<std::mutex> lock(mutex());
            list() << text;
            return;
        }
        previous()(type, context, text);
    }

    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }

  private:
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static QStringList& list()
    {
        static QStringList l;
        return l;
    }
};

class GuiEnvironment : public ::testing::Environment
{
  public:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        KXTimelineTest::registerAllTypes();
        // Kept until the process ends, as the other window tests do: deleting it leaks what the
        // offscreen platform made for its screen.
        static QApplication* application =
            QCoreApplication::instance() ? nullptr : new QApplication(m_argc, m_argv);
        (void)application;
        TesterMessages::previous() = qInstallMessageHandler(&TesterMessages::handler);
    }
    void TearDown() override { qInstallMessageHandler(TesterMessages::previous()); }

  private:
    // The application keeps references to both.
    static inline int m_argc = 1;
    static inline char m_name[9] = "showtree";
    static inline char* m_argv[2] = {m_name, nullptr};
};

inline ::testing::Environment* const guiEnvironment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace KXShowTreeTest
