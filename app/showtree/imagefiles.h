#pragma once

#include <QImage>
#include <QString>

// An open-dialog filter "<label> (*.a *.b ... )" with every format the image reader knows.
QString imageFileFilter(const QString& label);
// The image in `path`; a null image when it is not readable as one or far beyond any screen
// (refused before it is decoded into gigabytes).
QImage readBoundedImage(const QString& path);
