// The key framer's display refresh, which runs on every 10 ms tick while the transport plays: a
// clip of 500 key frames on the stage, showStateAt at moments spread over the clip (handles,
// path, marker and form placed anew each time). Aim: under 1 ms per call. Runs on the offscreen
// platform.

#include "aimreporter.h"

#include "app/timeline/panels/keyframerwidget.h"
#include "app/timeline/panels/panelhost.h"
#include "app/timeline/stage/timelinescene.h"
#include "engine/effects/keyframetrack.h"
#include "engine/model/timeline/clip.h"

#include <QApplication>

#include <memory>

namespace {

constexpr int kKeyFrames = 500;
// Divided among 500 key frames this leaves 1,000,000 between neighbours.
constexpr int64_t kLength = 500LL * 1000 * 1000;
constexpr double kAimNs = 1e6;

class BenchHost : public TimeLine::PanelHost
{
  public:
    KX::ShowFileItem* currentItem() const override { return nullptr; }
    int64_t playheadPosition() const override { return position; }
    int64_t widthToDuration(int pixels) const override { return pixels * 10000; }
    TimeLine::TimeLineScene* stageScene() const override { return scene; }

    // The benchmark writes this before each refresh, so a widget asking for the playhead gets the
    // same moment as the one passed to showStateAt.
    int64_t position = 0;
    TimeLine::TimeLineScene* scene = nullptr;
};

// Members are destroyed in reverse order, so the key framer goes before the host, scene and clip
// whose addresses it was given. Keep it declared last.
struct Stage
{
    Stage()
    {
        clip.setStartTime(0);
        clip.setEndTime(kLength);
        KX::KeyFrameTrack track;
        for (int i = 0; i < kKeyFrames; ++i) {
            // Key frame i lies at i * 1,000,000, so the last is at 499,000,000, one gap short of
            // the clip's end.
            const int64_t t = kLength / kKeyFrames * i;
            const int k = track.insertKeyFrameAt(0, kLength, t, 0);
            // The state is read back from the new key frame, so fields not set below keep the
            // values the track gave them.
            KX::KeyFrameState state = track.stateAt(track.positionAt(k));
            state.interpolation = i % 3;
            // x climbs by 120 per key frame from -30000 to 29880, while y cycles through seven
            // levels from -20000 to 20000, which gives a long zigzag path. The handles sit on
            // opposite sides of each point.
            state.point = KX::Vector(-30000 + 120.0 * i, 20000.0 * ((i % 7) - 3) / 3, 0);
            state.handle1 = KX::Vector(state.point.x - 50, state.point.y + 300, 0);
            state.handle2 = KX::Vector(state.point.x + 50, state.point.y - 300, 0);
            track.setStateAt(k, state);
        }
        clip.setKeyFrames(track);
        // The scene and host are connected before setItem and syncToPlayhead, so both calls can
        // already reach them.
        host.scene = &scene;
        keyFramer.editor = &host;
        keyFramer.setItem(&clip);
        keyFramer.syncToPlayhead();
    }

    KX::Clip clip;
    TimeLine::TimeLineScene scene{nullptr, nullptr};
    BenchHost host;
    TimeLine::KeyFramerWidget keyFramer;
};

// Filled in main once QApplication exists and emptied before it goes, because the stage holds a
// widget and a graphics scene.
std::unique_ptr<Stage> stage;

void BM_ShowStateAt(benchmark::State& state)
{
    int64_t t = 0;
    for (auto _ : state) {
        // The stride skips nearly eight key frames per call. The 65th call wraps to 5,555,505
        // rather than 0, so each lap lands on other moments than the one before.
        t = (t + 7777777) % kLength;
        stage->host.position = t;
        stage->keyFramer.showStateAt(t);
    }
}
BENCHMARK(BM_ShowStateAt)->Repetitions(5)->ReportAggregatesOnly(false);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    stage = std::make_unique<Stage>();
    // QApplication has already removed the arguments Qt understands, which leaves the benchmark
    // library the rest.
    benchmark::Initialize(&argc, argv);
    AimReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(reporter, "BM_ShowStateAt", "showStateAt with 500 key frames", kAimNs, 1e6, "ms");
    stage.reset();
    return 0;
}
