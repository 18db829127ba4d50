// The colour triangle at 400 x 400 pixels while the user drags in it. Two figures: a repaint
// after a move in the triangle (the cached ring copied, the triangle rasterised; aim: well
// inside one 60 Hz frame, 16.7 ms) and a repaint after a resize, which rebuilds the hue ring
// with its 289 pairs of shading arcs; their ratio shows what the cache saves on every move.
// Runs on the offscreen platform.

#include "app/animationeditor/widgets/qtcolortriangle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr double kAimDragRepaintMs = 1000.0 / 60.0;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double millisecondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    QtColorTriangle triangle;
    triangle.resize(400, 400);
    triangle.show();
    QCoreApplication::processEvents();
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&] {
        QPainter painter(&image);
        triangle.render(&painter);
    };
    paint();

    const QPointF c = triangle.centre();
    const auto send = [&](QEvent::Type type, const QPointF& p, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, p, button, held, Qt::NoModifier);
        QApplication::sendEvent(&triangle, &event);
    };
    send(QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
    std::vector<double> drag;
    for (int i = 0; i < 200; ++i) {
        const double a = i * 0.05;
        const QPointF p = c + QPointF(std::cos(a), std::sin(a)) * (triangle.radius() * 0.4);
        drag.push_back(millisecondsOf([&] {
            send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
            paint();
        }));
    }
    send(QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);

    std::vector<double> resized;
    for (int i = 0; i < 20; ++i) {
        resized.push_back(millisecondsOf([&] {
            const QSize size(400 - (i % 2), 400 - (i % 2));
            triangle.resize(size);
            QResizeEvent event(size, triangle.size());
            QApplication::sendEvent(&triangle, &event);
            paint();
        }));
    }

    const double dragMs = median(drag), ringMs = median(resized);
    std::printf("repaint after a drag move: %.3f ms (median of %zu); aim %.3f ms: ratio %.3f\n", dragMs, drag.size(),
                kAimDragRepaintMs, dragMs / kAimDragRepaintMs);
    std::printf("repaint after a resize (ring rebuilt): %.3f ms (median of %zu); drag repaint / resize repaint: "
                "ratio %.3f\n",
                ringMs, resized.size(), dragMs / ringMs);
    std::fflush(stdout);
    return 0;
}
