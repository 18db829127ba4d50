/*
 * Stands in for the user, so that code asking through ShellPrompt runs on without a window or a
 * wait. The boxes and file dialogs are recorded before an answer is taken, so the record is there
 * even if nothing was queued. Answers leave their queue from the front, in the order of the calls:
 * saving and opening one file share a queue, choosing several files has its own, and warnings and
 * questions share a third. A test fills the queues before the code under test asks and reads the
 * records afterwards.
 */
#pragma once

// A scripted prompt for the shell's tests: records every box and dialog it is shown, answers
// file dialogs and questions from queues (cancelled, or the default button, when empty).

#include "app/shell/shellprompt.h"

#include <QColor>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <vector>

namespace KXShellTest {

class RecordingShellPrompt : public ShellPrompt
{
  public:
    struct Message
    {
        // Tells which call made the entry: "critical", "warning" or "question".
        QString kind;
        QString title;
        QString text;
    };
    struct FileDialog
    {
        QString kind;
        QString title;
        QString path;
        QString filter;
    };

    void critical(QWidget*, const QString& title, const QString& text) override
    {
        messages.push_back({QStringLiteral("critical"), title, text});
    }
    bool warningYesNo(QWidget*, const QString& title, const QString& text) override
    {
        messages.push_back({QStringLiteral("warning"), title, text});
        // Only a queued Yes gives true; another button, or an empty queue, counts as No.
        return takeAnswer(QMessageBox::No) == QMessageBox::Yes;
    }
    QMessageBox::StandardButton question(QWidget*, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons, QMessageBox::StandardButton defaultButton) override
    {
        messages.push_back({QStringLiteral("question"), title, text});
        // The buttons on offer are not compared with the queue, so a test has to queue one that
        // the caller can handle.
        return takeAnswer(defaultButton);
    }
    QString saveFileName(QWidget*, const QString& title, const QString& path, const QString& filter) override
    {
        dialogs.push_back({QStringLiteral("save"), title, path, filter});
        return takeName();
    }
    QString openFileName(QWidget*, const QString& title, const QString& folder, const QString& filter) override
    {
        dialogs.push_back({QStringLiteral("open"), title, folder, filter});
        return takeName();
    }
    QStringList openFileNames(QWidget*, const QString& title, const QString& folder, const QString& filter) override
    {
        dialogs.push_back({QStringLiteral("openMany"), title, folder, filter});
        if (nameLists.empty())
            return QStringList();
        QStringList next = nameLists.front();
        nameLists.pop_front();
        return next;
    }
    // An invalid colour is what a cancelled colour dialog returns. The call leaves no record.
    QColor chooseColor(const QColor&) override { return QColor(); }
    int runDialog(QDialog& dialog) override
    {
        // The dialog is not executed, so its fields stay as the caller set them, yet it counts as
        // accepted.
        ranDialogs.push_back(dialog.windowTitle());
        return QDialog::Accepted;
    }
    void openUrl(const QUrl& url) override { urls.push_back(url); }

    std::vector<Message> messages;
    std::vector<FileDialog> dialogs;
    std::vector<QString> ranDialogs;
    std::vector<QUrl> urls;
    // Null entries cancel.
    std::deque<QString> names;
    std::deque<QStringList> nameLists;
    std::deque<QMessageBox::StandardButton> answers;

  private:
    QString takeName()
    {
        if (names.empty())
            return QString();
        // Copied before pop_front(), which destroys the element that front() refers to.
        QString next = names.front();
        names.pop_front();
        return next;
    }
    QMessageBox::StandardButton takeAnswer(QMessageBox::StandardButton fallback)
    {
        if (answers.empty())
            return fallback;
        const QMessageBox::StandardButton next = answers.front();
        answers.pop_front();
        return next;
    }
};

} // namespace KXShellTest
