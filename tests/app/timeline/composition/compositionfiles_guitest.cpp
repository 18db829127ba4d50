// The composition file operations against the show tree model, with the window, the prompt and
// the controller as recording fakes.

#include "tests/app/showtree/support/guienvironment.h"
#include "tests/support/recordingprompt.h"
#include "tests/app/showtree/support/showtreefixture.h"
#include "tests/support/testfiles.h"

#include "app/showtree/showfileitembytes.h"
#include "app/timeline/composition/compositioncontroller.h"
#include "app/timeline/composition/compositionfiles.h"
#include "app/timeline/composition/openshowdialog.h"
#include "app/timeline/composition/compositionwindow.h"
#include "app/timeline/composition/recentfiles.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/lighting/fixturegroup.h"
#include "engine/model/composition/compositionfile.h"
#include "engine/model/composition/newcomposition.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/show.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/textclip.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "engine/geometry/frames/frame.h"
#include "app/showtree/showfileitempainter.h"
#include "engine/effects/kinds/effectkindstypes.h"
#include "engine/effects/kinds/hueeffect.h"
#include "engine/effects/kinds/rotateeffect.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/output/projector/projectortypes.h"
#include "engine/model/projectionbus.h"
#include "engine/geometry/frames/frames.h"
#include "engine/output/playback/transportclock.h"
#include "engine/model/projectors.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/laserdevice_virtual.h"
#include "engine/output/devices/virtualdeviceprovider.h"
#include "engine/output/playback/frameplayer.h"
#include "engine/output/playback/projectormanager.h"
#include "engine/output/projector/projector.h"
#include "tests/support/faketimesource.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace KXShowTreeTest;
using TimeLine::CompositionFiles;
using Answer = QMessageBox::StandardButton;
using TimeLine::RecentFiles;

namespace {

// Stands in for the composition window: calls are counted or their arguments kept. setShow and
// shownShow share the field shown, so a test can read which show the file operations put on
// display, or set it to nullptr to play a window without a composition.
struct FakeWindow : TimeLine::CompositionWindow
{
    KX::Show* shown = nullptr;
    int stops = 0;
    int gestureEnds = 0;
    // Called from endGestures after the counter has gone up, so a hook that reads gestureEnds sees
    // 1 during the first call and 2 during the second. When it is left empty the call is skipped,
    // because calling an empty std::function throws.
    std::function<void()> onEndGestures;
    int recentUpdates = 0;
    std::vector<QString> mediaFolders;

    void triggerStop() override { ++stops; }
    void endGestures() override
    {
        ++gestureEnds;
        if (onEndGestures)
            onEndGestures();
    }
    KX::Show* shownShow() const override { return shown; }
    void setShow(KX::Show* show) override { shown = show; }
    // Gives a folder with one item of a known name. The test of New looks for "Default Animation"
    // as the first child of the show's sequence folder, which proves that the content was fetched
    // from the window.
    std::unique_ptr<KX::ShowFileItem> defaultAnimationCollection() override
    {
        auto folder = std::unique_ptr<KX::ShowFileItem>(KX::ShowFileItem::create(T::SequenceFolder));
        auto* animation = new KX::Sequence;
        animation->setName("Default Animation");
        folder->appendChild(animation);
        return folder;
    }
    std::unique_ptr<KX::ShowFileItem> defaultPatternCollection() override
    {
        auto folder = std::unique_ptr<KX::ShowFileItem>(KX::ShowFileItem::create(T::Patterns));
        auto* pattern = new KX::Show;
        pattern->setName("Default Pattern");
        folder->appendChild(pattern);
        return folder;
    }
    // Decodes nothing and keeps only the base folder. A load from a file must pass the folder of
    // that file, a sent pattern the folder that came with it; the tests compare this list with
    // both.
    void decodeShowMedia(KX::Show*, const QString& baseFolder) override
    {
        mediaFolders.push_back(baseFolder);
    }
    void updateRecentFileActions() override { ++recentUpdates; }
};

// The one recording prompt with the load options dialog scripted: both boxes must start
// unchecked; the test sets what the user ticks and whether the dialog is accepted.
struct ScriptedPrompt : KXTest::RecordingPrompt
{
    bool optionsAccepted = true;
    bool loadProjectors = false;
    bool loadLighting = false;
    int optionsAsked = 0;

    // The script captures this and reads the switches when the dialog runs, so a test may set them
    // at any time before the load. For the same reason the prompt has to stay where it was
    // constructed: a copied script would still read the first object.
    ScriptedPrompt()
    {
        dialogScript = [this](QDialog& dialog) {
            ++optionsAsked;
            // Casting to a reference throws std::bad_cast for any other dialog, so an unexpected
            // dialog fails the test instead of being answered as if it were the load options.
            auto& options = dynamic_cast<TimeLine::OpenShowDialog&>(dialog);
            EXPECT_FALSE(options.checkBoxLoadProjectors()->isChecked());
            EXPECT_FALSE(options.checkBoxLoadLighting()->isChecked());
            options.checkBoxLoadProjectors()->setChecked(loadProjectors);
            options.checkBoxLoadLighting()->setChecked(loadLighting);
            return int(optionsAccepted ? QDialog::Accepted : QDialog::Rejected);
        };
    }
};

// Plays the saving half of the program without a save dialog, but writes a real composition file,
// so that a test can load afterwards what it has just saved.
struct FakeController : TimeLine::CompositionController
{
    bool succeed = true;
    QString chosenPath; // what the save dialog gives
    // One save request as the caller made it. The path is copied before the fake replaces it, so
    // an empty path here means that the file operations knew no file name yet.
    struct Call
    {
        QString path;
        bool ask;
    };
    std::vector<Call> calls;

    // The path goes in and out: the caller's file name comes in, and the file really written goes
    // back for the caller to remember. With succeed off the request is still recorded, but the
    // path stays as it was and no file is written.
    bool saveItemToFile(KX::ShowFileItem* item, uint32_t kind, QString& path, bool ask) override
    {
        EXPECT_EQ(kind, T::Show);
        calls.push_back({path, ask});
        if (!succeed)
            return false;
        // A path that is already known is kept unless the caller wants to ask. With "first.kxc"
        // passed in and "second.kxc" chosen, ask false writes first.kxc and ask true writes
        // second.kxc.
        if (ask || path.isEmpty())
            path = chosenPath;
        std::string error;
        // write returns 0 on success and otherwise explains itself in error, which is printed with
        // the failure. The cast relies on the item being a show, which is what the kind checked at
        // the top stands for.
        EXPECT_EQ(KX::CompositionFile::write(*static_cast<KX::Show*>(item), path.toStdString(),
                                             ShowFileItemBytes::containerKeys(), error),
                  0)
            << error;
        return true;
    }
};

// The error box of a composition that cannot be opened: the Part's first line, then the file and why.
QString refusal(const char* first, const QString& file, const char* reason)
{
    // The three values go in with a single arg call, which fills the places in one pass. With
    // chained calls a "%2" inside the file path would be taken for a place to fill.
    return QStringLiteral("Open Composition Error / %1\n\nFile: %2\nReason: %3").arg(first, file, reason);
}

// A container as the program writes it, with the program's keys.
std::string appContainer(const std::function<void(KX::BlockFile&)>& write, const std::string& magic = "KXCO")
{
    // createBuffer reports success with 1. In any other case write is not called and the result is
    // an empty string. The bytes are there only after closeBuffer, so the content has to be
    // written before it.
    KX::BlockFile file;
    std::string bytes;
    if (file.createBuffer(magic, ShowFileItemBytes::containerKeys()) == 1) {
        write(file);
        file.closeBuffer(bytes);
    }
    return bytes;
}

// Sets up a fresh model, settings file and set of fakes for each test. The order of the members
// matters: files holds on to the model, the window, the prompt, the controller and the settings,
// so it comes after them and is destroyed before them, and settings needs the temporary folder to
// exist first.
class CompositionFilesTest : public ::testing::Test
{
  protected:
    // The loader's own boxes; outlives the model.
    KXTest::RecordingPrompt loaderPrompt;
    ModelFixture f;
    QTemporaryDir dir;
    // An INI file in the temporary folder keeps the user's own settings out of the test and starts
    // each test with nothing stored, which several tests about the recent list rely on.
    QSettings settings{dir.filePath("settings.ini"), QSettings::IniFormat};
    FakeWindow window;
    ScriptedPrompt prompt;
    FakeController controller;
    // The last argument is the folder of the program. The open dialog's first start folder is
    // built from it, as "/opt/vantorel/../Resources/Demo Show/". Nothing has to exist there; the
    // tests that open the real demo make their own object with the build's folder.
    CompositionFiles files{*f.model, window, prompt, nullptr, controller, settings, QStringLiteral("/opt/vantorel")};

    // The window starts out showing the fixture's show, so a test can check that a refused
    // operation left it there. The model gets a prompt of its own, which keeps the loader's boxes
    // apart from those of the file operations.
    void SetUp() override
    {
        window.shown = f.demo.show.show;
        f.model->setPrompt(&loaderPrompt);
    }

    KX::ShowFileItem* shows() const { return f.demo.shows(); }
    // Stack 0 is the history of the composition, the same index that isModified(0) asks about. The
    // lighting and projector setups have stacks of their own, so an edit there does not show up
    // here.
    QUndoStack* stack0() const { return f.model->undoStack(0); }
    QString path(const char* name) const { return dir.filePath(name); }
    // Makes the name differ from edit to edit, "Edited 1" and then "Edited 2", so that a second
    // modify in the same test changes something again.
    int edits = 0;

    // An undoable edit of the composition.
    void modify()
    {
        ++edits;
        // A failed ASSERT leaves only this helper, not the test that called it. The test then goes
        // on with an unmodified composition, so look at the first failure reported, not the last.
        ASSERT_TRUE(
            f.model->setData(f.indexOf(f.demo.show.show), QString("Edited %1").arg(edits), Qt::EditRole));
        ASSERT_TRUE(f.model->isModified(0));
    }

    // A composition file as the program writes it.
    void writeComposition(const QString& file, const char* name)
    {
        std::unique_ptr<KX::Show> show = KX::newComposition(name, "Act");
        // The lines below need newComposition to have created the lighting setup with its fixtures
        // folder and the projectors section. "From File" and "Saved Laser" are markers: the tests
        // look for them in the program's own sections to tell whether a saved setup was taken
        // over.
        show->firstChildOfType(T::LightingSetup)
            ->firstChildOfType(T::Fixtures)
            ->appendNewChild(T::Fixture)
            ->setName("From File");
        show->firstChildOfType(T::Projectors)->appendNewChild(T::Projector)->setName("Saved Laser");
        std::string error;
        ASSERT_EQ(
            KX::CompositionFile::write(*show, file.toStdString(), ShowFileItemBytes::containerKeys(), error),
            0)
            << error;
    }
};

// New on an unmodified composition goes through without a box. The old show has to be gone, not
// merely joined by the new one, hence the child count of exactly one.
TEST_F(CompositionFilesTest, NewWhileUnmodifiedAsksNothingAndHoldsOnlyTheNewShow)
{
    files.fileNew();
    EXPECT_TRUE(prompt.shown.isEmpty());
    EXPECT_EQ(window.stops, 1);
    ASSERT_EQ(shows()->childCount(), 1u);
    auto* show = dynamic_cast<KX::Show*>(shows()->child(0));
    ASSERT_TRUE(show);
    EXPECT_EQ(window.shown, show);
    EXPECT_EQ(show->name(), "New Composition");
    // Replacing the composition is no undoable step. If it left one on the stack, the undo at the
    // end of this test could bring back the old show or take the new one away.
    EXPECT_EQ(stack0()->count(), 0);
    EXPECT_FALSE(f.model->isModified(0));
    EXPECT_TRUE(files.fileName().isEmpty());

    // static_cast keeps a null pointer null, so the check that follows still catches a show
    // without an act.
    const auto* act = static_cast<const KX::Act*>(show->firstChildOfType(T::Act));
    ASSERT_TRUE(act);
    EXPECT_EQ(act->name(), "New Show");
    EXPECT_EQ(act->trackCount(), 53);
    EXPECT_EQ(show->firstChildOfType(T::SequenceFolder)->child(0)->name(), "Default Animation");
    EXPECT_EQ(show->firstChildOfType(T::Patterns)->child(0)->name(), "Default Pattern");
    const KX::ShowFileItem* busses = show->firstChildOfType(T::ProjectionBusses);
    ASSERT_EQ(busses->childCount(), 1u);
    EXPECT_EQ(busses->child(0)->name(), "Main");

    // Undo right after does nothing for the composition.
    stack0()->undo();
    // Compares the pointer, not the name, so a show that was removed and built anew by the undo
    // would be noticed too.
    EXPECT_EQ(shows()->child(0), show);
}

// The four rows are the ways out of the save question. Cancel keeps the composition, No drops the
// edit without a save, and Yes replaces the composition only if the save went through. After a
// failed save the old composition must stay, or the user's edit would be lost.
TEST_F(CompositionFilesTest, NewWithAModifiedCompositionGoesOnAsThePromptSays)
{
    struct Case
    {
        Answer answer;
        bool saveSucceeds;
        bool replaced;
        size_t saves;
    };
    const Case cases[] = {
        {Answer::Cancel, true, false, 0},
        {Answer::No, true, true, 0},
        {Answer::Yes, false, false, 1},
        {Answer::Yes, true, true, 1},
    };
    for (const Case& c : cases) {
        // Each row gets its own model and fakes, because a row that goes through replaces the
        // composition and would leave nothing modified to ask about in the next one.
        ModelFixture fixture;
        FakeWindow w;
        w.shown = fixture.demo.show.show;
        KXTest::RecordingPrompt quiet;
        fixture.model->setPrompt(&quiet);
        ScriptedPrompt p;
        p.answers.push_back(c.answer);
        FakeController ctl;
        ctl.succeed = c.saveSucceeds;
        ctl.chosenPath = path("saved.kxc");
        CompositionFiles cf(*fixture.model, w, p, nullptr, ctl, settings, QStringLiteral("/opt/vantorel"));
        // The edit is a rename, so it both marks the composition as modified and gives the name
        // that must turn up in the question.
        ASSERT_TRUE(fixture.model->setData(fixture.indexOf(fixture.demo.show.show), QStringLiteral("Edited"),
                                           Qt::EditRole));

        cf.fileNew();
        ASSERT_EQ(p.shown.size(), 1);
        EXPECT_EQ(p.shown.front(),
                  "Save Compositions / Do you want to save the changes to the Composition \"Edited\" ?");
        EXPECT_EQ(ctl.calls.size(), c.saves);
        if (c.saves) {
            EXPECT_TRUE(ctl.calls.front().path.isEmpty()); // never saved: the controller asks
            EXPECT_FALSE(ctl.calls.front().ask);
        }
        const KX::ShowFileItem* now = fixture.demo.shows()->child(0);
        // Compares two truth values: the show has the name of a new composition exactly when the
        // row expects a replacement. The answer is printed as a number, since the rows share this
        // line.
        EXPECT_EQ(now->name() == "New Composition", c.replaced) << static_cast<int>(c.answer);
        EXPECT_EQ(fixture.demo.shows()->childCount(), 1u);
        if (!c.replaced) {
            // Neither Cancel nor a failed save may clear the modified state, or the next New or
            // Open would drop the edit without asking.
            EXPECT_TRUE(fixture.model->isModified(0));
        }
    }
}

// With both boxes left unticked, only the composition comes from the file. The lighting and
// projector sections are dumped to bytes before and after, so a change anywhere inside them shows
// up, not just a changed name.
TEST_F(CompositionFilesTest, LoadingWithTheOptionsOffKeepsTheProgramsSetups)
{
    writeComposition(path("gala.kxc"), "Gala");
    const std::string lightingBefore = treeBytes(*f.demo.lighting());
    const std::string projectorsBefore = treeBytes(*f.demo.projectors());

    files.loadFile(path("gala.kxc"));
    EXPECT_TRUE(prompt.shown.isEmpty()) << prompt.shown.join("\n").toStdString();
    ASSERT_EQ(shows()->childCount(), 1u);
    EXPECT_EQ(shows()->child(0)->name(), "Gala");
    EXPECT_EQ(window.shown, shows()->child(0));
    EXPECT_EQ(stack0()->count(), 0);
    EXPECT_EQ(files.fileName(), path("gala.kxc"));
    // The expected folder is canonical because the temporary folder may be reached through a
    // symbolic link, as on macOS. The plain dir.path() would then name the same place with a
    // different string.
    EXPECT_EQ(window.mediaFolders, std::vector<QString>{QFileInfo(dir.path()).canonicalFilePath()});
    EXPECT_EQ(prompt.waitCursor, 0);
    EXPECT_EQ(files.recentFileList(), QStringList{path("gala.kxc")});
    EXPECT_EQ(treeBytes(*f.demo.lighting()), lightingBefore);
    EXPECT_EQ(treeBytes(*f.demo.projectors()), projectorsBefore);
}

TEST_F(CompositionFilesTest, LoadingWithBothOptionsTakesTheSavedSetups)
{
    writeComposition(path("gala.kxc"), "Gala");
    prompt.loadProjectors = prompt.loadLighting = true;
    files.loadFile(path("gala.kxc"));
    const KX::ShowFileItem* show = shows()->child(0);
    // Compares the dumps from the fifth byte on: the program's section must hold the same content
    // as the copy in the loaded show.
    EXPECT_EQ(treeBytes(*f.demo.lighting()).substr(4),
              treeBytes(*show->firstChildOfType(T::LightingSetup)).substr(4));
    EXPECT_TRUE(f.demo.lightingFolder(T::Fixtures)->findChild("From File"));
    // The saved setup replaces the old one instead of being added to it, so the fixture that was
    // there before must be gone.
    EXPECT_FALSE(f.demo.lightingFolder(T::Fixtures)->findChild("Par 1"));
    EXPECT_TRUE(f.demo.projectors()->findChild("Saved Laser"));
    // The sections keep their place and kind in the document.
    EXPECT_EQ(f.demo.root->firstChildOfType(T::LightingSetup), f.demo.lighting());
}

// Saves the fixture's own composition and loads it again with both setups. Saving puts the
// program's setups into the show, which is how the group "Front" gets into the file and back.
TEST_F(CompositionFilesTest, ASetupTakenFromACompositionIsLinked)
{
    // The saved copy holds its links as names, as any file does.
    controller.chosenPath = path("demo.kxc");
    ASSERT_TRUE(files.fileSave());
    prompt.loadProjectors = prompt.loadLighting = true;
    files.loadFile(path("demo.kxc"));
    ASSERT_EQ(files.fileName(), path("demo.kxc"));

    // Looked up only after the load, since the lighting section's content has been replaced and
    // pointers taken earlier would refer to the old items.
    const auto* front = dynamic_cast<const KX::Lighting::FixtureGroup*>(
        f.demo.lightingFolder(T::FixtureGroups)->findChild("Front"));
    ASSERT_TRUE(front);
    const KX::ShowFileItem* fixtures = f.demo.lightingFolder(T::Fixtures);
    // The members are compared as pointers. They must be the very fixtures in the program's
    // lighting section; members left pointing into the loaded show's copy would have the same
    // names and still fail here.
    EXPECT_EQ(front->members(),
              (std::vector<KX::ShowFileItem*>{fixtures->findChild("Par 1"), fixtures->findChild("Par 2")}));
}

TEST_F(CompositionFilesTest, CancelledOptionsChangeNothing)
{
    writeComposition(path("gala.kxc"), "Gala");
    // The dump starts at the root, so it covers the composition and both setups: a cancelled
    // dialog may not have touched any of them.
    const std::string before = treeBytes(*f.root());
    prompt.optionsAccepted = false;
    files.loadFile(path("gala.kxc"));
    EXPECT_EQ(treeBytes(*f.root()), before);
    EXPECT_TRUE(files.fileName().isEmpty());
    // While nothing is stored, the recent list offers the demo composition. Finding just that
    // entry shows that the cancelled load was not remembered.
    EXPECT_EQ(files.recentFileList(), QStringList{files.demoComposition()});
    EXPECT_EQ(window.shown, f.demo.show.show);
}

// Presses the real OK and Cancel buttons, where the scripted prompt merely returns a result. This
// covers the path from the button to the dialog's result and on to the load.
TEST_F(CompositionFilesTest, LoadOptionsComeFromTheDialog)
{
    struct Case
    {
        bool projectors;
        bool lighting;
        bool ok;
    };
    writeComposition(path("gala.kxc"), "Gala");
    for (const Case c : {Case{false, false, true}, Case{true, false, true}, Case{true, true, true},
                         Case{true, true, false}}) {
        ModelFixture fixture;
        KXTest::RecordingPrompt quiet;
        fixture.model->setPrompt(&quiet);
        FakeWindow w;
        w.shown = fixture.demo.show.show;
        KXTest::RecordingPrompt p;
        // Set from inside the script and checked after the load. It starts as false, so the check
        // also fails if the dialog was never run.
        bool startedUnchecked = false;
        // Acts on the dialog as the user would: ticks the boxes and presses a button.
        p.dialogScript = [&](QDialog& dialog) {
            auto& options = dynamic_cast<TimeLine::OpenShowDialog&>(dialog);
            startedUnchecked =
                !options.checkBoxLoadProjectors()->isChecked() && !options.checkBoxLoadLighting()->isChecked();
            options.checkBoxLoadProjectors()->setChecked(c.projectors);
            options.checkBoxLoadLighting()->setChecked(c.lighting);
            options.buttonBox()->button(c.ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            // The script stands in for running the dialog, so it has to return the result itself.
            // The click has already closed the dialog as accepted or rejected by then.
            return dialog.result();
        };
        FakeController ctl;
        CompositionFiles cf(*fixture.model, w, p, nullptr, ctl, settings, QStringLiteral("/opt/vantorel"));
        cf.loadFile(path("gala.kxc"));
        EXPECT_TRUE(startedUnchecked);
        EXPECT_EQ(p.ranDialogs, std::vector<QString>{QStringLiteral("Show Load Options")});
        EXPECT_EQ(fixture.demo.shows()->child(0)->name() == "Gala", c.ok);
        // A ticked box counts only together with OK. The last row ticks both boxes and cancels,
        // and nothing may be taken; the second row ticks one, and the lighting must stay.
        EXPECT_EQ(bool(fixture.demo.projectors()->findChild("Saved Laser")), c.ok && c.projectors);
        EXPECT_EQ(bool(fixture.demo.lightingFolder(T::Fixtures)->findChild("From File")), c.ok && c.lighting);
    }
}

// Runs one missing file and six damaged ones through the load. Each must give exactly one box and
// leave the document, the file name and the recent list alone, and the load options must not come
// up for a file that cannot be opened.
TEST_F(CompositionFilesTest, UnreadableFilesAreReportedAndChangeNothing)
{
    const std::string good =
        appContainer([](KX::BlockFile& file) { KX::newComposition("Cut", "Act")->write(file); });
    const uint8_t empty[5] = {};
    // The rows go from whole to hollow: a sound container holding an animation instead of a show,
    // a magic followed by zeros, a good file short of its last 3 bytes, and half of one. The last
    // two have headers that promise far more than the 5 bytes that follow: a count of 4294967295,
    // and a block of 1099511627776 bytes. Going by those numbers alone could exhaust memory or
    // read past the end.
    const struct
    {
        const char* name;
        std::string bytes;
    } damaged[] = {
        {"animation.kxc", appContainer([](KX::BlockFile& file) { KX::Sequence().write(file); })},
        {"cut.kxc", std::string("KXCO") + std::string(60, '\0')},
        {"end missing.kxc", good.substr(0, good.size() - 3)},
        {"half.kxc", good.substr(0, good.size() / 2)},
        {"huge count.kxc", appContainer([&](KX::BlockFile& file) {
             file.writeBlockHeader(T::Show, 1, 5, 0xFFFFFFFFu, 5);
             file.writeBytes(empty, 5);
         })},
        {"block past the end.kxc", appContainer([&](KX::BlockFile& file) {
             file.writeBlockHeader(T::Show, 1, 5, 1, uint64_t(1) << 40);
             file.writeBytes(empty, 5);
         })},
    };
    for (const auto& file : damaged)
        KXTest::writeFile(path(file.name).toStdString(), file.bytes);
    const std::string before = treeBytes(*f.root());
    // "absent.kxc" is never written, which makes it the one row with the other reason. The damaged
    // names are added behind it.
    std::vector<const char*> names{"absent.kxc"};
    for (const auto& file : damaged)
        names.push_back(file.name);
    for (const char* name : names) {
        // Cleared for each file, so the comparison with a list of one proves that this very load
        // showed a single box.
        prompt.shown.clear();
        files.loadFile(path(name));
        ASSERT_FALSE(prompt.shown.isEmpty()) << name;
        const bool absent = std::string(name) == "absent.kxc";
        EXPECT_EQ(prompt.shown, QStringList{refusal("Could not read file!", path(name),
                                                    absent ? "The file does not exist."
                                                           : "The file is damaged or holds no composition.")})
            << name;
        EXPECT_EQ(treeBytes(*f.root()), before) << name;
        EXPECT_TRUE(files.fileName().isEmpty());
        EXPECT_EQ(prompt.waitCursor, 0);
    }
    // One box for each refusal: the loader adds none of its own.
    EXPECT_TRUE(loaderPrompt.messages.empty());
    EXPECT_EQ(prompt.optionsAsked, 0);
    EXPECT_FALSE(settings.contains(RecentFiles::SettingsKey));
    // The same bytes whole, under any container magic, open.
    KXTest::writeFile(
        path("other magic.kxc").toStdString(),
        appContainer([](KX::BlockFile& file) { KX::newComposition("Whole", "Act")->write(file); }, "KXPA"));
    // The name of the new show proves that the load works after a row of refusals and does not
    // depend on the four letters at the start of the file.
    files.loadFile(path("other magic.kxc"));
    EXPECT_EQ(shows()->child(0)->name(), "Whole");
}

// A name queued in the prompt is what the file dialog returns; with none queued it acts as
// cancelled. The calls build on each other: the folder is remembered by the third and used by the
// fourth.
TEST_F(CompositionFilesTest, OpenByDialog)
{
    files.fileOpen(); // cancelled
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown.front(),
              "Open Composition / /opt/vantorel/../Resources/Demo Show/ / Vantorel Compositions (*.kxc)");

    prompt.names.push_back(path("gone.kxc"));
    files.fileOpen();
    // A missing file picked in the dialog is reported with "File not found!", while loadFile says
    // "Could not read file!" for the same cause. The two texts come from different checks, so a
    // change to one leaves the other.
    EXPECT_EQ(prompt.shown.back(), refusal("File not found!", path("gone.kxc"), "The file does not exist."));
    // The folder is remembered only for a file that exists, so a mistyped name does not move the
    // place where the next dialog starts.
    EXPECT_FALSE(settings.contains("timelineeditor/CompositionDir"));

    writeComposition(path("gala.kxc"), "Gala");
    prompt.names.push_back(path("gala.kxc"));
    files.fileOpen();
    EXPECT_EQ(settings.value("timelineeditor/CompositionDir").toString(), dir.path());
    EXPECT_EQ(shows()->child(0)->name(), "Gala");
    files.fileOpen();
    EXPECT_TRUE(prompt.shown.back().contains(dir.path() + " / ")); // starts in the folder remembered
}

// Open by dialog asks about unsaved changes once, and the answer stands for the load.
TEST_F(CompositionFilesTest, OpenWithUnsavedChangesAsksOnce)
{
    writeComposition(path("gala.kxc"), "Gala");
    modify();
    // The only answer queued. It must do for the whole operation, from choosing the file to
    // replacing the composition.
    prompt.answers.push_back(QMessageBox::No);
    prompt.names.push_back(path("gala.kxc"));
    files.fileOpen();
    // Counts the boxes by their title, because the prompt records the file dialog in the same
    // list.
    const auto asked = std::count_if(prompt.shown.begin(), prompt.shown.end(),
                                     [](const QString& box) { return box.startsWith("Save Compositions /"); });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(shows()->child(0)->name(), "Gala");
}

// Text still being typed in a panel counts as a change: the question comes, and it is recorded.
TEST_F(CompositionFilesTest, TheSaveQuestionSeesAnEditStillBeingTyped)
{
    QObject typing;
    // The object serves as the key under which the edit is pending. Until the callback runs the
    // composition is unmodified, so the question can come only if maybeSave has pending edits
    // finished first. The callback then removes itself, as an edit that has been recorded is no
    // longer pending.
    f.model->addPendingEdit(&typing, [this, &typing] {
        modify();
        f.model->removePendingEdit(&typing);
    });
    prompt.answers.push_back(QMessageBox::Cancel);
    // Cancel means that the caller must not go on, which maybeSave reports as false.
    EXPECT_FALSE(files.maybeSave());
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_TRUE(prompt.shown.front().startsWith("Save Compositions /"));
}

// Every window's gesture ends before the save question looks at the composition and before the
// save writes it: a window that puts back a half-made change then leaves nothing to ask about,
// and a window whose gesture ending records a step is asked about and saved with it.
TEST_F(CompositionFilesTest, TheSaveAndTheSaveQuestionComeAfterEveryWindowEndedItsGesture)
{
    // The hook runs twice. In the first call no box has been shown, and it records an edit, so the
    // composition becomes modified just before the question looks at it. In the second the
    // question has been answered, but the controller has not been called yet, so whatever a
    // gesture records there would still be in the file.
    window.onEndGestures = [this] {
        // First for the question, then for the save.
        EXPECT_TRUE(controller.calls.empty());
        if (window.gestureEnds == 1) {
            EXPECT_TRUE(prompt.shown.empty());
            modify();
        }
    };
    prompt.answers.push_back(QMessageBox::Yes);
    controller.chosenPath = path("gesture.kxc");
    EXPECT_TRUE(files.maybeSave());
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_TRUE(prompt.shown.front().startsWith("Save Compositions /"));
    EXPECT_EQ(window.gestureEnds, 2);
    EXPECT_EQ(controller.calls.size(), 1u);
    // Saving empties the undo stack, the step made in the hook included.
    EXPECT_EQ(stack0()->count(), 0);
}

// Follows one composition through its life: a first save without a name, a save to the known file,
// a save under another name, a failed save and a window without a show. Each part relies on the
// file name left by the one before.
TEST_F(CompositionFilesTest, SavingStoresTheSetupsAndMarksTheCompositionUnmodified)
{
    controller.chosenPath = path("first.kxc");
    modify();
    ASSERT_TRUE(files.fileSave());
    ASSERT_EQ(controller.calls.size(), 1u);
    // An empty path without asking is what a first save sends. The file name that comes back from
    // the controller is then remembered.
    EXPECT_TRUE(controller.calls[0].path.isEmpty());
    EXPECT_FALSE(controller.calls[0].ask);
    EXPECT_EQ(files.fileName(), path("first.kxc"));
    EXPECT_EQ(stack0()->count(), 0);
    EXPECT_EQ(files.recentFileList(), QStringList{path("first.kxc")});
    const KX::Show* show = f.demo.show.show;
    // The setups belong to sections of the program outside the show. Finding them inside the show
    // now proves that saving copied them in, so that the file carries them.
    EXPECT_TRUE(show->firstChildOfType(T::LightingSetup)->findChild("Fixtures")->findChild("Par 1"));
    EXPECT_TRUE(show->firstChildOfType(T::Projectors)->findChild("Projector 1"));

    // Later saves write to the same file; save as asks; a failed save changes nothing.
    ASSERT_TRUE(files.fileSave());
    // The recorded path is what the file operations passed in, so this shows that the name of the
    // first save was remembered and not chosen again.
    EXPECT_EQ(controller.calls[1].path, path("first.kxc"));
    EXPECT_FALSE(controller.calls[1].ask);
    controller.chosenPath = path("second.kxc");
    ASSERT_TRUE(files.fileSaveAs());
    EXPECT_TRUE(controller.calls[2].ask);
    EXPECT_EQ(files.fileName(), path("second.kxc"));
    // The file saved last comes first, and the earlier one moves down instead of being dropped.
    EXPECT_EQ(files.recentFileList(), (QStringList{path("second.kxc"), path("first.kxc")}));

    modify();
    controller.succeed = false;
    // The request fails before the controller changes the path. The name, the list and the
    // modified state must stay, or a later save could go to a file that was never written.
    EXPECT_FALSE(files.fileSaveAs());
    EXPECT_EQ(files.fileName(), path("second.kxc"));
    EXPECT_TRUE(f.model->isModified(0));
    EXPECT_EQ(files.recentFileList(), (QStringList{path("second.kxc"), path("first.kxc")}));

    window.shown = nullptr;
    EXPECT_FALSE(files.fileSave());
    // Without a show there is nothing to save, so fileSave fails, yet maybeSave lets the caller go
    // on. It does so without a box although the model still counts as modified from the edit
    // above.
    EXPECT_TRUE(files.maybeSave());
}

// A sent pattern becomes the composition but has no file of its own. The name of the file opened
// before must be forgotten, or the next save would overwrite that file with another show.
TEST_F(CompositionFilesTest, APatternSentOpensACopyAndClearsTheFileName)
{
    writeComposition(path("gala.kxc"), "Gala");
    files.loadFile(path("gala.kxc"));
    ASSERT_EQ(files.fileName(), path("gala.kxc"));
    const std::string galaBytes = KXTest::readFile(path("gala.kxc").toStdString());

    std::unique_ptr<KX::Show> pattern = KX::newComposition("Sent", "Act");
    files.patternSent(pattern.get(), QStringLiteral("/media/base"));
    ASSERT_EQ(shows()->childCount(), 1u);
    // The tree gets a copy, while the pattern stays with its sender, here the unique_ptr of the
    // test.
    EXPECT_NE(shows()->child(0), pattern.get());
    EXPECT_EQ(shows()->child(0)->name(), "Sent");
    EXPECT_EQ(window.mediaFolders.back(), QStringLiteral("/media/base"));
    EXPECT_EQ(stack0()->count(), 0);
    EXPECT_TRUE(files.fileName().isEmpty());

    // The next save asks for a file instead of writing the sent show over the one opened before.
    controller.chosenPath = path("sent.kxc");
    ASSERT_TRUE(files.fileSave());
    EXPECT_TRUE(controller.calls.back().path.isEmpty());
    // Compares the bytes on disk with those read before the pattern arrived, which proves directly
    // that the save did not touch the file.
    EXPECT_EQ(KXTest::readFile(path("gala.kxc").toStdString()), galaBytes);
    EXPECT_EQ(files.fileName(), path("sent.kxc"));
}

// Both boxes are ticked in every row, so what varies is which setup has edits and how the
// questions are answered. Unedited setups are replaced without a question, No keeps one setup and
// lets the load go on, and Cancel stops the load.
TEST_F(CompositionFilesTest, LoadOptionsAskBeforeReplacingASetupWithUnsavedEdits)
{
    const QString lightingQuestion =
        "Show Load Options / The lighting setup has unsaved changes. Replace it with the one saved in "
        "the composition?";
    const QString projectorsQuestion =
        "Show Load Options / The projector setup has unsaved changes. Replace it with the one saved in "
        "the composition?";
    using A = Answer;
    struct Case
    {
        const char* what;
        bool editLighting, editProjectors;
        std::vector<A> answers;
        QStringList questions;
        bool opened, lightingReplaced, projectorsReplaced;
    };
    // In the third row the answer No keeps the lighting, while the unedited projectors are still
    // replaced. In the last row lighting is answered with Yes and projectors with Cancel, and
    // neither is replaced: the answers are gathered first, and nothing changes until the last one
    // is in.
    const Case cases[] = {
        {"no edits", false, false, {}, {}, true, true, true},
        {"lighting edited, yes", true, false, {A::Yes}, {lightingQuestion}, true, true, true},
        {"lighting edited, no", true, false, {A::No}, {lightingQuestion}, true, false, true},
        {"lighting edited, cancel", true, false, {A::Cancel}, {lightingQuestion}, false, false, false},
        {"projectors edited, no", false, true, {A::No}, {projectorsQuestion}, true, true, false},
        {"both, yes then cancel", true, true, {A::Yes, A::Cancel}, {lightingQuestion, projectorsQuestion},
         false, false, false},
    };
    for (const Case& c : cases) {
        ModelFixture fixture;
        KXTest::RecordingPrompt quiet;
        fixture.model->setPrompt(&quiet);
        FakeWindow w;
        w.shown = fixture.demo.show.show;
        ScriptedPrompt p;
        p.loadLighting = p.loadProjectors = true;
        p.answers.assign(c.answers.begin(), c.answers.end());
        FakeController ctl;
        // A settings file named after the row keeps the recent list of one row out of the next.
        QSettings own(dir.filePath(QString("%1.ini").arg(c.what)), QSettings::IniFormat);
        CompositionFiles cf(*fixture.model, w, p, nullptr, ctl, own, QStringLiteral("/opt/vantorel"));
        writeComposition(path("gala.kxc"), "Gala");
        // Fetched before the load to make the edits. A load that replaces the sections removes
        // these items, so the pointers are not used after it.
        KX::ShowFileItem* par = fixture.demo.lightingFolder(T::Fixtures)->findChild("Par 1");
        KX::ShowFileItem* laser = fixture.demo.projectors()->findChild("Projector 1");
        ASSERT_TRUE(par && laser);
        if (c.editLighting) {
            ASSERT_TRUE(fixture.model->setData(fixture.indexOf(par), QStringLiteral("Par 9"), Qt::EditRole));
        }
        if (c.editProjectors) {
            ASSERT_TRUE(
                fixture.model->setData(fixture.indexOf(laser), QStringLiteral("Laser 9"), Qt::EditRole));
        }

        cf.loadFile(path("gala.kxc"));
        EXPECT_EQ(p.shown, c.questions) << c.what;
        EXPECT_EQ(fixture.demo.shows()->child(0)->name() == "Gala", c.opened) << c.what;
        // The file name is set exactly when the composition was opened; a cancelled load leaves it
        // empty.
        EXPECT_EQ(cf.fileName().isEmpty(), !c.opened) << c.what;
        EXPECT_EQ(bool(fixture.demo.lightingFolder(T::Fixtures)->findChild("From File")), c.lightingReplaced)
            << c.what;
        EXPECT_EQ(bool(fixture.demo.projectors()->findChild("Saved Laser")), c.projectorsReplaced) << c.what;
        // A replaced section's undo history referred to the setup that is gone.
        EXPECT_EQ(fixture.model->undoStack(ShowFileModel::LightingStack)->count(),
                  c.editLighting && !c.lightingReplaced ? 1 : 0)
            << c.what;
        EXPECT_EQ(fixture.model->undoStack(ShowFileModel::ProjectorsStack)->count(),
                  c.editProjectors && !c.projectorsReplaced ? 1 : 0)
            << c.what;
        EXPECT_EQ(p.waitCursor, 0) << c.what;
    }
}

TEST(RecentFiles, PushKeepsTenDistinctPathsMostRecentFirst)
{
    struct Case
    {
        QStringList before;
        QString path;
        QStringList after;
    };
    QStringList twelve;
    for (int i = 0; i < 12; ++i)
        twelve << QString("/s/%1.kxc").arg(i);
    // The pushed path goes to the front, its older copies are removed, and the rest is cut to ten.
    // With twelve stored, "/new.kxc" is followed by 0 to 8, so 9, 10 and 11 fall out. Pushing
    // "/s/11.kxc" gives 11 and then 0 to 8, since it is taken from its old place first.
    const Case cases[] = {
        {{}, "/a.kxc", {"/a.kxc"}},
        {{"/a.kxc", "/b.kxc"}, "/b.kxc", {"/b.kxc", "/a.kxc"}},
        {{"/a.kxc", "/b.kxc", "/a.kxc"}, "/a.kxc", {"/a.kxc", "/b.kxc"}},
        {{"/A.kxc"}, "/a.kxc", {"/a.kxc", "/A.kxc"}}, // case-sensitive
        {twelve, "/new.kxc", QStringList{"/new.kxc"} + twelve.mid(0, 9)},
        {twelve, "/s/11.kxc", QStringList{"/s/11.kxc"} + twelve.mid(0, 9)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecentFiles::pushed(c.before, c.path), c.after) << c.path.toStdString();
}

// The list comes from a settings file that may hold anything. Reading drops repeats, empty entries
// and values that are no path, and accepts a single string as a list of one.
TEST_F(CompositionFilesTest, AStoredRecentListWithJunkIsReadWithoutIt)
{
    struct Case
    {
        const char* what;
        QVariant stored;
        QStringList read;
    };
    const Case cases[] = {
        {"duplicates", QStringList{"/a.kxc", "/b.kxc", "/a.kxc", "/b.kxc"}, {"/a.kxc", "/b.kxc"}},
        {"empty entries", QStringList{"", "/a.kxc", ""}, {"/a.kxc"}},
        {"a list inside", QVariantList{QVariantList{1, 2}, QString("/a.kxc")}, {"/a.kxc"}},
        {"one path, not a list", QString("/a.kxc"), {"/a.kxc"}},
        {"a number", 7, {}},
    };
    for (const Case& c : cases) {
        settings.setValue(RecentFiles::SettingsKey, c.stored);
        EXPECT_EQ(files.recentFileList(), c.read) << c.what;
        // What is written back holds no junk either.
        RecentFiles::remember(settings, "/new.kxc");
        EXPECT_EQ(settings.value(RecentFiles::SettingsKey).toStringList(), QStringList{"/new.kxc"} + c.read)
            << c.what;
    }
}

// A failed open neither removes the entry nor moves it to the front: the stored list must come
// back in the same order. The load options stay away too, since the file is checked before them.
TEST_F(CompositionFilesTest, ARecentEntryWhoseFileIsGoneStaysInTheList)
{
    const QStringList stored{path("gone.kxc"), path("other.kxc")};
    settings.setValue(RecentFiles::SettingsKey, stored);
    files.openRecentFile(path("gone.kxc"));
    EXPECT_TRUE(loaderPrompt.messages.empty());
    EXPECT_EQ(prompt.shown,
              QStringList{refusal("Could not read file!", path("gone.kxc"), "The file does not exist.")});
    EXPECT_EQ(prompt.optionsAsked, 0);
    EXPECT_EQ(files.recentFileList(), stored);
    EXPECT_EQ(window.shown, f.demo.show.show);
}

TEST(RecentFiles, MenuEntriesNumberTheFirstTen)
{
    QStringList twelve;
    for (int i = 0; i < 12; ++i)
        twelve << QString("/shows/%1/show %1.kxc").arg(i);
    const std::vector<RecentFiles::MenuEntry> entries = RecentFiles::menuEntries(twelve);
    ASSERT_EQ(entries.size(), 10u);
    // The text is a number and the file name without its folder. The ampersand marks the digit
    // behind it as the shortcut key in a Qt menu; in the tenth entry that is the 1 of "&10".
    EXPECT_EQ(entries[0].text, "&1 show 0.kxc");
    EXPECT_EQ(entries[0].path, "/shows/0/show 0.kxc");
    EXPECT_EQ(entries[9].text, "&10 show 9.kxc");
    // A file name may contain "%1" or "%2" itself. Putting the number and then the name in with
    // chained arg calls, or the other way round, could replace parts of the name, so the text must
    // come out unchanged.
    EXPECT_EQ(RecentFiles::menuEntries({"/x/%2 odd %1.kxc"}).front().text, "&1 %2 odd %1.kxc");
    EXPECT_EQ(RecentFiles::menuEntries({"/a", "/b", "/c"}).size(), 3u);
}

// applyShowRange is static, so it can be checked with a bare act and clock. The times are in
// microseconds: a show of 60 seconds with a loop from 2 to 30 seconds.
TEST(CompositionClock, TheClockTakesTheShowRange)
{
    KX::Act act;
    act.endTime = 60000000;
    act.loopStart = 2000000;
    act.loopEnd = 30000000;
    KX::TransportClock clock;
    CompositionFiles::applyShowRange(act, clock);
    EXPECT_EQ(clock.length(), 60000000);
    EXPECT_EQ(clock.loopStart(), 2000000);
    EXPECT_EQ(clock.loopEnd(), 30000000);
}

} // namespace

// Covers three reasons why a path cannot be read, each with its own words. The refusal must come
// before the load options, so that the user is not asked how to load something that cannot be
// loaded.
TEST_F(CompositionFilesTest, AFileThatCannotBeOpenedIsRefusedBeforeTheLoadOptions)
{
    writeComposition(path("locked.kxc"), "Locked");
    ASSERT_TRUE(QFile::setPermissions(path("locked.kxc"), QFileDevice::Permissions()));
    // The superuser reads it all the same: that row then proves nothing and is left out.
    const bool lockWorks = !QFile(path("locked.kxc")).open(QIODevice::ReadOnly);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.kxc"));
    struct Case
    {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {"gone.kxc", "The file does not exist."},
        {"folder.kxc", "It is a folder or a device, not a file."},
        {"locked.kxc", "You have no permission to read it."},
    };
    settings.setValue(RecentFiles::SettingsKey, QStringList{path("gone.kxc")});
    // Taken once before the loop, since none of the refusals may change the document. Each row is
    // compared with the same dump.
    const std::string before = treeBytes(*f.root());
    for (const Case& c : cases) {
        if (std::string(c.name) == "locked.kxc" && !lockWorks)
            continue;
        prompt.shown.clear();
        prompt.optionsAsked = 0;
        files.openRecentFile(path(c.name));
        EXPECT_EQ(prompt.shown, QStringList{refusal("Could not read file!", path(c.name), c.reason)}) << c.name;
        EXPECT_EQ(prompt.optionsAsked, 0) << c.name;
        EXPECT_EQ(prompt.waitCursor, 0) << c.name;
        EXPECT_EQ(treeBytes(*f.root()), before) << c.name;
        EXPECT_TRUE(files.fileName().isEmpty()) << c.name;
    }
    EXPECT_TRUE(loaderPrompt.messages.empty());
    // Gives the owner access back so that the temporary folder can be cleared away, as on Windows
    // a read-only file cannot be deleted.
    QFile::setPermissions(path("locked.kxc"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Goes the whole way from the demo file to the samples a laser device receives: act, player,
// projector manager, projector and virtual device, driven by a fake time source. It runs once for
// each of the two built-in setups.
TEST_F(CompositionFilesTest, TheDemoPlaysWithBeamsOnTheBuiltInProjectorSetup)
{
    KX::registerProjectorTypes();
    KX::registerEffectKindTypes();
    CompositionFiles demo(*f.model, window, prompt, nullptr, controller, settings, QStringLiteral(KX_APP_DIR));
    demo.openRecentFile(demo.demoComposition());
    ASSERT_EQ(shows()->childCount(), 1u);
    auto* act = static_cast<KX::Act*>(shows()->child(0)->firstChildOfType(T::Act));
    ASSERT_TRUE(act);

    for (const char* name : {"sysdefault.kxpm", "sysdefault_de.kxpm"}) {
        SCOPED_TRACE(name);
        // The setup a first start takes, on the one device a first start has.
        QFile file(QStringLiteral(KX_SOURCE_DIR "/resources/defaults_demo/") + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        std::vector<std::unique_ptr<KX::ShowFileItem>> read =
            ShowFileItemBytes::read(std::string(bytes.constData(), size_t(bytes.size())));
        ASSERT_EQ(read.size(), 1u);
        ASSERT_EQ(read[0]->typeId(), int(T::Projectors));
        KX::ShowFileItem& setup = *read[0];
        // A file holds its links as names. They have to be turned into pointers before the manager
        // gets the setup, since the projector's mappings refer to other items.
        setup.resolveLinks();
        auto* projector = static_cast<KX::Projector*>(setup.firstChildOfType(T::Projector));
        ASSERT_TRUE(projector);
        // The device made below is registered under this same name, which ties the setup to it.
        EXPECT_EQ(projector->deviceName(), KX::DefaultVirtualLaserName);
        ASSERT_TRUE(projector->mappings()->findChild("Main"));

        constexpr int64_t second = 1000000;
        KXTest::FakeTimeSource time{1000 * second};
        KX::DeviceRegistry registry;
        auto* device = new KX::VirtualLaserDevice(KX::DefaultVirtualLaserName, KX::VirtualLaserDevice::Config(), &time);
        registry.addLaserDevice(device);
        KX::ProjectorManager manager(&time, &registry);
        // The cast is covered by the check of the type above. The setup stays owned by the list
        // read from the file, which is declared earlier and so outlives the manager.
        manager.setProjectors(static_cast<KX::Projectors*>(&setup));
        KX::TransportClock clock(&time);
        KX::FramePlayer player;
        player.setProjectorManager(&manager);
        player.setAct(act);
        clock.addListener(&player);
        const int64_t length = act->endTime;
        clock.setLength(&length);
        // Starts two seconds in, where the demo has both the star and the title to draw, and not
        // at the very beginning.
        const int64_t start = 2 * second;
        clock.setPosition(&start);
        clock.start();
        // Half a second of fake time, so the clock runs from 2 to 2.5 seconds of the show however
        // fast the machine is.
        ASSERT_TRUE(time.runFor(second / 2)) << "the projector thread did not come to sleep";
        time.whileMoving([&] { clock.stopAndNotify(); });
        // The player is declared after the clock and is destroyed first. Taking it off the list
        // keeps the clock from holding a pointer to a listener that is gone.
        clock.removeListener(&player);
        size_t lit = 0;
        for (const KX::DeviceSample& sample : device->recordedSamples()) {
            // A sample counts as lit once, as soon as one of its channels is not zero; the break
            // keeps several lit channels from counting it more often.
            for (uint16_t channel : sample.channel) {
                if (channel) {
                    ++lit;
                    break;
                }
            }
        }
        EXPECT_GT(lit, 1000u) << "the demo reaches the virtual laser dark";
        time.release();
    }
}

// Checks the demo as a user meets it: offered in an empty recent list, opened from there, complete
// in its tree, linked, and drawing something at four moments of its length.
TEST_F(CompositionFilesTest, TheDemoShowTheRecentListOffersOpens)
{
    // Every kind the show holds is read as itself, as in the program (the fixture leaves the
    // effect kinds as stand-ins that draw nothing).
    KX::registerProjectorTypes();
    KX::registerEffectKindTypes();
    // The build writes it beside the program as the program looks for it.
    CompositionFiles demo(*f.model, window, prompt, nullptr, controller, settings, QStringLiteral(KX_APP_DIR));
    const QStringList offered = demo.recentFileList();
    // Holds because the settings of this test start empty. With a stored list the demo would not
    // be offered.
    ASSERT_EQ(offered, QStringList{demo.demoComposition()});
    ASSERT_TRUE(QFileInfo(offered.front()).isReadable()) << offered.front().toStdString();

    demo.openRecentFile(offered.front());
    EXPECT_TRUE(prompt.shown.isEmpty()) << prompt.shown.join("\n").toStdString();
    EXPECT_EQ(prompt.optionsAsked, 1);
    ASSERT_EQ(shows()->childCount(), 1u);
    const KX::ShowFileItem* show = shows()->child(0);
    EXPECT_EQ(show->name(), "Demo Show");
    EXPECT_EQ(window.shown, show);

    const KX::ShowFileItem* animations = show->firstChildOfType(T::SequenceFolder);
    ASSERT_TRUE(animations->findChild("Star") && animations->findChild("Wave"));
    // More than one frame, so the star is a real animation and not a single still picture.
    EXPECT_GT(static_cast<const KX::Sequence*>(animations->findChild("Star"))->frames()->childCount(), 1u);
    const auto* act = static_cast<const KX::Act*>(show->firstChildOfType(T::Act));
    ASSERT_TRUE(act);
    EXPECT_EQ(act->endTime, 30 * int64_t(1000000));
    ASSERT_EQ(act->trackCount(), 4);
    struct Expected
    {
        int track;
        std::vector<uint32_t> items;
    };
    const Expected tracks[] = {
        {0, {T::TextClip}},
        {1, {T::HueEffect}},
        {2, {T::RotateEffect}},
        {3, {T::Clip, T::Clip}},
    };
    for (const Expected& e : tracks) {
        const KX::Track* track = act->trackAt(e.track);
        std::vector<uint32_t> items;
        for (const KX::ShowFileItem* item : track->children())
            items.push_back(static_cast<uint32_t>(item->typeId()));
        EXPECT_EQ(items, e.items) << e.track;
    }
    // The clips play the show's own animations on its bus once the show is in the tree.
    const auto* star = dynamic_cast<const KX::Clip*>(act->trackAt(3)->child(0));
    ASSERT_TRUE(star);
    // The same object, not just the same name: the clip must play the animation in this show's
    // folder, so that an edit of the animation shows in the clip.
    EXPECT_EQ(star->animation(), animations->findChild("Star"));
    ASSERT_EQ(star->busses().size(), 1u);
    EXPECT_EQ(star->busses().front()->name(), "Main");
    EXPECT_TRUE(dynamic_cast<const KX::HueEffect*>(act->trackAt(1)->child(0)));
    EXPECT_TRUE(dynamic_cast<const KX::RotateEffect*>(act->trackAt(2)->child(0)));
    const auto* title = dynamic_cast<const KX::TextClip*>(act->trackAt(0)->child(0));
    ASSERT_TRUE(title && title->textAnimation());
    EXPECT_EQ(title->text, "VANTOREL");
    ASSERT_TRUE(title->bus());
    EXPECT_EQ(title->bus()->name(), "Main");

    // It draws on its bus all through: the title from 2 s to 14 s over the turning star, then
    // the wave, the shapes' colours turning. A strip of four moments is left for a look.
    const auto* group = dynamic_cast<const KX::TrackGroup*>(act->child(0));
    ASSERT_TRUE(group);
    const KX::RenderSettings renderSettings;
    KX::RenderContext context;
    context.bus = title->bus();
    const int64_t moments[] = {1000000, 5000000, 12000000, 25000000};
    // At 1 second the title has not begun, so the star is alone. At 5 and 12 seconds the star and
    // the title make two. At 25 seconds the title is over, and the two objects come from the wave.
    const unsigned objects[] = {1, 2, 2, 2};
    QImage strip(4 * 200, 200, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::black);
    QPainter painter(&strip);
    ShowFileItemPainter framePainter;
    for (int i = 0; i < 4; ++i) {
        KX::Frame frame;
        EXPECT_TRUE(group->renderFrameAt(frame, moments[i], renderSettings, context)) << moments[i];
        EXPECT_EQ(frame.childCount(), objects[i]) << moments[i];
        framePainter.paintItem(&frame, &painter, QRect(i * 200, 0, 200, 200), 0);
        // The shapes lie last in the frame (the title is added after them); the colour cycle
        // has turned their drawn colour.
        const auto* shape = dynamic_cast<const KX::VectorObject*>(frame.child(0));
        ASSERT_TRUE(shape && !shape->paths().empty()) << moments[i];
        // The star is drawn at the first three moments and the wave at the fourth, so the colour
        // to compare with changes at i = 3. Each shape must differ from its own unturned colour,
        // which shows that the hue effect reached it.
        EXPECT_NE(shape->paths().front()->nodes()[0].colourIn, i < 3 ? 0xffffc000u : 0xff00a0ffu) << moments[i];
    }
    painter.end();
    // Saved in the current folder, not in the temporary one, so the picture is still there after
    // the test.
    EXPECT_TRUE(strip.save(QDir::current().filePath(QStringLiteral("demo-show-frames.png"))));
}
