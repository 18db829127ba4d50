// One corner-drag step of the output geometry page (moveCorner, which constrains the corners,
// fits and writes the geometry, refreshes the controls and redraws the preview), at the default
// geometry and strongly keystoned. Prints the median and the 99th percentile against their aims.
#include "app/projectors/pages/settingspagegeometry.h"
#include "app/showtree/showfilemodel.h"
#include "engine/effects/effectstypes.h"
#include "engine/effects/kinds/effectkindstypes.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/lighting/lightingtypes.h"
#include "engine/model/modeltypes.h"
#include "engine/model/projectionregion.h"
#include "engine/model/showfile.h"
#include "engine/model/timeline/timelinetypes.h"
#include "engine/model/typeids.h"
#include "engine/output/projector/projector.h"
#include "engine/output/projector/projectortypes.h"

#include <QApplication>
#include <QDoubleSpinBox>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

// The offscreen platform's screens and fonts stay allocated until exit.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    // Each line names a substring, and LeakSanitizer drops any leak whose stack holds a function,
    // source file or module matching one.
    return "leak:libfontconfig\nleak:QPlatformScreen\nleak:QOffscreen\n";
}

namespace {

struct Figures
{
    // Both figures are in milliseconds per step.
    double median;
    double p99;
};

// Steps a corner back and forth, each step timed on its own.
Figures dragSteps(Settings::SettingsPageGeometry& page, int corner, int steps)
{
    std::vector<double> ms;
    // Reserving up front keeps the vector from reallocating between timed steps.
    ms.reserve(size_t(steps));
    for (int i = 0; i < steps; ++i) {
        // The direction flips every 20 steps: 0 to 19 pass (60, -60), 20 to 39 pass (-60, 60). The
        // offsets therefore sum to zero over each 40 steps, and a run of 2000 makes 50 full cycles
        // instead of pushing the corner ever further one way.
        const double d = (i / 20) % 2 == 0 ? 60.0 : -60.0;
        const auto start = std::chrono::steady_clock::now();
        page.moveCorner(corner, QPointF(d, -d));
        const auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(ms.begin(), ms.end());
    // Both figures are picked by index from the sorted times. With 2000 steps the median is entry
    // 1000, the upper of the two middle ones, and the 99th percentile is entry 1980. There must be
    // at least one step, since an empty list has no entry to pick.
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 99 / 100)]};
}

void report(const char* what, const Figures& f)
{
    // A ratio is the measured time over its aim, so 1 or less meets it: a median of 0.5 ms gives
    // 0.500.
    constexpr double MedianAim = 1.0;
    constexpr double P99Aim = 3.0;
    std::printf("%s: median %.3f ms, aim %.1f ms: ratio %.3f; 99th percentile %.3f ms, aim %.1f ms: ratio %.3f\n",
                what, f.median, MedianAim, f.median / MedianAim, f.p99, P99Aim, f.p99 / P99Aim);
}

} // namespace

int main(int argc, char** argv)
{
    // This has to come before QApplication, whose constructor picks the platform plugin. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    KX::registerModelTypes();
    KX::registerGeometryTypes();
    KX::registerEffectsTypes();
    KX::registerLightingTypes();
    KX::registerTimelineTypes();
    KX::registerProjectorTypes();
    KX::registerEffectKindTypes();

    auto root = std::make_unique<KX::ShowFile>();
    auto model = std::make_unique<ShowFileModel>(root.get());
    auto* projector = new KX::Projector;
    // The projector and the region are handed to the tree and not deleted here. The lookup is used
    // unchecked, so a new ShowFile must already hold a Projectors child.
    root->firstChildOfType(KX::TypeId::Projectors)->appendChild(projector);
    auto* region = new KX::ProjectionRegion;
    region->setName("Bus 1");
    projector->mappings()->appendChild(region);

    constexpr int Steps = 2000;
    {
        // The block ends the page's life before the tree is taken down, because the page works on
        // a region that the tree holds.
        auto page = std::make_unique<Settings::SettingsPageGeometry>(nullptr, region);
        static_cast<QWidget*>(page.get())->resize(972, 727);
        page->show();
        // Handles the pending show and layout events now, so that they don't fall into the first
        // timed step.
        QApplication::processEvents();
        report("corner drag step, default geometry", dragSteps(*page, 3, Steps));
        // The second case starts from a reset geometry, so nothing from the first drag carries
        // over. The keystone values and the two large moves of corners 3 and 1 are set-up outside
        // the timing; the drag then takes corner 0.
        page->resetGeometry();
        page->form().keystonex_spinbox->setValue(60.0);
        page->form().keystoney_spinbox->setValue(-45.0);
        page->moveCorner(3, QPointF(12000, -9000));
        page->moveCorner(1, QPointF(-8000, 6000));
        report("corner drag step, strongly keystoned", dragSteps(*page, 0, Steps));
    }
    // The explicit resets drop the tree while its model is still there. Leaving it to scope exit
    // would destroy them in the opposite order, the model first.
    root.reset();
    model.reset();
    return 0;
}
