#pragma once

// Where the window and painter tests of app/showtree leave their pictures: a folder in the
// build tree (the tests run there), never in the sources.

#include <QDir>
#include <QImage>
#include <QString>

namespace KXShowTreeTest {

inline QString screenshotPath(const QString& name)
{
    QDir dir(QDir::current());
    dir.mkpath(QStringLiteral("showtree-screenshots"));
    return dir.filePath(QStringLiteral("showtree-screenshots/") + name + QStringLiteral(".png"));
}

inline bool saveScreenshot(const QImage& image, const QString& name)
{
    return image.save(screenshotPath(name), "PNG");
}

} // namespace KXShowTreeTest
