#pragma once

#include "app/shell/editorwindows.h"

#include <QMainWindow>
#include <QString>

class QLabel;
class QMenu;

// Stands in for the timeline editor in the shell's tests, which link no window above the shell:
// a main window that deletes itself when closed and carries the form objects the controller
// wires ("menuEdit", "menuWindows", "toolBarWindows", "toolBarPlayback", "actionStop") and the
// operations it calls.
class TimeLineEditorStandIn : public QMainWindow, public TimeLineEditorWindow
{
    Q_OBJECT

  public:
    TimeLineEditorStandIn();

    QString loadedFile() const { return m_loadedFile; }
    int newCompositions() const { return m_newCompositions; }

    // --- TimeLineEditorWindow ---
    QWidget* widget() override { return this; }
    QMenu* editMenu() const override { return m_edit; }
    void setModel(QAbstractItemModel*) override {}
    void setSelectionModel(QItemSelectionModel*) override {}
    void fileNew() override;
    void loadFile(QString path) override;
    void restoreSelectedTrackItems() override {}
    KX::ShowFileItem* currentShow() const override { return nullptr; }
    void exitFullScreenMode() override {}

  private:
    QLabel* m_status;
    QMenu* m_edit;
    QString m_loadedFile;
    int m_newCompositions = 0;
};
