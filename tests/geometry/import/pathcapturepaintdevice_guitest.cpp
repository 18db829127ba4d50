/*
 * Paints with QPainter and QSvgRenderer onto a device that records the drawing as vector paths in
 * a frame. Most tests use Capture, which sets up an animation, paints through a callback and
 * returns the frame's objects. From these the tests read how pens, brushes, gradients and paint
 * order become outlines, colours and z values. The SVG tests go through captureSvgDrawing, which
 * also creates the layer and frames and sets the aspect ratio. Qt's painting classes need an
 * application object, so ensureApp() has to run before a device or renderer is made.
 */
#include "engine/geometry/import/foreignframeimport.h"
#include "engine/geometry/import/pathcapturepaintdevice.h"

#include "tests/geometry/import/support/foreignimporthelpers.h"

#include <gtest/gtest.h>

#include "engine/geometry/kernel/gradientfill.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <algorithm>
#include <functional>

using namespace ForeignImport;

// The system font library keeps its configuration for the life of the process.
extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer calls this hook by its plain C name, hence the extern "C". Leaks with
    // libfontconfig in their allocation stack are then left out of its report.
    return "leak:libfontconfig";
}

namespace {

// Creates the application on the first call and reuses one that already exists. Qt holds a
// reference to argc and the argv pointers for as long as the application lives, so these are
// static and the object is never deleted.
void ensureApp()
{
    static int argc = 1;
    static char name[] = "pathcapture";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)app;
}

// A one-frame animation as the target of a drawing. The device writes into the frame, so the
// result stays readable after draw() has returned and the device is gone.
struct Capture
{
    std::unique_ptr<KX::Sequence> animation = newAnimation();
    KX::Frame* frame = new KX::Frame;
    KX::Layer* layer = nullptr;
    Capture()
    {
        animation->frames()->appendChild(frame);
        layer = layerAt(*animation, 0);
    }
    void draw(const std::function<void(QPainter&)>& f, double aspect = 1.0)
    {
        ensureApp();
        // The device is declared before the painter and so outlives it, and the aspect ratio is
        // set before painting begins. end() finishes the drawing while both still exist.
        KX::PathCapturePaintDevice device(frame, layer);
        device.setAspectRatio(aspect);
        QPainter p(&device);
        f(p);
        p.end();
    }
    std::vector<KX::VectorObject*> objects() const { return vectorObjects(*frame); }
};

// Counts the nodes a path really passes through and leaves out curve handles.
size_t anchors(const KX::Path& p)
{
    size_t n = 0;
    for (const KX::PathNode& node : p.nodes())
        n += node.isHandle() ? 0 : 1;
    return n;
}

} // namespace

TEST(PathCapturePaintDevice, DeviceMetrics)
{
    ensureApp();
    KX::PathCapturePaintDevice device(nullptr, nullptr);
    // The figures agree with each other: 65536 dots at 7927 per inch are about 209.99 mm, cut to
    // the whole number 209.
    EXPECT_EQ(device.width(), 65536);
    EXPECT_EQ(device.height(), 65536);
    EXPECT_EQ(device.widthMM(), 209);
    EXPECT_EQ(device.depth(), 24);
    EXPECT_EQ(device.logicalDpiX(), 7927);
    EXPECT_EQ(device.physicalDpiY(), 7927);
    EXPECT_EQ(device.devType(), 0);
    EXPECT_EQ(device.paintEngine()->type(), QPaintEngine::User);
    const struct
    {
        // A ratio above 1 shrinks the height by 1/a and one below 1 shrinks the width by a, so
        // neither scale exceeds 1. Zero and negative ratios count as 1.
        double a, sx, sy;
    } cases[] = {{2, 1, 0.5}, {0.5, 0.5, 1}, {1, 1, 1}, {0, 1, 1}, {-3, 1, 1}};
    for (const auto& c : cases) {
        device.setAspectRatio(c.a);
        EXPECT_DOUBLE_EQ(device.scaleX(), c.sx) << c.a;
        EXPECT_DOUBLE_EQ(device.scaleY(), c.sy) << c.a;
    }
}

TEST(PathCapturePaintDevice, BlackFilledRectangleBecomesWhiteClosedPath)
{
    Capture c;
    c.draw([](QPainter& p) {
        p.setPen(Qt::NoPen);
        // Black is the one colour changed here: the outline has to come out white.
        p.setBrush(Qt::black);
        p.drawRect(QRectF(1000, 1000, 2000, 3000));
    });
    const auto objects = c.objects();
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->layer(), c.layer);
    const KX::Path* path = onlyPath(*objects[0]);
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(path->isClosed());
    EXPECT_EQ(anchors(*path), 4u);
    for (const KX::PathNode& n : path->nodes()) {
        EXPECT_EQ(n.colourIn, 0xFFFFFFFFu);
        EXPECT_EQ(n.colourOut, 0xFFFFFFFFu);
    }
    // Device (1000, 1000) is frame (1000 - 32768, 32767 - 1000).
    EXPECT_DOUBLE_EQ(path->node(0).x, -31768.0);
    EXPECT_DOUBLE_EQ(path->node(0).y, 31767.0);
}

TEST(PathCapturePaintDevice, PensThinAndThick)
{
    Capture thin;
    thin.draw([](QPainter& p) {
        p.setPen(QPen(QColor(255, 0, 0), 1));
        p.setBrush(QColor(0, 255, 0));
        p.drawRect(QRectF(1000, 1000, 2000, 3000));
    });
    // Only the outline, in the pen's colour; the fill is not drawn.
    ASSERT_EQ(thin.objects().size(), 1u);
    const KX::Path* outline = onlyPath(*thin.objects()[0]);
    // The outline of a thin pen is a line that returns to its start, not a path marked as closed.
    EXPECT_FALSE(outline->isClosed());
    EXPECT_EQ(outline->node(0).colourOut, 0xFFFF0000u);

    Capture thick;
    thick.draw([](QPainter& p) {
        // At 2000 units the pen covers a visible area, so its outline is captured as a filled
        // shape and no longer as a line.
        QPen pen(QColor(255, 0, 0), 2000);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(QColor(0, 255, 0));
        p.drawRect(QRectF(10000, 10000, 20000, 30000));
    });
    const auto objects = thick.objects();
    // The fill outline first, then the stroked area above it: for a closed rectangle the toolkit's
    // stroke is a ring of two outlines (outer and inner), each its own object.
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(onlyPath(*objects[0])->node(0).colourIn, 0xFF00FF00u);
    EXPECT_TRUE(onlyPath(*objects[0])->isClosed());
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(onlyPath(*objects[i])->node(0).colourIn, 0xFFFF0000u);
        // The stroke lies one z step above the fill, and both of its outlines share that step
        // since they come from one stroke.
        EXPECT_EQ(onlyPath(*objects[i])->node(0).z, 1.0);
        EXPECT_TRUE(onlyPath(*objects[i])->isClosed());
    }
    EXPECT_EQ(onlyPath(*objects[0])->node(0).z, 0.0);

    Capture openShape;
    openShape.draw([](QPainter& p) {
        // Flat caps and mitred joins keep curves out of the stroke. As the vee is not closed, its
        // stroke is one outline running round both sides, not a ring.
        p.setPen(QPen(QColor(255, 0, 0), 2000, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(QColor(0, 0, 255));
        QPainterPath vee(QPointF(10000, 10000));
        vee.lineTo(30000, 50000);
        vee.lineTo(50000, 10000);
        p.drawPath(vee);
    });
    // An open shape with a fill and a thick pen: the fill outline and one stroke outline.
    ASSERT_EQ(openShape.objects().size(), 2u);
    EXPECT_EQ(onlyPath(*openShape.objects()[0])->node(0).colourIn, 0xFF0000FFu);
    EXPECT_EQ(onlyPath(*openShape.objects()[1])->node(0).colourIn, 0xFFFF0000u);

    Capture thickLine;
    thickLine.draw([](QPainter& p) {
        p.setPen(QPen(QColor(0, 0, 255), 3000, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(10000, 30000), QPointF(50000, 30000));
    });
    // A thick open line is one stroked outline.
    ASSERT_EQ(thickLine.objects().size(), 1u);
    // The area covered by the line is a shape of its own, so the path is closed although the line
    // was open.
    EXPECT_TRUE(onlyPath(*thickLine.objects()[0])->isClosed());
}

TEST(PathCapturePaintDevice, RingGivesTwoObjectsAtOneZ)
{
    Capture c;
    c.draw([](QPainter& p) {
        // Two concentric circles in one path, which QPainter fills as a ring under its default
        // odd-even rule.
        QPainterPath ring;
        ring.addEllipse(QPointF(32768, 32768), 20000, 20000);
        ring.addEllipse(QPointF(32768, 32768), 10000, 10000);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 0));
        p.drawPath(ring);
    });
    const auto objects = c.objects();
    ASSERT_EQ(objects.size(), 2u);
    for (const KX::VectorObject* o : objects) {
        ASSERT_NE(onlyPath(*o), nullptr);
        EXPECT_TRUE(onlyPath(*o)->isClosed());
        // The hole isn't kept as a mask: both circles are plain outlines, and they share z 0
        // because one paint call drew them.
        EXPECT_EQ(o->masking(), KX::VectorObject::NoMask);
        EXPECT_EQ(onlyPath(*o)->node(0).z, 0.0);
    }
}

TEST(PathCapturePaintDevice, AspectRatioTwoHalvesTheHeight)
{
    Capture c;
    c.draw(
        [](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(0, 0, 65536, 65536));
        },
        2.0);
    ASSERT_EQ(c.objects().size(), 1u);
    const KX::Path* path = onlyPath(*c.objects()[0]);
    // The bounds start far outside the frame, so the first node replaces them, and the check
    // doesn't depend on which corner comes first.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const KX::PathNode& n : path->nodes()) {
        minX = std::min(minX, n.x);
        maxX = std::max(maxX, n.x);
        minY = std::min(minY, n.y);
        maxY = std::max(maxY, n.y);
    }
    EXPECT_DOUBLE_EQ(minX, -32768.0);
    EXPECT_DOUBLE_EQ(maxX, 32768.0);
    // The height is halved about device y 32767.5. Device y 65536 moves to 49151.75, which is
    // frame y 32767 - 49151.75 = -16384.75; device y 0 moves to 16383.75 and gives 16383.25.
    EXPECT_DOUBLE_EQ(minY, -16384.75);
    EXPECT_DOUBLE_EQ(maxY, 16383.25);
}

TEST(PathCapturePaintDevice, ZFollowsPaintOrder)
{
    Capture c;
    c.draw([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::red);
        // Each paint call gets the next z, so later shapes lie above earlier ones: 0, 1 and 2.
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(1000 + 5000 * i, 1000, 3000, 3000));
    });
    const auto objects = c.objects();
    ASSERT_EQ(objects.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        for (const KX::PathNode& n : onlyPath(*objects[i])->nodes())
            EXPECT_EQ(n.z, static_cast<double>(i));
        // For the third rectangle this is 1000 + 10000 - 32768 = -21768; objects therefore come
        // back in paint order.
        EXPECT_EQ(onlyPath(*objects[i])->node(0).x, 1000 + 5000.0 * i - 32768.0);
    }
}

TEST(PathCapturePaintDevice, LinearGradientFill)
{
    Capture c;
    c.draw([](QPainter& p) {
        // The gradient spans the full device width, so its end points land on the left and right
        // edges of the frame.
        QLinearGradient g(QPointF(0, 0), QPointF(65536, 0));
        g.setColorAt(0, Qt::red);
        g.setColorAt(1, Qt::blue);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(QRectF(0, 0, 65536, 65536));
    });
    ASSERT_EQ(c.objects().size(), 1u);
    const KX::Path* path = onlyPath(*c.objects()[0]);
    ASSERT_NE(path->gradientFill(), nullptr);
    // The line runs from frame x -32768 (position 0) to 32768 (position 1).
    EXPECT_NEAR(path->gradientFill()->positionAt(KX::Vector(-32768, 0)), 0.0, 1e-9);
    // The middle of the frame is halfway along the line, which also shows that the end points were
    // moved into frame coordinates.
    EXPECT_NEAR(path->gradientFill()->positionAt(KX::Vector(0, 0)), 0.5, 1e-9);
}

TEST(PathCapturePaintDevice, RendererDrawingsRotatedAndPolygons)
{
    ensureApp();
    // A thin vertical line rotated by 90 degrees about the view box centre lands horizontal.
    const QByteArray svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
        <line x1="50" y1="10" x2="50" y2="40" stroke="#00ff00" stroke-width="0.1"
              transform="rotate(90 50 50)"/>
        <polygon points="10,10 20,10 20,20" fill="#0000ff"/></svg>)svg";
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    auto animation = newAnimation();
    ASSERT_TRUE(KX::captureSvgDrawing(renderer, *animation));
    ASSERT_EQ(animation->frames()->childCount(), 1u);
    const auto objects = vectorObjects(*frameAt(*animation, 0));
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]->layer()->name(), "SVG Import");
    // captureSvgDrawing makes its own layer, with this fixed name and id.
    EXPECT_EQ(objects[0]->layer()->layerId(), 101);
    const KX::Path* line = onlyPath(*objects[0]);
    // The thin stroke stays a line with two ends instead of becoming an outline.
    ASSERT_EQ(line->nodeCount(), 2u);
    // rotate(90) takes (50, 10) to (90, 50), right of the centre; a mirror would put it left.
    EXPECT_NEAR(line->node(0).y, line->node(1).y, 1.0);
    // If the view box spans the device, x = 90 of 100 lands near 0.9 * 65536 - 32768 = 26214. The
    // other end, (50, 40), goes to (60, 50), so node 0 is the end the line started from.
    EXPECT_GT(line->node(0).x, 20000.0);
    EXPECT_TRUE(onlyPath(*objects[1])->isClosed());
    EXPECT_EQ(anchors(*onlyPath(*objects[1])), 3u);
}

TEST(PathCapturePaintDevice, AspectOfTheViewBox)
{
    ensureApp();
    // The ratio is width over height. 5000 by 10 would be 500 but is held at 10, and a height of
    // 0, which can't be divided by, gives 1.
    const struct
    {
        const char* viewBox;
        double ratio;
    } cases[] = {
        {"0 0 200 100", 2.0},
        {"0 0 100 400", 0.25},
        {"0 0 5000 10", 10.0},
        {"0 0 100 0", 1.0},
    };
    for (const auto& c : cases) {
        const QByteArray svg = QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"") +
                               c.viewBox +
                               "\"><rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"red\"/></svg>";
        QSvgRenderer renderer(svg);
        auto animation = newAnimation();
        ASSERT_TRUE(KX::captureSvgDrawing(renderer, *animation)) << c.viewBox;
        EXPECT_DOUBLE_EQ(animation->frames()->aspectRatio(), c.ratio) << c.viewBox;
        EXPECT_EQ(animation->frames()->childCount(), 1u);
    }
}

TEST(PathCapturePaintDevice, AnimatedDrawingFrames)
{
    ensureApp();
    // Frames are taken at 25 per second, one for each 40 ms. One second gives 25, 39 ms is too
    // short for a single frame, and 1000 s would give 25000 but stops at 1500.
    const struct
    {
        const char* dur;
        unsigned frames;
    } cases[] = {{"1s", 25}, {"39ms", 0}, {"1000s", 1500}};
    for (const auto& c : cases) {
        const QByteArray svg =
            QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny"
            viewBox="0 0 100 100"><rect x="0" y="0" width="10" height="10" fill="red">
            <animateTransform attributeName="transform" type="translate" from="0 0" to="50 0" dur=")") +
            c.dur + R"(" repeatCount="1"/></rect></svg>)";
        QSvgRenderer renderer(svg);
        // Makes sure the renderer sees the animation at all; otherwise the frame counts would be
        // those of a still drawing.
        ASSERT_TRUE(renderer.animated()) << c.dur;
        auto animation = newAnimation();
        // Capturing succeeds even when the duration is too short to give a frame.
        ASSERT_TRUE(KX::captureSvgDrawing(renderer, *animation));
        EXPECT_EQ(animation->frames()->childCount(), c.frames) << c.dur;
        if (c.frames > 0) {
            EXPECT_EQ(vectorObjects(*frameAt(*animation, 0)).size(), 1u);
        }
    }
}

TEST(PathCapturePaintDevice, InvalidDrawingIsRefused)
{
    ensureApp();
    // The markup breaks off inside a tag, so the renderer holds no valid drawing. The capture has
    // to report that before it adds a frame.
    QSvgRenderer renderer(QByteArray("<svg><rect"));
    auto animation = newAnimation();
    EXPECT_FALSE(KX::captureSvgDrawing(renderer, *animation));
    EXPECT_EQ(animation->frames()->childCount(), 0u);
}
