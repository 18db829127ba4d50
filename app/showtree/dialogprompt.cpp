#include "app/showtree/dialogprompt.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QUrl>

void DialogPrompt::information(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

void DialogPrompt::critical(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

bool DialogPrompt::warningYesNo(QWidget* parent, const QString& title, const QString& text)
{
    return QMessageBox::warning(parent, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QMessageBox::StandardButton DialogPrompt::question(QWidget* parent, const QString& title, const QString& text,
                                                        QMessageBox::StandardButtons buttons,
                                                        QMessageBox::StandardButton defaultButton)
{
    return QMessageBox::question(parent, title, text, buttons, defaultButton);
}

QString DialogPrompt::saveFileName(QWidget* parent, const QString& title, const QString& path,
                                        const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, title, path, filter);
}

QString DialogPrompt::openFileName(QWidget* parent, const QString& title, const QString& folder,
                                        const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString DialogPrompt::saveFileNameSelecting(QWidget* parent, const QString& title, const QString& path,
                                            const QString& filter, QString& selectedFilter)
{
    return QFileDialog::getSaveFileName(parent, title, path, filter, &selectedFilter);
}

QString DialogPrompt::openFileNameSelecting(QWidget* parent, const QString& title, const QString& folder,
                                            const QString& filter, const QString& selectedFilter)
{
    QString selected = selectedFilter;
    return QFileDialog::getOpenFileName(parent, title, folder, filter, &selected);
}

void DialogPrompt::warning(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

QStringList DialogPrompt::openFileNames(QWidget* parent, const QString& title, const QString& folder,
                                             const QString& filter)
{
    return QFileDialog::getOpenFileNames(parent, title, folder, filter);
}

QColor DialogPrompt::chooseColor(const QColor& initial)
{
    return QColorDialog::getColor(initial);
}

int DialogPrompt::runDialog(QDialog& dialog)
{
    return dialog.exec();
}

bool DialogPrompt::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void DialogPrompt::setWaitCursor(bool on)
{
    // Balanced: a restore without a matching wait would pop someone else's cursor.
    if (on) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        ++m_waitCursors;
    } else if (m_waitCursors > 0) {
        QApplication::restoreOverrideCursor();
        --m_waitCursors;
    }
}
