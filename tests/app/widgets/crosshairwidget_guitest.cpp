/*
 * Drives a cross hair pad with synthetic mouse events and reads back both its signals and its
 * grabbed image. The same pad position is checked in two directions: from mouse pixels to pad
 * units, and from pad units to the columns and rows where lines are drawn. Further tests look at
 * the fainter extra marks and at the colour wheel background. Pictures are compared by brightness
 * differences rather than exact colours, so the thresholds leave room for blending.
 */
#include "app/widgets/crosshairwidget.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/support/widgetapplication.h"

#include <vector>

// Lets a QVariant from a signal spy be turned back into a KX::Vector. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(KX::Vector)

namespace {

// A 200 x 200 pad without a frame, as its owners set it up.
struct Pad
{
    Pad()
    {
        // With no frame the drawing area is the full 200 pixels, which the expected numbers rely
        // on: 65535 units / 200 = 327.675 per pixel.
        pad.setFrameShape(QFrame::NoFrame);
        pad.setFrameShadow(QFrame::Plain);
        pad.setLineWidth(0);
        pad.resize(200, 200);
    }
    CrossHairWidget pad;
};

// Writes the picture below the current directory for a person to look at; a failed write fails the
// test.
void save(const QImage& image, const char* name)
{
    QDir dir(QDir::current());
    dir.mkpath(QStringLiteral("lighting-screenshots"));
    EXPECT_TRUE(image.save(dir.filePath(QStringLiteral("lighting-screenshots/%1.png").arg(QLatin1String(name))), "PNG"));
}

TEST(CrossHairWidget, MouseColumnsMapOntoPadUnitsUnclamped)
{
    Pad p;
    struct Case
    {
        double mouseX;
        double expected;
    };
    // 327.675 pad units per pixel on a pad 200 pixels wide; past the edge it keeps growing.
    const Case cases[] = {{0, -32768.0}, {100, -0.5}, {199, 32439.325}, {200, 32767.0}, {210, 32767.0 + 10 * 327.675}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mouseX);
        const KX::Vector v = p.pad.padPoint(QPointF(c.mouseX, 0.0));
        EXPECT_NEAR(v.x, c.expected, 1e-9);
        EXPECT_NEAR(v.y, -32768.0, 1e-9);
    }
}

TEST(CrossHairWidget, EachMouseEventEmitsOnceAndSetPositionEmitsNothing)
{
    // The spy needs the type registered at run time in order to record the signal's argument.
    qRegisterMetaType<KX::Vector>();
    Pad p;
    QSignalSpy spy(&p.pad, &CrossHairWidget::positionChanged);
    QSignalSpy finished(&p.pad, &CrossHairWidget::dragFinished);
    p.pad.setPosition(KX::Vector(1000.0, -2000.0, 7.0, 0x12345678u, 3));
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(p.pad.position.z, 7.0);
    EXPECT_EQ(p.pad.position.colour, 0x12345678u);

    QTest::mousePress(&p.pad, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    ASSERT_EQ(spy.count(), 1);
    // takeFirst also empties the spy, so the count of 1 after the release below is the release's
    // own signal.
    const auto pressed = spy.takeFirst().at(0).value<KX::Vector>();
    EXPECT_NEAR(pressed.x, -0.5, 1e-9);
    // Row 50 gives 16383.75 - 32768 = -16384.25.
    EXPECT_NEAR(pressed.y, 50 * 327.675 - 32768.0, 1e-9);
    // z, colour and flags stay.
    EXPECT_EQ(pressed.z, 7.0);
    EXPECT_EQ(pressed.flags, 3);
    // (QTest takes the null point for the centre.)
    EXPECT_EQ(finished.count(), 0);
    QTest::mouseRelease(&p.pad, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_NEAR(p.pad.position.x, 327.675 - 32768.0, 1e-9);
}

// Sum of the distances from white over the three channels: 0 for white, 765 for black.
int darkness(QRgb c)
{
    return 765 - qRed(c) - qGreen(c) - qBlue(c);
}

TEST(CrossHairWidget, CrossHairsSitOnTheEdgesAtTheEndsOfTheSpan)
{
    Pad p;
    p.pad.setStyleSheet(QStringLiteral("color: white; background: white;"));
    struct Case
    {
        double x, y;
        int column, row;
    };
    // The ends of the span land on the first and last pixel, so the drawing covers 199 steps, not
    // the 200 of the mouse mapping. The value 0.0 falls at 32768 / 65535 * 199, about 99.5, in
    // column 99.
    const Case cases[] = {{-32768.0, -32768.0, 0, 0}, {32767.0, 32767.0, 199, 199}, {0.0, 0.0, 99, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        p.pad.setPosition(KX::Vector(c.x, c.y));
        const QImage image = p.pad.grab().toImage();
        // The lines are lighter than the dark square around them; the circle is too far off.
        const int farRow = (c.row + 100) % 200;
        const QRgb line = image.pixel(c.column, farRow);
        // The offsets of 60 columns and 100 rows wrap round the pad, so this pixel is off both
        // lines in each case; for column 199 it is column 59.
        const QRgb away = image.pixel((c.column + 60) % 200, farRow);
        EXPECT_GT(darkness(away), darkness(line) + 100);
        const QRgb rowPixel = image.pixel((c.column + 100) % 200, c.row);
        EXPECT_GT(darkness(away), darkness(rowPixel) + 100);
    }
}

TEST(CrossHairWidget, GhostMarksAreFainterThanThePosition)
{
    Pad p;
    p.pad.setStyleSheet(QStringLiteral("color: white; background: white;"));
    // The position lies a quarter of the way along both axes and the mark three quarters, so row
    // 100 is halfway between their horizontal lines and crosses just the vertical ones.
    p.pad.setPosition(KX::Vector(-16384.0, -16384.0));
    p.pad.marks = {KX::Vector(16384.0, 16384.0)};
    const QImage image = p.pad.grab().toImage();
    save(image, "crosshair-pad");
    const int column = static_cast<int>(p.pad.pixelX(-16384.0));
    const int ghost = static_cast<int>(p.pad.pixelX(16384.0));
    // Far from both circles, in the middle rows.
    const int row = 100;
    // Together the two checks fix an order: the position's line is lightest, the ghost line is
    // darker, and the plain square 20 columns further on is darker still.
    EXPECT_GT(darkness(image.pixel(ghost, row)), darkness(image.pixel(column, row)) + 50);
    EXPECT_GT(darkness(image.pixel(ghost + 20, row)), darkness(image.pixel(ghost, row)) + 50);
    p.pad.marks.clear();
    const QImage noMarks = p.pad.grab().toImage();
    EXPECT_EQ(noMarks.pixel(ghost, row), noMarks.pixel(ghost + 20, row));
}

TEST(CrossHairWidget, ColourWheelHasRedAtTheTopAndWhiteInTheMiddle)
{
    Pad p;
    p.pad.colorWheel = true;
    p.pad.setPosition(KX::Vector(0.0, 0.0));
    const QImage image = p.pad.grab().toImage();
    save(image, "crosshair-wheel");
    // The samples keep clear of row and column 99, where the position 0, 0 falls, so that its
    // marking does not hide the wheel's colour.
    const QRgb top = image.pixel(104, 8);
    EXPECT_GT(qRed(top), 200);
    EXPECT_LT(qGreen(top), 120);
    // Clockwise: yellow and green on the right, blue and magenta on the left.
    const QRgb right = image.pixel(192, 104);
    EXPECT_GT(qGreen(right), 200);
    EXPECT_LT(qBlue(right), 100);
    const QRgb left = image.pixel(8, 104);
    EXPECT_GT(qBlue(left), 200);
    EXPECT_LT(qGreen(left), 100);
    const QRgb centre = image.pixel(110, 110);
    EXPECT_GT(qRed(centre), 200);
    EXPECT_GT(qGreen(centre), 200);
    EXPECT_GT(qBlue(centre), 200);
    // A press on the wheel leaves the marker where the owner put it until the owner repaints.
    qRegisterMetaType<KX::Vector>();
    QSignalSpy spy(&p.pad, &CrossHairWidget::positionChanged);
    QTest::mousePress(&p.pad, Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    EXPECT_EQ(spy.count(), 1);
}

} // namespace
