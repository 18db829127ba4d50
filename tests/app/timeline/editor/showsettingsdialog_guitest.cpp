/*
 * Opens the composition settings dialog on an act of a small test document, works its controls by
 * object name and checks what reaches the act and its show. The constructor fills the controls
 * from the stored values, accept() writes them back and reject() leaves the tree alone. Controls
 * and model use different units: the edits hold milliseconds and percent, the act microseconds and
 * fractions. Later tests put a ShowFileModel over the document, which adds change signals and an
 * undo stack; there the tree is compared as written bytes, and its root is released before the
 * model.
 */
#include "app/timeline/editor/showsettingsdialog.h"

#include "tests/app/timeline/stage/support/stagefixtures.h"
#include "tests/support/memorycontainer.h"

#include "app/showtree/showfilemodel.h"
#include "engine/model/mediaobject.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimeEdit>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUndoStack>
#include <QUrl>

#include <functional>
#include <set>
#include <string>

using TimeLine::ShowSettingsDialog;

// The window's resources, which the editor registers when it is built.
static void initEditorResources()
{
    // Q_INIT_RESOURCE declares a function of the global namespace, so it cannot be used inside a
    // namespace; that is why this helper stands before the unnamed one.
    Q_INIT_RESOURCE(timelineeditor);
}

namespace {

// Searches all descendants by type and name. A missing control is reported by name but does not
// stop the test, and null is returned to the caller.
template <class T> T* widget(const QDialog& dialog, const char* name)
{
    T* w = dialog.findChild<T*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

class ShowSettingsTest : public ::testing::Test
{
  protected:
    // The document is a member and therefore already built when the constructor body fills it.
    ShowSettingsTest() { footage = addFootage(document); }

    // Titles the show and gives it two media objects; their folder.
    static KX::ShowFileItem* addFootage(KXStageTest::CircleDocument& document)
    {
        // Static and handed its document, so that tests which build a document of their own can
        // prepare it the same way.
        document.show->setName("Old Title");
        KX::ShowFileItem* footage = document.show->firstChildOfType(KX::TypeId::MediaFolder);
        for (const char* name : {"intro.wav", "main.wav"}) {
            auto* media = new KX::MediaObject;
            media->setName(name);
            footage->appendChild(media);
        }
        return footage;
    }

    // Gives the controls values that differ from the stored ones, so that a field left unwritten
    // shows up after accept() and a field written by mistake after reject().
    static void fillIn(ShowSettingsDialog& dialog)
    {
        widget<QLineEdit>(dialog, "lineEditTitle")->setText(QStringLiteral("New Title"));
        widget<QLineEdit>(dialog, "lineEditAuthor")->setText(QStringLiteral("Ann"));
        widget<QTextEdit>(dialog, "textEditInfo")->setPlainText(QStringLiteral("Notes"));
        widget<QTimeEdit>(dialog, "timeEditShowDuration")->setTime(QTime(0, 2, 30, 250));
        widget<QComboBox>(dialog, "comboBoxShowAudio")->setCurrentIndex(1);
        widget<QRadioButton>(dialog, "radioButtonMeasureGrid")->setChecked(true);
        widget<QTimeEdit>(dialog, "timeEditTimeGrid")->setTime(QTime(0, 0, 0, 250));
        widget<QDoubleSpinBox>(dialog, "doubleSpinBoxBpm")->setValue(90.5);
        // The divisor goes first because the numerator is held to it: starting from 4/4, a 6
        // entered before the 8 would be cut to 4.
        widget<QSpinBox>(dialog, "spinBoxMeasureDivisor")->setValue(8);
        widget<QSpinBox>(dialog, "spinBoxMeasureDenominator")->setValue(6);
        widget<QDoubleSpinBox>(dialog, "doubleSpinBoxGridOffset")->setValue(25.0);
    }

    KXStageTest::CircleDocument document;
    KX::ShowFileItem* footage = nullptr;
};

TEST_F(ShowSettingsTest, ShowsTheCompositionAsStored)
{
    ShowSettingsDialog dialog(nullptr, document.act);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Composition Settings"));
    EXPECT_EQ(widget<QLineEdit>(dialog, "lineEditTitle")->text(), QStringLiteral("Old Title"));
    // The act's stored length is one hour, which the edit shows as 1:00:00.
    EXPECT_EQ(widget<QTimeEdit>(dialog, "timeEditShowDuration")->time(), QTime(1, 0));
    EXPECT_EQ(widget<QTimeEdit>(dialog, "timeEditTimeGrid")->time(), QTime(0, 0, 0, 100));
    EXPECT_EQ(widget<QComboBox>(dialog, "comboBoxShowAudio")->count(), 2);
    // Two media objects are on offer, but the act refers to neither, so no entry is chosen.
    EXPECT_EQ(widget<QComboBox>(dialog, "comboBoxShowAudio")->currentIndex(), -1);
    EXPECT_TRUE(widget<QRadioButton>(dialog, "radioButtonTimeGrid")->isChecked());
    // The controls of the grid kind that is not chosen are disabled; here the time grid is chosen,
    // so the tempo is locked.
    EXPECT_FALSE(widget<QDoubleSpinBox>(dialog, "doubleSpinBoxBpm")->isEnabled());
    EXPECT_TRUE(widget<QTimeEdit>(dialog, "timeEditTimeGrid")->isEnabled());
}

TEST_F(ShowSettingsTest, AcceptWritesEveryField)
{
    ShowSettingsDialog dialog(nullptr, document.act);
    fillIn(dialog);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const KX::Act& act = *document.act;
    EXPECT_EQ(document.show->name(), "New Title");
    EXPECT_EQ(document.show->author(), "Ann");
    // The info is stored as rich text, so the typed words are searched for inside it instead of
    // compared whole.
    EXPECT_NE(document.show->info().find("Notes"), std::string::npos);
    // 2:30.250 is 150 s and 250 ms, that is 150250 ms or 150250000 microseconds.
    EXPECT_EQ(act.endTime, (150 * 1000 + 250) * 1000LL);
    EXPECT_EQ(act.mediaObject(), footage->child(1));
    EXPECT_TRUE(act.measureGrid);
    EXPECT_EQ(act.timeGrid, 250000);
    EXPECT_DOUBLE_EQ(act.tempo, 90.5);
    // The field named denominator holds the upper number of the measure and the divisor the lower
    // one: 6/8.
    EXPECT_EQ(act.measureDenominator, 6);
    EXPECT_EQ(act.measureDivisor, 8);
    // The control shows percent and the act keeps the fraction, so 25.0 becomes 0.25.
    EXPECT_DOUBLE_EQ(act.gridOffset, 0.25);
}

TEST_F(ShowSettingsTest, RejectWritesNothing)
{
    const int64_t endTime = document.act->endTime;
    ShowSettingsDialog dialog(nullptr, document.act);
    fillIn(dialog);
    dialog.reject();
    EXPECT_EQ(document.show->name(), "Old Title");
    EXPECT_EQ(document.show->author(), "");
    EXPECT_EQ(document.act->endTime, endTime);
    EXPECT_EQ(document.act->mediaObject(), nullptr);
    EXPECT_FALSE(document.act->measureGrid);
    // The dialog's control stood at 8 when it was rejected; the act keeps its 4.
    EXPECT_EQ(document.act->measureDivisor, 4);
}

TEST_F(ShowSettingsTest, StoredValuesComeBackHeldToTheControls)
{
    struct Case
    {
        const char* name;
        int64_t endTime;
        int32_t numerator, divisor;
        int64_t storedEnd;
        int32_t storedNumerator;
    };
    // The time edit holds whole milliseconds up to one hour: 1500999 microseconds come back as
    // 1500000, and 5000 s come back as 3600 s. A measure of 6/4 comes back as 4/4.
    const Case cases[] = {
        {"whole milliseconds kept", 1500999, 4, 4, 1500000, 4},
        {"over an hour held to one", 5000000000, 4, 4, 3600000000, 4},
        {"numerator held to the divisor", 3600000000, 6, 4, 3600000000, 4},
    };
    for (const Case& c : cases) {
        document.act->endTime = c.endTime;
        document.act->measureDenominator = c.numerator;
        document.act->measureDivisor = c.divisor;
        ShowSettingsDialog dialog(nullptr, document.act);
        // Accepted without an edit, so any difference comes from loading the stored values into
        // the controls.
        dialog.accept();
        EXPECT_EQ(document.act->endTime, c.storedEnd) << c.name;
        EXPECT_EQ(document.act->measureDenominator, c.storedNumerator) << c.name;
    }
}

TEST_F(ShowSettingsTest, LoweringTheDivisorLowersTheNumerator)
{
    document.act->measureDenominator = 6;
    document.act->measureDivisor = 8;
    ShowSettingsDialog dialog(nullptr, document.act);
    // From 6/8, a divisor of 3 pulls the numerator down to 3 at once, before the dialog is
    // accepted.
    widget<QSpinBox>(dialog, "spinBoxMeasureDivisor")->setValue(3);
    EXPECT_EQ(widget<QSpinBox>(dialog, "spinBoxMeasureDenominator")->value(), 3);
}

} // namespace

namespace {

TEST_F(ShowSettingsTest, InTheModelTheAudioListIsTheFootageFolderAndChangesAreReported)
{
    ShowFileModel model(document.root.get());
    {
        ShowSettingsDialog dialog(nullptr, document.act);
        auto* audio = widget<QComboBox>(dialog, "comboBoxShowAudio");
        // The combo box works directly on the show file model instead of a copied list, so its
        // rows are the folder's children.
        EXPECT_EQ(audio->model(), &model);
        ASSERT_EQ(audio->count(), 2);
        EXPECT_EQ(audio->itemText(1), QStringLiteral("main.wav"));
        audio->setCurrentIndex(0);
        // The spy starts after the combo box was set, so it records only what accept() reports.
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        dialog.accept();
        EXPECT_EQ(document.act->mediaObject(), footage->child(0));
        // A set, since the same item may be reported more than once and only its presence matters.
        std::set<const KX::ShowFileItem*> changed;
        for (const QList<QVariant>& args : changes)
            changed.insert(model.itemFromIndex(args.at(0).value<QModelIndex>()));
        EXPECT_TRUE(changed.count(document.act));
        EXPECT_TRUE(changed.count(document.show));
    }
    // The tree goes before its model, as in the program.
    document.root.reset();
}

} // namespace

namespace {

TEST_F(ShowSettingsTest, TheFormCarriesEveryControlUnderItsName)
{
    ShowSettingsDialog dialog(nullptr, document.act);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("ShowSettingsDialog"));
    const struct
    {
        const char* name;
        const char* text;
    } labels[] = {{"labelTitle", "Title"},          {"labelAuthor", "Created by"},
                  {"labelInfo", "Info"},            {"labelShowDuration", "Composition Duration"},
                  {"labelShowAudio", "Main Audio"}, {"labelMeasure", "Measure Duration"},
                  {"label", "/"},                   {"labelGridOffset", "Grid Offset"}};
    // The pointer is tested here because widget() goes on after a missing label; the remaining
    // labels are then still checked.
    for (const auto& l : labels)
        if (QLabel* label = widget<QLabel>(dialog, l.name))
            EXPECT_EQ(label->text(), QString::fromLatin1(l.text)) << l.name;
    for (const char* name : {"tabWidgetSettings", "tabInfo", "tabSettings", "tab", "groupBox", "groupBox_2", "buttonBox"})
        EXPECT_NE(dialog.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(widget<QDoubleSpinBox>(dialog, "doubleSpinBoxBpm")->suffix(), QStringLiteral(" bpm"));
    EXPECT_EQ(widget<QDoubleSpinBox>(dialog, "doubleSpinBoxGridOffset")->suffix(), QStringLiteral(" %"));
}

TEST_F(ShowSettingsTest, AGridStepOfZeroIsRefused)
{
    // Snapping divides by the step.
    document.act->timeGrid = 0;
    ShowSettingsDialog dialog(nullptr, document.act);
    auto* step = widget<QTimeEdit>(dialog, "timeEditTimeGrid");
    // The control's minimum of 1 ms lifts the stored zero on loading, and it also refuses a zero
    // set later.
    EXPECT_EQ(step->time(), QTime(0, 0, 0, 1));
    step->setTime(QTime(0, 0));
    EXPECT_EQ(step->time(), QTime(0, 0, 0, 1));
    dialog.accept();
    // One millisecond is 1000 microseconds, so even an untouched dialog replaces the zero step.
    EXPECT_EQ(document.act->timeGrid, 1000);
}

TEST_F(ShowSettingsTest, ALengthBeforeTheActsStartEndsItAtItsStart)
{
    document.act->startTime = 90 * 1000000LL;
    ShowSettingsDialog dialog(nullptr, document.act);
    // The act starts at 90 s, while one minute would put its end at 60 s; the end is held to the
    // start, which leaves an act of length zero and not a negative one.
    widget<QTimeEdit>(dialog, "timeEditShowDuration")->setTime(QTime(0, 1, 0));
    dialog.accept();
    EXPECT_EQ(document.act->endTime, 90 * 1000000LL);
}

TEST_F(ShowSettingsTest, TheInfoTextLoadsOnlyResourcesAndInlineData)
{
    // The picture of the qrc row lives in the editor's resources, which must be registered before
    // it can be found.
    initEditorResources();
    QTemporaryDir dir;
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QString local = dir.filePath(QStringLiteral("local.png"));
    ASSERT_TRUE(picture.save(local));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QString inlined = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    // The same file once more as a path relative to the working directory, since a relative source
    // could otherwise still lead to the disk.
    const QString relative = QDir::current().relativeFilePath(local);

    const struct
    {
        QString source;
        bool loaded;
    } cases[] = {
        {QUrl::fromLocalFile(local).toString(), false},
        {local, false},
        {relative, false},
        {QStringLiteral("http://127.0.0.1:9/x.png"), false},
        {inlined, true},
        {QStringLiteral("qrc:/res/spectrogram.png"), true},
    };
    for (const auto& c : cases) {
        // The info is stored before the dialog is built, because the dialog reads it in its
        // constructor.
        document.show->setInfo(("<p>Info<img src=\"" + c.source + "\"></p>").toStdString());
        ShowSettingsDialog dialog(nullptr, document.act);
        QTextDocument* text = widget<QTextEdit>(dialog, "textEditInfo")->document();
        // Laid out as when shown: the image handler asks for the picture.
        text->setTextWidth(400);
        (void)text->size();
        const QVariant resource = text->resource(QTextDocument::ImageResource, QUrl(c.source));
        // A resource can arrive as a decoded image or as the raw bytes of the file, so the bytes
        // are decoded when there is no image.
        QImage image = resource.value<QImage>();
        if (image.isNull())
            image.loadFromData(resource.toByteArray());
        // A null image is 0 wide and a one-pixel image counts as not loaded either, while the
        // inlined picture is 4 wide.
        EXPECT_EQ(image.width() > 1, c.loaded) << c.source.left(60).toStdString();
    }
}

} // namespace

namespace {

// Writes the whole tree to memory so that two states can be compared byte for byte. The links are
// unresolved for writing and resolved again afterwards, so the tree can go on being used.
std::string treeBytes(KX::ShowFile& root)
{
    root.unresolveLinks();
    std::string bytes = KXTest::writeToBuffer(root);
    root.resolveLinks();
    return bytes;
}

TEST_F(ShowSettingsTest, OkIsOneStepOfTheShowsThatUndoesByteForByte)
{
    // Every field of the dialog alone, then all of them at once.
    const struct
    {
        const char* what;
        std::function<void(ShowSettingsDialog&)> edit;
    } cases[] = {
        {"title", [](ShowSettingsDialog& d) { widget<QLineEdit>(d, "lineEditTitle")->setText(QStringLiteral("New")); }},
        {"author", [](ShowSettingsDialog& d) { widget<QLineEdit>(d, "lineEditAuthor")->setText(QStringLiteral("Ann")); }},
        {"info", [](ShowSettingsDialog& d) { widget<QTextEdit>(d, "textEditInfo")->setPlainText(QStringLiteral("Notes")); }},
        {"duration", [](ShowSettingsDialog& d) { widget<QTimeEdit>(d, "timeEditShowDuration")->setTime(QTime(0, 2)); }},
        {"audio", [](ShowSettingsDialog& d) { widget<QComboBox>(d, "comboBoxShowAudio")->setCurrentIndex(1); }},
        {"grid type", [](ShowSettingsDialog& d) { widget<QRadioButton>(d, "radioButtonMeasureGrid")->setChecked(true); }},
        {"grid step", [](ShowSettingsDialog& d) { widget<QTimeEdit>(d, "timeEditTimeGrid")->setTime(QTime(0, 0, 0, 250)); }},
        {"tempo", [](ShowSettingsDialog& d) { widget<QDoubleSpinBox>(d, "doubleSpinBoxBpm")->setValue(90.5); }},
        {"grid offset", [](ShowSettingsDialog& d) { widget<QDoubleSpinBox>(d, "doubleSpinBoxGridOffset")->setValue(25.0); }},
        {"everything", [](ShowSettingsDialog& d) { fillIn(d); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets its own document, so its stack starts empty and its bytes do not depend on
        // the rows before it.
        struct
        {
            KXStageTest::CircleDocument document;
        } fresh;
        addFootage(fresh.document);
        ShowFileModel model(fresh.document.root.get());
        QUndoStack* stack = model.undoStack(0);
        const std::string before = treeBytes(*fresh.document.root);
        {
            ShowSettingsDialog dialog(nullptr, fresh.document.act);
            c.edit(dialog);
            // The dialog is gone before undo and redo run, so the step must work without it.
            dialog.accept();
        }
        // However many fields changed, OK adds one step: the last row sets eleven controls and
        // still counts one.
        ASSERT_EQ(stack->count(), 1);
        EXPECT_EQ(stack->text(0), QStringLiteral("Change Composition Settings"));
        // The save question of New, Open and Quit asks this.
        EXPECT_TRUE(model.isModified(0));
        const std::string after = treeBytes(*fresh.document.root);
        // Without a real difference here, the undo and redo comparisons below would pass for a
        // step that does nothing.
        EXPECT_TRUE(after != before);
        stack->undo();
        EXPECT_TRUE(treeBytes(*fresh.document.root) == before);
        EXPECT_FALSE(model.isModified(0));
        stack->redo();
        EXPECT_TRUE(treeBytes(*fresh.document.root) == after);
        // The model is declared after the document and would be destroyed first, so the root is
        // released by hand while the model still exists.
        fresh.document.root.reset();
    }
}

// The stored values are chosen to be sensitive to a trip through the controls: rich text that an
// editor writes out in a longer form, a tempo with decimals and an offset of 12.34 percent. None
// of them may count as a change when nobody edited it.
TEST_F(ShowSettingsTest, OkWithNothingChangedIsNoStep)
{
    document.show->setAuthor("Ann");
    document.show->setInfo("<p>Notes</p>");
    document.act->measureGrid = true;
    document.act->tempo = 97.25;
    document.act->gridOffset = 0.1234;
    document.act->setMediaObject(static_cast<KX::MediaObject*>(footage->child(1)));
    ShowFileModel model(document.root.get());
    const std::string before = treeBytes(*document.root);
    // The second round would show a value that the first OK had silently altered.
    for (int i = 0; i < 2; ++i) {
        ShowSettingsDialog dialog(nullptr, document.act);
        dialog.accept();
    }
    EXPECT_EQ(model.undoStack(0)->count(), 0);
    EXPECT_FALSE(model.isModified(0));
    EXPECT_TRUE(treeBytes(*document.root) == before);
    {
        ShowSettingsDialog dialog(nullptr, document.act);
        fillIn(dialog);
        // The controls were changed and then dismissed, so edits must stay in the dialog until it
        // is accepted.
        dialog.reject();
    }
    EXPECT_EQ(model.undoStack(0)->count(), 0);
    EXPECT_TRUE(treeBytes(*document.root) == before);
    document.root.reset();
}

} // namespace
