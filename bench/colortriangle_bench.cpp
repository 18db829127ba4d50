// The colour triangle at 400 x 400 pixels while the user drags in it. Two figures: a repaint
// after a move in the triangle (the cached ring copied, the triangle rasterised; aim: well
// inside one 60 Hz frame, 16.7 ms) and a repaint after a resize, which rebuilds the hue ring
// with its 289 pairs of shading arcs (printed against the same aim; their ratio shows what the
// cache saves on every move). Runs on the offscreen platform.

#include "bench/aimreporter.h"

#include "app/animationeditor/widgets/qtcolortriangle.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>
#include <cstdio>

namespace {

constexpr double kAimRepaintNs = 1e9 / 60.0;

QtColorTriangle* triangle = nullptr;
QImage* image = nullptr;

void paint()
{
    QPainter painter(image);
    triangle->render(&painter);
}

void send(QEvent::Type type, const QPointF& p, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, p, button, held, Qt::NoModifier);
    QApplication::sendEvent(triangle, &event);
}

void BM_DragRepaint(benchmark::State& state)
{
    const QPointF c = triangle->triangleGeometry().centre();
    const double r = triangle->triangleGeometry().ringRadius() * 0.4;
    send(QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
    int i = 0;
    for (auto _ : state) {
        const double a = ++i * 0.05;
        send(QEvent::MouseMove, c + QPointF(std::cos(a), std::sin(a)) * r, Qt::NoButton, Qt::LeftButton);
        paint();
    }
    send(QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_DragRepaint)->Repetitions(5)->Unit(benchmark::kMillisecond);

void BM_ResizeRepaint(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state) {
        const QSize size(400 - (++i % 2), 400 - (i % 2));
        const QSize old = triangle->size();
        triangle->resize(size);
        QResizeEvent event(size, old);
        QApplication::sendEvent(triangle, &event);
        paint();
    }
}
BENCHMARK(BM_ResizeRepaint)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QtColorTriangle shown;
    shown.resize(400, 400);
    shown.show();
    QCoreApplication::processEvents();
    QImage picture(400, 400, QImage::Format_ARGB32_Premultiplied);
    triangle = &shown;
    image = &picture;
    paint();

    benchmark::Initialize(&argc, argv);
    AimReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(reporter, "BM_DragRepaint", "colour triangle repaint after a drag move, 400 x 400", kAimRepaintNs, 1e6,
            "ms");
    summary(reporter, "BM_ResizeRepaint", "colour triangle repaint after a resize (ring rebuilt)", kAimRepaintNs, 1e6,
            "ms");
    std::fflush(stdout);
    triangle = nullptr;
    image = nullptr;
    return 0;
}
