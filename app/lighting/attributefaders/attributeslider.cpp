/*
 * A strip of controls for one lighting attribute, in which the percent spin box is the hub. Fader,
 * named values and Flash key all set the spin box, whose slot moves the fader and hands the value
 * to updateNamedValue, which programs it in the FaderHost as a fraction. The Store key programs
 * the shown value or clears it. While m_updating is set, the slots still keep fader and spin box
 * in step but program nothing, which lets setAttribute fill the strip from outside.
 */
#include "app/lighting/attributefaders/attributeslider.h"

#include "app/lighting/attributefaders/fadercontrols.h"
#include "app/lighting/attributefaders/faderhost.h"
#include "app/lighting/attributefaders/namedvalues.h"
#include "app/lighting/keys/attributekinds.h"
#include "app/lighting/keys/attributepixmap.h"
#include "app/lighting/keys/digicheck.h"
#include "app/lighting/keys/digipush.h"
#include "app/widgets/multislider.h"
#include "engine/lighting/attribute.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSpacerItem>
#include <QVBoxLayout>

AttributeSlider::AttributeSlider(FaderHost* programmer, QWidget* parent) : QWidget(parent), m_programmer(programmer)
{
    setObjectName(QStringLiteral("AttributeSlider"));
    resize(110, 428);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    // One pixel on each side and the strut of 108 below add up to the width of 110.
    setSideMargins(column, 1);
    // 110 wide at least, wider where a translation's key texts need it: a minimum set on the
    // widget would win over its layout's and squeeze the keys.
    column->addStrut(108);

    m_labelName = makeNameLabel(this, QStringLiteral("labelName"), QString());
    m_labelImage = makeImageLabel(this, QStringLiteral("labelImage"));
    m_doubleSpinBoxValue = makeValueSpinBox(this, QStringLiteral("doubleSpinBoxValue"));
    m_comboBoxNamedValue = makeNamedValueBox(this, QStringLiteral("comboBoxNamedValue"));
    m_sliderValue = makeFader(this, QStringLiteral("sliderValue"));
    m_sliderValue->setFixedWidth(80);
    m_sliderValue->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_buttonFlash = makeFlashKey(this, QStringLiteral("buttonFlash"), tr("Flash"));
    m_checkBoxStore = makeStoreKey(this, QStringLiteral("checkBoxStore"), tr("Store"));

    auto* faderRow = new QHBoxLayout;
    faderRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    // Equal expanding spacers on both sides keep the fixed-width fader centred when the strip gets
    // wider.
    faderRow->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    faderRow->addWidget(m_sliderValue);
    faderRow->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* keyRow = new QHBoxLayout;
    keyRow->setObjectName(QStringLiteral("horizontalLayout"));
    keyRow->setSpacing(5);
    keyRow->addWidget(m_buttonFlash);
    keyRow->addWidget(m_checkBoxStore);

    column->addWidget(m_labelName);
    column->addWidget(m_labelImage);
    column->addWidget(m_doubleSpinBoxValue);
    column->addWidget(m_comboBoxNamedValue);
    column->addLayout(faderRow);
    column->addLayout(keyRow);

    // Fader and spin box set each other. This ends by itself because valueChanged is emitted only
    // when the value really differs.
    connect(m_sliderValue, &QSlider::valueChanged, this, &AttributeSlider::sliderValueChanged);
    connect(m_doubleSpinBoxValue, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &AttributeSlider::doubleSpinBoxValueChanged);
    connect(m_checkBoxStore, &QAbstractButton::toggled, this, &AttributeSlider::storeToggled);
    connect(m_buttonFlash, &QAbstractButton::pressed, this, &AttributeSlider::flashPressed);
    connect(m_buttonFlash, &QAbstractButton::released, this, &AttributeSlider::flashReleased);
    connect(m_comboBoxNamedValue, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AttributeSlider::namedValueChanged);
}

void AttributeSlider::setAttribute(const KX::Lighting::Attribute& attribute, const Qt::CheckState& state,
                                   const std::vector<double>& values)
{
    m_attributeName = attribute.name();
    m_labelName->setText(attributeDisplayName(m_attributeName));
    // Without values only the name changes; the controls keep what they showed, but later edits go
    // to the new attribute.
    if (values.empty())
        return;
    // Each setter below may emit a signal whose slot would program the host. The guard stops that
    // and puts the previous flag back on every way out.
    QScopedValueRollback<bool> guard(m_updating, true);
    m_checkBoxStore->setCheckState(state);
    // The spin box shows the first value, so 0.25 reads 25.0, while the fader is given the values
    // of the whole selection.
    m_doubleSpinBoxValue->setValue(values.front() * 100.0);
    showFaderValues(m_sliderValue, values);
    m_labelImage->setPixmap(attributePixmap(m_attributeName));
    fillNamedValues(m_comboBoxNamedValue, attribute.ranges());
}

// Programs a fraction for the attribute and brings the Store key, marks and named value into line
// with it. Without a host nothing happens, so the key does not claim a stored value.
void AttributeSlider::updateNamedValue(double value)
{
    if (!m_programmer)
        return;
    m_programmer->updatePreset(m_attributeName, value);
    QScopedValueRollback<bool> guard(m_updating, true);
    // Under the guard: the key's toggled() must not program the same value a second time.
    m_checkBoxStore->setCheckState(Qt::Checked);
    // The whole selection shares one value now.
    m_sliderValue->marks.clear();
    m_sliderValue->update();
    // Also under the guard: if 0.25 selects an entry whose own value is 0.30, namedValueChanged
    // would otherwise replace the user's 25.0 with 30.0.
    selectNamedValue(m_comboBoxNamedValue, value);
}

void AttributeSlider::sliderValueChanged(int position)
{
    // A position is the percentage times 10000: 500000 becomes 50.0, which reaches the host as
    // 0.5.
    m_doubleSpinBoxValue->setValue(position / 10000.0);
}

void AttributeSlider::doubleSpinBoxValueChanged(double percent)
{
    // The fader follows even under m_updating; only the programming is held back.
    m_sliderValue->setValue(faderPositionFromPercent(percent));
    if (!m_updating)
        updateNamedValue(percent * 0.01);
}

void AttributeSlider::namedValueChanged(int index)
{
    // The index is -1 when the box has no selection, and then there is no item data to read.
    if (index < 0 || m_updating)
        return;
    m_doubleSpinBoxValue->setValue(m_comboBoxNamedValue->itemData(index, NamedValueMidRole).toDouble() * 100.0);
}

void AttributeSlider::storeToggled(bool on)
{
    if (m_updating)
        return;
    // Programs the value as shown, even if it was not edited. Switching off clears the preset and
    // leaves the controls where they are.
    if (on)
        updateNamedValue(m_doubleSpinBoxValue->value() * 0.01);
    else if (m_programmer)
        m_programmer->clearPreset(m_attributeName);
}

void AttributeSlider::flashPressed()
{
    // Flash goes through the spin box, so it is programmed like a typed value: with 40.0 showing,
    // the host gets 1.0 on press and 0.4 on release.
    m_flashValue = m_doubleSpinBoxValue->value();
    m_doubleSpinBoxValue->setValue(100.0);
}

void AttributeSlider::flashReleased()
{
    // m_flashValue is the percentage saved by the press that precedes each release.
    m_doubleSpinBoxValue->setValue(m_flashValue);
}
