#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>

class QSettings;
class QWidget;
class ShowFileModel;
class UserPrompt;

namespace KX {
class Act;
class Show;
class ShowFileItem;
class TransportClock;
} // namespace KX

namespace TimeLine {

class CompositionController;
class CompositionWindow;

// The file side of the timeline editor: a new composition, opening one by dialog, by path, from
// the recent list or from a given show, saving, and the save prompt. Every operation that
// replaces the composition stops the transport, runs the save prompt, replaces the show in the
// root's "Shows" folder through the model's undoable operations, empties undo stack 0 (the new
// composition starts unmodified and the replacement cannot be undone) and shows the new show.
//
// Main thread. The model, the window, the prompt, the controller and the settings are not owned
// and outlive this object; the prompt's boxes and dialogs sit over `dialogParent`.
class CompositionFiles
{
    Q_DECLARE_TR_FUNCTIONS(TimeLine::TimeLineEditor)

  public:
    CompositionFiles(ShowFileModel& model, CompositionWindow& window, UserPrompt& prompt, QWidget* dialogParent,
                     CompositionController& controller, QSettings& settings,
                     const QString& applicationFolder);

    // The path of the composition file; empty for a composition never saved.
    const QString& fileName() const { return m_fileName; }

    void fileNew();
    void fileOpen();
    void loadFile(const QString& openFileName);
    // The recent-files action's data.
    void openRecentFile(const QString& actionData);
    // Opens a copy of the show as the composition; the file name is cleared.
    void patternSent(const KX::Show* show, const QString& basePath);
    bool fileSave() { return fileSave(false); }
    bool fileSaveAs() { return fileSave(true); }
    bool fileSave(bool ask);
    // The save prompt: true to go on.
    bool maybeSave();

    // The recent list as the menu shows it: the stored one, or the demo composition.
    QStringList recentFileList() const;
    // The application folder followed by "/../Resources/Demo Show/".
    QString demoFolder() const;
    QString demoComposition() const;

    // The clock takes the act's show end as its length and the act's loop range.
    static void applyShowRange(const KX::Act& act, KX::TransportClock& clock);

  private:
    // Loads the file once the question about unsaved changes has been answered.
    void openFile(const QString& openFileName);

    enum class Answer { Yes, No, Cancel };
    // An information box with Yes, No and Cancel; closing it counts as Cancel.
    Answer askYesNoCancel(const QString& title, const QString& text);
    // The load options dialog, both boxes unchecked at the start; false when cancelled.
    bool askLoadOptions(bool& loadProjectors, bool& loadLighting);
    // Puts the show into "Shows" in place of its first child; the show is taken over. Returns the
    // composition now in the tree (the folder's last child), null when the model refused it.
    KX::Show* replaceShow(KX::ShowFileItem* show, const char* emptyText, const char* replaceText);
    KX::ShowFileItem* rootSection(uint32_t typeId) const;
    void rememberFile(const QString& path);
    // A load option about to replace a section with unsaved edits asks first: true to go on,
    // with `load` cleared when the section is to be kept.
    bool confirmReplace(bool& load, int stackIndex, const char* question);
    // Overwrites the program's section with the one saved in the composition and empties the
    // section's undo stack.
    void replaceSetup(uint32_t typeId, const KX::ShowFileItem* saved, int stackIndex);

    ShowFileModel& m_model;
    CompositionWindow& m_window;
    UserPrompt& m_prompt;
    QWidget* m_dialogParent;
    CompositionController& m_controller;
    QSettings& m_settings;
    QString m_applicationFolder;
    QString m_fileName;
};

} // namespace TimeLine
