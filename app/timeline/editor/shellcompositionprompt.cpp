/*
 * Carries out the composition prompt's calls through the shell's prompt, handing it the stored
 * window for boxes and file dialogs and mapping message box buttons to Answer values. loadOptions
 * runs a dialog it creates for that one call. setWaitCursor counts the cursors it has set, so it
 * takes back only its own.
 */
#include "app/timeline/editor/shellcompositionprompt.h"

#include "app/shell/shellprompt.h"
#include "app/timeline/editor/openshowdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>

namespace TimeLine {

ShellCompositionPrompt::ShellCompositionPrompt(ShellPrompt& prompt, QWidget* window)
    : m_prompt(prompt), m_window(window)
{
}

CompositionPrompt::Answer ShellCompositionPrompt::question(const QString& title, const QString& text)
{
    const QMessageBox::StandardButton button =
        m_prompt.question(m_window, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                          QMessageBox::Cancel);
    if (button == QMessageBox::Yes)
        return Answer::Yes;
    if (button == QMessageBox::No)
        return Answer::No;
    // Any result other than Yes or No counts as Cancel.
    return Answer::Cancel;
}

void ShellCompositionPrompt::critical(const QString& title, const QString& text)
{
    m_prompt.critical(m_window, title, text);
}

QString ShellCompositionPrompt::openFileName(const QString& title, const QString& folder, const QString& filter)
{
    return m_prompt.openFileName(m_window, title, folder, filter);
}

bool ShellCompositionPrompt::loadOptions(bool& loadProjectors, bool& loadLighting)
{
    OpenShowDialog dialog;
    // A dialog that was not accepted leaves both references untouched.
    if (m_prompt.runDialog(dialog) != QDialog::Accepted)
        return false;
    loadProjectors = dialog.checkBoxLoadProjectors()->isChecked();
    loadLighting = dialog.checkBoxLoadLighting()->isChecked();
    return true;
}

void ShellCompositionPrompt::setWaitCursor(bool on)
{
    // Balanced: a restore without a matching wait would pop someone else's cursor.
    if (on) {
        // Override cursors stack up in QApplication: two calls with true need two with false
        // before the earlier cursor shows again.
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        ++m_waitCursors;
    } else if (m_waitCursors > 0) {
        QApplication::restoreOverrideCursor();
        --m_waitCursors;
    }
}

} // namespace TimeLine
