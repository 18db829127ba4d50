#pragma once

#include <QMainWindow>
#include <QString>

class QLabel;

// Stands in for the timeline editor until it is built: a main window that deletes itself when
// closed and carries the form objects the controller wires ("menuEdit", "menuWindows",
// "toolBarWindows", "toolBarPlayback", "actionStop") and the slots it calls.
class TimeLineEditorStandIn : public QMainWindow
{
    Q_OBJECT

  public:
    TimeLineEditorStandIn();

    QString loadedFile() const { return m_loadedFile; }
    int newCompositions() const { return m_newCompositions; }

  public slots:
    void fileNew();
    void loadFile(const QString& path);

  private:
    QLabel* m_status;
    QString m_loadedFile;
    int m_newCompositions = 0;
};
