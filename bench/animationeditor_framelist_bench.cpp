// The animation editor's frame list over an animation of 10 000 frames, each with 20 wandering
// polylines of 50 nodes, in a 220 x 900 list (four thumbnails to a page). Two figures: a scroll
// step (one thumbnail further, the viewport repainted) the first time the rows are seen, and the
// same steps again once their thumbnails are cached (aim: under 16 ms a step). Runs on the
// offscreen platform.

#include "app/animationeditor/lists/framelist.h"
#include "app/animationeditor/lists/framelistdelegate.h"
#include "app/showtree/showfilemodel.h"
#include "bench/samplestats.h"
#include "bench/wanderingobject.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/showfile.h"
#include "engine/model/typeids.h"
#include "tests/model/timeline/support/timelinefixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr double kAimCachedStepMs = 16.0;
constexpr int kFrames = 10000;
constexpr int kObjectsPerFrame = 20;
constexpr int kNodesPerObject = 50;
constexpr int kSteps = 200;

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    KXTimelineTest::registerAllTypes();

    auto root = std::make_unique<KX::ShowFile>();
    KX::ShowFileItem* show = root->firstChildOfType(KX::TypeId::Patterns)->appendNewChild(KX::TypeId::Show);
    KX::ShowFileItem* collection = show->firstChildOfType(KX::TypeId::SequenceFolder);
    if (!collection)
        collection = show->appendNewChild(KX::TypeId::SequenceFolder);
    auto* animation = new KX::Sequence;
    std::mt19937 random(7);
    for (int f = 0; f < kFrames; ++f) {
        auto* frame = new KX::Frame;
        for (int i = 0; i < kObjectsPerFrame; ++i)
            frame->appendChild(
                wanderingObject(random, kNodesPerObject, 1500, 10,
                                {0xffff0000u, 0xff00ff00u, 0xff0000ffu, 0xffffff00u, 0xff00ffffu}));
        animation->frames()->appendChild(frame);
    }
    collection->appendChild(animation);
    auto model = std::make_unique<ShowFileModel>(root.get());

    AnimationEditor::FrameList list;
    auto* delegate = new AnimationEditor::FrameListDelegate(&list);
    list.setItemDelegate(delegate);
    list.setUniformItemSizes(true);
    list.setModel(model.get());
    list.setRootIndex(model->indexOfItem(animation->frames()));
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list.resize(220, 900);
    list.show();
    QApplication::processEvents();
    // Uniform rows keep the size of the first layout; lay them out for the final width.
    list.doItemsLayout();
    QApplication::processEvents();

    QImage target(list.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    const int rowHeight = std::max(1, list.visualRect(model->index(0, 0, list.rootIndex())).height());
    auto stepTimes = [&](int firstRow) {
        std::vector<double> times;
        for (int s = 0; s < kSteps; ++s) {
            QElapsedTimer timer;
            timer.start();
            list.verticalScrollBar()->setValue((firstRow + s) * rowHeight);
            list.viewport()->render(&target);
            times.push_back(timer.nsecsElapsed() / 1e6);
        }
        return times;
    };
    const int startRow = kFrames / 2;
    const double uncached = median(stepTimes(startRow));
    const double cached = median(stepTimes(startRow));
    std::printf(
        "frame list, %d frames of %d objects with %d nodes, 220 x 900, rows %d px, %d thumbnails cached\n",
        kFrames, kObjectsPerFrame, kNodesPerObject, rowHeight, delegate->cachedThumbnails());
    std::printf("scroll step, thumbnails drawn: %.2f ms\n", uncached);
    std::printf("scroll step, thumbnails cached: %.2f ms (aim %.0f ms, ratio %.2f)\n", cached,
                kAimCachedStepMs, cached / kAimCachedStepMs);
    std::fflush(stdout);
    list.setModel(nullptr);
    // The tree goes while its model still hears it.
    root.reset();
    model.reset();
    return 0;
}
