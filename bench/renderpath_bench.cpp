// The projector threads' road from an animation to a frame: a clip rendering a frame of a long
// animation, Path Motion over 50 objects following a frame of a long animation, and a sequence
// pass copying a frame's objects (its visible objects, moved into the output frame), with the
// frames' plain copy that clips make beside it and the move on its own.
//
// Aims: a frame lookup costs the same whatever the animation's length (the ratio of the time at
// 300 000 frames to the time at 1 000 frames, aim 1.0); the sequence pass is linear in the
// objects and takes under 2 ms for 8 000 objects. The heap allocations per object of each copy
// are counted too, as they are most of its cost.
#include "engine/effects/kinds/pathmotioneffect.h"
#include "engine/effects/parameter.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/timeline/clip.h"
#include "engine/output/playback/renderheap.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "tests/effects/kinds/support/effectkindsfixtures.h"
#include "tests/support/allocationcount.h"
#include "effecttiming.h"
#include "timesreporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int shortLength = 1000;
constexpr int longLength = 300000;
constexpr double sequenceAimMicroseconds = 2000.0;
// The copies' figures are medians of this many runs: the machine they run on is seldom quiet.
constexpr int copyRuns = 5;

// An animation of `length` frames; only the last ten hold an object (a line of three nodes), so
// that a long animation stays small in memory.
std::unique_ptr<KX::Sequence> animationOf(int length)
{
    auto animation = std::make_unique<KX::Sequence>();
    std::vector<KX::ShowFileItem*> frames;
    frames.reserve(size_t(length));
    for (int i = 0; i < length; ++i) {
        auto* frame = new KX::Frame;
        if (i >= length - 10)
            KXEffectTest::addObject(*frame, {{-20000, -5000}, {0, 8000}, {20000, -5000}});
        frames.push_back(frame);
    }
    animation->frames()->appendChildren(frames);
    return animation;
}

void BM_ClipRender(benchmark::State& state, int length)
{
    const std::unique_ptr<KX::Sequence> animation = animationOf(length);
    KX::Clip clip;
    clip.setStartTime(0);
    clip.setEndTime(1000000);
    clip.setSequence(animation.get(), 0, length - 1);
    const KX::RenderSettings settings;
    const KX::RenderContext context;
    for (auto _ : state) {
        KX::Frame frame;
        benchmark::DoNotOptimize(clip.render(frame, 999999, settings, context));
    }
    clip.setSequence(nullptr, 0, 0);
}

void BM_PathMotion(benchmark::State& state, int length)
{
    const std::unique_ptr<KX::Sequence> animation = animationOf(length);
    KX::PathMotionEffect effect;
    effect.setEndTime(1000000);
    effect.setPathSequence(animation.get(), length - 1);
    // A fan per object, so that every object looks its point up.
    KX::Parameter& p = *effect.parameterAt(0);
    KXEffectTest::makeLinear(p, 0, 100);
    p.setFanType(KX::ParameterCurve::FanObjectIndex);
    p.setFanAmount(0.01);
    auto source = std::make_unique<KX::Frame>();
    for (int o = 0; o < 50; ++o)
        KXEffectTest::addObject(*source, {{0, 0}, {100, 0}});
    timeApplies(state, effect, *source, 500000);
    effect.setPathSequence(nullptr, 0);
}

// A frame of `objects` lines named as a drawing's objects are: "Line", "Line #1", "Line #2" ...
std::unique_ptr<KX::Frame> namedLines(int objects)
{
    auto frame = std::make_unique<KX::Frame>();
    std::vector<KX::ShowFileItem*> lines;
    for (int o = 0; o < objects; ++o) {
        KX::Frame scratch;
        KX::VectorObject* v = KXEffectTest::addObject(scratch, {{double(o % 100) * 100, 0}, {double(o % 100) * 100, 100}});
        scratch.takeChild(v);
        v->setName(o == 0 ? std::string("Line") : "Line #" + std::to_string(o));
        lines.push_back(v);
    }
    frame->appendChildren(lines);
    return frame;
}

// Heap allocations per object of one call of `step`, reported as a counter of the run.
template <class Step> void countAllocations(benchmark::State& state, int objects, Step step)
{
    const KXTest::Allocations during;
    step();
    state.counters["allocs/object"] = double(during.count()) / double(objects);
}

// Times `copy` of a frame of named lines; the copies are deleted outside the timing.
template <class Copy> void timeCopies(benchmark::State& state, int objects, Copy copy)
{
    const std::unique_ptr<KX::Frame> due = namedLines(objects);
    countAllocations(state, objects, [&] { benchmark::DoNotOptimize(copy(*due)); });
    for (auto _ : state) {
        std::unique_ptr<KX::Frame> made = copy(*due);
        state.PauseTiming();
        made.reset();
        state.ResumeTiming();
    }
}

// The frames' plain copy (each object copied, names as they are), as clips make it.
void BM_PlainCopy(benchmark::State& state, int objects)
{
    timeCopies(state, objects, [](const KX::Frame& f) { return f.plainCopy(); });
}

// The step of the frame player's pass that copies the due frame's objects: its visible objects.
void BM_SequenceCopy(benchmark::State& state, int objects)
{
    timeCopies(state, objects, [](const KX::Frame& f) { return f.plainVisibleObjectsFrame(); });
}

// The frame player's whole pass for one region: the due frame's visible objects, moved into the
// output frame that already holds another region's objects of the same names.
void BM_SequencePass(benchmark::State& state, int objects)
{
    const std::unique_ptr<KX::Frame> dueFrame = namedLines(objects);
    const std::unique_ptr<KX::Frame> otherFrame = namedLines(objects);
    KX::Frame& due = *dueFrame;
    KX::Frame& other = *otherFrame;
    {
        std::unique_ptr<KX::Frame> output = other.plainCopy();
        countAllocations(state, objects, [&] {
            std::unique_ptr<KX::Frame> visible = due.plainVisibleObjectsFrame();
            output->moveObjectsFrom(*visible);
        });
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<KX::Frame> output = other.plainCopy();
        state.ResumeTiming();
        std::unique_ptr<KX::Frame> visible = due.plainVisibleObjectsFrame();
        output->moveObjectsFrom(*visible);
        state.PauseTiming();
        output.reset();
        visible.reset();
        state.ResumeTiming();
    }
}

// The pass's last step alone: the visible objects moved into the output frame that holds another
// region's objects of the same names (the names counted up), both frames made outside the timing.
void BM_SequenceMove(benchmark::State& state, int objects)
{
    const std::unique_ptr<KX::Frame> dueFrame = namedLines(objects);
    const std::unique_ptr<KX::Frame> otherFrame = namedLines(objects);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<KX::Frame> output = otherFrame->plainCopy();
        std::unique_ptr<KX::Frame> visible = dueFrame->plainVisibleObjectsFrame();
        state.ResumeTiming();
        output->moveObjectsFrom(*visible);
        state.PauseTiming();
        output.reset();
        visible.reset();
        state.ResumeTiming();
    }
}

std::string lengthName(const char* what, int length)
{
    return std::string(what) + "/" + std::to_string(length) + " frames";
}

void registerAll()
{
    KXEffectTest::registerAllTypes();
    for (int length : {shortLength, longLength}) {
        benchmark::RegisterBenchmark(lengthName("ClipRender", length).c_str(),
                                     [length](benchmark::State& s) { BM_ClipRender(s, length); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(lengthName("PathMotion50", length).c_str(),
                                     [length](benchmark::State& s) { BM_PathMotion(s, length); })
            ->Unit(benchmark::kMicrosecond);
    }
    for (int objects : {2000, 8000}) {
        const std::string plain = "PlainCopy/" + std::to_string(objects) + " objects";
        benchmark::RegisterBenchmark(plain.c_str(), [objects](benchmark::State& s) { BM_PlainCopy(s, objects); })
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(copyRuns);
        const std::string copy = "SequenceCopy/" + std::to_string(objects) + " objects";
        benchmark::RegisterBenchmark(copy.c_str(), [objects](benchmark::State& s) { BM_SequenceCopy(s, objects); })
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(copyRuns);
        const std::string move = "SequenceMove/" + std::to_string(objects) + " objects";
        benchmark::RegisterBenchmark(move.c_str(), [objects](benchmark::State& s) { BM_SequenceMove(s, objects); })
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(copyRuns);
        const std::string pass = "SequencePass/" + std::to_string(objects) + " objects";
        benchmark::RegisterBenchmark(pass.c_str(), [objects](benchmark::State& s) { BM_SequencePass(s, objects); })
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(copyRuns);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // As the program does.
    KX::keepRenderHeap();
    registerAll();
    const std::map<std::string, double> times = runBenchmarks(argc, argv);
    // The median of repetitions (--benchmark_repetitions) when there were some, else the one run.
    const auto timeOf = [&times](const std::string& name) {
        // Benchmarks registered with their own repetitions carry them in their names.
        const std::string repeated = name + "/repeats:" + std::to_string(copyRuns);
        for (const std::string& key : {repeated + "_median", name + "_median", name}) {
            const auto it = times.find(key);
            if (it != times.end())
                return it->second;
        }
        return 0.0;
    };
    std::printf("\n");
    for (const char* what : {"ClipRender", "PathMotion50"}) {
        const double a = timeOf(lengthName(what, shortLength));
        const double b = timeOf(lengthName(what, longLength));
        std::printf("%-13s %9.2f us at %d frames, %9.2f us at %d frames: ratio %.2f (aim 1.0)\n", what, a,
                    shortLength, b, longLength, a > 0 ? b / a : 0.0);
    }
    std::printf("Copies: medians of %d runs each\n", copyRuns);
    for (const char* what : {"PlainCopy", "SequenceCopy", "SequenceMove", "SequencePass"}) {
        const double small = timeOf(std::string(what) + "/2000 objects");
        const double large = timeOf(std::string(what) + "/8000 objects");
        std::printf("%-13s %9.2f us for 2000 objects, %9.2f us for 8000 objects: growth %.2f for 4x (linear "
                    "4.0)",
                    what, small, large, small > 0 ? large / small : 0.0);
        if (std::string(what) == "SequenceCopy" || std::string(what) == "SequencePass")
            std::printf("; 8000 objects at %.2f of the %.0f us aim", large / sequenceAimMicroseconds,
                        sequenceAimMicroseconds);
        std::printf("\n");
    }
    return 0;
}
