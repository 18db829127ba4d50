/*
 * Turns a frame file into a new animation: the suffix picks the format, the animation is created
 * under the file's base name, and the reader of that format fills it. SVG drawings take their own
 * route, painted by Qt onto a device that captures paths into frames; the other formats share one
 * binary stream. A refusal comes back as a null animation. Only refused SVG and HEB files also
 * carry an error title and text; an unknown suffix or a failed creation leaves both empty.
 */
#include "engine/geometry/import/foreignframeimport.h"

#include "engine/geometry/frames/defaultpalettes.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/import/hebreader.h"
#include "engine/geometry/import/ildareader.h"
#include "engine/geometry/import/importsupport.h"
#include "engine/geometry/import/pathcapturepaintdevice.h"
#include "engine/geometry/import/picreader.h"
#include "engine/geometry/import/qzrreader.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/layers.h"
#include "engine/model/typeids.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace KX {

namespace {

// The loader translates the import texts in the show model's context.
const char* const InvalidFile = QT_TRANSLATE_NOOP("QAbstractItemModel", "File is not valid.");

ShowFileItem* animationPalette(Sequence& animation)
{
    return animation.firstChildOfType(TypeId::ColorPalette);
}

// Appends the frame to the folder first, then lets the device turn what the renderer paints into
// that frame's content on the given layer. Without setAspect the device keeps its own aspect ratio
// and the aspect argument is ignored.
void captureFrame(QSvgRenderer& renderer, Frames& frames, Layer* layer, double aspect, bool setAspect)
{
    auto* frame = new Frame;
    frames.appendChild(frame);
    PathCapturePaintDevice device(frame, layer);
    if (setAspect)
        device.setAspectRatio(aspect);
    QPainter painter(&device);
    renderer.render(&painter);
    painter.end();
}

} // namespace

std::unique_ptr<Sequence> newAnimation(const std::string& name)
{
    std::unique_ptr<ShowFileItem> made(ShowFileItem::create(TypeId::Sequence));
    auto* sequence = dynamic_cast<Sequence*>(made.get());
    if (!sequence)
        return nullptr;
    // Ownership moves to the typed pointer only after the cast has succeeded; when it fails, the
    // base pointer still deletes the object.
    made.release();
    std::unique_ptr<Sequence> animation(sequence);
    animation->setName(name);
    return animation;
}

std::string foreignFileSuffix(const std::string& path)
{
    const QString name = QFileInfo(QFile::decodeName(path.c_str())).fileName().toLower();
    // Tested before the last dot is looked for: "tour.svg.gz" would otherwise give "gz", which
    // selects no format.
    if (name.endsWith(QLatin1String(".svg.gz")))
        return "svg.gz";
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? std::string() : name.mid(dot + 1).toUtf8().toStdString();
}

std::string foreignFileBaseName(const std::string& path)
{
    return QFileInfo(QFile::decodeName(path.c_str())).baseName().toUtf8().toStdString();
}

ForeignFrameFormat foreignFrameFormatForSuffix(const std::string& suffix)
{
    std::string s = suffix;
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (s == "ild")
        return ForeignFrameFormat::Ilda;
    if (s == "fra")
        return ForeignFrameFormat::Fra;
    if (s == "pic")
        return ForeignFrameFormat::Pic;
    if (s == "cat")
        return ForeignFrameFormat::Cat;
    if (s == "ani")
        return ForeignFrameFormat::Ani;
    if (s == "heb")
        return ForeignFrameFormat::Heb;
    if (s == "qzr")
        return ForeignFrameFormat::Qzr;
    if (s == "svg" || s == "svg.gz" || s == "svgz")
        return ForeignFrameFormat::Svg;
    return ForeignFrameFormat::Unknown;
}

ForeignFrameFormat foreignFrameFormatForPath(const std::string& path)
{
    return foreignFrameFormatForSuffix(foreignFileSuffix(path));
}

bool captureSvgDrawing(QSvgRenderer& renderer, Sequence& animation)
{
    Frames* frames = animation.frames();
    Layers* layers = animation.layers();
    if (!renderer.isValid() || !frames || !layers)
        return false;
    // Added before the frame count is known, so an animated drawing too short for a frame still
    // leaves its layer behind and counts as success.
    Layer* layer = appendLayer(*layers, 101, importName(QT_TRANSLATE_NOOP("KX::Import", "SVG Import")));

    if (renderer.animated()) {
        renderer.setFramesPerSecond(0);
        const int duration = renderer.animationDuration();
        if (duration > 39) {
            // A duration of 100 ms gives 100 / 40 = 2 frames; from 60000 ms on the count stays at
            // 1500.
            const int count = std::min(duration / 40, MaxSvgFrames);
            for (int i = 0; i < count; ++i) {
                renderer.setCurrentFrame(i);
                captureFrame(renderer, *frames, layer, 1.0, false);
            }
        }
        return true;
    }
    const QRectF box = renderer.viewBoxF();
    double aspect = box.height() > 0.0 ? box.width() / box.height() : 1.0;
    // Written as a negated comparison so that NaN is caught along with zero and negative ratios;
    // infinity needs the second test.
    if (!(aspect > 0.0) || !std::isfinite(aspect))
        aspect = 1.0;
    // Only the animation takes the limited ratio. A view box of 2000 by 100 stores 10 here, while
    // the capture device below still gets 20.
    frames->setAspectRatio(std::clamp(aspect, 0.1, 10.0));
    captureFrame(renderer, *frames, layer, aspect, true);
    return true;
}

ForeignFrameImport importForeignFrameFile(const std::string& path, const FraReader& fraReader)
{
    ForeignFrameImport result;
    const ForeignFrameFormat format = foreignFrameFormatForPath(path);
    if (format == ForeignFrameFormat::Unknown)
        return result;
    std::unique_ptr<Sequence> animation = newAnimation(foreignFileBaseName(path));
    if (!animation)
        return result;

    if (format == ForeignFrameFormat::Svg) {
        // The renderer unpacks a drawing whose name ends in ".svg.gz" itself.
        QSvgRenderer renderer(QFile::decodeName(path.c_str()));
        if (!captureSvgDrawing(renderer, *animation)) {
            result.errorTitle = QT_TRANSLATE_NOOP("QAbstractItemModel", "SVG Import Error");
            result.errorText = InvalidFile;
            // The animation is still held by the local pointer, so this return destroys it
            // together with whatever was captured.
            return result;
        }
        result.animation = std::move(animation);
        return result;
    }

    // A stream that failed to open is handed on in its failed state: the readers then add nothing.
    std::ifstream in(path, std::ios::binary);
    switch (format) {
    case ForeignFrameFormat::Ilda:
        importILDA(in, *animation);
        break;
    case ForeignFrameFormat::Fra:
        // Without a reader passed in, an FRA file gives the named animation with nothing read into
        // it.
        if (fraReader)
            fraReader(in, *animation);
        break;
    case ForeignFrameFormat::Pic:
    case ForeignFrameFormat::Cat: {
        ShowFileItem* palette = animationPalette(*animation);
        // The palette item is filled first and its colours are then read back, so the reader works
        // with what the item holds. An animation without a palette item uses the default colours
        // directly.
        if (palette)
            fillPaletteItem(*palette, ldsDefaultPalette());
        const std::vector<uint32_t> colours =
            palette ? paletteItemColours(*palette) : ldsDefaultPalette().colours;
        if (format == ForeignFrameFormat::Pic) {
            // The PIC reader fills a frame it is handed, so the frame is made here and named after
            // the animation; the CAT reader gets only the animation.
            auto* frame = new Frame;
            frame->setName(animation->name());
            animation->frames()->appendChild(frame);
            importPIC(in, *animation, *frame, colours);
        } else {
            importCAT(in, *animation, colours);
        }
        break;
    }
    case ForeignFrameFormat::Ani:
        importANI(in, *animation);
        break;
    case ForeignFrameFormat::Heb:
        // The one stream reader here whose result can refuse the file.
        if (!importHEB(in, *animation, heDefaultPalette().colours, nullptr)) {
            result.errorTitle = QT_TRANSLATE_NOOP("QAbstractItemModel", "HEB Import Error");
            result.errorText = InvalidFile;
            return result;
        }
        break;
    case ForeignFrameFormat::Qzr:
        importQZR(in, *animation);
        break;
    default:
        break;
    }
    result.animation = std::move(animation);
    return result;
}

} // namespace KX
