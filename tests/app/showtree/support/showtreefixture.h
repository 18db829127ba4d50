#pragma once

// A demo workspace under the show tree model, for the tests of app/showtree.
//
//   Shows: the small composition of the timeline tests ("Demo" with "Square", the pattern
//          "Blink", footage, an act whose cue-list clip plays the lighting's "Wash");
//   Projectors: "Projector 1" with its previews, as a new workspace has it;
//   Live set: its busses folder holding "Main";
//   Lighting: fixtures "Par 1" and "Par 2", the group "Front" of both, the preset "Warm",
//             a universe patching "Par 1" at address 0, and the cue list "Wash".

#include "app/showtree/showfilemodel.h"
#include "engine/lighting/fixture.h"
#include "engine/lighting/fixturegroup.h"
#include "engine/lighting/patchentry.h"
#include "engine/lighting/preset.h"
#include "engine/model/showfile.h"
#include "engine/model/typeids.h"
#include "engine/model/universe.h"
#include "tests/model/timeline/support/smallcomposition.h"
#include "tests/support/memorycontainer.h"

#include <QAbstractItemModelTester>

#include <memory>
#include <string>

namespace KXShowTreeTest {

namespace T = KX::TypeId;

struct Demo
{
    std::unique_ptr<KX::ShowFile> root;
    KXTimelineTest::SmallComposition show;
    KX::Lighting::Fixture* par1 = nullptr;
    KX::Lighting::Fixture* par2 = nullptr;
    KX::Lighting::FixtureGroup* front = nullptr;
    KX::Lighting::Preset* warm = nullptr;
    KX::ShowFileItem* cueList = nullptr;

    KX::ShowFileItem* shows() const { return root->firstChildOfType(T::Patterns); }
    KX::ShowFileItem* projectors() const { return root->firstChildOfType(T::Projectors); }
    KX::ShowFileItem* liveSet() const { return root->firstChildOfType(T::LiveSet); }
    KX::ShowFileItem* lighting() const { return root->firstChildOfType(T::LightingSetup); }
    KX::ShowFileItem* lightingFolder(uint32_t type) const { return lighting()->firstChildOfType(type); }
};

inline Demo buildDemo()
{
    KXTimelineTest::registerAllTypes();
    Demo d;
    d.root = std::make_unique<KX::ShowFile>();
    d.show = KXTimelineTest::buildSmallComposition(*d.root, KXTimelineTest::toneBuffer());
    d.cueList = d.show.cues->cueList();

    KX::ShowFileItem* fixtures = d.lightingFolder(T::Fixtures);
    d.par1 = new KX::Lighting::Fixture;
    d.par1->setName("Par 1");
    fixtures->appendChild(d.par1);
    d.par2 = new KX::Lighting::Fixture;
    d.par2->setName("Par 2");
    fixtures->appendChild(d.par2);

    d.front = new KX::Lighting::FixtureGroup;
    d.front->setName("Front");
    d.front->addMember(d.par1);
    d.front->addMember(d.par2);
    d.lightingFolder(T::FixtureGroups)->appendChild(d.front);

    d.warm = new KX::Lighting::Preset;
    d.warm->setName("Warm");
    d.warm->setFixtureValue("Par 1", "Dimmer", 0.5);
    d.warm->setGroupValue("Front", "Red", 1.0);
    d.lightingFolder(T::Presets)->appendChild(d.warm);

    auto* universe = new KX::Lighting::Universe;
    universe->setName("Universe 1");
    d.lightingFolder(T::VirtualUniverses)->appendChild(universe);
    auto* patch = new KX::Lighting::PatchEntry;
    universe->appendChild(patch);
    patch->setFixture(d.par1, 0, 4);
    return d;
}

// The tree's bytes as a document holds them.
inline std::string treeBytes(const KX::ShowFileItem& root)
{
    return KXTest::writeToBuffer(root);
}

// The demo under a model, torn down as the program does: views and testers first, then the
// root (the model still observing it), then the model.
struct ModelFixture
{
    Demo demo = buildDemo();
    std::unique_ptr<ShowFileModel> model{new ShowFileModel(demo.root.get())};
    std::unique_ptr<QAbstractItemModelTester> tester;

    void attachTester()
    {
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
    }

    ~ModelFixture()
    {
        tester.reset();
        demo.root.reset();
        model.reset();
    }

    KX::ShowFileItem* root() const { return demo.root.get(); }
    QModelIndex indexOf(KX::ShowFileItem* item) const { return model->indexOfItem(item); }
};

} // namespace KXShowTreeTest
