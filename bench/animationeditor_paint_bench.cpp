// The animation editor's drawing view over a busy frame: 2 000 vector objects of 100 nodes each
// (200 000 nodes) in a 1266 x 959 view with the grid on. Three figures, each with its aim: the
// first paint, which also records every object's strokes (aim: under 300 ms), a full repaint
// (aim: under 60 ms) and a repaint of a 200 x 200 area that an overlapping window uncovered (aim:
// under 10 ms), each the median of several runs; once as render() paints by default and once with
// the view's own render hints (antialiased), as the view paints on screen. Runs on the offscreen
// platform.

#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/animationeditorview.h"
#include "app/showtree/showfilemodel.h"
#include "bench/samplestats.h"
#include "tests/app/animationeditor/support/stilleditorhost.h"
#include "bench/wanderingobject.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/showfile.h"
#include "engine/model/typeids.h"
#include "tests/model/timeline/support/timelinefixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr double kAimFirstPaintMs = 300.0;
constexpr double kAimRepaintMs = 60.0;
constexpr double kAimExposedMs = 10.0;
constexpr int kObjects = 2000;
constexpr int kNodesPerObject = 100;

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
    KXTimelineTest::registerAllTypes();

    auto root = std::make_unique<KX::ShowFile>();
    KX::ShowFileItem* show = root->firstChildOfType(KX::TypeId::Patterns)->appendNewChild(KX::TypeId::Show);
    auto* animation = new KX::Sequence;
    auto* frame = new KX::Frame;
    std::mt19937 random(7);
    // Objects need a layer: the editor hides those without one.
    auto* layer = static_cast<KX::Layer*>(animation->layers()->child(0));
    for (int i = 0; i < kObjects; ++i) {
        KX::VectorObject* object = wanderingObject(
            random, kNodesPerObject, 900, 25,
            {0xffff0000u, 0xff00ff00u, 0xff0000ffu, 0xffffff00u, 0xff00ffffu, 0xffffffffu});
        frame->appendChild(object);
        object->setLayer(layer);
    }
    animation->frames()->appendChild(frame);
    show->appendChild(animation);
    auto model = std::make_unique<ShowFileModel>(root.get());

    KXTest::StillEditorHost host;
    host.model = model.get();
    QWidget window;
    AnimationEditor::AnimationEditorItemView itemView(&window, &host, &window);
    AnimationEditor::AnimationEditorView view;
    view.setHost(&host);
    itemView.setDrawingView(&view);
    view.setScene(itemView.scene());
    view.QWidget::resize(1266, 959);
    view.show();
    QCoreApplication::processEvents();
    itemView.setModel(model.get());
    view.setGrid(true, 1024, AnimationEditor::SquareGrid, AnimationEditor::GridLines);
    view.zoomToDrawingArea();
    QCoreApplication::processEvents();

    size_t nodes = 0;
    for (const KX::LaserObject* object : frame->objects())
        nodes += object->nodeCount();
    itemView.setRootIndex(model->indexOfItem(frame));
    std::printf("animation editor view, %zu objects with %zu nodes in 1266 x 959, grid 1024 on\n",
                itemView.pathObjects().size(), nodes);
    // Painted as render() paints by default (no antialiasing), and with the view's own hints, as
    // its paint events paint what the user sees.
    for (const bool ownHints : {false, true}) {
        QImage image(1266, 959, QImage::Format_ARGB32_Premultiplied);
        const auto begin = [&](QPainter& painter) {
            if (ownHints)
                painter.setRenderHints(view.renderHints());
        };
        const auto paintAll = [&] {
            QPainter painter(&image);
            begin(painter);
            view.render(&painter, QRectF(image.rect()), view.viewport()->rect());
        };
        // First paint: the frame is shown (every object's strokes recorded) and painted once.
        // Each run starts from no frame shown, so every run builds all the items again.
        std::vector<double> firsts, shows;
        for (int i = 0; i < 7; ++i) {
            itemView.setRootIndex(QModelIndex());
            QCoreApplication::processEvents();
            double shown = 0;
            firsts.push_back(millisecondsOf([&] {
                shown = millisecondsOf([&] { itemView.setRootIndex(model->indexOfItem(frame)); });
                paintAll();
            }));
            shows.push_back(shown);
        }
        std::vector<double> full, exposed;
        for (int i = 0; i < 15; ++i)
            full.push_back(millisecondsOf(paintAll));
        QImage corner(200, 200, QImage::Format_ARGB32_Premultiplied);
        for (int i = 0; i < 40; ++i) {
            const QRect area(400 + (i % 4) * 150, 300 + (i % 3) * 120, 200, 200);
            exposed.push_back(millisecondsOf([&] {
                QPainter painter(&corner);
                begin(painter);
                view.render(&painter, QRectF(corner.rect()), area);
            }));
        }
        if (!ownHints && !qEnvironmentVariableIsEmpty("KX_BENCH_PICTURE"))
            image.save(qEnvironmentVariable("KX_BENCH_PICTURE"));
        const double first = median(firsts), repaint = median(full), part = median(exposed);
        std::printf("%s\n", ownHints ? "with the view's own render hints (antialiased), as its paint events paint:"
                                     : "as render() paints by default (not antialiased):");
        std::printf("  first paint: %.1f ms (aim %.0f ms, ratio %.2f; showing the frame %.1f ms of it)\n", first,
                    kAimFirstPaintMs, first / kAimFirstPaintMs, median(shows));
        std::printf("  full repaint: %.1f ms (aim %.0f ms, ratio %.2f)\n", repaint, kAimRepaintMs,
                    repaint / kAimRepaintMs);
        std::printf("  200 x 200 exposed area: %.2f ms (aim %.0f ms, ratio %.2f)\n", part, kAimExposedMs,
                    part / kAimExposedMs);
    }
    itemView.setRootIndex(QModelIndex());
    root.reset();
    return 0;
}
