// The file loader of ShowFileModel: one entry point that turns any supported file into a new,
// detached show object, by the file's suffix.

#include "app/showtree/showfilemodel.h"

#include "app/showtree/showfileitembytes.h"
#include "app/showtree/userprompt.h"
#include "engine/geometry/frames/colorpalette.h"
#include "engine/geometry/frames/defaultpalettes.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/gradient.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/import/foreignframeimport.h"
#include "engine/geometry/import/frareader.h"
#include "engine/geometry/import/hebreader.h"
#include "engine/geometry/import/ildareader.h"
#include "engine/geometry/import/picreader.h"
#include "engine/geometry/import/qzrreader.h"
#include "engine/geometry/text/systemfonttext.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/typeids.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSvgRenderer>

#include <fstream>
#include <memory>

using KX::ShowFileItem;

namespace {

const char* const Context = "QAbstractItemModel";

QString loaderText(const char* text)
{
    return QCoreApplication::translate(Context, text);
}

ShowFileItem* readFirstObject(const QString& path, const std::string& magic)
{
    KX::BlockFile file;
    if (file.open(KX::nativePath(path), magic, ShowFileItemBytes::containerKeys()) != 1)
        return nullptr;
    const int id = file.nextBlock();
    if (id < 0) {
        file.close();
        return nullptr;
    }
    std::unique_ptr<ShowFileItem> item(ShowFileItem::create(static_cast<uint32_t>(id)));
    if (!item) {
        file.close();
        return nullptr;
    }
    bool read = item->read(file);
    file.leaveBlock();
    // Object readers keep going past a damaged length; what they built from it is not the file.
    read = read && !file.failed();
    file.close();
    return read ? item.release() : nullptr;
}

KX::LaserObject* systemFontText(const KX::BoundingBox& box, const KX::Vector& colour, const std::string& family,
                                const std::string& text, uint16_t style, uint32_t pointSize)
{
    return KX::systemFontTextObject(box, colour, family, text, style, pointSize).release();
}

std::vector<uint32_t> useLdsDefaultPalette(KX::Sequence& animation)
{
    ShowFileItem* palette = animation.firstChildOfType(KX::TypeId::ColorPalette);
    if (!palette)
        return KX::ldsDefaultPalette().colours;
    KX::fillPaletteItem(*palette, KX::ldsDefaultPalette());
    return KX::paletteItemColours(*palette);
}

ShowFileItem* named(std::unique_ptr<KX::ColorPalette> palette, const std::string& name)
{
    if (palette)
        palette->setName(name);
    return palette.release();
}

} // namespace

QString ShowFileModel::fileSuffix(const QString& fileName)
{
    const QString name = QFileInfo(fileName).fileName().toLower();
    if (name.endsWith(QLatin1String(".svg.gz")))
        return QStringLiteral("svg.gz");
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString ShowFileModel::fileBaseName(const QString& fileName)
{
    return QFileInfo(fileName).baseName();
}

ShowFileItem* ShowFileModel::loadFile(const QString& path, bool quiet) const
{
    const QString checkTitle = loaderText("Error loading file");
    auto report = [&](const QString& text, const QString& title) {
        if (!quiet)
            m_prompt->critical(title, text);
    };
    const QFileInfo info(path);
    if (!info.exists()) {
        report(loaderText("File %1 does not exist.").arg(path), checkTitle);
        return nullptr;
    }
    if (!info.isFile()) {
        report(loaderText("%1 is not a valid file.").arg(info.canonicalFilePath()), checkTitle);
        return nullptr;
    }
    if (!info.isReadable()) {
        report(loaderText("No Permission to read file %1.").arg(info.canonicalFilePath()), checkTitle);
        return nullptr;
    }

    const QString suffix = fileSuffix(path);
    const std::string baseName = fileBaseName(path).toStdString();
    static const char* const anyMagicSuffixes[] = {"kgc", "kxg", "kxa", "kxs", "kxc", "kac", "kbc",
                                                   "kxpm", "kxf", "kxl", "kpc", "kxd", "kls", "kdl"};
    if (suffix == QLatin1String("kxp"))
        return readFirstObject(path, "KXPA");
    for (const char* s : anyMagicSuffixes) {
        if (suffix == QLatin1String(s))
            return readFirstObject(path, std::string());
    }
    if (suffix == QLatin1String("mt2")) {
        ShowFileItem* item = readFirstObject(path, "MT2 ");
        if (item && item->childCount() >= 2 && item->child(1)->name().empty())
            item->setName(baseName);
        return item;
    }
    if (suffix == QLatin1String("lds"))
        return nullptr;

    // Palettes and gradients.
    if (suffix == QLatin1String("rcb") || suffix == QLatin1String("pal") || suffix == QLatin1String("rgb") ||
        suffix == QLatin1String("hep")) {
        std::ifstream in(KX::nativePath(path), std::ios::binary);
        if (suffix == QLatin1String("rcb"))
            return KX::ColorPalette::readKxbPalette(in).release();
        if (suffix == QLatin1String("pal"))
            return named(KX::ColorPalette::readPal(in), baseName);
        if (suffix == QLatin1String("rgb"))
            return named(KX::ColorPalette::readRgb(in), baseName);
        return named(KX::ColorPalette::readHeScanPalette(in), baseName);
    }
    if (suffix == QLatin1String("ggr")) {
        std::unique_ptr<KX::Gradient> gradient = KX::Gradient::readGimpGradient(KX::nativePath(path));
        if (!gradient)
            gradient = std::make_unique<KX::Gradient>();
        gradient->setName(baseName);
        return gradient.release();
    }

    // Frame formats: a new animation named after the file.
    static const char* const animationSuffixes[] = {"ild", "wav", "pic", "cat", "qzr", "heb",
                                                    "ani", "fra", "mlf", "svg", "svg.gz"};
    bool animationSuffix = false;
    for (const char* s : animationSuffixes)
        animationSuffix = animationSuffix || suffix == QLatin1String(s);
    if (!animationSuffix)
        return nullptr;
    std::unique_ptr<KX::Sequence> animation = KX::newAnimation(baseName);
    if (!animation)
        return nullptr;
    if (suffix == QLatin1String("wav") || suffix == QLatin1String("mlf"))
        return animation.release();

    if (suffix == QLatin1String("svg") || suffix == QLatin1String("svg.gz")) {
        // The renderer unpacks a drawing whose name ends in ".svg.gz" itself.
        QSvgRenderer renderer(path);
        if (!KX::captureSvgDrawing(renderer, *animation)) {
            report(loaderText("File is not valid."), loaderText("SVG Import Error"));
            return nullptr;
        }
        return animation.release();
    }

    // A stream that does not open is handed on in its failed state: the readers add nothing.
    std::ifstream in(KX::nativePath(path), std::ios::binary);
    if (suffix == QLatin1String("ild")) {
        KX::importILDA(in, *animation);
    } else if (suffix == QLatin1String("pic")) {
        auto* frame = new KX::Frame;
        frame->setName(baseName);
        animation->frames()->appendChild(frame);
        const std::vector<uint32_t> palette = useLdsDefaultPalette(*animation);
        KX::importPIC(in, *animation, *frame, palette);
    } else if (suffix == QLatin1String("cat")) {
        const std::vector<uint32_t> palette = useLdsDefaultPalette(*animation);
        KX::importCAT(in, *animation, palette);
    } else if (suffix == QLatin1String("qzr")) {
        KX::importQZR(in, *animation);
    } else if (suffix == QLatin1String("heb")) {
        // A palette of its own for the reader; the animation's stays as it was.
        if (!KX::importHEB(in, *animation, KX::heDefaultPalette().colours, nullptr)) {
            report(loaderText("File is not valid."), loaderText("HEB Import Error"));
            return nullptr;
        }
    } else if (suffix == QLatin1String("ani")) {
        KX::importANI(in, *animation);
    } else if (suffix == QLatin1String("fra")) {
        KX::FraImportOptions options;
        options.systemFontText = &systemFontText;
        KX::importFRA(in, *animation, options);
    }
    return animation.release();
}

bool ShowFileModel::acceptsFileSuffix(const QString& suffix, uint32_t typeId)
{
    static const QStringList animationSuffixes = {"mt2", "mot", "pho", "ulf", "ani", "fra", "mlf", "ltf", "pic",
                                                  "ild", "lds", "cat", "heb", "svg", "svg.gz", "qzr", "kxa"};
    static const QStringList collectionSuffixes = {"mt2", "mot", "pho", "ulf", "ani", "ltf", "fra", "mlf",
                                                   "ild", "lds", "cat", "heb", "svg", "svg.gz", "qzr", "kxa"};
    static const QStringList paletteSuffixes = {"rcb", "pal", "rgb", "hep"};
    static const QStringList showSuffixes = {"xmb", "seq", "shw", "mtm"};
    namespace T = KX::TypeId;
    switch (typeId) {
    case T::Sequence:
    case T::Frames:
        return animationSuffixes.contains(suffix);
    case T::SequenceFolder:
        return collectionSuffixes.contains(suffix);
    case T::ColorPalette:
    case T::PaletteFolder:
        return paletteSuffixes.contains(suffix);
    case T::Frame:
        return suffix == QLatin1String("pic");
    case T::Show:
        return showSuffixes.contains(suffix);
    case T::Patterns:
        return suffix == QLatin1String("kxc");
    case T::GradientCollection:
        return suffix == QLatin1String("ggr");
    default:
        return false;
    }
}
