#include "app/animationeditor/animationeditorfiles.h"

#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/pathnode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <algorithm>

namespace AnimationEditor {

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("AnimationEditor::AnimationEditor", text);
}

} // namespace

QStringList animationImportFilters()
{
    return {translated(QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor", "All  Import Formats (*.cat *.svg *.pic *.ani *.ild *.heb *.fra)")),
            translated(QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor", "LDS Frame Catalog (*.cat)")),
            translated(QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor", "SVG File (*.svg)")),
            translated(QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor", "LDS Picture (*.pic)")),
            translated(QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor", "LDS Animation (*.ani)")),
            translated(QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor", "ILDA Files (*.ild)")),
            translated(QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor", "HE Files (*.heb)")),
            translated(QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor", "FRA Files (*.fra)")),
            translated(QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor", "WAV Files (*.wav)"))};
}

QStringList paletteImportFilters()
{
    return {translated(QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor", "All supported palette formats (*.ild;*.rgb;*.pal;*.rcb;*.hep)")),
            translated(QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor", "ILDA Palette (*.ild)")),
            translated(QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor", "RGB Palette (*.rgb)")),
            translated(QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor", "LDS Palette (*.pal)")),
            translated(QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor", "LDS Color Buffer (*.rcb)")),
            translated(QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor", "HE Palette (*.hep)"))};
}

QStringList paletteExportFilters()
{
    const QStringList all = paletteImportFilters();
    // The import list without its "all formats" and ILDA entries.
    return all.mid(2);
}

QString paletteExportSuffix(int format)
{
    static const char* const suffixes[] = {"rgb", "pal", "rcb", "hep"};
    return format >= 0 && format < 4 ? QString::fromLatin1(suffixes[format]) : QString();
}

QString preselectedFilter(const QStringList& filters, const QString& remembered)
{
    const QString pattern = QStringLiteral("*.") + QFileInfo(remembered).completeSuffix().toLower();
    for (const QString& filter : filters) {
        if (filter.contains(pattern, Qt::CaseSensitive))
            return filter;
    }
    return QString();
}

QString rememberedImportPath(const QString& path)
{
    const QFileInfo info(path);
    return info.absolutePath() + QStringLiteral("/A.") + info.completeSuffix();
}

QString sequenceStepPath(const QString& path, int offset, QString* shownName)
{
    const QFileInfo info(path);
    const QString base = info.baseName();
    int i = base.size() - 1;
    while (i >= 0 && base.at(i).isDigit() && base.at(i).unicode() < 128)
        --i;
    if (i + 1 == base.size())
        return QString();
    const QString digits = base.mid(i + 1);
    const QString prefix = base.left(i + 1);
    bool ok = false;
    const qlonglong k = digits.toLongLong(&ok) + offset;
    if (!ok || k < 0)
        return QString();
    const QString name = prefix + QStringLiteral("%1").arg(k, digits.size(), 10, QLatin1Char('0')) +
                         QStringLiteral(".") + info.suffix();
    if (shownName)
        *shownName = name;
    return info.path() + QDir::separator() + name;
}

double imageAspectRatio(int width, int height)
{
    if (width <= 0 || height <= 0)
        return 1.0;
    const double w = width == 720 && height == 576 ? 768.0 : double(width);
    return std::clamp(w / height, 0.1, 10.0);
}

QSizeF rasterExtent(double aspect)
{
    if (aspect > 1)
        return QSizeF(65535, 65535 / aspect);
    if (aspect < 1)
        return QSizeF(65535 * aspect, 65535);
    return QSizeF(65535, 65535);
}

std::unique_ptr<KX::VectorObject> rasterObject(const QImage& pixels, const QSizeF& extent, bool uniDirectional)
{
    auto object = std::make_unique<KX::VectorObject>();
    const int rows = pixels.height(), columns = pixels.width();
    const double w = extent.width(), h = extent.height();
    for (int r = 0; r < rows; ++r) {
        auto path = std::make_unique<KX::Path>();
        const double y = -h / 2 - 0.5 + (r + 0.5) * h / rows;
        const bool backwards = !uniDirectional && (r % 2) == 1;
        for (int n = 0; n < columns; ++n) {
            const int k = backwards ? columns - 1 - n : n;
            KX::PathNode node;
            node.x = -w / 2 - 0.5 + (k + 0.5) * w / columns;
            node.y = y;
            node.z = 0;
            node.colourIn = node.colourOut = node.accentColour = pixels.pixel(k, r);
            node.accentIntensity = 0;
            node.flags = 0;
            path->appendNode(node);
        }
        object->appendChild(path.release());
    }
    return object;
}

} // namespace AnimationEditor
