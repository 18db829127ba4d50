/*
 * Declares the UserPrompt that shows real dialogs on the screen. Each question blocks its caller
 * until the user answers, and the answer is the return value: a cancelled file dialog gives an
 * empty string or list. The object holds nothing but its count of wait cursors.
 */
#pragma once

#include "app/showtree/userprompt.h"

class QFileDialog;

// The prompt of the running program: the toolkit's modal boxes and dialogs, its wait cursor and
// the desktop's URL handler.
class DialogPrompt : public UserPrompt
{
  public:
    // The toolkit dialog's detail columns as wide as their headers and contents.
    static void fitFileDialogColumns(QFileDialog& dialog);

    void information(QWidget* parent, const QString& title, const QString& text) override;
    using UserPrompt::critical;
    // An override hides the base's other overloads of the same name; the using line keeps them
    // callable on this type.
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
    // selectedFilter is read and, on accept, overwritten; the open counterpart below only reads
    // it.
    QString saveFileNameSelecting(QWidget* parent, const QString& title, const QString& path,
                                  const QString& filter, QString& selectedFilter) override;
    QString openFileNameSelecting(QWidget* parent, const QString& title, const QString& folder,
                                  const QString& filter, const QString& selectedFilter) override;
    void warning(QWidget* parent, const QString& title, const QString& text) override;
    QColor chooseColor(const QColor& initial) override;
    // The caller keeps ownership of the dialog and gets its result code.
    int runDialog(QDialog& dialog) override;
    bool openUrl(const QUrl& url) override;
    void setWaitCursor(bool on) override;

  private:
    // Wait cursors this object has set and not restored; never below zero.
    int m_waitCursors = 0;
};
