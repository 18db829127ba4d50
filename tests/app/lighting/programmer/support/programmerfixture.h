#pragma once

// A running controller whose programmer factory is the program's, and helpers over its lighting
// setup: the tests build a rig in the setup, then open the window with openWindow().

#include "app/lighting/programmer/presetprogrammer.h"
#include "app/shell/windowkind.h"
#include "engine/lighting/attribute.h"
#include "engine/lighting/fixture.h"
#include "engine/model/typeids.h"
#include "tests/app/shell/support/shellfixture.h"

#include <QPointer>
#include <QUndoStack>

#include <string>
#include <vector>

namespace KXProgrammerTest {

struct AttributeSpec
{
    const char* name;
    uint32_t dimmerMode = KX::Lighting::Attribute::DimmerIndependent;
};

class ProgrammerFixture : public KXShellTest::ShellFixture
{
  protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        environment.windows.programmer = &createPresetProgrammer;
        start();
        ASSERT_NE(controller->lightingSetup(), nullptr);
    }

    void TearDown() override
    {
        delete window.data();
        ShellFixture::TearDown();
    }

    // Opens the window as the timeline's menu does; the window stays null when it did not open.
    void openWindow()
    {
        controller->showWindow(WindowKind::Programmer);
        window = dynamic_cast<PresetProgrammer*>(controller->window(WindowKind::Programmer));
    }

    KX::ShowFileItem* section(uint32_t type) { return controller->lightingSetup()->firstChildOfType(type); }
    QUndoStack* stack() { return controller->model()->undoStack(2); }
    QModelIndex indexOf(KX::ShowFileItem* item) { return controller->model()->indexOfItem(item); }

    // A fixture in the setup, one 8-bit channel per attribute in the order given, from channel 1.
    KX::Lighting::Fixture* addFixture(const std::string& name, const std::vector<AttributeSpec>& attributes)
    {
        auto* fixture = new KX::Lighting::Fixture;
        fixture->setName(name);
        int channel = 1;
        for (const AttributeSpec& spec : attributes) {
            auto* attribute = new KX::Lighting::Attribute;
            attribute->setName(spec.name);
            attribute->setDimmerMode(spec.dimmerMode);
            attribute->setChannels(channel++);
            fixture->appendChild(attribute);
        }
        section(KX::TypeId::Fixtures)->appendChild(fixture);
        return fixture;
    }

    QPointer<PresetProgrammer> window;
};

} // namespace KXProgrammerTest
