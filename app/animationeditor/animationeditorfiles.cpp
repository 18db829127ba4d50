/*
 * Moves animations between files and the open show: creating, opening, importing and saving them,
 * clearing frames and printing. The free functions handle filter lists, numbered file names and
 * turning an image into rows of coloured points. New, opened and imported animations take one
 * path: ask to save, obtain a sequence, settle a free title, then addAnimation() inserts and shows
 * it. m_animationFiles maps each animation's address to its file, so entries must go before their
 * items do. m_lastSaveFile is where the next open starts.
 */
#include "app/animationeditor/animationeditorfiles.h"

#include "app/shell/shellservices.h"
#include "app/showtree/showfileitempainter.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"
#include "engine/geometry/frames/colorpalette.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/gradientcollection.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/pathnode.h"
#include "engine/model/typeids.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>

#include <algorithm>

namespace AnimationEditor {

namespace {

// The context is given by hand because these are free functions without tr(). It must equal the
// one in the QT_TRANSLATE_NOOP markers, or the texts are extracted but not found at run time.
QString translated(const char* text)
{
    return QCoreApplication::translate("AnimationEditor::AnimationEditor", text);
}

} // namespace

// preselectedFilter() searches these entries as plain text for a lower-case pattern, so the
// patterns have to stay in lower case.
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
    // Cutting by position relies on the combined entry and the ILDA entry being the first two of
    // the import list.
    const QStringList all = paletteImportFilters();
    // The import list without its "all formats" and ILDA entries.
    return all.mid(2);
}

QString paletteExportSuffix(int format)
{
    // Same order as the list from paletteExportFilters(): format 0 is RGB and gives "rgb", format
    // 3 is HE and gives "hep". An index outside 0 to 3 gives an empty string.
    static const char* const suffixes[] = {"rgb", "pal", "rcb", "hep"};
    return format >= 0 && format < 4 ? QString::fromLatin1(suffixes[format]) : QString();
}

// Picks the filter to show first from the suffix of the remembered path. The first entry
// containing the pattern wins: "A.wav" finds the WAV entry, while "A.svg" already matches the
// combined one. A path without suffix searches for "*.", which also hits the first entry. No match
// gives an empty string.
QString preselectedFilter(const QStringList& filters, const QString& remembered)
{
    const QString pattern = QStringLiteral("*.") + QFileInfo(remembered).completeSuffix().toLower();
    for (const QString& filter : filters) {
        if (filter.contains(pattern, Qt::CaseSensitive))
            return filter;
    }
    return QString();
}

// Keeps only folder and suffix, which is all askImportPath() needs later: "/shows/demo.ild"
// becomes "/shows/A.ild".
QString rememberedImportPath(const QString& path)
{
    const QFileInfo info(path);
    return info.absolutePath() + QStringLiteral("/A.") + info.completeSuffix();
}

// Finds the neighbour of a numbered file by adding offset to the digits at the end of its base
// name. "frame009.png" with offset 1 splits into "frame" and "009" and gives "frame010.png". The
// result is empty if there is no number or it would fall below zero. Whether the file exists is
// not checked, and shownName is written only on success.
QString sequenceStepPath(const QString& path, int offset, QString* shownName)
{
    const QFileInfo info(path);
    const QString base = info.baseName();
    int i = base.size() - 1;
    // isDigit() also accepts digits of other scripts; the second test limits the run to ASCII, the
    // form in which the number is written back.
    while (i >= 0 && base.at(i).isDigit() && base.at(i).unicode() < 128)
        --i;
    // Nothing was skipped, so the name does not end in a digit. An empty base name ends here too.
    if (i + 1 == base.size())
        return QString();
    const QString digits = base.mid(i + 1);
    const QString prefix = base.left(i + 1);
    bool ok = false;
    const qlonglong k = digits.toLongLong(&ok) + offset;
    // A run of digits too long for 64 bits clears ok and is refused.
    if (!ok || k < 0)
        return QString();
    // Padding to the old width keeps leading zeros, and a number may still grow: "999" is followed
    // by "1000". arg() works on "%1" alone, before the prefix is joined, so a percent sign in the
    // file name is left as it is.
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
    // The 720 by 576 video format has pixels that are not square. Counting it as 768 wide gives
    // 1.333 instead of 1.25.
    const double w = width == 720 && height == 576 ? 768.0 : double(width);
    // The limits keep an extremely narrow or flat image from shrinking one side of rasterExtent()
    // to almost nothing.
    return std::clamp(w / height, 0.1, 10.0);
}

// The longer side takes the full 65535 and the other follows the aspect: 2 gives 65535 by 32767.5,
// and 0.5 gives 32767.5 by 65535. The aspect must be above zero, as imageAspectRatio() ensures.
QSizeF rasterExtent(double aspect)
{
    if (aspect > 1)
        return QSizeF(65535, 65535 / aspect);
    if (aspect < 1)
        return QSizeF(65535 * aspect, 65535);
    return QSizeF(65535, 65535);
}

// Builds one path per pixel row and one node per pixel, each at the middle of its cell. The raster
// is centred on -0.5, so a full extent spans -32768 to 32767. With 10 columns over 65535 the first
// node lies at x = -29491.25 and the last at 29490.25. An image without rows gives an object
// without paths.
std::unique_ptr<KX::VectorObject> rasterObject(const QImage& pixels, const QSizeF& extent, bool uniDirectional)
{
    auto object = std::make_unique<KX::VectorObject>();
    const int rows = pixels.height(), columns = pixels.width();
    const double w = extent.width(), h = extent.height();
    for (int r = 0; r < rows; ++r) {
        auto path = std::make_unique<KX::Path>();
        const double y = -h / 2 - 0.5 + (r + 0.5) * h / rows;
        // Odd rows run right to left, so that each row starts on the side where the previous one
        // ended. With uniDirectional set, all rows run left to right.
        const bool backwards = !uniDirectional && (r % 2) == 1;
        for (int n = 0; n < columns; ++n) {
            // k selects both the position and the pixel, so reversing a row changes only the
            // drawing order and does not mirror the picture. With 4 columns a backward row visits
            // 3, 2, 1, 0.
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

AnimationEditorFiles::AnimationEditorFiles(ShellServices& services, Host& host)
    : m_services(services), m_host(host)
{
}

// Keeps m_animationFiles in step with the model. Its keys are item addresses, so a reset drops
// them all.
void AnimationEditorFiles::trackModel(ShowFileModel* model)
{
    if (!model)
        return;
    // The signal before the removal is needed, because the handler still has to walk the parents
    // and indexes of the items.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &AnimationEditorFiles::forgetRemovedAnimationFiles);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_animationFiles.clear(); });
}

// Empty when no animation is shown, and for one that has been neither opened from a file nor
// saved.
QString AnimationEditorFiles::animationFileName() const
{
    const auto it = m_animationFiles.find(m_host.shownAnimation());
    return it == m_animationFiles.end() ? QString() : it->second;
}

// Forgets the animations in the rows about to go, including those deeper down when a whole branch
// is removed.
void AnimationEditorFiles::forgetRemovedAnimationFiles(const QModelIndex& parent, int first, int last)
{
    ShowFileModel* model = m_services.model();
    KX::ShowFileItem* container = model ? model->itemFromIndexOrNull(parent) : nullptr;
    if (!container)
        return;
    for (auto it = m_animationFiles.begin(); it != m_animationFiles.end();) {
        const KX::ShowFileItem* item = it->first;
        // Climbs from the animation to its ancestor directly below the container, or to null if it
        // lies elsewhere. For removed rows 2 to 4, an ancestor at index 3 means the animation goes
        // too.
        while (item && item->parent() != container)
            item = item->parent();
        const bool removed = item && int(item->index()) >= first && int(item->index()) <= last;
        it = removed ? m_animationFiles.erase(it) : std::next(it);
    }
}

// Asks until the title is free or the user gives up. An empty result means cancelled, and callers
// then stop without adding anything.
QString AnimationEditorFiles::askAnimationTitle(KX::ShowFileItem* collection, QString proposal, const QString& caption,
                                           const QString& label, const QString& takenText)
{
    for (;;) {
        QInputDialog dialog(m_host.dialogParent());
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setTextEchoMode(QLineEdit::Normal);
        dialog.setWindowTitle(caption);
        dialog.setLabelText(label);
        dialog.setTextValue(proposal);
        if (m_services.prompt().runDialog(dialog) != QDialog::Accepted)
            return QString();
        const QString title = dialog.textValue();
        // Confirming an empty field counts as cancelling.
        if (title.isEmpty())
            return QString();
        if (!titleTaken(collection, title))
            return title;
        m_services.prompt().warning(m_host.dialogParent(), tr("Animation Title"), takenText.arg(title));
        // The next round offers a free variant of the title just refused, so confirming it is
        // enough.
        proposal = uniqueVariant(collection, title);
    }
}

// Asks only if the item's own name is taken; otherwise that name is used without a dialog.
QString AnimationEditorFiles::freeAnimationTitle(KX::ShowFileItem* collection, const KX::ShowFileItem& item,
                                            const QString& label, const QString& takenText)
{
    const QString name = QString::fromStdString(item.name());
    if (!titleTaken(collection, name))
        return name;
    return askAnimationTitle(collection, uniqueVariant(collection, name), tr("Animation Title"), label, takenText);
}

// Returns an empty string on cancel or for a missing file, the latter after telling the user. It
// only reads the remembered path; storing a new one is left to the caller.
QString AnimationEditorFiles::askImportPath(const QString& key, const QStringList& filters, const QString& caption,
                                       const QString& errorTitle)
{
    UserPrompt& prompt = m_services.prompt();
    const QString remembered = m_services.settings().value(key).toString();
    const QString path = prompt.openFileNameSelecting(m_host.dialogParent(), caption, QFileInfo(remembered).absolutePath(),
                                                      filters.join(QStringLiteral(";;")),
                                                      preselectedFilter(filters, remembered));
    if (path.isEmpty())
        return QString();
    if (!QFileInfo::exists(path)) {
        prompt.critical(m_host.dialogParent(), errorTitle, tr("File not found!"));
        return QString();
    }
    return path;
}

KX::ShowFileItem* AnimationEditorFiles::addAnimation(KX::ShowFileItem* collection, KX::ShowFileItem* animation,
                                                const QString& text)
{
    ShowFileModel* model = m_services.model();
    if (!model->insertItem(collection, int(collection->childCount()), animation, text))
        return nullptr;
    // The item was inserted at the end, so it is read back as the last child.
    KX::ShowFileItem* added = collection->child(collection->childCount() - 1);
    // A new animation may sit where a removed one was; it has no file until saved or opened.
    m_animationFiles.erase(added);
    m_host.openSequence(model->indexOfItem(added));
    return added;
}

void AnimationEditorFiles::fileNew()
{
    ShowFileModel* model = m_services.model();
    KX::ShowFileItem* collection = m_services.currentAnimationCollection();
    // The question to save comes last, so it is not put to the user when there is no model or
    // collection to work with.
    if (!model || !collection || !m_host.askSave())
        return;
    QString proposal = tr("Untitled Animation");
    if (const KX::Sequence* shown = m_host.shownAnimation())
        proposal = QString::fromStdString(shown->name());
    if (titleTaken(collection, proposal))
        proposal = uniqueVariant(collection, proposal);
    const QString title = askAnimationTitle(
        collection, proposal, tr("New animation title"), tr("Please select a title for the new animation:"),
        tr("An animation titled \"%1\" already exists.\n Please select another title."));
    if (title.isEmpty())
        return;
    auto* animation = new KX::Sequence;
    // A new animation starts with one frame.
    animation->frames()->appendNewChild(KX::TypeId::Frame);
    animation->setName(title.toStdString());
    // The defaults are copied into the palette and gradient collection the sequence already has;
    // if it has none, that step is skipped.
    std::unique_ptr<KX::ColorPalette> palette = m_host.defaultPalette();
    if (KX::ShowFileItem* own = animation->firstChildOfType(KX::TypeId::ColorPalette))
        own->assignAll(*palette);
    std::unique_ptr<KX::GradientCollection> gradients = m_host.defaultGradients();
    if (KX::ShowFileItem* own = animation->firstChildOfType(KX::TypeId::GradientCollection))
        own->assignAll(*gradients);
    addAnimation(collection, animation, tr("Create new animation named \"%1\"").arg(title));
    // The new animation has no file, so the next fileOpen() should not start from the previous
    // one.
    m_lastSaveFile.clear();
}

void AnimationEditorFiles::fileOpen()
{
    KX::ShowFileItem* collection = m_services.currentAnimationCollection();
    if (!m_services.model() || !collection || !m_host.askSave())
        return;
    // Goes in as the starting point for the file choice and is afterwards used as the path of the
    // opened file.
    QString fileName = m_lastSaveFile;
    std::unique_ptr<KX::ShowFileItem> item(m_services.openItemFile(KX::TypeId::Sequence, fileName, m_host.dialogParent()));
    if (!item)
        return;
    if (!isOfType(item.get(), KX::TypeId::Sequence)) {
        m_services.prompt().critical(m_host.dialogParent(), tr("Open Animation Error"), tr("The file holds no animation."));
        return;
    }
    const QString title =
        freeAnimationTitle(collection, *item, tr("Please select a title for the opened animation:"),
                           tr("An animation titled \"%1\" already exists.\n Please select another title."));
    // On this and the earlier returns the unique_ptr deletes the loaded item; release() gives it
    // up only when it is handed to addAnimation().
    if (title.isEmpty())
        return;
    item->setName(title.toStdString());
    if (KX::ShowFileItem* added =
            addAnimation(collection, item.release(), tr("Open animation named \"%1\"").arg(title))) {
        // Must follow addAnimation(), which erases any entry stored under the same address.
        m_animationFiles[added] = fileName;
        m_lastSaveFile = fileName;
    }
}

void AnimationEditorFiles::fileImport()
{
    ShowFileModel* model = m_services.model();
    KX::ShowFileItem* collection = m_services.currentAnimationCollection();
    if (!model || !collection || !m_host.askSave())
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
    // The cursor is reset before any message or title dialog can appear.
    prompt.setWaitCursor(false);
    if (!isOfType(item.get(), KX::TypeId::Sequence)) {
        prompt.critical(m_host.dialogParent(), tr("Import Animation Error"), tr("Could not read file!"));
        return;
    }
    // Remembered only after the file proved readable, so a failed import keeps the earlier folder
    // and suffix.
    m_services.settings().setValue(key, rememberedImportPath(path));
    // The type check above is what makes this cast valid.
    auto* animation = static_cast<KX::Sequence*>(item.get());
    const QString title =
        freeAnimationTitle(collection, *animation, tr("Please choose a title for the imported animation:"),
                           tr("An animation named \"%1\" already exists.\n Please choose another name."));
    if (title.isEmpty())
        return;
    animation->setName(title.toStdString());
    // Colours that came with the file are kept; only an empty palette, and likewise an empty
    // gradient collection, is filled with the defaults.
    KX::ShowFileItem* palette = animation->firstChildOfType(KX::TypeId::ColorPalette);
    if (palette && palette->childCount() == 0)
        palette->assignAll(*m_host.defaultPalette());
    KX::ShowFileItem* gradients = animation->firstChildOfType(KX::TypeId::GradientCollection);
    if (gradients && gradients->childCount() == 0)
        gradients->assignAll(*m_host.defaultGradients());
    // The file name only: the info text is rich text and the folder may be private.
    animation->setInfo(
        tr("Imported from file %1.").arg(QFileInfo(path).fileName().toHtmlEscaped()).toUtf8().toStdString());
    animation->changed();
    // No entry goes into m_animationFiles, since the imported file is not where the animation is
    // to be saved; fileSave() therefore starts with an empty name.
    addAnimation(collection, item.release(), tr("Add new animation named \"%1\"").arg(title));
}

// True only if the file was written. The name passed in is the animation's known file, or empty,
// and the name that comes back is recorded only after success.
bool AnimationEditorFiles::fileSave(bool ask)
{
    KX::Sequence* animation = m_host.shownAnimation();
    if (!animation)
        return false;
    QString fileName = animationFileName();
    if (!m_services.saveItemToFile(animation, KX::TypeId::Sequence, fileName, ask, m_host.dialogParent()))
        return false;
    m_animationFiles[animation] = fileName;
    m_lastSaveFile = fileName;
    return true;
}

// Replaces frames with empty ones through the model. When the frame list is the target, its
// selected frames are cleared; otherwise the current frame is.
void AnimationEditorFiles::clearFrame()
{
    ShowFileModel* model = m_services.model();
    if (!model)
        return;
    QModelIndexList selected;
    if (m_host.frameListTargeted(selected)) {
        std::vector<KX::ShowFileItem*> frames, empties;
        for (const QModelIndex& index : selected) {
            // A selected row can supply one index per column; taking column 0 alone keeps a frame
            // from being listed twice.
            KX::ShowFileItem* item = index.column() == 0 ? model->itemFromIndexOrNull(index) : nullptr;
            if (!isOfType(item, KX::TypeId::Frame))
                continue;
            // Both vectors grow together, so each frame has its replacement at the same position.
            frames.push_back(item);
            empties.push_back(new KX::Frame);
        }
        if (!frames.empty())
            model->modifyItems(tr("Clear selected Frames."), frames, empties, true);
        // Returns even if no frame was selected, so the current frame is not cleared in place of
        // an empty selection.
        return;
    }
    if (KX::Frame* frame = m_host.currentFrame())
        model->modifyItem(frame, new KX::Frame, true, QCoreApplication::translate("ShowFileModel", "Modify item"));
}

void AnimationEditorFiles::print(QPrinter* printer)
{
    if (KX::Frame* frame = m_host.currentFrame())
        ShowFileItemPainter::paintToDevice(printer, frame, QSize(500, 500));
}

void AnimationEditorFiles::filePrint()
{
    // Checked first, so that no print dialog opens when there is nothing to print.
    if (!m_host.currentFrame())
        return;
    QPrinter printer;
    QPrintDialog dialog(&printer, m_host.dialogParent());
    dialog.setWindowTitle(tr("Print Frame"));
    if (m_services.prompt().runDialog(dialog) == QDialog::Accepted)
        print(&printer);
}

} // namespace AnimationEditor
