// The colour dock: the palette list, the colour triangle, the path and accent colour panels and
// the accent controls set the current colours and carry them to the selected objects, live while
// the user drags and as one undo step at the end of the gesture. Also the gradient tool's
// choices, the gradient action's icon and the colour menu.

#include "app/animationeditor/animationeditor.h"

#include "app/animationeditor/editorwidgets.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/tool.h"
#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/gradient.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/model/layer.h"
#include "engine/model/palettecolor.h"
#include "engine/model/typeids.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QDoubleSpinBox>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QSlider>

#include <cmath>
#include <functional>
#include <utility>

namespace AnimationEditor {

namespace {

using KX::isOfType;

// Calls back on every mouse press on the watched object, before the object handles it.
class PressWatcher : public QObject
{
  public:
    // The watched object becomes the parent and deletes the watcher with itself, so a caller can
    // create one with new and keep no pointer.
    PressWatcher(QObject* watched, std::function<void()> onPress) : QObject(watched), m_onPress(std::move(onPress))
    {
        watched->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            m_onPress();
        // Returning false passes the event on, so the watched object still handles its press.
        return false;
    }

  private:
    std::function<void()> m_onPress;
};

// QColor::fromRgba() keeps the alpha channel, which the plain QColor constructor from a QRgb would
// drop.
QIcon swatchIcon(uint32_t argb)
{
    QPixmap pixmap(64, 64);
    pixmap.fill(QColor::fromRgba(argb));
    return QIcon(pixmap);
}

} // namespace

// The selection models are connected only if they exist at this moment, so the colour and gradient
// lists need their models before this runs.
void AnimationEditor::wireColorControls()
{
    // A press on another colour makes it current and then reports the click: one pick, not two.
    connect(ui.colorList, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // Pressing on row 3 while row 1 is current marks and picks row 3 through currentChanged;
        // the click that follows finds the mark and is skipped. A click on the row that is already
        // current moves nothing, finds no mark and picks the colour again.
        const bool pickedByPress = index == m_paletteCurrentByPress;
        m_paletteCurrentByPress = QPersistentModelIndex();
        if (!pickedByPress)
            paletteColorSelected(index);
    });
    if (QItemSelectionModel* selection = ui.colorList->selectionModel())
        connect(selection, &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
            // Only a press on the list itself; the controls move the current row under their guard.
            m_paletteCurrentByPress = !m_updatingColors && QApplication::mouseButtons() != Qt::NoButton
                                          ? QPersistentModelIndex(current)
                                          : QPersistentModelIndex();
            paletteColorSelected(current);
        });
    // A press that ended in a drag sends no click; its mark must not swallow the next click.
    new PressWatcher(ui.colorList->viewport(), [this] { m_paletteCurrentByPress = QPersistentModelIndex(); });
    if (QItemSelectionModel* selection = ui.gradientList->selectionModel())
        connect(selection, &QItemSelectionModel::currentChanged, this, &AnimationEditor::updateGradientIcons);
    connect(ui.colortriangle, &QtColorTriangle::colorChangeStart, this, &AnimationEditor::colorTriangleChangeStart);
    connect(ui.colortriangle, &QtColorTriangle::colorChange, this, &AnimationEditor::colorTriangleChange);
    connect(ui.colortriangle, &QtColorTriangle::colorChangeEnd, this, &AnimationEditor::colorTriangleChangeEnd);
    connect(ui.doubleSpinBoxAccent, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &AnimationEditor::accentSpinboxValueChanged);
    connect(ui.sliderAccent, &QSlider::valueChanged, this, &AnimationEditor::accentSliderValueChanged);
    // The press only opens the hold. Unlike the triangle's start, it takes no snapshot;
    // applyAccentIntensity() does that at the first value that arrives.
    connect(ui.sliderAccent, &QSlider::sliderPressed, this,
            [this] { m_heldColour.press(showModel(), [this] { revertSelectionChange(); }); });
    connect(ui.sliderAccent, &QSlider::sliderReleased, this, &AnimationEditor::accentSliderReleased);

    // The colour menu is otherwise reached only from a node's handle.
    m_colorHistoryAction = new QAction(tr("Recent Colors..."), this);
    m_colorHistoryAction->setObjectName(QStringLiteral("actionColorHistory"));
    connect(m_colorHistoryAction, &QAction::triggered, this, &AnimationEditor::colorMenu);
    ui.menuColors->addSeparator();
    ui.menuColors->addAction(m_colorHistoryAction);
    // Draws the first icon, as no change of the current row has been reported yet.
    updateGradientIcons();
}

// Colour controls change selected objects only under these two tools. Having no tool counts as
// ToolId::None and gives false.
bool AnimationEditor::selectToolCurrent() const
{
    const ToolId type = m_currentTool ? m_currentTool->type() : ToolId::None;
    return type == ToolId::Select || type == ToolId::SelectArea;
}

void AnimationEditor::showInPanel(ColorPanel* panel, const KX::PaletteColor& entry)
{
    panel->setColor(entry);
}

// The first row whose colour matches exactly wins, alpha included: 0x80ff0000 does not match
// 0xffff0000. An invalid index means that no row matches or that the list has no root yet.
QModelIndex AnimationEditor::paletteIndexOf(uint32_t argb) const
{
    // Rows in the list's own model (the show model or a proxy of it), so that they can be made
    // current there; items by their pointers, which both share.
    QAbstractItemModel* rows = ui.colorList->model();
    ShowFileModel* model = showModel();
    const QModelIndex root = ui.colorList->rootIndex();
    if (!rows || !model || !root.isValid())
        return QModelIndex();
    for (int row = 0; row < rows->rowCount(root); ++row) {
        const QModelIndex index = rows->index(row, 0, root);
        KX::ShowFileItem* item = model->itemFromIndexOrNull(index);
        if (isOfType(item, KX::TypeId::PaletteColor) && static_cast<KX::PaletteColor*>(item)->color() == argb)
            return index;
    }
    return QModelIndex();
}

// --- Palette and triangle ---------------------------------------------------------------------

void AnimationEditor::paletteColorSelected(QModelIndex index)
{
    // The other colour controls move the list's current row while m_updatingColors is set. Their
    // echo ends here and does not count as a pick.
    if (m_updatingColors)
        return;
    {
        // The rollback restores the flag at the end of this block, on the early return too. The
        // tool is told afterwards, with the flag already cleared.
        QScopedValueRollback<bool> guard(m_updatingColors, true);
        KX::ShowFileItem* item = index.isValid() && showModel() ? showModel()->itemFromIndexOrNull(index) : nullptr;
        if (!isOfType(item, KX::TypeId::PaletteColor))
            return;
        const auto* entry = static_cast<const KX::PaletteColor*>(item);
        ui.colortriangle->setColor(QColor::fromRgba(entry->color()));
        if (m_editAccentColor) {
            showInPanel(ui.accentColorFrame, *entry);
            m_accentColor = entry->color();
        } else {
            showInPanel(ui.pathColorFrame, *entry);
            m_pathColor = entry->color();
        }
        // Newest first. The history owns a clone, so its entries do not depend on the palette item
        // staying alive. Nothing filters repeats: picking the same colour twice gives two entries.
        m_colorHistory.insert(m_colorHistory.begin(),
                              std::unique_ptr<KX::PaletteColor>(static_cast<KX::PaletteColor*>(entry->clone())));
        applyCurrentColorToSelection();
    }
    if (m_currentTool)
        m_currentTool->colorChanged();
}

// Complete in itself: it opens the selection change, colours the objects and commits, so each
// palette pick is one undo step. The triangle instead spreads the same steps over its start,
// change and end handlers.
void AnimationEditor::applyCurrentColorToSelection()
{
    if (!hasSelection() || !selectToolCurrent())
        return;
    beginSelectionChange(false);
    if (m_selection->changeObjects().empty()) {
        revertSelectionChange();
        return;
    }
    if (m_applyToPaths)
        applyColorToSelection(m_pathColor);
    if (m_applyToAccents)
        applyColorToSelection(m_accentColor);
    commitSelectionChange(tr("Apply color to selection"));
}

// Works on the objects of a selection change that the caller has opened, and leaves the commit to
// the caller. Without a selection area whole objects are coloured; with one, paths are cut by a
// mask and accents are limited by a box.
void AnimationEditor::applyColorToSelection(uint32_t colour)
{
    const bool area = m_selection->hasSelectionArea();
    const AreaRect rect{m_selection->selectionArea().x(), m_selection->selectionArea().y(), m_selection->selectionArea().width(),
                        m_selection->selectionArea().height()};
    std::unique_ptr<KX::VectorObject> mask;
    if (area && m_applyToPaths) {
        KX::BoundingBox box = areaBoxInView(rect);
        // The area is a flat rectangle, so the mask box is stretched in depth: geometry with z
        // anywhere between -1000000 and 1000000 is judged by x and y alone.
        box.min.z = -1000000;
        box.max.z = 1000000;
        mask = std::make_unique<KX::VectorObject>();
        mask->setColor(colour);
        mask->appendPath(KX::Path::fromBox(box, 0xff000000u));
        // An inverted area selection colours what lies outside the rectangle.
        mask->setInverted(m_selection->areaSelectionInverted());
    }
    // Accents are tested in the frame's coordinates and the path mask works in the view's, so the
    // same rectangle is converted twice, by different helpers.
    const KX::BoundingBox frameBox = area ? areaBoxInFrame(rect, m_inverseViewMatrix) : KX::BoundingBox();
    const bool inside = area ? !m_selection->areaSelectionInverted() : true;
    for (KX::ShowFileItem* item : m_selection->changeObjects()) {
        if (!isOfType(item, KX::TypeId::VectorObject))
            continue;
        auto* object = static_cast<KX::VectorObject*>(item);
        if (m_applyToPaths) {
            if (!mask) {
                object->applyColor(colour, KX::BoundingBox(), true);
            } else {
                // The mask is in view coordinates, so a clone is moved there and masked. The
                // object itself stays untouched until a result exists.
                std::unique_ptr<KX::VectorObject> view(static_cast<KX::VectorObject*>(object->clone()));
                view->transform(m_viewMatrix);
                std::unique_ptr<KX::VectorObject> masked = view->maskedBy(*mask);
                view.reset();
                // Nothing left of it (a hidden layer): the object stays as it is.
                if (masked) {
                    // Undoes the transform made on the clone. This holds only while
                    // m_inverseViewMatrix is kept as the exact inverse of m_viewMatrix; otherwise
                    // the object would shift with every recolouring.
                    masked->transform(m_inverseViewMatrix);
                    // assignAll() takes over the masked copy's contents, so the object's own layer
                    // is remembered first and set again afterwards.
                    KX::Layer* layer = object->layer();
                    object->assignAll(*masked);
                    object->setLayer(layer);
                }
            }
        }
        if (m_applyToAccents)
            object->applyAccentColor(colour, frameBox, inside);
    }
}

// First step of a triangle drag: the snapshots taken here are what each colorTriangleChange()
// starts from and what colorTriangleChangeEnd() commits. The callback given to the hold lets an
// interrupted drag be reverted.
void AnimationEditor::colorTriangleChangeStart()
{
    if (m_updatingColors || !hasSelection() || !selectToolCurrent())
        return;
    beginSelectionChange(false);
    m_heldColour.press(showModel(), [this] { revertSelectionChange(); });
}

void AnimationEditor::colorTriangleChange(QColor colour)
{
    // Setting the triangle's colour from paletteColorSelected() or setEditAccentColor() happens
    // under the flag, so any change signal it causes stops here and does not recolour the
    // selection.
    if (m_updatingColors)
        return;
    QScopedValueRollback<bool> guard(m_updatingColors, true);
    const uint32_t argb = colour.rgba();
    (m_editAccentColor ? m_accentColor : m_pathColor) = argb;
    if (m_currentTool)
        m_currentTool->colorChanged();
    ColorPanel* panel = m_editAccentColor ? ui.accentColorFrame : ui.pathColorFrame;
    const QModelIndex match = paletteIndexOf(argb);
    // Cleared before the match is applied, so a colour that is not in the palette leaves no row
    // highlighted.
    if (ui.colorList->rootIndex().isValid() && ui.colorList->selectionModel())
        ui.colorList->selectionModel()->clearSelection();
    if (match.isValid()) {
        // Runs under the guard, so the resulting currentChanged neither leaves a press mark nor
        // picks the palette colour.
        ui.colorList->setCurrentIndex(match);
        showInPanel(panel, *static_cast<KX::PaletteColor*>(showModel()->itemFromIndexOrNull(match)));
    } else {
        // A colour outside the palette is shown through a temporary entry that exists only for
        // this call.
        showInPanel(panel, KX::PaletteColor(argb));
    }
    // A drag that an undo or redo ended recolours nothing until its release.
    if (selectToolCurrent() && !m_heldColour.isClosed()) {
        // Each step of a drag starts again from the snapshots: translucent colours would
        // otherwise pile up over the drag.
        m_selection->restoreSelectionFromSnapshots();
        applyColorToSelection(argb);
    }
}

void AnimationEditor::colorTriangleChangeEnd(QColor colour)
{
    if (m_updatingColors)
        return;
    // Applies the final colour while the hold is still open, so the commit below covers exactly
    // what the user released on.
    colorTriangleChange(colour);
    // A false result means that no held change is left to finish, so nothing is committed.
    if (!m_heldColour.release())
        return;
    if (selectToolCurrent() && !m_selection->changeObjects().empty())
        commitSelectionChange(tr("Apply color to selection"));
}

// Switches the edited colour between path and accent. The two apply flags are set as opposites, so
// from here on a colour goes either to the paths or to the accents. The triangle and the palette
// row then follow the colour now being edited, all under the guard so that no object is
// recoloured.
void AnimationEditor::setEditAccentColor(bool accent)
{
    if (m_updatingColors)
        return;
    {
        QScopedValueRollback<bool> guard(m_updatingColors, true);
        m_editAccentColor = accent;
        m_applyToAccents = accent;
        m_applyToPaths = !accent;
        const uint32_t edited = accent ? m_accentColor : m_pathColor;
        ui.colortriangle->setColor(QColor::fromRgba(edited));
        if (ui.colorList->rootIndex().isValid()) {
            if (ui.colorList->selectionModel())
                ui.colorList->selectionModel()->clearSelection();
            const QModelIndex match = paletteIndexOf(edited);
            if (match.isValid())
                ui.colorList->setCurrentIndex(match);
        }
        ui.pathColorFrame->update();
        ui.accentColorFrame->update();
    }
    // Done after the guarded block, so that signals raised by the reset are not swallowed by the
    // flag.
    if (m_currentTool && m_currentTool->type() == ToolId::Gradient)
        m_currentTool->reset();
}

// --- Accent intensity -------------------------------------------------------------------------

void AnimationEditor::accentSpinboxValueChanged(double intensity)
{
    // The spin box and the slider set each other. The flag stops the echo, which would otherwise
    // write the slider's whole-percent value back into the spin box.
    if (m_updatingColors)
        return;
    QScopedValueRollback<bool> guard(m_updatingColors, true);
    // Truncated toward zero: 0.29 gives 28.
    ui.sliderAccent->setValue(int(intensity * 100));
    // The spin box has no drag to wait for, so each new value is committed at once as its own undo
    // step.
    applyAccentIntensity(intensity, true);
}

void AnimationEditor::accentSliderValueChanged(int value)
{
    if (m_updatingColors)
        return;
    QScopedValueRollback<bool> guard(m_updatingColors, true);
    // One slider step is one hundredth: 37 becomes 0.37.
    const double intensity = value * 0.01;
    ui.doubleSpinBoxAccent->setValue(intensity);
    // A drag of the slider stays one open change until the release.
    applyAccentIntensity(intensity, !ui.sliderAccent->isSliderDown());
}

void AnimationEditor::applyAccentIntensity(double intensity, bool commit)
{
    // Stored before the checks, so the chosen intensity is remembered even with nothing selected.
    m_accentIntensity = intensity;
    // A slider drag that an undo or redo ended changes the selection no more.
    if (!hasSelection() || m_heldColour.isClosed())
        return;
    // Only the first value of a drag opens the change. Later ones find the objects already there
    // and keep the same snapshots, so undo goes back to the state before the drag.
    if (m_selection->changeObjects().empty() && selectToolCurrent())
        beginSelectionChange(false);
    setSelectionAccentIntensity(intensity);
    if (commit && selectToolCurrent() && !m_selection->changeObjects().empty())
        commitSelectionChange(tr("Set accent intensity of selection"));
}

void AnimationEditor::accentSliderReleased()
{
    // release() stands first in the condition so that the hold is ended even when one of the later
    // tests makes the method return.
    if (!m_heldColour.release() || m_updatingColors || !m_currentTool)
        return;
    if (selectToolCurrent() && !m_selection->changeObjects().empty())
        commitSelectionChange(tr("Set accent intensity of selection"));
}

// Needs an open selection change, as applyColorToSelection() does. Without a selection area it
// passes an empty box with inside set to true, which stands for the whole object.
void AnimationEditor::setSelectionAccentIntensity(double intensity)
{
    const bool area = m_selection->hasSelectionArea();
    const KX::BoundingBox box =
        area ? areaBoxInFrame(AreaRect{m_selection->selectionArea().x(), m_selection->selectionArea().y(), m_selection->selectionArea().width(),
                                       m_selection->selectionArea().height()},
                              m_inverseViewMatrix)
             : KX::BoundingBox();
    const bool inside = area ? !m_selection->areaSelectionInverted() : true;
    for (KX::ShowFileItem* item : m_selection->changeObjects()) {
        if (isOfType(item, KX::TypeId::VectorObject))
            static_cast<KX::VectorObject*>(item)->setAccentInBox(box, inside, float(intensity));
    }
}

// --- Gradients --------------------------------------------------------------------------------

int AnimationEditor::gradientShape() const
{
    // With no action checked, the value 1 is used.
    QAction* checked = checkedOrNull(m_gradientShapeGroup);
    return checked ? checked->data().toInt() : 1;
}

int AnimationEditor::gradientSpread() const
{
    QAction* checked = checkedOrNull(m_gradientSpreadGroup);
    return checked ? checked->data().toInt() : 1;
}

// The caller receives its own copy, so changing it does not touch the show. The result is never
// null: if the current row is no gradient, it is a default-constructed one.
std::unique_ptr<KX::Gradient> AnimationEditor::currentGradient()
{
    auto gradient = std::make_unique<KX::Gradient>();
    const QModelIndex current = ui.gradientList->currentIndex();
    KX::ShowFileItem* item = current.isValid() && showModel() ? showModel()->itemFromIndexOrNull(current) : nullptr;
    if (isOfType(item, KX::TypeId::Gradient))
        gradient->assignAll(*item);
    return gradient;
}

void AnimationEditor::ensureCurrentGradient()
{
    QAbstractItemModel* rows = ui.gradientList->model();
    const QModelIndex root = ui.gradientList->rootIndex();
    // A current row is left alone; only a list without one, and with at least one row, moves to
    // its first. That move raises currentChanged, which redraws the gradient icon once
    // wireColorControls() has connected it.
    if (!rows || ui.gradientList->currentIndex().isValid() || !root.isValid() || rows->rowCount(root) < 1)
        return;
    ui.gradientList->setCurrentIndex(rows->index(0, 0, root));
}

QItemSelectionModel* AnimationEditor::gradientSelection() const
{
    return ui.gradientList->selectionModel();
}

void AnimationEditor::applyGradientFillToSelection(const KX::GradientFill& fill, const KX::BoundingBox& accentBox,
                                                   bool inside)
{
    // Each call starts again from the snapshots, so a gradient dragged through several positions
    // leaves only the last fill and not the sum of them. The caller must have opened the selection
    // change.
    m_selection->restoreSelectionFromSnapshots();
    for (KX::ShowFileItem* item : m_selection->changeObjects()) {
        if (!isOfType(item, KX::TypeId::VectorObject))
            continue;
        auto* object = static_cast<KX::VectorObject*>(item);
        if (m_applyToPaths)
            object->applyGradientFill(fill);
        if (m_applyToAccents)
            object->applyGradientFillToAccents(fill, accentBox, inside);
    }
}

void AnimationEditor::updateGradientIcons()
{
    const std::unique_ptr<KX::Gradient> gradient = currentGradient();
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is made into an icon.
        QPainter painter(&pixmap);
        // Draws 22 columns, each sampling the gradient at its left edge: x = 5 gives 0, x = 16
        // gives 0.5 and x = 26 gives 21/22, about 0.95. The rest of the pixmap stays transparent
        // as a margin.
        for (int x = 5; x <= 26; ++x) {
            painter.setPen(QColor::fromRgba(gradient->colorAt((x - 5) / 22.0)));
            painter.drawLine(x, 5, x, 27);
        }
    }
    ui.actionGradient->setIcon(QIcon(pixmap));
}

// --- Colour menu ------------------------------------------------------------------------------

bool AnimationEditor::buildColorMenu(QMenu& menu)
{
    const auto addEntry = [&](const KX::PaletteColor& entry) {
        QAction* action = menu.addAction(swatchIcon(entry.color()), QString::fromStdString(entry.name()));
        // The colour travels in the action's data, as the entry's name need not identify it.
        action->setData(QVariant::fromValue(uint(entry.color())));
    };
    for (const std::unique_ptr<KX::PaletteColor>& entry : m_colorHistory)
        addEntry(*entry);
    menu.addSeparator();
    ShowFileModel* model = showModel();
    QAbstractItemModel* rows = ui.colorList->model();
    const QModelIndex root = ui.colorList->rootIndex();
    // Returning false keeps colorMenu() from opening the menu at all, even though history entries
    // have already been added.
    if (!model || !rows || !root.isValid())
        return false;
    for (int row = 0; row < rows->rowCount(root); ++row) {
        KX::ShowFileItem* item = model->itemFromIndexOrNull(rows->index(row, 0, root));
        if (isOfType(item, KX::TypeId::PaletteColor))
            addEntry(*static_cast<KX::PaletteColor*>(item));
    }
    return true;
}

void AnimationEditor::colorMenu()
{
    QMenu menu(this);
    if (!buildColorMenu(menu))
        return;
    // The choice becomes the edited colour, as a colour set on the triangle does.
    if (QAction* chosen = menu.exec(QCursor::pos()))
        ui.colortriangle->setColor(QColor::fromRgba(chosen->data().toUInt()));
}

} // namespace AnimationEditor
