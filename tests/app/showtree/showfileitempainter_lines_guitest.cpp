// Solid lines reach the raster painter as plain lines with one pen per colour run; these pin that
// every pixel is what stroking each segment as its own path with a pen of its own gave.

#include "app/showtree/showfileitempainter.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/geometry/kernel/vector.h"
#include "tests/app/showtree/support/guienvironment.h"
#include "tests/app/showtree/support/screenshots.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRegion>
#include <QTransform>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>

namespace {

// The earlier way: every segment stroked as a path, with a pen made for it.
class StrokedSegmentsPainter : public ShowFileItemPainter
{
  public:
    // Serves as the reference: solid segments are stroked here and the rest goes to the base
    // class, so a difference can only come from how solid lines are drawn. With a fill, two
    // different end colours or no active painter, the base method takes over.
    void drawLine(const KX::Vector& p0, const KX::Vector& p1, const KX::GradientFill* fill) override
    {
        if (fill || p0.colour != p1.colour || !activePainter()) {
            ShowFileItemPainter::drawLine(p0, p1, fill);
            return;
        }
        QPainterPath path(QPointF(p0.x, p0.y));
        path.lineTo(QPointF(p1.x, p1.y));
        activePainter()->setBrush(Qt::NoBrush);
        // The comparison holds only while width, cap and join here match the pen that
        // ShowFileItemPainter itself uses.
        activePainter()->strokePath(path, QPen(QBrush(QColor::fromRgba(p0.colour)), penWidth(), Qt::SolidLine,
                                               Qt::SquareCap, Qt::BevelJoin));
    }
};

enum class Spread { Frame, Small, Wide };

// Paths of a few nodes each, mostly in runs of one colour, some of them closed; with Small the
// segments are a few units long or shorter (down to a point), with Wide some nodes lie far out
// (a few up to 1e300 away).
std::unique_ptr<KX::Frame> randomFrame(uint32_t seed, Spread spread)
{
    // The seed fixes the whole frame, so the frame of a failing seed can be built again.
    std::mt19937 rng(seed);
    const auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    // Three fixed colours, one of them half transparent, then a random opaque one and a random one
    // with any alpha. The fixed ones are shared by all seeds, so two frames painted in a row can
    // meet the same colour again.
    const uint32_t palette[] = {0xff20ff40u, 0xffff3020u, 0x80ffffffu, rng() | 0xff000000u, rng()};
    auto frame = std::make_unique<KX::Frame>();
    const int objects = 1 + int(rng() % 4);
    for (int o = 0; o < objects; ++o) {
        auto* object = new KX::VectorObject;
        const int paths = 1 + int(rng() % 3);
        for (int k = 0; k < paths; ++k) {
            auto path = std::make_unique<KX::Path>();
            uint32_t colour = palette[rng() % 5];
            KX::PathNode node;
            node.x = uniform(-33000, 33000);
            node.y = uniform(-33000, 33000);
            const int nodes = 2 + int(rng() % 40);
            for (int n = 0; n < nodes; ++n) {
                // One node in six draws a new colour, which may turn out to be the old one.
                // Between changes both ends of a segment have the same colour, which makes the
                // solid runs; a change gives a segment with two colours, and that interrupts the
                // run.
                if (rng() % 6 == 0)
                    colour = palette[rng() % 5];
                node.colourIn = node.colourOut = colour;
                path->appendNode(node);
                // The node just appended is moved on to the place of the next one, so the nodes
                // form a walk. The move after the last node has no effect.
                switch (spread) {
                case Spread::Frame:
                    node.x = rng() % 3 ? node.x + uniform(-4000, 4000) : uniform(-33000, 33000);
                    node.y = rng() % 3 ? node.y + uniform(-4000, 4000) : uniform(-33000, 33000);
                    break;
                case Spread::Small: {
                    // The exponent runs from 3 down to -8, so reach is between 1000 units and
                    // 0.00000001. On either axis one node in five stays where it is; when both do,
                    // one time in 25, the segment is a single point.
                    const double reach = std::pow(10.0, -int(rng() % 12) + 3.0);
                    node.x += rng() % 5 ? uniform(-reach, reach) : 0.0;
                    node.y += rng() % 5 ? uniform(-reach, reach) : 0.0;
                    break;
                }
                case Spread::Wide: {
                    // One draw in eight takes an exponent from 12 to 301. The interval handed to
                    // uniform() is 2 * far wide, and that has to stay below the largest double,
                    // about 1.8e308.
                    const double far = rng() % 8 ? 4.0e6 : std::pow(10.0, 12 + int(rng() % 290));
                    node.x = rng() % 4 ? uniform(-33000, 33000) : uniform(-far, far);
                    node.y = rng() % 4 ? uniform(-33000, 33000) : uniform(-far, far);
                    break;
                }
                }
            }
            if (rng() % 3 == 0)
                path->setFlags(KX::Path::Closed);
            object->appendPath(std::move(path));
        }
        frame->appendChild(object);
    }
    return frame;
}

enum class Target { Premultiplied, Argb, Rgb, Pixmap };

struct Case
{
    const char* name;
    QSize size;
    QRect rect;
    QTransform before; // the painter's transform when the frame is painted
    bool twoPartClip;  // a clip of two rectangles already on the painter
    Target target;
    Spread spread;
    // Reaches paintItem() only, as paintItemThumbnail() takes no width. In frame units: 900 on a
    // 90-pixel rectangle is 900 * 90 / 65535, about 1.2 pixels.
    double penWidth;
};

QImage paintWith(ShowFileItemPainter& itemPainter, const KX::Frame& frame, const Case& c, bool thumbnail)
{
    QImage image(c.size, c.target == Target::Argb  ? QImage::Format_ARGB32
                         : c.target == Target::Rgb ? QImage::Format_RGB32
                                                   : QImage::Format_ARGB32_Premultiplied);
    QPixmap pixmap(c.size);
    image.fill(Qt::transparent);
    pixmap.fill(Qt::transparent);
    QPaintDevice* device = c.target == Target::Pixmap ? static_cast<QPaintDevice*>(&pixmap) : &image;
    QPainter painter(device);
    // Set before the transform, so the rectangles count in device pixels. The left half and a band
    // across the full width join into a region that is no single rectangle.
    if (c.twoPartClip)
        painter.setClipRegion(QRegion(0, 0, c.size.width() / 2, c.size.height()) +
                              QRegion(0, c.size.height() / 3, c.size.width(), c.size.height() / 4));
    painter.setTransform(c.before);
    if (thumbnail)
        itemPainter.paintItemThumbnail(&frame, &painter, c.rect);
    else
        itemPainter.paintItem(&frame, &painter, c.rect, c.penWidth);
    painter.end();
    return c.target == Target::Pixmap ? pixmap.toImage() : image;
}

std::string firstDifference(const QImage& a, const QImage& b)
{
    // Checked first because the loop below takes its bounds from a alone and would read past the
    // edge of a smaller b. An empty result means that the pictures are equal.
    if (a.size() != b.size() || a.format() != b.format())
        return "size or format";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y);
    return {};
}

} // namespace

TEST(ShowFileItemPainterLines, EveryPixelAsWhenEachSegmentWasStrokedAlone)
{
    QTransform rotated;
    // Transforms apply in the reverse order of the calls: points are first rotated by 27 degrees
    // about the origin and then moved by (60, 10).
    rotated.translate(60, 10).rotate(27);
    QTransform sheared;
    sheared.shear(0.3, -0.2);
    const Case cases[] = {
        {"preview square", {37, 37}, {0, 0, 37, 37}, {}, false, Target::Premultiplied, Spread::Frame, 0.0},
        {"offset in a larger picture", {130, 90}, {10, 20, 100, 50}, {}, false, Target::Argb, Spread::Frame, 0.0},
        {"opaque picture", {64, 48}, {0, 0, 63, 47}, {}, false, Target::Rgb, Spread::Frame, 0.0},
        {"pixmap", {80, 80}, {0, 0, 79, 79}, {}, false, Target::Pixmap, Spread::Frame, 0.0},
        {"tiny rectangle", {12, 12}, {4, 4, 3, 3}, {}, false, Target::Premultiplied, Spread::Frame, 0.0},
        {"large rectangle", {400, 300}, {-200, -100, 900, 600}, {}, false, Target::Premultiplied, Spread::Frame, 0.0},
        {"rotated", {120, 120}, {0, 0, 80, 80}, rotated, false, Target::Premultiplied, Spread::Frame, 0.0},
        {"sheared", {120, 120}, {10, 10, 90, 90}, sheared, false, Target::Argb, Spread::Frame, 0.0},
        {"clip of two rectangles", {90, 90}, {0, 0, 90, 90}, {}, true, Target::Premultiplied, Spread::Frame, 0.0},
        {"short and point-like segments", {60, 60}, {0, 0, 60, 60}, {}, false, Target::Premultiplied, Spread::Small,
         0.0},
        {"nodes far outside", {70, 70}, {0, 0, 70, 70}, {}, false, Target::Premultiplied, Spread::Wide, 0.0},
        {"nodes far outside, large rectangle", {300, 300}, {0, 0, 3000, 3000}, {}, false, Target::Argb, Spread::Wide,
         0.0},
        {"wide pen", {90, 90}, {0, 0, 90, 90}, {}, false, Target::Premultiplied, Spread::Frame, 900.0},
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            const std::unique_ptr<KX::Frame> frame = randomFrame(seed, c.spread);
            for (const bool thumbnail : {false, true}) {
                // Both painters are new for each picture, so state left from an earlier one plays
                // no part here; the next test covers a painter that is used again.
                StrokedSegmentsPainter before;
                ShowFileItemPainter now;
                const QImage expected = paintWith(before, *frame, c, thumbnail);
                const QImage actual = paintWith(now, *frame, c, thumbnail);
                const std::string difference = firstDifference(expected, actual);
                ASSERT_TRUE(difference.empty()) << c.name << ", seed " << seed << (thumbnail ? ", thumbnail" : "")
                                                << ": " << difference;
                if (seed == 1 && !thumbnail)
                    KXShowTreeTest::saveScreenshot(actual, QStringLiteral("painter-lines-") +
                                                               QString::fromLatin1(c.name).replace(' ', '-'));
            }
        }
    }
}

// A painter used for two frames in a row keeps no pen of the first: the second frame's lines in
// the first's colour come out as they would from a fresh painter.
TEST(ShowFileItemPainterLines, ASecondFrameIsPaintedAsByAFreshPainter)
{
    const Case c{"reuse", {50, 50}, {0, 0, 50, 50}, {}, false, Target::Premultiplied, Spread::Frame, 0.0};
    ShowFileItemPainter reused;
    // Seed 3 is painted thin, then seed 4 with a pen of 2000 units, about 1.5 pixels on this
    // rectangle. The loop then asks for thin lines in the colours of seed 3 again, so a pen kept
    // from the wide run would show as a difference.
    paintWith(reused, *randomFrame(3, Spread::Frame), c, false);
    const Case wide{"reuse wide", {50, 50}, {0, 0, 50, 50}, {}, false, Target::Premultiplied, Spread::Frame, 2000.0};
    paintWith(reused, *randomFrame(4, Spread::Frame), wide, false);
    for (uint32_t seed : {3u, 5u}) {
        ShowFileItemPainter fresh;
        const std::unique_ptr<KX::Frame> frame = randomFrame(seed, Spread::Frame);
        EXPECT_EQ(firstDifference(paintWith(fresh, *frame, c, false), paintWith(reused, *frame, c, false)), "")
            << seed;
    }
}
