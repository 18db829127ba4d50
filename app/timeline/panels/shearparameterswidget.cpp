/*
 * Shows and edits the shear type and mode of a shear effect with two combo boxes. setItem() moves
 * the effect's values into the boxes with m_updating set, and the two slots carry a user's choice
 * back through recordNow(). The slots return early while m_updating is set, so filling the panel
 * records nothing.
 */
#include "app/timeline/panels/shearparameterswidget.h"

#include "engine/effects/kinds/sheareffect.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace TimeLine {

namespace {

// Looks texts up under the context they were marked with, which QT_TRANSLATE_NOOP alone does not
// do.
QString formText(const char* text)
{
    return QCoreApplication::translate("ShearParametersWidget", text);
}

} // namespace

ShearParametersWidget::ShearParametersWidget(ShowFileModel* model, const PanelHost*) : EffectPanel(model, true)
{
    setObjectName(QStringLiteral("ShearParametersWidget"));
    setWindowTitle(formText(QT_TRANSLATE_NOOP("ShearParametersWidget", "Shear")));
    setWindowIcon(QIcon(QStringLiteral(":/res/tool-shear.svg")));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(formText(QT_TRANSLATE_NOOP("ShearParametersWidget", "Shear")), this);
    group->setObjectName(QStringLiteral("groupBoxShear"));
    layout->addWidget(group);
    layout->addStretch(1);
    auto* form = new QFormLayout(group);

    m_axis = new QComboBox(group);
    m_axis->setObjectName(QStringLiteral("comboBoxShearAxis"));
    // The entry index is the stored shear type: the first coordinate gains the second's value
    // times the amount.
    for (const char* entry : {QT_TRANSLATE_NOOP("ShearParametersWidget", "X by Y"), QT_TRANSLATE_NOOP("ShearParametersWidget", "Y by X"),
                              QT_TRANSLATE_NOOP("ShearParametersWidget", "X by Z"), QT_TRANSLATE_NOOP("ShearParametersWidget", "Z by X"),
                              QT_TRANSLATE_NOOP("ShearParametersWidget", "Y by Z"), QT_TRANSLATE_NOOP("ShearParametersWidget", "Z by Y")})
        m_axis->addItem(formText(entry));
    auto* axisLabel = new QLabel(formText(QT_TRANSLATE_NOOP("ShearParametersWidget", "Shear Axis")), group);
    axisLabel->setObjectName(QStringLiteral("labelShearAxis"));
    form->addRow(axisLabel, m_axis);

    m_mode = new QComboBox(group);
    m_mode->setObjectName(QStringLiteral("comboBoxShearMode"));
    // The entry order must match what modeEntry() returns and modeFlags() takes, since only the
    // index passes between them.
    for (const char* entry : {QT_TRANSLATE_NOOP("ShearParametersWidget", "normal"), QT_TRANSLATE_NOOP("ShearParametersWidget", "each object"),
                              QT_TRANSLATE_NOOP("ShearParametersWidget", "move origins")})
        m_mode->addItem(formText(entry));
    auto* modeLabel = new QLabel(formText(QT_TRANSLATE_NOOP("ShearParametersWidget", "Mode")), group);
    modeLabel->setObjectName(QStringLiteral("labelShearMode"));
    form->addRow(modeLabel, m_mode);

    // Connected after the entries are added: the first addItem() moves the current index from -1
    // to 0, and that signal must not reach a slot.
    connect(m_axis, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ShearParametersWidget::shearAxisChanged);
    connect(m_mode, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ShearParametersWidget::shearModeChanged);
}

void ShearParametersWidget::setItem(KX::ShowFileItem* item)
{
    // Set before the boxes change, so that their signals find the slots closed.
    UpdatingScope updating(m_updating);
    takeItem(item);
    const auto* shear = effect<KX::ShearEffect>();
    if (!shear)
        return;
    const uint32_t type = shear->shearType();
    // The box has entries 0 to 5. A stored type of 7, say, shows as entry 0, but the effect keeps
    // 7 until the user picks another entry.
    m_axis->setCurrentIndex(type < 6 ? static_cast<int>(type) : 0);
    m_mode->setCurrentIndex(modeEntry(shear->eachObject(), shear->moveOrigins()));
}

void ShearParametersWidget::refresh()
{
    setItem(m_item);
}

void ShearParametersWidget::shearAxisChanged(int index)
{
    auto* shear = effect<KX::ShearEffect>();
    if (m_updating || !shear)
        return;
    // A box without a current entry reports -1, which would turn into a huge unsigned value; it is
    // taken as type 0.
    const uint32_t type = index < 0 ? 0u : static_cast<uint32_t>(index);
    recordNow(tr("Change Shear Type"), [&] { shear->setShearType(type); });
}

void ShearParametersWidget::shearModeChanged(int index)
{
    auto* shear = effect<KX::ShearEffect>();
    if (m_updating || !shear)
        return;
    // The inverse of the modeEntry() call in setItem(): one index becomes the two flags, which are
    // then written in a single step.
    bool eachObject = false, moveOrigins = false;
    modeFlags(index, eachObject, moveOrigins);
    recordNow(tr("Change Shear Mode"), [&] {
        shear->setEachObject(eachObject);
        shear->setMoveOrigins(moveOrigins);
    });
}

} // namespace TimeLine
