/*
 * Lets an animation editor run without the application that normally hosts it. Requests for the
 * model, collection, settings and prompt return what the object holds. The projector manager and
 * laser action are null, the window actions are empty, and commands such as quit and help do
 * nothing.
 */
#pragma once

// The animation editor's services for its benchmarks: the show tree model and collection given,
// a settings file and a scripted prompt that answers every question with its default.

#include "app/animationeditor/animationeditorservices.h"
#include "app/showtree/showfilemodel.h"
#include "tests/support/recordingprompt.h"

#include <QSettings>

namespace KXBench {

// The model and collection are borrowed, so the caller must keep both alive while the editor uses
// them. The settings and prompt are members, so references to them end with this object.
class AnimationEditorBenchServices : public AnimationEditor::AnimationEditorServices
{
  public:
    AnimationEditorBenchServices(ShowFileModel* model, KX::ShowFileItem* collection, const QString& settingsPath)
        : m_model(model), m_collection(collection), m_settings(settingsPath, QSettings::IniFormat)
    {
    }
    ShowFileModel* model() override { return m_model; }
    KX::ProjectorManager* projectorManager() override { return nullptr; }
    QList<QAction*> windowActions() override { return {}; }
    QAction* laserEnableAction() override { return nullptr; }
    QSettings& settings() override { return m_settings; }
    UserPrompt& prompt() override { return m_prompt; }
    KX::ShowFileItem* currentAnimationCollection() override { return m_collection; }
    // Returns false without touching the file name passed by reference, so a save from the editor
    // writes nothing.
    bool saveItemToFile(KX::ShowFileItem*, uint32_t, QString&, bool, QWidget*) override { return false; }
    KX::ShowFileItem* openItemFile(uint32_t, QString&, QWidget*) override { return nullptr; }
    void quit() override {}
    void about(QWidget*) override {}
    void goHelp(const QString&) override {}
    bool opensMappingDialog() override { return false; }
    void showMappingDialog() override {}

  private:
    ShowFileModel* m_model;
    KX::ShowFileItem* m_collection;
    QSettings m_settings;
    KXTest::RecordingPrompt m_prompt;
};

} // namespace KXBench
