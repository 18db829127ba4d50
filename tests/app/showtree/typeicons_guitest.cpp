// Type names, the type-icon table, computed icons, thumbnails, parameter names, and a picture of
// a tree view over the demo workspace.

#include "tests/app/showtree/support/guienvironment.h"
#include "tests/app/showtree/support/showtreefixture.h"

#include "engine/geometry/frames/colorpalette.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/gradient.h"
#include "engine/geometry/frames/gradientcollection.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/kernel/vector.h"
#include "engine/model/mediaobject.h"
#include "engine/model/palettecolor.h"
#include "engine/model/typefactory.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>
#include <QTreeView>

#include <gtest/gtest.h>

#include <iostream>

using namespace KXShowTreeTest;
using KX::ShowFileItem;

namespace {

// The process-wide tables exist for one test only.
class TypeIcons : public ::testing::Test
{
  protected:
    // Runs before each test body and builds both tables through static calls, so they exist before
    // any ModelFixture does. A fixture local to the test body is destroyed before TearDown() runs,
    // so no model of a test outlives the tables.
    void SetUp() override
    {
        ShowFileModel::createTypeIcons();
        ShowFileModel::createParameterNames();
    }
    // Frees in the reverse order of SetUp(). The parameter names may already be gone here, because
    // one test frees them in its own body, so freeing them twice has to work.
    void TearDown() override
    {
        ShowFileModel::freeParameterNames();
        ShowFileModel::freeTypeIcons();
    }
};

// Everything is compared in ARGB32, so that pixel() and the channel differences mean the same
// whatever format the pixmap had. An icon without a picture gives a null image, which stays null
// through the conversion. QIcon does not enlarge a bitmap to the requested size, which is why the
// test images below are made 32 pixels wide.
QImage picture(const QIcon& icon, int size = 32)
{
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The model hands out its decorations as QVariant. One that cannot be converted to an icon becomes
// a default QIcon here, and so a null image, not an error.
QImage picture(const QVariant& icon, int size = 32)
{
    return picture(icon.value<QIcon>(), size);
}

// Counts every pixel with an alpha above 0, so faint edge pixels count too; opaqueBox() is
// stricter and wants more than 127.
int opaquePixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return n;
}

// The box of the pixels that are more than half opaque.
QRect opaqueBox(const QImage& image)
{
    // The box starts null, and uniting a null rectangle with another gives the other, so the first
    // hit sets it. Hits at (3, 4) and (10, 6) give a box 8 wide and 3 high. Without a hit it stays
    // null, with width and height 0.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 127)
                box |= QRect(x, y, 1, 1);
    return box;
}

// How many pixels of two images of one size differ by more than the tolerance in any channel.
int differingPixels(const QImage& a, const QImage& b, int tolerance = 48)
{
    // The loops run over the size of the first image only, so the second must be at least as
    // large. A pixel counts once, however many channels differ. With the default tolerance a
    // difference of 48 still passes and 49 counts; a tolerance of 0 demands equal pixels. A null
    // first image has no pixels and gives 0.
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qAlpha(p) - qAlpha(q)) > tolerance || std::abs(qRed(p) - qRed(q)) > tolerance ||
                std::abs(qGreen(p) - qGreen(q)) > tolerance || std::abs(qBlue(p) - qBlue(q)) > tolerance)
                ++n;
        }
    }
    return n;
}

// PNG is lossless, so tests can compare exact colours after the model has decoded the bytes.
// toStdString() keeps the full length, including the zero bytes within the data.
std::string pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

} // namespace

TEST(TypeNames, TheTableNamesEightyEightIds)
{
    int named = 0;
    // The range holds 123 ids. One counts as named unless its name is empty or the fallback text,
    // so ids from 0xB47A00 on are not part of the 88.
    for (uint32_t id = 0xB47985; id <= 0xB479FF; ++id) {
        const QString name = ShowFileModel::typeNameForId(id);
        named += !name.isEmpty() && name != "Unknown Object" ? 1 : 0;
    }
    EXPECT_EQ(named, 88);
    // An empty name and the fallback are different answers: these two ids give an empty text,
    // while the ids below give "Unknown Object", be they inside the counted range, beyond it or 0.
    EXPECT_EQ(ShowFileModel::typeNameForId(0xB479CE), "");
    EXPECT_EQ(ShowFileModel::typeNameForId(0xB479CF), "");
    EXPECT_EQ(ShowFileModel::typeNameForId(0xB479E6), "Unknown Object");
    EXPECT_EQ(ShowFileModel::typeNameForId(0xB47A00), "Unknown Object");
    EXPECT_EQ(ShowFileModel::typeNameForId(0xB47A09), "Unknown Object");
    EXPECT_EQ(ShowFileModel::typeNameForId(0), "Unknown Object");
    // Several ids share one name, so a name cannot be turned back into a single id.
    for (uint32_t id : {0xB479B6u, 0xB479C2u})
        EXPECT_EQ(ShowFileModel::typeNameForId(id), "Color");
    for (uint32_t id : {0xB47997u, 0xB479B9u})
        EXPECT_EQ(ShowFileModel::typeNameForId(id), "Projector Settings");
    for (uint32_t id : {0xB479BBu, 0xB479C0u})
        EXPECT_EQ(ShowFileModel::typeNameForId(id), "Universe");
    for (uint32_t id : {0xB479BAu, 0xB479C1u})
        EXPECT_EQ(ShowFileModel::typeNameForId(id), "Universes");
}

TEST(TypeNames, TheObjectModelsTableAgreesOnEveryName)
{
    // The two tables were written apart; only the two ids the tree shows with no name differ.
    for (uint32_t id = KX::TypeFactory::FirstTypeId; id <= KX::TypeFactory::LastTypeId; ++id) {
        if (id == 0xB479CE || id == 0xB479CF)
            continue;
        EXPECT_EQ(ShowFileModel::typeNameForId(id).toStdString(), KX::TypeFactory::displayName(id))
            << std::hex << id;
    }
}

TEST_F(TypeIcons, EveryIconOfTheTablesIsADrawableResource)
{
    // The ids come from the table itself, so a new entry is checked without touching the loop, but
    // the expected count has to be raised with it.
    const std::vector<uint32_t> ids = ShowFileModel::typeIconIds();
    EXPECT_EQ(ids.size(), 46u);
    QStringList paths;
    for (uint32_t id : ids) {
        paths << ShowFileModel::typeIconPath(id);
        // A default QIcon has the cache key 0, so a different key shows that the table holds an
        // icon for the id. Whether it can be drawn is checked by path below.
        EXPECT_TRUE(ShowFileModel::effectTypeIcon(id).cacheKey() != QIcon().cacheKey()) << std::hex << id;
    }
    // Pictures added by hand to those of the table; the other tests compare against four of them.
    // A path listed twice is merely checked twice.
    paths << ":/res/move.svg"
          << ":/res/laser.svg"
          << ":/res/fixture.svg"
          << ":/res/speaker.svg"
          << ":/res/media.svg";
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        // The checks go from cause to effect: the resource is built in, it parses as SVG, it
        // renders, and it leaves more than 30 visible pixels. The ASSERT on a null image ends the
        // whole test, so the remaining paths are then not looked at.
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_TRUE(QSvgRenderer(path).isValid());
        const QImage image = picture(QIcon(path));
        ASSERT_FALSE(image.isNull());
        EXPECT_GT(opaquePixels(image), 30);
    }
    EXPECT_FALSE(QFile::exists(":/res/new.png"));
}

struct TableRow
{
    uint32_t typeId;
    const char* path;
};

TEST_F(TypeIcons, TypesFindTheirPictures)
{
    // Ids may share a picture, as the two with preset.svg do. The files attenuation.svg and
    // attenuations.svg differ by one letter and belong to different ids.
    const TableRow rows[] = {
        {0xB479A6, ":/res/show.svg"},
        {0xB479A5, ":/res/sequence.svg"},
        {0xB479E4, ":/res/preset.svg"},
        {0xB479F6, ":/res/preset.svg"},
        {0xB479CA, ":/res/attenuation.svg"},
        {0xB479C9, ":/res/attenuation.svg"},
        {0xB47A06, ":/res/colorize-parameters.svg"},
        {0xB47A01, ":/res/camera.svg"},
        {0xB47997, ":/res/isp.svg"},
        {0xB479CB, ":/res/attenuations.svg"},
    };
    for (const TableRow& row : rows)
        EXPECT_EQ(ShowFileModel::typeIconPath(row.typeId), row.path) << std::hex << row.typeId;
    // An id without a picture is no error: the path is empty and the icon null.
    EXPECT_EQ(ShowFileModel::typeIconPath(0xB47985), "");
    EXPECT_TRUE(ShowFileModel::effectTypeIcon(0xB47A02).isNull());
    EXPECT_EQ(differingPixels(picture(ShowFileModel::effectTypeIcon(0xB479D7)),
                              picture(QIcon(":/res/move.svg")), 0),
              0);
}

TEST_F(TypeIcons, FixedPicturesAreNotCachedButThumbnailsAre)
{
    ModelFixture f;
    const QVariant showIcon = f.model->itemIcon(f.demo.show.show);
    EXPECT_EQ(differingPixels(picture(showIcon), picture(QIcon(":/res/show.svg")), 0), 0);
    // A picture fixed by the type leaves no entry for the single item, even after it was asked
    // for.
    EXPECT_FALSE(f.model->hasCachedDecoration(f.demo.show.show));

    KX::Sequence* square = f.demo.show.clip->animation();
    ShowFileItem* first = square->frames()->child(0);
    // Asking data() for the decoration is what fills the cache, so the request has to come before
    // the check. The ASSERT keeps the key comparisons below from running on an uncached picture.
    const QVariant frameIcon = f.model->data(f.indexOf(first), Qt::DecorationRole);
    ASSERT_TRUE(f.model->hasCachedDecoration(first));
    // The animation shows exactly the cached picture of its first frame.
    const QVariant animationIcon = f.model->data(f.indexOf(square), Qt::DecorationRole);
    EXPECT_EQ(animationIcon.value<QIcon>().cacheKey(), frameIcon.value<QIcon>().cacheKey());

    // After the frame changes, both are drawn anew.
    KXTimelineTest::addLine(*static_cast<KX::Frame*>(first), {{-30000, 30000}, {30000, 30000}}, 0xffff00ffu);
    // Only the animation is asked first after the edit. Its new key shows that the frame's change
    // also dropped the animation's old picture, and the frame, asked afterwards, answers the same
    // key, so both again share one drawing.
    const QVariant newAnimationIcon = f.model->data(f.indexOf(square), Qt::DecorationRole);
    EXPECT_NE(newAnimationIcon.value<QIcon>().cacheKey(), frameIcon.value<QIcon>().cacheKey());
    EXPECT_EQ(f.model->data(f.indexOf(first), Qt::DecorationRole).value<QIcon>().cacheKey(),
              newAnimationIcon.value<QIcon>().cacheKey());

    // A frame thumbnail is the frame on black.
    const QImage thumb = picture(frameIcon, 64);
    // frameIcon still holds the picture taken before the line was added. qRgb() sets alpha to 255,
    // so the corner must be opaque black and not merely transparent.
    EXPECT_EQ(thumb.pixel(0, 0), qRgb(0, 0, 0));
}

TEST_F(TypeIcons, AnimationWithoutFramesAndTypesWithoutPictureShowNone)
{
    ModelFixture f;
    auto* empty = new KX::Sequence;
    f.demo.show.show->firstChildOfType(T::SequenceFolder)->appendChild(empty);
    // Judged by the pixmap, so that a variant without an icon and an icon without a picture both
    // pass.
    EXPECT_TRUE(f.model->itemIcon(empty).value<QIcon>().pixmap(16, 16).isNull());
    EXPECT_TRUE(f.model->itemIcon(f.demo.show.act).value<QIcon>().pixmap(16, 16).isNull());
    EXPECT_FALSE(f.model->hasCachedDecoration(empty));
}

TEST_F(TypeIcons, PaletteColoursAndGradientsAreDrawnFromTheirColours)
{
    ModelFixture f;
    KX::Sequence* square = f.demo.show.clip->animation();
    auto* palette = static_cast<KX::ColorPalette*>(square->firstChildOfType(T::ColorPalette));
    // Colours are 0xAARRGGBB: this is red with alpha 0, so the swatch must come out fully
    // transparent. The second colour, with alpha 0xFF, must show as pure red at the centre.
    auto* clear = new KX::PaletteColor(0x00FF0000u);
    palette->appendChild(clear);
    const QImage swatch = picture(f.model->itemIcon(clear));
    EXPECT_EQ(opaquePixels(swatch), 0);
    auto* red = new KX::PaletteColor(0xFFFF0000u);
    palette->appendChild(red);
    EXPECT_EQ(picture(f.model->itemIcon(red)).pixel(16, 16), qRgb(255, 0, 0));

    auto* gradient = new KX::Gradient;
    // Black to white changes by about 8 grey levels from one column to the next at 32 pixels, so a
    // strip shifted by a single column would fail.
    gradient->setStops({{0.0, 0xFF000000u}, {1.0, 0xFFFFFFFFu}});
    square->firstChildOfType(T::GradientCollection)->appendChild(gradient);
    const QImage strip = picture(f.model->itemIcon(gradient));
    // Column c shows the colour at c / 32. Column 0 is exactly the first stop, while column 31 is
    // at 0.96875, so the last stop itself is never reached. The first and last rows are both read
    // to show that the strip fills the height; alpha is masked out.
    for (int column : {0, 15, 31}) {
        const QRgb expected = gradient->colorAt(column / 32.0);
        EXPECT_EQ(strip.pixel(column, 0) & 0xFFFFFFu, expected & 0xFFFFFFu) << column;
        EXPECT_EQ(strip.pixel(column, 31) & 0xFFFFFFu, expected & 0xFFFFFFu) << column;
    }
    EXPECT_EQ(strip.pixel(0, 5), qRgb(0, 0, 0));
}

TEST_F(TypeIcons, MotionArrowFollowsTheDirection)
{
    const QImage right =
        ShowFileModel::linearMotionIcon(KX::Vector(1, 0, 0)).toImage().convertToFormat(QImage::Format_ARGB32);
    QImage arrow(128, 128, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be cleared before the icon is painted over it.
    arrow.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is read.
        QPainter p(&arrow);
        QIcon(":/res/move.svg").paint(&p, QRect(0, 0, 128, 128));
    }
    // +x is the direction of the unturned picture, so only edge pixels may differ: at most 39 of
    // 16384.
    EXPECT_LT(differingPixels(right, arrow), 40);

    // y up in the picture plane: the arrow turns to point up.
    const QImage up =
        ShowFileModel::linearMotionIcon(KX::Vector(0, 1, 0)).toImage().convertToFormat(QImage::Format_ARGB32);
    // Image rows grow downwards, so a positive angle turns clockwise and -90 makes the
    // right-pointing arrow point up.
    const QImage turned = right.transformed(QTransform().rotate(-90)).convertToFormat(QImage::Format_ARGB32);
    // An ASSERT, because the pixel loop reads both images at the same coordinates.
    ASSERT_EQ(turned.size(), up.size());
    EXPECT_LT(differingPixels(up, turned), 120);
    // The lower limit shows that the direction really changes the picture; without it, an icon
    // that ignored the vector could come close to passing.
    EXPECT_GT(differingPixels(up, right), 200);

    // Into the depth: turned down and flattened to 0.3 of its height.
    const QImage deep =
        ShowFileModel::linearMotionIcon(KX::Vector(0, 0, 1)).toImage().convertToFormat(QImage::Format_ARGB32);
    const QRect flat = opaqueBox(deep);
    const QRect full = opaqueBox(right);
    // After the quarter turn the arrow's length lies along the height, so height is compared with
    // the former width and width with the former height. An arrow 100 wide has to end up 26 to 34
    // high.
    EXPECT_NEAR(flat.height(), 0.3 * full.width(), 4.0);
    EXPECT_NEAR(flat.width(), full.height(), 4.0);
}

TEST_F(TypeIcons, FixturesShowTheirImageOrTheSymbol)
{
    ModelFixture f;
    const QImage symbol = picture(QIcon(":/res/fixture.svg"));
    ShowFileItem* folder = f.demo.lightingFolder(T::Fixtures);
    // First fixture without image: the symbol, at the first and at every later request.
    EXPECT_EQ(differingPixels(picture(f.model->itemIcon(folder)), symbol, 0), 0);
    EXPECT_EQ(differingPixels(picture(f.model->itemIcon(folder)), symbol, 0), 0);
    EXPECT_EQ(differingPixels(picture(f.model->itemIcon(f.demo.par1)), symbol, 0), 0);

    f.demo.par1->setImage("not an image");
    // changed() is called on the fixture and, before the folder's icon is read, on the folder as
    // well; the test relies on both calls, not on one reaching the other.
    f.demo.par1->changed();
    // Bytes that do not decode give the fixture itself a null icon, whereas the folder falls back
    // to the symbol.
    EXPECT_TRUE(f.model->itemIcon(f.demo.par1).value<QIcon>().isNull());
    folder->changed();
    EXPECT_EQ(differingPixels(picture(f.model->itemIcon(folder)), symbol, 0), 0);

    QImage green(32, 32, QImage::Format_ARGB32);
    green.fill(qRgb(0, 200, 0));
    f.demo.par1->setImage(pngBytes(green));
    f.demo.par1->changed();
    folder->changed();
    EXPECT_EQ(picture(f.model->itemIcon(f.demo.par1)).pixel(10, 10), qRgb(0, 200, 0));
    EXPECT_EQ(picture(f.model->itemIcon(folder)).pixel(10, 10), qRgb(0, 200, 0));
}

TEST_F(TypeIcons, MediaShowsItsPreviewOrItsKind)
{
    ModelFixture f;
    QImage blue(32, 32, QImage::Format_ARGB32);
    blue.fill(qRgb(0, 0, 230));
    ShowFileItem* folder = f.demo.show.show->firstChildOfType(T::MediaFolder);
    // The fields are set before appendChild(), so the object enters the tree complete.
    auto add = [&](uint32_t kind, const std::string& preview) {
        auto* media = new KX::MediaObject;
        media->kind = kind;
        media->thumbnail = preview;
        folder->appendChild(media);
        return media;
    };
    // Kind 1 shows the speaker although it has a valid preview. Kind 3 shows its preview, and kind
    // 2, whose preview does not decode, falls back to media.svg.
    EXPECT_EQ(differingPixels(picture(f.model->itemIcon(add(1, pngBytes(blue)))),
                              picture(QIcon(":/res/speaker.svg")), 0),
              0);
    EXPECT_EQ(picture(f.model->itemIcon(add(3, pngBytes(blue)))).pixel(5, 5), qRgb(0, 0, 230));
    EXPECT_EQ(
        differingPixels(picture(f.model->itemIcon(add(2, "junk"))), picture(QIcon(":/res/media.svg")), 0), 0);
}

TEST_F(TypeIcons, LaserSymbolTakesTheLaserColour)
{
    const QImage green =
        ShowFileModel::laserIcon(QColor(0, 255, 0)).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(green.size(), QSize(64, 64));
    // 64 device pixels at a ratio of 2 make an icon of 32 logical pixels.
    EXPECT_EQ(ShowFileModel::laserIcon(QColor(0, 255, 0)).devicePixelRatio(), 2.0);
    int tinted = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb p = green.pixel(x, y);
            // Only fully opaque pixels must have the exact colour; partly transparent edge pixels
            // can be rounded. The count afterwards keeps the test from passing on an image without
            // any opaque pixel.
            if (qAlpha(p) == 255) {
                EXPECT_EQ(p, qRgb(0, 255, 0));
                ++tinted;
            }
        }
    EXPECT_GT(tinted, 50);
}

TEST_F(TypeIcons, DragThumbnailsOfFramesAndAnimations)
{
    ModelFixture f;
    // There are two answers for "no picture": a null pointer for a type that has no thumbnail, and
    // a null image for an animation without frames. A caller has to tell them apart.
    EXPECT_EQ(ShowFileModel::itemThumbnail(f.demo.show.clip), nullptr);
    auto* empty = new KX::Sequence;
    f.demo.show.show->firstChildOfType(T::SequenceFolder)->appendChild(empty);
    const std::unique_ptr<QImage> none = ShowFileModel::itemThumbnail(empty);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->isNull());

    auto* frame = new KX::Frame;
    // The line spans the whole 16-bit coordinate range at y = 0, so it crosses the centre of the
    // picture.
    KXTimelineTest::addLine(*frame, {{-32768, 0}, {32767, 0}}, 0xffffffffu);
    // Inserted in front, because the animation has to give the same picture as this frame.
    f.demo.show.clip->animation()->frames()->insertChild(0, frame);
    for (const ShowFileItem* item : {static_cast<const ShowFileItem*>(frame),
                                     static_cast<const ShowFileItem*>(f.demo.show.clip->animation())}) {
        const std::unique_ptr<QImage> image = ShowFileModel::itemThumbnail(item);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->size(), QSize(480, 480));
        EXPECT_EQ(image->format(), QImage::Format_ARGB32);
        EXPECT_EQ(image->pixel(10, 10), qRgb(0, 0, 0));
        // The centre need only be bright, not white, since the line's edge may be smoothed. A
        // point 140 pixels above it must still be black.
        EXPECT_GT(qGray(image->pixel(240, 240)), 100);
        EXPECT_EQ(image->pixel(240, 100), qRgb(0, 0, 0));
    }
}

TEST_F(TypeIcons, ParameterNames)
{
    // Each of these names comes back as it was given, with spaces neither added nor taken out.
    EXPECT_EQ(ShowFileModel::parameterDisplayName("Twirl Angle"), "Twirl Angle");
    EXPECT_EQ(ShowFileModel::parameterDisplayName("NumberOfCopies"), "NumberOfCopies");
    EXPECT_EQ(ShowFileModel::parameterDisplayName("Number of Copies"), "Number of Copies");
    ShowFileModel::freeParameterNames();
    // The lookup must still answer once the table has been freed, then with the name it was given.
    EXPECT_EQ(ShowFileModel::parameterDisplayName("Twirl Angle"), "Twirl Angle");
}

TEST_F(TypeIcons, ATreeViewShowsNamesAndIcons)
{
    ModelFixture f;
    // Something of every kind of picture: frames, a palette, a gradient, a fixture image.
    KX::Sequence* square = f.demo.show.clip->animation();
    auto* palette = square->firstChildOfType(T::ColorPalette);
    for (uint32_t c : {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu})
        palette->appendChild(new KX::PaletteColor(c));
    auto* gradient = new KX::Gradient;
    gradient->setName("Sunset");
    gradient->setStops({{0.0, 0xFFFF4000u}, {0.5, 0xFFFF00A0u}, {1.0, 0xFF2000FFu}});
    square->firstChildOfType(T::GradientCollection)->appendChild(gradient);
    QImage amber(32, 32, QImage::Format_ARGB32);
    amber.fill(qRgb(255, 170, 0));
    f.demo.par2->setImage(pngBytes(amber));
    auto* big = new KX::Frame;
    KXTimelineTest::addSquare(*big, 24000, 0xff00ff00u);
    KXTimelineTest::addLine(*big, {{-30000, -30000}, {30000, 30000}}, 0xffff3030u);
    // The new frame goes to the front, since an animation shows the picture of its first frame.
    square->frames()->insertChild(0, big);

    QTreeView view;
    view.setModel(f.model.get());
    view.setRootIndex(f.indexOf(f.root()));
    view.setIconSize(QSize(24, 24));
    // The sections themselves get rows of no height: the view measures a row through
    // index(row, column, parent()), and a section's parent is the invalid index.
    view.expandToDepth(3);
    // The folders deeper than the expanded levels are opened one by one. The casts give all
    // elements the same type, which a braced list in a range-for needs.
    for (ShowFileItem* folder :
         {static_cast<ShowFileItem*>(square->frames()), palette,
          square->firstChildOfType(T::GradientCollection), f.demo.lightingFolder(T::Fixtures)})
        view.expand(f.indexOf(folder));
    view.resize(480, 1180);
    view.show();
    // Lets the pending show and layout events run before the picture is taken and row positions
    // are read.
    QApplication::processEvents();
    const QImage shot = view.grab().toImage();
    const QString path = QCoreApplication::applicationDirPath() + "/showtree_view.png";
    ASSERT_TRUE(shot.save(path, "PNG"));
    std::cout << "tree view picture: " << path.toStdString() << "\n";

    // The show's row carries its icon left of its name.
    const QRect row = view.visualRect(f.indexOf(f.demo.show.show));
    ASSERT_TRUE(row.isValid());
    const QImage show = picture(QIcon(":/res/show.svg"), 24);
    int coloured = 0;
    // visualRect() answers in coordinates of the viewport, while the picture covers the whole
    // view, so the viewport's offset is added for each pixel. The first 30 columns have room for
    // the 24-pixel icon.
    for (int x = row.left(); x < row.left() + 30; ++x)
        for (int y = row.top(); y <= row.bottom(); ++y) {
            const QRgb p = shot.pixel(x + view.viewport()->x(), y + view.viewport()->y());
            // Grey pixels, such as black text on white, have equal red and blue and do not count;
            // a difference above 40 marks a coloured one.
            coloured += std::abs(qRed(p) - qBlue(p)) > 40 ? 1 : 0;
        }
    EXPECT_GT(coloured, 10);
    EXPECT_FALSE(show.isNull());
}
