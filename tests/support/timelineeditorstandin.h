#pragma once

#include "app/shell/editorwindows.h"

#include <QMainWindow>
#include <QString>

class QLabel;
class QMenu;
class ShellServices;

namespace KX {
class TransportClock;
}

// Stands in for the timeline editor in the shell's tests, which link no window above the shell:
// a main window that deletes itself when closed and carries the form objects the controller
// wires ("menuEdit", "menuWindows", "toolBarWindows", "toolBarPlayback", "actionStop") and the
// operations it calls; its File, Help and window entries go to the shell services it is given.
class TimeLineEditorStandIn : public QMainWindow, public TimeLineEditorWindow
{
    Q_OBJECT

  public:
    // The services are not owned and outlive the window; null leaves those entries out.
    explicit TimeLineEditorStandIn(ShellServices* services);
    // The stand-in over the running controller's services, which go with it (the controller's
    // factory); without a controller, a bare one.
    static TimeLineEditorStandIn* create();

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
    KX::ShowFileItem* currentShow() const override { return composition; }
    void exitFullScreenMode() override {}
    KX::TransportClock* transportClock() const override { return playClock; }

    // What the window shows and plays by, as a test sets them; not owned.
    KX::ShowFileItem* composition = nullptr;
    KX::TransportClock* playClock = nullptr;

  private:
    QLabel* m_status;
    QMenu* m_edit;
    QString m_loadedFile;
    int m_newCompositions = 0;
};
