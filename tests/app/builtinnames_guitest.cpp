// Names and labels the program makes or ships, in the user's language: a new animation's first
// layer, the objects the drawing tools and the importers make, the built-in gradients as the
// lists show them, the demo collections of a new composition, the test frames' mapping column,
// the timeline's status labels, the transparent swatch's label, and the file dialog's detail
// columns.

#include "app/animationeditor/lists/coloritemdelegate.h"
#include "app/animationeditor/tools/editrecord.h"
#include "app/animationeditor/tools/toolfactory.h"
#include "app/animationeditor/tools/toolhost.h"
#include "app/animationeditor/view/tool.h"
#include "app/animationeditor/view/toolid.h"
#include "app/projectors/mapping/regionsproxymodel.h"
#include "app/projectors/testframes/testframes.h"
#include "app/shell/programstartup.h"
#include "app/showtree/dialogprompt.h"
#include "app/showtree/showfilemodel.h"
#include "app/timeline/composition/collections.h"
#include "app/timeline/composition/compositioncontroller.h"
#include "app/timeline/transport/transport.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/gradient.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/import/foreignframeimport.h"
#include "engine/geometry/import/frareader.h"
#include "engine/geometry/import/importsupport.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/palettecolor.h"
#include "engine/model/projectors.h"
#include "engine/output/projector/projector.h"
#include "engine/model/showfile.h"
#include "engine/model/showfileitem.h"
#include "engine/model/typeids.h"
#include "tests/app/animationeditor/tools/fakeaccenthost.h"
#include "tests/geometry/import/support/frabuilder.h"
#include "tests/support/recordingprompt.h"
#include "tests/support/widgetapplication.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

// The demo collections ship with the timeline window.
static void initDemoResources()
{
    // The macro declares a function of its own, which must not land in a namespace; that is why
    // this helper stands outside the unnamed one below.
    Q_INIT_RESOURCE(timelineeditor);
}

namespace {

QString screenshotPath(const QString& name)
{
    QDir dir(QDir::current());
    // Creates the folder if needed and succeeds if it is there. The name "file-dialog-de" then
    // gives builtinnames-screenshots/file-dialog-de.png under the working directory.
    dir.mkpath(QStringLiteral("builtinnames-screenshots"));
    return dir.filePath(QStringLiteral("builtinnames-screenshots/") + name + QStringLiteral(".png"));
}

struct Language
{
    // Picks the translators, and also ends the names of the tests and of their screenshots.
    const char* code;
    const char* defaultLayer;
    const char* rainbow;
    const char* transparent;
    const char* testFrames;
    const char* remaining;  // the remaining time's label
    const char* freshCode;  // the mark of a timecode just received
};

// The texts are compared as UTF-8 bytes, so this source must be stored and compiled as UTF-8.
const Language Languages[] = {
    {"en", "Default Layer", "Rainbow", "Transparent", "Test Frames", "Rem", "TCR"},
    {"de", "Standardebene", "Regenbogen", "Transparent", "Testbilder", "Rest", "TCE"},
    {"ko", "기본 레이어", "무지개", "투명", "테스트 프레임", "남음", "TC수신"},
    {"zh", "默认图层", "彩虹", "透明", "测试帧", "剩余", "TC收"},
};

// GoogleTest finds this by its name and the argument's type, and then prints a failing parameter
// as its code rather than as raw bytes.
void PrintTo(const Language& l, std::ostream* out)
{
    *out << l.code;
}

// The program's and the toolkit's texts of a language for the test's span; "en" installs none.
struct Translation
{
    // Holds the installed translators for as long as the object lives. A Translation must
    // therefore be a named local, made before anything whose name is to be translated.
    ProgramTranslators translators;
    explicit Translation(const QString& language)
    {
        // Runs for every Translation, and so many times in one process where a test loops over
        // languages: both registrations have to bear being repeated.
        ProgramStartup::registerShowTypes();
        ProgramStartup::registerResources();
        if (language != QLatin1String("en"))
            translators = ProgramStartup::installTranslators(language);
    }
};

// Runs each of its tests once per row of Languages; the suite below that needs other tables uses
// plain tests with loops instead.
class BuiltInNames : public ::testing::TestWithParam<Language>
{};

TEST_P(BuiltInNames, NewLayersAndBuiltInGradientsReadInTheLanguage)
{
    const Language& l = GetParam();
    Translation language(QString::fromLatin1(l.code));
    std::unique_ptr<KX::ShowFileItem> layers(KX::ShowFileItem::create(KX::TypeId::Layers));
    // A new Layers item already holds one layer. The assertion guards the child(0) below.
    ASSERT_TRUE(layers && layers->childCount() == 1);
    EXPECT_EQ(layers->child(0)->name(), l.defaultLayer);
    EXPECT_EQ(KX::Layers::defaultLayerName(), l.defaultLayer);
    // The gradient keeps its stored name; the list shows it translated, and a user's own as stored.
    EXPECT_EQ(AnimationEditor::ColorItemDelegate::displayedName("Rainbow", KX::TypeId::Gradient).toStdString(),
              l.rainbow);
    // A name that merely contains a built-in one must not be touched, not even in part.
    EXPECT_EQ(AnimationEditor::ColorItemDelegate::displayedName("My Rainbow", KX::TypeId::Gradient).toStdString(),
              "My Rainbow");
}

// A frame to draw in and nothing else: every edit lands in the frame.
class DrawingHost : public AnimationEditor::ToolHost
{
  public:
    // The host keeps ownership of the frame, the layer and the scene; tools get plain pointers
    // that are good only while the host lives.
    KX::Frame* currentFrame() const override { return frame.get(); }
    KX::Layer* currentLayer() const override { return layer.get(); }
    // The interface asks for a changeable scene from a const method, while the scene here is a
    // plain member, hence the cast.
    QGraphicsScene* drawingScene() const override { return const_cast<QGraphicsScene*>(&scene); }
    void clipToDrawingArea(KX::VectorObject*) override {}
    void setStatusText(const QString&) override {}
    void layerDisabledMessage() override {}
    void startDrawing() override {}
    void endDrawing() override {}
    void requestSelectTool() override {}
    // The edit comes by value and its item has to be settled here: an insertion hands it to the
    // frame, which then owns it, and an edit of another kind is discarded without being applied.
    void pushEdit(AnimationEditor::EditRecord edit) override
    {
        if (edit.kind == AnimationEditor::EditRecord::Kind::Insert)
            edit.frame->appendChild(edit.ownedItem());
        else
            edit.discard();
    }
    // No path end is ever found, so a tool cannot join what it draws to an existing path and has
    // to begin one of its own.
    KX::Path* findPathEndAt(const KX::Vector&, bool&, const KX::Path*) const override { return nullptr; }
    void connectPathEnds(const KX::Vector&, KX::Path*, bool&, const QString&) override {}
    void endUndoMacro() override {}

    std::unique_ptr<KX::Frame> frame = std::make_unique<KX::Frame>();
    std::unique_ptr<KX::Layer> layer = std::make_unique<KX::Layer>();
    QGraphicsScene scene;
};

// The object a tool makes and its first path, as the object list shows them.
std::vector<std::string> drawnNames(AnimationEditor::ToolId id)
{
    using AnimationEditor::ToolId;
    // Declared before the tool, so that the tool is destroyed first, while the host it was made
    // with still exists.
    DrawingHost host;
    std::unique_ptr<AnimationEditor::Tool> tool(AnimationEditor::createTool(host, id));
    // Here and below, an empty list stands for failure. It equals no row of the table, so the
    // caller's comparison fails instead of the test crashing.
    if (!tool)
        return {};
    AccentToolsTest::mouse(*tool, QEvent::GraphicsSceneMousePress, 0, 0);
    // A polyline needs two clicks, at (0, 0) and (1000, 0), and a right press to finish it. A beam
    // is there after the first press, and the other tools need one move to give their shape a
    // size.
    if (id == ToolId::Polyline) {
        AccentToolsTest::mouse(*tool, QEvent::GraphicsSceneMouseRelease, 0, 0);
        AccentToolsTest::mouse(*tool, QEvent::GraphicsSceneMousePress, 1000, 0);
        AccentToolsTest::mouse(*tool, QEvent::GraphicsSceneMouseRelease, 1000, 0);
        AccentToolsTest::mouse(*tool, QEvent::GraphicsSceneMousePress, 1000, 1000, Qt::RightButton);
    } else if (id != ToolId::Beam) {
        // A shape's preview is the object it leaves.
        AccentToolsTest::mouse(*tool, QEvent::GraphicsSceneMouseMove, 500, 500);
    }
    if (host.frame->childCount() == 0)
        return {};
    // Checked at run time because the frame's children are plain show file items, and only a
    // vector object has paths.
    auto* object = dynamic_cast<KX::VectorObject*>(host.frame->child(0));
    if (!object || object->paths().empty())
        return {};
    // The names are copied into the result, as the host and its frame are gone once this returns.
    return {object->name(), object->paths().front()->name()};
}

struct DrawnName
{
    AnimationEditor::ToolId tool;
    const char* language;
    std::vector<std::string> names;  // the object's and its path's
};

// Some tools name the object and its path differently and others use one word for both, so each
// row gives the two in full.
const DrawnName DrawnNames[] = {
    {AnimationEditor::ToolId::Polyline, "de", {"Pfadobjekt", "Pfad"}},
    {AnimationEditor::ToolId::Polyline, "ko", {"경로 개체", "경로"}},
    {AnimationEditor::ToolId::Polyline, "zh", {"路径对象", "路径"}},
    {AnimationEditor::ToolId::Beam, "de", {"Strahl", "Strahl"}},
    {AnimationEditor::ToolId::Beam, "ko", {"빔", "빔"}},
    {AnimationEditor::ToolId::Beam, "zh", {"光束", "光束"}},
    {AnimationEditor::ToolId::Circle, "de", {"Kreisobjekt", "Kreispfad"}},
    {AnimationEditor::ToolId::Circle, "ko", {"원 개체", "원 경로"}},
    {AnimationEditor::ToolId::Circle, "zh", {"圆对象", "圆路径"}},
    {AnimationEditor::ToolId::Rectangle, "de", {"Rechteck", "Rechteck"}},
    {AnimationEditor::ToolId::Rectangle, "ko", {"사각형", "사각형"}},
    {AnimationEditor::ToolId::Rectangle, "zh", {"矩形", "矩形"}},
    {AnimationEditor::ToolId::Polygon, "de", {"Polygonobjekt", "Polygonpfad"}},
    {AnimationEditor::ToolId::Polygon, "ko", {"다각형 개체", "다각형 경로"}},
    {AnimationEditor::ToolId::Polygon, "zh", {"多边形对象", "多边形路径"}},
    {AnimationEditor::ToolId::Star, "de", {"Sternobjekt", "Sternpfad"}},
    {AnimationEditor::ToolId::Star, "ko", {"별 개체", "별 경로"}},
    {AnimationEditor::ToolId::Star, "zh", {"星形对象", "星形路径"}},
    {AnimationEditor::ToolId::Spiral, "de", {"Spirale", "Spirale"}},
    {AnimationEditor::ToolId::Spiral, "ko", {"나선", "나선"}},
    {AnimationEditor::ToolId::Spiral, "zh", {"螺旋", "螺旋"}},
    {AnimationEditor::ToolId::Wave, "de", {"Wellenobjekt", "Wellenpfad"}},
    {AnimationEditor::ToolId::Wave, "ko", {"물결 개체", "물결 경로"}},
    {AnimationEditor::ToolId::Wave, "zh", {"波浪对象", "波浪路径"}},
};

TEST(BuiltInNamesTable, EveryDrawingToolNamesWhatItMakesInTheLanguage)
{
    for (const DrawnName& c : DrawnNames) {
        // Names the row in a failure by its language and the tool's number in the enumeration.
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(int(c.tool)));
        // Lives for one turn of the loop, so each row starts with only its own language installed.
        Translation language(QString::fromLatin1(c.language));
        EXPECT_EQ(drawnNames(c.tool), c.names);
    }
}

struct ImportedNames
{
    const char* language;
    const char* line;               // an FRA line's object
    const char* beam;               // an FRA beam's object and path
    const char* curveObject;        // a QZR curve's object
    const char* curve;              // and its path
    const char* curvesLayer;        // the QZR file's layer
    const char* projectorLayerText; // an ILDA frame's layer, before the projector's number
};

const ImportedNames ImportedNameTable[] = {
    {"de", "Linie", "Strahl", "Kurvenobjekt", "Kurve", "Importierte Kurven 0", "Projektor "},
    {"ko", "선", "빔", "곡선 개체", "곡선", "가져온 곡선 0", "프로젝터 "},
    {"zh", "直线", "光束", "曲线对象", "曲线", "导入的曲线 0", "投影仪 "},
};

// Gives an empty name for a missing frame or an index past its children. A failed import then
// shows up as a wrong name rather than as a crash.
std::string objectName(const KX::Frame* frame, unsigned index)
{
    return frame && index < frame->childCount() ? frame->child(index)->name() : std::string();
}

// What the importers make from a file, named in the language; the file's own texts stay as stored.
TEST(BuiltInNamesTable, ImportedObjectsAndLayersReadInTheLanguage)
{
    using KXTest::FraBuilder;
    using KXTest::FraPayload;
    for (const ImportedNames& c : ImportedNameTable) {
        SCOPED_TRACE(c.language);
        Translation language(QString::fromLatin1(c.language));

        KX::Sequence fra;
        // The file is built in memory with one frame holding a line and then a record of type
        // 1180, the beam. That order makes them children 0 and 1 below.
        std::istringstream in(FraBuilder()
                                  .frameStart()
                                  .line(0, 0, 100, 100)
                                  .record(1180, FraPayload().head(10, 20, 0, 0x00FF00), 52)
                                  .frameEnd()
                                  .bytes());
        KX::FraImportOptions options;
        // Leaves the importer without a font folder; neither of the two objects in this file is a
        // text.
        options.fontFolder.clear();
        // Zero is the importer's success. The assertions stop the test before it reads a frame
        // that is not there.
        ASSERT_EQ(KX::importFRA(in, fra, options), 0);
        ASSERT_GT(fra.frames()->childCount(), 0u);
        const auto* frame = dynamic_cast<const KX::Frame*>(fra.frames()->child(0));
        EXPECT_EQ(objectName(frame, 0), c.line);
        EXPECT_EQ(objectName(frame, 1), c.beam);
        // The frame is tested first and then its count, so a null or short frame gives a null
        // beam, which the next assertion reports.
        const auto* beam =
            frame && frame->childCount() > 1 ? dynamic_cast<const KX::VectorObject*>(frame->child(1)) : nullptr;
        ASSERT_TRUE(beam && !beam->paths().empty());
        EXPECT_EQ(beam->paths().front()->name(), c.beam);

        const KX::ForeignFrameImport qzr =
            KX::importForeignFrameFile(KX_TEST_DATA_DIR "/geometry/foreign/qzr_curves.qzr");
        ASSERT_TRUE(qzr.animation && qzr.animation->frames()->childCount() > 0);
        const auto* curves = dynamic_cast<const KX::Frame*>(qzr.animation->frames()->child(0));
        EXPECT_EQ(objectName(curves, 0), c.curveObject);
        const auto* curve =
            curves && curves->childCount() > 0 ? dynamic_cast<const KX::VectorObject*>(curves->child(0)) : nullptr;
        ASSERT_TRUE(curve && !curve->paths().empty());
        EXPECT_EQ(curve->paths().front()->name(), c.curve);
        // Found by its id and not by its place in the list, so other layers in the file would not
        // matter.
        const KX::Layer* layer = KX::layerWithId(*qzr.animation->layers(), 100);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->name(), c.curvesLayer);

        const KX::ForeignFrameImport ilda =
            KX::importForeignFrameFile(KX_TEST_DATA_DIR "/geometry/foreign/ilda_code0.ild");
        ASSERT_TRUE(ilda.animation && ilda.animation->layers()->childCount() > 0);
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the name begins with the text. The number after it is left unchecked.
        for (const KX::ShowFileItem* projectorLayer : ilda.animation->layers()->children())
            EXPECT_EQ(projectorLayer->name().rfind(c.projectorLayerText, 0), 0u) << projectorLayer->name();
    }
}

struct NoFiles : TimeLine::CompositionController
{
    // Refuses every save, so a collection built with this controller cannot write a file through
    // it.
    bool saveItemToFile(KX::ShowFileItem*, uint32_t, QString&, bool) override { return false; }
};

struct CollectionName
{
    TimeLine::Collections::Side side;
    const char* language;
    const char* folder;
    // The demo animations' own names are not compared, only that of their folder.
    const char* firstChild;  // nullptr: as the built-in file has it
};

const CollectionName CollectionNames[] = {
    {TimeLine::Collections::Side::Patterns, "de", "Muster", "Demo-Muster"},
    {TimeLine::Collections::Side::Patterns, "ko", "패턴", "데모 패턴"},
    {TimeLine::Collections::Side::Patterns, "zh", "图案", "演示图案"},
    {TimeLine::Collections::Side::Animations, "de", "Animationen", nullptr},
    {TimeLine::Collections::Side::Animations, "ko", "애니메이션", nullptr},
    {TimeLine::Collections::Side::Animations, "zh", "动画", nullptr},
};

// The built-in collections a new composition starts with, named as a language's own demo file
// names them, whether the language has one (German) or not.
TEST(BuiltInNamesTable, TheDemoCollectionsOfANewCompositionReadInTheLanguage)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // No user default in the way: the per-user data lives in the test's own locations.
    struct TestLocations
    {
        // Switched on here and off in the destructor, so an assertion that leaves the test early
        // still puts the normal locations back for later tests.
        TestLocations() { QStandardPaths::setTestModeEnabled(true); }
        ~TestLocations() { QStandardPaths::setTestModeEnabled(false); }
    } locations;
    initDemoResources();
    for (const CollectionName& c : CollectionNames) {
        SCOPED_TRACE(std::string(c.language) + " " + c.folder);
        Translation language(QString::fromLatin1(c.language));
        // All the rows share one file in the temporary folder. Each overwrites the language before
        // the collections are made, so nothing of the previous row's choice is left.
        QSettings settings(home.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("language"), QString::fromLatin1(c.language));
        // A default saved by a user would stand in the way of the built-in collection, so the row
        // stops if there is one.
        ASSERT_FALSE(QFileInfo::exists(TimeLine::Collections::userDefaultPath(c.side)));
        ShowFileModel model(nullptr);
        KXTest::RecordingPrompt prompt;
        NoFiles controller;
        TimeLine::Collections collections(model, prompt, nullptr, controller, settings);
        const std::unique_ptr<KX::ShowFileItem> built = collections.defaultCollection(c.side);
        ASSERT_TRUE(built && built->childCount() > 0);
        EXPECT_EQ(built->name(), c.folder);
        // A null means that there is nothing to compare; passing it on would compare a string with
        // a null pointer.
        if (c.firstChild)
            EXPECT_EQ(built->child(0)->name(), c.firstChild);
    }
}

TEST_P(BuiltInNames, TheTestFramesColumnAndTheStatusLabelsReadInTheLanguage)
{
    const Language& l = GetParam();
    Translation language(QString::fromLatin1(l.code));
    KX::Projectors projectors;
    auto* projector = static_cast<KX::Projector*>(KX::ShowFileItem::create(KX::TypeId::Projector));
    // The projector now belongs to the projectors, and the regions go to its mappings the same
    // way. None of them is deleted by hand.
    projectors.appendChild(projector);
    // Two regions, of which only "Main" has a bus below. The other is the test frames' target,
    // which must get its column without one.
    for (const char* name : {"Main", Settings::TestFrames::DefaultTarget}) {
        KX::ShowFileItem* region = KX::ShowFileItem::create(KX::TypeId::ProjectionRegion);
        region->setName(name);
        projector->mappings()->appendChild(region);
    }
    std::unique_ptr<KX::ShowFileItem> busses(KX::ShowFileItem::create(KX::TypeId::ProjectionBusses));
    KX::ShowFileItem* main = KX::ShowFileItem::create(KX::TypeId::ProjectionBus);
    main->setName("Main");
    busses->appendChild(main);
    // The model fetches both through the lambdas, which hold references to the locals. Those are
    // declared first and so outlive the table.
    Settings::RegionsProxyModel table(nullptr, [&] { return &projectors; }, [&] { return busses.get(); });
    // Called once the regions and the bus are in place, so that the columns are worked out from
    // the finished tree.
    table.updateColumns();
    const int column = table.columnOfBus(Settings::TestFrames::DefaultTarget);
    // The bus sits in column 1, so a column beyond the count of busses lies after all of theirs.
    ASSERT_GT(column, table.busCount());
    EXPECT_EQ(table.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), l.testFrames);
    EXPECT_EQ(table.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), "Main");
    // The mapping keeps the name the test frames' players look for.
    EXPECT_EQ(table.busName(column), Settings::TestFrames::DefaultTarget);

    // Only the label and the space behind it are compared, so the way the time itself is written
    // can change without breaking this test.
    const QString remaining = TimeLine::Transport::positionText(0, 1500000, true);
    EXPECT_TRUE(remaining.startsWith(QString::fromUtf8(l.remaining) + QLatin1Char(' '))) << remaining.toStdString();
    // The mark in front is swapped for the language's and the digits stay as they came: in German
    // "TCR 01:02:03:04" reads "TCE 01:02:03:04".
    EXPECT_EQ(TimeLine::Transport::timeCodeText("TCR 01:02:03:04").toStdString(),
              std::string(l.freshCode) + " 01:02:03:04");
    // The labels are sized for the longest text they show in the language.
    QFont digits(QStringLiteral("Digital-7"));
    // Both texts are measured with the same metrics, so the comparison also makes sense where Qt
    // has to substitute another font.
    const QFontMetrics metrics(digits);
    EXPECT_GE(metrics.horizontalAdvance(TimeLine::Transport::widestPositionText()), metrics.horizontalAdvance(remaining));
}

TEST_P(BuiltInNames, TheTransparentSwatchNamesItselfOnAPlainBacking)
{
    const Language& l = GetParam();
    Translation language(QString::fromLatin1(l.code));
    KX::PaletteColor colour(0x00000000);
    // The stored name is the English one in every language; translating it is left to the
    // delegate.
    colour.setName("Transparent");
    QStandardItemModel model(1, 1);
    // The model keeps a bare pointer, so the colour has to outlive it. It is stored as a pointer
    // to the base class, because a variant goes by the exact type it was given.
    model.setData(model.index(0, 0), QVariant::fromValue<KX::ShowFileItem*>(&colour), Qt::UserRole);

    AnimationEditor::ColorItemDelegate delegate;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 120, 30);
    // Neither colour is black, white or the red the image is filled with, so a counted pixel
    // cannot be mistaken for another kind.
    const QColor base(40, 60, 90), text(250, 250, 250);
    option.palette.setColor(QPalette::Base, base);
    option.palette.setColor(QPalette::Text, text);
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    image.fill(Qt::red);
    {
        // The braces end the painter before the image is saved and read, so its painting is
        // finished by then.
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, 0));
    }
    EXPECT_TRUE(image.save(screenshotPath(QStringLiteral("transparent-swatch-") +
                                                                 QLatin1String(l.code)),
                           "PNG"));
    // Under the name's first letters: the backing and the letters, no checkerboard black or white.
    int backing = 0, checkerboard = 0;
    for (int y = 4; y < 12; ++y) {
        for (int x = 4; x < 20; ++x) {
            const QRgb p = image.pixel(x, y);
            // Each comparison adds 0 or 1. The window is 16 by 8 pixels, 128 in all, and more than
            // 16 of them must be plain backing; the rest may be letters and their smoothed edges.
            backing += QColor(p) == base;
            checkerboard += p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255);
        }
    }
    EXPECT_GT(backing, 16);
    EXPECT_EQ(checkerboard, 0);
    EXPECT_EQ(AnimationEditor::ColorItemDelegate::displayedName("Transparent", KX::TypeId::PaletteColor).toStdString(),
              l.transparent);
}

TEST_P(BuiltInNames, TheFileDialogShowsItsDetailColumnsWhole)
{
    const Language& l = GetParam();
    Translation language(QString::fromLatin1(l.code));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A short and a long name, so the name column has good reason to crowd out the detail columns.
    for (const char* name : {"show.kxc", "a rather long animation name.kxa"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is closed at the end of each turn, before the dialog lists the folder.
        file.write(QByteArray(123456, 'x'));
    }
    // The dialog reads and writes its header in the toolkit's settings: a store of the test's own.
    struct OwnToolkitSettings
    {
        QTemporaryDir store;
        // Has to run before the dialog is made, since a changed path does not reach settings
        // objects that already exist.
        OwnToolkitSettings() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, store.path()); }
        ~OwnToolkitSettings()
        {
            // Points the settings back at the usual folder before the member store deletes its
            // own. The dialog is declared later and so is destroyed earlier, while the temporary
            // store is still in use.
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        }
    } settings;
    QFileDialog dialog(nullptr, QStringLiteral("Open"), folder.path(), QStringLiteral("All files (*)"));
    // A native dialog would have no Qt child widgets, and the tree view and the file model could
    // not be found below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    // Called before the dialog is shown and the folder is read, so the widths must still fit once
    // the files have arrived.
    DialogPrompt::fitFileDialogColumns(dialog);
    auto* files = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(files, nullptr);
    // Listens before the dialog is shown, so a folder that loads quickly is not missed.
    QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
    dialog.show();
    // Waits only while the two files are not listed yet. The spy waits for a further signal, so
    // after a finished load it would use up the full five seconds.
    if (files->rowCount(files->index(folder.path())) < 2)
        loaded.wait(5000);
    QApplication::processEvents();
    // Each detail column as wide as its title and contents, and all of it inside the view.
    QHeaderView* header = view->header();
    // Column 0 holds the file name and may be cut short; the checks are for the details after it.
    for (int column = 1; column < header->count(); ++column) {
        SCOPED_TRACE(column);
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column));
        // QTreeView makes this method protected, while its base class has it public, hence the
        // cast.
        EXPECT_GE(header->sectionSize(column), static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column));
        EXPECT_GE(header->sectionViewportPosition(column), 0);
        // Together with the line above, this means that the whole column can be seen without
        // scrolling sideways.
        EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSize(column), view->viewport()->width());
    }
    dialog.grab().save(screenshotPath(QStringLiteral("file-dialog-") + QLatin1String(l.code)),
                       "PNG");
}

// The code becomes the last part of each test's name. GoogleTest needs these to be unique and made
// of letters, digits or underscores, which holds for a new row such as "fr" but not for "pt-BR".
INSTANTIATE_TEST_SUITE_P(Languages, BuiltInNames, ::testing::ValuesIn(Languages),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.code); });

} // namespace
