#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <string>

class QIODevice;

// The one rule for decoding a picture that came from a file, a stored object or a document's
// text: its size is read from the header first, and a header that gives no size or a side above
// kMaxPictureSide is refused before a single pixel is decoded, as is a kind whose header does not
// bound what its decoder allocates or reads (icon files, vector drawings). A valid target size
// decodes the picture straight at a smaller size, so that a view never holds more than it shows.

// The largest side of a picture the program decodes.
constexpr int kMaxPictureSide = 4096;

// Whether a picture of `size` (as its header gives it) may be decoded: valid, not empty and no
// side above kMaxPictureSide.
bool pictureSizeAllowed(const QSize& size);

// How a picture meets the target size it is decoded at.
enum class PictureScaling {
    // Scaled to fit within the target, smaller pictures enlarged (thumbnails, icons).
    FitWithin,
    // Made smaller to fit within the target; a picture that fits keeps its own size.
    ShrinkToFit,
};

// The picture `device` holds; a null image when it is unreadable, of a refused kind, or its
// header gives no size or a side above kMaxPictureSide. An invalid or empty `scaledTo` decodes it at its own size;
// otherwise it is decoded straight at the size `scaling` gives, keeping the aspect ratio.
QImage readBoundedPicture(QIODevice* device, const QSize& scaledTo, const QByteArray& format = QByteArray(),
                          PictureScaling scaling = PictureScaling::FitWithin);
// The same for picture bytes (stored in an object, or carried in a text).
QImage readBoundedPicture(const QByteArray& bytes, const QSize& scaledTo, const QByteArray& format = QByteArray(),
                          PictureScaling scaling = PictureScaling::FitWithin);
QImage readBoundedPicture(const std::string& bytes, const QSize& scaledTo, const QByteArray& format = QByteArray(),
                          PictureScaling scaling = PictureScaling::FitWithin);
// The same for a picture file.
QImage readBoundedPictureFile(const QString& path, const QSize& scaledTo,
                              PictureScaling scaling = PictureScaling::FitWithin);
// Why readBoundedPictureFile gave no picture for that file, translated, for the user. Reads the
// header only; a header it would take means the picture itself is damaged.
QString pictureFileRefusal(const QString& path);
