#pragma once

#include "app/shell/shellenvironment.h"
#include "app/shell/windowkind.h"
#include "engine/model/showfile.h"

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AnimationEditorWindow;
class EditorWindow;
class ProgrammerWindow;
class QAction;
class QProcess;
class QSettings;
class QWidget;
class PowerInhibitor;
class ShowFileModel;
class SleepNotifier;
class UpdateCheck;
class TimeLineEditorWindow;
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
class TransportClock;
namespace ArtNet {
class ArtNetNode;
}
namespace OSC {
class OscNode;
}
} // namespace KX

namespace TimeLine {
class TimelineOsc;
}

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
    // The timeline editor's OSC remote; null while there is no timeline editor.
    TimeLine::TimelineOsc* timelineRemote() const;
    // Null before construction step 20 and after exita() or quit().
    UpdateCheck* updateCheck() const { return m_updateCheck.get(); }
    SleepNotifier* sleepNotifier() const { return m_sleepNotifier.get(); }
    bool powerAssertionHeld() const { return m_powerAssertionHeld; }
    KX::Projectors* projectorsSection() const;
    KX::ShowFileItem* lightingSetup() const;
    QSettings& settings() const { return *m_settings; }
    UserPrompt& prompt() const { return *m_prompt; }
    // The folder of the per-user data: setups and the default document folders.
    QString dataFolder() const { return m_dataFolder; }

    // --- Windows ----------------------------------------------------------------------------
    // The open window of a kind (null while closed) and its checkable action.
    QWidget* window(WindowKind kind) const;
    QAction* windowAction(WindowKind kind) const;
    // Opens the window on first use through its factory and brings it to the front (while the
    // windows of the last session come back at start: behind the main window, not activated).
    void showWindow(WindowKind kind);
    void toggleWindow(WindowKind kind, bool on);
    // Every open window but `except` ends its gesture (EditorWindow::endGesture), in the order of
    // the window table: what is saved, asked about, copied, dragged or changed by a command is
    // then what each window holds after Escape.
    void endGestures(std::optional<WindowKind> except = std::nullopt);
    QWidget* timeLineEditor() const { return window(WindowKind::TimeLineEditor); }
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

    // A setup file (projectors, lighting, the fixture library) that is there but loaded with
    // parts left out, or not at all: the user is told when it is read, and the file is written
    // over only when the user agrees, after a dated copy of it was kept.
    std::unique_ptr<KX::ShowFileItem> loadSetupFile(const QString& path, int typeId, bool& damaged);
    bool mayReplaceSetupFile(const QString& path);

  private:
    bool m_projectorSetupDamaged = false;
    bool m_lightingSetupDamaged = false;

  public:

    // --- Queries of the editors -------------------------------------------------------------
    KX::ShowFileItem* currentShow() const;
    // The timeline editor's transport clock; null without a timeline editor.
    KX::TransportClock* timelineClock() const;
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
    // The checked save of one object into a container: the old file stays on any failure.
    enum class WriteResult { Written, NotCreated, WriteFailed };
    WriteResult writeItem(const KX::ShowFileItem& item, const QString& path, const std::string& magic);
    std::vector<KX::ShowFileItem*> openItemFiles(uint32_t kind, QString& fileName, QWidget* parent);

    // A new object read from a file by the show tree model's loader, or null; messages about the
    // file itself only when not quiet, about parts of it left out always.
    KX::ShowFileItem* loadItemFile(const QString& path, bool quiet) const;

  public slots:
    void editAnimation(KX::ShowFileItem* item);
    void editCueList(KX::ShowFileItem* item);
    void sendHelpCommand(QString cmd);
    void enableLasers(bool on);
    void killLasers();
    void aboutVantorelClick();
    void updateDevices();
    void quit();
    void exita();
    void artNetSettings();
    void suspend();
    void resume();
    void projectorsRowsInserted(QModelIndex parent, int start, int end);
    void projectorsRowsAboutToBeRemoved(QModelIndex parent, int start, int end);
    void projectorsRowsRemoved(QModelIndex parent, int start, int end);
    void projectorsRunning(bool on);
    void appStateChange(Qt::ApplicationState state);
    void handleMessage(QString message);
    // Opens the manual in the stored language, else the English one, at the chapter with that
    // anchor; a manual that cannot be read is reported in a box and nothing is opened.
    void goHelp(QString chapter);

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
    // One row per window kind: everything the shell needs to make, wire, list, restore and
    // forget a window of that kind, and its places in the orders the shell goes through the
    // kinds in. A rank only places a kind before those of larger rank; the ranks of one order
    // are distinct, which the table checks when it is built.
    struct WindowRow
    {
        WindowKind kind;
        const char* settingsKey; // the "open at the last quit" flag
        const char* actionName;  // the action's object name; null for none
        const char* text;        // untranslated, in the context "VantorelMain"
        const char* toolTip;
        const char* icon;
        const char* deletedStep; // told to the lifecycle recorder
        WindowFactories::Factory WindowFactories::*factory;
        // The undo stack whose redo and undo actions join the window's edit menu; NoUndoStack
        // for none.
        int undoStack;
        // The window actions in the windows' menus and tool bars.
        int menuRank;
        // The windows reopened at start from their flags.
        int startRank;
        // The flags written at quit.
        int quitRank;
        // The windows deleted at tear-down, between the OSC node and the fixture manager.
        int deleteRank;
        // The windows whose output stops before the system sleeps (and starts again after
        // wake); Unranked for a window that sends nothing to the lasers, the one order a kind
        // may stay out of.
        int suspendRank;
        // Once, after the window is made; null for none.
        void (VantorelMain::*wire)(EditorWindow& window);
        // After every show; null for none.
        void (VantorelMain::*shown)(EditorWindow& window);
    };
    static constexpr int NoUndoStack = -1;
    // A kind left out of an order.
    static constexpr int Unranked = -1;
    static const std::array<WindowRow, WindowKindCount>& windowTable();
    static const WindowRow& windowRow(WindowKind kind);
    // The kinds by one of the ranks of their rows, those without that rank left out.
    static std::vector<WindowKind> windowOrder(int WindowRow::*rank);
    // The window of a kind behind its typed interface, or null.
    template <typename Interface> Interface* editor(WindowKind kind) const;
    // Creates the window on first use through its factory; false when none is built.
    bool ensureWindow(WindowKind kind);
    void windowClosed(WindowKind kind);
    void deleteWindow(WindowKind kind);
    void buildWindowActions();
    void wireTimeLineEditor(EditorWindow& window);
    void wireAnimationEditor(EditorWindow& window);
    void attachVideoSurface(EditorWindow& window);
    // The open dialog's filter for a kind: its own files, and the foreign files the loader reads
    // as that kind.
    static QString openFilter(uint32_t storedType, const QString& label, const QString& extension);
    QString rememberedFolder(const QString& key, const QString& defaultFolder) const;
    KX::ShowFileItem* modelItem(const QModelIndex& index) const;

    ShellEnvironment m_environment;
    std::unique_ptr<QSettings> m_ownSettings;
    QSettings* m_settings = nullptr;
    std::unique_ptr<UserPrompt> m_ownPrompt;
    // The model's boxes go to the same prompt.
    UserPrompt* m_prompt = nullptr;
    QString m_dataFolder;

    // Members in the order of their roles; windows and actions are owned through Qt.
    struct OpenWindow
    {
        QAction* action = nullptr;
        EditorWindow* editor = nullptr;
        QWidget* widget = nullptr;
    };
    std::array<OpenWindow, WindowKindCount> m_windows;
    // Set while the start reopens the windows of the last session.
    bool m_restoringWindows = false;
    QAction* m_masterLaserEnableAction = nullptr;
    QAction* m_killLasersAction = nullptr;
    KX::ShowFile m_root;
    ShowFileModel* m_model = nullptr;
    std::unique_ptr<KX::TimeCodeController> m_timeCodeController;
    std::unique_ptr<KX::ArtNet::ArtNetNode> m_artNetNode;
    // The MIDI port and audio device lists; made here unless they exist, deleted by the destructor.
    KX::MidiDevices* m_midiDevices = nullptr;
    KX::AudioDevices* m_audioDevices = nullptr;
    std::unique_ptr<KX::ShowFileItem> m_fixtureLibrary;
    std::unique_ptr<KX::ProjectorManager> m_projectorManager;
    std::unique_ptr<KX::FixtureManager> m_fixtureManager;
    std::unique_ptr<UpdateCheck> m_updateCheck;
    std::unique_ptr<KX::OSC::OscNode> m_oscNode;
    // The idle-sleep lock while projectors run, and the sleep and wake observer.
    std::unique_ptr<PowerInhibitor> m_powerAssertion;
    bool m_powerAssertionHeld = false;
    std::unique_ptr<SleepNotifier> m_sleepNotifier;
    // The windows whose output suspend() stopped, restarted by resume().
    std::vector<WindowKind> m_suspendedWindows;
    QString m_audioInDevice;
    QString m_audioOutDevice;
    QString m_midiInDevice;
    QString m_midiOutDevice;
    QProcess* m_helpProcess = nullptr;
    QAction* m_undoAction0 = nullptr;
    QAction* m_redoAction0 = nullptr;
    QAction* m_undoAction2 = nullptr;
    QAction* m_redoAction2 = nullptr;
    // The whole library (built-in, application and user fonts), which the font lists show, and
    // the built-in fonts alone; each is loaded once.
    std::unique_ptr<KX::ShowFileItem> m_laserFontLibrary;
    std::unique_ptr<KX::ShowFileItem> m_builtInFontLibrary;
};
