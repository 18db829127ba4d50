#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>

class QImage;

namespace KX {
class VectorObject;
}

namespace AnimationEditor {

// The rules behind the editor's file, palette, background-image and raster commands, apart from
// the window so that they are checked without dialogs.

// The import dialogs' filters, translated, in the order the dialogs list them.
QStringList animationImportFilters();
QStringList paletteImportFilters();
// The four formats a palette is exported to, in the order of `PaletteExportFormat`.
QStringList paletteExportFilters();
enum class PaletteExportFormat { Rgb, Pal, ColorBuffer, HeScan };
// The file suffix of each export format, without the dot.
QString paletteExportSuffix(int format);
// The first filter naming the remembered file's complete suffix (lower case), else empty.
QString preselectedFilter(const QStringList& filters, const QString& remembered);
// What an import remembers: the file's absolute folder, "/A." and its complete suffix, so that
// one value carries both the folder and the last format.
QString rememberedImportPath(const QString& path);

// One step through a numbered image sequence: the name of the picture `offset` places on from
// `path` (shot0099.png +1 is shot0100.png), or empty when the base name (up to its first dot)
// ends in no digit or the number would fall below 0. `shownName` gets the new file name.
QString sequenceStepPath(const QString& path, int offset, QString* shownName = nullptr);
// Width over height of a picture, clamped to 0.1..10; a 720 by 576 picture has PAL's
// non-square pixels and counts as 768 wide.
double imageAspectRatio(int width, int height);

// The frame units a raster covers for an animation of the aspect ratio (width over height).
QSizeF rasterExtent(double aspect);
// One open path per pixel row of `pixels` (row 0 lowest), a node per pixel in its colour; odd
// rows run right to left unless `uniDirectional`.
std::unique_ptr<KX::VectorObject> rasterObject(const QImage& pixels, const QSizeF& extent, bool uniDirectional);

} // namespace AnimationEditor
