/*
 * Forwards each prompt to the matching static Qt call and hands back what the user chose. No state
 * is kept between calls. Apart from opening a URL, each call runs its own event loop and returns
 * when the box or dialog closes, so timers and queued events may run before the caller continues.
 */
#include "app/shell/dialogshellprompt.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QUrl>

void DialogShellPrompt::critical(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

bool DialogShellPrompt::warningYesNo(QWidget* parent, const QString& title, const QString& text)
{
    // Escape or closing the box counts as No, since No is the box's reject button; true comes only
    // from an explicit Yes.
    return QMessageBox::warning(parent, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QMessageBox::StandardButton DialogShellPrompt::question(QWidget* parent, const QString& title, const QString& text,
                                                        QMessageBox::StandardButtons buttons,
                                                        QMessageBox::StandardButton defaultButton)
{
    return QMessageBox::question(parent, title, text, buttons, defaultButton);
}

QString DialogShellPrompt::saveFileName(QWidget* parent, const QString& title, const QString& path,
                                        const QString& filter)
{
    // A cancelled dialog gives a null string, which callers must tell from a path.
    return QFileDialog::getSaveFileName(parent, title, path, filter);
}

QString DialogShellPrompt::openFileName(QWidget* parent, const QString& title, const QString& folder,
                                        const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QStringList DialogShellPrompt::openFileNames(QWidget* parent, const QString& title, const QString& folder,
                                             const QString& filter)
{
    return QFileDialog::getOpenFileNames(parent, title, folder, filter);
}

QColor DialogShellPrompt::chooseColor(const QColor& initial)
{
    // Cancelling returns an invalid colour, not `initial`, so check isValid() before using the
    // result.
    return QColorDialog::getColor(initial);
}

int DialogShellPrompt::runDialog(QDialog& dialog)
{
    return dialog.exec();
}

void DialogShellPrompt::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}
