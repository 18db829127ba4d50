#include "app/widgets/laserfonts/laserfontlibrary.h"

#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/sequencefolder.h"
#include "engine/model/laserfont.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

QFileInfoList fontFiles(const QString& folder)
{
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryInfoList(QStringList{QStringLiteral("*.kxf")},
                                      QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
}

// The font animation of a file's first object, taken over; null when it holds none.
KX::Sequence* unwrapFont(KX::ShowFileItem* candidate)
{
    if (auto* wrapper = dynamic_cast<KX::LaserFont*>(candidate)) {
        KX::ShowFileItem* inner = wrapper->childCount() > 0 ? wrapper->child(0) : nullptr;
        if (inner)
            wrapper->takeChild(inner);
        delete wrapper;
        candidate = inner;
    }
    if (auto* font = dynamic_cast<KX::Sequence*>(candidate))
        return font;
    delete candidate;
    return nullptr;
}

void addFont(KX::ShowFileItem& library, KX::Sequence* font, const QFileInfo& file)
{
    // The name is the part before the first dot, so "a.b.kxf" is font "a".
    font->setName(file.fileName().section(QLatin1Char('.'), 0, 0).toStdString());
    library.appendChild(font);
    font->resolveLinks();
}

} // namespace

QString builtInLaserFontFolder()
{
    return QStringLiteral(":/res/defaults_demo/fonts");
}

QString applicationLaserFontFolder()
{
    const QString sep = QDir::separator();
    return QCoreApplication::applicationDirPath() + sep + QStringLiteral("..") + sep + QStringLiteral("Resources") +
           sep + QStringLiteral("fonts");
}

QString userLaserFontFolder()
{
    const QStringList data = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : data.first() + QDir::separator() + QStringLiteral("fonts");
}

KX::ShowFileItem* loadLaserFontLibrary(bool builtInOnly, ShowFileModel* model)
{
    return loadLaserFontLibrary(builtInOnly, model,
                                {builtInLaserFontFolder(), applicationLaserFontFolder(), userLaserFontFolder()});
}

KX::ShowFileItem* loadLaserFontLibrary(bool builtInOnly, ShowFileModel* model, const LaserFontFolders& folders)
{
    auto* library = new KX::SequenceFolder;
    for (const QFileInfo& file : fontFiles(folders.builtIn)) {
        QFile in(file.filePath());
        if (!in.open(QIODevice::ReadOnly))
            continue;
        std::vector<KX::ShowFileItem*> items = ShowFileModel::readItemsFromBytes(in.readAll());
        if (items.empty())
            continue;
        if (KX::Sequence* font = unwrapFont(items.front()))
            addFont(*library, font, file);
        for (size_t i = 1; i < items.size(); ++i)
            delete items[i];
    }
    if (builtInOnly || !model)
        return library;
    for (const QString& folder : {folders.application, folders.user}) {
        for (const QFileInfo& file : fontFiles(folder)) {
            KX::ShowFileItem* loaded = model->loadFile(file.absoluteFilePath(), false);
            if (!loaded)
                continue;
            if (KX::Sequence* font = unwrapFont(loaded))
                addFont(*library, font, file);
        }
    }
    return library;
}
