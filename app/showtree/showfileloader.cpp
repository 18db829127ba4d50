/*
 * Reads one file into a new detached object, choosing the reader by suffix alone. load() first
 * checks the path, then hands a single ShowFileLoad to readFirstObject() or importFrames(), or
 * fills it directly for palettes, gradients and animations that take only a name. The container
 * reader also leaves counts and reasons in it, and load() turns those into user messages once the
 * reading is over. acceptsFileSuffix() answers from lists of its own and shares no table with
 * load().
 */
#include "app/showtree/showfileloader.h"

#include "app/showtree/showfileitembytes.h"
#include "engine/geometry/frames/colorpalette.h"
#include "engine/geometry/frames/gradient.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/import/foreignframeimport.h"
#include "engine/geometry/import/frareader.h"
#include "engine/geometry/text/systemfonttext.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/showfileitem.h"
#include "engine/model/typeids.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <fstream>

using KX::ShowFileItem;

namespace {

// Has no return value: a failure shows only as a load.item that stays null. The returns before the
// read also leave the counts at zero.
void readFirstObject(const QString& path, const std::string& magic, ShowFileLoad& load)
{
    KX::BlockFile file;
    if (file.open(KX::nativePath(path), magic, ShowFileItemBytes::containerKeys()) != 1)
        return;
    const int id = file.nextBlock();
    // Has to come before the cast below, which would turn -1 into the type id 4294967295.
    if (id < 0) {
        file.close();
        return;
    }
    // An id for which create() gives no object ends the load here; later blocks are not tried.
    std::unique_ptr<ShowFileItem> item(ShowFileItem::create(static_cast<uint32_t>(id)));
    if (!item) {
        file.close();
        return;
    }
    // The block is left whether or not the read succeeded, and failed() is asked after that, so
    // both answers count towards keeping the object.
    bool read = item->read(file);
    file.leaveBlock();
    // Object readers keep going past a damaged length; what they built from it is not the file.
    read = read && !file.failed();
    // Copied before the file is closed and also after a failed read, because load() reports
    // refusals even when there is no item.
    load.skippedBlocks = file.skippedBlocks();
    load.correctedValues = file.correctedValues();
    // The engine hands over plain strings, so they are translated here at run time; tr() gives
    // back the source text when the catalogue has no entry for it.
    for (const std::string& field : file.correctedFields())
        load.correctedFields << QAbstractItemModel::tr(field.c_str());
    for (const std::string& reason : file.refusalReasons())
        load.refusals << QAbstractItemModel::tr(reason.c_str());
    file.close();
    // On this return the half-built object is freed by its unique_ptr and never reaches the
    // caller.
    if (!read)
        return;
    load.item = std::move(item);
}

// Adapter for the importer's hook, which takes a plain function returning a raw pointer. release()
// gives up ownership, so whoever calls the hook has to take the object over.
KX::LaserObject* systemFontText(const KX::BoundingBox& box, const KX::Vector& colour, const std::string& family,
                                const std::string& text, uint16_t style, uint32_t pointSize)
{
    return KX::systemFontTextObject(box, colour, family, text, style, pointSize).release();
}

// Lets a null palette through, so a failed read stays a null item. The return also converts the
// palette pointer to the base type that load.item holds.
std::unique_ptr<ShowFileItem> named(std::unique_ptr<KX::ColorPalette> palette, const std::string& name)
{
    if (palette)
        palette->setName(name);
    return palette;
}

void importFrames(const QString& path, ShowFileLoad& load)
{
    // The dispatch receives the FRA reader as a callable, which is how the system font hook gets
    // into the import options.
    const KX::FraReader fra = [](std::istream& in, KX::Sequence& animation) {
        KX::FraImportOptions options;
        options.systemFontText = &systemFontText;
        KX::importFRA(in, animation, options);
    };
    KX::ForeignFrameImport imported = KX::importForeignFrameFile(KX::nativePath(path), fra);
    if (!imported.animation) {
        // With an empty title nothing is reported: the load then ends with neither an item nor a
        // message.
        if (!imported.errorTitle.empty())
            load.messages.push_back({ShowFileLoad::MessageKind::Reader,
                                     QAbstractItemModel::tr(imported.errorTitle.c_str()),
                                     QAbstractItemModel::tr(imported.errorText.c_str())});
        return;
    }
    load.item = std::move(imported.animation);
}

} // namespace

// load() compares the result with lower-case literals, and that comparison is case-sensitive.
QString ShowFileLoader::fileSuffix(const QString& fileName)
{
    return QString::fromUtf8(KX::foreignFileSuffix(KX::nativePath(fileName)).c_str());
}

QString ShowFileLoader::fileBaseName(const QString& fileName)
{
    return QString::fromUtf8(KX::foreignFileBaseName(KX::nativePath(fileName)).c_str());
}

// Clamps instead of casting: 4294967296 becomes INT_MAX, where a bare cast to a 32-bit int would
// typically give 0 and pick the wrong plural form.
int ShowFileLoader::pluralCount(uint64_t count)
{
    return count > uint64_t(INT_MAX) ? INT_MAX : int(count);
}

// tr() fills in %n before arg() puts the file name in, so a name containing "%n" stays as it is.
ShowFileLoad::Message ShowFileLoader::lossMessage(const QString& what, uint64_t skippedBlocks)
{
    return {ShowFileLoad::MessageKind::Loss, QAbstractItemModel::tr("File incomplete"),
            QAbstractItemModel::tr("Parts of %1 could not be read and are left out (%n blocks). Saving it again "
                                   "would lose them.",
                                   nullptr, pluralCount(skippedBlocks))
                .arg(what)};
}

// The fields are joined into one text, so "Speed" and "Size" appear as "(Speed, Size)". The list
// can be shorter than the count, since several values may fall in one field.
ShowFileLoad::Message ShowFileLoader::correctionMessage(const QString& what, uint64_t correctedValues,
                                                        const QStringList& fields)
{
    // One arg() for both: a file name holding "%2" is not taken for a place holder.
    return {ShowFileLoad::MessageKind::Loss, QAbstractItemModel::tr("Values out of range"),
            QAbstractItemModel::tr("%1 holds %n values that are not numbers or lie outside the range their "
                                   "editor allows (%2). They were set to the default or the nearest bound.",
                                   nullptr, pluralCount(correctedValues))
                .arg(what, fields.join(QStringLiteral(", ")))};
}

// Shares the Loss kind with the two messages above, so a caller cannot tell the three apart by
// kind.
ShowFileLoad::Message ShowFileLoader::refusalMessage(const QString& what, const QStringList& reasons)
{
    return {ShowFileLoad::MessageKind::Loss, QAbstractItemModel::tr("Objects refused"),
            QAbstractItemModel::tr("%1 holds objects beyond what the program can use; they were left out: %2.")
                .arg(what)
                .arg(reasons.join(QStringLiteral("; ")))};
}

ShowFileLoad ShowFileLoader::load(const QString& path)
{
    ShowFileLoad load;
    const QString checkTitle = QAbstractItemModel::tr("Error loading file");
    const QFileInfo info(path);
    // Goes first because canonicalFilePath() is empty for a path that does not exist; this message
    // therefore names the path as given, and the later ones can use the canonical form.
    if (!info.exists()) {
        load.messages.push_back({ShowFileLoad::MessageKind::FileCheck, checkTitle,
                                 QAbstractItemModel::tr("File %1 does not exist.").arg(path)});
        return load;
    }
    // Catches what exists but is no regular file, such as a directory.
    if (!info.isFile()) {
        load.messages.push_back(
            {ShowFileLoad::MessageKind::FileCheck, checkTitle,
             QAbstractItemModel::tr("%1 is not a valid file.").arg(info.canonicalFilePath())});
        return load;
    }
    if (!info.isReadable()) {
        load.messages.push_back(
            {ShowFileLoad::MessageKind::FileCheck, checkTitle,
             QAbstractItemModel::tr("No Permission to read file %1.").arg(info.canonicalFilePath())});
        return load;
    }

    const QString suffix = fileSuffix(path);
    // toStdString() gives UTF-8, the encoding fileBaseName() decoded from, so names beyond ASCII
    // survive the round trip.
    const std::string baseName = fileBaseName(path).toStdString();
    static const char* const anyMagicSuffixes[] = {"kgc", "kxg", "kxa", "kxs", "kxc", "kac", "kbc",
                                                   "kxpm", "kxf", "kxl", "kpc", "kxd", "kls", "kdl"};
    if (suffix == QLatin1String("kxp")) {
        readFirstObject(path, "KXPA", load);
    } else if (suffix == QLatin1String("mt2")) {
        readFirstObject(path, "MT2 ", load);
        // The object takes the file's name only if its second child has none. The count is tested
        // first so that child(1) exists; the raw pointer is only a view, load.item stays the
        // owner.
        ShowFileItem* item = load.item.get();
        if (item && item->childCount() >= 2 && item->child(1)->name().empty())
            item->setName(baseName);
    } else if (std::any_of(std::begin(anyMagicSuffixes), std::end(anyMagicSuffixes),
                           [&](const char* s) { return suffix == QLatin1String(s); })) {
        readFirstObject(path, std::string(), load);
    } else if (suffix == QLatin1String("rcb") || suffix == QLatin1String("pal") ||
               suffix == QLatin1String("rgb") || suffix == QLatin1String("hep")) {
        // Binary mode keeps the bytes as stored; text mode on Windows would convert line ends.
        std::ifstream in(KX::nativePath(path), std::ios::binary);
        // An rcb palette keeps the name its reader gave it, while the other three formats are
        // named after the file.
        if (suffix == QLatin1String("rcb"))
            load.item = KX::ColorPalette::readKxbPalette(in);
        else if (suffix == QLatin1String("pal"))
            load.item = named(KX::ColorPalette::readPal(in), baseName);
        else if (suffix == QLatin1String("rgb"))
            load.item = named(KX::ColorPalette::readRgb(in), baseName);
        else
            load.item = named(KX::ColorPalette::readHeScanPalette(in), baseName);
    } else if (suffix == QLatin1String("ggr")) {
        std::unique_ptr<KX::Gradient> gradient = KX::Gradient::readGimpGradient(KX::nativePath(path));
        // A null result is replaced by a default gradient, so a ggr file gives an item in either
        // case.
        if (!gradient)
            gradient = std::make_unique<KX::Gradient>();
        gradient->setName(baseName);
        load.item = std::move(gradient);
    } else if (suffix == QLatin1String("wav") || suffix == QLatin1String("mlf")) {
        // The file's content is not opened here: the new animation gets only its name from it.
        load.item = KX::newAnimation(baseName);
    } else if (KX::foreignFrameFormatForSuffix(suffix.toStdString()) != KX::ForeignFrameFormat::Unknown &&
               suffix != QLatin1String("svgz")) {
        // Reached only by suffixes that no branch above has taken. An svgz file is kept out even
        // if the dispatch knows a format for it, and so loads nothing.
        importFrames(path, load);
    }
    // "lds" and every other suffix load nothing.
    // First what was refused, also when nothing was left to load: the reason says why the file
    // was not read, and the counts after it are of what was kept.
    if (!load.refusals.isEmpty())
        load.messages.push_back(refusalMessage(path, load.refusals));
    // Losses and corrections are told only along with an item: without one there is nothing that a
    // later save could damage.
    if (load.item && load.skippedBlocks > 0)
        load.messages.push_back(lossMessage(path, load.skippedBlocks));
    if (load.item && load.correctedValues > 0)
        load.messages.push_back(correctionMessage(path, load.correctedValues, load.correctedFields));
    return load;
}

// True means only that the suffix is listed for the type; what load() makes of the file is decided
// by its own branches. The match is case-sensitive, so "PAL" is not taken for "pal".
bool ShowFileLoader::acceptsFileSuffix(const QString& suffix, uint32_t typeId)
{
    static const QStringList animationSuffixes = {"mt2", "mot", "pho", "ulf", "ani", "fra", "mlf", "ltf", "pic",
                                                  "ild", "lds", "cat", "heb", "svg", "svg.gz", "qzr", "kxa"};
    // The same set as above without "pic": a pic file may be dropped on a Sequence, Frames or
    // Frame, but not on a SequenceFolder.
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
    case T::Gradient:
        // A gradient row takes a gradient file as it takes a dragged gradient: it is replaced.
        return suffix == QLatin1String("ggr") || suffix == QLatin1String("kxg");
    // Types without a list take no file at all.
    default:
        return false;
    }
}
