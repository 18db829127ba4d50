#pragma once

#include <string>

#include <QImage>
#include <QString>

class QIODevice;
class QSize;

// An open-dialog filter "<label> (*.a *.b ... )" with every format the image reader knows.
QString imageFileFilter(const QString& label);

// The largest side of a picture the program decodes; checked from the header before decoding.
constexpr int kMaxPictureSide = 4096;

// Whether a picture of `size` (as its header gives it) may be decoded: valid and no side above
// kMaxPictureSide.
bool pictureSizeAllowed(const QSize& size);

// The image in `path`; a null image when it is not readable as one or far beyond any screen
// (refused before it is decoded into gigabytes).
QImage readBoundedImage(const QString& path);
// The picture `device` holds (a file or a stored block), its size checked from the header
// first: a null image when it is unreadable or a side is above kMaxPictureSide. A valid
// `scaledTo` decodes it straight at that size (thumbnails), keeping the aspect ratio within it.
QImage readBoundedPicture(QIODevice* device, const QSize& scaledTo, const QByteArray& format = QByteArray());
// The same for a picture file the user chose.
QImage readBoundedPictureFile(const QString& path, const QSize& scaledTo);
// The same for picture bytes stored in an object (fixture and range images).
QImage readBoundedPicture(const std::string& bytes, const QSize& scaledTo, const QByteArray& format = QByteArray());
