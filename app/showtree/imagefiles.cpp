#include "app/showtree/imagefiles.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QSize>

#include <algorithm>
#include <climits>

QString imageFileFilter(const QString& label)
{
    QString filter = label + QStringLiteral(" (");
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        filter += QStringLiteral("*.") + QString::fromLatin1(format) + QLatin1Char(' ');
    return filter + QLatin1Char(')');
}

QImage readBoundedImage(const QString& path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > qint64(16384) * 16384)
        return QImage();
    return reader.read();
}

bool pictureSizeAllowed(const QSize& size)
{
    return size.isValid() && size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide;
}

QImage readBoundedPicture(QIODevice* device, const QSize& scaledTo, const QByteArray& format)
{
    QImageReader reader(device, format);
    const QSize size = reader.size();
    if (!pictureSizeAllowed(size))
        return QImage();
    if (scaledTo.isValid() && !scaledTo.isEmpty())
        reader.setScaledSize(size.scaled(scaledTo, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return reader.read();
}

QImage readBoundedPicture(const std::string& bytes, const QSize& scaledTo, const QByteArray& format)
{
    QByteArray data = QByteArray::fromRawData(bytes.data(), int(std::min<size_t>(bytes.size(), INT_MAX)));
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    return readBoundedPicture(&buffer, scaledTo, format);
}

QImage readBoundedPictureFile(const QString& path, const QSize& scaledTo)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return readBoundedPicture(&file, scaledTo);
}
