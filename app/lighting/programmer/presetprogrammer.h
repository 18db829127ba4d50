#pragma once

#include "app/lighting/attributefaders/faderhost.h"
#include "app/lighting/programmer/presetprogrammerform.h"
#include "app/shell/editorwindows.h"
#include "engine/lighting/preset.h"

#include <QItemSelectionModel>
#include <QMainWindow>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

class QAbstractButton;
class QAbstractItemView;
class QCloseEvent;
class QUndoStack;
class ShellServices;
class ShowFileModel;

namespace FaderBinding {
struct Fader;
} // namespace FaderBinding

namespace KX {
class PresetOutputSource;
class ShowFileItem;
namespace Lighting {
class Cue;
class CueList;
} // namespace Lighting
} // namespace KX

// The "Preset Programmer" window: the open lighting setup's fixtures, groups, presets and cue
// lists, one fader per attribute of the selected fixtures and groups, and the programmer's own
// preset that the faders write. With "Live" on, the programmer's values laid over the state
// recalled from a cue list reach the DMX output through an output source the fixture manager
// reads every tick.
//
// Every change of the lighting setup is an undo step on the lighting-setup stack (2), except New
// and Open, which replace the setup in place and clear that stack (its steps address items by
// position). Main thread only.
class PresetProgrammer : public QMainWindow,
                         public ProgrammerWindow,
                         public FaderHost,
                         public Ui_PresetProgrammer
{
    Q_OBJECT

  public:
    static constexpr int LightingStack = 2;

    // The services outlive the window.
    explicit PresetProgrammer(ShellServices& services, QWidget* parent = nullptr);
    ~PresetProgrammer() override;

    QWidget* widget() override { return this; }
    QMenu* editMenu() const override { return menuEdit; }
    QMenu* settingsMenu() const override { return menuSettings; }

    // --- What the controller asks (editorwindows.h) -----------------------------------------
    void selectLastCueList() override;
    void selectCueList(int index) override;
    void setCurrentCue(const QModelIndex& cue) override;

    // --- State read by the faders, the delegates and the tests ------------------------------
    const KX::Lighting::Preset& programmed() const { return programmerPreset; }
    const KX::Lighting::Preset& recalled() const { return recalledPreset; }
    const KX::Lighting::Preset& output() const { return outputPreset; }
    KX::PresetOutputSource* outputSourceForTest() const { return outputSource.get(); }
    const std::vector<QWidget*>& faderWidgets() const { return faders; }
    QItemSelectionModel* fixtureSelectionModel() const { return fixtureSelection; }
    QString currentFileName() const { return fileName; }
    // The cue list chosen in the combo box while it is still in the setup; null otherwise.
    KX::Lighting::CueList* cueList() const;
    int fogDurationMs() const { return fogDuration; }

    bool isFixtureProgrammed(const QModelIndex& index) const;
    bool isGroupProgrammed(const QModelIndex& index) const;

    // Values and store state of one attribute over the selection; appends to `values`.
    Qt::CheckState storeState(const std::string& name, std::vector<double>& values);

    // Which tab a new pan/tilt or colour fader opens on; the faders write them back.
    bool panTiltPadShown() const override { return m_panTiltPadShown; }
    void setPanTiltPadShown(bool shown) override { m_panTiltPadShown = shown; }
    bool colorPadShown() const override { return m_colorPadShown; }
    void setColorPadShown(bool shown) override { m_colorPadShown = shown; }

  signals:
    void storeAll(bool on);

  public slots:
    // --- Window, file and edit commands ------------------------------------------------------
    void closeTrig();
    void fileNew();
    void fileOpen();
    bool fileSave();
    bool fileSave(bool ask);
    bool fileSaveAs();
    void help();
    void editCut();
    void editCopy();
    void editPaste();
    void editSelectAll();
    void editInvertSelection();
    void editRemove();
    void editInsert();
    void editCut(QAbstractItemView* view);
    void editCopy(QAbstractItemView* view);
    void editPaste(QAbstractItemView* view);
    void editSelectAll(QAbstractItemView* view, QItemSelectionModel::SelectionFlags flags);
    void editRemove(QAbstractItemView* view);

    // --- Programmer state --------------------------------------------------------------------
    void updatePreset(const std::string& name, double value) override;
    void clearPreset(const std::string& name) override;
    void clearPreset();
    void storeAllToggled(bool on);
    void masterSliderChanged(int v);
    void masterSpinboxChanged(double d);
    void blackOutToggled(bool on);
    void updateProgrammerOutput();
    void reset();

    // --- Fader binding -----------------------------------------------------------------------
    void updateAttributes();

    // --- Presets, groups, cue lists, cues and fog (presetprogrammer_cues.cpp) -----------------
    void fixtureNew();
    void fixtureGroup();
    void newPreset();
    void storePreset();
    void callPreset(const QModelIndex& index);
    void insertCueList() override;
    void removeCueList();
    void changeCueList(int i);
    void setCueListName();
    void addCueStep();
    void storeCue();
    void callCue(const QModelIndex& index) override;
    void removeCue();
    void fadeInChanged(double v);
    void fadeOutChanged(double v);
    void delayInChanged(double v);
    void delayOutChanged(double v);
    void lockToggled(bool on);
    void comboBoxPathChanged(int i);
    void fog();
    void timerFogDurationTimeout();
    void setFogDuration();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // The open lighting setup (the first root document of its type) and its folders; null when
    // there is none.
    KX::ShowFileItem* setup() const;
    KX::ShowFileItem* setupFolder(uint32_t typeId) const;
    QUndoStack* lightingStack() const;
    // Roots every list and the cue list chooser at the setup's folders again.
    void rootViews();
    // Makes `list` the current cue list and watches whether it stays in the setup.
    void setCurrentCueList(KX::Lighting::CueList* list);
    // After rows went or the setup was replaced: the chooser's current entry, if any, again.
    void resolveCueList();
    // The cue behind the cue list view's current index; null when there is none.
    KX::Lighting::Cue* currentCue() const;
    enum class CueTime { FadeIn, FadeOut, DelayIn, DelayOut };
    // Writes one time of the current cue (with the lock on, its partner too) as one undo step;
    // nothing when the times stay.
    void setCurrentCueTime(CueTime which, double seconds);
    // The change made to the cue in place, then recorded with a copy of its former state.
    template <class Change> void recordCueChange(KX::Lighting::Cue* cue, const QString& text, Change change);
    // The fixtures and groups behind the selected indexes, in selection order.
    void selectedFixturesAndGroups(std::vector<KX::ShowFileItem*>& fixtures,
                                   std::vector<KX::ShowFileItem*>& groups) const;
    // Repaints the fixtures or groups list when the number of entries of that kind changed.
    void repaintProgrammedLists(size_t fixtureEntriesBefore, size_t groupEntriesBefore);
    void deleteFaders();
    // One fader of the plan, bound to its attributes' states and values; null when the kind has
    // no fader.
    void followStoreAll(QAbstractButton* storeKey);
    QWidget* makeFader(const FaderBinding::Fader& planned, std::vector<Qt::CheckState>& states,
                       const std::vector<std::vector<double>>& values);
    // Which list of the window has the keyboard focus (the fader area counts as none of them).
    QAbstractItemView* focusedList() const;
    bool faderAreaHasFocus() const;
    // Enables each edit command, Clear, Group, New Preset and Reset only when it would change
    // something: for the list with the focus, the selections, the clipboard and the programmer.
    void updateCommandStates();
    bool canPaste(QAbstractItemView* view) const;
    // The type and name of each item on the clipboard, read once per change of the clipboard.
    void readClipboard();
    std::vector<std::pair<int, std::string>> clipboardItems;
    bool canGroup() const;
    bool canNewPreset() const;
    // The programmer or the recalled cue state holds values.
    bool holdsValues() const;

    ShellServices& m_services;
    ShowFileModel* m_model;

    // The window.
    QItemSelectionModel* fixtureSelection = nullptr;
    QString fileName;
    bool updating = false;

    // The state.
    KX::Lighting::Preset programmerPreset;
    KX::Lighting::Preset recalledPreset;
    KX::Lighting::Preset outputPreset;
    std::unique_ptr<KX::PresetOutputSource> outputSource;
    double masterBeforeBlackout = 100.0;
    // In the status bar, always: whether the faders reach the output (Live) or not (blind).
    QLabel* outputStateLabel = nullptr;
    void showOutputState();
    // Fills the master widgets from the output stage's level and blackout, calling nothing back.
    void showMaster();
    bool m_panTiltPadShown = true;
    bool m_colorPadShown = true;

    // Presets, groups, cue lists and cues.
    KX::Lighting::CueList* currentCueList = nullptr;
    std::shared_ptr<const bool> currentCueListPresent;
    QTimer fogTimer;
    int fogDuration = 1000;

    // The fader binding: the faders shown, in layout order (owned through the fader area).
    std::vector<QWidget*> faders;
};

// The program's programmer window over the controller; null while there is none.
EditorWindow* createPresetProgrammer();
