#include "app/showtree/storedrichtextdocument.h"

#include "app/pictures/boundedpicture.h"

#include <QFile>
#include <QSet>
#include <QTextFormat>

#include <algorithm>
#include <cmath>

namespace {

const QImage& blankPicture()
{
    static const QImage blank = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    }();
    return blank;
}

// The resource file a qrc: URL or a ":/" path names; empty for anything else.
QString programResource(const QUrl& name)
{
    if (name.scheme().compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0)
        return QLatin1Char(':') + name.path();
    if (name.scheme().isEmpty() && name.path().startsWith(QLatin1String(":/")))
        return name.path();
    return QString();
}

// The bytes a data: URL carries ("data:[type][;base64],payload"); empty for any other URL.
QByteArray dataUrlPayload(const QUrl& name)
{
    if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) != 0)
        return QByteArray();
    const QByteArray url = QByteArray::fromPercentEncoding(name.url(QUrl::FullyEncoded | QUrl::RemoveScheme).toLatin1());
    const int comma = url.indexOf(',');
    if (comma < 0)
        return QByteArray();
    const QByteArray header = url.left(comma).trimmed().toLower();
    const QByteArray payload = url.mid(comma + 1);
    return header.endsWith(";base64") ? QByteArray::fromBase64(payload) : payload;
}

// The URL under which the image handler asks for the picture an image format names.
QUrl pictureUrl(const QTextImageFormat& image)
{
    QString name = image.name();
    if (name.startsWith(QLatin1String(":/")))
        name.prepend(QLatin1String("qrc"));
    return QUrl(name);
}

// A width or height an image asks for, in whole pixels; the text may ask for anything.
int shownLength(qreal length)
{
    return std::isfinite(length) && length > 0 ? int(std::ceil(std::min(length, qreal(kMaxPictureSide)))) : 0;
}

} // namespace

StoredRichTextDocument::StoredRichTextDocument(QObject* parent, PictureBounds bounds)
    : QTextDocument(parent), m_bounds(bounds)
{
}

QVariant StoredRichTextDocument::loadResource(int type, const QUrl& name)
{
    // Style sheets and anything else the text links to are never fetched.
    if (type != ImageResource)
        return QVariant();
    const auto kept = m_pictures.constFind(name);
    if (kept != m_pictures.constEnd())
        return kept.value();
    return decodePicture(name);
}

QImage StoredRichTextDocument::decodePicture(const QUrl& name)
{
    QByteArray bytes = dataUrlPayload(name);
    if (bytes.isEmpty()) {
        const QString resource = programResource(name);
        QFile file(resource);
        if (!resource.isEmpty() && file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    // A picture no image names is a background, asked for while the text is read: before the
    // text exists there is no telling how many of them it holds, so none is decoded.
    const QSize requested = requestedSize(name);
    QImage picture;
    if (!bytes.isEmpty() && requested.isValid()) {
        dropUnusedPictures();
        const int side = m_bounds.side;
        const QSize shownAt(requested.width() > 0 ? std::min(requested.width(), side) : side,
                            requested.height() > 0 ? std::min(requested.height(), side) : side);
        picture = readBoundedPicture(bytes, shownAt, QByteArray(), PictureScaling::ShrinkToFit);
        if (qint64(picture.width()) * picture.height() > m_bounds.pixels - m_pixels)
            picture = QImage();
    }
    if (picture.isNull())
        picture = blankPicture();
    m_pictures.insert(name, picture);
    m_pixels += qint64(picture.width()) * picture.height();
    return picture;
}

QSize StoredRichTextDocument::requestedSize(const QUrl& name) const
{
    QSize size;
    for (const QTextFormat& format : allFormats()) {
        if (!format.isImageFormat())
            continue;
        const QTextImageFormat image = format.toImageFormat();
        if (baseUrl().resolved(pictureUrl(image)) != name)
            continue;
        const QSize asked(image.hasProperty(QTextFormat::ImageWidth) ? shownLength(image.width()) : 0,
                          image.hasProperty(QTextFormat::ImageHeight) ? shownLength(image.height()) : 0);
        size = size.isValid() ? size.expandedTo(asked) : asked;
    }
    return size;
}

void StoredRichTextDocument::dropUnusedPictures()
{
    QSet<QUrl> named;
    for (const QTextFormat& format : allFormats())
        if (format.isImageFormat())
            named.insert(baseUrl().resolved(pictureUrl(format.toImageFormat())));
    for (auto it = m_pictures.begin(); it != m_pictures.end();) {
        if (named.contains(it.key())) {
            ++it;
            continue;
        }
        m_pixels -= qint64(it.value().width()) * it.value().height();
        it = m_pictures.erase(it);
    }
}
