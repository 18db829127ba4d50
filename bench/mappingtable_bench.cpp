// The projector setup window's mapping table: 8 projectors x 24 columns (the attenuation and 23
// busses, every bus mapped, 4 attenuation zones per projector) in a table view of 120-pixel
// cells with the window's item look and the program's type icons, painted offscreen. Figures: a
// whole repaint once the cell previews and tiles are cached (aim: under 16 ms), the same per cell
// (aim: under 0.3 ms), the first paint that builds them all, and one attenuation preview built
// afresh.

#include "app/projectors/mapping/mappingdialogform.h"
#include "app/projectors/mapping/projectionbusmappingdelegate.h"
#include "app/projectors/mapping/regionsproxymodel.h"
#include "app/showtree/showfilemodel.h"
#include "bench/samplestats.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/model/projectionregion.h"
#include "engine/model/projectors.h"
#include "engine/model/showfile.h"
#include "engine/model/typeids.h"
#include "engine/output/projector/attenuation.h"
#include "engine/output/projector/attenuationarea.h"
#include "engine/output/projector/projector.h"
#include "engine/output/projector/projectortypes.h"
#include "tests/model/timeline/support/timelinefixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kAimTableMs = 16.0;
constexpr double kAimCellMs = 0.3;
constexpr int kProjectors = 8;
constexpr int kBusses = 23;
constexpr int kZones = 4;
constexpr int kCell = 120;

double millisecondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    KXTimelineTest::registerAllTypes();
    KX::registerProjectorTypes();
    // As the program starts: the tree's icons are made once.
    ShowFileModel::createTypeIcons();

    auto root = std::make_unique<KX::ShowFile>();
    auto* setup = static_cast<KX::Projectors*>(root->firstChildOfType(KX::TypeId::Projectors));
    while (setup->childCount() > 0)
        delete setup->takeChildAt(0);
    KX::ShowFileItem* show = root->firstChildOfType(KX::TypeId::Patterns)->appendNewChild(KX::TypeId::Show);
    KX::ShowFileItem* busses = show->firstChildOfType(KX::TypeId::ProjectionBusses);
    if (!busses)
        busses = show->appendNewChild(KX::TypeId::ProjectionBusses);
    while (busses->childCount() > 0)
        delete busses->takeChildAt(0);
    for (int b = 0; b < kBusses; ++b) {
        KX::ShowFileItem* bus = KX::ShowFileItem::create(KX::TypeId::ProjectionBus);
        bus->setName("Bus " + std::to_string(b + 1));
        busses->appendChild(bus);
    }
    for (int p = 0; p < kProjectors; ++p) {
        auto* projector = new KX::Projector;
        projector->setName("Projector " + std::to_string(p + 1));
        for (int z = 0; z < kZones; ++z) {
            auto* zone = static_cast<KX::AttenuationArea*>(projector->attenuation()->appendNewChild(
                KX::TypeId::AttenuationArea));
            zone->setKind(z % 2 ? KX::AttenuationArea::EllipseRadialFade : KX::AttenuationArea::RectangleLinearFade);
            const double x = -32000.0 + z * 15000.0;
            zone->setShape(KX::BoundingBox::fromCorners({x, -20000, 0}, {x + 14000, 20000, 0}));
            zone->setAmount(0.3);
            zone->setFadeTo(1.0);
        }
        for (int b = 0; b < kBusses; ++b) {
            auto* region = new KX::ProjectionRegion;
            region->setName("Bus " + std::to_string(b + 1));
            region->setPathIntensity(b % 3 ? 1.0 : 0.5);
            projector->mappings()->appendChild(region);
        }
        setup->appendChild(projector);
    }
    auto model = std::make_unique<ShowFileModel>(root.get());
    Settings::RegionsProxyModel table(
        nullptr, [&]() -> KX::ShowFileItem* { return setup; }, [&] { return busses; });
    table.setSourceModel(model.get());
    auto delegate = std::make_unique<Settings::ProjectionBusMappingDelegate>(nullptr);

    QTableView view;
    view.setStyleSheet(Settings::MappingDialogForm::itemViewStyle());
    view.setShowGrid(false);
    view.setModel(&table);
    view.setItemDelegate(delegate.get());
    view.horizontalHeader()->setDefaultSectionSize(kCell);
    view.verticalHeader()->setDefaultSectionSize(kCell);
    const QSize size(table.columnCount() * kCell + 40, table.rowCount() * kCell + 40);
    view.resize(size);
    view.show();
    QCoreApplication::processEvents();

    // A repaint of the table's viewport into the window's backing store, as the screen gets it.
    const auto paintAll = [&] { view.viewport()->repaint(); };
    // Showing the view painted it once; a fresh delegate starts with nothing cached.
    delegate = std::make_unique<Settings::ProjectionBusMappingDelegate>(nullptr);
    view.setItemDelegate(delegate.get());
    const double first = millisecondsOf(paintAll);
    const int built = delegate->previewsBuilt();
    std::vector<double> cached;
    for (int i = 0; i < 20; ++i)
        cached.push_back(millisecondsOf(paintAll));

    std::vector<double> fresh;
    const QSize cell(kCell - 20, kCell - 20);
    auto* attenuation = static_cast<KX::Projector*>(setup->child(0))->attenuation();
    for (int i = 0; i < 20; ++i) {
        fresh.push_back(millisecondsOf(
            [&] { (void)Settings::ProjectionBusMappingDelegate::attenuationPreview(*attenuation, cell); }));
    }
    const double perCell = median(cached) / double(table.rowCount() * table.columnCount());
    std::printf("mapping table %d x %d, %d zones each: first paint %.3f ms (%d previews, %d tiles built)\n",
                table.rowCount(), table.columnCount(), kZones, first, built, delegate->tilesBuilt());
    std::printf("mapping table repaint: %.3f ms (median of %zu); aim %.3f ms: ratio %.3f\n", median(cached),
                cached.size(), kAimTableMs, median(cached) / kAimTableMs);
    std::printf("cached cell: %.4f ms per cell; aim %.3f ms: ratio %.3f\n", perCell, kAimCellMs,
                perCell / kAimCellMs);
    std::printf("attenuation preview built afresh: %.3f ms per cell (median of %zu); aim %.3f ms: ratio %.3f\n",
                median(fresh), fresh.size(), kAimCellMs, median(fresh) / kAimCellMs);
    // The tree goes first, its observer still there, as the program tears down.
    view.setModel(nullptr);
    view.setItemDelegate(nullptr);
    table.setSourceModel(nullptr);
    root.reset();
    ShowFileModel::freeTypeIcons();
    return 0;
}
