// The installation's projector and lighting setups: loaded into the document root at start,
// saved at the end.

#include "app/shell/vantorelmain.h"

#include "app/shell/languagechoice.h"
#include "app/showtree/showfileloader.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"
#include "engine/io/artnet/artnetnode.h"
#include "engine/io/artnetsettings.h"
#include "engine/lighting/output/fixturemanager.h"
#include "engine/lighting/preset.h"
#include "engine/model/projectors.h"
#include "engine/model/typeids.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/laserdevice.h"
#include "engine/output/projector/projector.h"
#include "engine/output/projector/projectorlookups.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <memory>

namespace {

// The built-in setup of a language without its own file names its projector in English; a first
// start names it as the projector window's Add Projector does in the interface language.
void nameBuiltInProjectors(KX::Projectors& section)
{
    // The text belongs to the translation context of another class, so it is looked up under that
    // context by name instead of with tr().
    const std::string shown =
        QCoreApplication::translate("Settings::MappingDialog", "Projector 1").toStdString();
    for (KX::ShowFileItem* child : section.children()) {
        // Only the exact built-in name is replaced; a projector with another name keeps it.
        if (child->typeId() == int(KX::TypeId::Projector) && child->name() == "Projector 1")
            child->setName(shown);
    }
}

// Beside the file, with the day in its name, and a number when that name is taken:
// "default (damaged 2026-12-27).kxpm".
QString damagedCopyPath(const QString& path)
{
    const QFileInfo info(path);
    // The parenthesis stays open so that a number can still go inside it. For "default.kxpm" on
    // 2026-12-27 the first candidate is "default (damaged 2026-12-27).kxpm", and if that exists
    // the next is "default (damaged 2026-12-27 2).kxpm". completeBaseName and suffix split at the
    // last dot, so a name with several dots loses nothing.
    const QString stem = info.absolutePath() + QDir::separator() + info.completeBaseName() +
                         QStringLiteral(" (damaged ") + QDate::currentDate().toString(Qt::ISODate);
    const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    QString candidate = stem + QStringLiteral(")") + suffix;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = stem + QStringLiteral(" ") + QString::number(n) + QStringLiteral(")") + suffix;
    return candidate;
}

// The first object of a container held in memory (a built-in setup), or null.
std::unique_ptr<KX::ShowFileItem> firstItemOfBytes(const QByteArray& bytes)
{
    // The built-in setups are the program's own; a count of skipped blocks would be its fault.
    std::vector<KX::ShowFileItem*> items = ShowFileModel::readItemsFromBytes(bytes);
    // The reader hands over raw pointers that are owned here. The first goes into the unique_ptr
    // and the loop, starting at 1, deletes the others.
    std::unique_ptr<KX::ShowFileItem> first(items.empty() ? nullptr : items.front());
    for (size_t i = 1; i < items.size(); ++i)
        delete items[i];
    return first;
}

} // namespace

QString VantorelMain::projectorSetupPath() const
{
    // Loading and saving both take the path from here, so the setup is read back from where it was
    // written.
    return m_dataFolder + QDir::separator() + QStringLiteral("Projector Mappings") + QDir::separator() +
           QStringLiteral("default.kxpm");
}

QString VantorelMain::lightingSetupPath() const
{
    return m_dataFolder + QDir::separator() + QStringLiteral("Projector Settings") + QDir::separator() +
           QStringLiteral("lighting.kls");
}

// A missing file gives null with damaged false. A complete one gives the object with damaged
// false, an incomplete one the object with damaged true, and an unreadable one or one of another
// type null with damaged true. The caller keeps the flag until saving, where it decides whether
// the user is asked first.
std::unique_ptr<KX::ShowFileItem> VantorelMain::loadSetupFile(const QString& path, int typeId, bool& damaged)
{
    damaged = false;
    // A setup not saved yet is no damage: nothing is said about a missing file.
    if (!QFileInfo::exists(path))
        return nullptr;
    ShowFileLoad load = ShowFileLoader::load(path);
    // A file that holds something else is no setup, and as good as unreadable.
    if (load.item && load.item->typeId() != typeId)
        load.item.reset();
    // Objects refused and values brought into range are told with the file's name, whatever
    // else happened to the load; the refusal first, as the corrections are of what was kept.
    if (!load.refusals.isEmpty()) {
        const ShowFileLoad::Message message =
            ShowFileLoader::refusalMessage(QDir::toNativeSeparators(path), load.refusals);
        m_prompt->critical(nullptr, message.title, message.text);
    }
    if (load.item && load.correctedValues > 0) {
        const ShowFileLoad::Message message = ShowFileLoader::correctionMessage(
            QDir::toNativeSeparators(path), load.correctedValues, load.correctedFields);
        m_prompt->warning(nullptr, message.title, message.text);
    }
    // The explicit move is needed because load.item is a member of a local object, which a return
    // statement does not move by itself.
    if (load.item && load.skippedBlocks == 0)
        return std::move(load.item);
    damaged = true;
    const QString title = tr("Damaged Setup");
    if (load.item) {
        // tr() picks the plural form and fills in %n first, and arg() puts in the path afterwards,
        // so a "%n" within the path stays as it is.
        m_prompt->critical(nullptr, title,
                           tr("%1 could not be read completely: %n blocks of it are left out. The file stays as it "
                              "is unless you choose to save over it.",
                              nullptr, ShowFileLoader::pluralCount(load.skippedBlocks))
                               .arg(QDir::toNativeSeparators(path)));
    } else {
        m_prompt->critical(nullptr, title,
                           tr("%1 could not be read. The file stays as it is unless you choose to save over it.")
                               .arg(QDir::toNativeSeparators(path)));
    }
    return std::move(load.item);
}

// Asked only when the setup was found damaged at loading. True means that the caller may write. A
// file that has gone since then needs neither question nor copy.
bool VantorelMain::mayReplaceSetupFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    // The name is chosen before the question, so the user agrees to the very name that the copy
    // then gets.
    const QString copy = damagedCopyPath(path);
    const QMessageBox::StandardButton answer = m_prompt->question(
        nullptr, tr("Save Damaged Setup?"),
        tr("%1 was damaged when it was read. Save the current setup over it? The damaged file is "
           "kept as %2.")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(copy)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return false;
    // The copy is made before anything is written over the file. QFile::copy does not overwrite,
    // so if the chosen name has been taken in the meantime it fails and the setup is not replaced.
    if (!QFile::copy(path, copy)) {
        m_prompt->critical(nullptr, tr("Save Setup Error"),
                           tr("Could not keep a copy of %1; it is not replaced.").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

void VantorelMain::loadProjectorSetup()
{
    KX::Projectors* section = projectorsSection();
    if (!section)
        return;
    // This also sets m_projectorSetupDamaged, which saveProjectorSetup reads. An unreadable file
    // falls back to the built-in setup below with the flag still set, so the user is asked before
    // that file is replaced.
    std::unique_ptr<KX::ShowFileItem> loaded =
        loadSetupFile(projectorSetupPath(), section->typeId(), m_projectorSetupDamaged);
    bool builtIn = false;
    if (!loaded) {
        const QString language = LanguageChoice::storedLanguage(*m_settings);
        QString resource = QStringLiteral(":/res/defaults_demo/sysdefault_") + language + QStringLiteral(".kxpm");
        // A stored language "de" looks for "sysdefault_de.kxpm"; without such a resource the
        // general one is used.
        if (!QFile::exists(resource))
            resource = QStringLiteral(":/res/defaults_demo/sysdefault.kxpm");
        QFile file(resource);
        if (file.open(QIODevice::ReadOnly))
            loaded = firstItemOfBytes(file.readAll());
        // Without a usable built-in setup the section stays as it was, and nothing is named,
        // linked or connected.
        if (!loaded || loaded->typeId() != section->typeId())
            return;
        builtIn = true;
    }
    // The section object itself stays in the document and only takes over the contents.
    section->assignAll(*loaded);
    loaded.reset();
    if (builtIn)
        nameBuiltInProjectors(*section);
    // Set after assignAll, so the name follows the interface language whatever the loaded setup
    // was called. The links are resolved last, once the contents are in place.
    section->setName(tr("Projectors").toStdString());
    section->resolveLinks();
    // The numbered virtual lasers the program gave further projectors come back with them.
    if (KX::DeviceRegistry* registry = KX::DeviceRegistry::instance())
        KX::ProjectorLookups::registerNamedVirtualLasers(*section, *registry);
    // Only a built-in setup leads to the questions about devices; a setup of the user's own is
    // taken as it was saved.
    if (builtIn)
        connectProjectorDevices();
}

// Offers the unused lasers to the unconnected projectors, in the order of both lists. With devices
// A, B and C, and the first of three projectors on A, the second is asked about B. After Yes the
// third is asked about C, after No it is asked about B again.
void VantorelMain::connectProjectorDevices()
{
    KX::DeviceRegistry* registry = KX::DeviceRegistry::instance();
    KX::Projectors* section = projectorsSection();
    if (!registry || !section)
        return;
    // The devices are searched for anew first, so the list below holds what is connected now.
    registry->refreshDevices();
    KX::ProjectorLookups::updateDeviceUniverses(*section, *registry);

    std::vector<std::string> free;
    for (KX::LaserDevice* device : registry->laserDevices()) {
        const std::string& name = device->name();
        const bool bound = std::any_of(section->children().begin(), section->children().end(), [&](KX::ShowFileItem* c) {
            // The type is tested before the cast, as the section may hold children that are not
            // projectors. A device counts as bound when some projector carries exactly its name.
            return c->typeId() == int(KX::TypeId::Projector) && static_cast<KX::Projector*>(c)->deviceName() == name;
        });
        if (!bound)
            free.push_back(name);
    }
    for (KX::ShowFileItem* child : section->children()) {
        // Once each free device has found its projector there is nothing left to offer.
        if (free.empty())
            return;
        if (child->typeId() != int(KX::TypeId::Projector))
            continue;
        auto* projector = static_cast<KX::Projector*>(child);
        if (!projector->deviceName().empty())
            continue;
        const QMessageBox::StandardButton answer = m_prompt->question(
            nullptr, tr("Connect Projector?"),
            tr("Connected %1 to device %2?")
                .arg(QString::fromStdString(projector->name()), QString::fromStdString(free.front())),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
        // Cancel ends the questions for the remaining projectors too; connections already agreed
        // to stay.
        if (answer == QMessageBox::Cancel)
            return;
        if (answer == QMessageBox::Yes) {
            // The name is read from the front of the list before that entry is erased, so the next
            // projector is offered the next device.
            projector->setDeviceName(free.front(), registry);
            free.erase(free.begin());
        }
    }
}

void VantorelMain::loadLightingSetup()
{
    KX::ShowFileItem* setup = lightingSetup();
    if (!setup)
        return;
    std::unique_ptr<KX::ShowFileItem> loaded = loadSetupFile(lightingSetupPath(), setup->typeId(), m_lightingSetupDamaged);
    // Lighting has no built-in setup to fall back on: with a missing or unreadable file the
    // present setup stays. An incomplete file is still used, with the flag set for the later save.
    if (!loaded)
        return;
    setup->assignAll(*loaded);
    loaded.reset();
    setup->setName(tr("Lighting Setup").toStdString());
    setup->resolveLinks();
}

// Returns true only when the file was written. After a No to the question about a damaged file it
// returns false without a further message; a failed write shows one.
bool VantorelMain::saveProjectorSetup()
{
    KX::Projectors* section = projectorsSection();
    if (!section)
        return false;
    // The folder may not exist before the first save, and writing the file does not create it
    // here.
    QDir().mkpath(QFileInfo(projectorSetupPath()).absolutePath());
    if (m_projectorSetupDamaged && !mayReplaceSetupFile(projectorSetupPath()))
        return false;
    // The magic is given directly, as this fixed file does not go through the table of document
    // kinds.
    const WriteResult result = writeItem(*section, projectorSetupPath(), "KXPM");
    if (result == WriteResult::Written)
        return true;
    m_prompt->critical(nullptr, tr("Save Projectors Error"),
                       result == WriteResult::NotCreated ? tr("Could not open file for writing.")
                                                         : tr("Could not write the file."));
    return false;
}

bool VantorelMain::saveLightingSetup()
{
    KX::ShowFileItem* setup = lightingSetup();
    if (!setup)
        return false;
    QDir().mkpath(QFileInfo(lightingSetupPath()).absolutePath());
    // The live Art-Net settings and persistent parameters go back into the setup. The preset
    // keeps its own name: only its values are the fixture manager's.
    if (m_artNetNode) {
        if (KX::ShowFileItem* artNet = setup->firstChildOfType(KX::TypeId::ArtNetSettings)) {
            const KX::ArtNet::ArtNetSettings copy(m_artNetNode->settings());
            artNet->assignAll(copy);
        }
    }
    if (m_fixtureManager) {
        // The search by type makes the cast valid; a setup without a preset is saved without one.
        if (KX::ShowFileItem* preset = setup->firstChildOfType(KX::TypeId::Preset))
            static_cast<KX::Lighting::Preset*>(preset)->copyValues(m_fixtureManager->outputPreset());
    }
    if (m_lightingSetupDamaged && !mayReplaceSetupFile(lightingSetupPath()))
        return false;
    const WriteResult result = writeItem(*setup, lightingSetupPath(), "KXLS");
    if (result == WriteResult::Written)
        return true;
    m_prompt->critical(nullptr, tr("Save Lighting Setup Error"),
                       result == WriteResult::NotCreated ? tr("Could not open file for writing.")
                                                         : tr("Could not write the file."));
    return false;
}
