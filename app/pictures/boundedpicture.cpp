#include "app/pictures/boundedpicture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFile>
#include <QImageReader>

#include <climits>

namespace {

// Whether the header's size is what the decoder of `format` allocates. An icon's directory gives
// a size while a PNG inside it is decoded at its own; a vector drawing decodes the pictures it
// embeds whole and reads the files it names.
bool headerBoundsDecoding(const QByteArray& format)
{
    const QByteArray kind = format.toLower();
    return !kind.isEmpty() && kind != "ico" && kind != "cur" && kind != "icns" && kind != "svg" && kind != "svgz";
}

} // namespace

bool pictureSizeAllowed(const QSize& size)
{
    return size.isValid() && !size.isEmpty() && size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide;
}

QImage readBoundedPicture(QIODevice* device, const QSize& scaledTo, const QByteArray& format, PictureScaling scaling)
{
    if (!device)
        return QImage();
    QImageReader reader(device, format);
    if (!reader.canRead() || !headerBoundsDecoding(reader.format()))
        return QImage();
    // The size a decoder would allocate comes from the header alone; with no size given there
    // is nothing to check it against, so nothing is decoded.
    const QSize size = reader.size();
    if (!pictureSizeAllowed(size))
        return QImage();
    if (scaledTo.isValid() && !scaledTo.isEmpty()) {
        QSize target = size.scaled(scaledTo, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        if (scaling == PictureScaling::ShrinkToFit && size.width() <= scaledTo.width() &&
            size.height() <= scaledTo.height())
            target = size;
        if (target != size)
            reader.setScaledSize(target);
    }
    return reader.read();
}

QImage readBoundedPicture(const QByteArray& bytes, const QSize& scaledTo, const QByteArray& format,
                          PictureScaling scaling)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    if (bytes.isEmpty() || !buffer.open(QIODevice::ReadOnly))
        return QImage();
    return readBoundedPicture(&buffer, scaledTo, format, scaling);
}

QImage readBoundedPicture(const std::string& bytes, const QSize& scaledTo, const QByteArray& format,
                          PictureScaling scaling)
{
    if (bytes.empty() || bytes.size() > size_t(INT_MAX))
        return QImage();
    return readBoundedPicture(QByteArray::fromRawData(bytes.data(), int(bytes.size())), scaledTo, format, scaling);
}

QImage readBoundedPictureFile(const QString& path, const QSize& scaledTo, PictureScaling scaling)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return readBoundedPicture(&file, scaledTo, QByteArray(), scaling);
}

QString pictureFileRefusal(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("BoundedPicture", "%1 cannot be read.").arg(name);
    QImageReader reader(&file);
    const QSize size = reader.canRead() && headerBoundsDecoding(reader.format()) ? reader.size() : QSize();
    if (!size.isValid() || size.isEmpty())
        return QCoreApplication::translate("BoundedPicture", "%1 is not a picture the program reads.").arg(name);
    if (!pictureSizeAllowed(size))
        return QCoreApplication::translate("BoundedPicture",
                                           "%1 is %2 x %3 pixels: a picture may be at most %4 pixels a side.")
            .arg(name)
            .arg(size.width())
            .arg(size.height())
            .arg(kMaxPictureSide);
    return QCoreApplication::translate("BoundedPicture", "%1 is damaged.").arg(name);
}
