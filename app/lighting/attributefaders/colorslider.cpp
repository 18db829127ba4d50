#include "app/lighting/attributefaders/colorslider.h"

#include "app/lighting/faders/digicheck.h"
#include "engine/lighting/attribute.h"

ColorSlider::ColorSlider(FaderHost* programmer, QWidget* parent) : QWidget(parent), m_programmer(programmer)
{
    setObjectName(QStringLiteral("ColorSlider"));
}

void ColorSlider::namedValueColor1Changed(int /*index*/) {}

void ColorSlider::namedValueColor2Changed(int /*index*/) {}

void ColorSlider::namedValueColor3Changed(int /*index*/) {}

void ColorSlider::updateNamedValueColor1(double /*value*/) {}

void ColorSlider::updateNamedValueColor2(double /*value*/) {}

void ColorSlider::updateNamedValueColor3(double /*value*/) {}

void ColorSlider::tabChanged(int /*index*/) {}

void ColorSlider::doubleSpinBoxValueColor1Changed(double /*percent*/) {}

void ColorSlider::doubleSpinBoxValueColor2Changed(double /*percent*/) {}

void ColorSlider::doubleSpinBoxValueColor3Changed(double /*percent*/) {}

void ColorSlider::sliderValueColor1Changed(int /*position*/) {}

void ColorSlider::sliderValueColor2Changed(int /*position*/) {}

void ColorSlider::sliderValueColor3Changed(int /*position*/) {}

void ColorSlider::flashColor1Pressed() {}

void ColorSlider::flashColor1Released() {}

void ColorSlider::flashColor2Pressed() {}

void ColorSlider::flashColor2Released() {}

void ColorSlider::flashColor3Pressed() {}

void ColorSlider::flashColor3Released() {}

void ColorSlider::crossHairChanged(const KX::Vector& /*position*/) {}

void ColorSlider::updateCrossHair() {}

void ColorSlider::storeToggledColor1(bool /*on*/) {}

void ColorSlider::storeToggledColor2(bool /*on*/) {}

void ColorSlider::storeToggledColor3(bool /*on*/) {}
void ColorSlider::setAttributes(const KX::Lighting::Attribute&, const KX::Lighting::Attribute&,
                                const KX::Lighting::Attribute&, const Qt::CheckState&, const Qt::CheckState&,
                                const Qt::CheckState&, const std::vector<double>&, const std::vector<double>&,
                                const std::vector<double>&)
{
}

DigiCheck* ColorSlider::storeKey(int channel) const
{
    return channel >= 0 && channel < 3 ? m_channels[static_cast<size_t>(channel)].store : nullptr;
}
