// The laser font library: which files make fonts, their names and their order; the font list
// draws laser rows as yellow strokes on black.
#include "tests/app/showtree/support/alltypes.h"
#include "tests/app/showtree/support/guienvironment.h"

#include "app/showtree/showfileitembytes.h"
#include "app/showtree/showfilemodel.h"
#include "app/widgets/laserfonts/laserfontcombobox.h"
#include "app/widgets/laserfonts/laserfontlibrary.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/laserfont.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/sequencefolder.h"
#include "engine/model/showfile.h"
#include "tests/support/recordingprompt.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A font whose only glyph "a" is one diagonal stroke.
std::unique_ptr<KX::Sequence> strokeFont()
{
    auto font = std::make_unique<KX::Sequence>();
    // A new sequence already has a layer as its first child; the strokes below are put on it.
    auto* drawing = dynamic_cast<KX::Layer*>(font->layers()->child(0));
    for (const char* name : {"a", "SPACE"}) {
        auto* frame = new KX::Frame;
        frame->setName(name);
        font->frames()->appendChild(frame);
        auto* strokes = new KX::VectorObject;
        auto path = std::make_unique<KX::Path>();
        // Two nodes make one line from (0, 0) to (20000, 30000).
        for (double v : {0.0, 20000.0}) {
            KX::PathNode n;
            n.x = v;
            n.y = v * 1.5;
            // The stroke itself is white, so yellow in the font list can't come from the font's
            // own colours.
            n.colourIn = n.colourOut = 0xffffffffu;
            path->appendNode(n);
        }
        strokes->appendPath(std::move(path));
        frame->appendChild(strokes);
        strokes->setLayer(drawing);
    }
    return font;
}

// Gives each test a fresh temporary directory with three font folders, an empty show file with its
// model, and a prompt that records messages instead of asking.
class LaserFontLibrary : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        KXShowTreeTest::registerShowTreeTypes();
        root = std::make_unique<KX::ShowFile>();
        model = std::make_unique<ShowFileModel>(root.get());
        model->setPrompt(&prompt);
        ASSERT_TRUE(dir.isValid());
        for (const char* sub : {"builtin", "app", "user"})
            QDir(dir.path()).mkpath(QLatin1String(sub));
        // The braces fill the struct by position, so the paths must stay in the order of its
        // fields.
        folders = {dir.filePath(QStringLiteral("builtin")), dir.filePath(QStringLiteral("app")),
                   dir.filePath(QStringLiteral("user"))};
    }
    void TearDown() override
    {
        // Explicit resets are needed because members are destroyed in reverse order of
        // declaration: the prompt would go before the model that was given it, and the model
        // before the tree it was built on.
        root.reset();
        model.reset();
    }

    // Stores the items one after another in a single container file. The ASSERT macros need a void
    // function, and a failure leaves this helper but not the calling test.
    void write(const QString& folder, const QString& name, const std::vector<const KX::ShowFileItem*>& items)
    {
        KX::BlockFile file;
        const QString path = folder + QLatin1Char('/') + name;
        ASSERT_EQ(file.create(QFile::encodeName(path).toStdString(), "KXFO", ShowFileItemBytes::containerKeys()), 0);
        for (const KX::ShowFileItem* item : items)
            item->write(file);
        // Closing is checked as well, so a file that could not be finished is reported here and
        // not as a missing font later.
        ASSERT_EQ(file.close(), 0);
    }

    static std::vector<std::string> names(const KX::ShowFileItem& library)
    {
        std::vector<std::string> out;
        for (const KX::ShowFileItem* child : library.children())
            out.push_back(child->storedName());
        return out;
    }

    QTemporaryDir dir;
    LaserFontFolders folders;
    std::unique_ptr<KX::ShowFile> root;
    std::unique_ptr<ShowFileModel> model;
    KXTest::RecordingPrompt prompt;
};

// Folder order comes before name order, which is why "a user" is last. A name ends at the first
// dot, so "beta.v2.kxf" gives a second "beta".
TEST_F(LaserFontLibrary, BuiltInThenApplicationThenUserEachByFileName)
{
    auto font = strokeFont();
    KX::LaserFont wrapped;
    // A font wrapped in a LaserFont counts like a bare sequence; the library is expected to hold
    // the sequence inside.
    wrapped.appendChild(strokeFont().release());
    KX::LaserFont empty;
    KX::Frame notAFont;
    write(folders.user, QStringLiteral("a user.kxf"), {font.get()});
    write(folders.application, QStringLiteral("zeta.kxf"), {font.get()});
    write(folders.application, QStringLiteral("beta.v2.kxf"), {&wrapped});
    // The wrapper without a sequence and the lone frame in the next file both yield no entry.
    write(folders.application, QStringLiteral("hollow.kxf"), {&empty});
    write(folders.application, QStringLiteral("frame.kxf"), {&notAFont});
    // Two fonts in one file still yield a single "zz".
    write(folders.builtIn, QStringLiteral("zz.kxf"), {font.get(), font.get()});
    write(folders.builtIn, QStringLiteral("beta.kxf"), {font.get()});
    write(folders.builtIn, QStringLiteral("ignored.txt"), {font.get()});

    // The caller owns the returned library. As a local it is destroyed before TearDown drops the
    // model it was loaded with.
    std::unique_ptr<KX::ShowFileItem> all(loadLaserFontLibrary(false, model.get(), folders));
    // Sibling names stay unique in the tree, so the second "beta" is counted up.
    EXPECT_EQ(names(*all), (std::vector<std::string>{"beta", "zz", "beta #1", "zeta", "a user"}));
    for (const KX::ShowFileItem* child : all->children())
        EXPECT_NE(dynamic_cast<const KX::Sequence*>(child), nullptr);
    std::unique_ptr<KX::ShowFileItem> builtIn(loadLaserFontLibrary(true, model.get(), folders));
    EXPECT_EQ(names(*builtIn), (std::vector<std::string>{"beta", "zz"}));
    // Files without a usable font are passed over without a message to the user.
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(LaserFontLibrary, AFileThatIsNoContainerLeavesTheOthers)
{
    auto font = strokeFont();
    write(folders.user, QStringLiteral("good.kxf"), {font.get()});
    // By name "bad.kxf" comes before "good.kxf", so the loader has to carry on after the failure
    // to reach the good one.
    QFile bad(folders.user + QStringLiteral("/bad.kxf"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a container");
    bad.close();
    std::unique_ptr<KX::ShowFileItem> all(loadLaserFontLibrary(false, model.get(), folders));
    EXPECT_EQ(names(*all), std::vector<std::string>{"good"});
    // Missing folders give nothing.
    std::unique_ptr<KX::ShowFileItem> none(loadLaserFontLibrary(false, model.get(), LaserFontFolders{}));
    // The result is an empty library, not a null pointer, so callers can use it without a check.
    EXPECT_EQ(none->childCount(), 0u);
}

TEST_F(LaserFontLibrary, LaserRowsShowYellowStrokesOnBlack)
{
    // Declared before the combo box, so that it outlives the box that is given a pointer to it.
    KX::SequenceFolder library;
    KX::Sequence* font = strokeFont().release();
    font->setName("aaaa");
    library.appendChild(font);
    LaserFontComboBox combo;
    combo.setFontLibrary(&library);
    ASSERT_GE(combo.count(), 1);
    QImage image(200, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // The popup is not opened, so the fields a view would normally fill in are set by hand.
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.font = combo.font();
        option.palette = combo.palette();
        combo.view()->itemDelegate()->paint(&painter, option, combo.model()->index(0, 0));
    }
    int yellow = 0, black = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 30; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Blended stroke edges count as yellow too, while the white start colour fails on blue
            // and black fails on red and green.
            yellow += c.red() > 120 && c.green() > 120 && c.blue() < 60;
            black += c == Qt::black;
        }
    image.save(dir.filePath(QStringLiteral("laserfontrow.png")));
    EXPECT_GT(yellow, 10);
    // The image began white, so black pixels must have been painted by the delegate. Columns 30 to
    // 199 over 24 rows make 4080 pixels, of which more than 1000 must be black.
    EXPECT_GT(black, 1000);
}

TEST_F(LaserFontLibrary, AnotherLibraryWithoutTheCurrentFontAnnouncesItsFirstFontOnce)
{
    const auto libraryOf = [](std::initializer_list<const char*> fonts) {
        auto library = std::make_unique<KX::SequenceFolder>();
        for (const char* name : fonts) {
            KX::Sequence* font = strokeFont().release();
            font->setName(name);
            library->appendChild(font);
        }
        return library;
    };
    struct Case
    {
        const char* current;
    };
    // "first" and "third" both head their library, so the row can stay the same while the font
    // changes; a signal tied to the row number alone would be missed. "second" covers the case
    // where the row changes too.
    const Case cases[] = {{"first"}, {"second"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        const auto before = libraryOf({"first", "second"});
        const auto after = libraryOf({"third", "fourth"});
        LaserFontComboBox combo;
        combo.setFontLibrary(before.get());
        combo.setCurrentFont(QString::fromLatin1(c.current), true);
        ASSERT_EQ(combo.currentText(), QLatin1String(c.current));
        // The spy starts after the current font is chosen, so it counts just what the change of
        // library emits.
        QSignalSpy spy(&combo, &LaserFontComboBox::currentFontChanged);
        combo.setFontLibrary(after.get());
        // One signal is required before its arguments are read; an intermediate announcement
        // during the refill would make it two.
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("third"));
        EXPECT_TRUE(spy.at(0).at(1).toBool());
        EXPECT_EQ(combo.currentText(), QStringLiteral("third"));
    }
}

} // namespace
