#pragma once

#include "app/shell/editorwindows.h"

#include <QDialog>

#include <memory>
#include <set>
#include <vector>

class DigiPush;
class PatchListDelegate;
class PatchView;
class QAction;
class QDialogButtonBox;
class QItemSelection;
class QLineEdit;
class QListView;
class QSplitter;
class QStandardItemModel;
class QTabBar;
class QUndoCommand;
class QUndoStack;
class ShellServices;
class ShowFileModel;
class VertLabel;

namespace KX {
class ShowFileItem;
namespace Lighting {
class Fixture;
class VirtualUniverses;
} // namespace Lighting
} // namespace KX

namespace Settings {

// The "Fixture Patch" window: the open lighting setup's fixtures, one tab per DMX universe with
// its address grid and patch list, and the DMX output devices to bind to the current universe.
//
// Structural edits are undo steps on the lighting-setup stack. The window keeps the steps it made
// itself; Cancel undoes those and asks before it would undo anything another window recorded on
// top of them. Device bindings and addresses typed into the list change the objects directly.
// Main thread.
class PatchDialog : public QDialog, public EditorWindow
{
    Q_OBJECT

  public:
    static constexpr int LightingStack = 2;

    // The services outlive the window.
    explicit PatchDialog(ShellServices& services, QWidget* parent = nullptr);
    ~PatchDialog() override;

    QWidget* widget() override { return this; }

    // The widgets, for the manual's screenshots and the tests.
    QListView* fixturesList() const { return listViewFixtures; }
    QTabBar* tabs() const { return tabBar; }
    PatchView* grid() const { return patchView; }
    QListView* patchList() const { return listViewPatch; }
    QListView* devicesList() const { return listViewDevices; }
    QStandardItemModel* devices() const { return deviceModel; }
    DigiPush* patchButton() const { return pushButtonPatch; }
    DigiPush* addUniverseButton() const { return pushButtonAddUniverse; }
    QLineEdit* renameEditor() const { return renameEdit; }
    int recordedUndoIndex() const { return undoIndex; }

  public slots:
    void updateDevicesList();
    void updateTabs();
    void closeTab(int idx);
    void changeTab(int idx);
    void renameTab(int idx);
    void renameTabCommit();
    void deletePatch();
    void setDeviceSelection();
    void updateDeviceSelection();
    void addFixtures();
    void autoPatch();
    void rowsRemoved(const QModelIndex& idx, int start, int end);
    void dataChanged(const QModelIndex& tl, const QModelIndex& br);
    void addUniverse();
    void accept() override;
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildForm();
    KX::ShowFileItem* setup() const;
    KX::ShowFileItem* fixturesFolder() const;
    KX::ShowFileItem* universesFolder() const;
    KX::ShowFileItem* universeAt(int idx) const;
    QUndoStack* lightingStack() const;
    // Steps pushed while the scope is open are this window's.
    void beginOwnEdit() { ++recording; }
    void endOwnEdit() { --recording; }
    void stackIndexChanged(int index);
    // Deletes an open tab-name editor without applying it.
    void dropRenameEditor();

    ShellServices& m_services;
    ShowFileModel* m_model;

    VertLabel* labelFixtures = nullptr;
    QListView* listViewFixtures = nullptr;
    DigiPush* pushButtonAdd = nullptr;
    DigiPush* pushButtonPatch = nullptr;
    QTabBar* tabBar = nullptr;
    VertLabel* labelUniverse = nullptr;
    QSplitter* splitter = nullptr;
    PatchView* patchView = nullptr;
    QListView* listViewPatch = nullptr;
    DigiPush* pushButtonAddUniverse = nullptr;
    VertLabel* labelOutputs = nullptr;
    QListView* listViewDevices = nullptr;
    DigiPush* pushButtonClearOutput = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    QAction* actionDelete = nullptr;

    QStandardItemModel* deviceModel = nullptr;
    QLineEdit* renameEdit = nullptr;
    int renameIndex = -1;
    bool updating = false;
    int undoIndex = 0;
    int recording = 0;
    // Set between the model's notice of an undo or redo and the stack's index change it makes.
    bool replaying = false;
    // Steps of this window still on the stack. A step dropped by a later push frees its address,
    // so every push decides anew whose its top step is.
    std::set<const QUndoCommand*> ownCommands;
    // What the window found in the folders it edits, for a Cancel after something cleared the
    // stack (a save, New or Open of the setup): its steps are gone then, their effect is not.
    std::unique_ptr<KX::ShowFileItem> foundFixtures;
    std::unique_ptr<KX::ShowFileItem> foundUniverses;
    bool stackCleared = false;
    // Set by the window's first step.
    bool edited = false;
    // Puts the found folders back as one step; false when there is nothing to put back.
    bool restoreFoundSetup();
};

// The program's patch window over the controller; null while there is none.
EditorWindow* createPatchDialog();

} // namespace Settings
