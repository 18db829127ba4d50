#pragma once

#include "app/shell/shellenvironment.h"
#include "engine/model/showfile.h"

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QProcess;
class QSettings;
class QWidget;
class ShellPrompt;
class ShowFileModel;
class UserPrompt;

namespace KX {
class AudioDevices;
class BlockFile;
class FixtureManager;
class MidiDevices;
class ProjectorManager;
class TimeCodeController;
class Projectors;
class ShowFileItem;
namespace ArtNet {
class ArtNetNode;
}
namespace OSC {
class OscNode;
}
} // namespace KX

// The application controller: one per process, made by main after the splash screen and deleted
// after the event loop. It holds the document root, owns the show tree model, every engine
// singleton and every editor window, builds the shared window and laser actions, loads the
// projector and lighting setups at start and saves them and the device choices at the end.
// Everything else reaches it through instance().
//
// Main thread only. Windows are made by the factories of the environment on first use, delete
// themselves when closed and are forgotten through their destroyed() signal.
class VantorelMain : public QObject
{
    Q_OBJECT

  public:
    explicit VantorelMain(ShellEnvironment environment = ShellEnvironment());
    ~VantorelMain() override;

    // The one controller, from the start of its construction until main clears it.
    static VantorelMain* instance();
    static void clearInstance();

    // --- Members the editors use ------------------------------------------------------------
    KX::ShowFile& showRoot() { return m_root; }
    ShowFileModel* model() const { return m_model; }
    KX::ProjectorManager* projectorManager() const { return m_projectorManager.get(); }
    KX::OSC::OscNode* oscNode() const { return m_oscNode.get(); }
    KX::TimeCodeController* timeCodeController() const { return m_timeCodeController.get(); }
    KX::ArtNet::ArtNetNode* artNetNode() const { return m_artNetNode.get(); }
    KX::FixtureManager* fixtureManager() const { return m_fixtureManager.get(); }
    KX::Projectors* projectorsSection() const;
    KX::ShowFileItem* lightingSetup() const;
    QSettings& settings() const { return *m_settings; }
    ShellPrompt& prompt() const { return *m_prompt; }
    // The folder of the per-user data: setups and the default document folders.
    QString dataFolder() const { return m_dataFolder; }

    QWidget* timeLineEditor() const { return m_timeLineEditor; }
    QWidget* animationEditor() const { return m_animationEditor; }
    QWidget* programmer() const { return m_programmer; }
    QWidget* patchDialog() const { return m_patchDialog; }
    QWidget* mappingDialog() const { return m_mappingDialog; }
    QWidget* videoWindow() const { return m_videoWindow; }

    QAction* videoSurfaceAction() const { return m_videoSurfaceAction; }
    QAction* timeLineEditorAction() const { return m_timeLineEditorAction; }
    QAction* animationEditorAction() const { return m_animationEditorAction; }
    QAction* programmerAction() const { return m_programmerAction; }
    QAction* mappingAction() const { return m_mappingAction; }
    QAction* patchAction() const { return m_patchAction; }
    QAction* masterLaserEnableAction() const { return m_masterLaserEnableAction; }
    QAction* killLasersAction() const { return m_killLasersAction; }
    QAction* undoAction(int stack) const;
    QAction* redoAction(int stack) const;

    // --- Device choices ---------------------------------------------------------------------
    QString audioInDevice() const { return m_audioInDevice; }
    void setAudioInDevice(const QString& name) { m_audioInDevice = name; }
    QString audioOutDevice() const { return m_audioOutDevice; }
    void setAudioOutDevice(const QString& name);
    QString midiInDevice() const { return m_midiInDevice; }
    void setMidiInDevice(const QString& name) { m_midiInDevice = name; }
    QString midiOutDevice() const { return m_midiOutDevice; }
    void setMidiOutDevice(const QString& name) { m_midiOutDevice = name; }

    // --- Setups -----------------------------------------------------------------------------
    void loadProjectorSetup();
    void loadLightingSetup();
    // False when the file could not be written (the old one stays).
    bool saveProjectorSetup();
    bool saveLightingSetup();
    void connectProjectorDevices();
    QString projectorSetupPath() const;
    QString lightingSetupPath() const;

  private:
    // A setup file that is there but loaded with parts left out, or not at all: the user is told
    // at start, and at the end the file is written over only when the user agrees, after a
    // dated copy of it was kept.
    std::unique_ptr<KX::ShowFileItem> loadSetupFile(const QString& path, int typeId, bool& damaged);
    bool mayReplaceSetupFile(const QString& path);
    bool m_projectorSetupDamaged = false;
    bool m_lightingSetupDamaged = false;

  public:

    // --- Queries of the editors -------------------------------------------------------------
    KX::ShowFileItem* currentShow() const;
    KX::ShowFileItem* currentAnimationCollection() const;
    QList<QAction*> windowActions(QAction* except) const;
    // Owned by the controller; a library replaced by a request with the other flag stays alive
    // until the controller goes, so callers holding it are never left with a freed one.
    KX::ShowFileItem* laserFontLibrary(bool builtInOnly);

    // --- Document kinds ---------------------------------------------------------------------
    // False, outputs untouched, for an id not in the table; else the outputs are filled and
    // `kind` becomes the stored type.
    static bool fileKindInfo(uint32_t& kind, QString& folderKey, QString& defaultFolder, QString& label,
                             QString& extension, std::string& magic, const QString& dataFolder);
    bool fileKindInfo(uint32_t& kind, QString& folderKey, QString& defaultFolder, QString& label,
                      QString& extension, std::string& magic) const;
    bool saveItemToFile(KX::ShowFileItem* item, uint32_t kind, QString& fileName, bool forceDialog,
                        QWidget* parent);
    KX::ShowFileItem* openItemFile(uint32_t kind, QString& fileName, QWidget* parent);
    std::vector<KX::ShowFileItem*> openItemFiles(uint32_t kind, QString& fileName, QWidget* parent);

    // A new object read from a file by the show tree model's loader, or null; messages about the
    // file itself only when not quiet, about parts of it left out always.
    KX::ShowFileItem* loadItemFile(const QString& path, bool quiet) const;

  public slots:
    void toggleTimeLineEditor(bool on);
    void showTimeLineEditor();
    void timeLineClosed();
    void toggleAnimationEditor(bool on);
    void showAnimationEditor();
    void editAnimation(KX::ShowFileItem* item);
    void animationEditorClosed();
    void editCueList(KX::ShowFileItem* item);
    void sendHelpCommand(QString cmd);
    void enableLasers(bool on);
    void killLasers();
    void aboutVantorelClick();
    void updateDevices();
    void toggleProgrammer(bool on);
    void showProgrammer();
    void programmerClosed();
    void togglePatch(bool on);
    void showPatch();
    void patchClosed();
    void toggleMapping(bool on);
    void showMappingDialog();
    void mappingDialogClosed();
    void quit();
    void exita();
    void toggleVideoSurface(bool on);
    void artNetSettings();
    void suspend();
    void resume();
    void projectorsRowsInserted(QModelIndex parent, int start, int end);
    void projectorsRowsAboutToBeRemoved(QModelIndex parent, int start, int end);
    void projectorsRowsRemoved(QModelIndex parent, int start, int end);
    void projectorsRunning(bool on);
    void appStateChange(Qt::ApplicationState state);
    void handleMessage(QString message);
    void goHelp(QString src);

  signals:
    // From projector threads' side of the manager, handed to the main thread.
    void projectorsRunningChanged(bool on);

  private:
    void note(const char* step) const;
    void buildActions();
    void buildUndoActions();
    void connectActions();
    void readDeviceChoices();
    void applyLightingSetupToNodes();
    bool openGlAvailable() const;
    void logWhatIsMissing() const;
    // Creates the window on first use through its factory; false when none is built.
    bool ensureWindow(QWidget*& window, const std::function<QWidget*()>& factory, const char* closedSlot);
    void presentWindow(QWidget* window, QAction* action);
    void wireTimeLineEditor(QWidget* window);
    void wireAnimationEditor(QWidget* window);
    void wireProgrammer(QWidget* window);
    enum class WriteResult { Written, NotCreated, WriteFailed };
    WriteResult writeItem(const KX::ShowFileItem& item, const QString& path, const std::string& magic);
    QString rememberedFolder(const QString& key, const QString& defaultFolder) const;
    KX::ShowFileItem* modelItem(const QModelIndex& index) const;

    ShellEnvironment m_environment;
    std::unique_ptr<QSettings> m_ownSettings;
    QSettings* m_settings = nullptr;
    std::unique_ptr<ShellPrompt> m_ownPrompt;
    ShellPrompt* m_prompt = nullptr;
    // The model's boxes go to the same prompt.
    std::unique_ptr<UserPrompt> m_modelPrompt;
    QString m_dataFolder;

    // Members in the order of their roles; windows and actions are owned through Qt.
    QWidget* m_timeLineEditor = nullptr;
    QAction* m_videoSurfaceAction = nullptr;
    QAction* m_timeLineEditorAction = nullptr;
    QAction* m_animationEditorAction = nullptr;
    QAction* m_programmerAction = nullptr;
    QAction* m_mappingAction = nullptr;
    QAction* m_patchAction = nullptr;
    QAction* m_masterLaserEnableAction = nullptr;
    QAction* m_killLasersAction = nullptr;
    KX::ShowFile m_root;
    ShowFileModel* m_model = nullptr;
    std::unique_ptr<KX::TimeCodeController> m_timeCodeController;
    std::unique_ptr<KX::ArtNet::ArtNetNode> m_artNetNode;
    // The MIDI port and audio device lists; made here unless they exist, deleted by the destructor.
    KX::MidiDevices* m_midiDevices = nullptr;
    KX::AudioDevices* m_audioDevices = nullptr;
    QWidget* m_programmer = nullptr;
    std::unique_ptr<KX::ShowFileItem> m_fixtureLibrary;
    QWidget* m_videoWindow = nullptr;
    std::unique_ptr<KX::ProjectorManager> m_projectorManager;
    std::unique_ptr<KX::FixtureManager> m_fixtureManager;
    QWidget* m_patchDialog = nullptr;
    QWidget* m_mappingDialog = nullptr;
    // Gap: the update check is not built.
    std::unique_ptr<KX::OSC::OscNode> m_oscNode;
    bool m_powerAssertionHeld = false;
    uint32_t m_powerAssertionId = 0;
    QString m_audioInDevice;
    QString m_audioOutDevice;
    QString m_midiInDevice;
    QString m_midiOutDevice;
    QProcess* m_helpProcess = nullptr;
    QWidget* m_animationEditor = nullptr;
    QAction* m_undoAction0 = nullptr;
    QAction* m_redoAction0 = nullptr;
    QAction* m_undoAction2 = nullptr;
    QAction* m_redoAction2 = nullptr;
    std::unique_ptr<KX::ShowFileItem> m_laserFontLibrary;
    bool m_fontLibraryBuiltInOnly = true;
    std::vector<std::unique_ptr<KX::ShowFileItem>> m_retiredFontLibraries;
};
