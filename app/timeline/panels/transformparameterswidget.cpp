/*
 * Builds a form of coordinate boxes and a mode list, and moves values between it and whatever the
 * subclass reaches through readFields and the write methods. setItem carries the stored values
 * into the widgets under an UpdatingScope; the slots carry widget values back and return early
 * while m_updating is set, so filling the form does not write to the effect. A changed box calls
 * openEdit and writes at once, and leaving the box calls commitEdit. A mode choice goes through
 * one recordNow call instead.
 */
#include "app/timeline/panels/transformparameterswidget.h"

#include "app/timeline/panels/panelform.h"
#include "app/widgets/fieldrefresh.h"
#include "engine/geometry/kernel/vector.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace TimeLine {

TransformParametersWidget::TransformParametersWidget(ShowFileModel* model, const FormTexts& texts, bool withAxis)
    : EffectPanel(model, true)
{
    setObjectName(texts.formName);
    auto* layout = new QVBoxLayout(this);
    m_group = new QGroupBox(texts.groupTitle, this);
    m_group->setObjectName(QStringLiteral("groupBoxPos"));
    layout->addWidget(m_group);
    layout->addStretch(1);
    auto* grid = new QGridLayout(m_group);
    PanelForm::coordinateHeaders(grid, m_group, 0);
    int row = 1;
    // The array is taken by reference, so the new boxes land in m_axis or m_origin. Icon, text and
    // boxes take columns 0, 1 and 2 to 4, and "XYZ"[i] completes each object name, as in
    // doubleSpinBoxOriginX.
    auto addRow = [&](QDoubleSpinBox* (&boxes)[3], const char* icon, const char* iconName, const QString& text,
                      const char* boxName) {
        grid->addWidget(PanelForm::iconLabel(m_group, QLatin1String(iconName), QLatin1String(icon)), row, 0);
        grid->addWidget(new QLabel(text, m_group), row, 1);
        for (int i = 0; i < 3; ++i) {
            boxes[i] = PanelForm::coordinateBox(m_group, QLatin1String(boxName) + QLatin1Char("XYZ"[i]));
            grid->addWidget(boxes[i], row, 2 + i);
        }
        ++row;
    };
    // The scale effect has no axis: its panel leaves the row out rather than show boxes that
    // store nothing.
    if (withAxis) {
        addRow(m_axis, ":/res/direction.svg", "labelAxisIcon", texts.axis,
               "doubleSpinBoxAxis");
        // The stored axis is normalised and shown again: typing applies when the box is left.
        for (QDoubleSpinBox* box : m_axis)
            box->setKeyboardTracking(false);
    }
    addRow(m_origin, ":/res/origin.svg", "labelOriginIcon", texts.origin,
           "doubleSpinBoxOrigin");
    // Each live write refreshes the boxes: a number typed digit by digit would be reformatted
    // under the cursor ("1" becomes "1.0" before the "." can follow).
    for (QDoubleSpinBox* box : m_origin)
        box->setKeyboardTracking(false);
    grid->addWidget(new QLabel(texts.mode, m_group), row, 1);
    m_mode = new QComboBox(m_group);
    m_mode->setObjectName(QStringLiteral("comboBoxMode"));
    // The position of these entries is their meaning: modeEntry picks one by index and modeFlags
    // turns an index back into the two flags, so a reordering must be matched in both.
    m_mode->addItem(texts.normal);
    m_mode->addItem(texts.eachObject);
    m_mode->addItem(texts.moveOrigins);
    grid->addWidget(m_mode, row, 2, 1, 3);

    // Without an axis row the three pointers are still null here.
    for (QDoubleSpinBox* box : m_axis) {
        if (!box)
            continue;
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &TransformParametersWidget::axisChanged);
        connect(box, &QDoubleSpinBox::editingFinished, this, &TransformParametersWidget::commitAxis);
    }
    for (QDoubleSpinBox* box : m_origin) {
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &TransformParametersWidget::originChanged);
        connect(box, &QDoubleSpinBox::editingFinished, this, &TransformParametersWidget::commitOrigin);
    }
    // Connected after the entries are added: the first addItem moves the index from -1 to 0, and
    // the slot could then reach the pure virtual readFields while the object is still under
    // construction.
    connect(m_mode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TransformParametersWidget::rotateModeChanged);
}

// Reads through all three pointers, so the row must exist; axisChanged tests m_axis[0] before it
// calls this.
KX::Vector TransformParametersWidget::boxes(QDoubleSpinBox* const (&row)[3]) const
{
    return KX::Vector(row[0]->value(), row[1]->value(), row[2]->value(), 0xff000000u, 0);
}

void TransformParametersWidget::showVector(QDoubleSpinBox* const (&row)[3], const KX::Vector& v)
{
    // The axis row is created whole or not at all, so its first pointer speaks for all three.
    if (!row[0])
        return;
    for (int i = 0; i < 3; ++i)
        FieldRefresh::setValue(row[i], i == 0 ? v.x : i == 1 ? v.y : v.z);
}

// The child boxes outlive this body and are deleted by the QWidget base, so their signals have to
// be cut off while the slots' object is still complete.
TransformParametersWidget::~TransformParametersWidget()
{
    disconnectControls();
}

// The scope must open before any widget is touched, since new values make the boxes and the list
// emit their change signals. When readFields answers false the item has already been taken, but
// the widgets keep what they showed before.
void TransformParametersWidget::setItem(KX::ShowFileItem* item)
{
    UpdatingScope updating(m_updating);
    takeItem(item);
    KX::Vector axis, origin;
    bool eachObject = false, moveOrigins = false;
    if (!readFields(axis, origin, eachObject, moveOrigins))
        return;
    showVector(m_axis, axis);
    showVector(m_origin, origin);
    m_mode->setCurrentIndex(modeEntry(eachObject, moveOrigins));
}

void TransformParametersWidget::refresh()
{
    setItem(m_item);
}

// readFields serves here only as a test that the item is of the right kind; the values it returns
// are dropped. The axis is written whole from all three boxes, whichever of them changed.
void TransformParametersWidget::axisChanged()
{
    KX::Vector unused, origin;
    bool a = false, b = false;
    if (m_updating || !m_axis[0] || !readFields(unused, origin, a, b))
        return;
    openEdit();
    writeAxis(unitDirection(boxes(m_axis)));
}

// With keyboard tracking off, leaving a box emits valueChanged first if the number changed, and
// then editingFinished, so the write comes before this commit. editingFinished also comes without
// a change, and commitEdit then runs with no write before it.
void TransformParametersWidget::commitAxis()
{
    if (!m_updating)
        commitEdit(axisText());
}

void TransformParametersWidget::originChanged()
{
    KX::Vector axis, unused;
    bool a = false, b = false;
    if (m_updating || !readFields(axis, unused, a, b))
        return;
    openEdit();
    writeOrigin(boxes(m_origin));
}

void TransformParametersWidget::commitOrigin()
{
    if (!m_updating)
        commitEdit(originText());
}

void TransformParametersWidget::rotateModeChanged(int index)
{
    KX::Vector axis, origin;
    bool a = false, b = false;
    if (m_updating || !readFields(axis, origin, a, b))
        return;
    bool eachObject = false, moveOrigins = false;
    modeFlags(index, eachObject, moveOrigins);
    // The callback refers to local variables, so it must run before recordNow returns and must not
    // be kept.
    recordNow(modeText(), [&] { writeMode(eachObject, moveOrigins); });
}

} // namespace TimeLine
