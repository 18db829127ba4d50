// The timeline's clip and effect painting, checked at probe pixels of items painted one by one
// into a picture: the box by state, the icon, the parameter curves, the thumbnails with their
// cache, the frame boundaries, key-frame marks, the colour strip, cue segments, comment and text
// clip texts and the media picture.

#include "tests/app/timeline/items/support/itemsfixture.h"
#include "tests/app/timeline/support/guienvironment.h"

#include "app/timeline/items/timelineitemdelegate.h"
#include "engine/effects/keyframetrack.h"
#include "engine/effects/kinds/colorkeyframeseffect.h"
#include "engine/effects/kinds/scaleeffect.h"
#include "engine/effects/kinds/sheareffect.h"
#include "engine/effects/parameter.h"
#include "engine/model/mediaobject.h"
#include "engine/model/timeline/commentclip.h"
#include "engine/model/timeline/cuelistclip.h"
#include "engine/model/timeline/mediaclip.h"
#include "engine/model/timeline/textclip.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace KXItemsTest;
using TimeLine::TimeLineItemDelegate;

namespace {

constexpr int kTop = 0;
constexpr int kLeft = 10;

struct Painted
{
    QImage image;
    QRect rect;
};

TimeLineItemDelegate& delegateOf(ItemsFixture& f)
{
    auto* d = qobject_cast<TimeLineItemDelegate*>(f.view->itemDelegate());
    EXPECT_NE(d, nullptr);
    return *d;
}

// The item painted alone on black at its own columns, one track high (`width` columns wide when
// given), the picture kLeft columns right of the content's.
Painted paintAlone(ItemsFixture& f, const KX::ShowFileItem* item, QStyle::State state, int width = -1)
{
    const auto* trackItem = dynamic_cast<const KX::TrackItem*>(item);
    const int left = int(f.view->timeToPixel(trackItem->startTime()));
    const int w = width > 0 ? width : int(f.view->timeToPixel(trackItem->endTime())) - left + 1;
    const QRect rect(left, kTop, w, f.view->rowHeight());
    Painted p{QImage(left + w + 2 * kLeft, f.view->rowHeight() + 4, QImage::Format_ARGB32_Premultiplied),
              rect.translated(kLeft, 0)};
    p.image.fill(Qt::black);
    QPainter painter(&p.image);
    painter.translate(kLeft, 0);
    QStyleOptionViewItem option;
    option.rect = rect;
    option.state = state;
    delegateOf(f).paintItem(&painter, option, item);
    return p;
}

bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

std::string describe(const QColor& c)
{
    return "(" + std::to_string(c.red()) + ", " + std::to_string(c.green()) + ", " +
           std::to_string(c.blue()) + ")";
}

// Rows of column x where two pictures differ.
std::set<int> differingRows(const QImage& a, const QImage& b, int x)
{
    std::set<int> rows;
    for (int y = 0; y < a.height(); ++y)
        if (a.pixel(x, y) != b.pixel(x, y))
            rows.insert(y);
    return rows;
}

KX::Sequence* addAnimation(Workspace& w, int frames)
{
    auto* animation = new KX::Sequence;
    animation->setName("Strokes");
    for (int i = 0; i < frames; ++i) {
        auto* frame = new KX::Frame;
        // A white line across the middle.
        KXTimelineTest::addLine(*frame, {{-32000.0, 0.0}, {32000.0, 0.0}}, 0xffffffffu);
        animation->frames()->appendChild(frame);
    }
    w.show->firstChildOfType(KX::TypeId::SequenceFolder)->appendChild(animation);
    return animation;
}

// Four times enlarged, so single pixels can be told apart.
void saveForLooking(const QImage& image, const char* name)
{
    EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(image.scaled(image.size() * 4), QString::fromLatin1(name)));
}

} // namespace

// The box: its fill by state at the row's strongest band, grey away from the current bus, and
// the outline's pen.
TEST(TimeLineItemDelegate, BoxColoursByState)
{
    ItemsFixture f;
    auto* shear = KXTimelineTest::addItem<KX::ShearEffect>(*f.w.d, 0, 10 * s);
    struct Case
    {
        const char* name;
        QStyle::State state;
        QColor fill; // the state's colour at alpha 128 over black
        QColor edge; // the outline at the top edge
    };
    const QColor grey(80, 80, 80);
    const Case cases[] = {
        {"plain on the bus", QStyle::State_Raised, QColor(0, 0, 128), grey},
        {"hovered", QStyle::State_Raised | QStyle::State_MouseOver, QColor(64, 64, 128), grey},
        {"selected", QStyle::State_Raised | QStyle::State_Selected, QColor(128, 66, 18), grey},
        {"selected and hovered", QStyle::State_Raised | QStyle::State_Selected | QStyle::State_MouseOver,
         QColor(128, 85, 64), grey},
        {"off the bus: grey of the blue", QStyle::State_None, QColor(128, 128, 128), grey},
        {"selected off the bus", QStyle::State_Selected, QColor(18, 18, 18), grey},
        {"current item", QStyle::State_Raised | QStyle::State_HasFocus, QColor(0, 0, 128),
         QColor(171, 120, 0)},
    };
    for (const Case& c : cases) {
        const Painted p = paintAlone(f, shear, c.state, 120);
        // A fifth of the way down the row pitch of 41, right of the icon.
        const QColor fill = p.image.pixelColor(kLeft + 80, kTop + 8);
        EXPECT_TRUE(near(fill, c.fill, 6)) << c.name << ": " << describe(fill);
        // The dotted pen leaves gaps: some pixel of the top edge has the pen's colour.
        bool edge = false;
        for (int x = kLeft + 45; x < kLeft + 60; ++x)
            edge = edge || near(p.image.pixelColor(x, kTop), c.edge, 2);
        EXPECT_TRUE(edge) << c.name;
        // The solid outline covers the option's last column too.
        if (c.edge == grey)
            EXPECT_TRUE(near(p.image.pixelColor(p.rect.right(), kTop + 20), grey, 2)) << c.name;
    }
    saveForLooking(paintAlone(f, shear, QStyle::State_None, 120).image, "item-box-off-bus");
}

// Width 2 is only the box; 3 to 7 add the overlay but no icon; from 8 on the icon shows.
TEST(TimeLineItemDelegate, NarrowItemsDropTheIconThenTheOverlay)
{
    ItemsFixture f;
    auto* scale = KXTimelineTest::addItem<KX::ScaleEffect>(*f.w.d, 0, 10 * s);
    auto* parameter = static_cast<KX::Parameter*>(scale->firstChildOfType(KX::TypeId::Parameter));
    parameter->setSourceKind(KX::ParameterCurve::SourceConstant);
    parameter->setStartValue(parameter->descriptor().maximum);
    auto* bare = KXTimelineTest::addItem<KX::ScaleEffect>(*f.w.c, 0, 10 * s);
    bare->deleteChild(bare->firstChildOfType(KX::TypeId::Parameter));
    // Rows that carry the items and a red icon.
    QStandardItemModel model;
    QPixmap red(64, 64);
    red.fill(Qt::red);
    for (KX::ShowFileItem* item :
         {static_cast<KX::ShowFileItem*>(scale), static_cast<KX::ShowFileItem*>(bare)}) {
        auto* row = new QStandardItem;
        row->setData(QVariant::fromValue<KX::ShowFileItem*>(item), Qt::UserRole);
        row->setData(QIcon(red), Qt::DecorationRole);
        model.appendRow(row);
    }
    const auto paint = [&](int row, int width) {
        QImage image(width + 2 * kLeft, 44, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(kLeft, 0, width, 40);
        option.state = QStyle::State_Raised;
        delegateOf(f).paint(&painter, option, model.index(row, 0));
        return image;
    };
    struct Case
    {
        int width;
        bool curve, icon;
    };
    const Case cases[] = {
        {2, false, false}, {3, true, false}, {7, true, false}, {8, true, true}, {40, true, true}};
    for (const Case& c : cases) {
        const QImage with = paint(0, c.width);
        EXPECT_EQ(with != paint(1, c.width), c.curve) << c.width;
        const QColor icon = with.pixelColor(kLeft + 2, 20);
        EXPECT_EQ(icon.red() > 100 && icon.green() < 60, c.icon) << c.width << ": " << describe(icon);
    }
}

// A curve at its maximum touches the row below the top edge, at its minimum the bottom edge;
// a parameter whose range has no width lies on the bottom edge instead of nowhere.
TEST(TimeLineItemDelegate, ParameterCurvesSpanTheBox)
{
    ItemsFixture f;
    auto* scale = KXTimelineTest::addItem<KX::ScaleEffect>(*f.w.d, 0, 10 * s);
    auto* parameter = static_cast<KX::Parameter*>(scale->firstChildOfType(KX::TypeId::Parameter));
    auto* bare = KXTimelineTest::addItem<KX::ScaleEffect>(*f.w.c, 0, 10 * s);
    bare->deleteChild(bare->firstChildOfType(KX::TypeId::Parameter));
    const int h = f.view->rowHeight();
    const Painted without = paintAlone(f, bare, QStyle::State_Raised);
    const int x = without.rect.left() + 120; // right of the icon and the name
    struct Case
    {
        const char* name;
        double minimum, maximum, value;
        std::set<int> rows;
    };
    const Case cases[] = {
        {"maximum", 0, 400, 400, {kTop, kTop + 1}},
        {"minimum", 0, 400, 0, {kTop + h - 2, kTop + h - 1}},
        {"empty range", 50, 50, 50, {kTop + h - 2, kTop + h - 1}},
    };
    for (const Case& c : cases) {
        KX::ParameterDescriptor d = parameter->descriptor();
        d.minimum = c.minimum;
        d.maximum = c.maximum;
        parameter->setDescriptor(d);
        parameter->setSourceKind(KX::ParameterCurve::SourceConstant);
        parameter->setStartValue(c.value);
        const Painted with = paintAlone(f, scale, QStyle::State_Raised);
        ASSERT_EQ(with.rect.width(), without.rect.width());
        EXPECT_EQ(differingRows(with.image, without.image, x), c.rows) << c.name;
    }
    // The curve's colour: the first parameter's pink.
    parameter->setDescriptor(KX::ScaleEffect::parameterDescriptor());
    parameter->setStartValue(KX::ScaleEffect::parameterDescriptor().maximum);
    const Painted p = paintAlone(f, scale, QStyle::State_Raised);
    const QColor c = p.image.pixelColor(x, kTop + 1);
    EXPECT_GT(c.red(), c.green() + 10) << describe(c);
    saveForLooking(p.image, "item-parameter-curve");
}

// Start and end thumbnails while the clip is at least twice a thumbnail's side minus one wide,
// frame boundaries where the shown frame changes, and the pictures kept until the tree changes.
TEST(TimeLineItemDelegate, ClipThumbnailsAndTheirCache)
{
    ItemsFixture f;
    KX::Sequence* animation = addAnimation(f.w, 2);
    auto* clip = KXTimelineTest::addItem<KX::Clip>(*f.w.d, 0, 10 * s);
    clip->setSequence(animation, 0, 1);
    const int h = f.view->rowHeight();
    const int g = h; // thumbnail side for rows up to 200 high
    TimeLineItemDelegate& d = delegateOf(f);
    struct Case
    {
        int width;
        bool endThumbnail;
    };
    for (const Case& c : {Case{2 * g - 1, true}, Case{2 * g - 2, false}}) {
        const Painted p = paintAlone(f, clip, QStyle::State_Raised, c.width);
        const int mid = kTop + 1 + (g - 2) / 2;
        // The brightest of the rows about the middle of column x.
        const auto line = [&](int x) {
            int most = 0;
            for (int y = mid - 3; y <= mid + 3; ++y)
                most = std::max(most, qGray(p.image.pixel(x, y)));
            return most;
        };
        // The start thumbnail: black with the white line.
        EXPECT_EQ(p.image.pixelColor(p.rect.left() + 3, kTop + 3), QColor(Qt::black)) << c.width;
        EXPECT_GT(line(p.rect.left() + g / 2), 120) << c.width;
        const int endLeft = p.rect.right() - g + 2;
        EXPECT_EQ(line(endLeft + g / 2) > 120, c.endThumbnail) << c.width;
    }

    // Wide: the second frame starts half-way, where a boundary line stands.
    const Painted wide = paintAlone(f, clip, QStyle::State_Raised, 201);
    // The half-pixel pen lays the olive at half strength.
    int boundaries = 0;
    for (int x = wide.rect.left() + g; x < wide.rect.right() - g; ++x) {
        const QColor c = wide.image.pixelColor(x, kTop + h - 3);
        boundaries += c.red() > 50 && std::abs(c.red() - c.green()) < 10 && c.blue() < c.red() / 2;
    }
    EXPECT_EQ(boundaries, 1);
    saveForLooking(wide.image, "item-clip-thumbnails");

    // Repaints take the pictures kept, and so does a change of the tree that leaves the frames
    // as they were; a frame that draws differently or another size makes new ones.
    const uint64_t made = d.picturesMade();
    const QImage before = paintAlone(f, clip, QStyle::State_Raised, 201).image;
    paintAlone(f, clip, QStyle::State_Selected, 201);
    EXPECT_EQ(d.picturesMade(), made);
    ASSERT_TRUE(f.model->setData(f.indexOf(f.w.a), QStringLiteral("renamed"), Qt::EditRole));
    EXPECT_EQ(paintAlone(f, clip, QStyle::State_Raised, 201).image, before);
    EXPECT_EQ(d.picturesMade(), made);
    // A second line in the first frame, a quarter up: only the start thumbnail changes.
    const auto lineInFrame = [&](unsigned i) {
        KXTimelineTest::addLine(*static_cast<KX::Frame*>(animation->frames()->child(i)),
                                {{-32000.0, 16000.0}, {32000.0, 16000.0}}, 0xffffffffu);
    };
    lineInFrame(0);
    const Painted changed = paintAlone(f, clip, QStyle::State_Raised, 201);
    EXPECT_EQ(d.picturesMade(), made + 1);
    const int quarter = kTop + 1 + (g - 2) / 4;
    int brightest = 0;
    for (int y = quarter - 2; y <= quarter + 2; ++y)
        brightest = std::max(brightest, qGray(changed.image.pixel(changed.rect.left() + g / 2, y)));
    EXPECT_GT(brightest, 120);
    f.view->setRowHeight(60);
    paintAlone(f, clip, QStyle::State_Raised, 201);
    EXPECT_EQ(d.picturesMade(), made + 3);

    // The view's own repaints, as a running transport's ticks make them: the first after a
    // change renders the thumbnails that now draw differently, the next ones only copy.
    lineInFrame(1);
    f.view->viewport()->grab();
    const uint64_t shown = d.picturesMade();
    EXPECT_GE(shown, made + 4);
    for (int i = 0; i < 3; ++i)
        f.view->viewport()->grab();
    EXPECT_EQ(d.picturesMade(), shown);
}

// Key-frame diamonds: green first, red last, yellow between; a single one is green.
TEST(TimeLineItemDelegate, KeyFrameDiamondColours)
{
    ItemsFixture f;
    struct Case
    {
        std::vector<double> positions;
        std::vector<QColor> colours;
    };
    const Case cases[] = {
        {{0.5}, {Qt::green}},
        {{0.2, 0.8}, {Qt::green, Qt::red}},
        {{0.2, 0.5, 0.8}, {Qt::green, Qt::yellow, Qt::red}},
    };
    for (const Case& c : cases) {
        auto* clip = KXTimelineTest::addItem<KX::Clip>(*f.w.d, 0, 10 * s);
        KX::KeyFrameTrack keys;
        for (double position : c.positions)
            keys.insertKeyFrameAt(0, 10 * s, int64_t(position * 10 * s), 0);
        clip->setKeyFrames(keys);
        const Painted p = paintAlone(f, clip, QStyle::State_Raised);
        const int y = kTop + f.view->rowHeight() / 2;
        for (size_t i = 0; i < c.positions.size(); ++i) {
            const int x = kLeft + int(f.view->timeToPixel(int64_t(c.positions[i] * 10 * s)));
            // The diamond's lower corner.
            const QColor corner = p.image.pixelColor(x, y + 3);
            EXPECT_EQ(corner, c.colours[i])
                << c.positions.size() << " key frames, #" << i << ": " << describe(corner);
        }
        if (c.positions.size() == 3)
            saveForLooking(p.image, "item-key-frames");
        f.w.d->deleteChild(clip);
    }
}

// The colour strip follows the colour key frames across the item.
TEST(TimeLineItemDelegate, ColourStripFollowsTheKeyFrames)
{
    ItemsFixture f;
    auto* effect = KXTimelineTest::addItem<KX::ColorKeyFramesEffect>(*f.w.d, 0, 10 * s);
    effect->setStops({{0.0, 0xffff0000u}, {1.0, 0xff0000ffu}});
    const Painted p = paintAlone(f, effect, QStyle::State_Raised);
    const int y = kTop + 30;
    const QColor left = p.image.pixelColor(p.rect.left() + 8, y);
    const QColor right = p.image.pixelColor(p.rect.right() - 8, y);
    EXPECT_GT(left.red(), 200) << describe(left);
    EXPECT_LT(left.blue(), 60) << describe(left);
    EXPECT_GT(right.blue(), 200) << describe(right);
    EXPECT_LT(right.red(), 60) << describe(right);
    saveForLooking(p.image, "item-colour-strip");
}

// A cue list clip without cue list: no name and both curves flat on the bottom edge.
TEST(TimeLineItemDelegate, CueListClipWithoutCueList)
{
    ItemsFixture f;
    auto* clip = KXTimelineTest::addItem<KX::CueListClip>(*f.w.d, 0, 10 * s);
    const Painted p = paintAlone(f, clip, QStyle::State_Raised);
    saveForLooking(p.image, "item-cue-list-clip");
    const int bottom = kTop + f.view->rowHeight() - 1;
    const int x = p.rect.left() + 100;
    // Half-pixel pens: the green fade-in over the red fade-out, both over the outline.
    const QColor edge = p.image.pixelColor(x, bottom);
    EXPECT_GT(edge.green(), 100) << describe(edge);
    EXPECT_GT(edge.green(), edge.red()) << describe(edge);
    for (int y = kTop + 1; y < bottom - 1; ++y) {
        const QColor c = p.image.pixelColor(x, y);
        EXPECT_TRUE(c.red() < 60 && c.green() < 60) << y << ": " << describe(c);
    }
}

// Comment HTML is shown, but a picture it names is not loaded from disk.
TEST(TimeLineItemDelegate, CommentTextLoadsNothingItNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage red(60, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString path = dir.filePath(QStringLiteral("red.png"));
    ASSERT_TRUE(red.save(path));
    ItemsFixture f;
    auto* clip = KXTimelineTest::addItem<KX::CommentClip>(*f.w.d, 0, 10 * s);
    clip->setComment(
        ("<b>Note</b><img src=\"" + QUrl::fromLocalFile(path).toString() + "\"><img src=\"" + path + "\">")
            .toStdString());
    const Painted p = paintAlone(f, clip, QStyle::State_Raised);
    int white = 0, redPixels = 0;
    for (int y = 0; y < p.image.height(); ++y)
        for (int x = 0; x < p.image.width(); ++x) {
            const QColor c = p.image.pixelColor(x, y);
            white += c.red() > 200 && c.green() > 200 && c.blue() > 200;
            redPixels += c.red() > 200 && c.green() < 40 && c.blue() < 40;
        }
    EXPECT_GT(white, 10);
    EXPECT_EQ(redPixels, 0);
}

// A picture the note carries is shown, decoded no larger than the strip; a gigapixel one is not
// decoded at all.
TEST(TimeLineItemDelegate, CommentPicturesAreDecodedAtTheStripsSize)
{
    auto dataUrl = [](const QImage& image) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return "data:image/png;base64," + bytes.toBase64().toStdString();
    };
    QImage green(600, 600, QImage::Format_RGB32);
    green.fill(Qt::green);
    QImage huge(16000, 16000, QImage::Format_Mono);
    huge.fill(0);
    ItemsFixture f;
    auto* clip = KXTimelineTest::addItem<KX::CommentClip>(*f.w.d, 0, 10 * s);
    clip->setComment("<img src=\"" + dataUrl(huge) + "\"><img src=\"" + dataUrl(green) + "\">");
    const Painted p = paintAlone(f, clip, QStyle::State_Raised);
    int greenPixels = 0;
    for (int y = 0; y < p.image.height(); ++y)
        for (int x = 0; x < p.image.width(); ++x) {
            const QColor c = p.image.pixelColor(x, y);
            greenPixels += c.green() > 200 && c.red() < 40 && c.blue() < 40;
        }
    EXPECT_GT(greenPixels, 10);
}

// A text clip in a laser font shows yellow, in a desktop font white.
TEST(TimeLineItemDelegate, TextClipColourByFontKind)
{
    ItemsFixture f;
    for (bool laserFont : {true, false}) {
        auto* clip = KXTimelineTest::addItem<KX::TextClip>(*f.w.d, 0, 10 * s);
        clip->text = "HELLO";
        clip->laserFont = laserFont;
        clip->fontName = "DejaVu Sans";
        const Painted p = paintAlone(f, clip, QStyle::State_Raised);
        int yellow = 0, white = 0;
        for (int y = 0; y < p.image.height(); ++y)
            for (int x = 0; x < p.image.width(); ++x) {
                const QColor c = p.image.pixelColor(x, y);
                yellow += c.red() > 200 && c.green() > 200 && c.blue() < 60;
                white += c.red() > 200 && c.green() > 200 && c.blue() > 200;
            }
        EXPECT_EQ(yellow > 10, laserFont);
        EXPECT_EQ(white > 10, !laserFont);
        f.w.d->deleteChild(clip);
    }
}

namespace {

std::string pngOf(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

} // namespace

// The media clip shows its object's stored picture in the square at its left; one the check
// refuses shows nothing, and the picture is kept between repaints.
TEST(TimeLineItemDelegate, MediaClipPicture)
{
    ItemsFixture f;
    auto* media = static_cast<KX::MediaObject*>(
        f.w.show->firstChildOfType(KX::TypeId::MediaFolder)->appendNewChild(KX::TypeId::MediaObject));
    media->thumbnail = pngOf(16, 16, QColor(0, 255, 255));
    auto* clip = KXTimelineTest::addItem<KX::MediaClip>(*f.w.d, 0, 10 * s);
    clip->setMediaObject(media);
    const int mid = kTop + f.view->rowHeight() / 2 - 5;
    TimeLineItemDelegate& d = delegateOf(f);
    const Painted p = paintAlone(f, clip, QStyle::State_Raised);
    EXPECT_EQ(p.image.pixelColor(p.rect.left() + 10, mid), QColor(0, 255, 255));
    const uint64_t made = d.picturesMade();
    paintAlone(f, clip, QStyle::State_Raised);
    EXPECT_EQ(d.picturesMade(), made);
    media->thumbnail = pngOf(4100, 2, QColor(0, 255, 255));
    media->changed();
    const Painted refused = paintAlone(f, clip, QStyle::State_Raised);
    EXPECT_NE(refused.image.pixelColor(refused.rect.left() + 10, mid), QColor(0, 255, 255));
}

// A row of many items is repainted from one kept picture; it must follow the selection and a
// new zoom, and show what the items painted one by one show.
TEST(TimeLineItemDelegate, KeptRowFollowsSelectionAndZoom)
{
    ItemsFixture f;
    std::vector<KX::ShearEffect*> effects;
    for (int i = 0; i < 2 * TimeLineItemDelegate::kMinKeptRowItems; ++i)
        effects.push_back(KXTimelineTest::addItem<KX::ShearEffect>(*f.w.d, i * s, i * s + 800000));
    f.view->setGridVisible(false);
    const int row = f.view->rowOfTrack(f.w.d);
    ASSERT_GE(row, 0);
    const int top = (f.view->rowHeight() + 1) * row - f.view->verticalScrollBar()->value();
    const auto middleOf = [&](int i) { return int(f.view->timeToPixel(effects[size_t(i)]->startTime() + 400000)); };
    const auto shown = [&](int x) {
        return f.view->viewport()->grab().toImage().pixelColor(x - f.view->horizontalScrollBar()->value(),
                                                               top + 8);
    };
    // Across item 7 and the gap after it, as the view shows it and as the item alone paints.
    const auto matchesAlone = [&](const char* when) {
        const Painted alone = paintAlone(f, effects[7], QStyle::State_Raised);
        const QImage view = f.view->viewport()->grab().toImage();
        const int left = int(f.view->timeToPixel(effects[7]->startTime()));
        for (int x = left; x <= alone.rect.right() - kLeft; ++x) {
            const QColor v = view.pixelColor(x - f.view->horizontalScrollBar()->value(), top + 8);
            const QColor a = alone.image.pixelColor(x + kLeft, kTop + 8);
            EXPECT_TRUE(near(v, a, 2)) << when << " column " << x << ": " << describe(v) << " " << describe(a);
        }
        const int gap = int(f.view->timeToPixel(effects[7]->endTime() + 100000));
        EXPECT_EQ(shown(gap), QColor(Qt::black)) << when;
    };

    matchesAlone("first paint");
    const QColor plain = shown(middleOf(5));
    EXPECT_EQ(shown(middleOf(5)), plain); // repainted from the kept row
    f.selection->select(f.indexOf(effects[5]), QItemSelectionModel::Select);
    const QColor selected = shown(middleOf(5));
    EXPECT_GT(selected.red(), plain.red() + 60) << describe(plain) << " " << describe(selected);
    EXPECT_EQ(shown(middleOf(6)), plain);
    f.selection->clear();
    EXPECT_EQ(shown(middleOf(5)), plain);

    f.view->zoomIn();
    matchesAlone("zoomed in");
    EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(f.view->viewport()->grab().toImage(),
                                                  QStringLiteral("items-row-kept")));
}

namespace {

// A second items view with its header list over the same model, sized as the fixture's: its
// first paint builds every picture afresh, the reference for what a kept one must show.
struct FreshView
{
    QItemSelectionModel selection;
    TimeLine::TimeLineScroll view;
    TimeLine::TrackInfo headers{nullptr};

    explicit FreshView(ItemsFixture& f) : selection(f.model.get()), view(nullptr, &f.clock, &f.host)
    {
        view.setTrackInfo(&headers);
        headers.setItemsView(&view);
        view.setModel(f.model.get());
        view.setSelectionModel(&selection);
        view.resize(f.view->size());
        view.show();
        headers.resize(f.headers->size());
        headers.show();
        view.setRootIndex(f.indexOf(f.w.act));
        view.setGridVisible(true);
        QApplication::processEvents();
    }
};

} // namespace

// A rename of a track or group leaves every kept row picture as it is (no item shows those
// names) while the header shows the new name; a change an item shows, or one that is not known
// to leave the items alone, paints the rows anew. Either way the view shows what a view that
// paints everything afresh shows, pixel for pixel.
TEST(TimeLineItemDelegate, RenamesKeepTheRowPictures)
{
    ItemsFixture f;
    f.headers->resize(120, f.view->height());
    f.headers->show();
    std::vector<KX::ScaleEffect*> effects;
    for (int i = 0; i < TimeLineItemDelegate::kMinKeptRowItems + 4; ++i)
        effects.push_back(KXTimelineTest::addItem<KX::ScaleEffect>(*f.w.a, 7 * s + i * 2500 * ms,
                                                                   9 * s + i * 2500 * ms));
    KX::Sequence* animation = addAnimation(f.w, 2);
    for (int i = 0; i < TimeLineItemDelegate::kMinKeptRowItems + 4; ++i)
        KXTimelineTest::addItem<KX::Clip>(*f.w.b, 6 * s + i * 2600 * ms, 8 * s + i * 2600 * ms)
            ->setSequence(animation, 0, 1);
    f.view->setGridVisible(true);
    TimeLineItemDelegate& d = delegateOf(f);
    auto* parameter = static_cast<KX::Parameter*>(effects[3]->firstChildOfType(KX::TypeId::Parameter));

    struct Case
    {
        const char* name;
        std::function<void()> change;
        bool rowsKept;
        int header; // the header row that shows something new, -1 for none
    };
    const Case cases[] = {
        {"rename of a track",
         [&] { ASSERT_TRUE(f.model->setData(f.indexOf(f.w.a), QStringLiteral("Alpha"), Qt::EditRole)); }, true,
         0},
        {"its undo", [&] { f.stack()->undo(); }, true, 0},
        {"rename of a nested group",
         [&] { ASSERT_TRUE(f.model->setData(f.indexOf(f.w.nested), QStringLiteral("Inner"), Qt::EditRole)); },
         true, -1},
        {"rename of a parameter, whose name the effect shows",
         [&] { ASSERT_TRUE(f.model->setData(f.indexOf(parameter), QStringLiteral("Zoom"), Qt::EditRole)); },
         false, -1},
        {"rename of a clip",
         [&] { ASSERT_TRUE(f.model->setData(f.indexOf(f.w.b->child(0)), QStringLiteral("x"), Qt::EditRole)); },
         false, -1},
        {"a track renamed by the change of its content",
         [&] {
             KX::ShowFileItem* changed = f.w.d->clone();
             changed->setName("Delta");
             f.model->modifyItem(f.w.d, changed, true, QStringLiteral("change"));
         },
         false, 3},
    };
    for (const Case& c : cases) {
        QApplication::processEvents();
        const QImage before = f.view->viewport()->grab().toImage();
        const QImage headersBefore = f.headers->viewport()->grab().toImage();
        const uint64_t rowsMade = d.rowPicturesMade();
        c.change();
        QApplication::processEvents();
        const QImage after = f.view->viewport()->grab().toImage();
        EXPECT_EQ(d.rowPicturesMade() == rowsMade, c.rowsKept) << c.name;
        if (c.rowsKept)
            EXPECT_EQ(after, before) << c.name;
        FreshView fresh(f);
        EXPECT_EQ(after, fresh.view.viewport()->grab().toImage()) << c.name;
        const QImage headers = f.headers->viewport()->grab().toImage();
        EXPECT_EQ(headers, fresh.headers.viewport()->grab().toImage()) << c.name;
        // Which header rows changed.
        std::set<int> changedRows;
        for (int y = 0; y < headers.height(); ++y)
            for (int x = 0; x < headers.width(); ++x)
                if (headers.pixel(x, y) != headersBefore.pixel(x, y))
                    changedRows.insert(y / (f.view->rowHeight() + 1));
        EXPECT_EQ(changedRows, c.header < 0 ? std::set<int>() : std::set<int>{c.header}) << c.name;
    }
    // Another rename of the track, as the user sees it.
    ASSERT_TRUE(f.model->setData(f.indexOf(f.w.a), QStringLiteral("Alpha"), Qt::EditRole));
    const QImage headers = f.headers->grab().toImage();
    const QImage items = f.view->grab().toImage();
    QImage both(headers.width() + items.width(), std::max(headers.height(), items.height()),
                QImage::Format_ARGB32_Premultiplied);
    both.fill(Qt::darkGray);
    {
        QPainter p(&both);
        p.drawImage(0, 0, headers);
        p.drawImage(headers.width(), 0, items);
    }
    EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(both, QStringLiteral("items-track-renamed")));
}
