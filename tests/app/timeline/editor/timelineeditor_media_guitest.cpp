// The timeline editor's collections, audio and media: menus driven as the user drives them, with
// media made by ffmpeg for the test.

#include "tests/app/timeline/editor/support/editorfixture.h"
#include "tests/app/timeline/support/guienvironment.h"
#include "tests/io/audio/decode/support/testmedia.h"

#include "app/showtree/showfileitembytes.h"
#include "app/timeline/composition/collections.h"
#include "app/timeline/composition/medialoader.h"
#include "app/timeline/items/spectrogramrenderer.h"
#include "app/timeline/items/timelinescroll.h"
#include "app/timeline/catalogue/effectlistview.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/io/audio/audiobuffer.h"
#include "engine/io/audio/decode/audiofilereader.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/mediaobject.h"
#include "engine/model/timeline/act.h"
#include "engine/model/typeids.h"
#include "engine/output/playback/transportclock.h"

#include <QAction>
#include <QMessageBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

namespace T = KX::TypeId;
using Answer = QMessageBox::StandardButton;
using KXEditorTest::EditorFixture;

// Runs the event loop twice, so that events posted while the first pass runs, such as layout or
// paint requests after a show or a tab change, are handled as well before the test looks at the
// widgets.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// A document file of one object with the kind's magic, as the program writes them.
void writeDocument(const KX::ShowFileItem& item, const QString& path, const char* magic)
{
    // The ASSERT macros here return from this helper and not from the test that called it. A
    // failed write is therefore recorded as a failure while the test body goes on.
    KX::BlockFile file;
    // The magic is the caller's choice and isn't checked against the item's type. A test uses that
    // to write a file whose header names one kind while the object in it is another.
    ASSERT_GE(file.create(KX::nativePath(path), magic, ShowFileItemBytes::containerKeys()), 0) << magic;
    item.write(file);
    ASSERT_EQ(file.close(), 0);
}

// Returns a bare pointer that the caller must place: the tests either hand it to appendChild of a
// collection or wrap it in a unique_ptr.
KX::Sequence* animationNamed(const char* name)
{
    auto* animation = new KX::Sequence;
    animation->setName(name);
    return animation;
}

// Gives the names in child order, so that comparing two results checks order as well as content. A
// null item gives an empty list, the same as an item without children.
std::vector<std::string> childNames(const KX::ShowFileItem* item)
{
    std::vector<std::string> names;
    if (item)
        for (const KX::ShowFileItem* child : item->children())
            names.push_back(child->name());
    return names;
}

// Joins the editor fixture, which brings the window, the model and the recording prompt, with
// shortcuts for this suite. A typical test queues answers in the prompt, triggers a menu action by
// its object name, then reads the show's folders, the undo stack and the recorded messages.
class MediaEditorTest : public ::testing::Test, public EditorFixture
{
  protected:
    void SetUp() override
    {
        // No earlier run's user defaults.
        QDir(TimeLine::Collections::userDataFolder() + QStringLiteral("/defaults")).removeRecursively();
    }
    void TearDown() override
    {
        // Some tests write a default collection into the user data folder, which lies outside the
        // test's own directory. Left there, it would change what "Set to default" loads in a later
        // test.
        QDir(TimeLine::Collections::userDataFolder() + QStringLiteral("/defaults")).removeRecursively();
    }

    // Looks the action up by its Qt object name. findChild gives null for an unknown name and the
    // callers trigger the result directly, so an action renamed in the form must be renamed in
    // these tests too.
    QAction* action(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }
    KXTest::RecordingPrompt& prompt() { return services->userPrompt; }
    // Looks the folder up in the current show on every call. A pointer kept from before a new or
    // loaded composition must be fetched again, as the round trip test does.
    KX::ShowFileItem* folder(uint32_t type) const { return show()->firstChildOfType(type); }
    QUndoStack* stack() const { return model().undoStack(ShowFileModel::ShowsStack); }
    // Null when the show has no act or the first child of that type is another class, since
    // dynamic_cast passes a null pointer through.
    KX::Act* act() const { return dynamic_cast<KX::Act*>(show()->firstChildOfType(T::Act)); }
    QString file(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // Matches a part of the text in any message recorded since the list was last cleared. Tests
    // that expect a message to be absent clear the list first, or an earlier case could answer for
    // them.
    bool hasMessage(const QString& text) const
    {
        for (const auto& m : services->userPrompt.messages)
            if (m.text.contains(text))
                return true;
        return false;
    }
    // Media made by ffmpeg; skips the test when it cannot be.
    std::string tone(const char* name, int rate, double seconds, const QStringList& encoder = {})
    {
        // An empty string is the sign that no media could be made. The helper can't skip the test
        // from here, so each caller checks the result and calls GTEST_SKIP itself.
        std::string why;
        if (!media.usable(why))
            return std::string();
        return media.make(name, rate, 2, seconds, encoder);
    }

    KXTest::TestMedia media;
};

// Runs the same sequence for both kinds of collection: load a stored one, undo it, then try a file
// that holds the other kind. The folder's children and the undo index are compared after each
// part.
TEST_F(MediaEditorTest, ACollectionLoadedFromAFileIsOneUndoStepAndAWrongKindIsRefused)
{
    struct Case
    {
        const char* name;
        uint32_t type;
        const char* magic;
        const char* loadAction;
        const char* undoText;
        const char* folderName;
        const char* suffix;
    };
    const Case cases[] = {
        {"animations", T::SequenceFolder, "KXAC", "actionAnimationsLoadCollection",
         "Load Animation Collection from file", "Animations", ".kac"},
        {"patterns", T::Patterns, "KXPC", "actionPatternsLoadCollection", "Load Pattern Collection from file",
         "Patterns", ".kpc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created by type id, so one loop serves both kinds; only the children differ, sequences
        // for animations and whole shows for patterns.
        std::unique_ptr<KX::ShowFileItem> saved(KX::ShowFileItem::create(c.type));
        if (c.type == T::SequenceFolder) {
            saved->appendChild(animationNamed("x1"));
            saved->appendChild(animationNamed("x2"));
        } else {
            for (const char* n : {"x1", "x2"}) {
                auto* pattern = new KX::Show;
                pattern->setName(n);
                saved->appendChild(pattern);
            }
        }
        // Differs from the folder's own name on purpose: the check after loading shows that the
        // children are taken over while the folder keeps "Animations" or "Patterns".
        saved->setName("Stored");
        const QString path = file(c.name) + QLatin1String(c.suffix);
        writeDocument(*saved, path, c.magic);
        const std::vector<std::string> before = childNames(folder(c.type));
        // The index is used and not the count, because an undone step stays in the count until
        // something new is pushed. With index n, loading gives n + 1, undo gives n again, and the
        // refused file must leave it at n.
        const int steps = stack()->index();

        // The name the next file dialog returns. It must be queued before the trigger, because the
        // dialog is answered while the action runs.
        prompt().names = {path};
        action(c.loadAction)->trigger();
        EXPECT_EQ(childNames(folder(c.type)), (std::vector<std::string>{"x1", "x2"}));
        EXPECT_EQ(folder(c.type)->name(), c.folderName);
        ASSERT_EQ(stack()->index(), steps + 1);
        EXPECT_EQ(stack()->undoText().toStdString(), c.undoText);
        stack()->undo();
        EXPECT_EQ(childNames(folder(c.type)), before);

        // A file of the other kind is not a collection of this one.
        std::unique_ptr<KX::ShowFileItem> other(
            KX::ShowFileItem::create(c.type == T::SequenceFolder ? T::Patterns : T::SequenceFolder));
        const QString wrong = file(c.name) + QStringLiteral("-wrong") + QLatin1String(c.suffix);
        // The header carries the right magic for this action and only the object inside is of the
        // other type, so the refusal has to come from checking the loaded object's type.
        writeDocument(*other, wrong, c.magic);
        prompt().messages.clear();
        prompt().names = {wrong};
        action(c.loadAction)->trigger();
        EXPECT_TRUE(hasMessage(QStringLiteral("Could not read file!")));
        EXPECT_EQ(childNames(folder(c.type)), before);
        EXPECT_EQ(stack()->index(), steps);
    }
}

// First puts a user default in place and loads it, then removes it and asks for the built-in
// collection under several language settings.
TEST_F(MediaEditorTest, SetToDefaultTakesTheUsersFileElseTheBuiltInOneForTheLanguage)
{
    // The same pointer is read after the load and after the undo, so the test also relies on the
    // folder item staying in place while its children are exchanged.
    KX::ShowFileItem* animations = folder(T::SequenceFolder);
    // A new composition starts with the built-in collections.
    EXPECT_GT(animations->childCount(), 0u);
    EXPECT_GT(folder(T::Patterns)->childCount(), 0u);

    // The user's default is what "Save as default" wrote.
    std::unique_ptr<KX::ShowFileItem> mine(KX::ShowFileItem::create(T::SequenceFolder));
    mine->appendChild(animationNamed("mine"));
    const QString userFile = TimeLine::Collections::userDefaultPath(TimeLine::Collections::Side::Animations);
    // SetUp removed the defaults folder, so it has to be made again before a file can be written
    // into it.
    QDir().mkpath(QFileInfo(userFile).absolutePath());
    writeDocument(*mine, userFile, "KXAC");
    action("actionAnimationsSetToDefault")->trigger();
    EXPECT_EQ(childNames(animations), (std::vector<std::string>{"mine"}));
    EXPECT_EQ(animations->name(), "Animations");
    EXPECT_EQ(stack()->undoText().toStdString(), "Set Animations to default");
    stack()->undo();
    // The undo brings back the built-in animations the composition started with. Their names
    // aren't fixed here; it is enough that the list is no longer the user's single entry.
    EXPECT_NE(childNames(animations), (std::vector<std::string>{"mine"}));

    // With the user's file gone, the built-in collection is the one left to find.
    ASSERT_TRUE(QFile::remove(userFile));
    const struct
    {
        const char* language;
        const char* name;
    } languages[] = {{"", "Animations"}, {"de", "Animationen"}, {"fr", "Animations"}, {"../x", "Animations"}};
    // Only "de" has a translated name here. No language, "fr" and the path-like "../x" all end at
    // the collection named "Animations", and none of them may give a null or empty result.
    for (const auto& l : languages) {
        services->settings().setValue(QStringLiteral("language"), QString::fromLatin1(l.language));
        const std::unique_ptr<KX::ShowFileItem> built = window->defaultAnimationCollection();
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(built->name(), l.name) << l.language;
        EXPECT_GT(built->childCount(), 0u) << l.language;
    }
    // The setting is removed again so that the last language tried doesn't stay behind in the
    // settings.
    services->settings().remove(QStringLiteral("language"));
}

// The two save actions treat an empty collection differently: saving as default writes it without
// a question, while saving under a chosen name stops with an error message.
TEST_F(MediaEditorTest, SaveAsDefaultOverwritesAndSaveAsRefusesAnEmptyCollection)
{
    const QString userFile = TimeLine::Collections::userDefaultPath(TimeLine::Collections::Side::Patterns);
    action("actionPatternsSaveAsDefault")->trigger();
    ASSERT_TRUE(QFileInfo::exists(userFile));
    const size_t patterns = folder(T::Patterns)->childCount();
    // The file is read back through the model, so the check covers what the program itself would
    // load. The unique_ptr takes over the returned item.
    std::unique_ptr<KX::ShowFileItem> reread(model().loadFile(userFile, true));
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->typeId(), int(T::Patterns));
    EXPECT_EQ(reread->childCount(), patterns);

    // Emptied, saved again without asking: the file now holds the empty collection.
    model().removeRows(0, int(patterns), model().indexOfItem(folder(T::Patterns)));
    ASSERT_EQ(folder(T::Patterns)->childCount(), 0u);
    // The number of file dialogs before the second save; an equal number afterwards shows that the
    // existing file was overwritten without asking for a name.
    const size_t dialogs = prompt().dialogs.size();
    action("actionPatternsSaveAsDefault")->trigger();
    EXPECT_EQ(prompt().dialogs.size(), dialogs);
    reread.reset(model().loadFile(userFile, true));
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->childCount(), 0u);

    prompt().messages.clear();
    action("actionPatternsSaveCollectionAs")->trigger();
    ASSERT_EQ(prompt().messages.size(), 1u);
    EXPECT_EQ(prompt().messages[0].title, QStringLiteral("Save Pattern Collection Error"));
    EXPECT_EQ(prompt().messages[0].text, QStringLiteral("Pattern Collection is empty."));
}

// Every file is inserted at the same row, so each new one pushes the earlier ones down: a, then b
// a, then c b a. The three follow the animations that were already there.
TEST_F(MediaEditorTest, AnimationsLoadedAtOneRowEndUpReversedAndSelected)
{
    QStringList files;
    for (const char* n : {"a", "b", "c"}) {
        const std::unique_ptr<KX::Sequence> animation(animationNamed(n));
        const QString path = file(n) + QStringLiteral(".kxa");
        writeDocument(*animation, path, "KXAN");
        files << path;
    }
    KX::ShowFileItem* animations = folder(T::SequenceFolder);
    const std::vector<std::string> before = childNames(animations);
    // One inner list is the answer to one dialog that allows several files; dialogs for a single
    // file are answered from names instead.
    prompt().nameLists = {files};
    action("actionAnimationLoad")->trigger();
    std::vector<std::string> expected = before;
    for (const char* n : {"c", "b", "a"})
        expected.push_back(n);
    EXPECT_EQ(childNames(animations), expected);
    QItemSelectionModel* selection = form().listViewAnimations->selectionModel();
    // All three new rows are selected, not just the last one inserted.
    EXPECT_EQ(selection->selectedIndexes().size(), 3);
    EXPECT_EQ(stack()->undoText(), QStringLiteral("Load Animation"));
}

// Patterns follow the same insertion rule as animations. With n patterns present, "first" goes to
// row n, then "second" goes to row n and moves "first" to n + 1.
TEST_F(MediaEditorTest, TwoPatternsLoadedAtOnceStandAtOneRowTheSecondAboveAndCurrent)
{
    QStringList files;
    for (const char* n : {"first", "second"}) {
        KX::Show pattern;
        pattern.setName(n);
        const QString path = file(n) + QStringLiteral(".kxc");
        std::string error;
        // A pattern file is a complete composition file, written through CompositionFile rather
        // than writeDocument. Zero means success; otherwise the error text is added to the
        // failure.
        ASSERT_EQ(KX::CompositionFile::write(pattern, path.toStdString(), ShowFileItemBytes::containerKeys(), error), 0)
            << error;
        files << path;
    }
    KX::ShowFileItem* patterns = folder(T::Patterns);
    const unsigned count = patterns->childCount();
    prompt().nameLists = {files};
    action("actionPatternLoad")->trigger();
    ASSERT_EQ(patterns->childCount(), count + 2);
    EXPECT_EQ(patterns->child(count)->name(), "second");
    EXPECT_EQ(patterns->child(count + 1)->name(), "first");
    QItemSelectionModel* selection = form().listViewPatterns->selectionModel();
    EXPECT_EQ(selection->selectedIndexes().size(), 2);
    // The current row is the one inserted last, which is the upper of the two.
    EXPECT_EQ(model().itemFromIndexOrNull(selection->currentIndex()), patterns->child(count));
    EXPECT_EQ(stack()->undoText(), QStringLiteral("Load Pattern"));
}

// Imports two clips of different rate and format, saves, starts a new composition and loads the
// file again. The clips are kept as paths, so their sound has to be decoded from the media files a
// second time.
TEST_F(MediaEditorTest, ACompositionWithCollectionsAndTwoMediaClipsComesBackWithItsAudioDecoded)
{
    const std::string wav = tone("tone.wav", 48000, 2.0);
    const std::string mp3 = tone("tone.mp3", 44100, 3.0, {QStringLiteral("-c:a"), QStringLiteral("libmp3lame")});
    // An empty name means that the clip couldn't be made, for instance by an ffmpeg without the
    // MP3 encoder, so the test is skipped and not failed.
    if (wav.empty() || mp3.empty())
        GTEST_SKIP() << "ffmpeg made no media here";
    // Each is small enough to be offered for embedding: kept as paths.
    prompt().nameLists = {{QString::fromStdString(wav), QString::fromStdString(mp3)}};
    // One answer for each file's embedding question, in the order of the files.
    prompt().answers = {Answer::No, Answer::No};
    const int steps = stack()->count();
    action("actionLoad_Media")->trigger();
    KX::ShowFileItem* footage = folder(T::MediaFolder);
    ASSERT_EQ(footage->childCount(), 2u);
    // Each imported file is an undo step of its own, although both came from one dialog.
    EXPECT_EQ(stack()->count(), steps + 2);
    EXPECT_EQ(stack()->undoText(), QStringLiteral("Import Media"));
    // Zero after the import means that every wait cursor set was also taken back; one left over
    // would keep the pointer busy for the user.
    EXPECT_EQ(prompt().waitCursor, 0);
    const struct
    {
        const char* name;
        int32_t rate;
        int64_t duration;
    } expected[] = {{"tone", 48000, 2000000}, {"tone", 44100, 3000000}};
    for (unsigned i = 0; i < 2; ++i) {
        auto* media = dynamic_cast<KX::MediaObject*>(footage->child(i));
        ASSERT_NE(media, nullptr);
        EXPECT_EQ(media->kind, uint32_t(KX::MediaObject::Audio));
        EXPECT_TRUE(media->embeddedData.empty());
        // Durations are in microseconds, so 2 seconds are 2000000. The tolerance of 0.1 seconds
        // leaves room for the padding that MP3 encoding adds.
        EXPECT_NEAR(double(media->duration), double(expected[i].duration), 100000.0);
        ASSERT_NE(media->mediaData(), nullptr);
        EXPECT_EQ(media->mediaData()->sampleRate(), expected[i].rate);
    }
    // Each file's dialog moved while it decoded and ended at its end.
    EXPECT_GT(window->mediaLoader()->progressSteps(), 0);
    EXPECT_EQ(window->mediaLoader()->progressEnds(), (std::vector<int>{1000, 1000}));

    const std::vector<std::string> animations = childNames(folder(T::SequenceFolder));
    const std::vector<std::string> patterns = childNames(folder(T::Patterns));
    services->saveTargets = {file("round.kxc")};
    ASSERT_TRUE(window->fileSaveAs());
    // Clears the editor first, so that the collections and clips checked below can only come from
    // the saved file.
    window->fileNew();
    window->loadFile(file("round.kxc"));
    EXPECT_EQ(childNames(folder(T::SequenceFolder)), animations);
    EXPECT_EQ(childNames(folder(T::Patterns)), patterns);
    // Fetched again, because the earlier pointer belonged to the show that was replaced.
    footage = folder(T::MediaFolder);
    ASSERT_EQ(footage->childCount(), 2u);
    for (unsigned i = 0; i < 2; ++i) {
        auto* media = dynamic_cast<KX::MediaObject*>(footage->child(i));
        ASSERT_NE(media, nullptr);
        ASSERT_NE(media->mediaData(), nullptr) << i;
        EXPECT_GT(media->mediaData()->frames(), 0u);
    }
    // One dialog ran over both: 0 .. 2000 (then one per pattern).
    const std::vector<int>& ends = window->mediaLoader()->progressEnds();
    ASSERT_GE(ends.size(), 3u);
    // Entries 0 and 1 are the 1000 logged by each of the two imports, so entry 2 is the first end
    // of the reload. Two clips at 1000 steps each make 2000.
    EXPECT_EQ(ends[2], 2000);
}

// Each case imports into the same media folder and counts the questions asked and the files
// embedded. An answer "for all" must hold for the rest of that import and must not reach into the
// next case.
TEST_F(MediaEditorTest, ImagesAreEmbeddedByTheAnswersForAllAndLargeOnesNever)
{
    // Uncompressed pictures of about 5 MB and 12 MB.
    QImage picture(1300, 1300, QImage::Format_RGB888);
    picture.fill(Qt::darkCyan);
    QStringList five;
    for (const char* n : {"p1.bmp", "p2.bmp", "p3.bmp"}) {
        ASSERT_TRUE(picture.save(file(n)));
        five << file(n);
    }
    // Three bytes per pixel make 2000 x 2000 x 3 = 12,000,000 bytes, against 1300 x 1300 x 3 =
    // 5,070,000 for the smaller pictures. The size limit for the question lies between the two.
    QImage large(2000, 2000, QImage::Format_RGB888);
    large.fill(Qt::darkRed);
    ASSERT_TRUE(large.save(file("large.bmp")));

    // With "yes, no, yes" each of the three files brings its own question and two end up embedded.
    // The "to all" answers stop after one question, giving three embedded or none.
    const struct
    {
        const char* name;
        QStringList files;
        std::deque<Answer> answers;
        int questions;
        int embedded;
    } cases[] = {
        {"yes to all", five, {Answer::YesToAll}, 1, 3},
        {"no to all", five, {Answer::NoToAll}, 1, 0},
        {"yes, no, yes", five, {Answer::Yes, Answer::No, Answer::Yes}, 3, 2},
        {"never asked about 12 MB", {file("large.bmp")}, {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KX::ShowFileItem* footage = folder(T::MediaFolder);
        // The folder keeps the files of the earlier cases, so the checks start at this child.
        const unsigned first = footage->childCount();
        prompt().messages.clear();
        prompt().nameLists = {c.files};
        prompt().answers = c.answers;
        action("actionLoad_Media")->trigger();
        ASSERT_EQ(footage->childCount(), first + unsigned(c.files.size()));
        int questions = 0;
        for (const auto& m : prompt().messages)
            questions += m.title == QStringLiteral("Embed Media File?");
        EXPECT_EQ(questions, c.questions);
        int embedded = 0;
        for (unsigned i = first; i < footage->childCount(); ++i) {
            auto* media = dynamic_cast<KX::MediaObject*>(footage->child(i));
            ASSERT_NE(media, nullptr);
            EXPECT_EQ(media->kind, uint32_t(KX::MediaObject::Image));
            EXPECT_FALSE(media->thumbnail.empty());
            embedded += media->embeddedData.empty() ? 0 : 1;
            // Exactly one of the two is set: an embedded image has no path, and an image kept as a
            // path has no embedded data.
            EXPECT_EQ(media->embeddedData.empty(), !media->path.empty());
        }
        EXPECT_EQ(embedded, c.embedded);
        // An image never asks to extend the composition.
        EXPECT_FALSE(hasMessage(QStringLiteral("Extend show length")));
    }
}

// Calls the decoder directly on media objects that belong to no show, giving it the folder of the
// composition as the second place to look.
TEST_F(MediaEditorTest, AMediaFileNotAtItsPathIsFoundBesideTheComposition)
{
    const std::string wav = tone("beside.wav", 44100, 1.0);
    if (wav.empty())
        GTEST_SKIP() << "ffmpeg made no media here";
    QDir().mkpath(file("show"));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(wav), file("show/beside.wav")));
    // A WAV whose data chunk holds no frame: decoding gives nothing, which is a failure.
    QByteArray header("RIFF");
    // WAV numbers are stored with the lowest byte first: 44100 is 0xAC44 and becomes 44 AC 00 00.
    auto le32 = [&header](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            header.append(char((v >> (8 * i)) & 0xff));
    };
    auto le16 = [&header](uint16_t v) {
        header.append(char(v & 0xff));
        header.append(char(v >> 8));
    };
    // The RIFF size counts everything after these first eight bytes: 4 for WAVE, 24 for the format
    // chunk and 8 for the data chunk header, with no samples, which makes 36.
    le32(36);
    header.append("WAVEfmt ");
    le32(16);
    // Format 1 is plain PCM, followed by two channels, the sample rate, the bytes per second, the
    // bytes per frame and the bits per sample. A frame is 2 channels x 2 bytes = 4 bytes, hence
    // 44100 * 4 bytes per second.
    le16(1);
    le16(2);
    le32(44100);
    le32(44100 * 4);
    le16(4);
    le16(16);
    header.append("data");
    // The data chunk is declared with length zero, so the header is well formed and only the sound
    // is absent.
    le32(0);
    QFile empty(file("empty.wav"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.write(header);
    empty.close();
    const struct
    {
        const char* name;
        std::string storedPath;
        bool decoded;
    } cases[] = {
        {"moved beside the composition", "/gone/away/beside.wav", true},
        {"at its path", wav, true},
        {"nowhere", "/gone/away/missing.wav", false},
        {"no frames", file("empty.wav").toStdString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KX::MediaObject media;
        media.path = c.storedPath;
        media.kind = KX::MediaObject::Audio;
        prompt().messages.clear();
        EXPECT_EQ(window->mediaLoader()->decodeMediaAudio(&media, file("show")), c.decoded);
        EXPECT_EQ(media.mediaData() != nullptr, c.decoded);
        // Finding the file beside the composition must not rewrite the stored path, so decoding
        // leaves the document's data as it was.
        EXPECT_EQ(media.path, c.storedPath);
        // The warning appears exactly when decoding failed, so a file found in the second place
        // gives no message.
        EXPECT_EQ(hasMessage(QStringLiteral("could not be loaded")), !c.decoded);
    }
}

// The missing file is reported and passed over, while the unplayable one ends the import. That is
// why the good file at the end of the list isn't added and the folder grows by one, not two.
TEST_F(MediaEditorTest, AFileThatCannotBePlayedEndsTheImportKeepingWhatCameBefore)
{
    const std::string wav = tone("first.wav", 44100, 1.0);
    if (wav.empty())
        GTEST_SKIP() << "ffmpeg made no media here";
    QFile junk(file("junk.mp4"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The name says MP4 but the content is 4096 equal bytes, so the file exists and still can't be
    // opened as media.
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    prompt().nameLists = {{QString::fromStdString(wav), file("missing.wav"), file("junk.mp4"), QString::fromStdString(wav)}};
    // One answer is enough, because the first file is the only one that gets as far as the
    // embedding question.
    prompt().answers = {Answer::No};
    KX::ShowFileItem* footage = folder(T::MediaFolder);
    const unsigned first = footage->childCount();
    action("actionLoad_Media")->trigger();
    EXPECT_EQ(footage->childCount(), first + 1);
    EXPECT_TRUE(hasMessage(QStringLiteral("File not found!")));
    EXPECT_TRUE(hasMessage(QStringLiteral("Media can not be played!")));
    EXPECT_EQ(prompt().waitCursor, 0);
}

// A clip without a sound track is a valid result and not a decoding error. The test holds that
// apart from the failing files of the other tests, on import and when the show is decoded again.
TEST_F(MediaEditorTest, AVideoWithoutSoundIsImportedWithoutAudioAndWithoutAWarning)
{
    std::string why;
    if (!media.usable(why))
        GTEST_SKIP() << why;
    const QString clip = QString::fromStdString(media.path("silent.mp4"));
    QProcess ffmpeg;
    // ffmpeg is run directly, because the clip needs a picture and no sound: a 64 x 64 test
    // pattern for one second at 25 frames per second, with -an leaving out audio.
    ffmpeg.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")),
                 {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                  QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("testsrc=size=64x64:rate=25"), QStringLiteral("-t"), QStringLiteral("1"),
                  QStringLiteral("-an"), QStringLiteral("-c:v"), QStringLiteral("mpeg4"), clip});
    if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0)
        GTEST_SKIP() << "ffmpeg could not make a silent video";
    // Kept as a path, and embedded: the reopened composition decodes it again.
    const struct
    {
        Answer embed;
        bool embedded;
    } cases[] = {{Answer::No, false}, {Answer::Yes, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.embedded ? "embedded" : "by path");
        prompt().messages.clear();
        prompt().nameLists = {{clip}};
        // The first answer is for embedding; the second declines a further question, such as one
        // about extending the composition.
        prompt().answers = {c.embed, Answer::No};
        KX::ShowFileItem* footage = folder(T::MediaFolder);
        const unsigned before = footage->childCount();
        action("actionLoad_Media")->trigger();
        EXPECT_FALSE(hasMessage(QStringLiteral("could not be loaded")));
        EXPECT_FALSE(hasMessage(QStringLiteral("can not be played")));
        ASSERT_EQ(footage->childCount(), before + 1);
        EXPECT_EQ(stack()->undoText(), QStringLiteral("Import Media"));
        auto* video = dynamic_cast<KX::MediaObject*>(footage->child(before));
        ASSERT_NE(video, nullptr);
        EXPECT_EQ(video->kind, uint32_t(KX::MediaObject::Video));
        EXPECT_EQ(video->embeddedData.empty(), !c.embedded);
        // No audio data is attached, yet the next call must return true: having nothing to decode
        // counts as success.
        EXPECT_EQ(video->mediaData(), nullptr);
        EXPECT_TRUE(window->mediaLoader()->decodeMediaAudio(video, QString()));
        // Goes over the whole show as a reload does, so in the second case it covers the clip kept
        // as a path as well as the embedded one.
        window->mediaLoader()->decodeShowMedia(show(), QString());
        EXPECT_FALSE(hasMessage(QStringLiteral("could not be loaded")));
    }
}

// Answering Yes moves the act's end to its start plus the length of the audio. With a start at
// 5000000 and 2 seconds of sound the end is 7000000; taking the length alone would put the end
// before the start.
TEST_F(MediaEditorTest, TheSoundTrackSetsTheDurationOnlyWhenAskedAndNeverBeforeTheStart)
{
    const std::string wav = tone("track.wav", 48000, 2.0);
    if (wav.empty())
        GTEST_SKIP() << "ffmpeg made no media here";
    const struct
    {
        const char* name;
        int64_t start;
        Answer answer;
        int64_t end; // -1: unchanged
    } cases[] = {
        {"yes", 0, Answer::Yes, 2000000},
        {"no", 0, Answer::No, -1},
        {"yes, starting after the audio's end", 5000000, Answer::Yes, 7000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        act()->startTime = c.start;
        const int64_t before = act()->endTime;
        prompt().names = {QString::fromStdString(wav)};
        prompt().answers = {c.answer};
        prompt().messages.clear();
        action("actionLoadAudio")->trigger();
        ASSERT_NE(act()->mediaObject(), nullptr);
        EXPECT_EQ(act()->mediaObject()->duration, 2000000);
        EXPECT_EQ(stack()->undoText(), QStringLiteral("Load Audio File"));
        ASSERT_FALSE(prompt().messages.empty());
        // The question about the duration must be the last message, so nothing else, such as a
        // decoding warning, may follow it.
        EXPECT_EQ(prompt().messages.back().title, QStringLiteral("Set Composition Duration"));
        EXPECT_EQ(act()->endTime, c.end < 0 ? before : c.end);
        EXPECT_GE(act()->endTime, act()->startTime);
        // The transport clock has to follow the act, or playback would stop at a different place
        // than the timeline shows.
        EXPECT_EQ(window->clock()->length(), act()->endTime);
    }
}

// Load Audio offers every kind the reader decodes, together and one by one, and all files; a
// FLAC and an Ogg file chosen there become the sound track.
TEST_F(MediaEditorTest, LoadAudioOffersEveryKindThatDecodes)
{
    const std::string flac = tone("lossless.flac", 44100, 1.0);
    const std::string ogg = tone("vorbis.ogg", 44100, 1.0, {"-c:a", "libvorbis"});
    if (flac.empty() || ogg.empty())
        GTEST_SKIP() << "ffmpeg made no media here";
    // Both files go through the same action one after the other, and the second replaces the first
    // as the sound track.
    for (const std::string& file : {flac, ogg}) {
        SCOPED_TRACE(file);
        prompt().names = {QString::fromStdString(file)};
        prompt().answers = {Answer::No};
        prompt().dialogs.clear();
        action("actionLoadAudio")->trigger();
        ASSERT_EQ(prompt().dialogs.size(), 1u);
        const QStringList entries = prompt().dialogs.back().filter.split(QStringLiteral(";;"));
        const auto& kinds = KX::AudioFileReader::readableKinds();
        // The filter has one entry that joins all audio kinds, one for each readable kind and a
        // last one for all files, so n kinds give n + 2 entries and kind i stands at entry i + 1.
        ASSERT_EQ(entries.size(), int(kinds.size()) + 2);
        EXPECT_TRUE(entries.front().startsWith(QStringLiteral("Audio Files ("))) << entries.front().toStdString();
        for (size_t i = 0; i < kinds.size(); ++i) {
            const QString patterns = QLatin1String(kinds[i].patterns);
            EXPECT_TRUE(entries.front().contains(patterns)) << kinds[i].patterns;
            EXPECT_EQ(entries[int(i) + 1], QStringLiteral("%1 (%2)").arg(QLatin1String(kinds[i].name), patterns));
        }
        EXPECT_TRUE(entries.front().contains(QStringLiteral("*.flac")));
        EXPECT_TRUE(entries.front().contains(QStringLiteral("*.ogg")));
        EXPECT_EQ(entries.back(), QStringLiteral("All Files (*)"));
        ASSERT_NE(act()->mediaObject(), nullptr);
        // The object is named after the file without folder and suffix, so lossless.flac gives
        // "lossless".
        EXPECT_EQ(act()->mediaObject()->name(), QFileInfo(QString::fromStdString(file)).completeBaseName().toStdString());
        // Vorbis ends a few frames before the container's length.
        EXPECT_NEAR(double(act()->mediaObject()->duration), 1000000.0, 10000.0);
    }
}

// Sends real drag events to the list's viewport. A good file must be accepted and give one undo
// step; a damaged one must be refused and leave the stack alone.
TEST_F(MediaEditorTest, AFileDroppedOnTheAnimationsListIsOneUndoStepOrRefused)
{
    window->show();
    settle();
    // The list sits on a tab page and needs to be the visible one, so that its viewport has been
    // laid out before a drop position is worked out from its size.
    form().tabWidgetSources->setCurrentWidget(form().listViewAnimations->parentWidget());
    settle();
    const std::unique_ptr<KX::Sequence> animation(animationNamed("dropped"));
    writeDocument(*animation, file("dropped.kxa"), "KXAN");
    QFile damaged(file("damaged.kxa"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(100, '\1'));
    damaged.close();

    QWidget* viewport = form().listViewAnimations->viewport();
    // Returns whether the list accepted the file, and a refusal at either the enter or the drop
    // counts as false.
    auto drop = [viewport](const QString& path) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at(viewport->width() / 2, viewport->height() - 5);
        // As the platform delivers them: the enter picks the target the drop then goes to.
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // Both events start out as ignored, so that an accepted state afterwards can only have
        // been set by a handler.
        enter.ignore();
        QCoreApplication::sendEvent(viewport, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent event(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        event.ignore();
        QCoreApplication::sendEvent(viewport, &event);
        return event.isAccepted();
    };
    KX::ShowFileItem* animations = folder(T::SequenceFolder);
    const unsigned count = animations->childCount();
    const int steps = stack()->count();
    EXPECT_TRUE(drop(file("dropped.kxa")));
    EXPECT_EQ(animations->childCount(), count + 1);
    EXPECT_EQ(stack()->count(), steps + 1);
    EXPECT_EQ(stack()->undoText(), QStringLiteral("Load Animation"));
    stack()->undo();
    EXPECT_EQ(animations->childCount(), count);

    // Nothing loads: the drop is refused, not taken and lost.
    stack()->redo();
    // Taken after the redo, when no undone step is left. Otherwise a wrongly pushed step would
    // replace the undone one and the count would stay the same, hiding it.
    const int after = stack()->count();
    EXPECT_FALSE(drop(file("damaged.kxa")));
    EXPECT_EQ(stack()->count(), after);
}

// Covers the two lists with one loop; the title of the recorded dialog tells which load action the
// double click started.
TEST_F(MediaEditorTest, ADoubleClickOnEmptySpaceOfTheMediaOrPatternListOpensItsLoadDialog)
{
    window->show();
    settle();
    const struct
    {
        TimeLine::EffectListView* list;
        const char* title;
    } cases[] = {
        {form().listViewMedia, "Load Media File"},
        {form().listViewPatterns, "Open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        form().tabWidgetSources->setCurrentWidget(c.list->parentWidget());
        settle();
        prompt().dialogs.clear();
        QWidget* viewport = c.list->viewport();
        const QPoint below(viewport->width() / 2, viewport->height() - 3);
        // The point near the lower edge has to lie below the last row. If a list ever fills its
        // viewport, this stops the test before it double-clicks an item by mistake.
        ASSERT_FALSE(c.list->indexAt(below).isValid());
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, below);
        ASSERT_EQ(prompt().dialogs.size(), 1u);
        EXPECT_EQ(prompt().dialogs[0].title, QLatin1String(c.title));
    }
}

// While media work runs, events are processed and a close request can arrive in the middle of it.
// Closing must be refused then, because the running operation still uses the window.
TEST_F(MediaEditorTest, TheWindowStaysOpenWhileAnOperationProcessesEvents)
{
    window->show();
    settle();
    window->setMediaBusy(true);
    EXPECT_FALSE(window->close());
    // The fixture's window pointer turns null when the window is deleted, so this shows that the
    // refused close didn't destroy it.
    EXPECT_FALSE(window.isNull());
    // The busy state is taken back so that the window can be closed again when the fixture ends.
    window->setMediaBusy(false);
}

// Needs no editor window, so it is a plain test on the probe alone. The suffix suggests a movie,
// so the refusal has to come from the content.
TEST(MediaFileProbe, ANonMediaFileIsRefusedWithinTheTimeout)
{
    QTemporaryDir dir;
    QFile junk(dir.filePath(QStringLiteral("junk.mov")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(2048, 'y'));
    junk.close();
    TimeLine::MediaFileProbe probe(2000);
    EXPECT_FALSE(probe.probe(junk.fileName()).playable);
}

} // namespace

namespace {

// Stands in for the real renderer: it draws nothing and notes for each request whether the whole
// image was asked for. The log belongs to the test, since the view takes over the renderer itself.
class FullRefreshes : public TimeLine::SpectrogramRenderer
{
  public:
    explicit FullRefreshes(std::vector<bool>* log) : m_log(log) {}
    void requestImage(const TimeLine::SpectrogramRequest& r) override { m_log->push_back(r.fullRefresh); }

  private:
    std::vector<bool>* m_log;
};

// Installs the recording renderer before the window is shown, lets the visible spectrum make its
// first requests, then decodes the media and looks at what is asked for afterwards.
TEST_F(MediaEditorTest, AfterTheShowsMediaAreDecodedTheWholeSpectrogramIsAskedForAgain)
{
    std::vector<bool> requests;
    window->itemsView()->setSpectrogramRenderer(std::make_unique<FullRefreshes>(&requests));
    window->resize(1200, 800);
    window->show();
    // The spectrum has to be switched on, as the requests recorded below come from the shown
    // spectrum.
    window->itemsView()->setSpectrumVisible(true);
    settle();
    ASSERT_FALSE(requests.empty()) << "the shown spectrum asks for its columns";
    // Drops the requests made by showing the window, so that what follows can only come from the
    // decoding.
    requests.clear();
    // Columns asked for while the decoder ran were analysed without the sound.
    window->decodeShowMedia(show(), dir.path());
    ASSERT_FALSE(requests.empty());
    // The last request counts: partial ones may come before it, but the final state must be a full
    // refresh.
    EXPECT_TRUE(requests.back());
}

// Triggers the export twice: first with no answer queued, which ends at the warning, then with
// Yes, which leads on to the save dialog. No save target is queued, so that dialog counts as
// cancelled.
TEST_F(MediaEditorTest, ExportVideoAsksForAMovieNamedAfterTheCompositionAndACancelWritesNothing)
{
    ASSERT_TRUE(act());
    // Sets the folder that the suggested file name starts from, which makes the expected path
    // below predictable.
    services->settings().setValue(QStringLiteral("TimeLineEditor/MediaDir"), dir.path());
    QAction* exportVideo = action("actionExportVideo");
    ASSERT_TRUE(exportVideo->isEnabled());
    // No projector shows the show's busses here: the movie would be black, and the user is told
    // before anything else; No goes back.
    exportVideo->trigger();
    settle();
    ASSERT_EQ(prompt().messages.size(), 1u);
    EXPECT_EQ(prompt().messages[0].kind, QStringLiteral("question"));
    EXPECT_TRUE(prompt().messages[0].text.contains(QStringLiteral("black"))) << prompt().messages[0].text.toStdString();
    // Stopping at the warning must not open the file dialog.
    EXPECT_TRUE(prompt().dialogs.empty());
    prompt().messages.clear();

    prompt().answers.push_back(QMessageBox::Yes);
    exportVideo->trigger();
    settle();
    ASSERT_EQ(prompt().messages.size(), 1u);
    prompt().messages.clear();
    ASSERT_FALSE(prompt().dialogs.empty());
    const auto& asked = prompt().dialogs.back();
    EXPECT_EQ(asked.kind, QStringLiteral("save"));
    EXPECT_EQ(asked.title, QStringLiteral("Export Video File"));
    EXPECT_EQ(asked.filter, QStringLiteral("H.264 / AAC Video (*.mp4)"));
    // The suggestion uses the composition's file name without its suffix, or the show's name while
    // the composition has no file yet.
    const QString name = window->fileName().isEmpty() ? QString::fromStdString(showName())
                                                      : QFileInfo(window->fileName()).completeBaseName();
    EXPECT_EQ(asked.path, dir.path() + QLatin1Char('/') + name + QStringLiteral(".mp4"));
    // The pattern has a second star so that it also finds a partial file whose name goes on after
    // .mp4.
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.mp4*")}, QDir::Files).isEmpty());
    EXPECT_TRUE(prompt().messages.empty());
}

} // namespace
