/*
 * Checks the parts of PreviewPainter that can be tested without drawing: the version gate, the
 * fog's movement, the beam profile image, and the labels and images of the projector icons. Icons
 * stored with a projector's preview are decoded from their bytes, and bytes that cannot be used
 * give a plain green picture instead. The last test walks through the whole OpenGL life cycle with
 * no context current and expects a reason, not a crash.
 */
#include "app/preview/previewpainter.h"
#include "engine/model/previewprojector.h"
#include "tests/app/preview/support/glapplication.h"
#include "tests/app/preview/support/previewscene.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PreviewPainter, VersionGate)
{
    struct Case
    {
        int major;
        int minor;
        bool supported;
    };
    // The major version decides first: 3.0 passes although its minor version is below the 1 that
    // 2.1 needs.
    const Case cases[] = {{1, 5, false}, {2, 0, false}, {2, 1, true}, {2, 2, true},
                          {3, 0, true},  {3, 3, true},  {4, 6, true}, {0, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(PreviewPainter::versionSupported(c.major, c.minor), c.supported) << c.major << "." << c.minor;
}

TEST(PreviewPainter, FogFollowsRepaintsAndShowTime)
{
    PreviewPainter painter;
    EXPECT_EQ(painter.fogOffset(), 0.0);
    painter.advanceFog();
    painter.advanceFog();
    EXPECT_DOUBLE_EQ(painter.fogOffset(), -2 * 0.0006640625);
    struct Case
    {
        int64_t time;
        double expected;
    };
    // Whole milliseconds, one step per 40 of them.
    const Case cases[] = {{0, 0.0}, {40000, -0.0006640625}, {40999, -0.0006640625}, {20000, -0.5 * 0.0006640625},
                          {999, 0.0}, {-40000, 0.0006640625}};
    for (const Case& c : cases) {
        // The time sets the offset outright and does not add to it, so the two advances above and
        // the order of the cases do not matter. 40999 counts as 40 ms, one step; 20000 is half a
        // step; 999 is no whole millisecond and gives 0.
        painter.setFogTime(c.time);
        EXPECT_DOUBLE_EQ(painter.fogOffset(), c.expected) << c.time;
    }
}

TEST(PreviewPainter, BeamProfileIsAGaussianWithNoise)
{
    PreviewPainter painter;
    const QImage& spot = painter.beamProfileImage();
    ASSERT_EQ(spot.size(), QSize(16, 256));
    // Steps of 17 take 16 rows, from the first (0) to the last (255).
    for (int j = 0; j < 256; j += 17) {
        for (int i = 0; i < 16; ++i) {
            const QRgb c = spot.pixel(i, j);
            EXPECT_EQ(qRed(c), 255);
            EXPECT_EQ(qBlue(c), 255);
            // The peak lies between columns 7 and 8. Column 7 has about 252 and column 0 about 16,
            // so even with 30 % noise against it the middle stays brighter.
            const double g = 255.0 * std::exp(-0.5 * std::pow((i - 7.5) * 0.3125, 2));
            // Noise of at most 30 % either way around the profile.
            EXPECT_GE(qAlpha(c), int(g * 0.7) - 1);
            EXPECT_LE(qAlpha(c), std::min(255, int(g * 1.3) + 1));
        }
        // Symmetric profile, brightest in the middle.
        EXPECT_GT(qAlpha(spot.pixel(7, j)), qAlpha(spot.pixel(0, j)));
    }
    // Pinned hash value at one texel: column 3, row 5.
    uint32_t n = 3u + 57u * 5u;
    // Unsigned on purpose: the products below wrap modulo 2^32, where signed ones would overflow.
    n = (n << 13) ^ n;
    const uint32_t h = (n * (n * n * 60493u + 19990303u) + 1376312589u) & 0x7fffffffu;
    // The mask leaves h below 2^31, so h / 2^30 lies in [0, 2) and the noise factor between 0.7
    // and 1.3.
    const double v = 255.0 * std::exp(-0.5 * std::pow((3 - 7.5) * 0.3125, 2)) * (1.0 - 0.3 * (1.0 - h / 1073741824.0));
    EXPECT_EQ(qAlpha(spot.pixel(3, 5)), int(std::clamp(v, 0.0, 255.0)));
}

TEST(PreviewPainter, IconLabelsNumberOnlySeveralPlacements)
{
    KXPreviewTest::Stage stage = KXPreviewTest::buildStage(2);
    // The second projector already has one placement; two more make three, which get the suffixes
    // 1 to 3. The first keeps a plain "P 1".
    KX::ShowFileItem* second = stage.scene.projectors[1]->previews();
    second->appendChild(new KX::PreviewProjector);
    second->appendChild(new KX::PreviewProjector);
    const std::vector<QString> labels = PreviewPainter::iconLabels(*stage.scene.setup);
    const std::vector<QString> expected = {"P 1", "P 2:1", "P 2:2", "P 2:3"};
    EXPECT_EQ(labels, expected);
}

TEST(PreviewPainter, IconImages)
{
    PreviewPainter painter;
    const QImage& icon = painter.projectorIconImage();
    ASSERT_EQ(icon.size(), QSize(256, 256));
    // The projector drawing, not the green stand-in of a failed load.
    EXPECT_NE(icon.pixelColor(128, 128), QColor(0, 255, 0));
    KX::PreviewProjector preview;
    preview.icon = "not an image";
    const QImage undecodable = painter.iconFor(preview, QStringLiteral("P 1"));
    EXPECT_EQ(undecodable.pixelColor(10, 10), QColor(0, 255, 0));
    // The label sits in the lower part, white.
    bool white = false;
    // Searches an area instead of one pixel, since the exact glyph shapes depend on the font.
    for (int y = 154; y < 200 && !white; ++y)
        for (int x = 100; x < 156 && !white; ++x)
            white = undecodable.pixelColor(x, y) == QColor(255, 255, 255);
    EXPECT_TRUE(white);
    // A palette picture, so that the format check below proves a conversion to RGBA.
    QImage blue(32, 16, QImage::Format_Indexed8);
    blue.setColorTable({qRgb(0, 0, 255)});
    blue.fill(0);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(blue.save(&buffer, "PNG"));
    // Assigned with its length: a PNG contains zero bytes, at which a plain C string would end.
    preview.icon.assign(png.constData(), size_t(png.size()));
    const QImage decoded = painter.iconFor(preview, QString());
    // Kept at its own size, as stored.
    EXPECT_EQ(decoded.size(), QSize(32, 16));
    EXPECT_EQ(decoded.format(), QImage::Format_RGBA8888);
    EXPECT_EQ(decoded.pixelColor(5, 5), QColor(0, 0, 255));
}

// Stored icon bytes go through the picture rule: a side above its bound, a cut header or a
// drawing (which reads what it names) give the green stand-in, never a decode.
TEST(PreviewPainter, IconBytesTheRuleRefusesAreGreen)
{
    auto encoded = [](const QImage& image, const char* format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes.toStdString();
    };
    // Only one side is too large; the picture has no more than 10000 pixels.
    QImage wide(5000, 2, QImage::Format_Mono);
    wide.fill(1);
    std::string cut = encoded(QImage(8, 8, QImage::Format_RGB32), "PNG");
    // Enough for the PNG signature and the width, but the height is cut off.
    cut.resize(20);
    const std::string drawing = "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>"
                                "<rect width='8' height='8' fill='blue'/></svg>";
    PreviewPainter painter;
    for (const std::string& bytes : {encoded(wide, "PNG"), cut, drawing}) {
        KX::PreviewProjector preview;
        preview.icon = bytes;
        // Had the 5000 x 2 or an 8 x 8 picture been decoded, it would have no pixel (10, 10) and
        // Qt would return an invalid colour, so only the larger green picture passes.
        EXPECT_EQ(painter.iconFor(preview, QString()).pixelColor(10, 10), QColor(0, 255, 0));
    }
}

TEST(PreviewPainter, WithoutAContextNothingHappens)
{
    KXPreviewTest::Stage stage = KXPreviewTest::buildStage(1);
    PreviewPainter painter;
    painter.setProjectors(stage.scene.setup.get());
    // With no context current this must fail softly and leave a reason; the calls after it must
    // then do nothing.
    painter.initializeGL();
    EXPECT_FALSE(painter.isReady());
    EXPECT_FALSE(painter.lastError().isEmpty());
    painter.resizeGL(100, 100);
    painter.paint();
    painter.cleanup();
    EXPECT_FALSE(painter.isReady());
}

}  // namespace

int main(int argc, char** argv)
{
    return KXPreviewTest::runGlTests(argc, argv);
}
