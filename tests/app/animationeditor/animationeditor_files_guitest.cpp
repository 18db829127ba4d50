// The animation editor's file, palette and gradient commands and its background image, on the
// offscreen platform over fakes of the controller's services.

#include "tests/app/animationeditor/support/editorfixture.h"

#include "app/animationeditor/animationeditorfiles.h"
#include "app/animationeditor/animationeditorframelist.h"
#include "app/animationeditor/editorwidgets.h"
#include "app/animationeditor/rasteroptionsdialog.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorview.h"
#include "engine/geometry/frames/colorpalette.h"
#include "engine/geometry/frames/gradientcollection.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QDockWidget>
#include <QFile>
#include <QImage>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <fstream>

namespace {

// The defaults folder lies under the home folder, which every test program shares: this one gets a
// home of its own, so that clearing its defaults never removes a file another program just wrote.
struct PrivateHome
{
    // Declared as a member so that the folder exists before the constructor body reads its path.
    // QTemporaryDir removes the folder again when this global is destroyed at program exit.
    QTemporaryDir dir;
    // The constructor runs while the program's globals are being initialised, so HOME points at
    // the private folder before a test asks for the defaults folder. Global initialisers in other
    // translation units have no fixed order against this one and must not depend on HOME.
    PrivateHome() { qputenv("HOME", dir.path().toLocal8Bit()); }
} privateHome;

using namespace KXAnimationEditorTest;

// Handlers run by the first pass can queue further work, such as zero timers or queued calls, and
// the second pass picks that up. Work that needs a third round or a real delay is not waited for.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Answers the next title dialogs with these texts in turn (an empty text cancels).
void answerTitles(FakeServices& services, std::vector<QString> answers, std::vector<QString>* proposals = nullptr)
{
    // The script is stored in the fake and runs after this function has returned, so it shares
    // ownership of the queue. The proposals vector is held as a plain pointer and has to outlive
    // the script.
    auto queue = std::make_shared<std::vector<QString>>(std::move(answers));
    services.userPrompt.dialogScript = [queue, proposals](QDialog& dialog) {
        auto* input = qobject_cast<QInputDialog*>(&dialog);
        // A dialog that is not a text input, or one shown after the answers have run out, is
        // rejected. That also ends a loop that keeps asking for another title. An empty answer
        // list therefore means that the first title dialog is cancelled.
        if (!input || queue->empty())
            return int(QDialog::Rejected);
        // The proposed title has to be read here, before the answer overwrites it below.
        if (proposals)
            proposals->push_back(input->textValue());
        const QString answer = queue->front();
        // The answer is taken off the queue before it is examined, so an empty one cancels a
        // single dialog and the next dialog gets the following answer.
        queue->erase(queue->begin());
        if (answer.isEmpty())
            return int(QDialog::Rejected);
        input->setTextValue(answer);
        return int(QDialog::Accepted);
    };
}

// The stack's index counts the commands currently applied, so the last one done sits at index - 1.
// Commands that were undone stay on the stack above the index and are not reported. With nothing
// applied the result is a null string.
QString topText(QUndoStack* stack)
{
    return stack->index() > 0 ? stack->text(stack->index() - 1) : QString();
}

// The tests dereference the result without a check, so the item must have a child of the wanted
// type.
KX::ShowFileItem* childOfType(KX::ShowFileItem* item, uint32_t type)
{
    return item->firstChildOfType(type);
}

// Each frame's name and object count.
std::string framesText(const KX::Sequence* animation)
{
    // An unnamed frame contributes just its count: frames "", "named" with two objects each give
    // ":2;named:2;". Comparing two such strings checks names, counts and frame order at once.
    std::string out;
    for (unsigned i = 0; i < animation->frames()->childCount(); ++i) {
        const KX::ShowFileItem* frame = animation->frames()->child(i);
        out += frame->name() + ":" + std::to_string(frame->childCount()) + ";";
    }
    return out;
}

// A file that can't be opened gives the same empty array as an empty file, so a test has to check
// for non-empty bytes before comparing against them.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The image format follows from the path's suffix. The path is handed back so that a call can
// stand directly where a file name or a QImage argument is wanted.
QString writeImage(const QString& path, int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    EXPECT_TRUE(image.save(path));
    return path;
}

} // namespace

// Drives the title dialog through its three outcomes: accepted as proposed, refused because the
// title is taken and then answered anew, and cancelled. The undo index shows that the refused
// round leaves no step behind.
TEST(AnimationEditorFilesTest, NewProposesUntitledThenNumberedAndIsOneStep)
{
    EditorFixture f;
    // The palette and gradient counts below are those of the built-in sets, so a stored default
    // palette would spoil them. The private home and the clean-up in the defaults test keep this
    // true in whatever order the tests run.
    ASSERT_FALSE(QFile::exists(AnimationEditor::AnimationEditor::defaultsFolder() + "/default.kxp"));
    AnimationEditor::AnimationEditor& w = f.open();
    QUndoStack* stack = f.model->undoStack(0);
    std::vector<QString> proposals;
    answerTitles(*f.services, {"Untitled Animation"}, &proposals);
    w.form().actionNew->trigger();
    ASSERT_EQ(f.collection->childCount(), 1u);
    EXPECT_EQ(proposals, std::vector<QString>{"Untitled Animation"});
    EXPECT_EQ(topText(stack), QStringLiteral("Create new animation named \"Untitled Animation\""));
    auto* first = static_cast<KX::Sequence*>(f.collection->child(0));
    EXPECT_EQ(first->frames()->childCount(), 1u);
    // Creating an animation also opens it: its single frame is the one shown.
    EXPECT_EQ(w.currentFrame(), first->frames()->child(0));
    // No defaults folder: the built-in palette and gradients.
    EXPECT_EQ(childOfType(first, KX::TypeId::ColorPalette)->childCount(), 15u);
    EXPECT_EQ(childOfType(first, KX::TypeId::GradientCollection)->childCount(), 20u);

    // The next proposal is numbered; a taken title is warned about and asked again.
    proposals.clear();
    // The first answer is taken and triggers the warning, the second is free. Both dialogs offer
    // "Untitled Animation #1", because the refused round inserted nothing that would change the
    // numbering.
    answerTitles(*f.services, {"Untitled Animation", "Mine"}, &proposals);
    const int before = stack->index();
    w.fileNew();
    EXPECT_EQ(proposals, (std::vector<QString>{"Untitled Animation #1", "Untitled Animation #1"}));
    ASSERT_FALSE(f.services->userPrompt.messages.empty());
    EXPECT_EQ(f.services->userPrompt.messages.back().kind, QStringLiteral("warning"));
    EXPECT_EQ(f.services->userPrompt.messages.back().text,
              QStringLiteral("An animation titled \"Untitled Animation\" already exists.\n Please select another title."));
    ASSERT_EQ(f.collection->childCount(), 2u);
    EXPECT_EQ(f.collection->child(1)->name(), "Mine");
    // Two dialogs and a warning still make one step, so a single undo takes "Mine" away again.
    EXPECT_EQ(stack->index(), before + 1);
    stack->undo();
    EXPECT_EQ(f.collection->childCount(), 1u);

    // Cancelled: nothing.
    answerTitles(*f.services, {});
    w.fileNew();
    EXPECT_EQ(f.collection->childCount(), 1u);
}

// Follows a palette from the animation into the defaults file and back. The ILDA preset has 64
// colours and the built-in palette 15, so the count tells which source a palette came from.
TEST(AnimationEditorFilesTest, SavedDefaultsGoToNewAnimations)
{
    EditorFixture f;
    const QString folder = AnimationEditor::AnimationEditor::defaultsFolder();
    // Starts without stored defaults, so the file found after saving can only come from this test.
    QDir(folder).removeRecursively();
    KX::Sequence* animation = f.addAnimation(1, 0);
    AnimationEditor::AnimationEditor& w = f.open();
    w.openSequence(f.model->indexOfItem(animation));
    w.form().actionPaletteSetToILDA->trigger();
    w.form().actionPaletteSaveAsDefault->trigger();
    ASSERT_FALSE(f.services->saves.empty());
    // The default goes straight to its fixed file in the defaults folder, without a file name
    // dialog.
    EXPECT_FALSE(f.services->saves.back().ask);
    EXPECT_TRUE(QFile::exists(folder + "/default.kxp"));

    // Reads the file just saved: 64 colours instead of the built-in 15.
    std::unique_ptr<KX::ColorPalette> palette = w.defaultPalette();
    EXPECT_EQ(palette->childCount(), 64u);
    EXPECT_EQ(palette->name(), "Palette");
    w.form().actionPaletteSetToDefault->trigger();
    EXPECT_EQ(topText(f.model->undoStack(0)), QStringLiteral("Set Palette to default"));
    EXPECT_EQ(childOfType(animation, KX::TypeId::ColorPalette)->childCount(), 64u);
    // An unreadable default file falls back to the built-in palette.
    {
        // The scope closes the file, which flushes the text to disk, before the palette is read
        // again. The file then exists but is no palette document, which is a different case from a
        // missing file.
        QFile broken(folder + "/default.kxp");
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("broken");
    }
    EXPECT_EQ(w.defaultPalette()->childCount(), 15u);
    // The home folder is shared by the tests of this program, so a leftover file would reach those
    // that count the built-in 15 colours.
    QDir(folder).removeRecursively();
}

// The filled animation is opened first so that a frame is really shown. Opening the empty one then
// has to reset the current frame to null instead of keeping the other animation's frame, while the
// shown animation still changes.
TEST(AnimationEditorFilesTest, AnAnimationWithoutFramesLeavesNoFrameShown)
{
    EditorFixture f;
    KX::Sequence* full = f.addAnimation(2, 1);
    KX::Sequence* empty = f.addAnimation(0, 0);
    AnimationEditor::AnimationEditor& w = f.open();
    w.openSequence(f.model->indexOfItem(full));
    ASSERT_NE(w.currentFrame(), nullptr);
    w.openSequence(f.model->indexOfItem(empty));
    EXPECT_EQ(w.currentFrame(), nullptr);
    EXPECT_EQ(w.shownAnimation(), empty);
}

// Each animation is bound to its own file. The test tries to disturb that binding with a cancelled
// open, a second animation that was never saved, and a successful open, and compares file bytes to
// see which file was written.
TEST(AnimationEditorFilesTest, SaveWritesOnlyTheShownAnimationsOwnFile)
{
    EditorFixture f;
    KX::Sequence* a = f.addAnimation(1, 1);
    AnimationEditor::AnimationEditor& w = f.open();
    w.openSequence(f.model->indexOfItem(a));
    const QString aPath = f.folder.filePath("a.kxa");
    // Queued names answer the file dialogs one after the other. With the queue empty a file dialog
    // counts as cancelled, which is used further down.
    f.services->userPrompt.names.push_back(aPath);
    ASSERT_TRUE(w.files().fileSave());
    ASSERT_EQ(f.services->saves.size(), 1u);
    EXPECT_TRUE(f.services->saves[0].fileName.isEmpty()) << "a first save asks for the name";
    const QByteArray aBytes = fileBytes(aPath);
    ASSERT_FALSE(aBytes.isEmpty());

    // A file holding another animation named "Test": opened, its title question cancelled.
    auto other = std::make_unique<KX::Sequence>();
    // The title is already taken in the collection, so opening this file leads to the title
    // question. Cancelling it must leave both the collection and the shown animation's file
    // binding as they were.
    other->setName("Test");
    other->frames()->appendNewChild(KX::TypeId::Frame);
    const QString bPath = f.folder.filePath("b.kxa");
    ASSERT_TRUE(FakeServices::writeDocument(*other, KX::TypeId::Sequence, bPath));
    // Kept to show that the later save doesn't write into the file that was opened and then
    // abandoned.
    const QByteArray bBytes = fileBytes(bPath);
    f.services->userPrompt.names.push_back(bPath);
    answerTitles(*f.services, {});
    w.form().actionOpen->trigger();
    EXPECT_EQ(f.collection->childCount(), 1u);

    // Ctrl+S writes the shown animation to its own file, without a dialog, never into b.
    a->setAuthor("changed");
    // The number of file dialogs so far. An unchanged count after saving shows that no name was
    // asked for.
    const size_t dialogs = f.services->userPrompt.dialogs.size();
    ASSERT_TRUE(w.files().fileSave());
    EXPECT_EQ(f.services->saves.back().fileName, aPath);
    EXPECT_FALSE(f.services->saves.back().ask);
    EXPECT_EQ(f.services->userPrompt.dialogs.size(), dialogs);
    EXPECT_EQ(fileBytes(bPath), bBytes);
    EXPECT_NE(fileBytes(aPath), aBytes);

    // An animation without a file of its own asks for one.
    KX::Sequence* second = f.addAnimation(1, 0);
    w.openSequence(f.model->indexOfItem(second));
    // The new animation has no file and no name is queued, so the save asks, is cancelled and
    // reports false. It must not fall back to the path of the animation shown before.
    EXPECT_FALSE(w.files().fileSave()) << "dialog cancelled";
    EXPECT_TRUE(f.services->saves.back().fileName.isEmpty());

    // Opened with a free title: inserted at once, and bound to its file.
    other->setName("Other");
    ASSERT_TRUE(FakeServices::writeDocument(*other, KX::TypeId::Sequence, bPath));
    f.services->userPrompt.names.push_back(bPath);
    w.files().fileOpen();
    ASSERT_EQ(f.collection->childCount(), 3u);
    EXPECT_EQ(f.collection->child(2)->name(), "Other");
    // The bound name is the canonical path, in which symbolic links of the temporary folder are
    // resolved. A comparison with the plain path could fail on systems where that folder is
    // reached through a link.
    EXPECT_EQ(w.files().animationFileName(), QFileInfo(bPath).canonicalFilePath());
    EXPECT_EQ(topText(f.model->undoStack(0)), QStringLiteral("Open animation named \"Other\""));
}

// The file is a well-formed document, but it holds a palette where an animation is expected. It
// ends in an error message and adds nothing to the collection.
TEST(AnimationEditorFilesTest, OpeningAnotherKindIsRefused)
{
    EditorFixture f;
    AnimationEditor::AnimationEditor& w = f.open();
    std::unique_ptr<KX::ColorPalette> palette = KX::ColorPalette::loadIldaDefault();
    const QString path = f.folder.filePath("p.kxp");
    ASSERT_TRUE(FakeServices::writeDocument(*palette, KX::TypeId::ColorPalette, path));
    f.services->userPrompt.names.push_back(path);
    w.files().fileOpen();
    EXPECT_EQ(f.collection->childCount(), 0u);
    ASSERT_FALSE(f.services->userPrompt.messages.empty());
    EXPECT_EQ(f.services->userPrompt.messages.back().kind, QStringLiteral("critical"));
}

// Covers a still drawing, an animated one and a missing file. The still drawing comes from the
// installed icon theme, so the expected name and ratio are worked out from the file that was
// found; without one the test is skipped.
TEST(AnimationEditorFilesTest, ImportedDrawingsBecomeAnimations)
{
    // A still drawing of the icon theme: one frame at its view box's aspect ratio.
    QString icon;
    // The first is a little taller than wide, so its ratio is not the default one.
    for (const char* candidate : {"/usr/share/icons/Adwaita/scalable/status/rotation-locked-symbolic.svg",
                                  "/usr/share/icons/Adwaita/scalable/places/folder-symbolic.svg",
                                  "/usr/share/icons/Adwaita/scalable/actions/edit-copy-symbolic.svg"}) {
        if (QFile::exists(candidate)) {
            icon = candidate;
            break;
        }
    }
    if (icon.isEmpty()) {
        // With none of the named icons installed, the first SVG found below the icon folder serves
        // instead. Which one that is depends on the machine, so the checks below may not assume
        // its proportions.
        QDirIterator it("/usr/share/icons", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
        if (it.hasNext())
            icon = it.next();
    }
    if (icon.isEmpty())
        GTEST_SKIP() << "no SVG icon theme is installed (adwaita-icon-theme)";

    EditorFixture f;
    AnimationEditor::AnimationEditor& w = f.open();
    f.services->userPrompt.names.push_back(icon);
    w.files().fileImport();
    ASSERT_EQ(f.collection->childCount(), 1u);
    auto* still = static_cast<KX::Sequence*>(f.collection->child(0));
    EXPECT_EQ(still->frames()->childCount(), 1u);
    // completeBaseName drops the last suffix and section keeps what stands before the first
    // remaining dot: "a.b.svg" becomes "a.b" and then "a".
    EXPECT_EQ(still->name(), QFileInfo(icon).completeBaseName().section('.', 0, 0).toStdString());
    QFile svg(icon);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(svg.readAll());
    // Captures the four numbers of the view box: left, top, width, height, separated by blanks or
    // commas. Groups 3 and 4 give the ratio, so "0 0 200 100" would give 2. A drawing without a
    // match skips the ratio check.
    const QRegularExpression box("viewBox=\"([-\\d.]+)[ ,]+([-\\d.]+)[ ,]+([\\d.]+)[ ,]+([\\d.]+)\"");
    const QRegularExpressionMatch m = box.match(text);
    if (m.hasMatch()) {
        EXPECT_NEAR(still->frames()->aspectRatio(), m.captured(3).toDouble() / m.captured(4).toDouble(), 1e-6);
    }
    EXPECT_EQ(w.currentFrame(), still->frames()->child(0));
    // The setting keeps the last folder joined with the file name "A" and the suffix used, so one
    // value carries both the folder and the file type for the next dialog.
    EXPECT_EQ(f.services->settings().value("animationeditor/ImportExportDir").toString(),
              QFileInfo(icon).absolutePath() + "/A.svg");
    EXPECT_EQ(topText(f.model->undoStack(0)),
              QStringLiteral("Add new animation named \"%1\"").arg(QString::fromStdString(still->name())));

    // An animated drawing of one second, named with markup: 25 frames, the name escaped.
    const QString animated = f.folder.filePath("a&b<c>.svg");
    {
        QFile file(animated);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The movement lasts one second and imports as 25 frames, which is 25 frames a second.
        // Repeating without end adds no frames: one round is taken.
        file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" "
                   "viewBox=\"0 0 200 100\"><rect x=\"10\" y=\"10\" width=\"50\" height=\"50\" fill=\"red\">"
                   "<animateTransform attributeName=\"transform\" type=\"translate\" from=\"0 0\" "
                   "to=\"100 0\" dur=\"1s\" repeatCount=\"indefinite\"/></rect></svg>");
    }
    f.services->userPrompt.names.push_back(animated);
    w.files().fileImport();
    ASSERT_EQ(f.collection->childCount(), 2u);
    auto* moving = static_cast<KX::Sequence*>(f.collection->child(1));
    EXPECT_EQ(moving->frames()->childCount(), 25u);
    // The file name goes into the info text as markup, so "&", "<" and ">" have to be escaped.
    // Unescaped, "<c>" would be read as a tag.
    EXPECT_EQ(QString::fromStdString(moving->info()),
              QStringLiteral("Imported from file a&amp;b&lt;c&gt;.svg."));
    EXPECT_EQ(f.services->userPrompt.dialogs.back().selectedFilter,
              AnimationEditor::animationImportFilters().at(0));

    // A missing file is told and changes nothing.
    f.services->userPrompt.names.push_back(f.folder.filePath("gone.svg"));
    w.files().fileImport();
    EXPECT_EQ(f.collection->childCount(), 2u);
    EXPECT_EQ(f.services->userPrompt.messages.back().text, QStringLiteral("File not found!"));
}

// The same action has two meanings, and keyboard focus decides between them: with focus in the
// frame list it clears the selected frames, with focus on the drawing the shown frame. The undo
// text differs accordingly.
TEST(AnimationEditorFilesTest, ClearEmptiesTheSelectedFramesInOneStep)
{
    EditorFixture f;
    KX::Sequence* animation = f.addAnimation(4, 2);
    animation->frames()->child(1)->setName("named");
    AnimationEditor::AnimationEditor& w = f.open();
    w.openSequence(f.model->indexOfItem(animation));
    w.show();
    w.activateWindow();
    // Focus only takes effect in an active window, so the test can't go on to the focus-dependent
    // part before the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    Ui_EditorWindow& ui = w.form();
    QUndoStack* stack = f.model->undoStack(0);
    const std::string before = framesText(animation);
    ASSERT_EQ(before, ":2;named:2;:2;:2;");

    ui.frameList->setFocus();
    settle();
    QItemSelectionModel* selection = ui.frameList->selectionModel();
    // Rows 0, 1 and 3 are selected, with a gap at row 2. That row shows that clearing goes by the
    // selection itself and not by the range from its first to its last row.
    selection->clearSelection();
    for (int row : {0, 1, 3})
        selection->select(f.model->indexOfItem(animation->frames()->child(unsigned(row))), QItemSelectionModel::Select);
    const int index = stack->index();
    ui.actionClearFrame->trigger();
    EXPECT_EQ(stack->index(), index + 1);
    EXPECT_EQ(topText(stack), QStringLiteral("Clear selected Frames."));
    for (unsigned row : {0u, 1u, 3u})
        EXPECT_EQ(animation->frames()->child(row)->childCount(), 0u) << row;
    EXPECT_EQ(animation->frames()->child(2)->childCount(), 2u);
    // Clearing takes the objects out and leaves the frames in place. The undo check after it
    // compares the whole text, so names and counts of all four frames have to come back.
    EXPECT_EQ(animation->frames()->childCount(), 4u);
    stack->undo();
    EXPECT_EQ(framesText(animation), before);

    // Focus on the drawing: only the shown frame.
    ui.editorView->setFocus();
    settle();
    ui.actionClearFrame->trigger();
    EXPECT_EQ(topText(stack), QStringLiteral("Modify item"));
    EXPECT_EQ(w.currentFrame()->childCount(), 0u);
    // Row 2 is not the shown frame and keeps its two objects.
    EXPECT_EQ(animation->frames()->child(2)->childCount(), 2u);
}

// Runs the palette and gradient commands one after the other on the same animation, so each part
// starts from what the one before left behind: the presets end with 15 colours, the import brings
// 64, and the gradient commands work on the set of 20.
TEST(AnimationEditorFilesTest, PalettePresetsLoadsAndImports)
{
    EditorFixture f;
    KX::Sequence* animation = f.addAnimation(1, 0);
    AnimationEditor::AnimationEditor& w = f.open();
    w.openSequence(f.model->indexOfItem(animation));
    QUndoStack* stack = f.model->undoStack(0);
    KX::ShowFileItem* palette = childOfType(animation, KX::TypeId::ColorPalette);
    KX::ShowFileItem* gradients = childOfType(animation, KX::TypeId::GradientCollection);
    Ui_EditorWindow& ui = w.form();

    // The empty palette is not saved.
    ASSERT_EQ(palette->childCount(), 0u);
    ui.actionPaletteSaveAs->trigger();
    EXPECT_EQ(f.services->userPrompt.messages.back().text, QStringLiteral("Palette is empty."));
    EXPECT_TRUE(f.services->saves.empty());

    // The default preset stands twice in the table on purpose: setting it again leads to the same
    // 15 colours but still has to add its own step. The 15 for the default also relies on there
    // being no stored default palette in the home folder.
    struct Case
    {
        QAction* action;
        const char* text;
        unsigned colours;
    } cases[] = {
        {ui.actionPaletteSetToDefault, "Set Palette to default", 15},
        {ui.actionPaletteSetToDefault, "Set Palette to default", 15},
        {ui.actionPaletteSetToILDA, "Set Palette to Default Palette for ILDA Files", 64},
        {ui.actionPaletteSetToILDAStandard, "Set Palette to ILDA Standard Color Palette", 256},
        {ui.actionPaletteSetToVantorel, "Set Palette to Vantorel Default Color Palette", 15},
    };
    for (const Case& c : cases) {
        const int index = stack->index();
        c.action->trigger();
        EXPECT_EQ(stack->index(), index + 1) << c.text;
        EXPECT_EQ(topText(stack), QString::fromLatin1(c.text));
        EXPECT_EQ(palette->childCount(), c.colours) << c.text;
        EXPECT_EQ(palette->name(), "Palette");
    }

    // An LDS palette file imported; the folder and suffix are remembered.
    const QString pal = f.folder.filePath("colors.PAL");
    {
        // The scope closes the stream, so the whole palette is on disk before the import reads it.
        std::ofstream out(pal.toStdString(), std::ios::binary);
        KX::ColorPalette::loadIldaDefault()->writePal(out);
    }
    f.services->userPrompt.names.push_back(pal);
    ui.actionPaletteImport->trigger();
    EXPECT_EQ(topText(stack), QStringLiteral("Import Palette from file"));
    EXPECT_EQ(palette->childCount(), 64u);
    // The suffix is kept in the case it was written in: importing "colors.PAL" stores "A.PAL", not
    // "A.pal".
    EXPECT_EQ(f.services->settings().value("AnimationEditor/PaletteImportExportDir").toString(),
              QFileInfo(f.folder.path()).absoluteFilePath() + "/A.PAL");
    // No name is queued, so this run changes nothing. It serves to look at the dialog, which must
    // open in the remembered folder with the matching filter chosen.
    ui.actionPaletteImport->trigger(); // cancelled
    EXPECT_EQ(f.services->userPrompt.dialogs.back().selectedFilter, AnimationEditor::paletteImportFilters().at(0));
    EXPECT_EQ(f.services->userPrompt.dialogs.back().path, QFileInfo(f.folder.path()).absoluteFilePath());

    // A gradient file loaded into the 20 of the collection becomes the 21st and is selected.
    ui.actionGradientsSetToVantorel->trigger();
    EXPECT_EQ(topText(stack), QStringLiteral("Set Gradients to Gradients"));
    ASSERT_EQ(gradients->childCount(), 20u);
    const QString gradientPath = f.folder.filePath("g.kxg");
    // One of the collection's own gradients is written out and loaded back. Loading appends, so a
    // copy of the fourth gradient ends up at index 20.
    ASSERT_TRUE(FakeServices::writeDocument(*gradients->child(3), KX::TypeId::Gradient, gradientPath));
    f.services->userPrompt.names.push_back(gradientPath);
    ui.actionLoadGradient->trigger();
    EXPECT_EQ(topText(stack), QStringLiteral("Load Gradient"));
    ASSERT_EQ(gradients->childCount(), 21u);
    // The list shows the collection through the editor's proxy of the show model.
    EXPECT_TRUE(ui.gradientList->selectionModel()->isSelected(w.listIndexOf(ui.gradientList, gradients->child(20))));

    // A palette file offered as a gradient collection leaves the collection as it is.
    const QString wrong = f.folder.filePath("wrong.kgc");
    // The suffix is that of a gradient collection while the content is a palette, so the refusal
    // has to come from what the file holds and not from its name.
    ASSERT_TRUE(FakeServices::writeDocument(*palette, KX::TypeId::ColorPalette, wrong));
    const int index = stack->index();
    f.services->userPrompt.names.push_back(wrong);
    ui.actionGradientsLoad->trigger();
    EXPECT_EQ(stack->index(), index);
    EXPECT_EQ(gradients->childCount(), 21u);
    EXPECT_EQ(f.services->userPrompt.messages.back().kind, QStringLiteral("critical"));
}

// At 720 x 576 the pixels alone give a ratio of 1.25, but the expected ratio is 768 / 576 = 1.333,
// since this PAL size stands for a 4:3 picture. The question shows it rounded as 1.3:1 against the
// animation's 1:1.
TEST(AnimationEditorFilesTest, PalImageAsksForItsAspectAsOneStep)
{
    EditorFixture f;
    KX::Sequence* animation = f.addAnimation(1, 1);
    AnimationEditor::AnimationEditor& w = f.open();
    w.openSequence(f.model->indexOfItem(animation));
    QUndoStack* stack = f.model->undoStack(0);
    const QString path = writeImage(f.folder.filePath("pal.png"), 720, 576, 0xff336699u);
    // The answer is queued before the image is loaded, because the ratio question is asked while
    // the load command runs.
    f.services->userPrompt.answers.push_back(QMessageBox::Yes);
    f.services->userPrompt.names.push_back(path);
    const int index = stack->index();
    w.form().actionLoadBitmap->trigger();
    ASSERT_FALSE(f.services->userPrompt.messages.empty());
    EXPECT_EQ(f.services->userPrompt.messages.back().text,
              QStringLiteral("Image aspect ratio (1.3:1) is different from current animation aspect ratio (1:1). "
                             "Set Animation aspect ratio to image aspect ratio?"));
    EXPECT_EQ(stack->index(), index + 1);
    EXPECT_NEAR(animation->frames()->aspectRatio(), 768.0 / 576, 1e-9);
    // The frame list draws its thumbnails at its own copy of the ratio, which has to follow both
    // the command and, below, its undo.
    EXPECT_NEAR(w.form().frameList->aspect(), 768.0 / 576, 1e-9);
    EXPECT_TRUE(w.form().editorView->hasImage());
    EXPECT_TRUE(w.form().actionToggleBitmap->isChecked());
    EXPECT_EQ(f.services->settings().value("AnimationEditor/BackgroundImageFile").toString(), path);
    stack->undo();
    EXPECT_DOUBLE_EQ(animation->frames()->aspectRatio(), 1.0);
    EXPECT_DOUBLE_EQ(w.form().frameList->aspect(), 1.0);

    // An unreadable file disables the image actions and keeps the image.
    QFile bad(f.folder.filePath("bad.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not an image");
    bad.close();
    // The load fails, but the picture shown before stays in the view. The toggle action is
    // disabled although an image is still there, so the two states must not be taken for one
    // another.
    w.loadBackgroundImageFile(bad.fileName());
    EXPECT_FALSE(w.form().actionToggleBitmap->isEnabled());
    EXPECT_TRUE(w.form().editorView->hasImage());

    // So does a picture the picture rule refuses: a side above its bound is never decoded.
    w.loadBackgroundImageFile(path);
    ASSERT_TRUE(w.form().actionToggleBitmap->isEnabled());
    // One bit per pixel and two rows keep this picture tiny in memory while its width is large, so
    // it is the length of the side that gets it refused and not its amount of data.
    QImage wide(5000, 2, QImage::Format_Mono);
    wide.fill(1);
    const QString widePath = f.folder.filePath("wide.png");
    ASSERT_TRUE(wide.save(widePath));
    w.loadBackgroundImageFile(widePath);
    EXPECT_FALSE(w.form().actionToggleBitmap->isEnabled());
    EXPECT_TRUE(w.form().editorView->hasImage());
}

// The next file name is the current one with its number raised by one at the same width: shot0099
// leads to shot0100, with the carry running through the digits. Each picture has its own colour,
// so a pixel tells which one is shown.
TEST(AnimationEditorFilesTest, NumberedBackgroundFollowsTheFrames)
{
    EditorFixture f;
    // Three frames allow two steps forward: one to a file that exists and one to a number with no
    // file.
    KX::Sequence* animation = f.addAnimation(3, 0);
    AnimationEditor::AnimationEditor& w = f.open();
    w.openSequence(f.model->indexOfItem(animation));
    writeImage(f.folder.filePath("shot0099.png"), 20, 20, 0xffff0000u);
    writeImage(f.folder.filePath("shot0100.png"), 20, 20, 0xff00ff00u);
    w.dropBackgroundImage(f.folder.filePath("shot0099.png"));
    ASSERT_TRUE(w.form().editorView->hasImage());
    // Moving to the next frame asks before it changes the picture, so the answer has to be
    // waiting.
    f.services->userPrompt.answers.push_back(QMessageBox::Yes);
    w.form().frameList->gotoNextFrame();
    settle();
    ASSERT_FALSE(f.services->userPrompt.messages.empty());
    EXPECT_EQ(f.services->userPrompt.messages.back().text, QStringLiteral("Auto-advance background image to shot0100.png?"));
    EXPECT_EQ(f.services->settings().value("AnimationEditor/BackgroundImageFile").toString(),
              f.folder.filePath("shot0100.png"));
    EXPECT_EQ(w.form().editorView->image().pixel(0, 0), 0xff00ff00u);
    // No shot0101: the image stays, and the next found step asks again.
    const size_t shown = f.services->userPrompt.messages.size();
    w.form().frameList->gotoNextFrame();
    settle();
    EXPECT_EQ(f.services->userPrompt.messages.size(), shown);
    EXPECT_EQ(w.form().editorView->image().pixel(0, 0), 0xff00ff00u);
}

// Compares colours taken from grabs of the view. Tests go by the differences between channels
// instead of exact values, because the view's shading is mixed into each pixel.
TEST(AnimationEditorFilesTest, NegativeOpacityDrawsTheImageInverted)
{
    EditorFixture f;
    KX::Sequence* animation = f.addAnimation(1, 0);
    AnimationEditor::AnimationEditor& w = f.open();
    w.openSequence(f.model->indexOfItem(animation));
    w.show();
    settle();
    w.form().editorView->zoomToDrawingArea();
    w.dropBackgroundImage(QImage(writeImage(f.folder.filePath("red.png"), 8, 8, 0xffff0000u)));
    AnimationEditor::AnimationEditorView* view = w.form().editorView;
    // Red as drawn, cyan inverted, nothing at 0; the view's own shading lies over all three.
    struct Case
    {
        int opacity;
        int red, green, blue; // sign of each channel against the grey of the empty area
    } cases[] = {{100, 1, 0, 0}, {-100, 0, 1, 1}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        view->setBgImageOpacity(c.opacity);
        settle();
        // The viewport is grabbed and not the view, because mapFromScene gives viewport
        // coordinates. With the whole view the frame around it would shift the pixel.
        const QImage shot = view->viewport()->grab().toImage();
        const QRgb p = shot.pixel(view->mapFromScene(QPointF(3000, 3000)));
        // The lowest channel serves as the grey part of the pixel. A channel more than 40 above it
        // counts as coloured: (200, 60, 60) has base 60, so red stands out by 140 and the others
        // by 0. At opacity 0 no channel may stand out.
        const int base = std::min({qRed(p), qGreen(p), qBlue(p)});
        for (auto channel : {std::make_pair(qRed(p), c.red), std::make_pair(qGreen(p), c.green),
                             std::make_pair(qBlue(p), c.blue)})
            EXPECT_EQ(channel.first - base > 40, channel.second == 1) << c.opacity << " " << std::hex << p;
        if (c.opacity == -100)
            w.grab().save(screenshotPath(QStringLiteral("background-inverted")));
    }
    // Monochrome: red drawn as its grey, brighter than the empty area.
    const QPoint centre = view->mapFromScene(QPointF(3000, 3000));
    // The last case of the table left the opacity at 0, so this grab shows the empty area and
    // gives the brightness to compare with. It has to be taken before the opacity is raised again.
    const QRgb empty = view->viewport()->grab().toImage().pixel(centre);
    w.form().actionBackgroundImageMonochrome->setChecked(true);
    view->setBgImageOpacity(100);
    settle();
    const QRgb grey = view->viewport()->grab().toImage().pixel(centre);
    // Grey means three equal channels; a difference of 2 is allowed for rounding while the layers
    // are blended.
    EXPECT_LE(std::abs(qRed(grey) - qGreen(grey)), 2) << std::hex << grey;
    EXPECT_LE(std::abs(qGreen(grey) - qBlue(grey)), 2) << std::hex << grey;
    EXPECT_GT(qRed(grey), qRed(empty) + 10) << std::hex << grey;
}

// Uses a picture split into a red and a blue half, so a node's colour tells which side of the
// image it was taken from. The same picture serves for creating a raster and then for recolouring
// an existing rectangle.
TEST(AnimationEditorFilesTest, RasterAndRecolourComeFromTheImage)
{
    EditorFixture f;
    KX::Sequence* animation = f.addAnimation(1, 0);
    auto* frame = static_cast<KX::Frame*>(animation->frames()->child(0));
    KX::VectorObject* object = rectangleObject(-20000, -20000, 20000, 20000, 0xffffffffu);
    frame->appendChild(object);
    AnimationEditor::AnimationEditor& w = f.open();
    w.openSequence(f.model->indexOfItem(animation));
    QUndoStack* stack = f.model->undoStack(0);

    // Nothing without an image.
    w.createRaster();
    EXPECT_TRUE(f.services->userPrompt.ranDialogs.empty());

    // Left half red, right half blue.
    QImage image(10, 10, QImage::Format_ARGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            image.setPixel(x, y, x < 5 ? 0xffff0000u : 0xff0000ffu);
    // Dropped image data leaves the colouring command as it was; a file enables it.
    w.dropBackgroundImage(image);
    EXPECT_FALSE(w.form().actionRecolorFromBackground->isEnabled());
    const QString path = f.folder.filePath("halves.png");
    ASSERT_TRUE(image.save(path));
    w.loadBackgroundImageFile(path);
    // Recolouring acts on the selected objects: it waits for one.
    EXPECT_FALSE(w.form().actionRecolorFromBackground->isEnabled());
    w.itemView()->selectionModel()->select(f.model->indexOfItem(frame->child(0)), QItemSelectionModel::Select);
    EXPECT_TRUE(w.form().actionRecolorFromBackground->isEnabled());
    w.itemView()->selectionModel()->clearSelection();
    EXPECT_TRUE(f.services->userPrompt.messages.empty()) << "same proportions: no question";

    // Cancel changes nothing, not even the options.
    f.services->userPrompt.dialogScript = [](QDialog& dialog) {
        static_cast<RasterOptionsDialog&>(dialog).ui.checkBoxUniDirectional->setChecked(true);
        return int(QDialog::Rejected);
    };
    int index = stack->index();
    w.form().actionRaster->trigger();
    EXPECT_EQ(stack->index(), index);
    // Without a script the fake accepts the dialog as it stands, so the raster is made with the
    // options unchanged.
    f.services->userPrompt.dialogScript = nullptr;
    w.form().actionRaster->trigger();
    ASSERT_EQ(stack->index(), index + 1);
    EXPECT_EQ(topText(stack), QStringLiteral("Create Raster"));
    EXPECT_EQ(f.services->userPrompt.ranDialogs.back(), QStringLiteral("Raster Options"));
    ASSERT_EQ(frame->childCount(), 2u);
    auto* raster = static_cast<KX::VectorObject*>(frame->child(1));
    const std::vector<KX::Path*> paths = raster->paths();
    // Ten image rows give ten paths. Rows alternate in direction: row 0 runs from the left and
    // starts on red, row 1 runs back from the right and starts on blue.
    ASSERT_EQ(paths.size(), 10u);
    EXPECT_LT(paths[0]->node(0).x, 0) << "row 0 starts at the left";
    EXPECT_GT(paths[1]->node(0).x, 0) << "row 1 starts at the right";
    EXPECT_EQ(paths[0]->node(0).colourIn, 0xffff0000u);
    EXPECT_EQ(paths[1]->node(0).colourIn, 0xff0000ffu);
    EXPECT_EQ(static_cast<KX::ShowFileItem*>(raster->layer()), animation->layers()->child(0));
    EXPECT_TRUE(w.itemView()->selectionModel()->isSelected(f.model->indexOfItem(raster)));

    // Recolouring the rectangle: its corners take the halves' colours, accents stay.
    QItemSelectionModel* selection = w.itemView()->selectionModel();
    // The new raster was left selected. It has to be deselected first, or recolouring would act on
    // it as well as on the rectangle.
    selection->clearSelection();
    selection->select(f.model->indexOfItem(frame->child(0)), QItemSelectionModel::Select);
    index = stack->index();
    w.form().actionRecolorFromBackground->trigger();
    EXPECT_EQ(stack->index(), index + 1);
    EXPECT_EQ(topText(stack), QStringLiteral("Recolor from Background Image"));
    auto* recoloured = static_cast<KX::VectorObject*>(frame->child(0));
    bool red = false, blue = false;
    for (const KX::Path* path : recoloured->paths())
        for (const KX::PathNode& node : path->nodes()) {
            // Image and drawing share their centre, so nodes with negative x lie over the red half
            // and those with positive x over the blue one. The flags require at least one match on
            // each side, which also keeps the test from passing when there are no nodes to loop
            // over.
            red = red || (node.x < 0 && node.colourIn == 0xffff0000u);
            blue = blue || (node.x > 0 && node.colourOut == 0xff0000ffu);
            // The rectangle was white all over, so a node whose incoming colour is still white was
            // not recoloured.
            EXPECT_NE(node.colourIn, 0xffffffffu);
        }
    EXPECT_TRUE(red);
    EXPECT_TRUE(blue);
}
