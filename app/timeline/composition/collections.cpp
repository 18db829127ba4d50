/*
 * Loads, saves and replaces the animation or pattern collection of a composition through one code
 * path for both sides. A Side picks a fixed set of type id, file names and texts, and the methods
 * take whatever differs between the sides from it. Loading from a file and setting to a source
 * both end in the model's modifyItem, which receives a complete new collection. Setting to the
 * default runs defaultCollection and then setTo. defaultCollection looks first for the file that
 * saveAsDefault writes and turns to the built-in resource only when that file does not exist.
 */
#include "app/timeline/composition/collections.h"

#include "app/showtree/showfileitembytes.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"
#include "app/timeline/composition/compositioncontroller.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/showfileitem.h"
#include "engine/model/typeids.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <vector>

namespace TimeLine {

namespace T = KX::TypeId;

namespace {

// The values that tell the two sides apart.
struct SideTexts
{
    // Serves both as the type of the collection object and as the document kind given to the
    // controller's open.
    uint32_t type;
    const char* loadedName;  // translated
    // Compared with the name found in a built-in file and given to the collection by setTo, so it
    // must stay untranslated.
    const char* folderName;  // as written
    const char* defaultFile;
    const char* suffix;
    const char* magic;
    const char* loadText;
    const char* setText;
    const char* emptyTitle;
    const char* emptyText;
};

const SideTexts& textsOf(Collections::Side side)
{
    // The initialisers follow the member order of SideTexts. QT_TRANSLATE_NOOP only marks a string
    // for translation and leaves it as it is; the lookup happens at each use, so these statics do
    // not freeze the language of the first call. The context must stay the one that Collections
    // declares for tr(), or the lookups miss.
    static const SideTexts animations = {
        T::SequenceFolder,
        QT_TRANSLATE_NOOP("TimeLine::TimeLineEditor", "Animations"),
        "Animations",
        "default.kac",
        ".kac",
        "KXAC",
        QT_TRANSLATE_NOOP("TimeLine::TimeLineEditor", "Load Animation Collection from file"),
        QT_TRANSLATE_NOOP("TimeLine::TimeLineEditor", "Set Animations to "),
        QT_TRANSLATE_NOOP("TimeLine::TimeLineEditor", "Save Animation Collection Error"),
        QT_TRANSLATE_NOOP("TimeLine::TimeLineEditor", "Animation Collection is empty."),
    };
    static const SideTexts patterns = {
        T::Patterns,
        QT_TRANSLATE_NOOP("TimeLine::TimeLineEditor", "Patterns"),
        "Patterns",
        "default.kpc",
        ".kpc",
        "KXPC",
        QT_TRANSLATE_NOOP("TimeLine::TimeLineEditor", "Load Pattern Collection from file"),
        QT_TRANSLATE_NOOP("TimeLine::TimeLineEditor", "Set Patterns to "),
        QT_TRANSLATE_NOOP("TimeLine::TimeLineEditor", "Save Pattern Collection Error"),
        QT_TRANSLATE_NOOP("TimeLine::TimeLineEditor", "Pattern Collection is empty."),
    };
    return side == Collections::Side::Animations ? animations : patterns;
}

using KX::isOfType;

// The built-in file of a language without its own names its folder and its demo pattern in
// English; a new composition shows them as a language's own file does. Pattern clips find their
// pattern in the composition they are part of, so no name here is a key kept elsewhere.
void nameInTheLanguage(KX::ShowFileItem& folder)
{
    const bool patterns = folder.typeId() == int(T::Patterns);
    const SideTexts& texts = textsOf(patterns ? Collections::Side::Patterns : Collections::Side::Animations);
    // This is a free function without the class's tr(), so the context is spelled out.
    const auto shown = [](const char* name) {
        return QCoreApplication::translate("TimeLine::TimeLineEditor", name).toStdString();
    };
    // Only the exact English name is replaced; a file that already carries its language's own name
    // keeps it.
    if (folder.name() == texts.folderName)
        folder.setName(shown(texts.loadedName));
    static const char* const demoPattern = QT_TRANSLATE_NOOP("TimeLine::TimeLineEditor", "Demo Pattern");
    if (!patterns)
        return;
    // Looks at direct children only, and renames each one that has the demo name.
    for (KX::ShowFileItem* child : folder.children()) {
        if (child->name() == demoPattern)
            child->setName(shown(demoPattern));
    }
}

} // namespace

Collections::Collections(ShowFileModel& model, UserPrompt& prompt, QWidget* dialogParent,
                         CompositionController& controller, QSettings& settings)
    : m_model(model), m_prompt(prompt), m_dialogParent(dialogParent), m_controller(controller), m_settings(settings)
{
}

QString Collections::userDataFolder()
{
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    // An empty first entry counts as no location. The fallback for home "/home/u" and application
    // "app" is "/home/u/.app".
    if (!locations.isEmpty() && !locations.first().isEmpty())
        return locations.first();
    return QDir::homePath() + QDir::separator() + QLatin1Char('.') + QCoreApplication::applicationName();
}

QString Collections::userDefaultPath(Side side)
{
    return userDataFolder() + QDir::separator() + QStringLiteral("defaults") + QDir::separator() +
           QLatin1String(textsOf(side).defaultFile);
}

QString Collections::builtInDefaultPath(Side side) const
{
    const QString suffix = QLatin1String(textsOf(side).suffix);
    const QString language = m_settings.value(QStringLiteral("language"), QString()).toString();
    // For language "de" and the animations side this gives
    // ":/res/defaults_demo/sysdefault_de.kac". If that resource does not exist, the result is
    // ":/res/defaults_demo/sysdefault.kac".
    const QString own = QStringLiteral(":/res/defaults_demo/sysdefault_") + language + suffix;
    // A language code that would leave the folder names none of the program's resources.
    if (!language.isEmpty() && !language.contains(QLatin1Char('/')) && QFile::exists(own))
        return own;
    return QStringLiteral(":/res/defaults_demo/sysdefault") + suffix;
}

uint32_t Collections::typeOf(Side side)
{
    return textsOf(side).type;
}

std::unique_ptr<KX::ShowFileItem> Collections::defaultCollection(Side side)
{
    const SideTexts& texts = textsOf(side);
    // The result is always this fresh folder; what is read below is copied into it. Failures after
    // this point therefore return an empty collection, and null means only that the type could not
    // be created.
    std::unique_ptr<KX::ShowFileItem> folder(KX::ShowFileItem::create(texts.type));
    if (!folder)
        return nullptr;
    const QString path = userDefaultPath(side);
    // The mere existence of the user's file decides: when it cannot be read, the built-in
    // collection is not tried in its place.
    if (QFileInfo::exists(path)) {
        std::unique_ptr<KX::ShowFileItem> loaded(m_model.loadFile(path, false));
        if (isOfType(loaded.get(), texts.type)) {
            // The links go back to names before the copy, because the loaded object is destroyed
            // at the end of this block and the folder lives on.
            loaded->unresolveLinks();
            folder->assignAll(*loaded);
            folder->setName(tr(texts.loadedName).toStdString());
            folder->unresolveLinks();
        } else if (loaded) {
            m_prompt.critical(m_dialogParent, tr("Error loading %1").arg(QFileInfo(path).fileName()),
                              tr("Could not read file!"));
        }
        return folder;
    }
    QFile resource(builtInDefaultPath(side));
    if (!resource.open(QIODevice::ReadOnly))
        return folder;
    // The resource may hold either a plain run of items or a complete document file. The item
    // reader is tried first, and an empty result leads to the second way.
    const QByteArray bytes = resource.readAll();
    std::vector<std::unique_ptr<KX::ShowFileItem>> objects;
    // Each raw pointer gets an owner at once. Only the first object is used below; the others are
    // freed with the vector.
    for (KX::ShowFileItem* item : ShowFileModel::readItemsFromBytes(bytes))
        objects.emplace_back(item);
    if (objects.empty()) {
        // A document file with its kind's magic: read as the loader reads files.
        QTemporaryDir dir;
        // Declared after the temporary folder, so it is destroyed, and the file closed, before the
        // folder is removed.
        QFile copy(dir.filePath(QStringLiteral("default") + QLatin1String(texts.suffix)));
        if (dir.isValid() && copy.open(QIODevice::WriteOnly) && copy.write(bytes) == bytes.size()) {
            // Closing flushes the buffered bytes; without it the loader could read a file that is
            // still incomplete.
            copy.close();
            if (KX::ShowFileItem* item = m_model.loadFile(copy.fileName(), true))
                objects.emplace_back(item);
        }
    }
    // An object of another type is dropped without a message, and the folder stays empty.
    if (!objects.empty() && isOfType(objects.front().get(), texts.type)) {
        folder->assignAll(*objects.front());
        nameInTheLanguage(*folder);
    }
    return folder;
}

void Collections::loadCollection(Side side, KX::ShowFileItem* collection)
{
    if (!collection)
        return;
    const SideTexts& texts = textsOf(side);
    QString fileName;
    // The controller's open refuses a file that holds another kind of object.
    std::unique_ptr<KX::ShowFileItem> loaded(m_controller.openItemFile(texts.type, fileName));
    if (!loaded)
        return;
    if (!isOfType(loaded.get(), texts.type)) {
        m_prompt.critical(m_dialogParent, tr("Error loading %1").arg(QFileInfo(fileName).fileName()),
                          tr("Could not read file!"));
        return;
    }
    loaded->setName(tr(texts.loadedName).toStdString());
    // Ownership leaves this method here; the early returns above free the loaded object.
    m_model.modifyItem(collection, loaded.release(), true, tr(texts.loadText));
}

void Collections::saveCollectionAs(Side side, KX::ShowFileItem* collection)
{
    if (!collection)
        return;
    const SideTexts& texts = textsOf(side);
    // An empty collection is refused before any file dialog appears.
    if (collection->childCount() == 0) {
        m_prompt.critical(m_dialogParent, tr(texts.emptyTitle), tr(texts.emptyText));
        return;
    }
    QString path;
    // The path starts empty and asking is forced, so the user always picks the file. The kind
    // comes from the collection itself; the side only chooses the messages.
    m_controller.saveItemToFile(collection, uint32_t(collection->typeId()), path, true);
}

void Collections::setTo(Side side, KX::ShowFileItem* collection, const KX::ShowFileItem& source)
{
    if (!collection)
        return;
    const SideTexts& texts = textsOf(side);
    // Works on a clone, so the source stays untouched and can keep its own name for the text
    // below.
    std::unique_ptr<KX::ShowFileItem> copy(source.clone());
    if (!copy)
        return;
    copy->setName(texts.folderName);
    m_model.modifyItem(collection, copy.release(), true,
                       tr(texts.setText) + QString::fromStdString(source.name()));
}

void Collections::setToDefault(Side side, KX::ShowFileItem* collection)
{
    // Checked here as well as in setTo, so that no default is built, and no read error shown, for
    // nothing.
    if (!collection)
        return;
    std::unique_ptr<KX::ShowFileItem> built = defaultCollection(side);
    if (!built)
        return;
    // This name ends up in the step's text, "Set Animations to default"; setTo then names the copy
    // after the side's folder.
    built->setName("default");
    setTo(side, collection, *built);
}

bool Collections::saveAsDefault(Side side, KX::ShowFileItem* collection)
{
    const QString folder = userDataFolder() + QDir::separator() + QStringLiteral("defaults");
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
    if (!collection)
        return false;
    KX::BlockFile file;
    // The path in the platform's file name encoding; the container writes beside it and renames.
    if (file.create(KX::nativePath(userDefaultPath(side)), textsOf(side).magic, ShowFileItemBytes::containerKeys()) <
        0) {
        m_prompt.critical(m_dialogParent, tr("Save File Error"), tr("Could not open file for writing."));
        return false;
    }
    collection->write(file);
    // The write above returns nothing that is checked, so the result of close decides whether the
    // default counts as written.
    if (file.close() != 0) {
        m_prompt.critical(m_dialogParent, tr("Save File Error"), tr("Could not write the file."));
        return false;
    }
    return true;
}

} // namespace TimeLine
