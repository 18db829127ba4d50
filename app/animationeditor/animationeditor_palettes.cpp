// The Palette and Gradients menus: load, save, import and presets of the shown animation's
// palette and gradient collection, and the defaults new and imported animations receive.

#include "app/animationeditor/animationeditor.h"
#include "app/animationeditor/animationeditorfiles.h"
#include "app/animationeditor/animationeditorframelist.h"
#include "app/animationeditor/editorwidgets.h"
#include "app/animationeditor/view/tool.h"
#include "app/shell/shellservices.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"
#include "engine/geometry/frames/colorpalette.h"
#include "engine/geometry/frames/gradientcollection.h"
#include "engine/model/typeids.h"

#include <QAction>
#include <QLabel>
#include <QTableView>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QSettings>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <sstream>

namespace AnimationEditor {

namespace {

using KX::isOfType;

// The default document in the defaults folder read into `target`, else the built-in one.
void loadDefault(ShowFileModel* model, const QString& file, uint32_t type, KX::ShowFileItem& target,
                 const KX::ShowFileItem& builtIn, const QString& loadedName)
{
    const QString path = AnimationEditor::defaultsFolder() + QDir::separator() + file;
    if (model && QFileInfo::exists(path)) {
        // The pointer owns what was read, so an item of the wrong kind is freed on the way to the
        // built-in one.
        std::unique_ptr<KX::ShowFileItem> item(model->loadFile(path, false));
        if (isOfType(item.get(), type)) {
            target.assignAll(*item);
            // Named after the copy, so that a name brought along from the file does not stay.
            target.setName(loadedName.toStdString());
            return;
        }
    }
    // Reached without a model, without a file, or with a file of another kind. loadedName is not
    // applied here.
    target.assignAll(builtIn);
}

} // namespace

// The first local data location of the application is used, with "defaults" below it. Without one,
// a hidden folder in the home directory serves: an application named Editor gets .Editor/defaults
// there. The folder is only named here, not made.
QString AnimationEditor::defaultsFolder()
{
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::AppLocalDataLocation);
    const QString data = !locations.isEmpty() && !locations.first().isEmpty()
                             ? locations.first()
                             : QDir::homePath() + QDir::separator() + QLatin1Char('.') +
                                   QCoreApplication::applicationName();
    return data + QDir::separator() + QStringLiteral("defaults");
}

std::unique_ptr<KX::ColorPalette> AnimationEditor::defaultPalette()
{
    auto palette = std::make_unique<KX::ColorPalette>();
    // The built-in palette is an argument, so it is fetched on each call, even when the user's
    // file wins.
    loadDefault(showModel(), QStringLiteral("default.kxp"), KX::TypeId::ColorPalette, *palette,
                *KX::ColorPalette::loadVantorelDefault(), tr("Palette"));
    return palette;
}

std::unique_ptr<KX::GradientCollection> AnimationEditor::defaultGradients()
{
    auto gradients = std::make_unique<KX::GradientCollection>();
    loadDefault(showModel(), QStringLiteral("default.kgc"), KX::TypeId::GradientCollection, *gradients,
                *KX::GradientCollection::createDefaults(), tr("Gradients"));
    return gradients;
}

// Null stands for "no palette shown", and the commands below stop on it. The type check is also
// what makes the cast to ColorPalette in paletteExport() valid.
KX::ShowFileItem* AnimationEditor::shownPalette() const
{
    const QModelIndex root = ui.colorList->rootIndex();
    KX::ShowFileItem* item = root.isValid() && showModel() ? showModel()->itemFromIndexOrNull(root) : nullptr;
    return isOfType(item, KX::TypeId::ColorPalette) ? item : nullptr;
}

KX::ShowFileItem* AnimationEditor::shownGradients() const
{
    const QModelIndex root = ui.gradientList->rootIndex();
    KX::ShowFileItem* item = root.isValid() && showModel() ? showModel()->itemFromIndexOrNull(root) : nullptr;
    return isOfType(item, KX::TypeId::GradientCollection) ? item : nullptr;
}

// Takes over replacement in every case: it is either deleted here or handed to the model. Callers
// must not use or free it afterwards.
void AnimationEditor::replaceListRoot(KX::ShowFileItem* root, KX::ShowFileItem* replacement, const QString& text)
{
    // A file of another kind never replaces the palette or collection.
    if (!root || !replacement || replacement->typeId() != root->typeId()) {
        // This also covers a missing root, where the replacement would otherwise leak; deleting
        // null does nothing.
        delete replacement;
        return;
    }
    showModel()->modifyItem(root, replacement, true, text);
}

void AnimationEditor::setPalette(const KX::ColorPalette& source)
{
    KX::ShowFileItem* palette = shownPalette();
    if (!palette)
        return;
    // The source belongs to the caller, so a clone goes into the tree. The clone is named
    // "Palette" whatever the source is called, and the source's name appears only in the text: a
    // source named "default" gives "Set Palette to default".
    KX::ShowFileItem* copy = source.clone();
    copy->setName("Palette");
    replaceListRoot(palette, copy, tr("Set Palette to ") + QString::fromStdString(source.name()));
}

void AnimationEditor::setGradients(const KX::GradientCollection& source)
{
    KX::ShowFileItem* gradients = shownGradients();
    if (!gradients)
        return;
    // As with the palette, the clone is renamed and the source's own name is kept for the text.
    KX::ShowFileItem* copy = source.clone();
    copy->setName("Gradients");
    replaceListRoot(gradients, copy, tr("Set Gradients to ") + QString::fromStdString(source.name()));
}

void AnimationEditor::paletteSetToDefault()
{
    std::unique_ptr<KX::ColorPalette> palette = defaultPalette();
    // A default read from a file arrives named "Palette"; the new name makes the text of
    // setPalette() say where it came from.
    palette->setName("default");
    setPalette(*palette);
}

void AnimationEditor::paletteSetToVantorel()
{
    setPalette(*KX::ColorPalette::loadVantorelDefault());
}

void AnimationEditor::paletteSetToILDA()
{
    setPalette(*KX::ColorPalette::loadIldaDefault());
}

void AnimationEditor::paletteSetToILDAStandard()
{
    setPalette(*KX::ColorPalette::loadIldaStandard());
}

void AnimationEditor::gradientsSetToDefault()
{
    std::unique_ptr<KX::GradientCollection> gradients = defaultGradients();
    gradients->setName("default");
    setGradients(*gradients);
}

void AnimationEditor::gradientsSetToVantorel()
{
    setGradients(*KX::GradientCollection::createDefaults());
}

void AnimationEditor::loadListRoot(KX::ShowFileItem* root, uint32_t type, const QString& name, const QString& text)
{
    // Checked before the dialog, so the user is not asked for a file that has nowhere to go.
    if (!root)
        return;
    QString fileName;
    KX::ShowFileItem* loaded = m_services.openItemFile(type, fileName, this);
    if (!loaded)
        return;
    // No type check is needed here, since replaceListRoot() compares the types and deletes an item
    // that does not fit.
    loaded->setName(name.toStdString());
    replaceListRoot(root, loaded, text);
}

// True only when saveItemToFile() reports success; a missing or empty item gives false. The file
// name is taken by value, so a name chosen in the dialog does not reach the caller.
bool AnimationEditor::saveListRoot(KX::ShowFileItem* item, uint32_t type, QString fileName, bool ask,
                                   const QString& title, const QString& emptyText)
{
    if (!item)
        return false;
    // An empty palette or collection is refused before a dialog opens or a file is touched.
    if (item->childCount() == 0) {
        m_services.prompt().critical(this, title, emptyText);
        return false;
    }
    return m_services.saveItemToFile(item, type, fileName, ask, this);
}

void AnimationEditor::paletteLoad()
{
    loadListRoot(shownPalette(), KX::TypeId::ColorPalette, tr("Palette"), tr("Load Palette from file"));
}

void AnimationEditor::paletteSaveAs()
{
    saveListRoot(shownPalette(), KX::TypeId::ColorPalette, QString(), true, tr("Save Palette Error"),
                 tr("Palette is empty."));
}

void AnimationEditor::paletteImport()
{
    KX::ShowFileItem* palette = shownPalette();
    if (!palette)
        return;
    // paletteExport() uses the same key, so import and export share one remembered path.
    const QString key = QStringLiteral("AnimationEditor/PaletteImportExportDir");
    const QString path = m_files->askImportPath(key, paletteImportFilters(), tr("Import Palette"), tr("Import Palette Error"));
    if (path.isEmpty())
        return;
    std::unique_ptr<KX::ShowFileItem> imported;
    {
        std::unique_ptr<KX::ShowFileItem> item(showModel()->loadFile(path, false));
        // The suffix decides how the result is read, in any case of letters, so "SHOW.ILD" counts
        // too.
        if (path.endsWith(QStringLiteral(".ild"), Qt::CaseInsensitive)) {
            // An ILDA file reads as an animation; its palette is what is wanted.
            KX::ShowFileItem* own = isOfType(item.get(), KX::TypeId::Sequence)
                                        ? item->firstChildOfType(KX::TypeId::ColorPalette)
                                        : nullptr;
            // The palette belongs to the animation just read, which is destroyed at the end of
            // this block, so a clone is kept.
            if (own)
                imported.reset(own->clone());
        } else if (isOfType(item.get(), KX::TypeId::ColorPalette)) {
            imported = std::move(item);
        }
    }
    // One message covers an unreadable file, a file of another kind and an ILDA file that yields
    // no palette.
    if (!imported) {
        m_services.prompt().critical(this, tr("Import Palette Error"), tr("Could not read file!"));
        return;
    }
    replaceListRoot(palette, imported.release(), tr("Import Palette from file"));
    // Remembered only after the palette was read; a cancelled or failed import keeps the earlier
    // path.
    m_services.settings().setValue(key, rememberedImportPath(path));
}

void AnimationEditor::paletteExport()
{
    auto* palette = static_cast<KX::ColorPalette*>(shownPalette());
    if (!palette)
        return;
    if (palette->childCount() == 0) {
        m_services.prompt().critical(this, tr("Export Palette Error"), tr("Palette is empty."));
        return;
    }
    const QString key = QStringLiteral("AnimationEditor/PaletteImportExportDir");
    const QString remembered = m_services.settings().value(key).toString();
    const QStringList filters = paletteExportFilters();
    // The remembered path proposes the filter, and the first filter serves when it gives none. The
    // dialog starts with this value, and the same variable is read afterwards to pick the format.
    QString selected = preselectedFilter(filters, remembered);
    if (selected.isEmpty())
        selected = filters.first();
    QString path = m_services.prompt().saveFileNameSelecting(this, tr("Export Palette"),
                                                            QFileInfo(remembered).absolutePath(),
                                                            filters.join(QStringLiteral(";;")), selected);
    if (path.isEmpty())
        return;
    // The chosen filter picks the writer; a name typed without a suffix gets the format's.
    const int format = std::max(0, int(filters.indexOf(selected)));
    // A typed suffix is kept even when it disagrees with the filter: "wash.pal" saved under the
    // Rgb filter still gets Rgb contents.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + paletteExportSuffix(format);
    // The palette is written to memory first, so a writer that fails does so before the target
    // file is opened.
    std::ostringstream out(std::ios::binary);
    // The position in the filter list is used as the enum value, so paletteExportFilters() and
    // PaletteExportFormat must keep the same order. A filter not in the list gives -1, which was
    // raised to 0 above.
    switch (PaletteExportFormat(format)) {
    case PaletteExportFormat::Rgb:
        palette->writeRgb(out);
        break;
    case PaletteExportFormat::Pal:
        palette->writePal(out);
        break;
    case PaletteExportFormat::ColorBuffer:
        palette->writeKxbPalette(out);
        break;
    case PaletteExportFormat::HeScan:
        palette->writeHeScanPalette(out);
        break;
    }
    const std::string bytes = out.str();
    // QSaveFile writes beside the target and replaces it only on commit(), so a failed or short
    // write leaves an existing file as it was. The conditions run in order, and the first failure
    // skips the rest.
    QSaveFile file(path);
    if (!out || !file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) ||
        !file.commit()) {
        m_services.prompt().critical(this, tr("Export Palette Error"), tr("Could not open file for writing."));
        return;
    }
    m_services.settings().setValue(key, rememberedImportPath(path));
    setStatusText(tr("Palette exported to %1").arg(QDir::toNativeSeparators(path)));
}

void AnimationEditor::gradientsLoad()
{
    loadListRoot(shownGradients(), KX::TypeId::GradientCollection, tr("Gradients"),
                 tr("Load Gradient Collection from file"));
}

void AnimationEditor::gradientsSaveAs()
{
    saveListRoot(shownGradients(), KX::TypeId::GradientCollection, QString(), true,
                 tr("Save Gradient Collection Error"), tr("Gradient Collection is empty."));
}

namespace {

// The path of a default file, its folder made first; empty when the folder cannot be made.
QString defaultFilePath(const QString& file)
{
    const QString folder = AnimationEditor::defaultsFolder();
    // mkpath() also succeeds when the folder is already there.
    return QDir().mkpath(folder) ? folder + QDir::separator() + file : QString();
}

} // namespace

// Without a folder for the defaults the save dialog asks where to write.
void AnimationEditor::saveDefaultPalette()
{
    // defaultPalette() reads the same file name, so the two have to change together. An empty path
    // doubles as the request to ask the user.
    const QString path = defaultFilePath(QStringLiteral("default.kxp"));
    // Written without a dialog: the status line says it was.
    if (saveListRoot(shownPalette(), KX::TypeId::ColorPalette, path, path.isEmpty(), tr("Save Palette Error"),
                     tr("Palette is empty.")))
        setStatusText(tr("The palette is now the default of new animations."));
}

void AnimationEditor::saveDefaultGradients()
{
    // The name has to match the one defaultGradients() reads.
    const QString path = defaultFilePath(QStringLiteral("default.kgc"));
    if (saveListRoot(shownGradients(), KX::TypeId::GradientCollection, path, path.isEmpty(),
                     tr("Save Gradient Collection Error"), tr("Gradient Collection is empty.")))
        setStatusText(tr("The gradients are now the default of new animations."));
}

void AnimationEditor::gradientLoad()
{
    KX::ShowFileItem* gradients = shownGradients();
    if (!gradients)
        return;
    QString fileName;
    std::unique_ptr<KX::ShowFileItem> loaded(m_services.openItemFile(KX::TypeId::Gradient, fileName, this));
    if (!isOfType(loaded.get(), KX::TypeId::Gradient))
        return;
    // The row after the last one: with five gradients in rows 0 to 4 the new one goes to row 5,
    // and child(5) then finds it.
    const int row = int(gradients->childCount());
    if (!showModel()->insertItem(gradients, row, loaded.release(), tr("Load Gradient")))
        return;
    // The list shows a filter proxy, so the new item's index has to come through listIndexOf().
    const QModelIndex added = listIndexOf(ui.gradientList, gradients->child(unsigned(row)));
    if (QItemSelectionModel* selection = ui.gradientList->selectionModel()) {
        // The new gradient is added to the selection without clearing it. The next call moves the
        // current index and leaves the selection alone; that change also reaches
        // updateFileActions(), which enables saving the gradient.
        selection->select(added, QItemSelectionModel::Select | QItemSelectionModel::Current);
        selection->setCurrentIndex(added, QItemSelectionModel::NoUpdate);
    }
}

void AnimationEditor::gradientSaveAs()
{
    const QModelIndex current = ui.gradientList->currentIndex();
    KX::ShowFileItem* gradient = current.isValid() ? showModel()->itemFromIndexOrNull(current) : nullptr;
    // Only a gradient may be saved this way; another kind of item under the current index is
    // passed over.
    if (!isOfType(gradient, KX::TypeId::Gradient))
        return;
    QString fileName;
    m_services.saveItemToFile(gradient, KX::TypeId::Gradient, fileName, true, this);
}

} // namespace AnimationEditor
