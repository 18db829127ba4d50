/*
 * Edits pan and tilt together, with the two percent spin boxes as the meeting point: faders, pad,
 * named-value lists and flash keys write to them. A spin box change moves its fader and then
 * programs both axes through the host as 0..1 fractions, the changed axis first. That update step
 * also checks the store key, clears the marks and brings the list and the pad into line. The slots
 * share m_updating: while it is set, changes to spin boxes, lists and store keys still show but
 * program nothing. The store keys bypass the spin boxes and program or clear their own axis alone.
 */
#include "app/lighting/attributefaders/pantiltslider.h"

#include "app/lighting/attributefaders/fadercontrols.h"
#include "app/lighting/attributefaders/faderhost.h"
#include "app/lighting/attributefaders/namedvalues.h"
#include "app/lighting/keys/attributekinds.h"
#include "app/lighting/keys/attributepixmap.h"
#include "app/lighting/keys/digicheck.h"
#include "app/lighting/keys/digipush.h"
#include "app/widgets/crosshairwidget.h"
#include "app/widgets/multislider.h"
#include "engine/lighting/attribute.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSpacerItem>
#include <QTabWidget>

#include <algorithm>

namespace {

// Pad units (-32768..32767, y down) against pan and tilt: pan 0 % at the left edge, tilt 0 % at
// the bottom edge.
double padXFromPercent(double pan) { return pan * 655.35 - 32768.0; }
// Tilt is subtracted because pad y grows downwards: 75 % gives 32768 - 49151.25 = -16383.25, above
// the centre.
double padYFromPercent(double tilt) { return 32768.0 - tilt * 655.35; }
// The same mapping for 0..1 values: pan 0.25 gives 16383.75 - 32768 = -16384.25, just as
// padXFromPercent() does for 25.
double padXFromValue(double pan) { return pan * 65535.0 - 32768.0; }
double padYFromValue(double tilt) { return 32768.0 - tilt * 65535.0; }
// Back from pad to percent: x = -32768 gives 0 and x = 32767 gives 65535 / 655.35 = 100.
double panPercentFromPad(double x) { return (x + 32768.0) / 655.35; }
// The top edge, y = -32768, gives 100 and y = 32767 gives 0.
double tiltPercentFromPad(double y) { return 100.0 - (32768.0 + y) / 655.35; }

KX::Vector padPoint(double x, double y)
{
    return KX::Vector(x, y, 0.0, 0xff000000u, 0);
}

QSpacerItem* expandingSpacer(int width)
{
    return new QSpacerItem(width, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

}  // namespace

PanTiltSlider::PanTiltSlider(FaderHost* programmer, QWidget* parent) : QWidget(parent), m_programmer(programmer)
{
    setObjectName(QStringLiteral("PanTiltSlider"));
    resize(351, 520);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    setSideMargins(grid, 3);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // 351 wide at least (its two columns), wider where a translation's key texts need it.
    grid->setColumnMinimumWidth(0, 170);
    grid->setColumnMinimumWidth(1, 169);

    m_labelNamePan = makeNameLabel(this, QStringLiteral("labelNamePan"), attributeDisplayName("Pan"));
    m_labelNameTilt = makeNameLabel(this, QStringLiteral("labelNameTilt"), attributeDisplayName("Tilt"));
    m_labelImagePan = makeImageLabel(this, QStringLiteral("labelImagePan"));
    m_labelImageTilt = makeImageLabel(this, QStringLiteral("labelImageTilt"));
    m_doubleSpinBoxValuePan = makeValueSpinBox(this, QStringLiteral("doubleSpinBoxValuePan"));
    m_doubleSpinBoxValueTilt = makeValueSpinBox(this, QStringLiteral("doubleSpinBoxValueTilt"));
    m_comboBoxNamedValuePan = makeNamedValueBox(this, QStringLiteral("comboBoxNamedValuePan"));
    m_comboBoxNamedValueTilt = makeNamedValueBox(this, QStringLiteral("comboBoxNamedValueTilt"));

    QWidget* sliderPage = nullptr;
    QWidget* padPage = nullptr;
    m_tabWidget = makeSliderPadTabs(this, tr("Sliders"), tr("Pad"), &sliderPage, &padPage);

    m_sliderValuePan = makeFader(sliderPage, QStringLiteral("sliderValuePan"));
    m_sliderValueTilt = makeFader(sliderPage, QStringLiteral("sliderValueTilt"));
    m_sliderValuePan->setMinimumWidth(80);
    m_sliderValueTilt->setMinimumWidth(80);
    auto* faders = new QHBoxLayout(sliderPage);
    faders->setObjectName(QStringLiteral("horizontalLayout"));
    faders->setSpacing(0);
    faders->setContentsMargins(0, 0, 0, 0);
    // The expanding spacers share out spare width, so the faders stay apart when the tab page
    // grows.
    faders->addItem(expandingSpacer(5));
    faders->addWidget(m_sliderValuePan);
    faders->addItem(expandingSpacer(98));
    faders->addWidget(m_sliderValueTilt);
    faders->addItem(expandingSpacer(5));
    faders->addItem(new QSpacerItem(25, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    m_crossHair = makePad(padPage);
    m_crossHair->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_buttonFlashPan = makeFlashKey(this, QStringLiteral("buttonFlashPan"), tr("Flash"));
    m_checkBoxStorePan = makeStoreKey(this, QStringLiteral("checkBoxStorePan"), tr("Store"));
    m_buttonFlashTilt = makeFlashKey(this, QStringLiteral("buttonFlashTilt"), tr("Flash"));
    m_checkBoxStoreTilt = makeStoreKey(this, QStringLiteral("checkBoxStoreTilt"), tr("Store"));
    // Created without a parent; grid->addLayout() below takes ownership of this layout and of
    // tiltKeys.
    auto* panKeys = new QHBoxLayout;
    panKeys->setObjectName(QStringLiteral("horizontalLayout_3"));
    panKeys->setSpacing(5);
    panKeys->addItem(expandingSpacer(40));
    panKeys->addWidget(m_buttonFlashPan);
    panKeys->addWidget(m_checkBoxStorePan);
    panKeys->addItem(expandingSpacer(40));
    auto* tiltKeys = new QHBoxLayout;
    tiltKeys->setObjectName(QStringLiteral("horizontalLayout_2"));
    tiltKeys->setSpacing(5);
    tiltKeys->addItem(expandingSpacer(40));
    tiltKeys->addWidget(m_buttonFlashTilt);
    tiltKeys->addWidget(m_checkBoxStoreTilt);
    tiltKeys->addItem(expandingSpacer(40));

    grid->addWidget(m_labelNamePan, 0, 0);
    grid->addWidget(m_labelNameTilt, 0, 1);
    grid->addWidget(m_labelImagePan, 1, 0);
    grid->addWidget(m_labelImageTilt, 1, 1);
    grid->addWidget(m_doubleSpinBoxValuePan, 2, 0);
    grid->addWidget(m_doubleSpinBoxValueTilt, 2, 1);
    grid->addWidget(m_comboBoxNamedValuePan, 3, 0);
    grid->addWidget(m_comboBoxNamedValueTilt, 3, 1);
    grid->addWidget(m_tabWidget, 4, 0, 1, 2);
    grid->addLayout(panKeys, 5, 0);
    grid->addLayout(tiltKeys, 5, 1);

    // Signals are connected only once every control exists, since the slots reach across both
    // axes, the lists and the pad without null checks.
    connect(m_sliderValuePan, &QSlider::valueChanged, this, &PanTiltSlider::sliderValuePanChanged);
    connect(m_doubleSpinBoxValuePan, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &PanTiltSlider::doubleSpinBoxValuePanChanged);
    connect(m_sliderValueTilt, &QSlider::valueChanged, this, &PanTiltSlider::sliderValueTiltChanged);
    connect(m_doubleSpinBoxValueTilt, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &PanTiltSlider::doubleSpinBoxValueTiltChanged);
    connect(m_buttonFlashPan, &QAbstractButton::pressed, this, &PanTiltSlider::flashPanPressed);
    connect(m_buttonFlashPan, &QAbstractButton::released, this, &PanTiltSlider::flashPanReleased);
    connect(m_buttonFlashTilt, &QAbstractButton::pressed, this, &PanTiltSlider::flashTiltPressed);
    connect(m_buttonFlashTilt, &QAbstractButton::released, this, &PanTiltSlider::flashTiltReleased);
    connect(m_checkBoxStorePan, &QAbstractButton::toggled, this, &PanTiltSlider::storeToggledPan);
    connect(m_checkBoxStoreTilt, &QAbstractButton::toggled, this, &PanTiltSlider::storeToggledTilt);
    connect(m_comboBoxNamedValuePan, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PanTiltSlider::namedValuePanChanged);
    connect(m_comboBoxNamedValueTilt, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PanTiltSlider::namedValueTiltChanged);
    connect(m_crossHair, &CrossHairWidget::positionChanged, this, &PanTiltSlider::crossHairChanged);
    // Connected after the pages are in place, so that filling the tab widget cannot overwrite the
    // host's remembered tab before it is read below.
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &PanTiltSlider::tabChanged);

    // Switching to the pad here runs tabChanged(), which merely hands the host back the true it
    // has just returned.
    if (m_programmer && m_programmer->panTiltPadShown())
        m_tabWidget->setCurrentIndex(1);
}

void PanTiltSlider::setAttributes(const KX::Lighting::Attribute& pan, const KX::Lighting::Attribute& tilt,
                                  const Qt::CheckState& panState, const Qt::CheckState& tiltState,
                                  const std::vector<double>& panValues, const std::vector<double>& tiltValues)
{
    // front() below needs at least one value in each list.
    if (panValues.empty() || tiltValues.empty())
        return;
    // The setters below emit the same signals as user input. The guard makes the slots stop before
    // programming and restores the flag on every way out.
    QScopedValueRollback<bool> guard(m_updating, true);
    m_checkBoxStorePan->setCheckState(panState);
    m_checkBoxStoreTilt->setCheckState(tiltState);
    m_doubleSpinBoxValuePan->setValue(panValues.front() * 100.0);
    m_doubleSpinBoxValueTilt->setValue(tiltValues.front() * 100.0);
    // The spin boxes are set first and read back here, so the cross shows the value as they
    // rounded or clamped it.
    m_crossHair->position = padPoint(padXFromPercent(m_doubleSpinBoxValuePan->value()),
                                     padYFromPercent(m_doubleSpinBoxValueTilt->value()));
    m_crossHair->update();
    showFaderValues(m_sliderValuePan, panValues);
    showFaderValues(m_sliderValueTilt, tiltValues);
    m_crossHair->marks.clear();
    // Marks pair pan and tilt by index and stop at the shorter list: four pan values and three
    // tilt values give three marks.
    const size_t both = std::min(panValues.size(), tiltValues.size());
    for (size_t i = 0; i < both; ++i)
        m_crossHair->marks.append(padPoint(padXFromValue(panValues[i]), padYFromValue(tiltValues[i])));
    m_crossHair->update();
    m_labelImageTilt->setPixmap(attributePixmap("Tilt"));
    m_labelImagePan->setPixmap(attributePixmap("Pan"));
    // Still under the guard: filling a list can change its current index, which would otherwise
    // set the spin box to a range's mid.
    fillNamedValues(m_comboBoxNamedValuePan, pan.ranges());
    fillNamedValues(m_comboBoxNamedValueTilt, tilt.ranges());
}

// Programs pan from a 0..1 value and then brings the other controls into line. It does not set the
// spin box, so callers pass the value that box already holds.
void PanTiltSlider::updateNamedValuePan(double value)
{
    if (m_programmer)
        m_programmer->updatePreset("Pan", value);
    QScopedValueRollback<bool> guard(m_updating, true);
    // Under the guard: the key's toggled() must not program the same value a second time.
    m_checkBoxStorePan->setCheckState(Qt::Checked);
    // One value now applies to the axis, so the marks for the separate values shown at binding no
    // longer hold, on the fader or on the pad.
    m_sliderValuePan->marks.clear();
    m_sliderValuePan->update();
    m_crossHair->marks.clear();
    // Needs the guard: with a range of 0.2 to 0.4 and mid 0.3, a value of 0.25 selects that entry,
    // and namedValuePanChanged() would then move pan from 25 % to 30 %.
    selectNamedValue(m_comboBoxNamedValuePan, value);
    // Only x comes from the new value; y is rebuilt from the tilt spin box, so the cross keeps its
    // height.
    m_crossHair->setPosition(padPoint(padXFromValue(value), padYFromPercent(m_doubleSpinBoxValueTilt->value())));
}

// The tilt counterpart of updateNamedValuePan(): y comes from the new value and x from the pan
// spin box, under the same guard.
void PanTiltSlider::updateNamedValueTilt(double value)
{
    if (m_programmer)
        m_programmer->updatePreset("Tilt", value);
    QScopedValueRollback<bool> guard(m_updating, true);
    m_checkBoxStoreTilt->setCheckState(Qt::Checked);
    m_sliderValueTilt->marks.clear();
    m_sliderValueTilt->update();
    m_crossHair->marks.clear();
    selectNamedValue(m_comboBoxNamedValueTilt, value);
    m_crossHair->setPosition(padPoint(padXFromPercent(m_doubleSpinBoxValuePan->value()), padYFromValue(value)));
}

// The hub for every pan change. The fader moves even while m_updating is set, so binding a value
// carries it along; only the programming is held back.
void PanTiltSlider::doubleSpinBoxValuePanChanged(double percent)
{
    m_sliderValuePan->setValue(faderPositionFromPercent(percent));
    if (m_updating)
        return;
    // Percent becomes a fraction here: 25 % is programmed as 0.25.
    updateNamedValuePan(percent * 0.01);
    // Tilt is programmed again with its present value, so the host holds a pan and tilt pair even
    // when only pan was touched.
    updateNamedValueTilt(m_doubleSpinBoxValueTilt->value() * 0.01);
}

// As for pan, with the order turned round: tilt is programmed first, then pan with its present
// value.
void PanTiltSlider::doubleSpinBoxValueTiltChanged(double percent)
{
    m_sliderValueTilt->setValue(faderPositionFromPercent(percent));
    if (m_updating)
        return;
    updateNamedValueTilt(percent * 0.01);
    updateNamedValuePan(m_doubleSpinBoxValuePan->value() * 0.01);
}

// Fader positions are ten-thousandths of a percent, so 250000 sets 25 %. The spin box sets the
// fader in turn; the exchange ends because neither emits valueChanged when its value stays the
// same.
void PanTiltSlider::sliderValuePanChanged(int position)
{
    m_doubleSpinBoxValuePan->setValue(position / 10000.0);
}

void PanTiltSlider::sliderValueTiltChanged(int position)
{
    m_doubleSpinBoxValueTilt->setValue(position / 10000.0);
}

// Picking an entry goes to the middle of its range: a mid of 0.5 sets 50 %. An index of -1 means
// no entry is selected and leaves pan alone.
void PanTiltSlider::namedValuePanChanged(int index)
{
    if (index < 0 || m_updating)
        return;
    m_doubleSpinBoxValuePan->setValue(m_comboBoxNamedValuePan->itemData(index, NamedValueMidRole).toDouble() *
                                      100.0);
}

void PanTiltSlider::namedValueTiltChanged(int index)
{
    if (index < 0 || m_updating)
        return;
    m_doubleSpinBoxValueTilt->setValue(m_comboBoxNamedValueTilt->itemData(index, NamedValueMidRole).toDouble() *
                                       100.0);
}

// Remembers the percent before going to full. Since the change passes through the spin box, it
// programs both axes like any other edit; at 100 % already, nothing changes and nothing is sent.
void PanTiltSlider::flashPanPressed()
{
    m_flashValuePan = m_doubleSpinBoxValuePan->value();
    m_doubleSpinBoxValuePan->setValue(100.0);
}

// Relies on flashPanPressed() having run first to store the value. Setting the spin box programs
// the restored value.
void PanTiltSlider::flashPanReleased()
{
    m_doubleSpinBoxValuePan->setValue(m_flashValuePan);
}

void PanTiltSlider::flashTiltPressed()
{
    m_flashValueTilt = m_doubleSpinBoxValueTilt->value();
    m_doubleSpinBoxValueTilt->setValue(100.0);
}

void PanTiltSlider::flashTiltReleased()
{
    m_doubleSpinBoxValueTilt->setValue(m_flashValueTilt);
}

// Unlike a spin box edit, this programs or clears pan only. The guard check matters because
// updateNamedValuePan() checks this very key itself.
void PanTiltSlider::storeToggledPan(bool on)
{
    if (m_updating)
        return;
    if (on)
        updateNamedValuePan(m_doubleSpinBoxValuePan->value() * 0.01);
    else if (m_programmer)
        m_programmer->clearPreset("Pan");
}

void PanTiltSlider::storeToggledTilt(bool on)
{
    if (m_updating)
        return;
    if (on)
        updateNamedValueTilt(m_doubleSpinBoxValueTilt->value() * 0.01);
    else if (m_programmer)
        m_programmer->clearPreset("Tilt");
}

// Pan goes first, and its update moves the cross to the new x at the old tilt; the tilt line then
// completes the move. For x = 0 the pan is 32768 / 655.35, about 50 %.
void PanTiltSlider::crossHairChanged(const KX::Vector& position)
{
    // A copy: the pad's own position, which the reference may name, moves with the first update.
    const KX::Vector pressed = position;
    m_doubleSpinBoxValuePan->setValue(panPercentFromPad(pressed.x));
    m_doubleSpinBoxValueTilt->setValue(tiltPercentFromPad(pressed.y));
}

// Index 0 is the sliders page; the host keeps the choice, and the constructor reads it back for
// the next widget.
void PanTiltSlider::tabChanged(int index)
{
    if (m_programmer)
        m_programmer->setPanTiltPadShown(index != 0);
}
