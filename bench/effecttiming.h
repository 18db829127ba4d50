#pragma once

// The timing loop of an effect's apply, shared by the benchmarks of effects.
#include "engine/effects/kinds/effect.h"
#include "engine/geometry/frames/frame.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

// Times the effect applied at `time` to a fresh plain copy of `source` on every iteration; the
// copy is made and dropped outside the timing.
inline void timeApplies(benchmark::State& state, const KX::Effect& effect, const KX::Frame& source, int64_t time)
{
    const KX::RenderSettings settings;
    const KX::RenderContext context;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<KX::Frame> frame = source.plainCopy();
        state.ResumeTiming();
        benchmark::DoNotOptimize(effect.apply(*frame, time, settings, context));
        state.PauseTiming();
        frame.reset();
        state.ResumeTiming();
    }
}
