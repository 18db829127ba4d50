// The generic save and open of every document kind, and the reading of the program's own
// document files.

#include "app/shell/vantorelmain.h"

#include "app/shell/containerkeys.h"
#include "app/shell/documentkinds.h"
#include "app/showtree/showfileloader.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/showfileitem.h"
#include "engine/model/typeids.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <memory>

namespace {

// The wait cursor while a file loads, where there is a cursor to set.
class WaitCursor
{
  public:
    // Setting the cursor on construction and restoring it in the destructor covers each way out of
    // a scope, including the continue statements in the loading loop of openItemFiles.
    WaitCursor() { set(); }
    ~WaitCursor() { restore(); }
    void set()
    {
        // Qt keeps override cursors on a stack, so each one set needs exactly one restore. The
        // m_set test makes a second set() do nothing. The cast yields null when the application
        // object is missing or is a plain QCoreApplication, and then no cursor is touched.
        if (!m_set && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            m_set = true;
        }
    }
    void restore()
    {
        // Only a cursor set by this object is taken off the stack. After an early restore() the
        // destructor finds m_set false and leaves other cursors alone.
        if (m_set) {
            QApplication::restoreOverrideCursor();
            m_set = false;
        }
    }

  private:
    bool m_set = false;
};

} // namespace

// The static form, for use without a controller: the data folder comes in as a parameter. kind
// goes in as the key for DocumentKinds and comes out as the stored type, so a second call with the
// same variable would look up the stored type instead. For an unknown kind it returns false and
// leaves all outputs as they were.
bool VantorelMain::fileKindInfo(uint32_t& kind, QString& folderKey, QString& defaultFolder, QString& label,
                                QString& extension, std::string& magic, const QString& dataFolder)
{
    const DocumentKind* entry = DocumentKinds::find(kind);
    if (!entry)
        return false;
    folderKey = QString::fromLatin1(entry->folderKey);
    defaultFolder = dataFolder + QDir::separator() + QString::fromLatin1(entry->folderName);
    // The table holds the source text; it is translated at each call, so the label follows the
    // language in use at that moment.
    label = tr(entry->label);
    extension = QString::fromLatin1(entry->extension);
    magic = entry->magic;
    // Written last, after the lookup has used the old value. The open methods later compare this
    // stored type with the typeId of the loaded object.
    kind = entry->storedType;
    return true;
}

bool VantorelMain::fileKindInfo(uint32_t& kind, QString& folderKey, QString& defaultFolder, QString& label,
                                QString& extension, std::string& magic) const
{
    return fileKindInfo(kind, folderKey, defaultFolder, label, extension, magic, m_dataFolder);
}

QString VantorelMain::openFilter(uint32_t storedType, const QString& label, const QString& extension)
{
    // The extension carries its own dot, so an extension ".abc" gives the pattern "*.abc". The two
    // semicolons below are Qt's separator between filters. storedType has to be the value that
    // fileKindInfo put into kind, not the one it was given.
    QString filter = tr("Vantorel %1 (*%2)").arg(label, extension);
    // The loader reads GIMP gradients as gradients, so the open dialog offers them by name.
    if (storedType == KX::TypeId::Gradient)
        filter += QStringLiteral(";;") + tr("GIMP Gradient (*.ggr)");
    return filter;
}

QString VantorelMain::rememberedFolder(const QString& key, const QString& defaultFolder) const
{
    // With no entry under the key the default folder is the result, so a first use also creates
    // it. mkpath on a folder that already exists changes nothing.
    const QString folder = m_settings->value(key, defaultFolder).toString();
    // Only the default folder is made; a remembered folder elsewhere is the user's.
    if (folder == defaultFolder)
        QDir().mkpath(folder);
    return folder;
}

VantorelMain::WriteResult VantorelMain::writeItem(const KX::ShowFileItem& item, const QString& path,
                                                  const std::string& magic)
{
    KX::BlockFile file;
    // Nothing is shown to the user here: the caller turns the two kinds of failure into its own
    // message. NotCreated means that not a single block of the item was written.
    if (file.create(KX::nativePath(path), magic, ContainerKeys::provider()) < 0)
        return WriteResult::NotCreated;
    // An optional hook of the environment; it has to run after create() and before the first block
    // is written.
    if (m_environment.prepareWriter)
        m_environment.prepareWriter(file);
    item.write(file);
    // The container writes beside the target and renames only after every write, the flush and
    // the close succeeded, so a failure leaves the old file as it was.
    return file.close() == 0 ? WriteResult::Written : WriteResult::WriteFailed;
}

// fileName goes in as the document's present file and is changed only after a successful save.
// With a name given and no forced dialog the item is written there without asking. A null item, an
// unknown kind and a cancelled dialog return false without a message.
bool VantorelMain::saveItemToFile(KX::ShowFileItem* item, uint32_t kind, QString& fileName, bool forceDialog,
                                  QWidget* parent)
{
    QString folderKey, defaultFolder, label, extension;
    std::string magic;
    if (!item || !fileKindInfo(kind, folderKey, defaultFolder, label, extension, magic))
        return false;
    const QString folder = rememberedFolder(folderKey, defaultFolder);
    const QString errorTitle = tr("Error saving %1 to file").arg(label);

    QString name = fileName;
    if (fileName.isEmpty() || forceDialog) {
        QString suggested = fileName;
        if (suggested.isEmpty()) {
            const QString itemName = QString::fromStdString(item->name());
            // An item without a name suggests just the folder, so the dialog does not open with a
            // bare extension as the file name.
            suggested = itemName.isEmpty() ? folder : folder + QDir::separator() + itemName + extension;
        }
        name = m_prompt->saveFileName(parent, tr("Save %1 to File").arg(label), suggested,
                                      tr("Vantorel %1 (*%2)").arg(label, extension));
        if (name.isNull())
            return false;
        if (!name.endsWith(extension, Qt::CaseInsensitive))
            name += extension;
        if (name.size() <= 4) {
            m_prompt->critical(parent, errorTitle, tr("Invalid Filename."));
            return false;
        }
    }

    // A copy, not a reference, because the item may be renamed below and the old name must still
    // be there to put back.
    const std::string oldName = item->name();
    // The source text counts too: the show may have been named under another language.
    if (item->typeId() == int(KX::TypeId::Show) &&
        (oldName == "New Composition" || oldName == tr("New Composition").toUtf8().toStdString()))
        item->setName(ShowFileLoader::fileBaseName(name).toUtf8().toStdString());
    const WriteResult result = writeItem(*item, name, magic);
    if (result != WriteResult::Written) {
        // A failed save changes nothing: not the file, the name, the item or the folder.
        if (item->name() != oldName)
            item->setName(oldName);
        m_prompt->critical(parent, errorTitle,
                           result == WriteResult::NotCreated ? tr("Could not open file for writing.")
                                                             : tr("Could not write the file."));
        return false;
    }
    // The folder without the file name: "/a/b/x.abc" is remembered as "/a/b".
    m_settings->setValue(folderKey, QFileInfo(name).absolutePath());
    fileName = name;
    return true;
}

// The returned object belongs to the caller. Null means cancelled, unknown kind, missing file or
// unreadable file, and in those cases neither fileName nor the remembered folder changes.
KX::ShowFileItem* VantorelMain::openItemFile(uint32_t kind, QString& fileName, QWidget* parent)
{
    QString folderKey, defaultFolder, label, extension;
    std::string magic;
    if (!fileKindInfo(kind, folderKey, defaultFolder, label, extension, magic))
        return nullptr;
    const QString folder = rememberedFolder(folderKey, defaultFolder);
    const QString name = m_prompt->openFileName(parent, tr("Open %1").arg(label), folder, openFilter(kind, label, extension));
    if (name.isNull() || name.isEmpty())
        return nullptr;
    const QString errorTitle = tr("Error loading %1").arg(label);
    if (!QFileInfo::exists(name)) {
        m_prompt->critical(parent, errorTitle, tr("File not found!"));
        return nullptr;
    }
    std::unique_ptr<KX::ShowFileItem> item;
    {
        // The inner block ends the wait cursor before the error message below can open.
        WaitCursor wait;
        item.reset(loadItemFile(name, false));
    }
    // A file holding another kind of object is no document of this kind; the callers cast.
    if (!item || uint32_t(item->typeId()) != kind) {
        m_prompt->critical(parent, errorTitle, tr("Could not read file!"));
        return nullptr;
    }
    m_settings->setValue(folderKey, QFileInfo(name).absolutePath());
    // The canonical path has links and ".." resolved, so one file gets one name whichever way it
    // was reached. The remembered folder above stays as the user chose it.
    fileName = QFileInfo(name).canonicalFilePath();
    return item.release();
}

// Each returned object belongs to the caller. A file that fails is reported and skipped: of three
// names with the second missing, the first and third are returned in that order. An empty list can
// mean a cancelled dialog or that none could be loaded.
std::vector<KX::ShowFileItem*> VantorelMain::openItemFiles(uint32_t kind, QString& fileName, QWidget* parent)
{
    std::vector<KX::ShowFileItem*> items;
    QString folderKey, defaultFolder, label, extension;
    std::string magic;
    if (!fileKindInfo(kind, folderKey, defaultFolder, label, extension, magic))
        return items;
    const QString folder = rememberedFolder(folderKey, defaultFolder);
    const QStringList names =
        m_prompt->openFileNames(parent, tr("Open %1").arg(label), folder, openFilter(kind, label, extension));
    if (names.isEmpty())
        return items;
    const QString errorTitle = tr("Error loading %1").arg(label);
    {
        WaitCursor wait;
        for (const QString& name : names) {
            const QString shown = QFileInfo(name).fileName();
            if (!QFileInfo::exists(name)) {
                // The normal cursor returns while the message waits for an answer, and the wait
                // cursor comes back for the remaining files.
                wait.restore();
                m_prompt->critical(parent, errorTitle, tr("File \"%1\" not found.").arg(shown));
                wait.set();
                continue;
            }
            // Held in a unique_ptr until it is accepted, so an object of the wrong type is deleted
            // at the continue.
            std::unique_ptr<KX::ShowFileItem> item(loadItemFile(name, false));
            if (!item || uint32_t(item->typeId()) != kind) {
                wait.restore();
                m_prompt->critical(parent, errorTitle, tr("File \"%1\" could not be read.").arg(shown));
                wait.set();
                continue;
            }
            items.push_back(item.release());
        }
    }
    // The first name is remembered whether or not it loaded.
    m_settings->setValue(folderKey, QFileInfo(names.first()).absolutePath());
    fileName = QFileInfo(names.first()).canonicalFilePath();
    return items;
}

KX::ShowFileItem* VantorelMain::loadItemFile(const QString& path, bool quiet) const
{
    // The result becomes the caller's: both open methods put it into a unique_ptr at once.
    return m_model->loadFile(path, quiet);
}
