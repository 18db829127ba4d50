// The one picture rule: the size comes from the header, a header without a size or with too
// large a one is refused before decoding, and a target size decodes the picture smaller.
#include "app/pictures/boundedpicture.h"

#include "tests/support/widgetapplication.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

QByteArray encoded(const QImage& image, const char* format)
{
    // The buffer writes straight into `bytes`. It has no file name to judge by, so the format must
    // be named.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A one-colour PNG; one bit a pixel, so that even a huge one is a few kilobytes.
QByteArray pngOf(int width, int height)
{
    // At one bit a pixel the 16000 x 16000 case takes 32 MB here; at 32 bits it would take about 1
    // GB.
    QImage image(width, height, QImage::Format_Mono);
    image.fill(1);
    return encoded(image, "PNG");
}

void putLe(QByteArray& out, quint32 value, int bytes)
{
    // Lowest byte first: 22 in four bytes becomes 22, 0, 0, 0. Ask for at most four bytes, since
    // shifting a 32-bit value by 32 or more is undefined.
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// An icon file whose directory claims 16 x 16 while the PNG inside is `inner`.
QByteArray iconHolding(const QByteArray& inner)
{
    QByteArray ico;
    putLe(ico, 0, 2);
    putLe(ico, 1, 2); // icon
    putLe(ico, 1, 2); // one picture
    // The claimed width and height stay 16 whatever `inner` holds, so a size check that went by
    // the directory alone would let a 5000 x 5000 picture through.
    ico.append(char(16)).append(char(16)).append(char(0)).append(char(0));
    putLe(ico, 1, 2);
    putLe(ico, 32, 2);
    putLe(ico, quint32(inner.size()), 4);
    // Where the picture starts: 6 bytes of header plus this 16-byte entry. Adding or resizing a
    // field above changes it.
    putLe(ico, 22, 4);
    return ico + inner;
}

// One input and the size that all three ways of reading it must give. An invalid `scaledTo` asks
// for no scaling.
struct Case
{
    const char* name;
    QByteArray bytes;
    QSize scaledTo;
    PictureScaling scaling;
    QSize expected; // invalid: refused
};

TEST(BoundedPicture, DecodesOnlyWhatTheHeaderBounds)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString outside = QDir(folder.path()).filePath(QStringLiteral("outside.png"));
    // The file really exists, so the drawing that names it cannot be refused merely for a dead
    // link.
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(outside));
    const QByteArray svgNamingAFile = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' "
                                                     "xmlns:xlink='http://www.w3.org/1999/xlink' width='8' height='8'>"
                                                     "<image width='8' height='8' xlink:href='%1'/></svg>")
                                          .arg(outside)
                                          .toUtf8();
    QByteArray cutShort = pngOf(10, 10);
    // Twenty bytes hold the PNG signature (8), the chunk's length and type (4 + 4) and the width
    // (4), but not the height.
    cutShort.truncate(20);
    const QSize none;
    const auto fit = PictureScaling::FitWithin;
    const auto shrink = PictureScaling::ShrinkToFit;
    // Refusal goes by the stored size: 16000 x 16000 fails even with a 64 x 64 target. Scaling
    // keeps the proportions and follows the tighter side: 300 x 30 into 100 x 2048 is bound by its
    // width, a third, and gives 100 x 10. For 40 x 20 into 100 x 100, FitWithin enlarges to 100 x
    // 50 while ShrinkToFit leaves it alone.
    const Case cases[] = {
        {"fine", pngOf(10, 8), none, fit, QSize(10, 8)},
        {"widest allowed", pngOf(kMaxPictureSide, 1), none, fit, QSize(kMaxPictureSide, 1)},
        {"too wide", pngOf(kMaxPictureSide + 1, 1), none, fit, QSize()},
        {"too high", pngOf(1, kMaxPictureSide + 1), none, fit, QSize()},
        {"gigapixel", pngOf(16000, 16000), QSize(64, 64), fit, QSize()},
        {"header without size", cutShort, none, fit, QSize()},
        {"empty", QByteArray(), none, fit, QSize()},
        {"not a picture", QByteArrayLiteral("not a picture at all"), none, fit, QSize()},
        {"icon directory smaller than its picture", iconHolding(pngOf(5000, 5000)), none, fit, QSize()},
        {"drawing naming a file", svgNamingAFile, none, fit, QSize()},
        {"scaled down", pngOf(400, 200), QSize(100, 100), fit, QSize(100, 50)},
        {"scaled up to fit", pngOf(40, 20), QSize(100, 100), fit, QSize(100, 50)},
        {"shrunk only when larger", pngOf(40, 20), QSize(100, 100), shrink, QSize(40, 20)},
        {"shrunk", pngOf(4000, 1000), QSize(200, 200), shrink, QSize(200, 50)},
        {"shrunk on one side", pngOf(300, 30), QSize(100, 2048), shrink, QSize(100, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage fromBytes = readBoundedPicture(c.bytes, c.scaledTo, QByteArray(), c.scaling);
        // A null image reports 0 x 0, while a default QSize is -1 x -1, so refusal is mapped to
        // the latter before comparing.
        EXPECT_EQ(fromBytes.isNull() ? QSize() : fromBytes.size(), c.expected);
        // The conversion goes by length, so zero bytes inside the picture survive.
        const std::string stored = c.bytes.toStdString();
        const QImage fromStored = readBoundedPicture(stored, c.scaledTo, QByteArray(), c.scaling);
        EXPECT_EQ(fromStored.isNull() ? QSize() : fromStored.size(), c.expected);
        // Without a suffix the name gives no hint of the format. Each case overwrites the same
        // file, hence Truncate.
        const QString path = QDir(folder.path()).filePath(QStringLiteral("picture"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        // Closing flushes the bytes before the file is opened again by its path.
        file.close();
        const QImage fromFile = readBoundedPictureFile(path, c.scaledTo, c.scaling);
        EXPECT_EQ(fromFile.isNull() ? QSize() : fromFile.size(), c.expected);
    }
}

TEST(BoundedPicture, AGivenFormatIsTheOnlyOneRead)
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QByteArray jpeg = encoded(image, "JPEG");
    // QBuffer needs an array it may modify. The second read below uses the untouched `jpeg`, so it
    // does not depend on where the failed read left the buffer.
    QByteArray bytes = jpeg;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    EXPECT_TRUE(readBoundedPicture(&buffer, QSize(), "PNG").isNull());
    EXPECT_EQ(readBoundedPicture(jpeg, QSize(), "JPEG").size(), QSize(6, 4));
}

TEST(BoundedPicture, AllowedSizes)
{
    // The bound is inclusive, and both sides may reach it at once.
    EXPECT_TRUE(pictureSizeAllowed(QSize(kMaxPictureSide, kMaxPictureSide)));
    EXPECT_FALSE(pictureSizeAllowed(QSize(kMaxPictureSide + 1, 1)));
    EXPECT_FALSE(pictureSizeAllowed(QSize(0, 10)));
    EXPECT_FALSE(pictureSizeAllowed(QSize()));
}

} // namespace
