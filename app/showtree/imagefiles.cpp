#include "app/showtree/imagefiles.h"

#include <QImageReader>
#include <QSize>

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
