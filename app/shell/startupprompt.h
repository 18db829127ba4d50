#pragma once

#include "app/showtree/userprompt.h"

#include <QPointer>

class QWidget;

// The prompt the program starts with: the splash screen stays on top of every window, so a box
// of the start (a damaged setup, no OpenGL, a projector to connect) would open hidden under it.
// This one closes the splash before it passes a box or dialog on to `inner`; a splash already
// gone is no matter. Main thread.
class StartupPrompt : public UserPrompt
{
  public:
    StartupPrompt(UserPrompt& inner, QWidget* splash);

    void information(QWidget* parent, const QString& title, const QString& text) override;
    using UserPrompt::critical;
    void critical(QWidget* parent, const QString& title, const QString& text) override;
    bool warningYesNo(QWidget* parent, const QString& title, const QString& text) override;
    QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& path, const QString& filter) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter) override;
    QStringList openFileNames(QWidget* parent, const QString& title, const QString& folder,
                              const QString& filter) override;
    QString saveFileNameSelecting(QWidget* parent, const QString& title, const QString& path,
                                  const QString& filter, QString& selectedFilter) override;
    QString openFileNameSelecting(QWidget* parent, const QString& title, const QString& folder,
                                  const QString& filter, const QString& selectedFilter) override;
    void warning(QWidget* parent, const QString& title, const QString& text) override;
    QColor chooseColor(const QColor& initial) override;
    int runDialog(QDialog& dialog) override;
    bool openUrl(const QUrl& url) override;
    void setWaitCursor(bool on) override;

  private:
    void closeSplash();

    UserPrompt& m_inner;
    QPointer<QWidget> m_splash;
};
