// The timeline's clip and effect painting: 300 items of 80 x 40 pixels in a 1920 x 1200 items
// view, half of them effects whose parameter follows a drawn curve of 8 points, half clips of an
// animation frame of 200 paths. Figures: a repaint of the effects alone (aim: under 3 ms), a
// repaint of all with the thumbnails kept from the previous paint, as on every tick of a running
// transport (aim: under 8 ms), and, for comparison, the first repaint after a rename of a track
// (the items' pictures kept) and after a change of the animation (every thumbnail drawn anew).
// Runs on the offscreen platform.

#include "app/showtree/showfilemodel.h"
#include "app/timeline/items/timelineitemdelegate.h"
#include "app/timeline/items/timelinescroll.h"
#include "bench/itemsviewbench.h"
#include "engine/effects/kinds/scaleeffect.h"
#include "engine/effects/parameter.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/show.h"
#include "engine/model/showfile.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/model/typeids.h"
#include "tests/model/timeline/support/timelinefixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QItemSelectionModel>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr double kAimEffectsMs = 3.0;
constexpr double kAimAllMs = 8.0;
constexpr int64_t s = 1000000;
constexpr int kRows = 15;
constexpr int kPerRow = 20;
// 60 ms per pixel (60 s across 1000 columns): 80 columns are 4.8 s, 96 columns 5.76 s.
constexpr int64_t kItemSpan = 4800000;
constexpr int64_t kItemPitch = 5760000;

using Host = KXItemsViewBench::NullHost;
using KXItemsViewBench::kRuns;
using KXItemsViewBench::medianMillisecondsPer;
using KXItemsViewBench::millisecondsPer;

// 200 short strokes in a ring, each of its own colour.
KX::Sequence* addAnimation(KX::Show& show)
{
    auto* animation = new KX::Sequence;
    animation->setName("Ring");
    auto* frame = new KX::Frame;
    for (int k = 0; k < 200; ++k) {
        const double a = k * 0.0314159;
        const double r0 = 12000.0 + 300.0 * (k % 7);
        KXTimelineTest::addLine(*frame,
                                {{r0 * std::cos(a), r0 * std::sin(a)},
                                 {(r0 + 8000.0) * std::cos(a + 0.2), (r0 + 8000.0) * std::sin(a + 0.2)},
                                 {(r0 + 12000.0) * std::cos(a), (r0 + 12000.0) * std::sin(a)}},
                                0xff000000u | uint32_t(k * 1234567u & 0xffffffu));
    }
    animation->frames()->appendChild(frame);
    show.firstChildOfType(KX::TypeId::SequenceFolder)->appendChild(animation);
    return animation;
}

KX::ShowFileItem* addEffect(KX::Track& track, int64_t start, int seed)
{
    auto* effect = KXTimelineTest::addItem<KX::ScaleEffect>(track, start, start + kItemSpan);
    auto* parameter = static_cast<KX::Parameter*>(effect->firstChildOfType(KX::TypeId::Parameter));
    parameter->setSourceKind(KX::ParameterCurve::SourcePath);
    // Eight points across the span, up and down: the path's fixed ends and six between.
    const auto value = [&](int i) { return ((i + seed) % 2) ? 350.0 : 20.0 + 30.0 * i; };
    for (int i = 1; i < 7; ++i)
        parameter->insertPathPoint(0, i / 7.0, value(i));
    parameter->setPathPointValue(0, value(0));
    parameter->setPathPointValue(parameter->points().size() - 1, value(7));
    return effect;
}

struct Composition : KXItemsViewBench::EmptyAct
{
    KX::Sequence* animation = nullptr;
    int effects = 0, clips = 0;

    explicit Composition(bool withClips) : EmptyAct(120 * s)
    {
        animation = addAnimation(*show);
        for (int r = 0; r < kRows; ++r) {
            auto* track = new KX::Track;
            group->appendChild(track);
            for (int i = 0; i < kPerRow; ++i) {
                const int64_t start = i * kItemPitch;
                if ((i + r) % 2 == 0) {
                    addEffect(*track, start, i);
                    ++effects;
                } else if (withClips) {
                    KXTimelineTest::addItem<KX::Clip>(*track, start, start + kItemSpan)
                        ->setSequence(animation, 0, 0);
                    ++clips;
                }
            }
        }
    }
};

struct ViewSetup
{
    ShowFileModel model;
    QItemSelectionModel selection{&model};
    Host host;
    TimeLine::TimeLineScroll view{nullptr, nullptr, &host};

    explicit ViewSetup(Composition& c) : model(c.root.get())
    {
        view.setModel(&model);
        view.setSelectionModel(&selection);
        view.setRowHeight(40);
        view.resize(1960, 1260);
        view.show();
        const QSize vp = view.viewport()->size();
        view.resize(view.width() + 1920 - vp.width(), view.height() + 1200 - vp.height());
        QApplication::processEvents();
        view.setRootIndex(model.indexOfItem(c.act));
        QApplication::processEvents();
    }
    ~ViewSetup() { model.root()->setItemModel(nullptr); }

    TimeLine::TimeLineItemDelegate& delegate()
    {
        return *qobject_cast<TimeLine::TimeLineItemDelegate*>(view.itemDelegate());
    }
};

void repaintBench()
{
    double effectsMs = 0;
    {
        Composition c(false);
        ViewSetup setup(c);
        for (int i = 0; i < 5; ++i)
            setup.view.viewport()->repaint();
        effectsMs = medianMillisecondsPer(100, [&](int) { setup.view.viewport()->repaint(); });
        std::printf(
            "timeline items, effects only: %d effects of 80x40 with 8-point curves in 1920x1200: %.2f ms "
            "(median of %d runs; aim %.0f ms, ratio %.2f)\n",
            c.effects, effectsMs, kRuns, kAimEffectsMs, effectsMs / kAimEffectsMs);
    }
    Composition c(true);
    ViewSetup setup(c);
    TimeLine::TimeLineItemDelegate& delegate = setup.delegate();
    for (int i = 0; i < 5; ++i)
        setup.view.viewport()->repaint();
    const uint64_t made = delegate.picturesMade();
    const double cachedMs = medianMillisecondsPer(100, [&](int) { setup.view.viewport()->repaint(); });
    const uint64_t madeWhileTicking = delegate.picturesMade() - made;
    // A rename of a track keeps the items' pictures; the playhead's previews are rendered anew.
    KX::ShowFileItem* track = c.group->child(0);
    const uint64_t beforeRenames = delegate.picturesMade();
    const double checkedMs = medianMillisecondsPer(10, [&](int i) {
        setup.model.setData(setup.model.indexOfItem(track), QString::number(i), Qt::EditRole);
        setup.view.viewport()->repaint();
    });
    const uint64_t madeAfterRenames = delegate.picturesMade() - beforeRenames;
    // A new line in the animation's frame: every thumbnail is drawn anew.
    KX::Frame* frame = static_cast<KX::Frame*>(c.animation->frames()->child(0));
    const double freshMs = millisecondsPer(10, [&](int i) {
        KXTimelineTest::addLine(*frame, {{-30000.0, -30000.0 + 100.0 * i}, {30000.0, 30000.0}}, 0xff00ff00u);
        setup.view.viewport()->repaint();
    });
    std::printf("timeline items, %d effects and %d clips of a 200-path animation, thumbnails from the cache: "
                "%.2f ms (median of %d runs; aim %.0f ms, ratio %.2f; %llu thumbnails made in %d repaints)\n",
                c.effects, c.clips, cachedMs, kRuns, kAimAllMs, cachedMs / kAimAllMs,
                static_cast<unsigned long long>(madeWhileTicking), 100 * kRuns);
    std::printf("timeline items, the same after a rename of a track (pictures kept, %llu thumbnails drawn anew "
                "in %d repaints; the playhead's previews rendered anew): %.2f ms (median of %d runs)\n",
                static_cast<unsigned long long>(madeAfterRenames), 10 * kRuns, checkedMs, kRuns);
    std::printf("timeline items, the same after a change of the animation (all %d thumbnails drawn anew): "
                "%.2f ms\n",
                2 * c.clips, freshMs);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    KXTimelineTest::registerAllTypes();
    ShowFileModel::createTypeIcons();
    ShowFileModel::createParameterNames();
    repaintBench();
    return 0;
}
