/*
 * Paints small frames built in memory and checks the pixels, gradient stops and paths that
 * ShowFileItemPainter produces. makePath() and addObject() build a frame from short node lists, a
 * paint call maps it into a rectangle of an image, and the test reads single pixels or the
 * brightest pixel of a column. Frame coordinates run from -32768 to 32767 on both axes with y
 * pointing up, so one frame unit is the rectangle's width or height divided by 65535, in pixels.
 * The QPainter has to be ended before the picture is read. Saved screenshots are for looking at;
 * the checks do not use them.
 */
#include "app/showtree/showfileitempainter.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/kernel/vector.h"
#include "engine/model/layer.h"
#include "tests/app/showtree/support/guienvironment.h"
#include "tests/app/showtree/support/screenshots.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using KX::PathNode;

// Shorthand for a PathNode: an ARGB colour, opaque white if left out, is used for both sides of
// the node. For a handle makePath() ignores it and sets opaque black, so the 0 given for handles
// in the lists below has no effect.
struct Node
{
    double x, y;
    uint32_t colour = 0xffffffffu;
    bool handle = false;
};

std::unique_ptr<KX::Path> makePath(const std::vector<Node>& nodes, bool closed = false)
{
    auto path = std::make_unique<KX::Path>();
    for (const Node& n : nodes) {
        PathNode node;
        node.x = n.x;
        node.y = n.y;
        node.colourIn = node.colourOut = n.handle ? 0xff000000u : n.colour;
        node.flags = n.handle ? PathNode::Handle : 0;
        path->appendNode(node);
    }
    if (closed)
        path->setFlags(KX::Path::Closed);
    return path;
}

// The object goes to the frame and the path to the object. The pointer returned is for further
// settings, and the tests do not delete it.
KX::VectorObject* addObject(KX::Frame& frame, std::unique_ptr<KX::Path> path)
{
    auto* object = new KX::VectorObject;
    object->appendPath(std::move(path));
    frame.appendChild(object);
    return object;
}

QImage blackImage(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::black);
    return image;
}

// Sum of the three channels, 0 for black to 765 for white; alpha is not looked at. A white line
// split evenly between two pixel rows gives about 382 in each, so thresholds such as 300 lie below
// that.
int brightness(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.red() + c.green() + c.blue();
}

// The brightest pixel of a column between two rows.
int columnPeak(const QImage& image, int x, int top, int bottom)
{
    int best = 0;
    for (int y = top; y <= bottom; ++y)
        best = std::max(best, brightness(image, x, y));
    return best;
}

// The same colour at both ends of a line across the full frame width makes a gradient that does
// not vary, so its effect can be worked out by hand.
KX::GradientFill solidFill(uint32_t colour)
{
    KX::GradientFill fill;
    fill.setLine(KX::Vector(-32768, 0), KX::Vector(32767, 0), {{0.0, colour}, {1.0, colour}},
                 KX::GradientFill::Linear, KX::GradientFill::Pad);
    return fill;
}

} // namespace

TEST(ShowFileItemPainter, FullWidthLineLandsOnTheRectangleEdges)
{
    KX::Frame frame;
    addObject(frame, makePath({{-32768, 0}, {32767, 0}}));
    QImage image = blackImage(130, 80);
    QPainter painter(&image);
    ShowFileItemPainter itemPainter;
    itemPainter.paintItem(&frame, &painter, QRect(10, 20, 100, 50), 0.0);
    painter.end();
    KXShowTreeTest::saveScreenshot(image, QStringLiteral("painter-line-100x50"));

    // y = 20 + 32767 * 50 / 65535, just under 45: rows 44 and 45 share the one-pixel line.
    for (int x : {12, 60, 107})
        EXPECT_GT(columnPeak(image, x, 44, 45), 300) << x;
    EXPECT_EQ(columnPeak(image, 60, 20, 42), 0);
    EXPECT_EQ(columnPeak(image, 60, 47, 79), 0);
    // Clipped to the rectangle: nothing left of x = 10 or from x = 110 on.
    EXPECT_EQ(columnPeak(image, 8, 0, 79), 0);
    EXPECT_EQ(columnPeak(image, 111, 0, 79), 0);
    EXPECT_EQ(itemPainter.penWidth(), 0.0);
}

TEST(ShowFileItemPainter, GradientStopCounts)
{
    const KX::Vector red(-32768, 0, 0, 0xffff0000u), blue(32767, 0, 0, 0xff0000ffu);
    const KX::GradientFill fill = solidFill(0x80ffffffu);
    struct Case
    {
        KX::Vector from, to;
        const KX::GradientFill* fill;
        // One stop per whole 1000 units of length and one more to close: 65535 gives 65 + 1 and
        // 5500 gives 5 + 1. The 500 units of the third row would give 0 + 1 and are raised to 3.
        // Without a fill the two end colours are enough.
        int stops;
    } cases[] = {
        {red, blue, nullptr, 2},                                           // two end colours
        {red, blue, &fill, 65 + 1},                                        // one per 1000 units
        {red, KX::Vector(-32268, 0, 0, 0xff0000ffu), &fill, 3},            // never fewer than three
        {KX::Vector(0, 0, 0), KX::Vector(0, 0, 5500, 0xff00ff00u), &fill, 6}, // z counts in the length
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShowFileItemPainter::lineGradient(c.from, c.to, c.fill).stops().size(), c.stops);

    // Along a filled line, the stop colours follow the blend of the end colours under the fill.
    const QGradientStops stops = ShowFileItemPainter::lineGradient(red, blue, &fill).stops();
    EXPECT_GT(stops.front().second.red(), stops.front().second.blue());
    EXPECT_GT(stops.back().second.blue(), stops.back().second.red());
    // The last stop sits at 1 although 65535 is not a multiple of 1000, so the blend reaches the
    // end of the line.
    EXPECT_DOUBLE_EQ(stops.back().first, 1.0);

    // Painted, the red end stays red and the blue end blue.
    KX::Frame frame;
    addObject(frame, makePath({{-30000, 0, 0xffff0000u}, {30000, 0, 0xff0000ffu}}));
    QImage image = blackImage(200, 40);
    QPainter painter(&image);
    ShowFileItemPainter().paintItem(&frame, &painter, QRect(0, 0, 200, 40), 0.0);
    painter.end();
    KXShowTreeTest::saveScreenshot(image, QStringLiteral("painter-red-to-blue"));
    // Row 19 is one of the two the line shares, as 32767 * 40 / 65535 is just under 20. The ends
    // at -30000 and 30000 fall on x = 8.4 and 191.6, so 12 and 187 lie a few pixels inside them.
    const QColor left = image.pixelColor(12, 19), right = image.pixelColor(187, 19);
    EXPECT_GT(left.red(), left.blue() + 100);
    EXPECT_GT(right.blue(), right.red() + 100);
}

TEST(ShowFileItemPainter, FillBlendTable)
{
    struct Case
    {
        // The numbers follow t = (255 - fill alpha) * own alpha / 255 and a = fill alpha + t, with
        // a channel being (fill * fill alpha + own * t) / a, rounded down. In the last row a = 64
        // + 95 = 159 and red is 32 * 64 / 159 = 12; in the third t = 127, a = 255 and red is 255 *
        // 127 / 255 = 127.
        uint32_t fill, own;
        QColor expected;
    } cases[] = {
        {0xff00ff00u, 0xffff0000u, QColor(0, 255, 0, 255)},   // opaque fill replaces
        {0x0000ff00u, 0xffff0000u, QColor(255, 0, 0, 255)},   // clear fill leaves
        {0x8000ff00u, 0xffff0000u, QColor(127, 128, 0, 255)}, // half over opaque: both, alpha full
        {0x8000ff00u, 0x00ff0000u, QColor(0, 255, 0, 128)},   // over a clear colour: the fill alone
        {0x40204080u, 0x80000000u, QColor(12, 25, 51, 159)},  // t = 191 * 128 / 255 = 95, a = 159
    };
    for (const Case& c : cases) {
        const QColor got = ShowFileItemPainter::overlayColour(c.fill, c.own);
        EXPECT_EQ(got.rgba(), c.expected.rgba()) << std::hex << c.fill << " over " << c.own;
    }

    // A frame whose path carries an opaque green fill paints green over its red nodes.
    KX::Frame frame;
    auto path = makePath({{-30000, 0, 0xffff0000u}, {30000, 0, 0xffff0000u}});
    path->applyGradientFill(solidFill(0xff00ff00u));
    addObject(frame, std::move(path));
    QImage image = blackImage(100, 20);
    QPainter painter(&image);
    ShowFileItemPainter().paintItem(&frame, &painter, QRect(0, 0, 100, 20), 0.0);
    painter.end();
    // The line lies just under y = 10 and is shared by rows 9 and 10, so the greener one is taken.
    // About half of 255 is left there, hence the limit of 100. No red at all may come through,
    // since the fill is opaque.
    const QColor middle = image.pixelColor(50, 9).green() > image.pixelColor(50, 10).green()
                              ? image.pixelColor(50, 9)
                              : image.pixelColor(50, 10);
    EXPECT_GT(middle.green(), 100);
    EXPECT_EQ(middle.red(), 0);
}

TEST(ShowFileItemPainter, AccentIsADiscOfTheRootOfItsIntensity)
{
    // 1311 pixels across: 400 frame units are 8 pixels.
    KX::Frame frame;
    auto path = std::make_unique<KX::Path>();
    PathNode node;
    node.accentColour = 0xffffff00u;
    node.accentIntensity = 4.0f;
    // A path of one node has no segment to draw, so all that appears is the accent at the node.
    path->appendNode(node);
    addObject(frame, std::move(path));
    QImage image = blackImage(1311, 1311);
    QPainter painter(&image);
    ShowFileItemPainter().paintItem(&frame, &painter, QRect(0, 0, 1311, 1311), 0.0);
    painter.end();
    KXShowTreeTest::saveScreenshot(image.copy(615, 615, 80, 80), QStringLiteral("painter-accent"));
    // The middle of the frame falls on 32768 * 1311 / 65535 = 655.5, so on pixel 655. The
    // intensity 4 has the root 2. The disc must cover 6 pixels from the middle and end before 10,
    // which fits a radius of 8 pixels, or 200 units times 2. With 200 units times 4 it would reach
    // 16 pixels and light the points at 10.
    const int cx = 655, cy = 655;
    EXPECT_EQ(image.pixelColor(cx, cy).rgb(), QColor(255, 255, 0).rgb());
    EXPECT_GT(brightness(image, cx + 6, cy), 400);
    EXPECT_GT(brightness(image, cx, cy - 6), 400);
    EXPECT_EQ(brightness(image, cx + 10, cy), 0);
    EXPECT_EQ(brightness(image, cx, cy + 10), 0);
}

TEST(ShowFileItemPainter, CubicWithHandlesOnItsEndsIsAStraightLine)
{
    const KX::Vector p0(0, 0), p1(10000, 5000);
    struct Case
    {
        KX::Vector c1, c2;
        // A QPainterPath counts a move and a line as 2 elements, and a move and a cubic as 4,
        // because cubicTo() adds three. The limit lies between a first handle (0.4, 0.5) off the
        // start, still a line, and one (0.6, 0.5) off, already a curve.
        int elements;
    } cases[] = {
        {p0, p1, 2},                                             // handles on the ends
        {KX::Vector(0.4, 0.5), KX::Vector(9999.6, 5000.3), 2},   // within a unit of them
        {KX::Vector(0.6, 0.5), KX::Vector(10000, 5000), 4},      // one a unit away: a curve
        {KX::Vector(3000, 8000), KX::Vector(7000, -3000), 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShowFileItemPainter::cubicPiecePath(p0, c.c1, c.c2, p1).elementCount(), c.elements);
}

TEST(ShowFileItemPainter, ColourChangingCurvesAreSplitIntoBlendedPieces)
{
    // A quadratic arch from red to blue: its top, halfway, is drawn in the blend of both.
    KX::Frame frame;
    // One handle between two nodes makes a quadratic, two make a cubic. At the middle of the arch
    // the weights are 1/4, 1/2 and 1/4, so y = -5000 + 20000 - 5000 = 10000, the height used
    // below.
    addObject(frame, makePath({{-30000, -20000, 0xffff0000u}, {0, 40000, 0, true}, {30000, -20000, 0xff0000ffu}}));
    // The same as a cubic, lower down.
    addObject(frame, makePath({{-30000, -30000, 0xff00ff00u},
                               {-10000, 0, 0, true},
                               {10000, 0, 0, true},
                               {30000, -30000, 0xffff00ffu}}));
    QImage image = blackImage(240, 240);
    QPainter painter(&image);
    ShowFileItemPainter().paintItem(&frame, &painter, QRect(0, 0, 240, 240), 0.0);
    painter.end();
    KXShowTreeTest::saveScreenshot(image, QStringLiteral("painter-curves"));
    // The arch's top: y = 10000 in frame units, row 120 - 10000 * 240 / 65535 = about 83.
    QColor top;
    // Takes the reddest pixel within five rows of the computed 83, which leaves room for the width
    // of the line. The cubic rises only to y = -7500, about row 147, and does not enter this
    // range.
    for (int y = 78; y <= 88; ++y) {
        if (image.pixelColor(120, y).red() > top.red())
            top = image.pixelColor(120, y);
    }
    EXPECT_GT(top.red(), 40);
    EXPECT_GT(top.blue(), 40);
    EXPECT_EQ(top.green(), 0);
}

TEST(ShowFileItemPainter, OnlyFramesAreDrawnAndThumbnailsAreBlack)
{
    KX::Sequence animation;
    QImage image(40, 40, QImage::Format_ARGB32);
    // A colour other than black shows that nothing is painted: a sequence or a null item does not
    // even get the black background that the thumbnail of an empty frame has.
    image.fill(QColor(10, 20, 30));
    QPainter painter(&image);
    ShowFileItemPainter itemPainter;
    itemPainter.paintItemThumbnail(&animation, &painter, QRect(0, 0, 40, 40));
    itemPainter.paintItem(nullptr, &painter, QRect(0, 0, 40, 40), 0.0);
    painter.end();
    EXPECT_EQ(image.pixelColor(20, 20).rgb(), QColor(10, 20, 30).rgb());

    KX::Frame empty;
    const std::unique_ptr<QImage> thumb = ShowFileItemPainter::thumbnailImage(&empty, QSize(32, 24));
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->size(), QSize(32, 24));
    EXPECT_EQ(thumb->format(), QImage::Format_ARGB32);
    EXPECT_EQ(thumb->pixel(0, 0), 0xff000000u);
    EXPECT_EQ(thumb->pixel(31, 23), 0xff000000u);

    // The thumbnail intersects the painter's clip: a clip to the left half stays black-free right.
    QImage half(40, 40, QImage::Format_ARGB32);
    half.fill(Qt::white);
    QPainter clipped(&half);
    clipped.setClipRect(QRect(0, 0, 20, 40));
    itemPainter.paintItemThumbnail(&empty, &clipped, QRect(0, 0, 40, 40));
    clipped.end();
    EXPECT_EQ(half.pixel(5, 5), 0xff000000u);
    EXPECT_EQ(half.pixel(35, 5), 0xffffffffu);
}

TEST(ShowFileItemPainter, HiddenLayersAreLeftOutExceptInRect)
{
    KX::Layer hidden;
    hidden.setVisible(false);
    KX::Frame frame;
    KX::VectorObject* object = addObject(frame, makePath({{-30000, 0}, {30000, 0}}));
    object->setLayer(&hidden);
    ShowFileItemPainter itemPainter;

    // The same frame is painted twice: paintItem() skips the object because its layer is hidden,
    // paintItemInRect() draws it all the same.
    QImage visible = blackImage(60, 20);
    QPainter a(&visible);
    itemPainter.paintItem(&frame, &a, QRect(0, 0, 60, 20), 0.0);
    a.end();
    EXPECT_EQ(columnPeak(visible, 30, 0, 19), 0);

    QImage all = blackImage(60, 20);
    QPainter b(&all);
    itemPainter.paintItemInRect(&frame, &b, QRect(0, 0, 60, 20));
    b.end();
    EXPECT_GT(columnPeak(all, 30, 0, 19), 300);
    object->setLayer(nullptr);
}

TEST(ShowFileItemPainter, MaskPathsByFillRuleAndInvertFlag)
{
    // Two squares one inside the other, drawn the same way round: the winding rule fills the
    // inner one, the odd-even rule leaves it as a hole.
    auto squares = [](double outer, double inner) {
        std::vector<std::unique_ptr<KX::Path>> paths;
        paths.push_back(makePath({{-outer, -outer}, {outer, -outer}, {outer, outer}, {-outer, outer}}, true));
        paths.push_back(makePath({{-inner, -inner}, {inner, -inner}, {inner, inner}, {-inner, inner}}, true));
        return paths;
    };
    KX::Frame frame;
    struct Mask
    {
        int32_t mode;
        bool invert;
        double z;
    } masks[] = {{KX::VectorObject::NonZeroMask, false, 0},
                 {KX::VectorObject::EvenOddMask, false, 0},
                 {KX::VectorObject::NonZeroMask, true, 0},
                 {KX::VectorObject::EvenOddMask, true, 0}};
    // The mode picks between winding and odd-even and the flag between plain and inverted, so each
    // of the four objects ends up in a different output path.
    for (const Mask& m : masks) {
        auto* object = new KX::VectorObject;
        for (auto& p : squares(20000, 10000))
            object->appendPath(std::move(p));
        object->setMasking(m.mode);
        object->setInverted(m.invert);
        frame.appendChild(object);
    }
    // Neither an object without masking nor an open path adds anything.
    addObject(frame, makePath({{-30000, -30000}, {30000, 30000}}, true));
    auto* open = new KX::VectorObject;
    open->appendPath(makePath({{-30000, 0}, {0, 30000}, {30000, 0}}));
    open->setMasking(KX::VectorObject::NonZeroMask);
    frame.appendChild(open);

    QPainterPath oddEven, winding, invertedOddEven, invertedWinding;
    // The output order is odd-even, winding, inverted odd-even, inverted winding. All four have
    // the same type, so swapped arguments would still compile.
    ShowFileItemPainter::frameToPainterPaths(oddEven, winding, invertedOddEven, invertedWinding, frame);
    EXPECT_EQ(winding.fillRule(), Qt::WindingFill);
    EXPECT_EQ(invertedWinding.fillRule(), Qt::WindingFill);
    EXPECT_EQ(oddEven.fillRule(), Qt::OddEvenFill);
    EXPECT_EQ(invertedOddEven.fillRule(), Qt::OddEvenFill);
    // The middle lies inside both squares: a winding number of 2 is not zero and fills, while two
    // crossings are even and leave a hole. 15000 lies between 10000 and 20000, inside the outer
    // square alone. The inverted paths hold the same shapes as the plain ones: the flag decides
    // which output a shape goes to and does not turn its geometry inside out.
    for (const QPainterPath* p : {&winding, &invertedWinding}) {
        EXPECT_TRUE(p->contains(QPointF(0, 0)));
        EXPECT_TRUE(p->contains(QPointF(15000, 0)));
        EXPECT_FALSE(p->contains(QPointF(25000, 0)));
    }
    for (const QPainterPath* p : {&oddEven, &invertedOddEven}) {
        EXPECT_FALSE(p->contains(QPointF(0, 0)));
        EXPECT_TRUE(p->contains(QPointF(15000, 0)));
    }
    // Two closed squares per output; the open path and the unmasked object add no subpath.
    EXPECT_EQ(winding.toSubpathPolygons().size(), 2);

    // The masks as pictures: winding filled through, odd-even with its hole.
    QImage image = blackImage(200, 100);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 2; ++i) {
        // Saved and restored for each picture so that translate() and scale() do not add up. The
        // negative y scale turns frame coordinates, with y up, into image rows, which count down.
        painter.save();
        painter.translate(50 + 100 * i, 50);
        painter.scale(100 / 65535.0, -100 / 65535.0);
        painter.fillPath(i == 0 ? winding : oddEven, Qt::white);
        painter.restore();
    }
    painter.end();
    KXShowTreeTest::saveScreenshot(image, QStringLiteral("painter-masks"));
    EXPECT_GT(brightness(image, 50, 50), 700);
    EXPECT_EQ(brightness(image, 150, 50), 0);
    // 22 pixels are 22 * 65535 / 100, about 14400 units, which is in the ring between the two
    // squares.
    EXPECT_GT(brightness(image, 150 + 22, 50), 700);
}

TEST(ShowFileItemPainter, ThreeHandlesInARowAreReportedAndLeftOutOfTheMask)
{
    KX::Frame frame;
    auto* object = new KX::VectorObject;
    // A curve takes at most two handles in a row, and the third makes its order too high. The
    // handles' y of -20000 lies outside the rest of the path, so a curve drawn towards them would
    // pull the bounds below -10000.
    object->appendPath(makePath({{-10000, -10000},
                                 {0, -20000, 0, true},
                                 {5000, -20000, 0, true},
                                 {8000, -20000, 0, true},
                                 {10000, -10000},
                                 {10000, 10000}},
                                true));
    object->setMasking(KX::VectorObject::EvenOddMask);
    frame.appendChild(object);
    QPainterPath oddEven, winding, a, b;
    // Capturing has to start before the call and end after it. The whole output is compared, so
    // the message must come exactly once and with nothing around it.
    testing::internal::CaptureStdout();
    ShowFileItemPainter::frameToPainterPaths(oddEven, winding, a, b, frame);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "error: bezier order too high!\n");
    // The curve is left out: nothing of the path reaches below y = -10000.
    EXPECT_GE(oddEven.boundingRect().top(), -10000.0);
    EXPECT_FALSE(oddEven.isEmpty());
}

TEST(ShowFileItemPainter, ThumbnailScreenshotOfAMixedFrame)
{
    KX::Frame frame;
    addObject(frame, makePath({{-28000, 28000, 0xffff0000u}, {28000, 28000, 0xff0000ffu}}));
    addObject(frame, makePath({{-28000, -28000, 0xff00ff00u}, {0, 30000, 0, true}, {28000, -28000, 0xffffff00u}}));
    addObject(frame, makePath({{-20000, -20000, 0xff00ffffu}, {20000, -20000, 0xff00ffffu},
                               {20000, 0, 0xffff00ffu}, {-20000, 0, 0xffff00ffu}}, true));
    auto accent = std::make_unique<KX::Path>();
    PathNode dot;
    dot.y = -26000;
    dot.accentColour = 0xffffffffu;
    dot.accentIntensity = 9.0f;
    accent->appendNode(dot);
    addObject(frame, std::move(accent));
    const QPixmap pixmap = ShowFileItemPainter::thumbnailPixmap(&frame, QSize(240, 240));
    const QImage image = pixmap.toImage();
    KXShowTreeTest::saveScreenshot(image, QStringLiteral("painter-thumbnail"));
    EXPECT_EQ(image.pixel(1, 120) | 0u, 0xff000000u);
    // The top line: red at its left end, blue at its right.
    const int row = static_cast<int>(120 - 28000 * 240 / 65535.0);
    QColor leftEnd, rightEnd;
    // The line lies at about 17.5 and may touch a neighbouring row, so three rows are searched.
    // Its ends are at x = 17.5 and 222.5, which puts columns 20 and 220 just inside.
    for (int y = row - 1; y <= row + 1; ++y) {
        if (image.pixelColor(20, y).red() > leftEnd.red())
            leftEnd = image.pixelColor(20, y);
        if (image.pixelColor(220, y).blue() > rightEnd.blue())
            rightEnd = image.pixelColor(220, y);
    }
    EXPECT_GT(leftEnd.red(), 100);
    EXPECT_GT(rightEnd.blue(), 100);
}

TEST(ShowFileItemPainter, PenWidthIsInFrameUnits)
{
    // 6553.5 frame units are 10 pixels of a 100-pixel square; the cosmetic pen stays one pixel.
    KX::Frame frame;
    addObject(frame, makePath({{-20000, 0}, {20000, 0}}));
    struct Case
    {
        double penWidth;
        int minRows, maxRows;
    } cases[] = {{0.0, 1, 2}, {6553.5, 9, 11}};
    for (const Case& c : cases) {
        QImage image = blackImage(100, 100);
        QPainter painter(&image);
        ShowFileItemPainter itemPainter;
        itemPainter.paintItem(&frame, &painter, QRect(0, 0, 100, 100), c.penWidth);
        painter.end();
        EXPECT_EQ(itemPainter.penWidth(), c.penWidth);
        int lit = 0;
        // 380 is just under half of 765, so a row counts when the white line covers about half of
        // it or more. The cosmetic pen, centred between rows 49 and 50, may thus light one row or
        // both, and the 10-pixel pen is given one row of slack either way.
        for (int y = 0; y < 100; ++y)
            lit += brightness(image, 50, y) > 380 ? 1 : 0;
        EXPECT_GE(lit, c.minRows) << c.penWidth;
        EXPECT_LE(lit, c.maxRows) << c.penWidth;
    }
}

TEST(ShowFileItemPainter, MaskPathOfAnObjectThroughATransform)
{
    KX::VectorObject object;
    object.appendPath(makePath({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true));
    object.setMasking(KX::VectorObject::NonZeroMask);
    // The path comes back already moved: 0 to 100 becomes 1000 to 1100 in x and -500 to -400 in y,
    // so the old middle (50, 50) lies outside.
    const QPainterPath moved =
        ShowFileItemPainter::vectorObjectPath(object, KX::Matrix4::translation(KX::Vector(1000, -500)));
    EXPECT_EQ(moved.fillRule(), Qt::WindingFill);
    EXPECT_EQ(moved.boundingRect(), QRectF(1000, -500, 100, 100));
    EXPECT_TRUE(moved.contains(QPointF(1050, -450)));
    EXPECT_FALSE(moved.contains(QPointF(50, 50)));
}
