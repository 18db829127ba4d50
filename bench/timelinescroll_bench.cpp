// The timeline items view's two per-frame costs. A full repaint of a 1920 x 1000 viewport showing
// 50 rows of 20 pixels with about 10 000 clips in view and the grid on (aim: under 8 ms; beside it
// the first repaint after a rename of a track, against the same aim), and the
// playhead's previews of 53 rows of one group while the playhead moves on by a column every
// tick, so every paint renders them anew (aim: under 4 ms); beside it the same previews rendered
// row by row as separate walks over the group, and a repaint that finds them cached. Runs on the
// offscreen platform.

#include "app/showtree/showfilemodel.h"
#include "app/showtree/showfileitempainter.h"
#include "app/timeline/items/timelinescroll.h"
#include "app/timeline/ruler/cursor.h"
#include "bench/itemsviewbench.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/show.h"
#include "engine/model/showfile.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/model/typeids.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "tests/model/timeline/support/timelinefixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QItemSelectionModel>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr double kAimRepaintMs = 8.0;
constexpr double kAimPreviewsMs = 4.0;
constexpr int64_t s = 1000000;

using Host = KXItemsViewBench::NullHost;
using KXItemsViewBench::kRuns;
using KXItemsViewBench::medianMillisecondsPer;
using KXItemsViewBench::millisecondsPer;

// A frame a clip might show: a closed 48-corner figure and a line.
KX::Sequence* addAnimation(KX::Show& show, int i)
{
    auto* animation = new KX::Sequence;
    animation->setName("Animation " + std::to_string(i));
    auto* frame = new KX::Frame;
    std::vector<std::pair<double, double>> figure;
    for (int k = 0; k <= 48; ++k)
        figure.emplace_back(20000.0 * std::cos(k * 0.1309 + i), 20000.0 * std::sin(k * 0.1309 + i));
    KXTimelineTest::addLine(*frame, figure, 0xff20ff40u);
    KXTimelineTest::addLine(*frame, {{-30000.0, -25000.0 + 900.0 * i}, {30000.0, -25000.0 + 900.0 * i}},
                            0xffff3020u);
    animation->frames()->appendChild(frame);
    show.firstChildOfType(KX::TypeId::SequenceFolder)->appendChild(animation);
    return animation;
}

using Composition = KXItemsViewBench::EmptyAct;

struct ViewSetup
{
    ShowFileModel model;
    QItemSelectionModel selection{&model};
    Host host;
    TimeLine::TimeLineScroll view{nullptr, nullptr, &host};

    ViewSetup(Composition& c, int width, int height, int rowHeight) : model(c.root.get())
    {
        view.setModel(&model);
        view.setSelectionModel(&selection);
        view.setRowHeight(rowHeight);
        view.resize(width + 40, height + 60);
        view.show();
        const QSize vp = view.viewport()->size();
        view.resize(view.width() + width - vp.width(), view.height() + height - vp.height());
        QApplication::processEvents();
        view.setRootIndex(model.indexOfItem(c.act));
        QApplication::processEvents();
    }
};

void repaintBench()
{
    // 60 s across 1920 columns; 50 tracks of 210 clips each, 250 ms long every 285 ms.
    Composition c(60 * s);
    KX::Sequence* animation = addAnimation(*c.show, 0);
    int items = 0;
    for (int t = 0; t < 50; ++t) {
        auto* track = new KX::Track;
        c.group->appendChild(track);
        for (int i = 0; i < 210; ++i) {
            auto* clip = KXTimelineTest::addItem<KX::Clip>(*track, i * 285000 + t * 1000,
                                                           i * 285000 + t * 1000 + 250000);
            clip->setSequence(animation, 0, 0);
            if (i % 7 == 0)
                clip->setName("Clip " + std::to_string(i));
            ++items;
        }
    }
    ViewSetup setup(c, 1920, 1000, 20);
    TimeLine::TimeLineScroll& view = setup.view;
    c.act->timeGrid = 1 * s;
    view.setGridSettings(*c.act);
    view.setGridVisible(true);
    view.movePlayhead(120 * s); // out of sight: the previews are measured apart
    setup.selection.select(setup.model.indexOfItem(c.group->child(3)->child(5)), QItemSelectionModel::Select);
    QApplication::processEvents();

    int visible = 0;
    for (int r = 0; r < view.rowCount(); ++r)
        if (view.rowHeight() * r + r < view.viewport()->height())
            visible += int(view.trackAtRow(r)->childCount());
    for (int i = 0; i < 5; ++i)
        view.viewport()->repaint();
    const double ms = medianMillisecondsPer(50, [&](int) { view.viewport()->repaint(); });
    std::printf("items view full repaint, 1920x1000, %d rows of %d, %d items in view (%d in all), grid on: "
                "%.2f ms (median of %d runs; aim %.0f ms, ratio %.2f)\n",
                std::min(view.rowCount(), view.viewport()->height() / (view.rowHeight() + 1) + 1), view.rowCount(),
                visible, items, ms, kRuns, kAimRepaintMs, ms / kAimRepaintMs);
    // The first repaint after a rename of a track, a change no item shows: the rows kept.
    KX::ShowFileItem* track = c.group->child(0);
    const double changedMs = medianMillisecondsPer(10, [&](int i) {
        setup.model.setData(setup.model.indexOfItem(track), QString::number(i), Qt::EditRole);
        view.viewport()->repaint();
    });
    std::printf("items view full repaint after a rename of a track: %.2f ms (median of %d runs; aim %.0f ms, "
                "ratio %.2f)\n",
                changedMs, kRuns, kAimRepaintMs, changedMs / kAimRepaintMs);
    c.root->setItemModel(nullptr); // the tree outlives the model
}

void previewBench()
{
    // 53 tracks in one group, each with a clip of its own animation under the playhead.
    Composition c(60 * s);
    for (int t = 0; t < 53; ++t) {
        auto* track = new KX::Track;
        c.group->appendChild(track);
        KXTimelineTest::addItem<KX::Clip>(*track, 0, 60 * s)->setSequence(addAnimation(*c.show, t), 0, 0);
    }
    ViewSetup setup(c, 1920, 53 * 41, 40);
    TimeLine::TimeLineScroll& view = setup.view;
    TimeLine::Cursor* playhead = view.playheadCursor();

    int column = 100;
    const auto moveOn = [&](int) {
        view.movePlayhead(view.pixelToTime(++column));
        playhead->repaint();
    };
    for (int i = 0; i < 3; ++i)
        moveOn(i);
    const uint64_t before = playhead->previews().renderCount();
    const double fresh = medianMillisecondsPer(40, moveOn);
    const uint64_t renders = playhead->previews().renderCount() - before;
    const double cached = medianMillisecondsPer(200, [&](int) { playhead->repaint(); });

    // The same previews as 53 separate walks of the group, each from its end back to one row.
    const KX::RenderSettings settings;
    const KX::RenderContext context;
    ShowFileItemPainter painter;
    QImage image(37, 37, QImage::Format_ARGB32_Premultiplied);
    const double walks = millisecondsPer(10, [&](int i) {
        const int64_t t = view.pixelToTime(200 + i);
        for (int r = 0; r < view.rowCount(); ++r) {
            KX::Frame frame;
            if (!c.group->renderUpTo(view.trackAtRow(r), frame, t, settings, context))
                continue;
            image.fill(Qt::transparent);
            QPainter p(&image);
            painter.paintItem(&frame, &p, image.rect(), 0);
        }
    });
    std::printf("playhead previews, %d rows of one group, new column each paint (%llu renders in %d): %.2f ms "
                "(median of %d runs; aim %.0f ms, ratio %.2f); one walk per row instead: %.2f ms; repaint from "
                "the cache: %.3f ms\n",
                view.rowCount(), static_cast<unsigned long long>(renders), 40 * kRuns, fresh, kRuns,
                kAimPreviewsMs, fresh / kAimPreviewsMs, walks, cached);
    c.root->setItemModel(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    KXTimelineTest::registerAllTypes();
    // The icons by type, as the program loads them at its start.
    ShowFileModel::createTypeIcons();
    repaintBench();
    previewBench();
    return 0;
}
