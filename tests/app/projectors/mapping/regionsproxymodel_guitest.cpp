/*
 * Checks the table that shows projectors as rows and busses as columns, the delegate that paints
 * its cells, and the dialog that adds busses. The fixture builds a show file, a source model and
 * the table over it; the tests then edit the show tree directly and read the result back through
 * the table. Column 0 holds each projector's attenuation, the next columns follow the bus folder
 * in order, and mapping names without a bus come last in yellow. A mapping belongs to a column by
 * its name alone, which is why renames and drops get so much attention. The fixture's objects
 * depend on each other, so they are built and torn down in a fixed order.
 */
#include "app/projectors/mapping/regionsproxymodel.h"

#include "app/widgets/addbussesdialog.h"
#include "app/projectors/mapping/mappingdialogform.h"
#include "app/projectors/mapping/projectionbusmappingdelegate.h"
#include "app/showtree/showfilemodel.h"
#include "engine/model/projectionbusses.h"
#include "engine/model/projectionregion.h"
#include "engine/model/projectors.h"
#include "engine/model/showfile.h"
#include "engine/model/typeids.h"
#include "engine/output/projector/attenuation.h"
#include "engine/output/projector/attenuationarea.h"
#include "engine/output/projector/projector.h"
#include "tests/app/shell/support/shellfixture.h"
#include "tests/app/showtree/support/alltypes.h"
#include "tests/support/recordingprompt.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QColor>
#include <QHeaderView>
#include <QInputDialog>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QUndoStack>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace T = KX::TypeId;

// A show file with one composition whose busses the table lists, and projectors without
// mappings unless a test gives them some.
class RegionsTable : public ::testing::Test
{
  protected:
    // Types must be registered before the show file is built, and both folders are emptied before
    // the table exists, so that each test starts with no rows and just the attenuation column.
    void SetUp() override
    {
        KXShowTreeTest::registerShowTreeTypes();
        root = std::make_unique<KX::ShowFile>();
        model = std::make_unique<ShowFileModel>(root.get());
        model->setPrompt(&prompt);
        // The raw pointers kept here belong to the show tree. Taking a child out hands it to the
        // caller, so the loop below has to delete what it takes.
        setup = static_cast<KX::Projectors*>(root->firstChildOfType(T::Projectors));
        while (setup->childCount() > 0)
            delete setup->takeChildAt(0);
        show = root->firstChildOfType(T::Patterns)->appendNewChild(T::Show);
        busses = show->firstChildOfType(T::ProjectionBusses);
        // A new show may or may not bring a bus folder with it; an existing one is reused and
        // emptied, so later child positions count only the busses a test adds.
        if (!busses)
            busses = show->appendNewChild(T::ProjectionBusses);
        while (busses->childCount() > 0)
            delete busses->takeChildAt(0);
        // The table gets functions instead of pointers, so a test can change the answer later:
        // once showGone is set, the second function returns null and the table sees no bus folder.
        table = std::make_unique<Settings::RegionsProxyModel>(
            nullptr, [this]() -> KX::ShowFileItem* { return setup; }, [this] { return currentBusses(); });
        table->setSourceModel(model.get());
        // The tester listens to the table's signals and aborts the run on an inconsistent one, for
        // example a column count that changes without a matching insert. Each test therefore also
        // checks the model's signalling, even where it has no expectation for it.
        tester = std::make_unique<QAbstractItemModelTester>(table.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    // Goes from the outside in: the tester watches the table and the table reads the source model,
    // so each goes before what it uses. The show file is destroyed while its model still exists.
    void TearDown() override
    {
        tester.reset();
        table.reset();
        root.reset();
        model.reset();
    }

    // Null stands for a composition that is no longer there. The folder itself stays in the tree,
    // so nothing is deleted to reach that state.
    KX::ShowFileItem* currentBusses() const { return showGone ? nullptr : busses; }

    // The name is set before the bus joins the folder, so the insertion already carries the final
    // name and no separate rename follows. The tree owns the bus; the returned pointer is for
    // looking only.
    KX::ShowFileItem* addBus(const std::string& name)
    {
        auto* bus = KX::ShowFileItem::create(T::ProjectionBus);
        bus->setName(name);
        busses->appendChild(bus);
        return bus;
    }
    KX::Projector* addProjector(const std::string& name)
    {
        auto* projector = new KX::Projector;
        projector->setName(name);
        setup->appendChild(projector);
        return projector;
    }
    // The second argument becomes the region's name, and that is its whole link to a bus. No bus
    // of that name has to exist, which is how tests produce yellow columns.
    KX::ProjectionRegion* addRegion(KX::Projector* projector, const std::string& bus)
    {
        auto* region = new KX::ProjectionRegion;
        region->setName(bus);
        projector->mappings()->appendChild(region);
        return region;
    }
    QStringList headers() const
    {
        QStringList names;
        for (int c = 0; c < table->columnCount(); ++c)
            names << table->headerData(c, Qt::Horizontal).toString();
        return names;
    }
    // A section without a foreground brush yields a default QBrush, whose colour is black, so
    // ordinary columns come out as false.
    bool yellow(int section) const
    {
        return table->headerData(section, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color() ==
               QColor(Qt::yellow);
    }
    // Gives null for a cell whose projector has no mapping of that column's name.
    KX::ShowFileItem* cell(int row, int column) const { return table->itemFromIndex(table->index(row, column)); }

    KXTest::RecordingPrompt prompt;
    std::unique_ptr<KX::ShowFile> root;
    std::unique_ptr<ShowFileModel> model;
    KX::Projectors* setup = nullptr;
    KX::ShowFileItem* show = nullptr;
    KX::ShowFileItem* busses = nullptr;
    // Changing this flag sends no signal, so a test that sets it must ask the table to update its
    // columns itself.
    bool showGone = false;
    std::unique_ptr<Settings::RegionsProxyModel> table;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// One long sequence in which each step starts from the columns and mappings the previous one left,
// so a step can't be moved or removed without recounting the indexes after it.
TEST_F(RegionsTable, FollowsBussesMappingsAndProjectorsThroughATableOfChanges)
{
    // QSignalSpy stores signal arguments as QVariant, and headerDataChanged carries an
    // orientation, so that type has to be known to the meta type system before the spy is made.
    qRegisterMetaType<Qt::Orientation>();
    EXPECT_EQ(headers(), QStringList{QStringLiteral("Attenuation")});
    addBus("Main");
    addBus("Sat. 1L");
    KX::Projector* left = addProjector("Left");
    KX::Projector* right = addProjector("Right");
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(cell(0, 0), left->attenuation());
    EXPECT_EQ(table->headerData(1, Qt::Vertical).toString(), QStringLiteral("Right"));

    // The spies start after the first two busses and projectors are in place, so their counts
    // cover just the changes below.
    QSignalSpy inserted(table.get(), &QAbstractItemModel::columnsInserted);
    QSignalSpy headerChanged(table.get(), &QAbstractItemModel::headerDataChanged);
    QSignalSpy changed(table.get(), &QAbstractItemModel::dataChanged);

    // A third bus: column 3 is inserted, and only that.
    addBus("All");
    // Arguments 1 and 2 of columnsInserted are the first and last new column. With the attenuation
    // at 0 and two busses at 1 and 2, the third bus lands at 3, and a single signal rules out a
    // rebuild of all columns.
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 3);
    EXPECT_EQ(inserted[0][2].toInt(), 3);
    EXPECT_EQ(headers(), (QStringList{"Attenuation", "Main", "Sat. 1L", "All"}));
    EXPECT_FALSE(yellow(3));

    // A mapping appears in its bus's cell, and the cell is reported.
    changed.clear();
    KX::ProjectionRegion* main = addRegion(right, "Main");
    EXPECT_EQ(cell(1, 1), main);
    EXPECT_EQ(cell(0, 1), nullptr);
    ASSERT_FALSE(changed.isEmpty());
    // Looks at the last report, so additional earlier ones are tolerated as long as the mapping's
    // cell is the final one.
    EXPECT_EQ(changed.back()[0].toModelIndex(), table->index(1, 1));
    EXPECT_EQ(table->data(table->index(0, 1), Qt::ToolTipRole).toString(),
              QStringLiteral("No mapping: Bus \"Main\" is not shown on Projector \"Left\"."));
    EXPECT_EQ(table->data(table->index(1, 1), Qt::ToolTipRole).toString(),
              QStringLiteral("Mapping: How Bus \"Main\" is shown on Projector \"Right\"."));

    // Renaming the bus: its header changes in place, its cells empty, and the old name comes
    // back as a yellow column holding the mapping.
    headerChanged.clear();
    // Both spies are cleared before the rename because it must cause exactly one insertion: the
    // column for the name "Main", which a mapping still uses although no bus has it any more.
    inserted.clear();
    busses->child(0)->setName("Front");
    ASSERT_FALSE(headerChanged.isEmpty());
    EXPECT_EQ(headerChanged[0][1].toInt(), 1);
    EXPECT_EQ(headerChanged[0][2].toInt(), 1);
    // "Front" keeps position 1 because the bus didn't move in its folder. "Main" goes behind the
    // three busses, at 4.
    EXPECT_EQ(headers(), (QStringList{"Attenuation", "Front", "Sat. 1L", "All", "Main"}));
    EXPECT_EQ(inserted.size(), 1);
    EXPECT_TRUE(yellow(4));
    // The region still bears the old name, so nothing matches "Front"; the same object is now
    // found under column 4.
    EXPECT_EQ(cell(1, 1), nullptr);
    EXPECT_EQ(cell(1, 4), main);

    // A changed mapping reports its cell and gets a new preview key.
    const QVariant key = table->data(table->index(1, 4), Settings::RegionsProxyModel::PreviewKeyRole);
    changed.clear();
    main->setPathIntensity(0.5);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.back()[0].toModelIndex(), table->index(1, 4));
    // The key has to differ after the change, since an unchanged key would let a painter go on
    // using its old picture.
    EXPECT_NE(table->data(table->index(1, 4), Settings::RegionsProxyModel::PreviewKeyRole), key);

    // A zone inside an attenuation repaints the attenuation cell.
    changed.clear();
    // The zone sits one level below the attenuation, so the table has to trace a change deep in
    // the tree up to the cell that shows it.
    left->attenuation()->appendNewChild(T::AttenuationArea);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.back()[0].toModelIndex(), table->index(0, 0));

    // The projector holding the only "Main" mapping goes: its row, then its column.
    delete setup->takeChild(right);
    // The mapping was a child of the deleted projector, so the pointer held in main is dead from
    // here on. With no other mapping of that name, the yellow column has lost its reason to exist.
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_EQ(headers(), (QStringList{"Attenuation", "Front", "Sat. 1L", "All"}));

    // The composition goes: only mapping names are left, all yellow.
    addRegion(left, "Array 1");
    showGone = true;
    // Called by hand because the flag alone tells the table nothing. The three busses disappear,
    // and the new mapping "Array 1" is the one name left to make a column from.
    table->updateColumns();
    EXPECT_EQ(headers(), (QStringList{"Attenuation", "Array 1"}));
    EXPECT_TRUE(yellow(1));
    EXPECT_EQ(table->busName(1), "Array 1");
    // The attenuation column belongs to no bus and answers with an empty name, while a name
    // without a column gives -1.
    EXPECT_EQ(table->busName(0), "");
    EXPECT_EQ(table->columnOfBus("Front"), -1);
}

// Columns here are 0 for the attenuation, 1 for "Main" and 2 for "Sat. 1L". The left projector has
// a mapping in column 1 and the right one in column 2, so cell (1, 1) is empty and (1, 2) is
// filled.
TEST_F(RegionsTable, DropsRefuseWhatDoesNotFitTheirCell)
{
    addBus("Main");
    addBus("Sat. 1L");
    KX::Projector* left = addProjector("Left");
    KX::Projector* right = addProjector("Right");
    KX::ProjectionRegion* dragged = addRegion(left, "Main");
    // A recognisable value that shows later whether the settings travelled with the drop. A
    // quarter has an exact binary form, so comparing it for equality is sound.
    dragged->setPathIntensity(0.25);
    KX::ProjectionRegion* target = addRegion(right, "Sat. 1L");

    // The caller owns the mime data that mimeData returns, hence the unique pointers.
    std::unique_ptr<QMimeData> region(table->mimeData({table->index(0, 1)}));
    std::unique_ptr<QMimeData> attenuation(table->mimeData({table->index(0, 0)}));
    ASSERT_TRUE(region && attenuation);
    // An empty cell has nothing to drag, so it gives null instead of an empty package.
    EXPECT_EQ(table->mimeData({table->index(1, 1)}), nullptr);
    QMimeData text;
    text.setText(QStringLiteral("Main"));

    // Row and column name the cell dropped on, in the right projector's row except for the
    // out-of-range case.
    struct Case
    {
        const char* what;
        const QMimeData* data;
        int row, column;
        bool accepted;
    };
    const Case cases[] = {
        {"plain text", &text, 1, 1, false},
        {"an attenuation onto a bus", attenuation.get(), 1, 1, false},
        {"a mapping onto the attenuation", region.get(), 1, 0, false},
        {"beyond the rows", region.get(), 5, 1, false},
        {"an attenuation onto an attenuation", attenuation.get(), 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = right->mappings()->childCount();
        // Row and column -1 together with a cell as parent is Qt's way of saying that the drop
        // landed on that cell and not between two of them.
        EXPECT_EQ(table->dropMimeData(c.data, Qt::CopyAction, -1, -1, table->index(c.row, c.column)), c.accepted);
        // Holds for the accepted case as well: an attenuation replaces settings and adds no
        // mapping.
        EXPECT_EQ(right->mappings()->childCount(), before);
    }

    // Onto an empty cell: a new mapping named after the target bus.
    ASSERT_TRUE(table->dropMimeData(region.get(), Qt::CopyAction, -1, -1, table->index(1, 1)));
    // Searching by name proves that the new region took the bus of its target column; without that
    // name the table would not show it in this cell.
    KX::ShowFileItem* made = right->mappings()->findChild("Main");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(cell(1, 1), made);
    EXPECT_EQ(static_cast<KX::ProjectionRegion*>(made)->pathIntensity(), 0.25);

    // Onto a mapped cell: its settings are replaced, its name stays.
    ASSERT_TRUE(table->dropMimeData(region.get(), Qt::CopyAction, -1, -1, table->index(1, 2)));
    // The name has to survive the replacement. Had the region taken over "Main" from the dragged
    // one, it would have moved to column 1, which already holds a mapping.
    EXPECT_EQ(target->name(), "Sat. 1L");
    EXPECT_EQ(target->pathIntensity(), 0.25);
}

TEST_F(RegionsTable, CellPreviewsShowIntensityAndAreBuiltOncePerChange)
{
    addBus("Main");
    KX::Projector* left = addProjector("Left");
    KX::ProjectionRegion* region = addRegion(left, "Main");
    const QSize size(100, 100);

    // The flag lit says whether the preview may contain a pixel whose strongest channel exceeds
    // 128, half of the full range.
    struct Case
    {
        const char* what;
        double intensity;
        bool lit;
    };
    const Case cases[] = {
        {"full", 1.0, true},
        {"none", 0.0, false},
        {"a tenth", 0.1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        region->setPathIntensity(c.intensity);
        const QImage image = Settings::ProjectionBusMappingDelegate::regionPreview(*region, size);
        int drawn = 0, bright = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor p = image.pixelColor(x, y);
                // Leaves out the transparent background and faint edge pixels, so brightness is
                // judged on the drawn shape alone.
                if (p.alpha() > 128) {
                    ++drawn;
                    bright += std::max({p.red(), p.green(), p.blue()}) > 128;
                }
            }
        }
        // Makes the dark cases meaningful: at intensity 0 the shape must still be drawn, just
        // without bright pixels. An empty picture would otherwise pass as dark.
        EXPECT_GT(drawn, 100);
        EXPECT_EQ(bright > 0, c.lit);
    }

    // The attenuation: yellow without zones, dark inside a full zone.
    QImage open = Settings::ProjectionBusMappingDelegate::attenuationPreview(*left->attenuation(), size);
    EXPECT_EQ(open.pixelColor(50, 50), QColor(255, 255, 0));
    auto* zone = static_cast<KX::AttenuationArea*>(left->attenuation()->appendNewChild(T::AttenuationArea));
    zone->setKind(KX::AttenuationArea::RectangleSolid);
    // Covers the quarter where x and y are both negative. Picture rows count downwards while y
    // grows upwards, so that quarter is at the lower left: pixel (10, 90) is inside it and (90,
    // 10) is outside.
    zone->setShape(KX::BoundingBox::fromCorners({-32768, -32768, 0}, {0, 0, 0}));
    // The amount is what remains inside the zone, so 0.0 means complete darkness there.
    zone->setAmount(0.0);
    const QImage shaded = Settings::ProjectionBusMappingDelegate::attenuationPreview(*left->attenuation(), size);
    EXPECT_EQ(shaded.pixelColor(90, 10), QColor(255, 255, 0));
    EXPECT_LT(shaded.pixelColor(10, 90).red(), 128);

    // Painting the table again builds nothing; a change builds that cell again.
    Settings::ProjectionBusMappingDelegate delegate(nullptr);
    // Room for two cells of 120 by 120 side by side: the attenuation and the "Main" column.
    QImage canvas(240, 120, QImage::Format_ARGB32_Premultiplied);
    // Calls the delegate directly, without a view, so the count depends on these two paint calls
    // alone and not on when a widget chooses to repaint.
    auto paintRow = [&] {
        QPainter painter(&canvas);
        for (int c = 0; c < 2; ++c) {
            QStyleOptionViewItem option;
            option.rect = QRect(c * 120, 0, 120, 120);
            option.state = QStyle::State_Enabled;
            delegate.paint(&painter, option, table->index(0, c));
        }
    };
    paintRow();
    // One preview for each of the two cells. The pictures made above through the static functions
    // don't count, because this delegate is new.
    EXPECT_EQ(delegate.previewsBuilt(), 2);
    paintRow();
    EXPECT_EQ(delegate.previewsBuilt(), 2);
    region->setPathIntensity(0.5);
    paintRow();
    // Two from the first pass plus one for the changed region; the attenuation's preview is still
    // the first one.
    EXPECT_EQ(delegate.previewsBuilt(), 3);
}

// The tiles under the previews are the style's, drawn once per look: a repaint of the window's
// table draws no tile again, and each cell still shows the tile of its own state.
TEST_F(RegionsTable, TableRepaintsReuseTheTilesOfEachLook)
{
    // The icons are shared by the program and not owned by this test, so the call is paired with
    // freeTypeIcons at the end.
    ShowFileModel::createTypeIcons();
    addBus("Main");
    addBus("Sat");
    // Both projectors get a "Main" mapping and neither gets "Sat", so column 1 is filled in both
    // rows and column 2 is empty.
    for (const char* name : {"Left", "Right"}) {
        KX::Projector* projector = addProjector(name);
        addRegion(projector, "Main");
    }
    Settings::ProjectionBusMappingDelegate delegate(nullptr);
    QTableView view;
    view.setStyleSheet(Settings::MappingDialogForm::itemViewStyle());
    view.setShowGrid(false);
    view.setModel(table.get());
    view.setItemDelegate(&delegate);
    view.horizontalHeader()->setDefaultSectionSize(120);
    view.verticalHeader()->setDefaultSectionSize(120);
    // Three columns and two rows of 120 pixels, with 60 to spare for the headers and frame, so
    // that the cells fit without scrolling and appear in each grab.
    view.resize(3 * 120 + 60, 2 * 120 + 60);

    const QImage first = view.viewport()->grab().toImage();
    const int tiles = delegate.tilesBuilt();
    // Attenuation, mapping (both enabled, different icons) and empty cells.
    EXPECT_GE(tiles, 2);
    // Six cells are painted but at most three looks exist, so a tile drawn per cell would give a
    // higher count. The lower bound leaves open whether empty cells have a tile of their own.
    EXPECT_LE(tiles, 3);
    const QImage again = view.viewport()->grab().toImage();
    EXPECT_EQ(delegate.tilesBuilt(), tiles);
    // A reused tile must also give the same picture, so the two grabs are compared pixel by pixel.
    EXPECT_EQ(again, first);

    // The border of a mapped tile, none around an empty cell.
    const QPoint mapped = view.visualRect(table->index(1, 1)).topLeft() + QPoint(8, 60);
    // The offset (8, 60) is close to the left edge at half the height of a cell, where a tile's
    // border runs.
    const QPoint empty = view.visualRect(table->index(1, 2)).topLeft() + QPoint(8, 60);
    EXPECT_EQ(first.pixelColor(mapped), QColor(0x70, 0x70, 0x70));
    EXPECT_NE(first.pixelColor(empty), QColor(0x70, 0x70, 0x70));

    // Selecting a mapping gives it the selected look; the other mapping keeps its own.
    view.selectionModel()->select(table->index(0, 1), QItemSelectionModel::ClearAndSelect);
    const QImage selected = view.viewport()->grab().toImage();
    const QPoint picked = view.visualRect(table->index(0, 1)).topLeft() + QPoint(8, 60);
    // The tile is shared by look, so this checks that selecting one row changes the border there
    // and leaves the unselected mapping in the other row grey.
    EXPECT_EQ(selected.pixelColor(picked), QColor(0x70, 0x30, 0x30));
    EXPECT_EQ(selected.pixelColor(mapped), QColor(0x70, 0x70, 0x70));
    // Without a model the view has no cells left to paint once the icons are freed.
    view.setModel(nullptr);
    ShowFileModel::freeTypeIcons();
}

// --- Adding busses ---------------------------------------------------------------------------

QStringList listed(const AddBussesDialog& dialog)
{
    QStringList names;
    for (int i = 0; i < dialog.list()->count(); ++i)
        names << dialog.list()->item(i)->text();
    return names;
}

// Each name must be in the list: first() on an empty search result is not allowed. The old
// selection is cleared first, so the dialog sees exactly the given names.
void select(const AddBussesDialog& dialog, const QStringList& names)
{
    dialog.list()->clearSelection();
    for (const QString& name : names)
        dialog.list()->findItems(name, Qt::MatchExactly).first()->setSelected(true);
}

// The two existing busses must be missing from the offer, and two names picked together must go in
// and out of the show as one undo step.
TEST_F(RegionsTable, AddBussesListsWhatTheShowLacksAndAddsTheBatchAsOneStep)
{
    addBus("Main");
    addBus("All");
    auto* folder = static_cast<KX::ProjectionBusses*>(busses);
    AddBussesDialog dialog(nullptr, folder, model.get());
    const QStringList names = listed(dialog);
    // Nineteen bus names plus the entry for a custom one, which is checked to be the last.
    ASSERT_EQ(names.size(), 20);
    EXPECT_FALSE(names.contains(QStringLiteral("Main")));
    EXPECT_FALSE(names.contains(QStringLiteral("All")));
    EXPECT_EQ(names.back(), QStringLiteral("Custom..."));

    QUndoStack* stack = model->undoStack(ShowFileModel::ShowsStack);
    const int steps = stack->count();
    select(dialog, {"Sat. 1L", "Sat. 1R"});
    // accept() is called directly, so the dialog is never shown and the result can be read as soon
    // as the call returns.
    dialog.accept();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    ASSERT_EQ(busses->childCount(), 4u);
    EXPECT_EQ(busses->child(2)->name(), "Sat. 1L");
    EXPECT_EQ(busses->child(3)->name(), "Sat. 1R");
    // Two busses were added but the stack grew by one, so a single undo takes both back.
    ASSERT_EQ(stack->count(), steps + 1);
    EXPECT_EQ(stack->text(stack->count() - 1), QStringLiteral("Add Busses"));
    stack->undo();
    EXPECT_EQ(busses->childCount(), 2u);
    // The attenuation, "Main" and "All": the table has followed the undo as well.
    EXPECT_EQ(table->columnCount(), 3);
}

// Three answers are typed in turn. "  Main " is trimmed and is taken, "#0" looks like an index,
// and " Left " becomes "Left" and is accepted. That makes three proposals and two warnings.
TEST_F(RegionsTable, CustomBusNamesAreTrimmedAndRefusedWhenTakenOrIndexLike)
{
    addBus("Main");
    addBus("Custom Bus");
    auto* folder = static_cast<KX::ProjectionBusses*>(busses);
    // Each input shows what is proposed and answers with the next typed name.
    std::vector<QString> typed = {QStringLiteral("  Main "), QStringLiteral("#0"), QStringLiteral(" Left ")};
    QStringList proposals, warnings;
    // Stands in for the user: the prompt passes each dialog to this function and takes the
    // returned value as its result. Input dialogs consume one typed name; other dialogs are noted
    // as warnings by their title.
    prompt.dialogScript = [&](QDialog& shown) {
        if (auto* input = qobject_cast<QInputDialog*>(&shown)) {
            proposals << input->textValue();
            // Once the names run out the input is cancelled. This ends the asking, and the second
            // dialog below relies on it.
            if (typed.empty())
                return int(QDialog::Rejected);
            input->setTextValue(typed.front());
            typed.erase(typed.begin());
            return int(QDialog::Accepted);
        }
        warnings << shown.windowTitle();
        return int(QDialog::Accepted);
    };
    AddBussesDialog dialog(nullptr, folder, model.get());
    select(dialog, {"Custom...", "Array 1"});
    dialog.accept();
    // The first proposal avoids the existing "Custom Bus" by adding a number, and the second does
    // the same for the refused "Main".
    EXPECT_EQ(proposals, (QStringList{"Custom Bus #1", "Main #1", "Custom Bus"}));
    EXPECT_EQ(warnings, (QStringList{"Add Bus", "Add Bus"}));
    ASSERT_EQ(busses->childCount(), 3u);
    EXPECT_EQ(busses->child(2)->name(), "Left");
    // "Array 1" was selected along with the custom entry, but choosing the custom entry means that
    // just the typed bus is added.
    EXPECT_EQ(folder->findChild("Array 1"), nullptr);
    QUndoStack* stack = model->undoStack(ShowFileModel::ShowsStack);
    EXPECT_EQ(stack->text(stack->count() - 1), QStringLiteral("Add custom bus"));
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));

    // A cancelled input keeps the dialog open and adds nothing.
    AddBussesDialog again(nullptr, folder, model.get());
    select(again, {"Custom..."});
    // The typed names are used up by now, so the script answers this input with Rejected.
    again.accept();
    EXPECT_EQ(busses->childCount(), 3u);
    EXPECT_NE(again.result(), int(QDialog::Accepted));
}

} // namespace
