// The catalogue tree's previews: one tick of a hovered row (clone the sample frame, apply the
// effect, rasterise it at 44 x 44 and, for a display of pixel ratio 2, at 88 x 88), and a repaint
// of the whole tree with its 47 entries. Prints the medians against their aims.
#include "aimreporter.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/catalogue/effecttree.h"
#include "app/timeline/catalogue/previewsampleframe.h"
#include "app/timeline/catalogue/timelineeffectlist.h"
#include "engine/effects/effectstypes.h"
#include "engine/effects/kinds/effect.h"
#include "engine/effects/kinds/effectkindstypes.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/lighting/lightingtypes.h"
#include "engine/model/modeltypes.h"
#include "engine/model/timeline/timelinetypes.h"
#include "engine/output/projector/projectortypes.h"

#include <QApplication>
#include <QPainter>

#include <memory>

// The offscreen platform's screens and fonts stay allocated until exit.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:QPlatformScreen\nleak:QOffscreen\n";
}

namespace {

struct Catalogue
{
    Catalogue()
    {
        root.reset(TimeLine::TimeLineEffectList::build());
        TimeLine::TimeLineEffectList::fillTreeItem(tree.invisibleRootItem(), root.get());
        tree.expandAll();
        tree.resize(300, 3200);
        tree.show();
        QApplication::processEvents();
    }

    std::unique_ptr<KX::ShowFileItem> root;
    EffectTree tree;
};

Catalogue* catalogue = nullptr;

// "Rotate Z" turns the whole sample: every line is transformed and drawn.
QModelIndex rotateZ()
{
    return catalogue->tree.model()->index(2, 0, catalogue->tree.model()->index(2, 0));
}

void BM_HoveredRow(benchmark::State& state)
{
    const QModelIndex row = rotateZ();
    const auto* effect = static_cast<const KX::Effect*>(
        static_cast<KX::ShowFileItem*>(row.data(Qt::UserRole).value<void*>()));
    const std::unique_ptr<KX::Frame> sample = TimeLine::makePreviewSampleFrame();
    int64_t time = 0;
    for (auto _ : state) {
        time = (time + 25000) % 1000000;
        for (int ratio : {1, 2}) {
            std::unique_ptr<KX::ShowFileItem> copy(sample->clone());
            QPixmap pixmap =
                TimeLine::renderEffectPreview(*static_cast<KX::Frame*>(copy.get()), *effect, time, QSize(44, 44), ratio);
            benchmark::DoNotOptimize(pixmap);
        }
    }
}
BENCHMARK(BM_HoveredRow)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_FullRepaint(benchmark::State& state)
{
    QWidget* viewport = catalogue->tree.viewport();
    QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::black);
        viewport->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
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
    ShowFileModel::createTypeIcons();
    Catalogue shown;
    catalogue = &shown;
    benchmark::Initialize(&argc, argv);
    AimReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(reporter, "BM_HoveredRow", "hovered row tick (44x44 and 88x88)", 0.5e6, 1e6, "ms");
    summary(reporter, "BM_FullRepaint", "catalogue repaint, 47 entries", 25e6, 1e6, "ms");
    catalogue = nullptr;
    ShowFileModel::freeTypeIcons();
    return 0;
}
