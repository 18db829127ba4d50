/*
 * Tests saving show items to files and opening them again by document kind. The first test
 * compares the table of kinds with literal rows; the others drive a started controller whose
 * dialogs are answered by the scripted prompt. A test queues file names in prompt.names or
 * prompt.nameLists, calls the controller, and then looks at the result, the file name argument,
 * the recorded messages and dialogs, the folder remembered in settings and the bytes on disk. A
 * queued name must be in place before the call that opens the dialog.
 */
#include "tests/app/shell/support/shellfixture.h"

#include "app/shell/documentkinds.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/showfileitem.h"
#include "engine/model/typeids.h"

#include <QDir>
#include <QTranslator>
#include <QFile>
#include <QFileInfo>

namespace KXShellTest {
namespace {

using KX::ShowFileItem;

// A file that cannot be opened gives an empty array, just as an empty file does, so a test that
// relies on real content has to check for that itself.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly truncates, so the given bytes become the whole content of the file. ASSERT_TRUE
// returns from the function it is in, which is why this one returns void; a failure here is
// recorded but does not end the calling test.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The item's block written plainly, to compare what two items would store.
QByteArray plainBlock(const ShowFileItem& item, const QString& path)
{
    KX::BlockFile file;
    if (file.createPlain(QFile::encodeName(path).toStdString()) != 0)
        return QByteArray();
    item.write(file);
    // The bytes are read back only after close has returned 0, when the block is completely
    // written.
    if (file.close() != 0)
        return QByteArray();
    return fileBytes(path);
}

// Fixture with a running controller. Because SetUp already starts it, a test that needs another
// environment has to call stop(), change the environment and call start() again, as the failed
// write test does.
class DocumentKindsTest : public ShellFixture
{
  protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        start();
        // Whatever the start itself reported is dropped, so that a test counts only the messages
        // of its own calls.
        prompt.messages.clear();
    }
    // Documents are saved in the test's own folder. The default folders of the kinds lie
    // elsewhere, in the data folder that data() points into.
    QString path(const QString& name) const { return folder.filePath(name); }
    QString data(const QString& name) const { return environment.dataFolder + QDir::separator() + name; }
};

// Looks up each kind by its id and compares all outputs of fileKindInfo with a literal row, so a
// change to the table has to be repeated here.
TEST(DocumentKindsTable, EveryKindIsFound)
{
    struct Case
    {
        uint32_t kind;
        const char* label;
        const char* extension;
        const char* magic;
        const char* key;
        const char* folder;
        // The id that the lookup leaves in kind, which goes in and out. It differs from the id
        // asked for in two rows: Pattern 0xB47A04 becomes 0xB479A6, the composition, and Fixture
        // Library 0xB47A05 becomes 0xB479CC, the fixture.
        uint32_t stored;
    };
    // Extension and magic do not identify a kind: Composition and Pattern share .kxc and KXCO,
    // Live Set and Lighting Setup share KXLS. The settings key is different in each row, which
    // keeps the remembered folders apart even where the default folder is the same, as for
    // Animation and Animation Collection.
    const Case cases[] = {
        {0xB47985, "Animation", ".kxa", "KXAN", "animationeditor/AnimationDir", "Animations", 0xB47985},
        {0xB4799D, "Animation Collection", ".kac", "KXAC", "timelineeditor/AnimationsDir", "Animations", 0xB4799D},
        {0xB479A6, "Composition", ".kxc", "KXCO", "timelineeditor/CompositionDir", "Compositions", 0xB479A6},
        {0xB479A9, "Pattern Collection", ".kpc", "KXPC", "timelineeditor/PatternsDir", "Patterns", 0xB479A9},
        {0xB479B5, "Palette", ".kxp", "KXPA", "AnimationEditor/PaletteDir", "Palettes", 0xB479B5},
        {0xB479BC, "Gradient", ".kxg", "KXGR", "AnimationEditor/GradientDir", "Gradients", 0xB479BC},
        {0xB479BD, "Gradient Collection", ".kgc", "KXGC", "AnimationEditor/GradientCollectionDir",
         "Gradient Collections", 0xB479BD},
        {0xB479CC, "Fixture", ".kxd", "KXFX", "FixtureEditor/FixtureDir", "Fixtures", 0xB479CC},
        {0xB479D0, "Projector Mapping", ".kxpm", "KXPM", "Mapping/MappingsDir", "Projector Mappings", 0xB479D0},
        {0xB479E2, "Live Set", ".kxl", "KXLS", "Live/LiveSetDir", "Live Sets", 0xB479E2},
        {0xB479F5, "Lighting Setup", ".kls", "KXLS", "programmer/LightingDir", "Fixtures", 0xB479F5},
        {0xB47A04, "Pattern", ".kxc", "KXCO", "timelineeditor/PatternDir", "Patterns", 0xB479A6},
        {0xB47A05, "Fixture Library", ".kdl", "KXFL", "FixtureEditor/FixtureLibDir", "Fixture Libraries", 0xB479CC},
        {0xB47A09, "Laser Font", ".kxf", "KXFO", "Mapping/FontsDir", "fonts", 0xB47A09},
    };
    // Together with the lookups below this makes a kind added to the table fail here until it has
    // a row.
    EXPECT_EQ(DocumentKinds::all().size(), std::size(cases));
    for (const Case& c : cases) {
        uint32_t kind = c.kind;
        QString key, folder, label, extension;
        std::string magic;
        // The last argument is the data folder that the default folder is placed under: "/data"
        // and "Animations" give "/data/Animations".
        ASSERT_TRUE(VantorelMain::fileKindInfo(kind, key, folder, label, extension, magic, "/data")) << c.label;
        EXPECT_EQ(kind, c.stored) << c.label;
        EXPECT_EQ(label, QString::fromLatin1(c.label));
        EXPECT_EQ(extension, QString::fromLatin1(c.extension));
        EXPECT_EQ(magic, c.magic);
        EXPECT_EQ(key, QString::fromLatin1(c.key));
        EXPECT_EQ(folder, QStringLiteral("/data/") + c.folder);
    }
    // Frame is a type id without a document kind. The lookup has to return false and leave the
    // caller's values as they were.
    uint32_t unknown = KX::TypeId::Frame;
    QString untouched = QStringLiteral("same");
    QString b, c, d;
    std::string magic = "same";
    EXPECT_FALSE(VantorelMain::fileKindInfo(unknown, untouched, b, c, d, magic, "/data"));
    EXPECT_EQ(unknown, uint32_t(KX::TypeId::Frame));
    EXPECT_EQ(untouched, QStringLiteral("same"));
    EXPECT_EQ(magic, "same");
}

// Saves an item of each kind through the dialog, opens the file again through the dialog, and
// compares the two items.
TEST_F(DocumentKindsTest, EveryKindRoundTrips)
{
    for (const DocumentKind& kind : DocumentKinds::all()) {
        SCOPED_TRACE(kind.label);
        // Created from the stored type and not from the kind id, since a Pattern document, for
        // one, holds an item of the composition type.
        std::unique_ptr<ShowFileItem> item(ShowFileItem::create(kind.storedType));
        ASSERT_TRUE(item);
        item->setName("Round Trip");
        // The kind id in hex gives kinds with the same extension files of their own: a composition
        // goes to docb479a6.kxc, a pattern to docb47a04.kxc.
        const QString target = path(QStringLiteral("doc%1%2").arg(kind.kindId, 0, 16).arg(kind.extension));
        prompt.names.push_back(target);
        QString fileName;
        // fileName is still empty here, so the dialog is asked, and the chosen path comes back
        // through the argument.
        ASSERT_TRUE(controller->saveItemToFile(item.get(), kind.kindId, fileName, false, nullptr));
        EXPECT_EQ(fileName, target);
        EXPECT_EQ(fileBytes(target).left(4), QByteArray(kind.magic));

        prompt.names.push_back(target);
        QString opened;
        std::unique_ptr<ShowFileItem> loaded(controller->openItemFile(kind.kindId, opened, nullptr));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->typeId(), int(kind.storedType));
        EXPECT_EQ(loaded->name(), "Round Trip");
        // Opening reports the canonical path with links resolved, while saving hands back the path
        // as it was chosen. The two differ when the test folder is reached through a link.
        EXPECT_EQ(opened, QFileInfo(target).canonicalFilePath());
        // Writing both items plainly to separate files and comparing the bytes covers whatever a
        // kind stores besides the type and name checked above.
        EXPECT_EQ(plainBlock(*loaded, path("a.bin")), plainBlock(*item, path("b.bin")));
        // The folder of the chosen file is remembered under the kind's key, not the path of the
        // file.
        EXPECT_EQ(settings->value(kind.folderKey).toString(), folder.path());
    }
    EXPECT_TRUE(prompt.messages.empty());
}

// The gradient kind also opens GIMP's .ggr files. The test reads a gradient installed on the
// machine and is skipped where that file does not exist.
TEST_F(DocumentKindsTest, TheGradientDialogOffersAndOpensGimpGradients)
{
    const QString gimp = QStringLiteral("/usr/share/gimp/2.0/gradients/Abstract_1.ggr");
    if (!QFileInfo::exists(gimp))
        GTEST_SKIP() << "gimp-data is not installed";
    prompt.names.push_back(gimp);
    QString opened;
    std::unique_ptr<ShowFileItem> loaded(controller->openItemFile(KX::TypeId::Gradient, opened, nullptr));
    ASSERT_EQ(prompt.dialogs.size(), 1u);
    EXPECT_TRUE(prompt.dialogs[0].filter.contains(QStringLiteral("(*.kxg)")));
    EXPECT_TRUE(prompt.dialogs[0].filter.contains(QStringLiteral("GIMP Gradient (*.ggr)")));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->typeId(), int(KX::TypeId::Gradient));
    // The expected name is the file name without its suffix: Abstract_1.ggr gives "Abstract_1".
    EXPECT_EQ(loaded->name(), "Abstract_1");
    EXPECT_TRUE(prompt.messages.empty());

    // Other kinds offer their own files only.
    prompt.names.push_back(QString());
    controller->openItemFile(KX::TypeId::ColorPalette, opened, nullptr);
    // The prompt keeps the earlier record, so entry 0 is the gradient dialog and entry 1 the
    // palette dialog.
    ASSERT_EQ(prompt.dialogs.size(), 2u);
    EXPECT_FALSE(prompt.dialogs[1].filter.contains(QStringLiteral("ggr")));
}

// Frame is no document kind, so saving, opening one and opening several each give their failure
// result, which is false, null and an empty list, and no dialog comes up.
TEST_F(DocumentKindsTest, AnUnknownKindShowsNoDialog)
{
    std::unique_ptr<ShowFileItem> frame(ShowFileItem::create(KX::TypeId::Frame));
    QString name;
    EXPECT_FALSE(controller->saveItemToFile(frame.get(), KX::TypeId::Frame, name, true, nullptr));
    EXPECT_EQ(controller->openItemFile(KX::TypeId::Frame, name, nullptr), nullptr);
    EXPECT_TRUE(controller->openItemFiles(KX::TypeId::Frame, name, nullptr).empty());
    EXPECT_TRUE(prompt.dialogs.empty());
}

// No name is queued, so the dialog ends without one and the save returns false. The test is about
// what the dialog was offered: the item's name with the kind's extension in the default folder,
// "Intro" becoming "Intro.kxa".
TEST_F(DocumentKindsTest, FirstSaveSuggestsTheNameInTheDefaultFolder)
{
    std::unique_ptr<ShowFileItem> animation(ShowFileItem::create(KX::TypeId::Sequence));
    animation->setName("Intro");
    QString name;
    EXPECT_FALSE(controller->saveItemToFile(animation.get(), KX::TypeId::Sequence, name, false, nullptr));
    ASSERT_EQ(prompt.dialogs.size(), 1u);
    // The default folder exists by now although nothing was saved, so the dialog has a real folder
    // to show.
    EXPECT_TRUE(QFileInfo(data("Animations")).isDir());
    EXPECT_EQ(prompt.dialogs[0].path, data("Animations") + QDir::separator() + "Intro.kxa");
    EXPECT_EQ(prompt.dialogs[0].title, QStringLiteral("Save Animation to File"));
    EXPECT_EQ(prompt.dialogs[0].filter, QStringLiteral("Vantorel Animation (*.kxa)"));
    // Cancelled: nothing is shown, nothing remembered.
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_FALSE(settings->contains("animationeditor/AnimationDir"));
}

// A name chosen in the dialog gets the kind's extension unless it ends in it already, whatever the
// case: "show" becomes "show.kxc", while "show.KXC" stays as it is.
TEST_F(DocumentKindsTest, ChosenNamesGetTheExtension)
{
    struct Case
    {
        QString chosen;
        QString written;  // empty: refused
    };
    // A bare ".kxc" has no name in front of the extension and is refused.
    const Case cases[] = {
        {"show", "show.kxc"}, {"show.KXC", "show.KXC"}, {"a", "a.kxc"}, {".kxc", ""}, {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        // The refused cases count their messages, so those of the case before have to be gone.
        prompt.messages.clear();
        std::unique_ptr<ShowFileItem> show(ShowFileItem::create(KX::TypeId::Show));
        show->setName("Keep");
        // Relative names are tried in the test's folder.
        const QString chosen = c.written.isEmpty() ? QString(c.chosen).append(QLatin1String("")) : path(c.chosen);
        prompt.names.push_back(chosen);
        QString name;
        const bool saved = controller->saveItemToFile(show.get(), KX::TypeId::Show, name, false, nullptr);
        if (c.written.isEmpty()) {
            EXPECT_FALSE(saved);
            ASSERT_EQ(prompt.messages.size(), 1u);
            EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Error saving Composition to file"));
            EXPECT_EQ(prompt.messages[0].text, QStringLiteral("Invalid Filename."));
        } else {
            EXPECT_TRUE(saved);
            EXPECT_EQ(name, path(c.written));
            EXPECT_TRUE(QFile::exists(path(c.written)));
        }
    }
}

// A name passed in with false as the fourth argument is the final path: no dialog is shown and no
// extension is added, unlike for a name chosen in the dialog. The content is a composition all the
// same, with its magic.
TEST_F(DocumentKindsTest, AGivenNameIsUsedExactly)
{
    std::unique_ptr<ShowFileItem> show(ShowFileItem::create(KX::TypeId::Show));
    QString name = path("plain");
    ASSERT_TRUE(controller->saveItemToFile(show.get(), KX::TypeId::Show, name, false, nullptr));
    EXPECT_TRUE(prompt.dialogs.empty());
    EXPECT_EQ(name, path("plain"));
    EXPECT_EQ(fileBytes(path("plain")).left(4), QByteArray("KXCO"));
}

// A composition that still has the default name is renamed after its file when it is saved;
// another name is kept.
TEST_F(DocumentKindsTest, ANewCompositionTakesTheFileName)
{
    std::unique_ptr<ShowFileItem> show(ShowFileItem::create(KX::TypeId::Show));
    show->setName("New Composition");
    // The new name ends at the first dot, so "Tour.2017.kxc" gives "Tour" and not "Tour.2017".
    QString name = path("Tour.2017.kxc");
    ASSERT_TRUE(controller->saveItemToFile(show.get(), KX::TypeId::Show, name, false, nullptr));
    EXPECT_EQ(show->name(), "Tour");
    // The file itself holds the new name too, which means that the rename has to come before the
    // item is written.
    std::unique_ptr<ShowFileItem> loaded(controller->loadItemFile(name, true));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->name(), "Tour");

    // "Other" is not the default name, so saving to the same file must not turn it into "Tour"
    // again.
    show->setName("Other");
    ASSERT_TRUE(controller->saveItemToFile(show.get(), KX::TypeId::Show, name, false, nullptr));
    EXPECT_EQ(show->name(), "Other");
}

// The new composition is named in the editor's context; the name of either language is replaced.
TEST_F(DocumentKindsTest, ANewCompositionTakesTheFileNameInEveryLanguage)
{
    struct Case
    {
        const char* language;
        const char* name; // null: the editor's translated "New Composition"
    };
    // Each language runs twice, once with the translated default name and once with the English
    // one, which has to be recognised while a translation is installed as well.
    const Case cases[] = {
        {"de", nullptr}, {"ko", nullptr}, {"zh", nullptr},
        {"de", "New Composition"}, {"ko", "New Composition"}, {"zh", "New Composition"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + (c.name ? c.name : "translated"));
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/res/vantorel_%1").arg(QLatin1String(c.language))));
        QCoreApplication::installTranslator(&translator);
        // Looked up while the translator is installed. Without it translate would give the English
        // text back, and the first three cases would only repeat the last three.
        const std::string newName =
            c.name ? std::string(c.name)
                   : QCoreApplication::translate("TimeLine::TimeLineEditor", "New Composition").toStdString();
        std::unique_ptr<ShowFileItem> show(ShowFileItem::create(KX::TypeId::Show));
        show->setName(newName);
        // The language after the first dot gives each language a file of its own and drops out of
        // the item's name: "Tour.de.kxc" gives "Tour".
        QString name = path(QStringLiteral("Tour.%1.kxc").arg(QLatin1String(c.language)));
        EXPECT_TRUE(controller->saveItemToFile(show.get(), KX::TypeId::Show, name, false, nullptr));
        // Taken out before the next case installs its own, so that one language is in force at a
        // time.
        QCoreApplication::removeTranslator(&translator);
        EXPECT_EQ(show->name(), "Tour");
    }
}

// The same composition item saved as kind Pattern: extension and magic are those of a composition,
// but the remembered folder and the default folder are the pattern's own.
TEST_F(DocumentKindsTest, APatternIsACompositionFileRememberedApart)
{
    std::unique_ptr<ShowFileItem> show(ShowFileItem::create(KX::TypeId::Show));
    show->setName("Loop");
    prompt.names.push_back(path("loop"));
    QString name;
    ASSERT_TRUE(controller->saveItemToFile(show.get(), DocumentKinds::Pattern, name, true, nullptr));
    EXPECT_EQ(name, path("loop.kxc"));
    EXPECT_EQ(fileBytes(name).left(4), QByteArray("KXCO"));
    EXPECT_EQ(settings->value("timelineeditor/PatternDir").toString(), folder.path());
    EXPECT_FALSE(settings->contains("timelineeditor/CompositionDir"));
    // The suggestion comes from the item's name and the Patterns folder, although the queued
    // answer then put the file into the test's folder.
    EXPECT_EQ(prompt.dialogs[0].path, data("Patterns") + QDir::separator() + "Loop.kxc");
}

// A fixture library is written with the magic KXFL, but a file that begins with KXDL has to open
// as one too.
TEST_F(DocumentKindsTest, AFixtureLibraryOpensWithEitherMagic)
{
    std::unique_ptr<ShowFileItem> fixtures(ShowFileItem::create(KX::TypeId::Fixtures));
    fixtures->setName("Library");
    QString name = path("system.kdl");
    ASSERT_TRUE(controller->saveItemToFile(fixtures.get(), DocumentKinds::FixtureLibrary, name, false, nullptr));
    EXPECT_EQ(fileBytes(name).left(4), QByteArray("KXFL"));
    QByteArray bytes = fileBytes(name);
    // Four bytes replace four, so everything behind the magic stays where the save put it.
    bytes.replace(0, 4, "KXDL");
    writeBytes(name, bytes);
    prompt.names.push_back(name);
    QString opened;
    std::unique_ptr<ShowFileItem> loaded(controller->openItemFile(DocumentKinds::FixtureLibrary, opened, nullptr));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->name(), "Library");
}

// Opening several files gives one item for each that loads and one message for each that does not.
// The remembered folder is that of the first name in the list, even when that file does not exist.
TEST_F(DocumentKindsTest, OpeningSeveralSkipsTheMissingAndRemembersTheFirst)
{
    // The files that exist lie in a folder of their own, apart from "missing", so the folder
    // remembered at the end tells which name decided it.
    QDir().mkpath(path("other"));
    std::unique_ptr<ShowFileItem> animation(ShowFileItem::create(KX::TypeId::Sequence));
    for (const char* file : {"other/a.kxa", "other/b.kxa"}) {
        QString name = path(file);
        ASSERT_TRUE(controller->saveItemToFile(animation.get(), KX::TypeId::Sequence, name, false, nullptr));
    }
    writeBytes(path("other/broken.kxa"), QByteArray("not a container"));
    prompt.nameLists.push_back(
        {path("missing/first.kxa"), path("other/a.kxa"), path("other/broken.kxa"), path("other/b.kxa")});
    QString name;
    std::vector<ShowFileItem*> items = controller->openItemFiles(KX::TypeId::Sequence, name, nullptr);
    // Of the four names two load. b.kxa comes last, so neither the absent nor the broken file ends
    // the loop early.
    EXPECT_EQ(items.size(), 2u);
    // The list holds plain pointers, and the caller has to delete the items.
    for (ShowFileItem* item : items)
        delete item;
    // The messages come in the order of the list and name the file without its folder.
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Error loading Animation"));
    EXPECT_EQ(prompt.messages[0].text, QStringLiteral("File \"first.kxa\" not found."));
    EXPECT_EQ(prompt.messages[1].text, QStringLiteral("File \"broken.kxa\" could not be read."));
    EXPECT_EQ(settings->value("animationeditor/AnimationDir").toString(), path("missing"));
}

// When the file cannot be created, the save returns false and leaves the name argument, the item's
// name and the settings as they were.
TEST_F(DocumentKindsTest, AFileThatCannotBeCreatedIsReported)
{
    // Tests run as root, where permission bits stop nothing: a folder that is a file cannot hold one.
    writeBytes(path("blocker"), QByteArray("x"));
    std::unique_ptr<ShowFileItem> show(ShowFileItem::create(KX::TypeId::Show));
    // A save that succeeds would replace this default name with the file's, so finding it
    // unchanged afterwards shows that a failed one does not rename the item.
    show->setName("New Composition");
    QString name = path("earlier.kxc");
    prompt.names.push_back(path("blocker/show.kxc"));
    // With true the dialog comes up although a name is given; that name serves as the suggestion.
    EXPECT_FALSE(controller->saveItemToFile(show.get(), KX::TypeId::Show, name, true, nullptr));
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Error saving Composition to file"));
    EXPECT_EQ(prompt.messages[0].text, QStringLiteral("Could not open file for writing."));
    EXPECT_EQ(name, path("earlier.kxc"));
    EXPECT_EQ(show->name(), "New Composition");
    EXPECT_FALSE(settings->contains("timelineeditor/CompositionDir"));
    // The next save suggests the same path.
    prompt.names.push_back(QString());
    controller->saveItemToFile(show.get(), KX::TypeId::Show, name, true, nullptr);
    EXPECT_EQ(prompt.dialogs.back().path, path("earlier.kxc"));
}

// A save over an existing file that fails halfway has to keep the old bytes and the item's name,
// and leave no temporary file behind.
TEST_F(DocumentKindsTest, AFailedWriteLeavesTheOldFileByteIdentical)
{
    std::unique_ptr<ShowFileItem> show(ShowFileItem::create(KX::TypeId::Show));
    show->setName("New Composition");
    QString name = path("kept.kxc");
    ASSERT_TRUE(controller->saveItemToFile(show.get(), KX::TypeId::Show, name, false, nullptr));
    const QByteArray before = fileBytes(name);
    // fileBytes gives an empty array for an unreadable file as well, and comparing two of those at
    // the end would prove nothing.
    ASSERT_FALSE(before.isEmpty());
    // The writer hook goes into the environment while the controller is stopped, and the next
    // start runs with it.
    stop();
    // The file system fails once the header is out, as a full disk would.
    environment.prepareWriter = [](KX::BlockFile& file) { file.injectWriteFailureAfter(200); };
    start();
    prompt.messages.clear();
    // The first save renamed the item to "kept". The default name is put back so that a rename by
    // the failing save would show.
    show->setName("New Composition");
    // The extra child makes the new content differ from the old, so equal bytes at the end cannot
    // come from writing the same thing again.
    show->appendNewChild(KX::TypeId::Act);
    EXPECT_FALSE(controller->saveItemToFile(show.get(), KX::TypeId::Show, name, false, nullptr));
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, QStringLiteral("Could not write the file."));
    EXPECT_EQ(fileBytes(name), before);
    EXPECT_EQ(show->name(), "New Composition");
    // Hidden files are listed as well, so a temporary file whose name starts with a dot would be
    // found too.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).filter(".tmp").size(), 0);
}

// A file that does not hold what its kind asks for gives null and a single message, titled after
// the kind that was asked for and not after what the file contains.
TEST_F(DocumentKindsTest, AFileOfTheWrongKindGivesTheReadError)
{
    std::unique_ptr<ShowFileItem> show(ShowFileItem::create(KX::TypeId::Show));
    QString showFile = path("show.kxc");
    ASSERT_TRUE(controller->saveItemToFile(show.get(), KX::TypeId::Show, showFile, false, nullptr));
    // A show in an animation file, an animation file that is no container, and a palette file
    // without the palette magic.
    QFile::copy(showFile, path("holds-show.kxa"));
    writeBytes(path("garbage.kxa"), QByteArray(300, '\x7f'));
    QFile::copy(showFile, path("wrong-magic.kxp"));
    struct Case
    {
        uint32_t kind;
        QString file;
        QString title;
    };
    const Case cases[] = {{KX::TypeId::Sequence, path("holds-show.kxa"), "Error loading Animation"},
                          {KX::TypeId::Sequence, path("garbage.kxa"), "Error loading Animation"},
                          {KX::TypeId::ColorPalette, path("wrong-magic.kxp"), "Error loading Palette"},
                          {KX::TypeId::Show, path("none.kxc"), "Error loading Composition"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        prompt.messages.clear();
        prompt.names.push_back(c.file);
        // Opening sets this argument on success, so a preset value shows that a failure leaves it
        // alone.
        QString name = QStringLiteral("unchanged");
        EXPECT_EQ(controller->openItemFile(c.kind, name, nullptr), nullptr);
        ASSERT_EQ(prompt.messages.size(), 1u);
        EXPECT_EQ(prompt.messages[0].title, c.title);
        // Three of the four files exist and give the read error; none.kxc was never written and
        // gives the other text.
        EXPECT_EQ(prompt.messages[0].text, QFile::exists(c.file) ? QStringLiteral("Could not read file!")
                                                                  : QStringLiteral("File not found!"));
        EXPECT_EQ(name, QStringLiteral("unchanged"));
    }
}

} // namespace
} // namespace KXShellTest
