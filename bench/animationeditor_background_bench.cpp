// The animation editor's background image at 4000 x 3000 pixels: reading the file, the view's
// mirrored copy and its monochrome copy (aim: all three under 150 ms), the colour under a point
// (aim under 1 us), and recolouring 10 000 selected nodes from the image as one undo step (aim
// under 300 ms). Runs on the offscreen platform.

#include "app/animationeditor/animationeditor.h"
#include "app/animationeditor/editorwindowform.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorview.h"
#include "app/showtree/showfilemodel.h"
#include "tests/support/fakeshellservices.h"
#include "bench/samplestats.h"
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
#include "tests/support/recordingprompt.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QItemSelectionModel>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr double kAimLoadMs = 150.0;
constexpr double kAimLookupNs = 1000.0;
constexpr double kAimRecolourMs = 300.0;
constexpr int kRuns = 5;

using Services = KXTest::FakeShellServices;

// A photo-like picture: smooth colour ramps with a few hard edges.
QImage picture()
{
    // Red runs from 0 to 255 across the width and green down the height, while blue switches
    // between 0 and 200 in blocks of 400 x 300 pixels, which gives the hard edges.
    QImage image(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // RGB32 keeps one 32-bit value per pixel, so a row can be written directly as QRgb.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x * 255 / 3999, y * 255 / 2999, ((x / 400 + y / 300) % 2) * 200);
    }
    return image;
}

// 100 rings of 100 nodes over the drawing area.
void fillFrame(KX::Frame& frame, KX::Layer* layer)
{
    for (int i = 0; i < 100; ++i) {
        auto* object = new KX::VectorObject;
        auto path = std::make_unique<KX::Path>();
        // Ring 37 stands in column 7 and row 3, with its centre at 15000, -9000. Centres are 6000
        // apart and the radius is 2500, so neighbours stay 1000 apart and the outermost nodes
        // reach 29500, inside the area the lookups below cover.
        const double cx = -27000 + (i % 10) * 6000, cy = -27000 + (i / 10) * 6000, r = 2500;
        for (int n = 0; n < 100; ++n) {
            const double a = 2 * M_PI * n / 100;
            path->appendNode(KX::PathNode{cx + r * std::cos(a), cy + r * std::sin(a), 0, 0xffffffffu, 0xffffffffu});
        }
        object->appendPath(std::move(path));
        frame.appendChild(object);
        // The editor hides objects that have no layer.
        object->setLayer(layer);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the QApplication, which picks its platform plugin when it is constructed.
    // A platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vantorel-bench"));
    KXTimelineTest::registerAllTypes();
    // Holds both the picture and the settings file, and is removed with its contents when main
    // returns.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("background.jpg"));
    // Writing the picture is not timed. It fails, for instance, when Qt has no JPEG support, and
    // then there is nothing to measure.
    if (!picture().save(file, "JPG", 90)) {
        std::printf("could not write the picture\n");
        return 1;
    }

    auto root = std::make_unique<KX::ShowFile>();
    KX::ShowFileItem* show = root->firstChildOfType(KX::TypeId::Patterns)->appendNewChild(KX::TypeId::Show);
    KX::ShowFileItem* collection = show->firstChildOfType(KX::TypeId::SequenceFolder);
    if (!collection)
        collection = show->appendNewChild(KX::TypeId::SequenceFolder);
    auto* animation = new KX::Sequence;
    auto* frame = new KX::Frame;
    animation->frames()->appendChild(frame);
    collection->appendChild(animation);
    // Relies on a new Sequence already having a first layer. The tree is filled before the model
    // exists, so building it sends no model notifications.
    fillFrame(*frame, static_cast<KX::Layer*>(animation->layers()->child(0)));
    auto model = std::make_unique<ShowFileModel>(root.get());
    Services services(model.get(), folder.filePath(QStringLiteral("settings.ini")), collection);
    auto* window = new AnimationEditor::AnimationEditor(services);
    window->resize(1266, 959);
    window->openSequence(model->indexOfItem(animation));
    window->show();
    // Lets the window finish showing and laying out before a clock starts.
    QCoreApplication::processEvents();
    AnimationEditor::AnimationEditorView* view = window->form().editorView;

    // Load from the file (no aspect question: same ratio kept), with monochrome on.
    window->form().actionBackgroundImageMonochrome->setChecked(true);
    std::vector<double> loads;
    QElapsedTimer clock;
    for (int i = 0; i < kRuns; ++i) {
        clock.restart();
        // Only the call itself is timed; events are not processed in this loop, so a repaint it
        // posts is not counted.
        window->loadBackgroundImageFile(file);
        loads.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    // Decoded once outside the clock, so the next loop measures the view's own copies without
    // reading the file.
    const QImage decoded(file);
    std::vector<double> mirrors;
    for (int i = 0; i < kRuns; ++i) {
        clock.restart();
        view->setBackgroundImage(decoded);
        mirrors.push_back(double(clock.nsecsElapsed()) / 1e6);
    }

    // The colour under points spread over the area.
    const int lookups = 1000000;
    // Collects every result and is printed at the end, so the compiler cannot drop the lookups as
    // unused.
    uint32_t sink = 0;
    clock.restart();
    for (int i = 0; i < lookups; ++i) {
        // Scatters the points without a random generator inside the timed loop: i = 1 gives x =
        // -24849 and y = 6425. Both factors are odd, so each coordinate passes through all 65536
        // values before it repeats. The products exceed 32 bits, hence the cast.
        const double x = -32768 + double(int64_t(i) * 7919 % 65536), y = -32768 + double(int64_t(i) * 104729 % 65536);
        sink ^= view->backgroundColorAt(QPointF(x, y));
    }
    // Includes the small cost of computing the points.
    const double lookupNs = double(clock.nsecsElapsed()) / lookups;

    // Recolour all 10 000 nodes as one step.
    std::vector<double> recolours;
    for (int i = 0; i < kRuns; ++i) {
        // Selecting and the events it causes stay outside the clock, which starts only for the
        // recolouring.
        window->itemView()->selectionModel()->select(window->selection().allObjectsSelection(), QItemSelectionModel::Select);
        QCoreApplication::processEvents();
        clock.restart();
        window->recolorFromBackground();
        recolours.push_back(double(clock.nsecsElapsed()) / 1e6);
        // Puts the old colours back, so the next run has the same work to do; the undo is not
        // timed.
        model->undoStack(0)->undo();
    }

    // The count includes undone steps, so it is still above zero here if recolouring pushed one.
    if (model->undoStack(0)->count() == 0)
        std::printf("recolouring made no undo step\n");
    const double load = median(loads), mirror = median(mirrors), recolour = median(recolours);
    std::printf("background 4000 x 3000: read, mirror and monochrome %.1f ms (aim %.0f ms, ratio %.2f)\n", load,
                kAimLoadMs, load / kAimLoadMs);
    std::printf("  of which mirror and monochrome of a decoded image: %.1f ms\n", mirror);
    std::printf("backgroundColorAt: %.1f ns (aim %.0f ns, ratio %.3f) [%u]\n", lookupNs, kAimLookupNs,
                lookupNs / kAimLookupNs, sink & 1u);
    std::printf("recolour 10000 nodes: %.1f ms (aim %.0f ms, ratio %.2f)\n", recolour, kAimRecolourMs,
                recolour / kAimRecolourMs);
    // The window goes first because it shows the model; the tree then goes while its model can
    // still hear it.
    delete window;
    root.reset();
    model.reset();
    return 0;
}
