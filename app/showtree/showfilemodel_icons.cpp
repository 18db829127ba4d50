// Pictures of show items: the fixed icon per type, computed icons and thumbnails, and the
// display names of effect parameters.

#include "app/showtree/showfilemodel.h"

#include "app/pictures/boundedpicture.h"
#include "app/showtree/showfileitempainter.h"
#include "engine/effects/kinds/linearmotioneffect.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/gradient.h"
#include "engine/geometry/kernel/vector.h"
#include "engine/lighting/fixture.h"
#include "engine/model/mediaobject.h"
#include "engine/model/palettecolor.h"
#include "engine/model/typeids.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <climits>
#include <cmath>

// Outside any namespace, as the resource initialiser requires.
static void registerIconResources()
{
    // Has to run before the first icon is built from a ":/res/" path, which is why createTypeIcons
    // starts with it.
    Q_INIT_RESOURCE(icons);
}

using KX::ShowFileItem;
namespace T = KX::TypeId;

namespace {

// One fixed icon: the type id and the resource path of its picture.
struct TypeIconRow
{
    uint32_t typeId;
    const char* path;
};

// Type ids must be unique here: the hash keeps the last row of a repeated id, while typeIconPath
// finds the first. A type drawn by computedIcon must stay out of the table, since itemIcon asks
// the table's icons first and would not get to the drawing.
const TypeIconRow typeIconRows[] = {
    {T::Layers, ":/res/layers.svg"},
    {T::Layer, ":/res/layer.svg"},
    {T::ColorPalette, ":/res/palette.svg"},
    {T::ColorSettings, ":/res/laser.svg"},
    {T::SequenceFolder, ":/res/sequencefolder.svg"},
    {T::Frames, ":/res/frames.svg"},
    {T::Show, ":/res/show.svg"},
    {T::ProjectionBus, ":/res/bus.svg"},
    {T::Projector, ":/res/projector.svg"},
    {0xB47997, ":/res/isp.svg"}, // the older projector settings
    {T::Universes, ":/res/universes.svg"},
    {T::UniverseInfo, ":/res/universe.svg"},
    {T::ScannerSettings, ":/res/scanners.svg"},
    {0xB479CB, ":/res/attenuations.svg"}, // attenuation maps
    {T::AttenuationArea, ":/res/attenuation.svg"},
    {T::Attenuation, ":/res/attenuation.svg"},
    {T::FixtureGroup, ":/res/fixturegroup.svg"},
    {T::Preset, ":/res/preset.svg"},
    {T::CommentClip, ":/res/comment.svg"},
    {T::MediaClip, ":/res/media.svg"},
    {T::AccentIntensityEffect, ":/res/accent.svg"},
    {T::RotateEffect, ":/res/tool-rotate.svg"},
    {T::RotatedCopiesEffect, ":/res/prisma.svg"},
    {T::IntensityEffect, ":/res/dimmer.svg"},
    {T::CueListClip, ":/res/preset.svg"},
    {T::TextClip, ":/res/tool-text.svg"},
    {T::VirtualUniverses, ":/res/universes.svg"},
    {T::Universe, ":/res/universe.svg"},
    {T::CueList, ":/res/preset.svg"},
    {T::ShearEffect, ":/res/tool-shear.svg"},
    {T::ColorKeyFramesEffect, ":/res/colorize.svg"},
    {T::GradientEffect, ":/res/colorize-gradient.svg"},
    {T::PathMotionEffect, ":/res/pathmotion.svg"},
    {T::CameraEffect, ":/res/camera.svg"},
    {T::PatternClip, ":/res/patterns.svg"},
    {T::CropEffect, ":/res/crop.svg"},
    {T::Clip, ":/res/sequence.svg"},
    {T::ScaleEffect, ":/res/resize.svg"},
    {T::TwirlEffect, ":/res/twirl.svg"},
    {T::PerspectiveEffect, ":/res/perspective.svg"},
    {T::SubPathEffect, ":/res/subpath.svg"},
    {T::HueEffect, ":/res/hue.svg"},
    {T::SaturationEffect, ":/res/saturation.svg"},
    {T::ColorParametersEffect, ":/res/colorize-parameters.svg"},
    {T::ComplementaryColorEffect, ":/res/complementary.svg"},
    {T::MultiplyEffect, ":/res/multiply.svg"},
};

const char* const moveIconPath = ":/res/move.svg";
const char* const laserIconPath = ":/res/laser.svg";
const char* const fixtureIconPath = ":/res/fixture.svg";
const char* const speakerIconPath = ":/res/speaker.svg";
const char* const mediaIconPath = ":/res/media.svg";
// The picture of types without one; there is no such file, so they show none.
const char* const noIconPath = ":/res/new.png";

// Written at start-up and at exit only, read on the main thread in between.
QHash<uint32_t, QVariant>* typeIcons = nullptr;
// Made once with the type icons: a fresh one at every ask looks the missing file up again at
// every paint of every such row.
QVariant* noIcon = nullptr;
// The arrow the linear motion effect's icon is turned from; kept for the whole process. An image
// rather than a pixmap, so it does not depend on the application object that made it.
QImage* moveArrow = nullptr;
// Maps the stored parameter name to its translation. While it is null, names are shown as stored.
QHash<QString, QString>* parameterNames = nullptr;

// The macro marks the strings for translation but leaves the plain literals, which serve as lookup
// keys. They must match the stored names letter for letter, and their context must match the class
// whose tr() translates them.
const char* const parameterKeys[] = {
    QT_TRANSLATE_NOOP("ShowFileModel", "Multiplication"),
    QT_TRANSLATE_NOOP("ShowFileModel", "NumberOfCopies"),
    QT_TRANSLATE_NOOP("ShowFileModel", "Twirl Angle"),
    QT_TRANSLATE_NOOP("ShowFileModel", "Field of View Angle"),
    QT_TRANSLATE_NOOP("ShowFileModel", "Crop Value"),
    QT_TRANSLATE_NOOP("ShowFileModel", "Start"),
    QT_TRANSLATE_NOOP("ShowFileModel", "End"),
    QT_TRANSLATE_NOOP("ShowFileModel", "Red"),
    QT_TRANSLATE_NOOP("ShowFileModel", "Green"),
    QT_TRANSLATE_NOOP("ShowFileModel", "Blue"),
    QT_TRANSLATE_NOOP("ShowFileModel", "Alpha"),
    QT_TRANSLATE_NOOP("ShowFileModel", "Hue Shift"),
    QT_TRANSLATE_NOOP("ShowFileModel", "Saturation"),
    QT_TRANSLATE_NOOP("ShowFileModel", "Complementary"),
    QT_TRANSLATE_NOOP("ShowFileModel", "Gradient Phase"),
    QT_TRANSLATE_NOOP("ShowFileModel", "Intensity"),
    QT_TRANSLATE_NOOP("ShowFileModel", "Accent Intensity Scale"),
    QT_TRANSLATE_NOOP("ShowFileModel", "Shear Angle"),
    QT_TRANSLATE_NOOP("ShowFileModel", "Scale"),
    QT_TRANSLATE_NOOP("ShowFileModel", "Rotation Angle"),
    QT_TRANSLATE_NOOP("ShowFileModel", "Position"),
    QT_TRANSLATE_NOOP("ShowFileModel", "Path Position"),
    // The names the effects store that the list above misses ("NumberOfCopies" is not the name
    // the rotated copies store).
    QT_TRANSLATE_NOOP("ShowFileModel", "Number of Copies"),
    QT_TRANSLATE_NOOP("ShowFileModel", "Roll Angle"),
    QT_TRANSLATE_NOOP("ShowFileModel", "X Rotation Angle"),
    QT_TRANSLATE_NOOP("ShowFileModel", "Y Rotation Angle"),
    QT_TRANSLATE_NOOP("ShowFileModel", "Wave Angle"),
};

QVariant iconVariant(const QIcon& icon)
{
    return QVariant::fromValue(icon);
}

// Draws the arrow around the centre of a transparent image, the same point linearMotionIcon later
// turns it about.
QImage buildMoveArrow()
{
    QImage arrow(128, 128, QImage::Format_ARGB32_Premultiplied);
    arrow.fill(Qt::transparent);
    QPainter painter(&arrow);
    painter.translate(64, 64);
    QIcon(moveIconPath)
        .paint(&painter, QRect(-64, -64, 128, 128), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    return arrow;
}

QIcon imageIcon(const QImage& image)
{
    return QIcon(QPixmap::fromImage(image));
}

QIcon frameThumbnailIcon(const KX::Frame& frame)
{
    return QIcon(ShowFileItemPainter::thumbnailPixmap(&frame, QSize(64, 64)));
}

// Gives null when the animation has no frames folder, when the folder is empty or when its first
// child is not a frame; later children are not tried.
const KX::Frame* firstFrameOf(const ShowFileItem* animation)
{
    const ShowFileItem* frames = animation->firstChildOfType(T::Frames);
    if (!frames || frames->childCount() == 0)
        return nullptr;
    return dynamic_cast<const KX::Frame*>(frames->child(0));
}

// The flag decides what an unreadable picture gives: the general fixture symbol or a null icon.
QIcon fixtureImageIcon(const KX::Lighting::Fixture& fixture, bool fallBackToSymbol)
{
    // At the size the lists show it (64 at most), after its header size was checked.
    const QImage image = readBoundedPicture(fixture.image(), QSize(64, 64));
    if (!image.isNull())
        return imageIcon(image);
    return fallBackToSymbol ? QIcon(fixtureIconPath) : QIcon();
}

// The direction of a linear motion effect. Its class is not part of the engine yet: until it is,
// the effect's default direction stands in.
KX::Vector motionDirection(const ShowFileItem* item)
{
    if (const auto* motion = dynamic_cast<const KX::LinearMotionEffect*>(item))
        return motion->direction();
    return KX::Vector(1.0, 0.0, 0.0);
}

} // namespace

// --- Type icons -----------------------------------------------------------------------------

void ShowFileModel::createTypeIcons()
{
    // Each part is built only if it is not there yet, so repeated calls cost little, and a call
    // after freeTypeIcons rebuilds the icons while reusing the arrow.
    registerIconResources();
    if (!typeIcons) {
        typeIcons = new QHash<uint32_t, QVariant>;
        for (const TypeIconRow& row : typeIconRows)
            typeIcons->insert(row.typeId, iconVariant(QIcon(QString::fromLatin1(row.path))));
    }
    if (!noIcon)
        noIcon = new QVariant(iconVariant(QIcon(QString::fromLatin1(noIconPath))));
    if (!moveArrow)
        moveArrow = new QImage(buildMoveArrow());
}

// Must run while the application object still exists, as icons can hold pixmaps. Setting the
// pointers to null makes later lookups fall back instead of reading freed memory. The arrow is
// left in place.
void ShowFileModel::freeTypeIcons()
{
    delete typeIcons;
    typeIcons = nullptr;
    delete noIcon;
    noIcon = nullptr;
}

// Works from the type alone, so linear motion gets the unturned arrow; its item icon depends on a
// direction and is therefore not in the table. Unknown types give a null icon, not the placeholder
// that itemIcon returns.
QIcon ShowFileModel::effectTypeIcon(uint32_t typeId)
{
    if (typeId == T::LinearMotionEffect)
        return QIcon(moveIconPath);
    if (typeIcons) {
        const auto it = typeIcons->constFind(typeId);
        if (it != typeIcons->constEnd())
            return it->value<QIcon>();
    }
    return QIcon();
}

// Reads the table itself, so it works before createTypeIcons and after freeTypeIcons. A type
// outside the table gives an empty string.
QString ShowFileModel::typeIconPath(uint32_t typeId)
{
    for (const TypeIconRow& row : typeIconRows) {
        if (row.typeId == typeId)
            return QString::fromLatin1(row.path);
    }
    return QString();
}

std::vector<uint32_t> ShowFileModel::typeIconIds()
{
    std::vector<uint32_t> ids;
    for (const TypeIconRow& row : typeIconRows)
        ids.push_back(row.typeId);
    return ids;
}

// --- Item icons -----------------------------------------------------------------------------

QVariant ShowFileModel::itemIcon(ShowFileItem* item) const
{
    const uint32_t type = static_cast<uint32_t>(item->typeId());
    // Fixed icons come first, then the cache, then drawing, so that a repaint seldom has to draw
    // anything.
    if (typeIcons) {
        const auto it = typeIcons->constFind(type);
        if (it != typeIcons->constEnd())
            return *it;
    }
    // An animation is not found here, because its picture is stored under its first frame;
    // computedIcon looks there.
    if (const QVariant* cached = m_decorations.object(item))
        return *cached;
    // An invalid variant means the type has no picture of its own. A valid one holding a null icon
    // is an answer too: a fixture with an unreadable image shows blank, not the placeholder.
    const QVariant computed = computedIcon(item);
    if (computed.isValid())
        return computed;
    return noIcon ? *noIcon : iconVariant(QIcon(noIconPath));
}

// Draws and caches the picture of the types that have one of their own; invalid for the others.
QVariant ShowFileModel::computedIcon(ShowFileItem* item) const
{
    // The cache key is the item itself, except for an animation, which switches to its first
    // frame.
    const ShowFileItem* key = item;
    QIcon icon;
    switch (static_cast<uint32_t>(item->typeId())) {
    case T::Sequence: {
        // An animation shares the entry of its first frame.
        const KX::Frame* frame = firstFrameOf(item);
        if (!frame)
            return QVariant();
        // The lookup in itemIcon used the animation's address, so the frame's entry has to be
        // asked for separately. It may already be there from the frame's own row or an earlier
        // ask.
        if (const QVariant* cached = m_decorations.object(frame))
            return *cached;
        key = frame;
        icon = frameThumbnailIcon(*frame);
        break;
    }
    case T::Frame:
        if (const auto* frame = dynamic_cast<const KX::Frame*>(item)) {
            icon = frameThumbnailIcon(*frame);
            break;
        }
        // The type id says frame but the object is of another class: the invalid result leads
        // itemIcon to its placeholder. The other cases do the same.
        return QVariant();
    case T::LaserSettings:
        // Without the laser's class its display colour is unknown: the symbol keeps its own.
        icon = QIcon(laserIcon(QColor()));
        break;
    case T::PaletteColor:
        if (const auto* colour = dynamic_cast<const KX::PaletteColor*>(item)) {
            QPixmap swatch(32, 32);
            swatch.fill(QColor::fromRgba(colour->color()));
            icon = QIcon(swatch);
            break;
        }
        return QVariant();
    case T::Gradient:
        if (const auto* gradient = dynamic_cast<const KX::Gradient*>(item)) {
            QPixmap strip(32, 32);
            strip.fill(Qt::transparent);
            QPainter painter(&strip);
            // One column per step of 1/32: column 0 samples 0, column 16 samples 0.5 and column 31
            // samples 0.96875, so the colour at 1.0 itself is not drawn.
            for (int i = 0; i < 32; ++i) {
                painter.setPen(QColor::fromRgba(gradient->colorAt(i * 0.03125)));
                painter.drawLine(i, 0, i, 31);
            }
            // Painting has to end before the pixmap is handed on to the icon.
            painter.end();
            icon = QIcon(strip);
            break;
        }
        return QVariant();
    case T::Fixtures: {
        // The first child's image stands for the whole folder. An empty folder, a child of another
        // class, and a missing or unreadable image all give the symbol.
        const auto* first =
            item->childCount() > 0 ? dynamic_cast<const KX::Lighting::Fixture*>(item->child(0)) : nullptr;
        icon = first && !first->image().empty() ? fixtureImageIcon(*first, true) : QIcon(fixtureIconPath);
        break;
    }
    case T::Fixture:
        if (const auto* fixture = dynamic_cast<const KX::Lighting::Fixture*>(item)) {
            // No image gives the symbol, while an image that cannot be read gives a null icon,
            // unlike in the folder case above.
            icon = fixture->image().empty() ? QIcon(fixtureIconPath) : fixtureImageIcon(*fixture, false);
            break;
        }
        return QVariant();
    case T::LinearMotionEffect:
        icon = QIcon(linearMotionIcon(motionDirection(item)));
        break;
    case T::MediaObject:
        if (const auto* media = dynamic_cast<const KX::MediaObject*>(item)) {
            if (media->kind == KX::MediaObject::Audio) {
                icon = QIcon(speakerIconPath);
            } else {
                // A stored thumbnail is a file's say: its size is checked before it is decoded.
                QByteArray bytes = QByteArray::fromRawData(media->thumbnail.data(),
                                                           int(std::min<size_t>(media->thumbnail.size(), INT_MAX)));
                // The byte array borrows the item's thumbnail without copying it, so neither it
                // nor the buffer may be used once those bytes change; both end with this block.
                // Its length is capped at INT_MAX to fit the int parameter.
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::ReadOnly);
                const QImage preview = readBoundedPicture(&buffer, QSize(), "PNG");
                icon = preview.isNull() ? QIcon(mediaIconPath) : imageIcon(preview);
            }
            break;
        }
        return QVariant();
    default:
        return QVariant();
    }
    const QVariant value = iconVariant(icon);
    // The cache owns the new variant and may drop it at once if it is full, so the separate value
    // is returned. Entries are keyed by address and keep the picture as drawn: one must be removed
    // when its item changes or is deleted, or a later item at the same address would show it.
    m_decorations.insert(key, new QVariant(value), 1);
    return value;
}

// Draws the laser symbol and, given a valid colour, repaints it in that colour; an invalid colour
// leaves the symbol as it is.
QPixmap ShowFileModel::laserIcon(const QColor& colour)
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(QString::fromLatin1(laserIconPath)).render(&painter, QRectF(0, 0, 64, 64));
    if (colour.isValid()) {
        // SourceIn keeps the alpha already drawn and replaces the colour, so the fill takes the
        // symbol's shape and its soft edges.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(QRect(0, 0, 64, 64), colour);
    }
    painter.end();
    // Makes the 64 pixels count as 32 logical ones. It is set after painting, because a painter
    // opened on the scaled pixmap would work in logical units and the 64-unit rectangles would
    // overshoot.
    pixmap.setDevicePixelRatio(2.0);
    return pixmap;
}

QPixmap ShowFileModel::linearMotionIcon(const KX::Vector& direction)
{
    QPixmap pixmap(128, 128);
    pixmap.fill(Qt::transparent);
    // Before createTypeIcons there is no arrow to turn, so the result is a fully transparent
    // pixmap.
    if (!moveArrow)
        return pixmap;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.translate(64, 64);
    // Depth flattens the arrow: z of 0 gives a factor of 1, 0.5 gives 0.65 and 1 gives 0.3,
    // whatever the sign. As this is set before the rotation, it acts on the arrow already turned
    // and squeezes it along the vertical of the icon.
    painter.scale(1.0, 1.0 - 0.7 * std::fabs(direction.z));
    // The angle is negated because the painter's y axis points down and its positive turns run
    // clockwise. Direction (1, 0) leaves the arrow as drawn, and (0, 1) turns it a quarter
    // counter-clockwise. Without an x or y part there is no angle to take, so a fixed quarter turn
    // clockwise is used.
    if (direction.length2D() > 0.0)
        painter.rotate(-std::atan2(direction.y, direction.x) * 180.0 / M_PI);
    else
        painter.rotate(90.0);
    painter.drawImage(QRect(-64, -64, 128, 128), *moveArrow);
    painter.end();
    return pixmap;
}

// Has three outcomes: a null pointer when the type has no thumbnail, an empty image for an
// animation without a usable first frame, and otherwise the frame drawn for a 480 by 480 size.
// Callers must test the pointer before the image.
std::unique_ptr<QImage> ShowFileModel::itemThumbnail(const ShowFileItem* item)
{
    const KX::Frame* frame = nullptr;
    switch (static_cast<uint32_t>(item->typeId())) {
    case T::Frame:
        frame = dynamic_cast<const KX::Frame*>(item);
        break;
    case T::Sequence:
        frame = firstFrameOf(item);
        if (!frame)
            return std::make_unique<QImage>();
        break;
    default:
        return nullptr;
    }
    // Reached with null when an item carries the frame type id but is of another class.
    if (!frame)
        return nullptr;
    return ShowFileItemPainter::thumbnailImage(frame, QSize(480, 480));
}

// --- Parameter names ------------------------------------------------------------------------

void ShowFileModel::createParameterNames()
{
    // Translations are fixed when the hash is filled. A second call keeps them, so names in a
    // newly set language need freeParameterNames first.
    if (parameterNames)
        return;
    parameterNames = new QHash<QString, QString>;
    for (const char* key : parameterKeys)
        parameterNames->insert(QString::fromLatin1(key), tr(key));
}

void ShowFileModel::freeParameterNames()
{
    delete parameterNames;
    parameterNames = nullptr;
}

QString ShowFileModel::parameterDisplayName(const QString& name)
{
    if (!parameterNames)
        return name;
    // A name that is not listed comes back unchanged. The match is exact, including case: "Start"
    // is translated, "start" is not.
    return parameterNames->value(name, name);
}
