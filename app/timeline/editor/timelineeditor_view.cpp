// The timeline editor's view: selection in the focused view, zoom and view switches, settings dialogs, screenshots and full screen.

#include "app/timeline/editor/timelineeditor.h"

#include "app/io/timecodesettingsdialog.h"
#include "app/shell/applicationsettingsdialog.h"
#include "app/shell/shellservices.h"
#include "app/showtree/userprompt.h"
#include "app/timeline/editor/showsettingsdialog.h"
#include "app/timeline/items/timelinescroll.h"
#include "app/timeline/stage/animateview.h"
#include "app/timeline/catalogue/effectlistview.h"
#include "app/timeline/catalogue/effecttree.h"
#include "app/timeline/stage/timelinescene.h"
#include "engine/model/timeline/act.h"
#include "engine/output/playback/transportclock.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLPaintDevice>
#include <QPainter>
#include <QTreeWidget>

namespace TimeLine {

namespace {

// Side of the square large screenshot in pixels. At four bytes a pixel, 4096 by 4096 takes 64 MiB.
constexpr int LargeScreenshotSide = 4096;

} // namespace

// --- Selection in the focused view ----------------------------------------------------------

namespace {

// Every row under the list's root, given to its selection model with the flags.
void selectRange(QAbstractItemView* list, QItemSelectionModel::SelectionFlags flags)
{
    // One range from the first to the last row in column 0 covers the rows directly under the
    // root; rows nested deeper are not included.
    QAbstractItemModel* model = list->model();
    QItemSelectionModel* selection = list->selectionModel();
    if (!model || !selection)
        return;
    const QModelIndex root = list->rootIndex();
    const int rows = model->rowCount(root);
    // An empty list has no last row: rows - 1 would be -1 and give an invalid index.
    if (rows <= 0)
        return;
    selection->select(QItemSelection(model->index(0, 0, root), model->index(rows - 1, 0, root)), flags);
}

} // namespace

// Shared by Select All and Invert Selection. Toggle turns selected rows off and the others on,
// while Select adds to what is selected.
void TimeLineEditor::selectInFocusedView(bool invert)
{
    const TimeLineEditorForm& f = m_form;
    const QItemSelectionModel::SelectionFlags flags = invert ? QItemSelectionModel::Toggle : QItemSelectionModel::Select;
    // The sources dock having focus itself counts as the animations list. The items view comes
    // last and has its own methods in place of selectRange.
    if (f.listViewAnimations->hasFocus() || f.sourcesDock->hasFocus())
        selectRange(f.listViewAnimations, flags);
    else if (f.listViewPatterns->hasFocus())
        selectRange(f.listViewPatterns, flags);
    else if (f.listViewPresets->hasFocus())
        selectRange(f.listViewPresets, flags);
    else if (f.listViewMedia->hasFocus())
        selectRange(f.listViewMedia, flags);
    else if (m_itemsView->hasFocus())
        invert ? m_itemsView->invertSelection() : m_itemsView->selectAll();
}

void TimeLineEditor::editSelectAll()
{
    selectInFocusedView(false);
}

void TimeLineEditor::editInvertSelection()
{
    selectInFocusedView(true);
}

// --- View options, settings dialogs, screenshots, full screen --------------------------------

void TimeLineEditor::showSettings()
{
    // The dialog edits an act, so there is nothing to show when the view's root is something else.
    auto* act = dynamic_cast<KX::Act*>(viewRootItem(m_itemsView));
    if (!act)
        return;
    {
        // The inner block destroys the dialog before the clock is given the length.
        ShowSettingsDialog dialog(this, act);
        m_services.prompt().runDialog(dialog);
    }
    // Accepted or not, a duration changed in the dialog reaches the transport.
    m_clock->setLength(&act->endTime);
}

void TimeLineEditor::viewZoomIn()
{
    m_itemsView->zoomIn();
}

void TimeLineEditor::viewZoomOut()
{
    m_itemsView->zoomOut();
}

void TimeLineEditor::zoomInTracks()
{
    m_itemsView->increaseRowHeight();
}

void TimeLineEditor::zoomOutTracks()
{
    m_itemsView->decreaseRowHeight();
}

void TimeLineEditor::showGrid()
{
    // The action has already switched when this runs, so its checked state is the wanted one. Snap
    // and spectrogram below work the same way.
    m_itemsView->setGridVisible(m_form.actionShowGrid->isChecked());
}

void TimeLineEditor::snapToGrid()
{
    m_itemsView->setSnapEnabled(m_form.actionSnapToGrid->isChecked());
}

void TimeLineEditor::showSpectrum()
{
    m_itemsView->setSpectrumVisible(m_form.actionShowSpectrum->isChecked());
}

void TimeLineEditor::timeCodeSettings()
{
    TimeCodeSettingsDialog dialog(this, m_services.timeCodeController());
    m_services.prompt().runDialog(dialog);
}

void TimeLineEditor::applicationSettings()
{
    ApplicationSettingsDialog dialog(m_services.prompt(), this);
    m_services.prompt().runDialog(dialog);
}

// Triggers the action only while it is checked, so calling this outside full screen does not enter
// it.
void TimeLineEditor::exitFullScreenMode()
{
    if (m_form.actionFullScreen->isChecked())
        m_form.actionFullScreen->trigger();
}

void TimeLineEditor::fullScreen(bool on)
{
    TimeLineEditorForm& f = m_form;
    if (on) {
        // The layout must be saved before the dock is hidden, or the hidden state would be what
        // comes back. The version 0 has to match the one given to restoreState.
        m_layoutBeforeFullScreen = saveState(0);
        f.viewDock->toggleViewAction()->setChecked(false);
        f.viewDock->setEnabled(false);
        f.viewDock->hide();
        const QRect geometry = f.viewDock->geometry();
        // Without a parent the view becomes a window of its own. setParent and setWindowFlags both
        // hide a widget, so they come before showFullScreen.
        f.animateView->setParent(nullptr);
        f.animateView->setEnabled(true);
        f.animateView->setWindowFlags(Qt::Window);
        f.animateView->setGeometry(geometry);
        f.animateView->showFullScreen();
        f.animateView->update();
        f.animateView->show();
        // Shortcuts of the main window's actions do not reach a separate window. Adding the
        // actions here lets Play, Stop, Pause and Loop work on the stage window too.
        f.animateView->addActions({f.actionPlay, f.actionStop, f.actionPause, f.actionLoop});
        // The way in is the way out: the Full Screen entry (and its shortcut, when it has one) on
        // the stage window and its menu, and the window manager's close.
        f.animateView->addAction(f.actionFullScreen);
        f.animateView->setContextMenuPolicy(Qt::ActionsContextMenu);
        f.animateView->installEventFilter(this);
        f.animateView->recreateBackgroundItem();
        return;
    }
    // The way back starts by taking off the filter and the Full Screen entry, before the view is a
    // child again.
    f.animateView->removeEventFilter(this);
    f.animateView->removeAction(f.actionFullScreen);
    f.animateView->setContextMenuPolicy(Qt::DefaultContextMenu);
    f.viewDock->toggleViewAction()->setChecked(true);
    // Giving the view a parent turns it from a window back into a child widget and hides it. It
    // then needs its place in the layout and a show of its own.
    f.animateView->setParent(f.dockWidgetContents_2);
    f.horizontalLayout_2->addWidget(f.animateView);
    f.animateView->show();
    f.animateView->update();
    f.viewDock->setEnabled(true);
    f.viewDock->show();
    // Hiding the dock let the others grow; the layout from before comes back.
    if (!m_layoutBeforeFullScreen.isEmpty())
        restoreState(m_layoutBeforeFullScreen, 0);
    // Cleared so that a later call cannot restore this layout a second time.
    m_layoutBeforeFullScreen.clear();
    f.animateView->recreateBackgroundItem();
}

// Draws the scene into a square image, with OpenGL when a context, a surface and a framebuffer can
// be had, else with the raster painter. Needs a scene, which is not tested for.
QImage TimeLineEditor::renderStage(int side) const
{
    const QRectF target(0, 0, side, side);
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.create();
    // The tests run in order, and a failure of any one leads to the raster path below.
    if (context.create() && surface.isValid() && context.makeCurrent(&surface)) {
        QOpenGLFramebufferObject framebuffer(side, side, QOpenGLFramebufferObject::NoAttachment, GL_TEXTURE_2D);
        if (framebuffer.isValid() && framebuffer.bind()) {
            QOpenGLPaintDevice device(side, side);
            QPainter painter(&device);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::HighQualityAntialiasing);
            m_scene->render(&painter, target, m_scene->sceneRect(), Qt::KeepAspectRatio);
            // The painter has to finish before the framebuffer is read, or drawing still pending
            // could be missing from the image.
            painter.end();
            QImage image = framebuffer.toImage();
            framebuffer.release();
            context.doneCurrent();
            return image;
        }
        // Reached when the framebuffer could not be used; it is gone by now, destroyed while its
        // context was still current.
        context.doneCurrent();
    }
    // No OpenGL here: the raster painter draws the same scene.
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and the scene keeps its aspect ratio: one twice as wide
    // as high covers only 4096 by 2048 of the square, so the rest needs a colour.
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::HighQualityAntialiasing);
    m_scene->render(&painter, target, m_scene->sceneRect(), Qt::KeepAspectRatio);
    return image;
}

void TimeLineEditor::screenShot()
{
    QApplication::clipboard()->setImage(renderStage(LargeScreenshotSide), QClipboard::Clipboard);
}

void TimeLineEditor::screenShotSmall()
{
    // Grabs the stage widget as it is shown, so the image has the size on screen, unlike the fixed
    // square of screenShot.
    QApplication::clipboard()->setImage(m_form.animateView->grab().toImage(), QClipboard::Clipboard);
}

void TimeLineEditor::toggleExpand(QModelIndex index)
{
    QTreeWidget* tree = m_form.treeWidgetEffects;
    // Flips the state of the given branch: an open one closes and a closed one opens.
    tree->setExpanded(index, !tree->isExpanded(index));
}


} // namespace TimeLine
