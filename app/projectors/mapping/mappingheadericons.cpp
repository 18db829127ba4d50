/*
 * Paints the small pictures for a projector's page buttons from its laser and scanner settings.
 * Each function makes a new image, sets up a transform from the settings' value range to pixels
 * with y pointing up, and strokes the curves or edges through it. The two curve pictures share the
 * walk over the lasers and differ in range and background. Nothing is kept between calls, so a
 * caller gets the current settings by calling again.
 */
#include "app/projectors/mapping/mappingheadericons.h"

#include "app/projectors/pages/settingspageprojectorlaser.h"
#include "app/projectors/pages/settingspageprojectorlasers.h"

#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/kernel/vector.h"
#include "engine/output/projector/colorsettings.h"
#include "engine/output/projector/lasersettings.h"
#include "engine/output/projector/scannersettings.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Settings {

namespace {

const QColor IconBackground(0, 0, 0, 50);

// The alpha of the stored value is dropped: 0x00FF0000 would draw an invisible curve, and comes
// out here as solid red.
QColor opaque(uint32_t argb)
{
    QColor colour = QColor::fromRgba(argb);
    colour.setAlpha(255);
    return colour;
}

// Each laser of the settings, in child order.
template <typename Draw>
void forEachLaser(const KX::ColorSettings* lasers, Draw draw)
{
    if (!lasers)
        return;
    for (unsigned i = 0; i < lasers->childCount(); ++i) {
        // A child that gives no laser is skipped, so the draw functions can take a reference.
        if (const KX::LaserSettings* laser = lasers->laser(i))
            draw(*laser);
    }
}

} // namespace

QImage curvesIcon(const KX::ColorSettings* lasers)
{
    QImage image(64, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(IconBackground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Calls on a QTransform apply to a point last one first: shift, then scale. The value (0, 100)
    // becomes (0, 0), the top left, and (100, 0) becomes (64, 32), the bottom right.
    QTransform transform;
    transform.scale(image.width() / 100.0, image.height() / -100.0);
    transform.translate(0, -100);
    forEachLaser(lasers, [&](const KX::LaserSettings& laser) {
        painter.setPen(QPen(opaque(laser.displayColor()), 1.0));
        // The transform goes to the path and not to the painter, so the pen stays one pixel wide
        // although x and y scale differently.
        painter.drawPath(SettingsPageProjectorLaser::intensityCurvePath(laser, transform));
    });
    return image;
}

QImage colorMappingIcon(const KX::ColorSettings* lasers)
{
    QImage image(64, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(IconBackground);
    QPainter painter(&image);
    QLinearGradient strip(0, 0, image.width() - 1, 0);
    const QColor stops[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta, Qt::red};
    // Seven stops at sixths of the width put each colour at its hue: green is stop 2, at 2/6 of
    // the strip, which is 120 of 360 degrees. Red stands at both ends because the hue wraps
    // around.
    for (int i = 0; i < 7; ++i) {
        QColor c = stops[i];
        c.setAlphaF(0.3);
        strip.setColorAt(i / 6.0, c);
    }
    painter.fillRect(image.rect(), strip);
    painter.setRenderHint(QPainter::Antialiasing);
    QTransform transform;
    transform.scale(image.width() / 360.0, image.height() / -100.0);
    transform.translate(0, -100);
    forEachLaser(lasers, [&](const KX::LaserSettings& laser) {
        painter.setPen(QPen(opaque(laser.displayColor()), 1.0));
        painter.drawPath(SettingsPageProjectorLasers::colorMappingCurvePath(laser, transform));
    });
    return image;
}

QImage scanningIcon(const KX::ScannerSettings* scanner)
{
    // Drawn at twice the size and marked so: sharp on both kinds of screen.
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // From here on coordinates are the 32 x 32 logical ones, until the transform is replaced
        // for the square.
        painter.scale(2, 2);
        QIcon(QStringLiteral(":/res/scanners.svg")).paint(&painter, QRect(3, 9, 24, 24));
        if (scanner) {
            QFont font = painter.font();
            font.setPointSize(7);
            font.setHintingPreference(QFont::PreferFullHinting);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(
                QRect(0, 0, 32, 12), Qt::AlignCenter,
                QCoreApplication::translate("MappingHeaderWidget", "%1k").arg(scanner->pointsPerSecond() / 1000));

            // The 16-bit output square over the whole image, y up.
            QTransform square;
            // Replaces the doubling above, so the square spans all 64 pixels: x -32768 lands at 0
            // and 32767 at 64, while y 32767 lands at the top.
            square.scale(image.width() / 65535.0, image.height() / -65535.0);
            square.translate(32768, -32767);
            painter.setTransform(square);
            const KX::Matrix4 output = scanner->outputMatrix();
            const auto corner = [&](double x, double y) {
                const KX::Vector p = output.map(KX::Vector(x, y, 0));
                return QPointF(int(p.x), int(p.y));
            };
            const QPointF topLeft = corner(-32768, 32767);
            const QPointF topRight = corner(32767, 32767);
            const QPointF bottomRight = corner(32767, -32768);
            const QPointF bottomLeft = corner(-32768, -32768);
            const auto edge = [&](const QPointF& from, const QPointF& to, const QColor& colour) {
                // Width 0 is a cosmetic pen, one pixel under any transform. A width of 1 would be
                // one signal unit here, about a thousandth of a pixel.
                painter.setPen(QPen(colour, 0));
                painter.drawLine(from, to);
            };
            // An edge keeps its colour wherever the matrix moves it, so an output flipped in y
            // shows green at the bottom.
            edge(topLeft, topRight, Qt::green);
            edge(topRight, bottomRight, Qt::red);
            edge(bottomRight, bottomLeft, Qt::yellow);
            edge(bottomLeft, topLeft, Qt::yellow);
        }
    }
    // Set after the painter has ended: a painter opened on an image with ratio 2 doubles by
    // itself, and the scale above would double again.
    image.setDevicePixelRatio(2);
    return image;
}

} // namespace Settings
