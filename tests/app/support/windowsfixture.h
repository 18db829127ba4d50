/*
 * Brings up a controller for window tests and takes everything down again in a fixed order. A test
 * calls startIn first, because the other methods use the controller without checking it.
 * openEveryWindow then adds a lighting fixture, opens the controller's windows, builds the
 * remaining dialogs itself and returns them all by name. Those dialogs and the definition being
 * edited belong to this class, while the other windows are reached through the controller.
 */
#pragma once

// The controller with the program's own window factories, the program's style sheet and the
// translation of one interface language, and every window a user opens from the timeline editor
// (or its settings), each at its default size.

#include "tests/app/shell/support/shellfixture.h"

#include "app/io/artnetsettingsdialog.h"
#include "app/io/timecodesettingsdialog.h"
#include "app/lighting/fixtures/fixtureeditor.h"
#include "app/lighting/patch/patchdialog.h"
#include "app/lighting/programmer/presetprogrammer.h"
#include "app/projectors/mapping/mappingdialog.h"
#include "app/projectors/mapping/mappingdialogform.h"
#include "app/shell/applicationsettingsdialog.h"
#include "app/shell/controllershellservices.h"
#include "app/shell/windowkind.h"
#include "app/timeline/editor/showsettingsdialog.h"
#include "app/timeline/editor/timelineeditor.h"
#include "engine/lighting/attribute.h"
#include "engine/lighting/fixture.h"
#include "engine/lighting/fixtures.h"
#include "engine/model/typeids.h"

#include <QDir>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace KXWindowsTest {

struct Window
{
    std::string name;
    // Does not own the window and turns null when it is deleted, so a returned list can be kept
    // past TearDown.
    QPointer<QWidget> widget;
};

class WindowsFixture : public KXShellTest::ShellFixture
{
  protected:
    // The translators and the style sheet come first so that they are in force when windows are
    // built, and the factories must be in the environment before start() runs.
    void startIn(const QString& language)
    {
        translators = ProgramStartup::installTranslators(language);
        qApp->setStyleSheet(ProgramStartup::programStyleSheet());
        environment.windows.timeLineEditor = &TimeLine::createTimeLineEditor;
        environment.windows.mappingDialog = [] { return static_cast<EditorWindow*>(Settings::createMappingDialog()); };
        environment.windows.patchDialog = [] { return Settings::createPatchDialog(); };
        environment.windows.programmer = &createPresetProgrammer;
        start();
    }

    // Dialogs go before the definition they show, and the controller's windows before the base
    // class takes down the rest. The style sheet and translators affect the whole application, so
    // they are reset last for the next test.
    void TearDown() override
    {
        dialogs.clear();
        definition.reset();
        for (WindowKind kind : {WindowKind::Programmer, WindowKind::PatchDialog, WindowKind::MappingDialog})
            if (QWidget* w = controller ? controller->window(kind) : nullptr)
                delete w;
        ShellFixture::TearDown();
        qApp->setStyleSheet(QString());
        translators = ProgramTranslators();
    }

    // The result may be null if no such window came up. The caller must not delete it, as TearDown
    // does.
    QWidget* open(WindowKind kind)
    {
        controller->showWindow(kind);
        return controller->window(kind);
    }

    // A fixture with a dimmer, pan, tilt and colour in the lighting setup, for the programmer,
    // the patch and the fixture editor to show.
    KX::Lighting::Fixture* addFixture()
    {
        auto* fixture = new KX::Lighting::Fixture;
        fixture->setName("Wash 575");
        // Counts up through the list: Dimmer gets channel 1, Pan 2, and so on to Shutter on 7.
        int channel = 1;
        for (const char* name : {"Dimmer", "Pan", "Tilt", "Red", "Green", "Blue", "Shutter"}) {
            auto* attribute = new KX::Lighting::Attribute;
            attribute->setName(name);
            attribute->setChannels(channel++);
            fixture->appendChild(attribute);
        }
        controller->lightingSetup()->firstChildOfType(KX::TypeId::Fixtures)->appendChild(fixture);
        return fixture;
    }

    // Every window and settings dialog, shown at its default size.
    std::vector<Window> openEveryWindow()
    {
        std::vector<Window> windows;
        KX::Lighting::Fixture* fixture = addFixture();
        windows.push_back({"timeline", controller->timeLineEditor()});
        windows.push_back({"mapping", open(WindowKind::MappingDialog)});
        windows.push_back({"programmer", open(WindowKind::Programmer)});
        windows.push_back({"patch", open(WindowKind::PatchDialog)});
        // The editor edits a definition: its personalities, here one like the patched fixture.
        definition = std::make_unique<KX::Lighting::Fixtures>();
        definition->setName("Wash 575");
        // A clone, because the patched fixture stays in the lighting setup while the definition
        // deletes its own children.
        definition->appendChild(fixture->clone());
        auto services = std::make_unique<ControllerShellServices>(*controller, WindowKind::PatchDialog);
        auto* editor = new FixtureEditor(services.get());
        // The editor already has the plain pointer, so the services are handed over to be kept
        // with it instead of ending with this function.
        ControllerShellServices::keepWith(editor, std::move(services));
        editor->setFixture(definition.get());
        // Needs the rows that setFixture fills in, so it comes after it.
        editor->tableWidgetPersonality->setCurrentCell(0, 0);
        dialogs.emplace_back(editor);
        windows.push_back({"fixtureeditor", editor});
        dialogs.emplace_back(new TimeLine::ApplicationSettingsDialog(prompt));
        windows.push_back({"applicationsettings", dialogs.back().get()});
        dialogs.emplace_back(new TimeLine::TimeCodeSettingsDialog(nullptr, controller->timeCodeController()));
        windows.push_back({"timecodesettings", dialogs.back().get()});
        // Without a node this window is left out, and the list has 7 entries instead of 8.
        if (KX::ArtNet::ArtNetNode* node = controller->artNetNode()) {
            dialogs.emplace_back(new ArtNetSettingsDialog(*node));
            windows.push_back({"artnetsettings", dialogs.back().get()});
        }
        for (const Window& w : windows)
            if (w.widget)
                w.widget->show();
        return windows;
    }

    ProgramTranslators translators;
    std::vector<std::unique_ptr<QWidget>> dialogs;
    // The editor in dialogs points to this. Members are destroyed in reverse order, which would
    // delete it before the editor, so TearDown clears dialogs explicitly first.
    std::unique_ptr<KX::Lighting::Fixtures> definition;
};

} // namespace KXWindowsTest
