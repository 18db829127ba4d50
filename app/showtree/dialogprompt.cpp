/*
 * Asks the user through Qt's modal message boxes and its file and colour dialogs, and hands links
 * to the desktop. The file questions all run through runFileDialog, which builds the dialog, fits
 * its columns, blocks until it closes and returns the chosen paths. The callers that want a single
 * name cut that list down with firstFile, so a cancelled dialog reaches them as an empty string.
 * The one state kept between calls is the count of wait cursors set and not yet taken back.
 */
#include "app/showtree/dialogprompt.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QUrl>

namespace {

// The toolkit's own file dialog gives the name column a fixed width of 26 letters: at the
// dialog's opening size, with translated headers and types in a wider font, the Size, Type and
// Date columns end up cut at the view's edge. They follow their contents and the name takes what
// is left. A native dialog has no such view and is left as it is.
void fitDetailColumns(QFileDialog& dialog)
{
    // The view is found by its object name inside the dialog; where no such child exists the
    // pointer is null and the columns stay as they are.
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    QHeaderView* header = view ? view->header() : nullptr;
    // A header without sections has no column 0 to set a mode on.
    if (!header || header->count() == 0)
        return;
    // Left on, this would give the spare width to the last column, which is meant to follow its
    // contents.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    // With the four columns Name, Size, Type and Date this covers 1 to 3, and column 0 stretches
    // over the rest.
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

// What the toolkit's static functions do, with the columns fitted.
QStringList runFileDialog(QWidget* parent, const QString& title, const QString& path, const QString& filter,
                          QFileDialog::AcceptMode mode, QFileDialog::FileMode files, QString* selectedFilter)
{
    QFileDialog dialog(parent, title, path, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(files);
    // A null or empty filter leaves the dialog on its own first choice.
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    // Comes before exec, which does not return until the dialog is closed.
    fitDetailColumns(dialog);
    // Cancelling leaves here, before the write-back below, so the caller's filter keeps its value.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles();
}

// Gives a null string for an empty list, on which first() must not be called; this is how a cancel
// reaches the callers.
QString firstFile(const QStringList& files)
{
    return files.isEmpty() ? QString() : files.first();
}

} // namespace

// Offers the same fitting to code that builds a QFileDialog of its own.
void DialogPrompt::fitFileDialogColumns(QFileDialog& dialog)
{
    fitDetailColumns(dialog);
}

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
    // Only Yes gives true: closing the box with Escape counts as No.
    return QMessageBox::warning(parent, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QMessageBox::StandardButton DialogPrompt::question(QWidget* parent, const QString& title, const QString& text,
                                                        QMessageBox::StandardButtons buttons,
                                                        QMessageBox::StandardButton defaultButton)
{
    return QMessageBox::question(parent, title, text, buttons, defaultButton);
}

// AnyFile lets the user type a name that does not exist yet, where the open dialogs ask for an
// existing file.
QString DialogPrompt::saveFileName(QWidget* parent, const QString& title, const QString& path,
                                        const QString& filter)
{
    return firstFile(runFileDialog(parent, title, path, filter, QFileDialog::AcceptSave, QFileDialog::AnyFile, nullptr));
}

QString DialogPrompt::openFileName(QWidget* parent, const QString& title, const QString& folder,
                                        const QString& filter)
{
    return firstFile(
        runFileDialog(parent, title, folder, filter, QFileDialog::AcceptOpen, QFileDialog::ExistingFile, nullptr));
}

// The filter goes both ways: it preselects an entry, and after an accepted dialog it holds the
// entry the user left selected.
QString DialogPrompt::saveFileNameSelecting(QWidget* parent, const QString& title, const QString& path,
                                            const QString& filter, QString& selectedFilter)
{
    return firstFile(
        runFileDialog(parent, title, path, filter, QFileDialog::AcceptSave, QFileDialog::AnyFile, &selectedFilter));
}

QString DialogPrompt::openFileNameSelecting(QWidget* parent, const QString& title, const QString& folder,
                                            const QString& filter, const QString& selectedFilter)
{
    // runFileDialog writes the final filter back through its pointer, so it gets a copy; the
    // user's change of filter is dropped here.
    QString selected = selectedFilter;
    return firstFile(
        runFileDialog(parent, title, folder, filter, QFileDialog::AcceptOpen, QFileDialog::ExistingFile, &selected));
}

void DialogPrompt::warning(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

// ExistingFiles allows several names at once; a cancel gives an empty list.
QStringList DialogPrompt::openFileNames(QWidget* parent, const QString& title, const QString& folder,
                                             const QString& filter)
{
    return runFileDialog(parent, title, folder, filter, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles, nullptr);
}

// A cancelled dialog gives an invalid colour, so callers test isValid() before using it.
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

// Qt stacks override cursors, so each true needs its own false. Two calls with true bring the
// count to 2; two with false bring it back to 0, and a third false does nothing.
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
