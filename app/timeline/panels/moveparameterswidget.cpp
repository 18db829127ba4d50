/*
 * Edits the direction of a linear motion effect through three coordinate boxes. setItem copies the
 * effect's direction into the boxes under m_updating, which silences the two slots. A change by
 * the user opens an edit and writes all three values as one normalised vector, and leaving the box
 * closes that edit as a single step. Arrow clicks write at once, but they too are committed only
 * when editing finishes.
 */
#include "app/timeline/panels/moveparameterswidget.h"

#include "app/timeline/panels/panelform.h"
#include "app/widgets/fieldrefresh.h"
#include "engine/effects/kinds/linearmotioneffect.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace TimeLine {

namespace {

QString formText(const char* text)
{
    return QCoreApplication::translate("MoveParametersWidget", text);
}

} // namespace

MoveParametersWidget::MoveParametersWidget(ShowFileModel* model, const PanelHost*) : EffectPanel(model, true)
{
    setObjectName(QStringLiteral("MoveParametersWidget"));
    setWindowTitle(formText(QT_TRANSLATE_NOOP("MoveParametersWidget", "Move")));
    setWindowIcon(QIcon(QStringLiteral(":/res/move.svg")));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(formText(QT_TRANSLATE_NOOP("MoveParametersWidget", "Direction of Motion")), this);
    group->setObjectName(QStringLiteral("groupBoxPos"));
    layout->addWidget(group);
    layout->addStretch(1);
    auto* grid = new QGridLayout(group);
    PanelForm::coordinateHeaders(grid, group, 0);
    grid->addWidget(PanelForm::iconLabel(group, QStringLiteral("label_2"), QStringLiteral(":/res/direction.svg")), 1, 0);
    grid->addWidget(new QLabel(formText(QT_TRANSLATE_NOOP("MoveParametersWidget", "Direction")), group), 1, 1);
    // The index ties box to axis: i = 1 gives a name ending in Y and grid column 3, under the Y
    // header that coordinateHeaders placed.
    for (int i = 0; i < 3; ++i) {
        m_direction[i] = PanelForm::coordinateBox(group, QStringLiteral("doubleSpinBoxDirection") + QLatin1Char("XYZ"[i]));
        // The stored direction is normalised and shown again: typing applies when the box is left.
        m_direction[i]->setKeyboardTracking(false);
        grid->addWidget(m_direction[i], 1, 2 + i);
        connect(m_direction[i], QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &MoveParametersWidget::directionChanged);
        // With keyboard tracking off, a typed number emits valueChanged first and editingFinished
        // after it, so commit finds the edit that directionChanged opened.
        connect(m_direction[i], &QDoubleSpinBox::editingFinished, this, &MoveParametersWidget::commit);
    }
}

MoveParametersWidget::~MoveParametersWidget()
{
    // The child boxes are deleted by the QWidget destructor, after this class's part of the object
    // is gone. A signal from a box during that time must not reach these slots.
    disconnectControls();
}

void MoveParametersWidget::setItem(KX::ShowFileItem* item)
{
    UpdatingScope updating(m_updating);
    takeItem(item);
    const auto* move = effect<KX::LinearMotionEffect>();
    // The item is taken over even if it is not a linear motion; the boxes then keep their values,
    // and directionChanged finds no effect to write to.
    if (!move)
        return;
    const KX::Vector& d = move->direction();
    FieldRefresh::setValue(m_direction[0], d.x);
    FieldRefresh::setValue(m_direction[1], d.y);
    FieldRefresh::setValue(m_direction[2], d.z);
}

void MoveParametersWidget::refresh()
{
    setItem(m_item);
}

void MoveParametersWidget::directionChanged()
{
    auto* move = effect<KX::LinearMotionEffect>();
    if (m_updating || !move)
        return;
    // Opening comes before the write, so the edit starts from the direction the effect had until
    // now.
    openEdit();
    // All three boxes are read whichever one changed, because normalising ties the components
    // together: 3, 4, 0 is stored as 0.6, 0.8, 0.
    move->setDirection(
        unitDirection(KX::Vector(m_direction[0]->value(), m_direction[1]->value(), m_direction[2]->value(), 0xff000000u, 0)));
}

void MoveParametersWidget::commit()
{
    if (!m_updating)
        commitEdit(tr("Set Direction"));
}

} // namespace TimeLine
