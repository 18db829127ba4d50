// The track header rows: outline numbers and nesting frames, the selected band, and renaming a
// track through the header's inline editor as one undo step on the show tree.

#include "tests/app/timeline/items/support/itemsfixture.h"
#include "tests/app/timeline/support/guienvironment.h"

#include "app/timeline/items/tracklistdelegate.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using namespace KXItemsTest;
using TimeLine::TrackListDelegate;

namespace {

TrackListDelegate& delegateOf(ItemsFixture& f)
{
    auto* d = qobject_cast<TrackListDelegate*>(f.headers->itemDelegate());
    EXPECT_NE(d, nullptr);
    return *d;
}

constexpr int kWidth = 160;
const QColor kBackground(40, 40, 40);

// Header row `row` painted alone on a dark ground with a white pen on entry, at the top left.
QImage paintHeader(ItemsFixture& f, int row, QStyle::State state = QStyle::State_None)
{
    const int h = f.view->rowHeight() + 1;
    QImage image(kWidth, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, kWidth, h);
    option.state = state;
    delegateOf(f).paint(&painter, option, f.headers->model()->index(row, 0));
    return image;
}

// The first column holding a bright (text) pixel in rows 5 .. 20, right of the outermost frame's
// white edge; -1 when none.
int firstTextColumn(const QImage& image)
{
    for (int x = 4; x < image.width(); ++x)
        for (int y = 5; y < 20; ++y)
            if (qGray(image.pixel(x, y)) > 200)
                return x;
    return -1;
}

} // namespace

// The outline of each row of the fixture, and the walk's ends: the outermost group, a track
// outside it, and a detached one.
TEST(TrackListDelegate, OutlineNumbers)
{
    ItemsFixture f;
    // A second group inside Main, after A: its first track is "2.1.".
    auto* second = new KX::TrackGroup;
    f.w.main->insertChild(1, second);
    KX::Track* named = addTrack(*second, "name");
    KX::Track* after = addTrack(*second, "after");
    KX::Track detached;
    struct Case
    {
        const char* name;
        const KX::ShowFileItem* track;
        const KX::ShowFileItem* outermost;
        QString prefix;
        std::vector<std::pair<bool, bool>> flags; // (first, last), innermost first
    };
    const Case cases[] = {
        {"A", f.w.a, f.w.main, "1. ", {{true, false}}},
        {"first of the second group", named, f.w.main, "2.1. ", {{true, false}, {false, false}}},
        {"last of the second group", after, f.w.main, "2.2. ", {{false, true}, {false, false}}},
        {"C, only track of the nested group", f.w.c, f.w.main, "4.1. ", {{true, true}, {false, false}}},
        {"D, last of Main", f.w.d, f.w.main, "5. ", {{false, true}}},
        {"the outermost group itself", f.w.main, f.w.main, " ", {}},
        // The walk ends at an item without parent.
        {"detached", &detached, f.w.main, " ", {}},
    };
    for (const Case& c : cases) {
        const auto levels = TrackListDelegate::outlineLevels(c.track, c.outermost);
        EXPECT_EQ(TrackListDelegate::outlinePrefix(levels), c.prefix) << c.name;
        std::vector<std::pair<bool, bool>> flags;
        for (const auto& level : levels)
            flags.emplace_back(level.first, level.last);
        EXPECT_EQ(flags, c.flags) << c.name;
    }
    // Without the outermost group on the way (or none at all) the walk ends at the root: one
    // level per item from A up to the root's child.
    for (const KX::ShowFileItem* outermost :
         {static_cast<const KX::ShowFileItem*>(second), static_cast<const KX::ShowFileItem*>(nullptr)}) {
        const auto levels = TrackListDelegate::outlineLevels(f.w.a, outermost);
        EXPECT_EQ(int(levels.size()), f.w.a->levelsBelow(f.w.root.get()));
        EXPECT_TRUE(TrackListDelegate::outlinePrefix(levels).endsWith(QStringLiteral(".1.1. ")));
    }
    // The header of the first track of the second group reads "2.1. name".
    ASSERT_EQ(f.view->trackAtRow(1), named);
    EXPECT_EQ(TrackListDelegate::outlinePrefix(TrackListDelegate::outlineLevels(named, f.w.main)) +
                  QString::fromStdString(named->name()),
              QStringLiteral("2.1. name"));
}

// Text 3 + 10 pixels in per level; frames rounded at a group's first and last rows only; the
// separator under every track of the innermost group but its last.
TEST(TrackListDelegate, FramesAndTextByNesting)
{
    ItemsFixture f;
    addTrack(*f.w.nested, "C2");
    f.view->rebuildRows();
    // Rows: A "1.", B "2.", C "3.1.", C2 "3.2.", D "4.".
    const int bottom = f.view->rowHeight();
    struct Case
    {
        const char* name;
        int row;
        int textLeft;       // the text rectangle's left edge
        bool roundedTop;    // the outermost frame's corner leaves (0, 0) bare
        bool roundedBottom; // and (0, bottom)
        bool separator;     // grey line along the bottom from the innermost frame's left edge on
    };
    const Case cases[] = {
        {"A: first of Main", 0, 13, true, false, true},
        {"B: between", 1, 13, false, false, true},
        {"C: first of the nested group", 2, 23, false, false, true},
        {"C2: last of the nested group", 3, 23, false, false, false},
        {"D: last of Main", 4, 13, false, true, false},
    };
    for (const Case& c : cases) {
        const QImage image = paintHeader(f, c.row);
        if (c.row == 2)
            EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(image.scaled(image.size() * 4),
                                                          QStringLiteral("header-row")));
        const int x = firstTextColumn(image);
        EXPECT_GE(x, c.textLeft) << c.name;
        EXPECT_LE(x, c.textLeft + 3) << c.name;
        EXPECT_EQ(image.pixelColor(0, 0) == kBackground, c.roundedTop) << c.name;
        EXPECT_EQ(image.pixelColor(0, bottom) == kBackground, c.roundedBottom) << c.name;
        // The outermost frame's straight edge in the middle of the row, in the pen on entry.
        EXPECT_GT(qGray(image.pixel(0, bottom / 2)), 100) << c.name;
        // (A rounded bottom of an inner frame is grey too, but leaves its corner bare.)
        EXPECT_EQ(image.pixelColor(11, bottom) == QColor(127, 127, 127), c.separator) << c.name;
    }
}

TEST(TrackListDelegate, SelectedRowsCarryTheOrangeBand)
{
    ItemsFixture f;
    const QImage plain = paintHeader(f, 0);
    const QImage selected = paintHeader(f, 0, QStyle::State_Selected);
    // A fifth of the way down, right of the text.
    const QColor p = plain.pixelColor(140, 8);
    const QColor s = selected.pixelColor(140, 8);
    EXPECT_GT(s.red(), p.red() + 60);
    EXPECT_GT(s.red(), s.blue() + 60);
    EXPECT_LT(std::abs(p.red() - p.blue()), 4);
}

// The editor stands after the outline prefix; what is typed renames the track in the show tree
// as one undo step, and the header's own model keeps nothing.
TEST(TrackListDelegate, RenamingThroughTheHeader)
{
    ItemsFixture f;
    f.headers->resize(200, 300);
    f.headers->show();
    TrackListDelegate& d = delegateOf(f);
    const QModelIndex header = f.headers->model()->index(2, 0); // C: "3.1. "
    QStyleOptionViewItem option;
    option.rect = f.headers->visualRect(header);
    std::unique_ptr<QWidget> editor(d.createEditor(f.headers->viewport(), option, header));
    auto* line = qobject_cast<QLineEdit*>(editor.get());
    ASSERT_NE(line, nullptr);
    d.updateEditorGeometry(line, option, header);
    const int prefix = QFontMetrics(f.headers->viewport()->font()).horizontalAdvance(QStringLiteral("3.1. "));
    EXPECT_EQ(line->geometry().left(), option.rect.left() + prefix + 20 - 1);
    EXPECT_EQ(line->geometry().top(), option.rect.top() + 2);
    EXPECT_EQ(line->height(), 20);
    d.setEditorData(line, header);
    EXPECT_EQ(line->text(), QStringLiteral("C"));
    editor.reset();

    // Through the list's own editing: typed, then Return, in a window whose Return plays.
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    f.headers->setParent(&window);
    layout->addWidget(f.headers.get());
    QAction play(QStringLiteral("Play"), &window);
    play.setShortcut(Qt::Key_Return);
    window.addAction(&play);
    int played = 0;
    QObject::connect(&play, &QAction::triggered, [&] { ++played; });
    window.show();
    QApplication::setActiveWindow(&window);
    const int steps = f.stack()->count();
    f.headers->edit(header);
    auto* open = f.headers->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(open, nullptr);
    open->selectAll();
    QTest::keyClicks(open, QStringLiteral("Lead"));
    QTest::keyClick(open, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(f.w.c->name(), "Lead");
    ASSERT_EQ(f.stack()->count(), steps + 1);
    EXPECT_FALSE(f.headers->model()->data(f.headers->model()->index(2, 0), Qt::EditRole).isValid());
    EXPECT_EQ(played, 0);
    f.stack()->undo();
    EXPECT_EQ(f.w.c->name(), "C");
    // Return outside the editor still plays.
    QTest::keyClick(f.headers->viewport(), Qt::Key_Return);
    EXPECT_EQ(played, 1);
    f.headers->setParent(nullptr);
}

// The view fills an open editor again when its row changes (another track renamed, an undo):
// the name being typed stays until Return stores it.
TEST(TrackListDelegate, AnOpenEditorKeepsTheTypingOverARefill)
{
    ItemsFixture f;
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    f.headers->setParent(&window);
    layout->addWidget(f.headers.get());
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QModelIndex header = f.headers->model()->index(2, 0);
    const int steps = f.stack()->count();
    f.headers->edit(header);
    auto* open = f.headers->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(open, nullptr);
    open->setFocus();
    open->selectAll();
    QTest::keyClicks(open, QStringLiteral("Lea"));
    delegateOf(f).setEditorData(open, header);
    EXPECT_EQ(open->text(), QStringLiteral("Lea"));
    QTest::keyClick(open, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(f.w.c->name(), "Lea");
    EXPECT_EQ(f.stack()->count(), steps + 1);
    f.headers->setParent(nullptr);
}

// However deep the nesting, the name keeps room in the row.
TEST(TrackListDelegate, DeepNestingKeepsTheNameInTheRow)
{
    ItemsFixture f;
    KX::TrackGroup* g = f.w.nested;
    for (int i = 0; i < 20; ++i) {
        auto* next = new KX::TrackGroup;
        g->appendChild(next);
        g = next;
    }
    addTrack(*g, "Deep");
    f.view->rebuildRows();
    const int row = f.view->rowOfTrack(static_cast<const KX::Track*>(g->child(0)));
    ASSERT_GE(row, 0);
    const QImage image = paintHeader(f, row);
    const int x = firstTextColumn(image);
    EXPECT_GE(x, 0);
    EXPECT_LE(x, kWidth - 30);
}
