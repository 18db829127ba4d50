#pragma once

#include "app/projectors/mapping/mappingdialogform.h"
#include "app/projectors/mapping/regionfieldscommand.h"
#include "app/projectors/pages/settingspagelistener.h"
#include "app/projectors/testframes/testframes.h"
#include "app/shell/editorwindows.h"

#include <QItemSelection>
#include <QMainWindow>
#include <QModelIndex>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QStandardItemModel;
class ShellServices;
class ShowFileModel;
class UserPrompt;

namespace KX {
class Frame;
class Projector;
class Projectors;
class Sequence;
class ShowFileItem;
} // namespace KX

namespace Settings {

class ProjectionBusMappingDelegate;
class RegionsProxyModel;
class SettingsPage;
class SettingsPageHost;

// The projector setup window "Projectors": the list of projectors of the open show file and
// the output device each one drives, the mapping table, the page area with one settings page
// for what was picked last, the test patterns, and New, Open and Save As of the setup as a
// "Projector Mapping" file.
//
// The setup document is looked up among the show file's children at every use, never kept.
// Every edit of the window (New, Open, Add, Insert, Delete, Paste, the table's menu, a handle
// drag on the geometry page) is one step on the projectors' undo stack, which Undo and Redo of
// the Edit menu walk. Every command passes the window's one command entry, which first ends a
// drag on the page. Main thread.
class MappingDialog : public QMainWindow, public MappingDialogWindow, public SettingsPageListener
{
    Q_OBJECT

  public:
    // The services outlive the window.
    explicit MappingDialog(ShellServices& services, QWidget* parent = nullptr);
    ~MappingDialog() override;

    QWidget* widget() override { return this; }
    QMenu* editMenu() const override { return ui.menuEdit; }
    // The controller's prompt, through which every box of the window goes.
    UserPrompt& prompt() const;

    // The setup document, or null.
    KX::Projectors* projectors() const;
    const MappingDialogForm& form() const { return ui; }
    QStandardItemModel* devices() const { return deviceModel; }
    // The device name of a row of devices() as the registry and the projector store it (bytes;
    // Qt::UserRole holds it decoded for display and would merge names that are no UTF-8).
    static constexpr int DeviceNameRole = Qt::UserRole + 1;
    // A row's text without its "[Assigned to …]" suffix, and the name of the projector that
    // suffix names (absent on rows no projector uses).
    static constexpr int DeviceTextRole = Qt::UserRole + 2;
    static constexpr int AssignedProjectorRole = Qt::UserRole + 3;
    SettingsPageHost* pages() const { return pageHost; }
    const TestFrames& testFrames() const { return *m_testFrames; }
    QString currentFileName() const { return fileName; }

    // The mapping table's model: rows are the projectors, column 0 their attenuation, then one
    // column per bus named in the horizontal header; a cell's object is its user-role item.
    void setRegionsModel(QAbstractItemModel* model);
    RegionsProxyModel* regions() const { return regionsModel; }
    ProjectionBusMappingDelegate* cellDelegate() const { return mappingDelegate; }
    // The current composition's "Projection Busses", or null.
    KX::ShowFileItem* bussesFolder() const;

    // --- The table's context menu ---
    enum class CellCommand { CreateMapping, RemoveMapping, CopyToAllOther, FlipX, FlipY, SwapXY };
    // The commands the menu offers for the cell, in menu order; none beside the table.
    std::vector<CellCommand> cellCommands(const QModelIndex& cell) const;
    void runCellCommand(const QModelIndex& cell, CellCommand command);

    // A copy of the frame the projector output last; null while it has no output thread.
    std::unique_ptr<KX::Frame> outputFrame(KX::Projector* projector) const;

    // A corner drag gives up before another window saves the setup with the composition.
    void endGesture() override { beginCommand(); }

    // --- Test frames ---
    void clearTestFrame() override;
    void showProjectorTestFrame(KX::Projector* projector);

    // --- Pages of a projector row ---
    void showColorMapping(KX::Projector* projector);
    void showCurves(KX::Projector* projector);
    void showScanning(KX::Projector* projector);
    void showUniverses(KX::Projector* projector);
    void showProjector(KX::Projector* projector, bool rebuild);

    // A new projector named "Projector 1" with a preview beside the setup's other projectors,
    // the "Test Frames" mapping and, where the program plays on its default virtual laser, a
    // free virtual laser of its own; the caller owns it.
    KX::Projector* createProjector() const;

  public slots:
    void fileNew();
    void fileOpen();
    bool fileSaveAs();
    bool fileSave();
    bool fileSave(bool ask);
    void closeTrig();
    void updateDevicesList();
    void projectorsRunning(bool on);
    void help();

    void addProjector();
    void removeSelection();
    void insertSelection();
    void mappingDoubleClicked(const QModelIndex& index);
    void editCut();
    void editCopy();
    void editPaste();
    void projectorSelectionChanged();
    // Copy needs picked projectors and Paste a clipboard the model takes; Cut has nothing to do
    // (removing a projector is Delete), so it stays off.
    void updateEditActions();
    void tableContextMenu(const QPoint& pos);

    void addBusses();
    void importBus(int idx);

    void testFrame(KX::Projector* pro, KX::Sequence* seq, std::string bus, bool disableGeometry) override;
    void testFramesToggled(bool on);

    void currentChanged(const QModelIndex& index);
    void setSelectedItems(KX::ShowFileItem* item) override;
    void gestureStarted() override;
    void gestureFinished(const std::string& text) override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void restoreSettings();
    // The table's selected cells, range by range, column by column, top to bottom; only
    // valid ranges and cells that are selectable and enabled.
    QModelIndexList selectedCells() const;
    static KX::ShowFileItem* cellObject(const QModelIndex& cell);
    // Before the document's projectors are replaced or removed here: nothing may keep
    // pointing at them.
    void releaseProjectors();
    // The window's one command entry: a drag on the page ends first, what it changed put back.
    void beginCommand();
    // Connects the action to the command through the command entry.
    void connectCommand(QAction* action, std::function<void()> command);
    // One undo step of the mapping values that changed since the snapshot; none when none did.
    void recordRegionChanges(const RegionFieldsCommand::Snapshot& before, const QString& text);
    // Replaces the setup's projectors by the given ones (owned, in no tree) as one step.
    void replaceProjectors(std::vector<KX::ShowFileItem*> replacements, const QString& text);
    ShowFileModel* model() const;
    // Clears the table's selection and current cell, then selects the projector's row alone.
    void pickProjectorRow(KX::Projector* projector);
    void showProjectorPage(int kind, KX::Projector* projector);
    void rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void setViewFocus(bool on);

    ShellServices& m_services;
    MappingDialogForm ui;
    // Shared by the device choosers of every projector row; rows are never removed.
    QStandardItemModel* deviceModel = nullptr;
    SettingsPageHost* pageHost = nullptr;
    RegionsProxyModel* regionsModel = nullptr;
    ProjectionBusMappingDelegate* mappingDelegate = nullptr;
    std::unique_ptr<TestFrames> m_testFrames;
    QString fileName;
    // The mappings as a page drag found them; null while none runs.
    std::unique_ptr<RegionFieldsCommand::Snapshot> m_gestureStart;
    QTimer updateTimer;
    bool updatingDevices = false;
};

// The program's projector setup window over the controller; null while there is none.
MappingDialogWindow* createMappingDialog();

} // namespace Settings
