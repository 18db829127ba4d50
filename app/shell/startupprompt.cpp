/*
 * Wraps another prompt and forwards each call to it, first taking the splash off the screen where
 * a box or dialog is about to open. Those calls go through closeSplash(), which does nothing once
 * the splash is hidden or deleted. Arguments and answers pass through unchanged, so a caller need
 * not know which prompt it holds.
 */
#include "app/shell/startupprompt.h"

#include <QCoreApplication>
#include <QWidget>

// Neither object is owned. The inner prompt must outlive this one, while the splash may be deleted
// at any time, because the QPointer then turns null by itself.
StartupPrompt::StartupPrompt(UserPrompt& inner, QWidget* splash) : m_inner(inner), m_splash(splash) {}

void StartupPrompt::closeSplash()
{
    if (!m_splash || !m_splash->isVisible())
        return;
    // Pending events of the whole program are handled below, not just those of the splash, so
    // other slots may run before the box opens.
    m_splash->close();
    // Gone from the screen before the box's own event loop starts.
    QCoreApplication::processEvents();
}

void StartupPrompt::information(QWidget* parent, const QString& title, const QString& text)
{
    closeSplash();
    m_inner.information(parent, title, text);
}

void StartupPrompt::critical(QWidget* parent, const QString& title, const QString& text)
{
    closeSplash();
    m_inner.critical(parent, title, text);
}

bool StartupPrompt::warningYesNo(QWidget* parent, const QString& title, const QString& text)
{
    closeSplash();
    return m_inner.warningYesNo(parent, title, text);
}

QMessageBox::StandardButton StartupPrompt::question(QWidget* parent, const QString& title, const QString& text,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton)
{
    closeSplash();
    return m_inner.question(parent, title, text, buttons, defaultButton);
}

QString StartupPrompt::saveFileName(QWidget* parent, const QString& title, const QString& path,
                                    const QString& filter)
{
    closeSplash();
    return m_inner.saveFileName(parent, title, path, filter);
}

QString StartupPrompt::openFileName(QWidget* parent, const QString& title, const QString& folder,
                                    const QString& filter)
{
    closeSplash();
    return m_inner.openFileName(parent, title, folder, filter);
}

QStringList StartupPrompt::openFileNames(QWidget* parent, const QString& title, const QString& folder,
                                         const QString& filter)
{
    closeSplash();
    return m_inner.openFileNames(parent, title, folder, filter);
}

// The selected filter is passed by reference, so what the inner prompt writes there reaches the
// caller directly.
QString StartupPrompt::saveFileNameSelecting(QWidget* parent, const QString& title, const QString& path,
                                             const QString& filter, QString& selectedFilter)
{
    closeSplash();
    return m_inner.saveFileNameSelecting(parent, title, path, filter, selectedFilter);
}

QString StartupPrompt::openFileNameSelecting(QWidget* parent, const QString& title, const QString& folder,
                                             const QString& filter, const QString& selectedFilter)
{
    closeSplash();
    return m_inner.openFileNameSelecting(parent, title, folder, filter, selectedFilter);
}

void StartupPrompt::warning(QWidget* parent, const QString& title, const QString& text)
{
    closeSplash();
    m_inner.warning(parent, title, text);
}

QColor StartupPrompt::chooseColor(const QColor& initial)
{
    closeSplash();
    return m_inner.chooseColor(initial);
}

int StartupPrompt::runDialog(QDialog& dialog)
{
    closeSplash();
    return m_inner.runDialog(dialog);
}

// The splash stays, since no box of the program opens here.
bool StartupPrompt::openUrl(const QUrl& url)
{
    return m_inner.openUrl(url);
}

// Only the cursor changes, so the splash may stay during a long step of the start.
void StartupPrompt::setWaitCursor(bool on)
{
    m_inner.setWaitCursor(on);
}
