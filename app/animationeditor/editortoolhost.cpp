/*
 * Gives the drawing tools their access to the editor window, so that they need not know it
 * themselves. Many methods pass the call straight on; the others turn a request into work on the
 * show model, the item view or the window's widgets. A finished edit arrives as an EditRecord in
 * pushEdit, which sends it to the model by its kind. Edits of the selection instead run as a
 * begin, changes to the objects, and then a commit or a revert. The state behind all this is held
 * by the window, so the tools and the window's own commands see the same values.
 */
#include "app/animationeditor/editortoolhost.h"

#include "app/animationeditor/animationeditor.h"
#include "app/shell/shellservices.h"
#include "app/animationeditor/dialogs/textdialog.h"
#include "app/animationeditor/editorwidgets.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/animationeditorview.h"
#include "app/showtree/showfilemodel.h"
#include "app/widgets/fieldrefresh.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/gradient.h"

#include <QAction>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QTimer>
#include <QUndoStack>

namespace AnimationEditor {

QGraphicsScene* EditorToolHost::drawingScene() const
{
    return m_window.m_itemView->scene();
}

// Takes over the objects the record owns. A case that can go ahead hands them on and returns; a
// case that lacks something it needs breaks out to discard. A new case must keep to this, or
// objects already handed on would be discarded too.
void EditorToolHost::pushEdit(EditRecord edit)
{
    ShowFileModel* model = m_window.showModel();
    switch (edit.kind) {
    case EditRecord::Kind::Insert:
        if (!model || !edit.frame)
            break;
        insertDrawn(edit.frame, edit.ownedItem(), edit.text);
        return;
    case EditRecord::Kind::Change:
        if (!model)
            break;
        // Here the record's own object comes first and the existing item second, with false.
        // Replace below passes them the other way round, with true, so the two calls are not
        // interchangeable.
        model->modifyItem(edit.ownedItem(), edit.item, false, edit.text);
        return;
    case EditRecord::Kind::Replace:
        if (!model || !edit.item)
            break;
        model->modifyItem(edit.item, edit.ownedItem(), true, edit.text);
        return;
    case EditRecord::Kind::Paste:
        // The undo stack is tested here because insertPasted uses the model and the stack without
        // testing them.
        if (!edit.frame || !model || !model->undoStack(0))
            break;
        insertPasted(edit.frame, edit.owned, edit.text);
        return;
    }
    edit.discard();
}

// Appends the object to the frame and makes it the only selected one. It relies on pushEdit having
// checked the model and the frame.
void EditorToolHost::insertDrawn(KX::Frame* frame, KX::ShowFileItem* object, const QString& text)
{
    ShowFileModel* model = m_window.showModel();
    // Read before the insertion, so it is the row the object will get: in a frame with 4 children
    // the new one becomes row 4.
    const int row = int(frame->childCount());
    // If the model refuses the object, the selection stays as it was.
    if (!model->insertItem(frame, row, object, text))
        return;
    if (QItemSelectionModel* selection = m_window.m_itemView->selectionModel()) {
        if (KX::ShowFileItem* drawn = frame->child(unsigned(row)))
            selection->select(model->indexOfItem(drawn), QItemSelectionModel::SelectCurrent);
    }
}

// Closes a macro that must have been begun earlier on this same stack. With no model or no stack
// it does nothing.
void EditorToolHost::endUndoMacro()
{
    if (ShowFileModel* model = m_window.showModel()) {
        if (QUndoStack* stack = model->undoStack(0))
            stack->endMacro();
    }
}

// The dialog works directly on the window's text options, so after true the new settings are
// already in place, and after Cancel the dialog has put the old ones back.
bool EditorToolHost::runTextDialog()
{
    TextDialog dialog(&m_window, &m_window.textOptions, laserFontLibrary());
    return dialog.exec() == QDialog::Accepted;
}

const KX::ShowFileItem* EditorToolHost::laserFontLibrary()
{
    return m_window.m_services.laserFontLibrary(false);
}

void EditorToolHost::requestSelectTool()
{
    // Queued: the tool asking is still inside its own event handler.
    AnimationEditor* window = &m_window;
    // The window is the timer's context object, so the call is dropped if the window is destroyed
    // first. The active tool is tested when the call runs, because it may have changed since the
    // request.
    QTimer::singleShot(0, window, [window] {
        if (!window->isSelectToolActive())
            window->ui.actionSelect->trigger();
    });
}

// Stores the exact value and shows it in both fields. The slider counts in hundredths: 0.5 shows
// as 50, while 0.29 * 100 falls just below 29 in floating point and shows as 28.
void EditorToolHost::setAccentIntensity(double intensity)
{
    m_window.m_accentIntensity = intensity;
    Ui_EditorWindow& ui = m_window.ui;
    // Both fields stay silent until the method ends. Otherwise their change signals could feed the
    // slider's coarser value back over the exact one.
    const QSignalBlocker blocker(ui.doubleSpinBoxAccent);
    const QSignalBlocker sliderBlocker(ui.sliderAccent);
    FieldRefresh::setValue(ui.doubleSpinBoxAccent, intensity);
    // Truncated toward zero, as the spin box does it.
    ui.sliderAccent->setValue(int(intensity * 100));
}

bool EditorToolHost::distributeAccents() const
{
    return m_window.ui.actionDistributeAccents->isChecked();
}

// Sets the triangle and then checks that the colour arrived, either in the accent colour or in the
// path colour, depending on which of them is being edited.
void EditorToolHost::pickColor(uint32_t argb)
{
    m_window.ui.colortriangle->setColor(QColor::fromRgba(argb));
    // The triangle reports the changes it makes; where it reported none the picked colour still
    // becomes the current one.
    if ((m_window.m_editAccentColor ? m_window.m_accentColor : m_window.m_pathColor) != argb)
        m_window.colorTriangleChange(QColor::fromRgba(argb));
}

// Returns false and leaves argb untouched when the view has no background image.
bool EditorToolHost::backgroundColorAt(const QPointF& scenePoint, uint32_t& argb) const
{
    const AnimationEditorView* view = m_window.ui.editorView;
    if (!view->hasImage())
        return false;
    argb = view->backgroundColorAt(scenePoint);
    return true;
}

// Goes from screen to view to scene coordinates using the pointer's position at the time of the
// call, so it also works outside a mouse event.
QPointF EditorToolHost::cursorScenePosition() const
{
    const AnimationEditorView* view = m_window.ui.editorView;
    return view->mapToScene(view->mapFromGlobal(QCursor::pos()));
}

// Appends the objects to the frame as one undo step and selects them in place of the old
// selection. The model and its undo stack must exist; pushEdit checks both.
void EditorToolHost::insertPasted(KX::Frame* frame, const std::vector<KX::ShowFileItem*>& objects,
                                  const QString& text)
{
    ShowFileModel* model = m_window.showModel();
    QUndoStack* stack = model->undoStack(0);
    QItemSelectionModel* selection = m_window.m_itemView->selectionModel();
    if (selection)
        selection->clearSelection();
    // Taken once before the loop, so that object i goes to row first + i: with 3 children already
    // there, two pasted objects get rows 3 and 4.
    const int first = int(frame->childCount());
    // The macro joins the single insertions, which carry no text of their own, under one entry.
    // The loop skips failures with continue and never returns, so endMacro is reached.
    stack->beginMacro(text);
    for (size_t i = 0; i < objects.size(); ++i) {
        if (!model->insertItem(frame, first + int(i), objects[i], QString()))
            continue;
        // Looked up in the frame by its row, so what gets selected is the item the frame now holds
        // there.
        KX::ShowFileItem* placed = frame->child(unsigned(first + int(i)));
        if (!selection || !placed)
            continue;
        // The first becomes the current item too.
        if (i == 0)
            selection->setCurrentIndex(model->indexOfItem(placed), QItemSelectionModel::SelectCurrent);
        else
            selection->select(model->indexOfItem(placed), QItemSelectionModel::Select);
    }
    stack->endMacro();
}

// --- What the window answers itself -----------------------------------------------------------

KX::Frame* EditorToolHost::currentFrame() const
{
    return m_window.currentFrame();
}
KX::Layer* EditorToolHost::currentLayer() const
{
    return m_window.currentLayer();
}
// This is a reference to what the window returns, so a tool that needs the matrix as it was before
// the view turned must copy it.
const KX::Matrix4& EditorToolHost::viewMatrix() const
{
    return m_window.viewMatrix();
}
const KX::Matrix4& EditorToolHost::inverseViewMatrix() const
{
    return m_window.inverseViewMatrix();
}
double EditorToolHost::drawingDepth() const
{
    return m_window.drawingDepth();
}
uint32_t EditorToolHost::pathColor() const
{
    return m_window.pathColor();
}
uint32_t EditorToolHost::accentColor() const
{
    return m_window.accentColor();
}
double EditorToolHost::accentIntensity() const
{
    return m_window.accentIntensity();
}
void EditorToolHost::setStatusText(const QString& text)
{
    m_window.setStatusText(text);
}
void EditorToolHost::clearSelection()
{
    m_window.clearSelection();
}
void EditorToolHost::layerDisabledMessage()
{
    m_window.layerDisabledMessage();
}
void EditorToolHost::startDrawing()
{
    m_window.startDrawing();
}
void EditorToolHost::endDrawing()
{
    m_window.endDrawing();
}
void EditorToolHost::clipToDrawingArea(KX::VectorObject* object)
{
    m_window.clipToDrawingArea(object);
}

// Besides the returned path, atStart is an output that the window fills in; skip is passed along
// for a path to leave out.
KX::Path* EditorToolHost::findPathEndAt(const KX::Vector& point, bool& atStart, const KX::Path* skip) const
{
    return m_window.findPathEndAt(point, atStart, skip);
}

void EditorToolHost::connectPathEnds(const KX::Vector& point, KX::Path* path, bool& joined,
                                     const QString& text)
{
    m_window.connectPathEnds(point, path, joined, text);
}

void EditorToolHost::zoomToArea(const QPointF& a, const QPointF& b)
{
    m_window.zoomToArea(a, b);
}
void EditorToolHost::setEditAccentColor(bool accent)
{
    m_window.setEditAccentColor(accent);
}
Node EditorToolHost::snapToGrid(double x, double y) const
{
    return m_window.snapToGrid(x, y);
}
// Points at the window's own record, the one runTextDialog edits, so a tool that keeps the pointer
// sees new settings without asking again.
const KX::TextOptions* EditorToolHost::textOptionsRecord() const
{
    return &m_window.textOptions;
}

// Has to come before changeObjects and changeSnapshots are used. The change is then ended with
// commitSelectionChange, or with revertSelectionChange to undo it.
void EditorToolHost::beginSelectionChange(bool splitAtArea)
{
    m_window.beginSelectionChange(splitAtArea);
}
const std::vector<KX::ShowFileItem*>& EditorToolHost::changeObjects() const
{
    return m_window.changeObjects();
}
const std::vector<KX::ShowFileItem*>& EditorToolHost::changeSnapshots() const
{
    return m_window.changeSnapshots();
}
void EditorToolHost::commitSelectionChange(const QString& text)
{
    m_window.commitSelectionChange(text);
}
void EditorToolHost::revertSelectionChange()
{
    m_window.revertSelectionChange();
}
void EditorToolHost::commitAreaCuts(const QString& text)
{
    m_window.commitAreaCuts(text);
}

QItemSelectionModel* EditorToolHost::objectSelection() const
{
    return m_window.objectSelection();
}
QItemSelection EditorToolHost::objectsIntersecting(const QRectF& rect) const
{
    return m_window.objectsIntersecting(rect);
}
int EditorToolHost::viewDirection() const
{
    return m_window.viewDirection();
}
void EditorToolHost::turnView(int direction)
{
    m_window.turnView(direction);
}
void EditorToolHost::selectArea(bool inverted)
{
    m_window.selectArea(inverted);
}
void EditorToolHost::setSelectionArea(const QRectF& rect, bool inverted)
{
    m_window.setSelectionArea(rect, inverted);
}
bool EditorToolHost::areaSelectionInverted() const
{
    return m_window.areaSelectionInverted();
}
SelectionTransformItem* EditorToolHost::selectionFrame() const
{
    return m_window.selectionFrame();
}

QWidget* EditorToolHost::dialogParent()
{
    return &m_window;
}
void EditorToolHost::transformSelection(const KX::Matrix4& m)
{
    m_window.transformSelection(m);
}

void EditorToolHost::warpSelection(const KX::Matrix4& toTool, const KX::WarpFunction& w,
                                   const KX::Matrix4& fromTool)
{
    m_window.warpSelection(toTool, w, fromTool);
}

bool EditorToolHost::selectionChangeRefused() const
{
    return m_window.selectionChangeRefused();
}
void EditorToolHost::discardSelectionSnapshot()
{
    m_window.discardSelectionSnapshot();
}
KX::BoundingBox EditorToolHost::selectionBoundingRect() const
{
    return m_window.selectionBoundingRect();
}

// The list is passed by non-const reference, so the window may alter it; a caller should not count
// on its contents afterwards.
void EditorToolHost::commitCopies(std::vector<KX::ShowFileItem*>& copies, const QString& text)
{
    m_window.commitCopies(copies, text);
}

// Hands out the window's own counter by reference: what a tool writes here stays after the tool is
// gone.
int& EditorToolHost::rotatedCopiesNumber()
{
    return m_window.rotatedCopiesCount;
}
// The question works on the window's tilesX and tilesY, and the results are copied from there.
// When it returns false, across and down keep the values the caller gave them.
bool EditorToolHost::askNumberOfTiles(int& across, int& down)
{
    if (!m_window.askNumberOfTiles(m_window.tilesX, m_window.tilesY))
        return false;
    across = m_window.tilesX;
    down = m_window.tilesY;
    return true;
}

// The caller owns the returned gradient.
std::unique_ptr<KX::Gradient> EditorToolHost::currentGradient()
{
    return m_window.currentGradient();
}
int EditorToolHost::gradientShape() const
{
    return m_window.gradientShape();
}
int EditorToolHost::gradientSpread() const
{
    return m_window.gradientSpread();
}
void EditorToolHost::ensureCurrentGradient()
{
    m_window.ensureCurrentGradient();
}
QItemSelectionModel* EditorToolHost::gradientSelection() const
{
    return m_window.gradientSelection();
}
// The tool gets the window's own action group, not a copy, so checking an action in it changes
// what the window shows. The same holds for the spread group below.
QActionGroup* EditorToolHost::gradientShapeGroup() const
{
    return m_window.m_gradientShapeGroup;
}
QActionGroup* EditorToolHost::gradientSpreadGroup() const
{
    return m_window.m_gradientSpreadGroup;
}
bool EditorToolHost::applyToPaths() const
{
    return m_window.applyToPaths();
}
QRectF EditorToolHost::selectionArea() const
{
    return m_window.selectionArea();
}

void EditorToolHost::applyGradientFillToSelection(const KX::GradientFill& fill,
                                                  const KX::BoundingBox& accentBox, bool inside)
{
    m_window.applyGradientFillToSelection(fill, accentBox, inside);
}

} // namespace AnimationEditor
