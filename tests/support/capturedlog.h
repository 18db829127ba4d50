#pragma once

// The program's log (qWarning and the like) collected while one of these lives, instead of
// written to the console, so that a test reads what a reader told it. One at a time; the handler
// before it is put back at its end.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>
#include <string>

namespace KXTest {

class CapturedLog
{
  public:
    CapturedLog()
    {
        current() = this;
        m_previous = qInstallMessageHandler(&CapturedLog::handler);
    }
    ~CapturedLog()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    // The messages so far, each ended by a newline as the console would show them; emptied.
    std::string take()
    {
        std::lock_guard<std::mutex> lock(mutex());
        std::string out;
        for (const QString& line : m_lines)
            out += line.toStdString() + "\n";
        m_lines.clear();
        return out;
    }

  private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        std::lock_guard<std::mutex> lock(mutex());
        if (current())
            current()->m_lines << text;
    }
    static CapturedLog*& current()
    {
        static CapturedLog* log = nullptr;
        return log;
    }
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }

    QtMessageHandler m_previous = nullptr;
    QStringList m_lines;
};

} // namespace KXTest
