// The background image: loading it (dialog, dropped file or data), the aspect question, stepping
// through a numbered image sequence, showing it, recolouring from it and the raster made from it.

#include "app/animationeditor/animationeditor.h"
#include "app/animationeditor/dialogs/sequencesettingsdialog.h"
#include "app/shell/shellservices.h"
#include "app/pictures/boundedpicture.h"
#include "app/showtree/imagefiles.h"
#include "app/animationeditor/animationeditorfiles.h"
#include "app/animationeditor/animationeditorframelist.h"
#include "app/animationeditor/editorwidgets.h"
#include "app/animationeditor/view/tool.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "app/animationeditor/backgroundcolorwarp.h"
#include "app/animationeditor/rasteroptionsdialog.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/animationeditorview.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/typeids.h"

#include <QAction>
#include <QLabel>
#include <QTableView>
#include <QCheckBox>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QSettings>
#include <QSpinBox>

#include <cmath>
#include <utility>

namespace AnimationEditor {

// An empty name means the dialog was cancelled. The picture, the stored path and the prompt flag
// then stay as they were.
void AnimationEditor::loadBackgroundImage()
{
    const QString filter = imageFileFilter(tr("All supported image types"));
    const QString name = m_services.prompt().openFileName(this, tr("Load Image"), m_backgroundImagePath, filter);
    if (name.isEmpty())
        return;
    // Arms two questions: the aspect question during this load, and the auto-advance question at
    // the next step of advanceBackgroundImg().
    m_promptUser = true;
    loadBackgroundImageFile(name);
}

// The ratio shown in the frame list is read back from the frames after the change, not taken from
// the argument, so the list shows what the model holds.
void AnimationEditor::setAnimationAspectRatio(double ratio)
{
    KX::Sequence* animation = shownAnimation();
    KX::Frames* frames = animation ? animation->frames() : nullptr;
    if (!frames)
        return;
    SequenceSettingsDialog::changeAspectRatio(showModel(), frames, ratio);
    ui.frameList->setAspect(frames->aspectRatio());
}

// Shared by the dialog, a dropped file and sequence stepping. The path and the setting are written
// only after the picture has decoded, so a refused file leaves both on the last one that loaded.
void AnimationEditor::loadBackgroundImageFile(const QString& bgImageName)
{
    // Traced over at any zoom: decoded at its own size, within the picture rule's bound.
    QImage image = readBoundedPictureFile(bgImageName, QSize());
    if (image.isNull()) {
        showStatusMessage(tr("Background picture not loaded: %1").arg(pictureFileRefusal(bgImageName)));
        ui.actionToggleBitmap->setEnabled(false);
        ui.actionToggleBitmap->setChecked(false);
        updateBackgroundActions();
        return;
    }
    m_backgroundImagePath = bgImageName;
    m_services.settings().setValue(QStringLiteral("AnimationEditor/BackgroundImageFile"),
                                   QFileInfo(bgImageName).absoluteFilePath());
    // Sequence stepping clears m_promptUser before it loads, so an animation stepped over many
    // pictures is not interrupted by this question at each one.
    if (image.width() > 0 && image.height() > 0 && m_promptUser) {
        const double a = imageAspectRatio(image.width(), image.height());
        const double c = ui.frameList->aspect();
        // Small differences pass without a question: 1.78 against 1.85 differs by 0.07 and is
        // accepted, while 1.78 against 1.33 differs by 0.45 and asks. The text shows two
        // significant digits, so 1.78 reads as 1.8.
        if (std::fabs(a - c) > 0.1) {
            const QString text = tr("Image aspect ratio (%1:1) is different from current animation aspect ratio "
                                    "(%2:1). Set Animation aspect ratio to image aspect ratio?")
                                     .arg(a, 0, 'g', 2)
                                     .arg(c, 0, 'g', 2);
            if (m_services.prompt().question(this, tr("Vantorel"), text, QMessageBox::Yes | QMessageBox::No,
                                             QMessageBox::No) == QMessageBox::Yes) {
                if (!shownAnimation())
                    return;
                setAnimationAspectRatio(a);
            }
        }
    }
    ui.editorView->setBackgroundImage(std::move(image));
    ui.actionToggleBitmap->setEnabled(true);
    ui.actionToggleBitmap->setChecked(true);
    updateBackgroundActions();
}

void AnimationEditor::dropBackgroundImage(const QString& bgImageName)
{
    m_promptUser = true;
    loadBackgroundImageFile(bgImageName);
}

// Dropped pixels have no file behind them, so the stored path and the setting stay unchanged, and
// clearing the prompt flag leaves the auto-advance question unarmed.
void AnimationEditor::dropBackgroundImage(const QImage& img)
{
    if (img.isNull())
        return;
    m_promptUser = false;
    ui.editorView->setBackgroundImage(img);
    ui.actionToggleBitmap->setEnabled(true);
    ui.actionToggleBitmap->setChecked(true);
    updateBackgroundActions();
}

// Two flags steer the stepping. While m_promptUser is set, the first step with a following file
// asks; the answer is kept in m_autoAdvance, and later steps load silently or do nothing according
// to it.
void AnimationEditor::advanceBackgroundImg(int offset)
{
    if (!ui.editorView->hasImage() || m_backgroundImagePath.isEmpty())
        return;
    QString shown;
    const QString next = sequenceStepPath(m_backgroundImagePath, offset, &shown);
    // At the end of the sequence a running auto-advance arms the question again, so it is asked
    // once more if a later step does find a file. An earlier refusal stays in force.
    if (next.isEmpty() || !QFileInfo::exists(next)) {
        if (m_autoAdvance)
            m_promptUser = true;
        return;
    }
    if (m_promptUser) {
        // Must be cleared before the load below, since loadBackgroundImageFile() reads the same
        // flag to decide on its aspect question.
        m_promptUser = false;
        m_autoAdvance = m_services.prompt().question(this, tr("Vantorel"), tr("Auto-advance background image to %1?").arg(shown),
                                                     QMessageBox::Yes | QMessageBox::No,
                                                     QMessageBox::No) == QMessageBox::Yes;
        if (m_autoAdvance)
            loadBackgroundImageFile(next);
    } else if (m_autoAdvance) {
        loadBackgroundImageFile(next);
    }
}

void AnimationEditor::toggleBackgroundImage(bool on)
{
    // With nothing to show, the toggle acts as a load request. A successful load checks the action
    // itself; if there is still no image, the check mark is taken back so that it matches the
    // view.
    if (!ui.editorView->hasImage()) {
        ui.actionLoadBitmap->trigger();
        if (!ui.editorView->hasImage())
            ui.actionToggleBitmap->setChecked(false);
        return;
    }
    ui.editorView->setBackgroundImageShown(on);
}

void AnimationEditor::recolorFromBackground()
{
    if (!ui.editorView->hasImage())
        return;
    beginSelectionChange(false);
    // The objects to change are known only once the selection change has begun. With none, the
    // snapshot is dropped so that no empty undo step is left.
    if (m_selection->changeObjects().empty()) {
        discardSelectionSnapshot();
        return;
    }
    const BackgroundColorWarp warp(ui.editorView->image(), ui.editorView->sceneRect());
    for (KX::ShowFileItem* item : m_selection->changeObjects()) {
        if (uint32_t(item->typeId()) != KX::TypeId::VectorObject)
            continue;
        auto* object = static_cast<KX::VectorObject*>(item);
        for (KX::Path* path : object->paths()) {
            // The nodes are edited in a local list and handed back with setNodeList(). Both
            // colours of a node get the same value, sampled at the node's own position.
            KX::PathNodeList nodes = path->nodes();
            for (KX::PathNode& node : nodes)
                node.colourIn = node.colourOut = warp.colorAt(node.x, node.y);
            path->setNodeList(nodes);
        }
        object->warp(warp);
    }
    commitSelectionChange(tr("Recolor from Background Image"));
}

void AnimationEditor::createRaster()
{
    if (!ui.editorView->hasImage())
        return;
    RasterOptionsDialog dialog(this);
    // The dialog opens with the last accepted values; cancelling it leaves them untouched.
    dialog.ui.checkBoxUniDirectional->setChecked(m_rasterUniDirectional);
    dialog.ui.spinBoxTilesHor->setValue(m_rasterColumns);
    dialog.ui.spinBoxTilesVert->setValue(m_rasterRows);
    if (m_services.prompt().runDialog(dialog) != QDialog::Accepted)
        return;
    m_rasterColumns = dialog.ui.spinBoxTilesHor->value();
    m_rasterRows = dialog.ui.spinBoxTilesVert->value();
    m_rasterUniDirectional = dialog.ui.checkBoxUniDirectional->isChecked();
    // Scaled to one pixel per tile: 40 columns by 30 rows give a 40x30 image whatever the
    // picture's shape, hence the ignored aspect ratio. The fast transformation samples pixels
    // without smoothing.
    const QImage pixels = ui.editorView->image().scaled(m_rasterColumns, m_rasterRows, Qt::IgnoreAspectRatio,
                                                        Qt::FastTransformation);
    std::unique_ptr<KX::VectorObject> object =
        rasterObject(pixels, rasterExtent(ui.frameList->aspect()), m_rasterUniDirectional);
    object->setLayer(currentLayer());
    KX::Frame* frame = currentFrame();
    ShowFileModel* model = showModel();
    // The unique_ptr still owns the raster here, so this return frees it.
    if (!frame || !model)
        return;
    // The child count before the insertion is the row after the last child. It also serves to find
    // the new item below, since the local pointer has been released by then.
    const int row = int(frame->childCount());
    if (!model->insertItem(frame, row, object.release(), tr("Create Raster")))
        return;
    if (m_itemView->selectionModel())
        m_itemView->selectionModel()->select(model->indexOfItem(frame->child(unsigned(row))),
                                             QItemSelectionModel::Select | QItemSelectionModel::Current);
}

} // namespace AnimationEditor
