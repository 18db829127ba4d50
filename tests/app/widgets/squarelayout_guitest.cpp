/*
 * Checks a layout that keeps one item square at the origin and gives the remaining width to an
 * optional side item. Recording items take the place of real content: they report a chosen minimum
 * size, keep the last rectangle they were given and count the passes, so the tests can compare
 * exact geometry and notice a skipped pass. Ownership is tested too: the square item belongs to
 * the layout until it is taken back, while the side item stays with the caller. The fixture makes
 * sure that a QApplication exists before each test.
 */
#include "app/widgets/qsingleitemsquarelayout.h"

#include <QApplication>
#include <QSpacerItem>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Fontconfig keeps a cache for the life of the process; the leak checker need not report it.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

// Creates the QApplication on the first call, or reuses one that already exists. The arguments are
// static because QApplication keeps references to them for its whole life.
QApplication& application()
{
    static int argc = 1;
    static char name[] = "squarelayout";
    static char* argv[] = {name, nullptr};
    static QApplication* app = QCoreApplication::instance() ? nullptr : new QApplication(argc, argv);
    (void)app;
    return *qApp;
}

// A layout item that records the rectangles it is given.
class RecordingItem : public QSpacerItem
{
  public:
    // The counter behind deleted, if given, must outlive the item, because the destructor
    // increments it.
    explicit RecordingItem(QSize minimum = QSize(0, 0), int* deleted = nullptr)
        : QSpacerItem(minimum.width(), minimum.height()), m_minimum(minimum), m_deleted(deleted)
    {
    }
    ~RecordingItem() override
    {
        if (m_deleted)
            ++*m_deleted;
    }
    QSize minimumSize() const override { return m_minimum; }
    void setGeometry(const QRect& rect) override
    {
        given = rect;
        ++passes;
    }
    QRect given;
    int passes = 0;

  private:
    QSize m_minimum;
    int* m_deleted;
};

class SquareLayout : public ::testing::Test
{
  protected:
    void SetUp() override { application(); }
};

TEST_F(SquareLayout, SquareAtTheOriginAndSideItemOnTheRight)
{
    struct Case
    {
        QRect offered;
        int sideMinimumWidth; // 0: no side item
        int margin;
        QRect square;
        QRect side;
    };
    // The square's side is the smaller of the height and the width left after the spacing and the
    // side item's minimum, less the margin once. For 800x600 with a side item 250 wide that is
    // min(800 - 250 - 5, 600) = 545, and 535 with a margin of 10. The side item starts one spacing
    // further on, at 550 or 540, and reaches the offered edges; 799 and 599 are inclusive corners.
    const Case cases[] = {
        {QRect(0, 0, 400, 300), 0, 0, QRect(0, 0, 300, 300), QRect()},
        {QRect(0, 0, 800, 600), 250, 0, QRect(0, 0, 545, 545), QRect(QPoint(550, 0), QPoint(799, 599))},
        // Taller than wide: the width left over decides.
        {QRect(0, 0, 300, 900), 0, 0, QRect(0, 0, 295, 295), QRect()},
        // The offered position is not used: the square stays at the origin.
        {QRect(40, 70, 400, 300), 0, 0, QRect(0, 0, 300, 300), QRect()},
        {QRect(0, 0, 400, 300), 0, 10, QRect(0, 0, 290, 290), QRect()},
        {QRect(0, 0, 800, 600), 250, 10, QRect(0, 0, 535, 535), QRect(QPoint(540, 0), QPoint(799, 599))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offered.x() << "," << c.offered.y() << " " << c.offered.width()
                                        << "x" << c.offered.height() << " side " << c.sideMinimumWidth);
        QSingleItemSquareLayout layout(-1);
        layout.setSpacing(5);
        layout.setContentsMargins(c.margin, c.margin, c.margin, c.margin);
        auto* item = new RecordingItem;
        ASSERT_TRUE(layout.add(item));
        // Declared after the layout and so destroyed before it: the layout's destructor must not
        // touch a side item.
        std::unique_ptr<RecordingItem> side;
        if (c.sideMinimumWidth > 0) {
            side = std::make_unique<RecordingItem>(QSize(c.sideMinimumWidth, 10));
            ASSERT_TRUE(layout.addSideItem(side.get()));
        }
        layout.setGeometry(c.offered);
        EXPECT_EQ(item->given, c.square);
        EXPECT_EQ(layout.geometry(), c.square);
        if (side) {
            EXPECT_EQ(side->given, c.side);
        }
    }
}

TEST_F(SquareLayout, TheSameRectangleTwiceLaysOutOnce)
{
    QSingleItemSquareLayout layout(-1);
    layout.setSpacing(5);
    auto* item = new RecordingItem;
    layout.add(item);
    layout.setGeometry(QRect(0, 0, 400, 300));
    // Only the difference counts from here on, so the test does not fix how many passes the first
    // call makes.
    const int passes = item->passes;
    layout.setGeometry(QRect(0, 0, 400, 300));
    EXPECT_EQ(item->passes, passes);
    // The same size at another position counts as a new rectangle, although the resulting square
    // is the same.
    layout.setGeometry(QRect(10, 10, 400, 300));
    EXPECT_EQ(item->passes, passes + 1);
    EXPECT_EQ(item->given, QRect(0, 0, 300, 300));
}

TEST_F(SquareLayout, OneSquareItemOnly)
{
    int deleted = 0;
    QSingleItemSquareLayout layout(-1);
    auto* first = new RecordingItem(QSize(0, 0), &deleted);
    EXPECT_TRUE(layout.add(first));
    // Lives on the stack, so a refusing add() must leave the item to its owner, unlike addItem()
    // below.
    RecordingItem second(QSize(0, 0));
    EXPECT_FALSE(layout.add(&second));
    EXPECT_EQ(layout.itemAt(0), first);
    EXPECT_EQ(layout.count(), 1);
    // The layout machinery hands items over for good: a refused one is deleted, not leaked.
    layout.addItem(new RecordingItem(QSize(0, 0), &deleted));
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(layout.itemAt(0), first);

    // take() gives the item back to the caller, so first is still alive until the delete below
    // raises the counter to 2.
    EXPECT_EQ(layout.take(), first);
    EXPECT_FALSE(layout.hasItem());
    EXPECT_EQ(layout.count(), 0);
    auto* third = new RecordingItem;
    EXPECT_TRUE(layout.add(third));
    EXPECT_EQ(layout.itemAt(0), third);
    EXPECT_EQ(layout.itemAt(1), nullptr);
    EXPECT_EQ(layout.takeAt(1), nullptr);
    delete first;
    EXPECT_EQ(deleted, 2);
}

TEST_F(SquareLayout, SizeHintFromTheMinimumSizes)
{
    struct Case
    {
        bool square;
        QSize squareMinimum;
        QSize sideMinimum; // empty: no side item
        QSize hint;
    };
    // The width adds up the minimum widths and the spacing, the height is the larger minimum: 100
    // + 5 + 250 = 355 and max(80, 120) = 120. The spacing counts even without a side item, hence
    // 105.
    const Case cases[] = {
        {true, QSize(100, 80), QSize(), QSize(105, 80)},
        {true, QSize(100, 80), QSize(250, 120), QSize(355, 120)},
        {true, QSize(100, 300), QSize(250, 120), QSize(355, 300)},
        // Nothing to keep square: an empty size, side item or not.
        {false, QSize(), QSize(), QSize(0, 0)},
        {false, QSize(), QSize(250, 120), QSize(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hint.width() << "x" << c.hint.height());
        QSingleItemSquareLayout layout(-1);
        layout.setSpacing(5);
        if (c.square)
            layout.add(new RecordingItem(c.squareMinimum));
        // A default QSize is -1 by -1 and so empty, which keeps this item out of the layout.
        RecordingItem side(c.sideMinimum);
        if (!c.sideMinimum.isEmpty())
            layout.addSideItem(&side);
        EXPECT_EQ(layout.sizeHint(), c.hint);
        EXPECT_EQ(layout.minimumSize(), c.hint);
        // Without a square item a layout pass does nothing.
        layout.setGeometry(QRect(0, 0, 500, 500));
        if (!c.square) {
            EXPECT_EQ(side.passes, 0);
        }
    }
}

TEST_F(SquareLayout, WidgetKeepsItsParentAndSideItemIsNotDeleted)
{
    QWidget host;
    auto* layout = new QSingleItemSquareLayout(&host, -1);
    layout->setSpacing(5);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new QWidget(&host);
    EXPECT_TRUE(layout->add(view));
    // The refused widget remains a child of host, which deletes it.
    EXPECT_FALSE(layout->add(new QWidget(&host)));
    auto side = std::make_unique<RecordingItem>(QSize(100, 10));
    layout->addSideItem(side.get());
    EXPECT_FALSE(layout->addSideItem(side.get()));
    host.resize(600, 400);
    // Showing the host and processing events runs the layout at 600x400: the square gets min(600 -
    // 100 - 5, 400) = 400 and the side item starts at 405.
    host.show();
    QApplication::processEvents();
    EXPECT_EQ(view->parentWidget(), &host);
    EXPECT_EQ(view->geometry(), QRect(0, 0, 400, 400));
    EXPECT_EQ(side->given, QRect(QPoint(405, 0), QPoint(599, 399)));
    delete layout;
    // The wrapper went with the layout; the widget and the side item stay.
    EXPECT_EQ(view->parentWidget(), &host);
    EXPECT_GT(side->passes, 0);
}

} // namespace
