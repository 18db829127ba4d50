// The colour triangle's geometry without a display: where the corners point for a hue, where
// the selector sits for a colour, the colours at the corners and the clamping of points.

#include "app/animationeditor/widgets/geometry/colortrianglegeometry.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

double distance(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The point at a screen angle (degrees, counter-clockwise from the right) around (49, 49).
QPointF at(double degrees, double d)
{
    const double a = degrees * M_PI / 180;
    return QPointF(49 + d * std::cos(a), 49 - d * std::sin(a));
}

// A hundred-pixel widget's triangle turned to the hue.
ColorTriangleGeometry hundred(int hue)
{
    ColorTriangleGeometry g;
    g.setContents(QRect(0, 0, 100, 100));
    g.setHue(hue);
    return g;
}

TEST(ColorTriangleGeometry, SizesFollowTheContents)
{
    struct Case
    {
        QRect contents;
        int ringRadius, markerPenWidth, markerSize;
        QPointF centre;
    };
    const Case cases[] = {
        {{0, 0, 100, 100}, 49, 0, 3, {49, 49}},
        {{0, 0, 300, 200}, 99, 1, 7, {149, 99}},
        {{5, 7, 51, 60}, 25, 0, 2, {30, 36}},
        {{0, 0, 0, 0}, 0, 0, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        ColorTriangleGeometry g;
        g.setContents(c.contents);
        EXPECT_EQ(g.ringRadius(), c.ringRadius);
        EXPECT_EQ(g.markerPenWidth(), c.markerPenWidth);
        EXPECT_EQ(g.markerSize(), c.markerSize);
        EXPECT_EQ(g.centre(), c.centre);
    }
}

TEST(ColorTriangleGeometry, HueCornerPointsAtTheHue)
{
    struct Case
    {
        int hue;
        double screenDegrees; // where the hue corner points
    };
    const Case cases[] = {{0, 90}, {90, 0}, {180, 270}, {270, 180}, {45, 45}, {360, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hue);
        const ColorTriangleGeometry g = hundred(c.hue);
        EXPECT_LT(distance(g.hueCorner(), at(c.screenDegrees, 39.2)), 1e-9);
        EXPECT_LT(distance(g.hueMarker(), at(c.screenDegrees, 44.1)), 1e-9);
        // Black a third of a turn counter-clockwise, white another third.
        EXPECT_LT(distance(g.blackCorner(), at(c.screenDegrees + 120, 39.2)), 1e-9);
        EXPECT_LT(distance(g.whiteCorner(), at(c.screenDegrees + 240, 39.2)), 1e-9);
    }
}

TEST(ColorTriangleGeometry, HueFromAPointOnTheRing)
{
    struct Case
    {
        double screenDegrees;
        int hue;
    };
    // Straight up gives 360, which colours take as 0.
    const Case cases[] = {{90, 360}, {0, 90}, {270, 180}, {180, 270}, {60, 30}};
    for (const Case& c : cases) {
        ColorTriangleGeometry g = hundred(0);
        EXPECT_EQ(g.setHueFromPoint(at(c.screenDegrees, 45)), c.hue) << c.screenDegrees;
        EXPECT_LT(distance(g.hueCorner(), at(c.screenDegrees, 39.2)), 1e-9);
    }
}

TEST(ColorTriangleGeometry, SelectorSitsWhereTheColourIs)
{
    const ColorTriangleGeometry g = hundred(40);
    EXPECT_LT(distance(g.selectorForColor(QColor::fromHsv(40, 255, 255)), g.hueCorner()), 1e-6);
    EXPECT_EQ(g.selectorForColor(Qt::black), g.blackCorner());
    EXPECT_EQ(g.selectorForColor(Qt::white), g.whiteCorner());
    // Half the value at full saturation: half way from the hue corner to the black one.
    const QPointF half = g.hueCorner() + (g.blackCorner() - g.hueCorner()) * (127 / 255.0);
    EXPECT_LT(distance(g.selectorForColor(QColor::fromHsv(40, 255, 128)), half), 1e-6);
    // A grey of full value sits on the white corner's side, half saturation half way along.
    const QPointF mid = g.hueCorner() + (g.whiteCorner() - g.hueCorner()) * (127 / 255.0);
    EXPECT_LT(distance(g.selectorForColor(QColor::fromHsv(40, 128, 255)), mid), 1e-6);
    // Every colour's selector lies in the triangle, and shows about that colour.
    for (int s = 0; s <= 255; s += 51) {
        for (int v = 0; v <= 255; v += 51) {
            const QColor c = QColor::fromHsv(40, s, v);
            const QPointF p = g.selectorForColor(c);
            EXPECT_LT(distance(g.clampToTriangle(p), p), 1e-6) << s << " " << v;
            const QColor shown = g.colorAtPoint(p);
            EXPECT_LE(std::abs(shown.red() - c.red()) + std::abs(shown.green() - c.green()) +
                          std::abs(shown.blue() - c.blue()),
                      9)
                << s << " " << v;
        }
    }
}

TEST(ColorTriangleGeometry, SelectorShowsTheColourAtEveryHue)
{
    // At hues 30 and 210 the hue and white corners share an x, so the line of a colour's value
    // stands all but upright; the selector must still sit where the colour is shown.
    for (int size : {60, 100, 200}) {
        for (int hue = 0; hue < 360; ++hue) {
            ColorTriangleGeometry g;
            g.setContents(QRect(0, 0, size, size));
            g.setHue(hue);
            for (int s = 0; s <= 255; s += 51) {
                for (int v = 51; v <= 255; v += 51) {
                    const QColor c = QColor::fromHsv(hue, s, v);
                    const QPointF p = g.selectorForColor(c);
                    ASSERT_LT(distance(g.clampToTriangle(p), p), 0.5) << size << " " << hue << " " << s << " " << v;
                    const QColor shown = g.colorAtPoint(p);
                    ASSERT_LE(std::abs(shown.red() - c.red()) + std::abs(shown.green() - c.green()) +
                                  std::abs(shown.blue() - c.blue()),
                              12)
                        << size << " " << hue << " " << s << " " << v;
                }
            }
        }
    }
}

TEST(ColorTriangleGeometry, ColoursAtTheCorners)
{
    const ColorTriangleGeometry g = hundred(120);
    const QColor atHue = g.colorAtPoint(g.hueCorner());
    EXPECT_LE(std::abs(atHue.red() - 0) + std::abs(atHue.green() - 255) + std::abs(atHue.blue() - 0), 6);
    const QColor atBlack = g.colorAtPoint(g.blackCorner());
    EXPECT_LE(atBlack.red() + atBlack.green() + atBlack.blue(), 6);
    const QColor atWhite = g.colorAtPoint(g.whiteCorner());
    EXPECT_GE(atWhite.red() + atWhite.green() + atWhite.blue(), 3 * 255 - 6);
    EXPECT_EQ(atWhite.alpha(), 255);
}

TEST(ColorTriangleGeometry, RasterisedFillStaysInTheImage)
{
    // A triangle larger than the image, and one off its corner: only pixels inside are written.
    ColorTriangleGeometry g;
    g.setContents(QRect(0, 0, 400, 400));
    g.setHue(10);
    QImage small(100, 100, QImage::Format_ARGB32);
    small.fill(Qt::transparent);
    g.rasterizeTriangle(small, Qt::red, 1.0);
    EXPECT_EQ(small.pixel(0, 0), 0u) << "outside the triangle";
    ColorTriangleGeometry offset;
    offset.setContents(QRect(-300, -300, 400, 400));
    offset.setHue(200);
    offset.rasterizeTriangle(small, Qt::red, 1.0);
    EXPECT_EQ(small.size(), QSize(100, 100));
}

} // namespace
