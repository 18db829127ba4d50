/*
 * Checks two sides of the show list's delegate: the arithmetic that turns hover time into a frame
 * number or an act time, and the painting of rows. The arithmetic is reached through static calls
 * and needs no widget. The painting goes through a real EffectListView in icon mode, whose
 * viewport is rendered into an image that is then searched pixel by pixel.
 */
#include "app/timeline/catalogue/animationlistdelegate.h"
#include "app/timeline/catalogue/effectlistview.h"

#include "tests/app/timeline/stage/support/stagefixtures.h"

#include "app/showtree/showfilemodel.h"

#include <QPainter>
#include <QStandardItemModel>

using TimeLine::AnimationListDelegate;
using TimeLine::EffectListView;

namespace {

TEST(AnimationListDelegate, ThumbnailTimeFollowsTheHover)
{
    // A frame lasts 100000 units and the index wraps at the frame count: 3050000 / 100000 = 30,
    // and 30 % 25 = 5. The values 99999 and 100000 sit on either side of a frame change, and zero
    // frames must give 0 instead of a division by zero.
    struct FrameCase { int64_t elapsed; int frames; int index; };
    for (const FrameCase& c : {FrameCase{3050000, 25, 5}, FrameCase{0, 25, 0}, FrameCase{99999, 3, 0},
                               FrameCase{100000, 3, 1}, FrameCase{500000, 0, 0}})
        EXPECT_EQ(AnimationListDelegate::frameIndexAt(c.elapsed, c.frames), c.index) << c.elapsed;
    // The elapsed time loops over the act's length and is then shifted to its start: 12000000 %
    // 10000000 = 2000000, plus a start of 1000000 gives 3000000. An act of no length answers its
    // start.
    struct ActCase { int64_t elapsed, start, end, time; };
    for (const ActCase& c : {ActCase{12000000, 0, 10000000, 2000000}, ActCase{12000000, 1000000, 11000000, 3000000},
                             ActCase{5000000, 4000000, 4000000, 4000000}})
        EXPECT_EQ(AnimationListDelegate::actTimeAt(c.elapsed, c.start, c.end), c.time) << c.elapsed;
}

// Paints the list's rows into an image: row 0 a show whose act plays the circle, row 1 a row
// without a show item.
TEST(AnimationListDelegate, PaintsTheShowsActAndLeavesRowsWithoutItemEmpty)
{
    KXStageTest::CircleDocument document;
    QStandardItemModel model;
    auto* showRow = new QStandardItem(QStringLiteral("Show"));
    showRow->setData(QVariant::fromValue<KX::ShowFileItem*>(document.show), Qt::UserRole);
    // The show tree model gives every row a decoration; the thumbnail takes its place.
    QPixmap blank(64, 64);
    blank.fill(Qt::transparent);
    showRow->setData(QIcon(blank), Qt::DecorationRole);
    model.appendRow(showRow);
    model.appendRow(new QStandardItem(QStringLiteral("Plain")));
    EffectListView view;
    view.setModel(&model);
    view.setIconSize(QSize(64, 64));
    view.setViewMode(QListView::IconMode);
    view.setItemDelegate(new AnimationListDelegate(&view));
    view.resize(200, 200);
    view.show();
    QImage image(view.viewport()->size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    view.viewport()->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(image, QStringLiteral("animation-list")));
    // Green has to dominate clearly, so black ground and white or grey text can't pass for the
    // circle.
    auto greenIn = [&image](const QRect& r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.green() > 150 && c.red() < 120 && c.blue() < 120)
                    return true;
            }
        return false;
    };
    // Clipped to the image because pixelColor needs coordinates inside it.
    const QRect first = view.visualRect(model.index(0, 0)).intersected(image.rect());
    const QRect second = view.visualRect(model.index(1, 0)).intersected(image.rect());
    EXPECT_TRUE(greenIn(first));
    // Nothing at all is painted for the plain row: not even its text.
    bool touched = false;
    for (int y = second.top(); y <= second.bottom(); ++y)
        for (int x = second.left(); x <= second.right(); ++x)
            touched |= image.pixelColor(x, y) != view.palette().base().color() && image.pixelColor(x, y) != QColor(Qt::black);
    EXPECT_FALSE(touched);
}

} // namespace
