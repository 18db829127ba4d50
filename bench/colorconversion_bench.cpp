// A projector's conversion of output points into device samples, as its output thread runs it
// once per frame: six lasers with their own delays (so both the position delay and the laser
// delay lines are in use), gamma, three fading attenuation zones and a scanner matrix with
// amplitude, offset and mirroring. Prints the time per point and its ratio to the aim of 100 ns.
// The second run has every tenth point at no finite position, which the conversion blanks.
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/output/devices/devicesample.h"
#include "engine/output/projector/attenuation.h"
#include "engine/output/projector/attenuationarea.h"
#include "engine/output/projector/colorsettings.h"
#include "engine/output/projector/lasersettings.h"
#include "engine/output/projector/scannersettings.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace {

constexpr double AimNanoseconds = 100.0;

void addZone(KX::Attenuation& attenuation, int kind, double x0, double y0, double x1, double y1,
             double direction)
{
    auto* zone = new KX::AttenuationArea;
    zone->setKind(kind);
    zone->setShape(KX::BoundingBox::fromCorners(KX::Vector(x0, y0), KX::Vector(x1, y1)));
    zone->setAmount(0.9);
    zone->setFadeTo(0.2);
    zone->setDirection(direction);
    attenuation.appendChild(zone);
}

KX::OutputPointList framePoints(size_t n, size_t unfiniteEvery = 0)
{
    const uint32_t colours[] = {0xffff0000u, 0xff00ff00u, 0xff0000ffu, 0xffffff00u, 0xffff00ffu,
                                0xffffffffu, 0xff808080u, 0xff000000u, 0xff40a0e0u, 0xffff8000u};
    KX::OutputPointList points(n);
    for (size_t i = 0; i < n; ++i) {
        // A Lissajous figure over the whole field, so about a third of the points fall in zones.
        const double t = static_cast<double>(i) / static_cast<double>(n) * 6.283185307179586;
        points[i] =
            KX::Vector(30000.0 * std::sin(3.0 * t), 30000.0 * std::sin(2.0 * t + 0.5), 0.0, colours[i % 10]);
        if (unfiniteEvery && i % unfiniteEvery == unfiniteEvery - 1)
            points[i].x = std::nan("");
    }
    return points;
}

void convert(benchmark::State& state, size_t unfiniteEvery)
{
    const size_t pointsPerFrame = static_cast<size_t>(state.range(0));
    KX::ColorSettings colors;
    colors.setGamma(2.2);
    const double delays[] = {-300.0, -200.0, -250.0, 0.0, 50.0, -120.0};
    for (unsigned k = 0; k < KX::ColorSettings::MaxLasers; ++k) {
        KX::LaserSettings* laser = colors.laser(k);
        laser->setColorDelay(delays[k]);
        laser->setWhiteLevel(0.6 + 0.05 * k);
        laser->setPowerCurve({{0.0, 0.2}, {0.3, 1.0}, {0.7, 3.5}, {1.0, 5.2}});
    }
    KX::Attenuation attenuation;
    addZone(attenuation, KX::AttenuationArea::RectangleLinearFade, -30000, -30000, 0, 0, 30.0);
    addZone(attenuation, KX::AttenuationArea::RectangleRadialFade, 0, -30000, 30000, 0, 0.0);
    addZone(attenuation, KX::AttenuationArea::EllipseRadialFade, -15000, 0, 15000, 30000, 0.0);
    KX::ScannerSettings scanner;
    scanner.setAmplitudeX(16.0);
    scanner.setOffsetY(-1.5);
    scanner.setInvertX(true);
    const KX::Matrix4 matrix = scanner.outputMatrix();
    const KX::OutputPointList points = framePoints(pointsPerFrame, unfiniteEvery);
    std::vector<KX::DeviceSample> samples;
    // The first frame builds the tables and the delay lines, as on a projector thread.
    colors.convertToSamples(&attenuation, 30000, points, samples, matrix);

    size_t converted = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        colors.convertToSamples(&attenuation, 30000, points, samples, matrix);
        benchmark::DoNotOptimize(samples.data());
        converted += points.size();
    }
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    const double perPoint = converted ? ns / static_cast<double>(converted) : 0.0;
    state.SetItemsProcessed(static_cast<int64_t>(converted));
    state.counters["ns_per_point"] = perPoint;
    state.counters["aim_ns"] = AimNanoseconds;
    state.counters["ratio_to_aim"] = perPoint / AimNanoseconds;
    state.counters["position_delay"] = colors.positionDelayLength();
}
void BM_ConvertToSamples(benchmark::State& state)
{
    convert(state, 0);
}

void BM_ConvertToSamplesEveryTenthPointUnfinite(benchmark::State& state)
{
    convert(state, 10);
}

BENCHMARK(BM_ConvertToSamples)->Arg(600)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConvertToSamplesEveryTenthPointUnfinite)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
