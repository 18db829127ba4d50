/*
 * Builds the filter from the formats that Qt's image reader reports at run time, so installed
 * image plugins widen it.
 */
#include "app/showtree/imagefiles.h"

#include <QImageReader>

QString imageFileFilter(const QString& label)
{
    // Gives, for the label "Images" with png and jpg, "Images (*.png *.jpg )".
    QString filter = label + QStringLiteral(" (");
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        filter += QStringLiteral("*.") + QString::fromLatin1(format) + QLatin1Char(' ');
    return filter + QLatin1Char(')');
}
