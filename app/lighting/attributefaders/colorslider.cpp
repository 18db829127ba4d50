/*
 * Keeps three channel faders and a colour wheel in step, with the spin boxes holding the current
 * values. A fader, a named value, a Flash key or the pad acts by setting a spin box, whose change
 * signal then moves the fader and programs the channels through the host. m_updating marks changes
 * made by the class itself, and the programming paths return early while it is set. Fader and spin
 * box do not chase each other, because Qt emits valueChanged only when the value differs.
 */
#include "app/lighting/attributefaders/colorslider.h"

#include "app/lighting/attributefaders/fadercontrols.h"
#include "app/lighting/attributefaders/faderhost.h"
#include "app/lighting/attributefaders/namedvalues.h"
#include "app/lighting/keys/attributekinds.h"
#include "app/lighting/keys/attributepixmap.h"
#include "app/lighting/keys/digicheck.h"
#include "app/lighting/keys/digipush.h"
#include "app/widgets/crosshairwidget.h"
#include "app/widgets/multislider.h"
#include "engine/geometry/kernel/colorconversions.h"
#include "engine/lighting/attribute.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTabWidget>

#include <algorithm>

namespace {

// Pad units per unit of wheel radius: the rim touches the pad's edges.
constexpr double kWheelRadius = 32767.5;

KX::Vector padFromWheel(const KX::Vector& wheel)
{
    return KX::Vector(wheel.x * kWheelRadius + 0.5, wheel.y * kWheelRadius + 0.5, wheel.z * kWheelRadius,
                      wheel.colour, wheel.flags);
}

KX::Vector wheelFromPad(const KX::Vector& pad)
{
    return KX::Vector((pad.x + 0.5) / kWheelRadius, (pad.y + 0.5) / kWheelRadius, 0.0);
}

}  // namespace

ColorSlider::ColorSlider(FaderHost* programmer, QWidget* parent) : QWidget(parent), m_programmer(programmer)
{
    setObjectName(QStringLiteral("ColorSlider"));
    resize(351, 426);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    setSideMargins(grid, 3);
    // 320 wide at least (its columns), wider where a translation's key texts need it.
    for (int c = 0; c < 3; ++c)
        grid->setColumnMinimumWidth(c, 104);

    QWidget* sliderPage = nullptr;
    QWidget* padPage = nullptr;
    m_tabWidget = makeSliderPadTabs(this, tr("Sliders"), tr("Pad"), &sliderPage, &padPage);
    auto* faders = new QHBoxLayout(sliderPage);
    faders->setObjectName(QStringLiteral("horizontalLayout"));
    QMargins fadersMargins = faders->contentsMargins();
    fadersMargins.setTop(0);
    fadersMargins.setBottom(0);
    faders->setContentsMargins(fadersMargins);

    const QString defaultNames[3] = {attributeDisplayName("Red"), attributeDisplayName("Green"),
                                     attributeDisplayName("Blue")};
    const char* const keyRows[3] = {"horizontalLayout_3", "horizontalLayout_2", "horizontalLayout_4"};
    for (int c = 0; c < 3; ++c) {
        Channel& channel = m_channels[size_t(c)];
        const QString n = QString::number(c + 1);
        channel.labelName = makeNameLabel(this, QStringLiteral("labelNameColor") + n, defaultNames[c]);
        channel.labelImage = makeImageLabel(this, QStringLiteral("labelImageColor") + n);
        channel.spinBox = makeValueSpinBox(this, QStringLiteral("doubleSpinBoxValueColor") + n);
        // "100.00 %" whole in a third of the fader.
        channel.spinBox->setMinimumWidth(channel.spinBox->sizeHint().width());
        channel.comboBox = makeNamedValueBox(this, QStringLiteral("comboBoxNamedValueColor") + n);
        // The faders sit on the slider page and disappear with it, while labels, spin boxes, named
        // values and keys are in the outer grid and stay usable when the pad is shown.
        channel.slider = makeFader(sliderPage, QStringLiteral("sliderValueColor") + n);
        channel.slider->setMinimumWidth(80);
        faders->addWidget(channel.slider);
        channel.flash = makeFlashKey(this, QStringLiteral("buttonFlashColor") + n, tr("Flash"));
        channel.store = makeStoreKey(this, QStringLiteral("checkBoxStoreColor") + n, tr("Store"));
        if (c == 1)
            channel.store->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        auto* keys = new QHBoxLayout;
        keys->setObjectName(QLatin1String(keyRows[c]));
        keys->setSpacing(5);
        keys->addWidget(channel.flash);
        keys->addWidget(channel.store);

        grid->addWidget(channel.labelName, 0, c);
        grid->addWidget(channel.labelImage, 1, c);
        grid->addWidget(channel.spinBox, 2, c);
        grid->addWidget(channel.comboBox, 3, c);
        grid->addLayout(keys, 5, c);
    }
    grid->addWidget(m_tabWidget, 4, 0, 1, 3);

    m_crossHair = makePad(padPage);
    m_crossHair->colorWheel = true;
    m_crossHair->update();

    // Connected only once every widget exists, since a change in one channel's spin box reads the
    // other two spin boxes and moves the pad's cross hair.
    for (int c = 0; c < 3; ++c) {
        const Channel& channel = m_channels[size_t(c)];
        connect(channel.slider, &QSlider::valueChanged, this, [this, c](int p) { sliderChanged(c, p); });
        connect(channel.spinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                [this, c](double x) { spinBoxChanged(c, x); });
        connect(channel.flash, &QAbstractButton::pressed, this, [this, c] { flashPressed(c); });
        connect(channel.flash, &QAbstractButton::released, this, [this, c] { flashReleased(c); });
        connect(channel.comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, c](int i) { namedValueChanged(c, i); });
        connect(channel.store, &QAbstractButton::toggled, this, [this, c](bool on) { storeToggled(c, on); });
    }
    connect(m_crossHair, &CrossHairWidget::positionChanged, this, &ColorSlider::crossHairChanged);
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &ColorSlider::tabChanged);

    // The tab signal is already connected, so switching here runs tabChanged(1), which hands the
    // host the value it just returned. Index 1 is the pad because makeSliderPadTabs adds that page
    // second.
    if (m_programmer && m_programmer->colorPadShown())
        m_tabWidget->setCurrentIndex(1);
}

DigiCheck* ColorSlider::storeKey(int channel) const
{
    return channel >= 0 && channel < 3 ? m_channels[size_t(channel)].store : nullptr;
}

void ColorSlider::setAttributes(const KX::Lighting::Attribute& attribute1, const KX::Lighting::Attribute& attribute2,
                                const KX::Lighting::Attribute& attribute3, const Qt::CheckState& state1,
                                const Qt::CheckState& state2, const Qt::CheckState& state3,
                                const std::vector<double>& values1, const std::vector<double>& values2,
                                const std::vector<double>& values3)
{
    const KX::Lighting::Attribute* attributes[3] = {&attribute1, &attribute2, &attribute3};
    const Qt::CheckState states[3] = {state1, state2, state3};
    const std::vector<double>* values[3] = {&values1, &values2, &values3};
    for (int c = 0; c < 3; ++c) {
        m_channels[size_t(c)].name = attributes[c]->name();
        m_channels[size_t(c)].labelName->setText(attributeDisplayName(m_channels[size_t(c)].name));
    }
    // Only the first name decides, by exact match. It must be settled before the pad points below
    // are computed, since padPointOf reads it.
    m_subtractive = m_channels[0].name == "Cyan";
    if (values1.empty() || values2.empty() || values3.empty())
        return;

    // Filling the widgets still raises signals and moves the faders, but with the flag set
    // updateNamedValue, namedValueChanged and storeToggled return at once, so nothing is
    // programmed.
    QScopedValueRollback<bool> guard(m_updating, true);
    for (int c = 0; c < 3; ++c) {
        m_channels[size_t(c)].store->setCheckState(states[c]);
        m_channels[size_t(c)].spinBox->setValue(values[c]->front() * 100.0);
    }
    // During binding updateNamedValue returns before it reaches the cross hair, so the cross hair
    // is placed here, once all three spin boxes hold their new values.
    updateCrossHair();
    for (int c = 0; c < 3; ++c)
        showFaderValues(m_channels[size_t(c)].slider, *values[c]);
    m_crossHair->marks.clear();
    // A mark needs a value from each channel at the same index, so the shortest list sets the
    // count: lists of 4, 3 and 4 values give 3 marks.
    const size_t all = std::min({values1.size(), values2.size(), values3.size()});
    for (size_t i = 0; i < all; ++i)
        m_crossHair->marks.append(padPointOf(values1[i], values2[i], values3[i]));
    m_crossHair->update();
    for (int c = 0; c < 3; ++c) {
        Channel& channel = m_channels[size_t(c)];
        channel.labelImage->setPixmap(attributePixmap(channel.name));
        fillNamedValues(channel.comboBox, attributes[c]->ranges());
    }
}

KX::Vector ColorSlider::padPointOf(double c1, double c2, double c3) const
{
    // The wheel works in red, green and blue, so full cyan (1, 0, 0) is inverted to (0, 1, 1)
    // before the conversion to hue and saturation.
    if (m_subtractive) {
        c1 = 1.0 - c1;
        c2 = 1.0 - c2;
        c3 = 1.0 - c3;
    }
    return padFromWheel(KX::polarToVector(KX::rgbToHsv(c1, c2, c3)));
}

void ColorSlider::updateCrossHair()
{
    // Writes the field directly, which raises no positionChanged, so a spin box change does not
    // come back through crossHairChanged.
    m_crossHair->position = padPointOf(m_channels[0].spinBox->value() / 100.0, m_channels[1].spinBox->value() / 100.0,
                                       m_channels[2].spinBox->value() / 100.0);
    m_crossHair->update();
}

// Programs one channel, then brings the widgets in line with it. The whole selection now has one
// value, so the marks that showed separate values no longer hold and are cleared.
void ColorSlider::updateNamedValue(int channel, double value)
{
    if (m_updating)
        return;
    Channel& ch = m_channels[size_t(channel)];
    if (m_programmer)
        m_programmer->updatePreset(ch.name, value);
    QScopedValueRollback<bool> guard(m_updating, true);
    // Under the guard: the key's toggled() must not program the same value a second time.
    ch.store->setCheckState(Qt::Checked);
    ch.slider->marks.clear();
    ch.slider->update();
    m_crossHair->marks.clear();
    m_crossHair->update();
    // Needs the guard: selecting an entry raises currentIndexChanged, and namedValueChanged would
    // then replace the value with the middle of the range. A value of 0.25 in a range from 0.2 to
    // 0.4 with middle 0.3 would jump to 30 percent.
    selectNamedValue(ch.comboBox, value);
    updateCrossHair();
}

void ColorSlider::spinBoxChanged(int channel, double percent)
{
    // Moving the fader calls sliderChanged, which sets this spin box again. Truncation may lose
    // one position, but 333299 comes back as 33.3299 and rounds to 33.33, so the spin box sees no
    // change and the loop ends.
    m_channels[size_t(channel)].slider->setValue(faderPositionFromPercent(percent));
    updateNamedValue(channel, percent * 0.01);
    for (int c = 0; c < 3; ++c) {
        if (c != channel)
            updateNamedValue(c, m_channels[size_t(c)].spinBox->value() * 0.01);
    }
}

void ColorSlider::sliderChanged(int channel, int position)
{
    // The spin box rounds to two decimals: position 505049 becomes 50.50, and spinBoxChanged then
    // pulls the fader back to 505000. If the spin box already shows 50.50, nothing is programmed
    // and the fader stays where it is.
    m_channels[size_t(channel)].spinBox->setValue(position / 10000.0);
}

void ColorSlider::namedValueChanged(int channel, int index)
{
    // The index is -1 when the box is emptied or no range contains the value; m_updating is set
    // when the class made the selection itself.
    if (index < 0 || m_updating)
        return;
    const Channel& ch = m_channels[size_t(channel)];
    ch.spinBox->setValue(ch.comboBox->itemData(index, NamedValueMidRole).toDouble() * 100.0);
}

void ColorSlider::flashPressed(int channel)
{
    Channel& ch = m_channels[size_t(channel)];
    // Kept in percent, so release can set it back unscaled. A spin box already at 100 raises no
    // signal, and the press then programs nothing.
    ch.flashValue = ch.spinBox->value();
    ch.spinBox->setValue(100.0);
}

void ColorSlider::flashReleased(int channel)
{
    Channel& ch = m_channels[size_t(channel)];
    ch.spinBox->setValue(ch.flashValue);
}

void ColorSlider::storeToggled(int channel, bool on)
{
    if (m_updating)
        return;
    const Channel& ch = m_channels[size_t(channel)];
    // Switching on programs only this channel at its shown value, and switching off clears only
    // this one. A later value change in any channel programs all three and checks their Store keys
    // again.
    if (on)
        updateNamedValue(channel, ch.spinBox->value() * 0.01);
    else if (m_programmer)
        m_programmer->clearPreset(ch.name);
}

void ColorSlider::crossHairChanged(const KX::Vector& position)
{
    // All three components are worked out before the first spin box changes, because each change
    // places the cross hair anew from the spin boxes, which hold a mix of new and old channels
    // until the loop ends.
    double rgb[3];
    KX::hsvToRgbComponents(KX::hsvFromWheel(wheelFromPad(position)), rgb[0], rgb[1], rgb[2]);
    if (m_subtractive) {
        for (double& v : rgb)
            v = 1.0 - v;
    }
    m_crossHair->update();
    // Each spin box programs all three channels; the pad's position moves with the first.
    for (int c = 0; c < 3; ++c)
        m_channels[size_t(c)].spinBox->setValue(rgb[c] * 100.0);
}

void ColorSlider::tabChanged(int index)
{
    if (m_programmer)
        m_programmer->setColorPadShown(index != 0);
}

// These slots count colours from 1, the channels from 0. The constructor connects the widgets to
// the private methods directly, so connecting these to the same signals as well would handle each
// change twice.
void ColorSlider::namedValueColor1Changed(int index) { namedValueChanged(0, index); }
void ColorSlider::namedValueColor2Changed(int index) { namedValueChanged(1, index); }
void ColorSlider::namedValueColor3Changed(int index) { namedValueChanged(2, index); }
void ColorSlider::updateNamedValueColor1(double value) { updateNamedValue(0, value); }
void ColorSlider::updateNamedValueColor2(double value) { updateNamedValue(1, value); }
void ColorSlider::updateNamedValueColor3(double value) { updateNamedValue(2, value); }
void ColorSlider::doubleSpinBoxValueColor1Changed(double percent) { spinBoxChanged(0, percent); }
void ColorSlider::doubleSpinBoxValueColor2Changed(double percent) { spinBoxChanged(1, percent); }
void ColorSlider::doubleSpinBoxValueColor3Changed(double percent) { spinBoxChanged(2, percent); }
void ColorSlider::sliderValueColor1Changed(int position) { sliderChanged(0, position); }
void ColorSlider::sliderValueColor2Changed(int position) { sliderChanged(1, position); }
void ColorSlider::sliderValueColor3Changed(int position) { sliderChanged(2, position); }
void ColorSlider::flashColor1Pressed() { flashPressed(0); }
void ColorSlider::flashColor1Released() { flashReleased(0); }
void ColorSlider::flashColor2Pressed() { flashPressed(1); }
void ColorSlider::flashColor2Released() { flashReleased(1); }
void ColorSlider::flashColor3Pressed() { flashPressed(2); }
void ColorSlider::flashColor3Released() { flashReleased(2); }
void ColorSlider::storeToggledColor1(bool on) { storeToggled(0, on); }
void ColorSlider::storeToggledColor2(bool on) { storeToggled(1, on); }
void ColorSlider::storeToggledColor3(bool on) { storeToggled(2, on); }
