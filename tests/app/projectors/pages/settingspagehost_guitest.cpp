/*
 * Runs the settings page host against a real show file with two projectors, and checks which
 * object a page kind edits, when the host drops its page and whether a page follows undo and redo.
 * The fixture builds the show, a model over it, an area widget with a layout and the host, then
 * hands the model to the host. A test either installs a bare page on an item of its choice or has
 * the host build one by kind, then changes the tree underneath.
 */
#include "app/projectors/pages/settingspage.h"
#include "app/projectors/pages/settingspagegeometry.h"
#include "app/projectors/pages/settingspageprojector.h"
#include "app/projectors/pages/settingspageprojectorscanners.h"
#include "app/projectors/pages/settingspagehost.h"
#include "app/projectors/pages/settingspagelistener.h"
#include "app/showtree/showfilemodel.h"
#include "engine/model/showfile.h"
#include "engine/model/typeids.h"
#include "engine/model/projectionregion.h"
#include "engine/output/projector/projector.h"
#include "engine/output/projector/scannersettings.h"
#include "tests/model/timeline/support/timelinefixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QUndoStack>
#include <QHBoxLayout>
#include <QPointer>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// LeakSanitizer finds this hook by its fixed name, hence the C linkage; nothing here calls it, so
// the used attribute keeps it in the binary.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

namespace {

namespace T = KX::TypeId;

class NullListener : public Settings::SettingsPageListener
{
  public:
    void testFrame(KX::Projector*, KX::Sequence*, std::string, bool) override {}
    void setSelectedItems(KX::ShowFileItem*) override {}
};

class PageHost : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // QApplication refers to argc and argv for as long as it lives, so they are static like
        // the application itself.
        static int argc = 1;
        static char name[] = "pagehost";
        static char* argv[] = {name, nullptr};
        // Made at the first SetUp in the process and kept, since later tests and the rebuilds
        // inside a test reuse it; stays null if an application already exists.
        static QApplication* app = QCoreApplication::instance() ? nullptr : new QApplication(argc, argv);
        (void)app;
        QStandardPaths::setTestModeEnabled(true);
        KXTimelineTest::registerAllTypes();
        root = std::make_unique<KX::ShowFile>();
        model = std::make_unique<ShowFileModel>(root.get());
        area = std::make_unique<QWidget>();
        new QHBoxLayout(area.get());
        host = std::make_unique<Settings::SettingsPageHost>(area.get(), listener);
        host->watch(model.get());
        projectors = root->firstChildOfType(T::Projectors);
        // A failure returns from SetUp early; gtest then skips the test body but still runs
        // TearDown, where resetting null pointers does nothing.
        ASSERT_NE(projectors, nullptr);
        first = new KX::Projector;
        projectors->appendChild(first);
        second = new KX::Projector;
        projectors->appendChild(second);
    }
    void TearDown() override
    {
        // The host goes while the area, model and show it works on still exist.
        host.reset();
        area.reset();
        // The root goes first, its observer still there, as the program tears down.
        root.reset();
        model.reset();
    }

    // A bare page of the area, as a factory makes one.
    QPointer<Settings::SettingsPage> install(KX::ShowFileItem* item)
    {
        auto* page = new Settings::SettingsPage(area.get(), item);
        // From here the host may delete the page, at the next install for one, so the caller gets
        // a guarded pointer that turns null instead of dangling.
        host->install(page);
        return page;
    }

    NullListener listener;
    std::unique_ptr<KX::ShowFile> root;
    std::unique_ptr<ShowFileModel> model;
    std::unique_ptr<QWidget> area;
    std::unique_ptr<Settings::SettingsPageHost> host;
    KX::ShowFileItem* projectors = nullptr;
    // Borrowed from the tree; once a test deletes a projector, its pointer dangles until the next
    // SetUp.
    KX::ShowFileItem* first = nullptr;
    KX::ShowFileItem* second = nullptr;
};

// Looks up the children of the second projector, so a lookup that answered with the first one's
// would fail the parent check.
TEST_F(PageHost, EachPageEditsItsChildOfTheProjector)
{
    struct Case
    {
        Settings::PageKind kind;
        uint32_t type; // 0: the projector itself
    };
    const Case cases[] = {
        {Settings::PageKind::Attenuation, T::Attenuation},
        {Settings::PageKind::ColorMapping, T::ColorSettings},
        {Settings::PageKind::Curves, T::ColorSettings},
        {Settings::PageKind::Scanning, T::ScannerSettings},
        {Settings::PageKind::Universes, T::Universes},
        {Settings::PageKind::Projector, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        KX::ShowFileItem* object = Settings::SettingsPageHost::projectorChild(c.kind, second);
        ASSERT_NE(object, nullptr);
        if (c.type == 0) {
            EXPECT_EQ(object, second);
        } else {
            EXPECT_EQ(uint32_t(object->typeId()), c.type);
            EXPECT_EQ(object->parent(), second);
        }
    }
    // The geometry page's mapping depends on the bus, not on the projector alone.
    EXPECT_EQ(Settings::SettingsPageHost::projectorChild(Settings::PageKind::Geometry, second), nullptr);
    EXPECT_EQ(Settings::SettingsPageHost::projectorChild(Settings::PageKind::Scanning, nullptr), nullptr);
    // A projector without scanner settings has no scanner page.
    second->deleteChild(second->firstChildOfType(T::ScannerSettings));
    EXPECT_EQ(Settings::SettingsPageHost::projectorChild(Settings::PageKind::Scanning, second), nullptr);
}

// A page is installed first so that there is something to lose: a show that cannot build its page
// returns false and still removes the old one.
TEST_F(PageHost, APageNotBuiltLeavesTheAreaEmpty)
{
    QPointer<Settings::SettingsPage> page = install(first);
    ASSERT_EQ(host->currentPage(), page.data());
    EXPECT_EQ(area->layout()->count(), 1);
    bool allBuilt = true;
    for (const Settings::SettingsPageHost::PageRow& row : Settings::SettingsPageHost::pageTable()) {
        if (row.factory)
            continue;
        allBuilt = false;
        EXPECT_FALSE(host->show(row.kind, Settings::SettingsPageHost::projectorChild(row.kind, first)));
        EXPECT_EQ(host->currentPage(), nullptr);
    }
    // With every page built, a projector lacking the page's object leaves the area empty too.
    if (allBuilt) {
        EXPECT_FALSE(host->show(Settings::PageKind::Scanning, nullptr));
        EXPECT_EQ(host->currentPage(), nullptr);
    }
    // No event loop runs in between, so the old page must be deleted at once; a deleteLater would
    // leave it alive here.
    EXPECT_TRUE(page.isNull());
}

TEST_F(PageHost, APageGoesBeforeItsObjectLeavesTheTree)
{
    struct Case
    {
        const char* what;
        bool removeFirstProjector; // else the second
        bool pageOnMappingsFolder; // else on the projector's scanner settings
        bool pageGoes;
    };
    const Case cases[] = {
        {"its projector goes", true, false, true},
        {"another projector goes", false, false, false},
        {"the projector of its folder goes", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case destroys part of the show, so the fixture is rebuilt for it; gtest's own SetUp
        // and TearDown enclose the loop.
        TearDown();
        SetUp();
        KX::ShowFileItem* object = c.pageOnMappingsFolder ? first->firstChildOfType(T::RegionFolder)
                                                          : first->firstChildOfType(T::ScannerSettings);
        QPointer<Settings::SettingsPage> page = install(object);
        // The projector is deleted directly, without telling the host, while the page sits on a
        // child of it in the first and third case: the host has to notice an ancestor leaving.
        delete (c.removeFirstProjector ? first : second);
        EXPECT_EQ(page.isNull(), c.pageGoes);
        EXPECT_EQ(host->currentPage() == nullptr, c.pageGoes);
    }
}

TEST_F(PageHost, ReplacingTheObjectOfThePageItselfDropsThePage)
{
    KX::ShowFileItem* scanner = first->firstChildOfType(T::ScannerSettings);
    QPointer<Settings::SettingsPage> page = install(scanner);
    delete scanner;
    EXPECT_TRUE(page.isNull());
    // A new page replaces the old one.
    QPointer<Settings::SettingsPage> a = install(first);
    // Both projectors remain in the show, so it is the second install alone that deletes the first
    // page.
    QPointer<Settings::SettingsPage> b = install(second);
    EXPECT_TRUE(a.isNull());
    EXPECT_EQ(host->currentItem(), second);
}

} // namespace

// A page shows its object as stored after every undo and redo of the projectors' stack, whatever
// the step changed under it.
TEST_F(PageHost, EveryPageShowsTheStoredValuesAfterUndoAndRedo)
{
    auto* region = new KX::ProjectionRegion;
    region->setName("Main");
    static_cast<KX::Projector*>(first)->mappings()->appendChild(region);
    auto* scanners = static_cast<KX::ScannerSettings*>(first->firstChildOfType(T::ScannerSettings));
    ASSERT_NE(scanners, nullptr);
    first->setName("Left");
    struct Case
    {
        const char* what;
        Settings::PageKind kind;
        KX::ShowFileItem* object;
        std::function<void()> change;
        std::function<QString(Settings::SettingsPage&)> shown;
        QString before, after;
    };
    const Case cases[] = {
        {"scanner amplitude", Settings::PageKind::Scanning, scanners, [&] { scanners->setAmplitudeX(7.5); },
         [](Settings::SettingsPage& p) {
             return QString::number(
                 static_cast<Settings::SettingsPageProjectorScanners&>(p).doubleSpinBoxAmplitudeX->value());
         },
         QStringLiteral("20"), QStringLiteral("7.5")},
        {"projector name", Settings::PageKind::Projector, first, [&] { first->setName("Right"); },
         [](Settings::SettingsPage& p) { return static_cast<Settings::SettingsPageProjector&>(p).editLabel->text(); },
         QStringLiteral("Left"), QStringLiteral("Right")},
        {"mapping intensity and flip", Settings::PageKind::Geometry, region,
         [&] {
             // Stored as a fraction and shown in percent: 0.25 reads 25. The flip is appended as a
             // word, so one string checks both controls.
             region->setPathIntensity(0.25);
             KX::RegionGeometry g = region->geometry();
             g.invertX = true;
             region->setGeometry(g);
         },
         [](Settings::SettingsPage& p) {
             const auto& f = static_cast<Settings::SettingsPageGeometry&>(p).form();
             return QString::number(f.doubleSpinBoxIntensityPath->value()) +
                    (f.checkBoxFlipX->isChecked() ? QStringLiteral(" flipped") : QString());
         },
         QStringLiteral("100"), QStringLiteral("25 flipped")},
    };
    QUndoStack* stack = model->undoStack(ShowFileModel::ProjectorsStack);
    ASSERT_NE(stack, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from an empty stack, as the case before leaves one undone step that could still
        // be redone.
        stack->clear();
        ASSERT_TRUE(host->show(c.kind, c.object));
        Settings::SettingsPage* page = host->currentPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(c.shown(*page), c.before);
        // One step of the window: the object changed in place, its former state kept.
        KX::ShowFileItem* former = c.object->clone();
        // The clone has to be taken before this, or both states of the step would be the new one.
        c.change();
        ASSERT_TRUE(model->modifyItem(former, c.object, false, QStringLiteral("step")));
        // The change bypassed the page's controls, so the page is told to read the object again.
        // After undo and redo below there is no such call: the page must be up to date without it.
        host->currentPage()->reload();
        EXPECT_EQ(c.shown(*page), c.after);
        // Runs twice, so that a step which loses one of its states on the first undo or redo fails
        // in the second round.
        for (int round = 0; round < 2; ++round) {
            stack->undo();
            // The page pointer is used again next, so the test must stop here if an undo made the
            // host replace the page.
            ASSERT_EQ(host->currentPage(), page);
            EXPECT_EQ(c.shown(*page), c.before) << "undo " << round;
            stack->redo();
            EXPECT_EQ(c.shown(*page), c.after) << "redo " << round;
        }
        stack->undo();
        host->clear();
    }
}
