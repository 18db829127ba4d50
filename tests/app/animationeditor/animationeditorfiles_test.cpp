/*
 * Exercises the editor's import helpers and the background colour warp on values built in memory;
 * no file is opened or written. The path tests are tables in which -1 or an empty string stands
 * for no result, so hits and refusals go through the same comparison. The image tests fill small
 * QImages with a few marked pixels, then look for those colours in the raster's path nodes or in
 * the warped node. In both, image row 0 lies at the smallest y, and the expected values depend on
 * that.
 */
#include "app/animationeditor/animationeditorfiles.h"
#include "app/animationeditor/backgroundcolorwarp.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/pathnode.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

using namespace AnimationEditor;

TEST(AnimationEditorFilesTest, RememberedSuffixChoosesTheFilter)
{
    const QStringList animation = animationImportFilters();
    const QStringList palette = paletteImportFilters();
    // The table's expected values index into these two lists, up to 8 for the last of nine, so
    // adding or moving a filter shifts them. The sizes are asserted first because at() must not
    // run past the end.
    ASSERT_EQ(animation.size(), 9);
    ASSERT_EQ(palette.size(), 6);
    struct Case
    {
        const QStringList* filters;
        QString remembered;
        int expected; // -1: none
    } cases[] = {
        {&animation, QString(), 0},           // "*." is in the first filter
        {&animation, "/f/A.ild", 0},          // the first filter lists ild too
        {&animation, "/f/A.wav", 8},
        {&animation, "/f/A.svg.gz", -1},      // no filter names "*.svg.gz"
        {&palette, "/f/A.PAL", 0},            // lower-cased before the search
        {&palette, "/f/A.rcb", 0},
    };
    for (const Case& c : cases) {
        const QString chosen = preselectedFilter(*c.filters, c.remembered);
        // For -1 the expected value is a null QString, which compares equal to an empty one.
        EXPECT_EQ(chosen, c.expected < 0 ? QString() : c.filters->at(c.expected)) << c.remembered.toStdString();
    }
    // The folder and the complete suffix survive, with the suffix in its own case, while the base
    // name becomes A. So logo.svg.gz gives A.svg.gz and not A.gz.
    EXPECT_EQ(rememberedImportPath(QStringLiteral("/data/sets/colors.PAL")), QStringLiteral("/data/sets/A.PAL"));
    EXPECT_EQ(rememberedImportPath(QStringLiteral("/data/logo.svg.gz")), QStringLiteral("/data/A.svg.gz"));
}

TEST(AnimationEditorFilesTest, NumberedImagesStepByTheirTrailingNumber)
{
    const QString sep = QDir::separator();
    // The digits keep their width as a minimum: 0099 plus 1 gives 0100, while 9 plus 1 grows to
    // 10. Stepping 3 down by 3 to 0000 is allowed, but by 4 it would go below zero and gives no
    // step.
    struct Case
    {
        QString path;
        int offset;
        QString expected; // empty: no step
    } cases[] = {
        {"/s/shot0099.png", 1, "/s" + sep + "shot0100.png"},
        {"/s/shot9.png", 1, "/s" + sep + "shot10.png"},
        {"/s/shot0003.png", -4, QString()},
        {"/s/shot0003.png", -3, "/s" + sep + "shot0000.png"},
        {"/s/clip.0042.png", 1, QString()}, // the base name "clip" has no number
        {"/s/0012.jpg", 1, "/s" + sep + "0013.jpg"},
        {"/s/shot.png", 1, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sequenceStepPath(c.path, c.offset), c.expected) << c.path.toStdString() << " " << c.offset;
    QString shown;
    // The optional third argument receives the new file name without its folder.
    sequenceStepPath(QStringLiteral("/s/shot0099.png"), 1, &shown);
    EXPECT_EQ(shown, QStringLiteral("shot0100.png"));
}

TEST(AnimationEditorFilesTest, ImageAspectCountsPalPicturesWideAndIsClamped)
{
    // 720 / 576 is 1.25, but this size counts as 768 by 576, hence 1.333. A size such as 640 by
    // 480 keeps its plain ratio.
    EXPECT_NEAR(imageAspectRatio(720, 576), 768.0 / 576, 1e-9);
    EXPECT_EQ(QString::number(imageAspectRatio(720, 576), 'g', 2), QStringLiteral("1.3"));
    // 1 / 100 is 0.01 and 1000 / 1 is 1000; the limits 0.1 and 10 take their place.
    EXPECT_DOUBLE_EQ(imageAspectRatio(1, 100), 0.1);
    EXPECT_DOUBLE_EQ(imageAspectRatio(1000, 1), 10.0);
    EXPECT_DOUBLE_EQ(imageAspectRatio(640, 480), 640.0 / 480);
}

TEST(AnimationEditorFilesTest, RasterRunsSerpentineRowsFromTheBottom)
{
    QImage pixels(10, 10, QImage::Format_ARGB32);
    pixels.fill(0xff00ff00u);
    pixels.setPixel(0, 0, 0x00ffffffu); // transparent
    // This pixel reveals the direction of row 1: it is that path's first node only if the row runs
    // from right to left.
    pixels.setPixel(9, 1, 0xffff0000u);
    const QSizeF extent = rasterExtent(1.0);
    ASSERT_EQ(extent, QSizeF(65535, 65535));
    const double w = 65535;
    // With uni false, row 1 starts at the right end where row 0 stopped; with uni true, it starts
    // at the left again.
    for (bool uni : {false, true}) {
        const std::unique_ptr<KX::VectorObject> object = rasterObject(pixels, extent, uni);
        const std::vector<KX::Path*> paths = object->paths();
        ASSERT_EQ(paths.size(), 10u);
        for (const KX::Path* path : paths)
            ASSERT_EQ(path->nodeCount(), 10u);
        const KX::PathNode& first = paths[0]->node(0);
        // Nodes sit at pixel centres. The edge is at -32767.5 - 0.5 = -32768 and a pixel is 6553.5
        // wide, so the first node lies at -32768 + 3276.75 = -29491.25.
        EXPECT_DOUBLE_EQ(first.x, -w / 2 - 0.5 + 0.5 * w / 10);
        EXPECT_DOUBLE_EQ(first.y, -w / 2 - 0.5 + 0.5 * w / 10);
        EXPECT_EQ(first.colourIn >> 24, 0u) << "alpha kept";
        EXPECT_EQ(first.accentColour, first.colourIn);
        EXPECT_EQ(first.flags, 0);
        const KX::PathNode& row1 = paths[1]->node(0);
        EXPECT_DOUBLE_EQ(row1.x, -w / 2 - 0.5 + (uni ? 0.5 : 9.5) * w / 10) << uni;
        EXPECT_EQ(row1.colourOut, uni ? 0xff00ff00u : 0xffff0000u);
        EXPECT_GT(paths[1]->node(0).y, paths[0]->node(0).y) << "row 1 lies above row 0";
    }
    const QSizeF wide = rasterExtent(2.0);
    // The longer side keeps 65535 and the other shrinks: ratio 2 halves the height, ratio 0.5 the
    // width.
    EXPECT_DOUBLE_EQ(wide.width(), 65535);
    EXPECT_DOUBLE_EQ(wide.height(), 32767.5);
    EXPECT_DOUBLE_EQ(rasterExtent(0.5).width(), 32767.5);
}

TEST(AnimationEditorFilesTest, BackgroundWarpTakesThePixelUnderEachPoint)
{
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(0xff0000ffu);
    image.setPixel(3, 1, 0xffff0000u);
    const BackgroundColorWarp warp(image, QRectF(-100, -50, 200, 100));
    EXPECT_DOUBLE_EQ(warp.weight(), 0.01);
    KX::PathNode node;
    // Within the rectangle, x = 90 falls at 190 / 200 * 4 = 3.8, column 3, and y = 40 at 90 / 100
    // * 2 = 1.8, row 1, which is the red pixel.
    node.x = 90;
    node.y = 40;
    node.accentColour = 0xff123456u;
    const KX::PathNode warped = warp.warpNode(node);
    EXPECT_EQ(warped.colourIn, 0xffff0000u);
    EXPECT_EQ(warped.colourOut, 0xffff0000u);
    EXPECT_EQ(warped.accentColour, 0xff123456u);
    EXPECT_DOUBLE_EQ(warped.x, 90);
    // Far outside and NaN clamp to the edge pixels.
    EXPECT_EQ(warp.warpPoint(KX::Vector(1e300, 1e300)).colour, 0xffff0000u);
    // Row 0 is blue throughout, so this fixes the clamp of y and that NaN still yields a pixel,
    // but not which column it takes.
    EXPECT_EQ(warp.warpPoint(KX::Vector(std::nan(""), -1e300)).colour, 0xff0000ffu);
}
