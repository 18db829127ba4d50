#pragma once

#include <QColor>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QDialog;
class QUrl;
class QWidget;

// Every message box, file dialog, colour dialog, modal dialog, wait cursor and desktop hand-off
// of every window goes through this one interface, so that tests script the answers, read what
// would have been shown, and never block on a modal box. Main thread.
class UserPrompt
{
  public:
    virtual ~UserPrompt() = default;

    // An information box with the Ok button alone.
    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
    // A critical box with the Ok button alone.
    virtual void critical(QWidget* parent, const QString& title, const QString& text) = 0;
    void critical(const QString& title, const QString& text) { critical(nullptr, title, text); }
    // A warning with Yes and No; true for Yes.
    virtual bool warningYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
    // A question with the given buttons; the button pressed (the default when closed).
    virtual QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton) = 0;
    // File dialogs; the null text (or an empty list) when cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& path,
                                 const QString& filter) = 0;
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter) = 0;
    virtual QStringList openFileNames(QWidget* parent, const QString& title, const QString& folder,
                                      const QString& filter) = 0;
    // An open dialog whose filter list starts on `selectedFilter` (one of the ";;" entries).
    virtual QString openFileNameSelecting(QWidget* parent, const QString& title, const QString& folder,
                                          const QString& filter, const QString& selectedFilter)
    {
        (void)selectedFilter;
        return openFileName(parent, title, folder, filter);
    }
    // A save dialog that tells which of the ";;" filter entries was chosen (it starts on the one
    // `selectedFilter` names, and holds the chosen one afterwards).
    virtual QString saveFileNameSelecting(QWidget* parent, const QString& title, const QString& path,
                                          const QString& filter, QString& selectedFilter)
    {
        (void)selectedFilter;
        return saveFileName(parent, title, path, filter);
    }
    // A warning box with the Ok button alone.
    virtual void warning(QWidget* parent, const QString& title, const QString& text)
    {
        information(parent, title, text);
    }
    // The colour chosen, starting from `initial`; an invalid colour when cancelled.
    virtual QColor chooseColor(const QColor& initial) = 0;
    // Runs a modal dialog; its result.
    virtual int runDialog(QDialog& dialog) = 0;
    // Hands a URL to the desktop (the manual, links); false when the desktop has nothing that
    // opens it (no web browser, no handler).
    virtual bool openUrl(const QUrl& url) = 0;
    // The wait cursor while a long operation runs; calls come in balanced pairs.
    virtual void setWaitCursor(bool on) = 0;
};
