/*
 * Drives ShowFileModel::loadFile over containers, frame formats, palettes, gradients and SVG
 * drawings, and checks the static suffix helpers that go with it. Inputs are fixture copies,
 * literal bytes or containers built on the spot in a temporary directory, save for one optional
 * gradient read from the system. The load() helper turns the raw result into an owned pointer, and
 * the tests then check its type, name and content, with null meaning that nothing was loaded.
 * Messages collect in a shared recording prompt during a test, so the expected message counts
 * depend on the order of the loads.
 */
#include "app/showtree/showfileitembytes.h"
#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/colorpalette.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/gradient.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/palettecolor.h"
#include "engine/model/show.h"
#include "engine/model/showfile.h"
#include "engine/model/typeids.h"
#include "tests/app/showtree/support/alltypes.h"
#include "tests/app/showtree/support/guienvironment.h"
#include "tests/support/recordingprompt.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zlib.h>

#include <memory>
#include <unistd.h>

namespace {

using KX::ShowFileItem;
namespace T = KX::TypeId;

const std::string dataDir = KX_TEST_DATA_DIR;

// gtest builds a new instance for each test, so the directory, model and message list start empty
// every time and file names can be reused between tests.
class FileLoader : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Runs before each test in the same process, so the registration has to bear being
        // repeated.
        KXShowTreeTest::registerShowTreeTypes();
        root = std::make_unique<KX::ShowFile>();
        model = std::make_unique<ShowFileModel>(root.get());
        model->setPrompt(&prompt);
        // A fatal failure here keeps the test body from running, but TearDown() still runs.
        ASSERT_TRUE(dir.isValid());
    }
    // The root goes first, its observer still there, as the program tears down.
    void TearDown() override
    {
        // Left to the destructor, the members would go in reverse order of declaration, the model
        // before the root. The explicit resets turn that round, so keep both and keep their order.
        root.reset();
        model.reset();
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Returns the full path, so a call can be nested directly inside load().
    QString write(const QString& name, const std::string& bytes) const
    {
        KXTest::writeFile(path(name).toStdString(), bytes);
        return path(name);
    }
    // The target name matters as much as the content: the suffix selects the reader, and the part
    // before the first dot usually becomes the name of the loaded object.
    QString copy(const std::string& fixture, const QString& name) const
    {
        return write(name, KXTest::readFile(dataDir + "/" + fixture));
    }
    // A container file of the program's key holding the objects as top-level blocks.
    QString container(const QString& name, const std::string& magic, const std::vector<const ShowFileItem*>& items) const
    {
        // The checks are EXPECT and not ASSERT because the function returns a value, and gtest's
        // ASSERT macros only work in functions returning void. An empty item list gives a
        // container with no objects in it.
        KX::BlockFile file;
        EXPECT_EQ(file.create(QFile::encodeName(path(name)).toStdString(), magic, ShowFileItemBytes::containerKeys()), 0);
        for (const ShowFileItem* item : items)
            item->write(file);
        EXPECT_EQ(file.close(), 0);
        return path(name);
    }

    // Takes ownership of the raw pointer that loadFile() returns. With quiet set, problems are not
    // reported to the prompt.
    std::unique_ptr<ShowFileItem> load(const QString& file, bool quiet = false) const
    {
        return std::unique_ptr<ShowFileItem>(model->loadFile(file, quiet));
    }

    static KX::Show show(const std::string& name)
    {
        KX::Show s;
        s.setName(name);
        return s;
    }

    QTemporaryDir dir;
    std::unique_ptr<KX::ShowFile> root;
    std::unique_ptr<ShowFileModel> model;
    KXTest::RecordingPrompt prompt;
};

// Zero stands for three cases: the item is not a Sequence, it has no frames object, or that object
// has no children. A result above zero therefore also proves the type.
unsigned frameCount(const ShowFileItem& item)
{
    const auto* animation = dynamic_cast<const KX::Sequence*>(&item);
    return animation && animation->frames() ? animation->frames()->childCount() : 0;
}

} // namespace

// The suffix is what follows the last dot, in lower case, except that "svg.gz" is kept whole. The
// base name ends at the first dot and keeps its case, so "tour.part2.ild" gives "ild" and "tour",
// and "part2" appears in neither. Dots in directory names do not count, as "folder.d" shows.
TEST_F(FileLoader, SuffixesAndBaseNames)
{
    struct Case
    {
        const char* name;
        const char* suffix;
        const char* base;
    } cases[] = {
        {"show.kxc", "kxc", "show"},       {"SHOW.KXC", "kxc", "SHOW"},
        {"a.b.kxc", "kxc", "a"},           {"tour.part2.ild", "ild", "tour"},
        {"drawing.svg.gz", "svg.gz", "drawing"}, {"DRAWING.SVG.GZ", "svg.gz", "DRAWING"},
        {"x.gz", "gz", "x"},               {"noextension", "", "noextension"},
        {"/some/folder.d/file.pal", "pal", "file"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShowFileModel::fileSuffix(c.name), QString(c.suffix)) << c.name;
        EXPECT_EQ(ShowFileModel::fileBaseName(c.name), QString(c.base)) << c.name;
    }
}

// Acceptance depends on the pair of suffix and target type: "pic" suits a Sequence or a Frame but
// not a SequenceFolder. The comparison is case-sensitive, so "KXC" is refused and callers must
// pass a lower-case suffix, as fileSuffix() returns it.
TEST_F(FileLoader, AcceptedSuffixesByTarget)
{
    struct Case
    {
        uint32_t type;
        const char* suffix;
        bool accepted;
    } cases[] = {
        {T::Sequence, "ild", true},          {T::Frames, "svg.gz", true},       {T::Sequence, "kxa", true},
        {T::Sequence, "pic", true},          {T::SequenceFolder, "pic", false}, {T::SequenceFolder, "mt2", true},
        {T::ColorPalette, "pal", true},      {T::PaletteFolder, "hep", true},   {T::ColorPalette, "ggr", false},
        {T::Frame, "pic", true},             {T::Frame, "ild", false},          {T::Show, "mtm", true},
        {T::Patterns, "kxc", true},          {T::Patterns, "KXC", false},       {T::GradientCollection, "ggr", true},
        {T::Gradient, "ggr", true},          {T::Gradient, "kxg", true},        {T::GradientCollection, "kxg", true},
        {T::Gradient, "GGR", false},         {T::Track, "ild", false},          {T::Sequence, "svgz", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShowFileModel::acceptsFileSuffix(c.suffix, c.type), c.accepted) << std::hex << c.type << " " << c.suffix;
}

TEST_F(FileLoader, ContainersYieldTheirFirstObject)
{
    // The table below stores the addresses of these two shows, so they must outlive it.
    const KX::Show a = show("A"), b = show("B");
    struct Case
    {
        QString file;
        std::string magic;
        std::vector<const ShowFileItem*> items;
        const char* expectedName; // null: nothing loads
    } cases[] = {
        {"show.kxc", "KXCO", {&a}, "A"},
        {"SHOW.KXC", "KXCO", {&a}, "A"},        // the suffix is lower-cased
        {"a.b.kxc", "KXCO", {&b}, "B"},
        {"two.kxc", "KXCO", {&a, &b}, "A"},     // only the first object
        {"none.kxc", "KXCO", {}, nullptr},      // no object
        {"any.kxa", "ABCD", {&b}, "B"},         // any magic, no type check
        {"right.kxp", "KXPA", {&a}, "A"},
        {"wrong.kxp", "KXCO", {&a}, nullptr},   // the palette suffix wants its magic
        {"plain.mt2", "KXCO", {&a}, nullptr},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<ShowFileItem> item = load(container(c.file, c.magic, c.items));
        if (!c.expectedName) {
            EXPECT_EQ(item, nullptr) << c.file.toStdString();
            continue;
        }
        ASSERT_NE(item, nullptr) << c.file.toStdString();
        EXPECT_EQ(item->name(), c.expectedName);
        EXPECT_EQ(item->typeId(), static_cast<int>(T::Show));
        // The result comes back detached, with neither parent nor model, which is what lets load()
        // hold it in a unique_ptr.
        EXPECT_EQ(item->parent(), nullptr);
        EXPECT_EQ(item->itemModel(), nullptr);
    }
    // A file that is no container at all.
    EXPECT_EQ(load(write("junk.kxc", "not a container")), nullptr);
    // Containers that yield nothing fail silently, even though these loads were not quiet. Missing
    // or unreadable files, by contrast, do produce a message.
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(FileLoader, ContainersWithADamagedLengthInsideLoadNothing)
{
    // A show whose name length runs past its data: the reader would build an unnamed, empty show.
    const KX::Show whole = show("Gala");
    KX::BlockFile file;
    ASSERT_EQ(file.create(QFile::encodeName(path("damaged.kxc")).toStdString(), "KXCO",
                          ShowFileItemBytes::containerKeys()),
              0);
    // The block is written by hand with the show's own type and version byte, so that only the
    // name length is at fault.
    file.beginBlock(T::Show, whole.version() & 0xFF);
    // Announces 1000 bytes of name, while only the four of "Gala" follow before the block ends.
    file.writeUInt32(1000);
    file.writeBytes("Gala", 4);
    file.endBlock();
    ASSERT_EQ(file.close(), 0);
    EXPECT_EQ(load(path("damaged.kxc")), nullptr);
    // The same show written whole still loads.
    const std::unique_ptr<ShowFileItem> item = load(container("whole.kxc", "KXCO", {&whole}));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name(), "Gala");
}

TEST_F(FileLoader, Mt2FilesTakeTheBaseNameWhenTheSecondChildIsUnnamed)
{
    KX::Sequence animation; // children: frames, layers, palette, gradients; all named
    animation.setName("Stored");
    // child(1) is read below, so there must be at least two children.
    ASSERT_GE(animation.childCount(), 2u);
    std::unique_ptr<ShowFileItem> named = load(container("kept.mt2", "MT2 ", {&animation}));
    ASSERT_NE(named, nullptr);
    // The expected name follows from the second child of the object that was written: if that
    // child is unnamed, the base name "kept" replaces the stored one, otherwise "Stored" survives.
    EXPECT_EQ(named->name(), animation.child(1)->name().empty() ? "kept" : "Stored");

    KX::Show one = show("One");
    std::unique_ptr<ShowFileItem> few = load(container("few.mt2", "MT2 ", {&one}));
    ASSERT_NE(few, nullptr);
    // With fewer than two children there is no second child to look at, so the stored name must
    // stay and "few" must not replace it.
    if (few->childCount() < 2)
        EXPECT_EQ(few->name(), "One");
}

// Messages are never cleared here, so each failing load that is not quiet adds one and the indices
// 0, 1 and 2 follow the order of the steps.
TEST_F(FileLoader, FileChecksAndQuiet)
{
    const QString missing = path("missing.kxc");
    EXPECT_EQ(load(missing, true), nullptr);
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_EQ(load(missing), nullptr);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].title, "Error loading file");
    // This text carries the path as it was passed in, whereas the two later messages use the
    // canonical path. QFileInfo::canonicalFilePath() returns an empty string for a file that does
    // not exist.
    EXPECT_EQ(prompt.messages[0].text, QString("File %1 does not exist.").arg(missing));

    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.kxc"));
    EXPECT_EQ(load(path("folder.kxc")), nullptr);
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[1].text,
              QString("%1 is not a valid file.").arg(QFileInfo(path("folder.kxc")).canonicalFilePath()));

    // Root can read a file whatever its permission bits say, so the check only makes sense for
    // other users.
    if (geteuid() != 0) {
        const QString locked = write("locked.kxc", "x");
        QFile::setPermissions(locked, QFileDevice::WriteOwner);
        EXPECT_EQ(load(locked), nullptr);
        ASSERT_EQ(prompt.messages.size(), 3u);
        EXPECT_EQ(prompt.messages[2].text,
                  QString("No Permission to read file %1.").arg(QFileInfo(locked).canonicalFilePath()));
    }
}

TEST_F(FileLoader, FrameFormatsMakeAnimationsNamedAfterTheFile)
{
    struct Case
    {
        std::string fixture;
        QString name;
        const char* expectedName;
    } cases[] = {
        {"geometry/foreign/ilda_code0.ild", "tour.part2.ild", "tour"},
        {"geometry/foreign/ilda_code5.ild", "TRUE.ILD", "TRUE"},
        {"geometry/foreign/pic_a.pic", "pic_a.pic", "pic_a"},
        {"geometry/foreign/cat_sections.cat", "cat_sections.cat", "cat_sections"},
        {"geometry/foreign/ani_two.ani", "ani_two.ani", "Spinner"}, // an ANI file names its animation
        {"geometry/foreign/heb_two.heb", "heb_two.heb", "heb_two"},
        {"geometry/foreign/qzr_curves.qzr", "qzr_curves.qzr", "qzr_curves"},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<ShowFileItem> item = load(copy(c.fixture, c.name));
        ASSERT_NE(item, nullptr) << c.name.toStdString();
        EXPECT_EQ(item->typeId(), static_cast<int>(T::Sequence));
        EXPECT_EQ(item->name(), c.expectedName);
        EXPECT_GT(frameCount(*item), 0u) << c.name.toStdString();
    }
    EXPECT_TRUE(prompt.messages.empty());

    // A PIC file fills one frame named after the file and takes the LDS default palette.
    const std::unique_ptr<ShowFileItem> pic = load(copy("geometry/foreign/pic_b.pic", "b.pic"));
    ASSERT_EQ(frameCount(*pic), 1u);
    // frameCount() returned 1, which requires its dynamic_cast to Sequence to succeed, so the
    // static_cast is valid.
    auto* animation = static_cast<KX::Sequence*>(pic.get());
    EXPECT_EQ(animation->frames()->child(0)->name(), "b");
    const ShowFileItem* palette = animation->firstChildOfType(T::ColorPalette);
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->name(), "LDS Default Color Palette");
    EXPECT_EQ(palette->childCount(), 11u);
}

// The inputs come from the fuzzing corpus in the source tree, not from the test data directory.
// Only a successful load and the resulting type are checked.
TEST_F(FileLoader, FraFilesReadWithTheSystemFontCallback)
{
    const std::string corpus = std::string(KX_SOURCE_DIR) + "/tests/fuzz/corpus/fra/";
    for (const char* fixture : {"one_line.fra", "every_record.fra"}) {
        const QString file = write(fixture, KXTest::readFile(corpus + fixture));
        const std::unique_ptr<ShowFileItem> item = load(file);
        ASSERT_NE(item, nullptr) << fixture;
        EXPECT_EQ(item->typeId(), static_cast<int>(T::Sequence));
    }
}

TEST_F(FileLoader, EmptyAnimationsAndFilesThatLoadNothing)
{
    // The content is not a valid file of either kind, yet an object named after the file still
    // comes back, with no frames in it.
    for (const char* name : {"x.wav", "x.mlf"}) {
        const std::unique_ptr<ShowFileItem> item = load(write(name, "whatever"));
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->name(), "x");
        EXPECT_EQ(frameCount(*item), 0u);
    }
    // Accepted for drops, but no reader: nothing, and no message.
    for (const char* name : {"x.lds", "x.mot", "x.pho", "x.ulf", "x.ltf", "x.xmb", "x.seq", "x.shw", "x.mtm", "x.txt"})
        EXPECT_EQ(load(write(name, "whatever")), nullptr) << name;
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(FileLoader, PalettesAndGradients)
{
    struct Case
    {
        std::string hexFixture;
        QString name;
        // Null where the format stores its own name, in which case the test only checks that the
        // file's base name was not used.
        const char* expectedName;
        // A lower bound, since the palette may hold more entries than the file supplies.
        unsigned colours;
    } cases[] = {
        {"geometry/palettes/three_entries.pal.hex", "mine.pal", "mine", 3},
        {"geometry/palettes/three_entries.rgb.hex", "mine.rgb", "mine", 3},
        {"geometry/palettes/three_entries.kxb.hex", "mine.rcb", nullptr, 3},
    };
    for (const Case& c : cases) {
        // The binary fixtures are kept as hex text and turned back into bytes before being written
        // under the name to be loaded.
        const QString file = write(c.name, KXTest::bytesFromHexText(KXTest::readFile(dataDir + "/" + c.hexFixture)));
        const std::unique_ptr<ShowFileItem> item = load(file);
        ASSERT_NE(item, nullptr) << c.name.toStdString();
        EXPECT_EQ(item->typeId(), static_cast<int>(T::ColorPalette));
        if (c.expectedName)
            EXPECT_EQ(item->name(), c.expectedName);
        else
            EXPECT_NE(item->name(), "mine"); // the name stored in the file
        EXPECT_GE(item->childCount(), c.colours) << c.name.toStdString();
    }
    const std::unique_ptr<ShowFileItem> hep =
        load(write("head.hep", KXTest::bytesFromHexText(KXTest::readFile(dataDir + "/geometry/palettes/three_entries_head.hep.hex"))));
    ASSERT_NE(hep, nullptr);
    EXPECT_EQ(hep->name(), "head");

    // GIMP gradients: the fixture and a file of the gimp-data package, named after the file.
    const std::unique_ptr<ShowFileItem> two = load(copy("geometry/gradients/two_segments.ggr", "Two.Parts.ggr"));
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->name(), "Two");
    EXPECT_EQ(static_cast<KX::Gradient*>(two.get())->segmentCount(), 2);
    const QString gimp = "/usr/share/gimp/2.0/gradients/Abstract_1.ggr";
    // Depends on an installed package, so the test goes on without this file where it is absent.
    if (QFileInfo::exists(gimp)) {
        const std::unique_ptr<ShowFileItem> abstract = load(gimp);
        ASSERT_NE(abstract, nullptr);
        EXPECT_EQ(abstract->name(), "Abstract_1");
        EXPECT_GT(static_cast<KX::Gradient*>(abstract.get())->segmentCount(), 1);
    }
    // A file the format refuses still gives an empty gradient of that name.
    const std::unique_ptr<ShowFileItem> bad = load(write("bad.ggr", "GIMP Gradient\nnonsense"));
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->name(), "bad");
    EXPECT_EQ(static_cast<KX::Gradient*>(bad.get())->segmentCount(), 0);
    EXPECT_TRUE(prompt.messages.empty());
}

// Each file is loaded twice, quietly first: that must leave the list empty, so the single message
// found afterwards can only come from the second load. Both loads return null.
TEST_F(FileLoader, ReaderErrorsAreShownUnlessQuiet)
{
    struct Case
    {
        QString name;
        std::string bytes;
        const char* title;
    } cases[] = {
        {"bad.heb", std::string(200, 'x'), "HEB Import Error"},
        {"bad.svg", KXTest::readFile(dataDir + "/geometry/foreign/broken.svg"), "SVG Import Error"},
        {"bad.svg.gz", "not gzip at all", "SVG Import Error"},
    };
    for (const Case& c : cases) {
        const QString file = write(c.name, c.bytes);
        EXPECT_EQ(load(file, true), nullptr);
        EXPECT_TRUE(prompt.messages.empty()) << c.name.toStdString();
        EXPECT_EQ(load(file), nullptr);
        ASSERT_EQ(prompt.messages.size(), 1u) << c.name.toStdString();
        EXPECT_EQ(prompt.messages[0].title, c.title);
        EXPECT_EQ(prompt.messages[0].text, "File is not valid.");
        // Without this the next case would start with a message left over, and its check after the
        // quiet load would fail.
        prompt.messages.clear();
    }
}

namespace {

// The %1 is filled in by QString::arg() with the duration of the animation. The square viewBox
// gives an aspect ratio of 1.
const char* const animatedSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 100 100">
  <rect x="10" y="10" width="50" height="50" fill="red">
    <animateColor attributeName="fill" from="red" to="blue" begin="0s" dur="%1"/>
  </rect>
</svg>
)";

std::string gzipped(const std::string& bytes)
{
    z_stream stream{};
    // Adding 16 to the window size of 15 bits makes zlib write a gzip header and trailer instead
    // of its own wrapper.
    EXPECT_EQ(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflate() is called once with Z_FINISH and reports Z_STREAM_END only if all output fitted,
    // so the buffer has room to spare for the wrapper and for data that hardly shrinks.
    std::string out(bytes.size() + 256, '\0');
    // zlib declares next_in without const by default but does not write to the input, hence the
    // const_cast.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    // Cuts the buffer down to the bytes actually produced, otherwise trailing zeros would follow
    // the gzip stream.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Returns null if no child of the layers bears the name, and also if the one that does is not a
// Layer. The pointer refers into the given animation, so it must not be used after that is gone.
const KX::Layer* svgLayer(const KX::Sequence& animation)
{
    for (const ShowFileItem* child : animation.layers()->children()) {
        if (child->name() == "SVG Import")
            return dynamic_cast<const KX::Layer*>(child);
    }
    return nullptr;
}

} // namespace

// Static drawings give one frame, animated ones a number that depends on their duration: "0.1s"
// gives 2, while "0.03s" is too short for any and still loads with its layer and aspect ratio. The
// ratio is the width of the viewBox over its height, so 400 by 20 gives 10. Compressed drawings
// must match the plain one, whatever the case of the suffix.
TEST_F(FileLoader, SvgDrawingsStaticAnimatedAndCompressed)
{
    struct Case
    {
        QString name;
        std::string bytes;
        unsigned frames;
        double aspect;
    } cases[] = {
        {"drawing.svg", KXTest::readFile(dataDir + "/geometry/foreign/drawing.svg"), 1, 2.0},
        {"wide.svg",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 400 20\"><rect width=\"400\" height=\"20\" "
         "fill=\"#00ff00\"/></svg>",
         1, 10.0},
        {"short.svg", QString(animatedSvg).arg("0.03s").toStdString(), 0, 1.0},
        {"tenth.svg", QString(animatedSvg).arg("0.1s").toStdString(), 2, 1.0},
        {"packed.svg.gz", gzipped(KXTest::readFile(dataDir + "/geometry/foreign/drawing.svg")), 1, 2.0},
        {"PACKED2.SVG.GZ", gzipped(KXTest::readFile(dataDir + "/geometry/foreign/drawing.svg")), 1, 2.0},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<ShowFileItem> item = load(write(c.name, c.bytes));
        ASSERT_NE(item, nullptr) << c.name.toStdString();
        auto* animation = static_cast<KX::Sequence*>(item.get());
        EXPECT_EQ(QString::fromStdString(item->name()), ShowFileModel::fileBaseName(c.name));
        const KX::Layer* layer = svgLayer(*animation);
        ASSERT_NE(layer, nullptr) << c.name.toStdString();
        EXPECT_EQ(layer->layerId(), 101);
        EXPECT_EQ(frameCount(*item), c.frames) << c.name.toStdString();
        EXPECT_DOUBLE_EQ(animation->frames()->aspectRatio(), c.aspect) << c.name.toStdString();
        // A frame count alone would also be met by a blank frame, so a static drawing must have
        // content in its frame as well. The "short.svg" case has no child(0) to look at.
        if (c.frames == 1)
            EXPECT_GT(animation->frames()->child(0)->childCount(), 0u) << c.name.toStdString();
    }
    EXPECT_TRUE(prompt.messages.empty());
}
