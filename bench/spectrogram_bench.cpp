// The timeline's spectrogram: one column (the act's mix of 16384 frames of 48 kHz audio plus the
// constant-Q analysis at that rate) against its aim of 0.5 ms median, and the columns the worker
// computes for 100 scroll requests queued while it is busy, against one visible width (aim: a
// ratio of at most 1). Each summary line prints the figure and its ratio to the aim.
#include "bench/aimreporter.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/items/spectrogramcolumn.h"
#include "app/timeline/items/spectrogramthread.h"
#include "engine/io/audio/audiobuffer.h"
#include "engine/model/mediaobject.h"
#include "engine/model/show.h"
#include "engine/model/showfile.h"
#include "engine/model/timeline/act.h"
#include "engine/model/typeids.h"
#include "tests/model/timeline/support/timelinefixtures.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t kRate = 48000;
constexpr int kWidth = 1000;

// A show whose act plays 20 s of a 48 kHz chord as its main audio.
struct Document
{
    std::unique_ptr<KX::ShowFile> root;
    KX::Act* act = nullptr;

    Document()
    {
        KXTimelineTest::registerAllTypes();
        root = std::make_unique<KX::ShowFile>();
        auto* show = new KX::Show;
        root->firstChildOfType(KX::TypeId::Patterns)->appendChild(show);
        act = new KX::Act;
        show->appendChild(act);
        auto* media = new KX::MediaObject;
        media->setName("chord");
        show->firstChildOfType(KX::TypeId::MediaFolder)->appendChild(media);
        auto audio = std::make_shared<KX::AudioBuffer>(kRate, uint32_t(kRate) * 20u, 2u);
        for (uint32_t f = 0; f < audio->frames(); ++f) {
            const double t = double(f) / kRate;
            const float v = float(0.2 * std::sin(2 * M_PI * 220 * t) + 0.2 * std::sin(2 * M_PI * 330 * t) +
                                  0.1 * std::sin(2 * M_PI * 1320 * t));
            audio->samples()[2 * f] = v;
            audio->samples()[2 * f + 1] = v;
        }
        media->setMediaData(audio);
        act->setMediaObject(media);
    }
};

Document& document()
{
    static Document d;
    return d;
}

void BM_SpectrogramColumn(benchmark::State& state)
{
    TimeLine::SpectrogramColumn column(kRate);
    const KX::Act& act = *document().act;
    int64_t time = 1000000;
    for (auto _ : state) {
        column.compute(act, time);
        benchmark::DoNotOptimize(column.levels());
        time = time >= 18000000 ? 1000000 : time + 10000;
    }
}
BENCHMARK(BM_SpectrogramColumn)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// 100 scrolls of `step` columns to the right, each asking for the columns it exposed, queued while
// the worker waits for the tree; the columns it then computes.
uint64_t scrollCost(ShowFileModel& model, int step)
{
    Document& d = document();
    TimeLine::SpectrogramThread thread;
    std::atomic<int> lastPosition{-1};
    QObject::connect(&thread, &TimeLine::SpectrogramThread::renderedImage, &thread,
                     [&lastPosition](QImage, int position) { lastPosition = position; }, Qt::DirectConnection);
    auto request = [&](int first, int last, int x, bool full) {
        TimeLine::SpectrogramRequest r;
        r.first = first;
        r.last = last;
        r.visibleStart = x;
        r.visibleWidth = kWidth;
        r.fullRefresh = full;
        r.axis.setSpans(10000000, 1000); // 10 ms per column
        r.act = d.act;
        r.model = &model;
        r.actPresent = model.presenceToken(d.act);
        r.sampleRate = kRate;
        return r;
    };
    model.lockForWrite(d.act);
    int x = 0;
    int lastFirst = 0;
    for (int i = 0; i < 100; ++i) {
        const int old = x;
        x += step;
        lastFirst = old + kWidth;
        thread.requestImage(request(lastFirst, x + kWidth - 1, x, false));
    }
    model.unlock(d.act);
    QElapsedTimer timer;
    timer.start();
    while (lastPosition.load() != lastFirst && timer.elapsed() < 600000)
        QThread::msleep(2);
    return thread.columnsComputed();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    AimReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(reporter, "BM_SpectrogramColumn", "spectrogram column (mix + analysis, 48 kHz)", 0.5e6, 1e6, "ms");
    ShowFileModel model(document().root.get());
    for (int step : {10, 100, 400}) {
        const uint64_t columns = scrollCost(model, step);
        std::printf("100 queued scrolls of %d columns: %llu columns computed; aim %d (one visible width): ratio "
                    "%.3f\n",
                    step, static_cast<unsigned long long>(columns), kWidth, double(columns) / kWidth);
    }
    document().root.reset();
    benchmark::Shutdown();
    return 0;
}
