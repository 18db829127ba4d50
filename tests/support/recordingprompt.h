#pragma once

// The scripted prompt of every window test: records every box, file dialog, colour dialog, modal
// dialog and URL it is shown, and answers from queues (cancelled, or the default button, when a
// queue is empty). Header only, so tests that link no widgets never pull it in.

#include "app/showtree/userprompt.h"

#include <QColor>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <functional>
#include <vector>

namespace KXTest {

class RecordingPrompt : public UserPrompt
{
  public:
    struct Message
    {
        QString kind; // "information", "critical", "warning" or "question"
        QString title;
        QString text;
    };
    struct FileDialog
    {
        QString kind; // "save", "open" or "openMany"
        QString title;
        QString path;
        QString filter;
        QString selectedFilter;
    };

    void information(QWidget*, const QString& title, const QString& text) override
    {
        message(QStringLiteral("information"), title, text);
    }
    using UserPrompt::critical;
    void critical(QWidget*, const QString& title, const QString& text) override
    {
        message(QStringLiteral("critical"), title, text);
    }
    bool warningYesNo(QWidget*, const QString& title, const QString& text) override
    {
        message(QStringLiteral("warning"), title, text);
        return takeAnswer(QMessageBox::No) == QMessageBox::Yes;
    }
    QMessageBox::StandardButton question(QWidget*, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons, QMessageBox::StandardButton defaultButton) override
    {
        message(QStringLiteral("question"), title, text);
        return takeAnswer(defaultButton);
    }
    QString saveFileName(QWidget*, const QString& title, const QString& path, const QString& filter) override
    {
        fileDialog(QStringLiteral("save"), title, path, filter);
        return take(names, QString());
    }
    // The filter chosen is the next of `filterChoices`, else the one the dialog started on.
    QString saveFileNameSelecting(QWidget*, const QString& title, const QString& path, const QString& filter,
                                  QString& selectedFilter) override
    {
        fileDialog(QStringLiteral("save"), title, path, filter);
        selectedFilter = take(filterChoices, selectedFilter);
        dialogs.back().selectedFilter = selectedFilter;
        return take(names, QString());
    }
    QString openFileName(QWidget*, const QString& title, const QString& folder, const QString& filter) override
    {
        fileDialog(QStringLiteral("open"), title, folder, filter);
        return take(names, QString());
    }
    QString openFileNameSelecting(QWidget*, const QString& title, const QString& folder, const QString& filter,
                                  const QString& selectedFilter) override
    {
        fileDialog(QStringLiteral("open"), title, folder, filter);
        dialogs.back().selectedFilter = selectedFilter;
        return take(names, QString());
    }
    void warning(QWidget*, const QString& title, const QString& text) override
    {
        message(QStringLiteral("warning"), title, text);
    }
    QStringList openFileNames(QWidget*, const QString& title, const QString& folder, const QString& filter) override
    {
        fileDialog(QStringLiteral("openMany"), title, folder, filter);
        return take(nameLists, QStringList());
    }
    QColor chooseColor(const QColor& initial) override
    {
        offered.push_back(initial);
        return take(colours, QColor());
    }
    // Accepted, unless a script acts on the dialog and answers.
    int runDialog(QDialog& dialog) override
    {
        ranDialogs.push_back(dialog.windowTitle());
        return dialogScript ? dialogScript(dialog) : int(QDialog::Accepted);
    }
    bool openUrl(const QUrl& url) override
    {
        urls.push_back(url);
        return desktopOpensUrls;
    }
    void setWaitCursor(bool on) override { waitCursor += on ? 1 : -1; }

    // Every box and file dialog in the order shown: "title / text" for a box, "title / folder /
    // filter" for a file dialog.
    QStringList shown;
    std::vector<Message> messages;
    std::vector<FileDialog> dialogs;
    std::vector<QString> ranDialogs;
    std::vector<QUrl> urls;
    // What the desktop answers to openUrl: false as on a machine without a web browser.
    bool desktopOpensUrls = true;
    std::vector<QColor> offered;
    // Balance of the wait cursor: 0 when every wait was ended.
    int waitCursor = 0;

    // Null entries cancel.
    std::deque<QString> names;
    std::deque<QStringList> nameLists;
    std::deque<QMessageBox::StandardButton> answers;
    std::deque<QColor> colours;
    std::deque<QString> filterChoices;
    std::function<int(QDialog&)> dialogScript;
    // What else happens while a box is up (its event loop runs), when a test says.
    std::function<void()> whileShown;

  private:
    void message(const QString& kind, const QString& title, const QString& text)
    {
        messages.push_back({kind, title, text});
        shown << title + QStringLiteral(" / ") + text;
        if (whileShown)
            whileShown();
    }
    void fileDialog(const QString& kind, const QString& title, const QString& path, const QString& filter)
    {
        dialogs.push_back({kind, title, path, filter, QString()});
        shown << title + QStringLiteral(" / ") + path + QStringLiteral(" / ") + filter;
    }
    QMessageBox::StandardButton takeAnswer(QMessageBox::StandardButton fallback) { return take(answers, fallback); }
    template <typename T> static T take(std::deque<T>& queue, T fallback)
    {
        if (queue.empty())
            return fallback;
        T next = queue.front();
        queue.pop_front();
        return next;
    }
};

} // namespace KXTest
