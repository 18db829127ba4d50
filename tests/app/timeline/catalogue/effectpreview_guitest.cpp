/*
 * Renders effect previews and checks the clock that animates them while a row is hovered. The
 * first tests look at the sample frame and at pixmaps rendered from it with the Fade Out
 * prototype. The fixture tests fill an EffectTree from the catalogue, advance its clock by calling
 * the timer slot and paint single rows through the delegate. Painting is part of the clock's
 * control flow: it is the paint of a hovered effect row that winds a finished preview back to
 * zero.
 */
#include "app/timeline/catalogue/effecttree.h"
#include "app/timeline/catalogue/previewsampleframe.h"
#include "app/timeline/catalogue/timelineeffectlist.h"

#include "tests/app/timeline/stage/support/stagefixtures.h"

#include "engine/effects/kinds/effect.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/model/timeline/track.h"

#include <QPainter>
#include <QTreeWidgetItem>

#include <memory>

using TimeLine::TimeLineEffectList;

namespace {

// Looks through the groups for the first child of that name. The result is null both when no group
// has it and when the item found is not an effect.
const KX::Effect* effectNamed(const KX::ShowFileItem& catalogue, const std::string& name)
{
    for (const KX::ShowFileItem* group : catalogue.children())
        if (const KX::ShowFileItem* found = group->findChild(name))
            return dynamic_cast<const KX::Effect*>(found);
    return nullptr;
}

// Sums opacity times HSV value over all pixels, so a transparent pixel adds nothing whatever its
// colour. The sum grows with the pixel count, so only pixmaps of equal size can be compared.
double brightness(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            sum += c.alphaF() * c.valueF();
        }
    return sum;
}

TEST(EffectPreview, TheSampleIsTheTestPatternInThreeColours)
{
    const std::unique_ptr<KX::Frame> frame = TimeLine::makePreviewSampleFrame();
    EXPECT_EQ(frame->objects().size(), 12u);
    // Every line takes the diagonal light red, green and blue fill.
    size_t paths = 0;
    // Objects of other classes are passed over; the count of paths keeps the loop from succeeding
    // without having checked one.
    for (const KX::LaserObject* object : frame->objects())
        if (const auto* vector = dynamic_cast<const KX::VectorObject*>(object))
            for (const KX::Path* path : vector->paths()) {
                ++paths;
                ASSERT_NE(path->gradientFill(), nullptr);
                EXPECT_EQ(path->gradientFill()->spread(), KX::GradientFill::Reflect);
                // The two points lie on the diagonal on opposite sides of the origin, which pins
                // the direction of the fill: red at the negative end, blue at the positive one.
                EXPECT_EQ(path->gradientFill()->colorAt(KX::Vector(-20000, -20000, 0)), 0xFFFF5050u);
                EXPECT_EQ(path->gradientFill()->colorAt(KX::Vector(20000, 20000, 0)), 0xFF5050FFu);
            }
    EXPECT_GT(paths, 0u);
}

TEST(EffectPreview, FadeOutDimsOverItsCourseAndHonoursThePixelRatio)
{
    KXStageTest::registerStageTypes();
    const std::unique_ptr<KX::ShowFileItem> catalogue(TimeLineEffectList::build());
    const KX::Effect* fadeOut = effectNamed(*catalogue, "Fade Out");
    ASSERT_NE(fadeOut, nullptr);
    // Each call builds a new sample frame, so one rendering can't influence the next.
    const auto preview = [&](int64_t time, int ratio) {
        const std::unique_ptr<KX::Frame> frame = TimeLine::makePreviewSampleFrame();
        return TimeLine::renderEffectPreview(*frame, *fadeOut, time, QSize(44, 44), ratio);
    };
    const QPixmap start = preview(0, 1), middle = preview(500000, 1);
    EXPECT_EQ(start.size(), QSize(44, 44));
    // The effect runs from 100 down to 0 over 1000000, so 500000 is halfway. The factor 1.3 asks
    // for a clear drop without fixing an exact brightness.
    EXPECT_GT(brightness(start), 1.3 * brightness(middle));
    const QPixmap sharp = preview(0, 2);
    // The pixmap has 44 * 2 = 88 pixels a side and carries the ratio, so it still covers 44
    // logical units.
    EXPECT_EQ(sharp.size(), QSize(88, 88));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
}

class HoverFixture : public ::testing::Test
{
  protected:
    HoverFixture()
    {
        KXStageTest::registerStageTypes();
        catalogue.reset(TimeLineEffectList::build());
        TimeLineEffectList::fillTreeItem(tree.invisibleRootItem(), catalogue.get());
        tree.expandAll();
        tree.resize(260, 600);
    }

    // Paints one row straight through the delegate, without showing the tree. The image is only a
    // target; the tests read the clock afterwards. The option names the tree as its widget, which
    // lets the delegate find the view the row belongs to.
    void paint(const QModelIndex& index)
    {
        QImage image(200, 60, QImage::Format_ARGB32);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.initFrom(tree.viewport());
        option.widget = &tree;
        option.rect = QRect(0, 0, 200, 55);
        option.decorationSize = QSize(44, 44);
        tree.itemDelegate()->paint(&painter, option, index);
    }

    // Group 5 is Intensity and its row 1 is Fade Out, counted from zero; the caller checks the
    // text in case the catalogue's order changes.
    QModelIndex fadeOut() const
    {
        const QModelIndex intensity = tree.model()->index(5, 0);
        return tree.model()->index(1, 0, intensity);
    }

    // Declared before the tree so that it is destroyed after it: the tree's rows hold pointers to
    // these prototypes.
    std::unique_ptr<KX::ShowFileItem> catalogue;
    EffectTree tree;
};

// The preview shows the end state at one second and only wraps once the clock is past it.
TEST_F(HoverFixture, TheHoveredPreviewLoopsAfterItsEnd)
{
    const QModelIndex row = fadeOut();
    ASSERT_EQ(row.data().toString(), QStringLiteral("Fade Out"));
    tree.effectEntered(row);
    // The tick of 25000 divides 1000000 evenly, in 40 steps, so the clock stops exactly on the
    // end.
    while (tree.previewTime() < 1000000)
        tree.effectTimerTimeout();
    paint(row);
    EXPECT_EQ(tree.previewTime(), 1000000);
    tree.effectTimerTimeout();
    EXPECT_EQ(tree.previewTime(), 1025000);
    // 1025000 is past the end, so this paint resets the clock, whereas the paint at exactly
    // 1000000 left it alone.
    paint(row);
    EXPECT_EQ(tree.previewTime(), 0);
    tree.effectTimerTimeout();
    EXPECT_EQ(tree.previewTime(), 25000);
    tree.effectLeft();
}

// Rows that hold no effect, or no preview, never wind the clock.
TEST_F(HoverFixture, RowsWithoutAPreviewLeaveTheClockRunning)
{
    // A track is a show item but no effect, so its row has nothing to preview.
    KX::Track folder;
    folder.setName("Folder");
    auto* odd = new QTreeWidgetItem(QStringList(QStringLiteral("Folder")));
    odd->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(&folder)));
    tree.addTopLevelItem(odd);
    const QModelIndex oddIndex = tree.model()->index(tree.topLevelItemCount() - 1, 0);
    const QModelIndex clip = tree.model()->index(0, 0, tree.model()->index(0, 0));
    ASSERT_EQ(clip.data().toString(), QStringLiteral("ClipNOPREV"));
    for (const QModelIndex& index : {oddIndex, clip}) {
        tree.effectEntered(index);
        // Far past the one second end: a paint that treated the row as an effect would set this to
        // 0.
        tree.setPreviewTime(3000000);
        paint(index);
        EXPECT_EQ(tree.previewTime(), 3000000);
        tree.effectLeft();
    }
}

} // namespace
