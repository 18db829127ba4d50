#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/paintable.h"
#include "engine/geometry/kernel/pathnode.h"
#include "engine/geometry/kernel/vector.h"
#include "engine/output/render/pathpainter.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <vector>

namespace {

using KX::PathNode;
using KX::Vector;

constexpr int Size = 512;

// Paints frame coordinates (-32768 .. 32767, y up) onto an image, each piece in its end colour.
class ImagePainter : public KX::Paintable
{
  public:
    explicit ImagePainter(QImage& image) : m_painter(&image)
    {
        m_painter.setRenderHint(QPainter::Antialiasing);
    }

    static QPointF map(const Vector& v)
    {
        return QPointF((v.x + 32768.0) * Size / 65536.0, (32767.0 - v.y) * Size / 65536.0);
    }
    void drawAccent(const Vector& p, double intensity) override
    {
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(QColor::fromRgba(p.colour));
        m_painter.drawEllipse(map(p), 2.0 + intensity, 2.0 + intensity);
    }
    void drawLine(const Vector& a, const Vector& b, const KX::GradientFill*) override
    {
        pen(b.colour);
        m_painter.drawLine(map(a), map(b));
    }
    void drawQuadratic(const Vector& a, const Vector& c, const Vector& b, const KX::GradientFill*) override
    {
        QPainterPath path(map(a));
        path.quadTo(map(c), map(b));
        pen(b.colour);
        m_painter.drawPath(path);
    }
    void drawCubic(const Vector& a, const Vector& c1, const Vector& c2, const Vector& b,
                   const KX::GradientFill*) override
    {
        QPainterPath path(map(a));
        path.cubicTo(map(c1), map(c2), map(b));
        pen(b.colour);
        m_painter.drawPath(path);
    }

  private:
    void pen(uint32_t colour)
    {
        m_painter.setPen(QPen(QColor::fromRgba(colour), 2.0));
        m_painter.setBrush(Qt::NoBrush);
    }
    QPainter m_painter;
};

bool litNear(const QImage& image, QPointF at, int radius, QRgb* found = nullptr)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const int x = int(at.x()) + dx, y = int(at.y()) + dy;
            if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
                continue;
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 60 || qGreen(p) > 60 || qBlue(p) > 60) {
                if (found)
                    *found = p;
                return true;
            }
        }
    return false;
}

PathNode point(double x, double y, uint32_t colour)
{
    PathNode n;
    n.x = x;
    n.y = y;
    n.colourIn = n.colourOut = colour;
    return n;
}

// A raw point list of a square (corners at ±20000, ten points a side) traced by the scanner
// simulation, beside a closed Bézier path drawn piece by piece. Saved as a PNG beside the test
// program; no application object is needed for painting paths into an image.
TEST(PathPainterImage, RawSquareIsTracedWithRoundedCornersAndCurvesAreDrawn)
{

    QImage image(Size, Size, QImage::Format_ARGB32);
    image.fill(Qt::black);
    std::vector<PathNode> square;
    const double corners[4][2] = {{-20000, -20000}, {20000, -20000}, {20000, 20000}, {-20000, 20000}};
    for (int loop = 0; loop < 2; ++loop)
        for (int side = 0; side < 4; ++side)
            for (int k = 0; k < 10; ++k) {
                const double* a = corners[side];
                const double* b = corners[(side + 1) % 4];
                const double t = k / 10.0;
                square.push_back(point(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, 0xffff2020u));
            }
    // A small closed curve in the top-left: anchor, two handles, anchor, one handle, back to
    // the start; a green accent at its first node.
    std::vector<PathNode> curve = {point(-28000, 24000, 0xff4080ffu), point(-24000, 31000, 0xff000000u),
                                   point(-16000, 31000, 0xff000000u), point(-12000, 24000, 0xff4080ffu),
                                   point(-20000, 26000, 0xff000000u)};
    curve[1].flags = curve[2].flags = curve[4].flags = PathNode::Handle;
    curve[0].accentColour = 0xff20ff20u;
    curve[0].accentIntensity = 2.0f;
    {
        ImagePainter painter(image);
        KX::PathPainter::paint(square.data(), square.size(), 2, nullptr, painter, KX::BoundingBox());
        KX::PathPainter::paint(curve.data(), curve.size(), 1, nullptr, painter, KX::BoundingBox());
    }
    const QString file =
        QDir(QFileInfo("/proc/self/exe").canonicalPath()).filePath("pathpainter_scanner.png");
    EXPECT_TRUE(image.save(file)) << file.toStdString();

    // The trace runs along the middle of every side, in the points' red.
    const double mid[4][2] = {{0, -20000}, {20000, 0}, {0, 20000}, {-20000, 0}};
    for (const auto& m : mid) {
        QRgb p = 0;
        EXPECT_TRUE(litNear(image, ImagePainter::map(Vector(m[0], m[1])), 12, &p)) << m[0] << " " << m[1];
        EXPECT_GT(qRed(p), qGreen(p) + 60);
    }
    // The scanners lag and cut the corners: no light at the corners themselves nor in the middle.
    for (const auto& c : corners)
        EXPECT_FALSE(litNear(image, ImagePainter::map(Vector(c[0], c[1])), 3)) << c[0] << " " << c[1];
    EXPECT_FALSE(litNear(image, ImagePainter::map(Vector(0, 0)), 30));
    // The curve's pieces and its accent dot.
    EXPECT_TRUE(litNear(image, ImagePainter::map(Vector(-20000, 29250)), 4));
    QRgb dot = 0;
    ASSERT_TRUE(litNear(image, ImagePainter::map(Vector(-28000, 24000)), 1, &dot));
    EXPECT_GT(qGreen(dot), 150);
}

} // namespace
