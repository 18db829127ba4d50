// The window's file commands: new, open, import, save, clear, print, and showing an animation.

#include "app/animationeditor/animationeditor.h"
#include "app/animationeditor/animationeditorfiles.h"
#include "app/animationeditor/animationeditorframelist.h"
#include "app/animationeditor/editorwidgets.h"
#include "app/animationeditor/lists/filteredlistview.h"
#include "app/animationeditor/lists/filterproxymodel.h"
#include "app/animationeditor/view/tool.h"
#include "app/shell/shellservices.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/showtree/showfileitempainter.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"
#include "engine/geometry/frames/colorpalette.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/gradientcollection.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/typeids.h"

#include <QAbstractItemView>
#include <QAction>
#include <QLabel>
#include <QTableView>
#include <QApplication>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>

namespace AnimationEditor {

namespace {

using KX::isOfType;

QString uniqueVariant(const KX::ShowFileItem* collection, const QString& name)
{
    return QString::fromStdString(KX::ShowFileItem::uniqueChildName(collection, nullptr, name.toStdString()));
}

bool titleTaken(const KX::ShowFileItem* collection, const QString& title)
{
    return collection->findChild(title.toStdString()) != nullptr;
}

} // namespace

KX::Sequence* AnimationEditor::shownAnimation() const
{
    ShowFileModel* model = showModel();
    const QModelIndex frames = ui.frameList->rootIndex();
    if (!model || !frames.isValid())
        return nullptr;
    KX::ShowFileItem* folder = model->itemFromIndexOrNull(frames);
    KX::ShowFileItem* animation = folder ? folder->parent() : nullptr;
    return isOfType(animation, KX::TypeId::Sequence) ? static_cast<KX::Sequence*>(animation) : nullptr;
}

QString AnimationEditor::animationFileName() const
{
    const auto it = m_animationFiles.find(shownAnimation());
    return it == m_animationFiles.end() ? QString() : it->second;
}

void AnimationEditor::forgetRemovedAnimationFiles(const QModelIndex& parent, int first, int last)
{
    ShowFileModel* model = showModel();
    KX::ShowFileItem* container = model ? model->itemFromIndexOrNull(parent) : nullptr;
    if (!container)
        return;
    for (auto it = m_animationFiles.begin(); it != m_animationFiles.end();) {
        const KX::ShowFileItem* item = it->first;
        while (item && item->parent() != container)
            item = item->parent();
        const bool removed = item && int(item->index()) >= first && int(item->index()) <= last;
        it = removed ? m_animationFiles.erase(it) : std::next(it);
    }
}

void AnimationEditor::wireFileActions()
{
    ShowFileModel* model = showModel();
    if (!model)
        return;
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &AnimationEditor::forgetRemovedAnimationFiles);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_animationFiles.clear(); });
    // Undo and redo of an aspect change reach the drawing area through the model.
    connect(model, &QAbstractItemModel::dataChanged, this, [this] {
        if (KX::Sequence* animation = shownAnimation()) {
            if (animation->frames() && animation->frames()->aspectRatio() != ui.frameList->aspect())
                ui.frameList->setAspect(animation->frames()->aspectRatio());
        }
    });
    ui.colorList->setModel(m_paletteProxy);
    ui.gradientList->setModel(m_gradientProxy);
    // Saving the current gradient needs one.
    if (QItemSelectionModel* gradients = ui.gradientList->selectionModel())
        connect(gradients, &QItemSelectionModel::currentChanged, this, [this] { updateFileActions(); });
    updateFileActions();
}

void AnimationEditor::updateFileActions()
{
    const bool shown = shownAnimation() != nullptr;
    for (QAction* action :
         {ui.actionSave, ui.actionSaveAs, ui.actionPaletteLoad, ui.actionPaletteSaveAs, ui.actionPaletteImport,
          ui.actionPaletteExport,
          ui.actionPaletteSetToDefault, ui.actionPaletteSetToVantorel, ui.actionPaletteSetToILDA,
          ui.actionPaletteSetToILDAStandard, ui.actionGradientsLoad, ui.actionGradientsSaveAs,
          ui.actionGradientsSetToDefault, ui.actionGradientsSetToVantorel, ui.actionLoadGradient,
          ui.actionPaletteSaveAsDefault, ui.actionGradientsSaveAsDefault})
        action->setEnabled(shown);
    ui.actionSaveCurrentGradient->setEnabled(shown && ui.gradientList->currentIndex().isValid());
    ui.actionClearFrame->setEnabled(currentFrame() != nullptr || shown);
    ui.actionPrint->setEnabled(currentFrame() != nullptr);
    updateBackgroundActions();
}

QString AnimationEditor::askAnimationTitle(KX::ShowFileItem* collection, QString proposal, const QString& caption,
                                           const QString& label, const QString& takenText)
{
    for (;;) {
        QInputDialog dialog(this);
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setTextEchoMode(QLineEdit::Normal);
        dialog.setWindowTitle(caption);
        dialog.setLabelText(label);
        dialog.setTextValue(proposal);
        if (m_services.prompt().runDialog(dialog) != QDialog::Accepted)
            return QString();
        const QString title = dialog.textValue();
        if (title.isEmpty())
            return QString();
        if (!titleTaken(collection, title))
            return title;
        m_services.prompt().warning(this, tr("Animation Title"), takenText.arg(title));
        proposal = uniqueVariant(collection, title);
    }
}

QString AnimationEditor::freeAnimationTitle(KX::ShowFileItem* collection, const KX::ShowFileItem& item,
                                            const QString& label, const QString& takenText)
{
    const QString name = QString::fromStdString(item.name());
    if (!titleTaken(collection, name))
        return name;
    return askAnimationTitle(collection, uniqueVariant(collection, name), tr("Animation Title"), label, takenText);
}

QString AnimationEditor::askImportPath(const QString& key, const QStringList& filters, const QString& caption,
                                       const QString& errorTitle)
{
    UserPrompt& prompt = m_services.prompt();
    const QString remembered = m_services.settings().value(key).toString();
    const QString path = prompt.openFileNameSelecting(this, caption, QFileInfo(remembered).absolutePath(),
                                                      filters.join(QStringLiteral(";;")),
                                                      preselectedFilter(filters, remembered));
    if (path.isEmpty())
        return QString();
    if (!QFileInfo::exists(path)) {
        prompt.critical(this, errorTitle, tr("File not found!"));
        return QString();
    }
    return path;
}

KX::ShowFileItem* AnimationEditor::addAnimation(KX::ShowFileItem* collection, KX::ShowFileItem* animation,
                                                const QString& text)
{
    ShowFileModel* model = showModel();
    if (!model->insertItem(collection, int(collection->childCount()), animation, text))
        return nullptr;
    KX::ShowFileItem* added = collection->child(collection->childCount() - 1);
    // A new animation may sit where a removed one was; it has no file until saved or opened.
    m_animationFiles.erase(added);
    openSequence(model->indexOfItem(added));
    return added;
}

void AnimationEditor::fileNew()
{
    ShowFileModel* model = showModel();
    KX::ShowFileItem* collection = m_services.currentAnimationCollection();
    if (!model || !collection || !askSave())
        return;
    QString proposal = tr("Untitled Animation");
    if (const KX::Sequence* shown = shownAnimation())
        proposal = QString::fromStdString(shown->name());
    if (titleTaken(collection, proposal))
        proposal = uniqueVariant(collection, proposal);
    const QString title = askAnimationTitle(
        collection, proposal, tr("New animation title"), tr("Please select a title for the new animation:"),
        tr("An animation titled \"%1\" already exists.\n Please select another title."));
    if (title.isEmpty())
        return;
    auto* animation = new KX::Sequence;
    animation->frames()->appendNewChild(KX::TypeId::Frame);
    animation->setName(title.toStdString());
    std::unique_ptr<KX::ColorPalette> palette = defaultPalette();
    if (KX::ShowFileItem* own = animation->firstChildOfType(KX::TypeId::ColorPalette))
        own->assignAll(*palette);
    std::unique_ptr<KX::GradientCollection> gradients = defaultGradients();
    if (KX::ShowFileItem* own = animation->firstChildOfType(KX::TypeId::GradientCollection))
        own->assignAll(*gradients);
    addAnimation(collection, animation, tr("Create new animation named \"%1\"").arg(title));
    m_lastSaveFile.clear();
}

void AnimationEditor::fileOpen()
{
    KX::ShowFileItem* collection = m_services.currentAnimationCollection();
    if (!showModel() || !collection || !askSave())
        return;
    QString fileName = m_lastSaveFile;
    std::unique_ptr<KX::ShowFileItem> item(m_services.openItemFile(KX::TypeId::Sequence, fileName, this));
    if (!item)
        return;
    if (!isOfType(item.get(), KX::TypeId::Sequence)) {
        m_services.prompt().critical(this, tr("Open Animation Error"), tr("The file holds no animation."));
        return;
    }
    const QString title =
        freeAnimationTitle(collection, *item, tr("Please select a title for the opened animation:"),
                           tr("An animation titled \"%1\" already exists.\n Please select another title."));
    if (title.isEmpty())
        return;
    item->setName(title.toStdString());
    if (KX::ShowFileItem* added =
            addAnimation(collection, item.release(), tr("Open animation named \"%1\"").arg(title))) {
        m_animationFiles[added] = fileName;
        m_lastSaveFile = fileName;
    }
}

void AnimationEditor::fileImport()
{
    ShowFileModel* model = showModel();
    KX::ShowFileItem* collection = m_services.currentAnimationCollection();
    if (!model || !collection || !askSave())
        return;
    UserPrompt& prompt = m_services.prompt();
    const QString key = QStringLiteral("animationeditor/ImportExportDir");
    const QString path =
        askImportPath(key, animationImportFilters(), tr("Import Animation"), tr("Import Animation Error"));
    if (path.isEmpty())
        return;
    std::unique_ptr<KX::ShowFileItem> item;
    prompt.setWaitCursor(true);
    item.reset(model->loadFile(path, false));
    prompt.setWaitCursor(false);
    if (!isOfType(item.get(), KX::TypeId::Sequence)) {
        prompt.critical(this, tr("Import Animation Error"), tr("Could not read file!"));
        return;
    }
    m_services.settings().setValue(key, rememberedImportPath(path));
    auto* animation = static_cast<KX::Sequence*>(item.get());
    const QString title =
        freeAnimationTitle(collection, *animation, tr("Please choose a title for the imported animation:"),
                           tr("An animation named \"%1\" already exists.\n Please choose another name."));
    if (title.isEmpty())
        return;
    animation->setName(title.toStdString());
    KX::ShowFileItem* palette = animation->firstChildOfType(KX::TypeId::ColorPalette);
    if (palette && palette->childCount() == 0)
        palette->assignAll(*defaultPalette());
    KX::ShowFileItem* gradients = animation->firstChildOfType(KX::TypeId::GradientCollection);
    if (gradients && gradients->childCount() == 0)
        gradients->assignAll(*defaultGradients());
    // The file name only: the info text is rich text and the folder may be private.
    animation->setInfo(
        tr("Imported from file %1.").arg(QFileInfo(path).fileName().toHtmlEscaped()).toUtf8().toStdString());
    animation->changed();
    addAnimation(collection, item.release(), tr("Add new animation named \"%1\"").arg(title));
}

bool AnimationEditor::fileSave(bool ask)
{
    KX::Sequence* animation = shownAnimation();
    if (!animation)
        return false;
    QString fileName = animationFileName();
    if (!m_services.saveItemToFile(animation, KX::TypeId::Sequence, fileName, ask, this))
        return false;
    m_animationFiles[animation] = fileName;
    m_lastSaveFile = fileName;
    return true;
}

void AnimationEditor::clearFrame()
{
    ShowFileModel* model = showModel();
    if (!model)
        return;
    if (editTarget() == EditTarget::Frames) {
        std::vector<KX::ShowFileItem*> frames, empties;
        for (const QModelIndex& index : ui.frameList->selectionModel()->selectedIndexes()) {
            KX::ShowFileItem* item = index.column() == 0 ? model->itemFromIndexOrNull(index) : nullptr;
            if (!isOfType(item, KX::TypeId::Frame))
                continue;
            frames.push_back(item);
            empties.push_back(new KX::Frame);
        }
        if (!frames.empty())
            model->modifyItems(tr("Clear selected Frames."), frames, empties, true);
        return;
    }
    if (KX::Frame* frame = currentFrame())
        model->modifyItem(frame, new KX::Frame, true, QCoreApplication::translate("ShowFileModel", "Modify item"));
}

void AnimationEditor::print(QPrinter* printer)
{
    if (KX::Frame* frame = currentFrame())
        ShowFileItemPainter::paintToDevice(printer, frame, QSize(500, 500));
}

void AnimationEditor::filePrint()
{
    if (!currentFrame())
        return;
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Frame"));
    if (m_services.prompt().runDialog(dialog) == QDialog::Accepted)
        print(&printer);
}

QModelIndex AnimationEditor::listIndexOf(const QAbstractItemView* list, KX::ShowFileItem* item) const
{
    if (auto* proxy = qobject_cast<FilterProxyModel*>(list->model()))
        return proxy->indexForItem(item);
    ShowFileModel* model = showModel();
    return model && item ? model->indexOfItem(item) : QModelIndex();
}

void AnimationEditor::openSequence(const QModelIndex& index)
{
    // The shell's way of switching the document: the gesture belongs to the animation that goes.
    endGesture();
    ShowFileModel* model = showModel();
    KX::ShowFileItem* item = model && index.isValid() ? model->itemFromIndexOrNull(index) : nullptr;
    if (!item)
        return;
    KX::Sequence* animation = nullptr;
    QModelIndex framesIndex;
    if (isOfType(item, KX::TypeId::Frame)) {
        KX::ShowFileItem* folder = item->parent();
        if (folder && isOfType(folder->parent(), KX::TypeId::Sequence)) {
            animation = static_cast<KX::Sequence*>(folder->parent());
            framesIndex = model->indexOfItem(folder);
        }
    } else if (isOfType(item, KX::TypeId::Sequence)) {
        animation = static_cast<KX::Sequence*>(item);
    } else {
        return;
    }
    if (animation && animation->layers() && m_layerProxy) {
        const QModelIndex layers = m_layerProxy->indexForItem(animation->layers());
        ui.layerList->setRootIndex(layers);
        ui.layerList->resizeColumnsToContents();
        // The two switches keep their icon's width, so that the dock shows the layer's name whole.
        ui.layerList->setColumnWidth(0, 32);
        ui.layerList->setColumnWidth(1, 32);
        ui.layerList->setColumnWidth(2, ui.layerList->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8);
        ui.layerList->setCurrentIndex(m_layerProxy->index(0, 0, layers));
    }
    if (animation) {
        const struct
        {
            FilteredListView* list;
            FilterProxyModel* proxy;
            uint32_t type;
        } lists[] = {{ui.colorList, m_paletteProxy, KX::TypeId::ColorPalette},
                     {ui.gradientList, m_gradientProxy, KX::TypeId::GradientCollection}};
        for (const auto& l : lists) {
            KX::ShowFileItem* folder = animation->firstChildOfType(l.type);
            l.list->setRootIndex(folder && l.proxy ? l.proxy->indexForItem(folder) : QModelIndex());
        }
    }
    if (animation && animation->frames())
        ui.frameList->setAspect(animation->frames()->aspectRatio());
    if (animation)
        setPreviewTargets(animation);
    if (isOfType(item, KX::TypeId::Sequence)) {
        if (!animation->frames())
            return;
        const QModelIndex frames = model->indexOfItem(animation->frames());
        ui.frameList->setRootIndex(frames);
        const QModelIndex first = model->index(0, 0, frames);
        ui.frameList->setCurrentIndex(first);
        // With no frame the drawing must not stay on a frame of the animation shown before.
        m_itemView->setRootIndex(first.isValid() ? first : QModelIndex());
    } else {
        if (framesIndex.isValid()) {
            ui.frameList->setRootIndex(framesIndex);
            ui.frameList->setCurrentIndex(index);
        } else {
            ui.frameList->setRootIndex(QModelIndex());
        }
        m_itemView->setRootIndex(index);
    }
    m_frameLabel->setText(ui.frameList->positionText());
    ui.actionInsertFrame->setEnabled(ui.frameList->rootIndex().isValid());
    updateFileActions();
}

} // namespace AnimationEditor
