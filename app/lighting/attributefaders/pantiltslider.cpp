#include "app/lighting/attributefaders/pantiltslider.h"

#include "app/lighting/faders/digicheck.h"
#include "engine/lighting/attribute.h"

PanTiltSlider::PanTiltSlider(FaderHost* programmer, QWidget* parent) : QWidget(parent), m_programmer(programmer)
{
    setObjectName(QStringLiteral("PanTiltSlider"));
}

void PanTiltSlider::namedValuePanChanged(int /*index*/) {}

void PanTiltSlider::updateNamedValuePan(double /*value*/) {}

void PanTiltSlider::namedValueTiltChanged(int /*index*/) {}

void PanTiltSlider::updateNamedValueTilt(double /*value*/) {}

void PanTiltSlider::tabChanged(int /*index*/) {}

void PanTiltSlider::storeToggledPan(bool /*on*/) {}

void PanTiltSlider::storeToggledTilt(bool /*on*/) {}

void PanTiltSlider::doubleSpinBoxValuePanChanged(double /*percent*/) {}

void PanTiltSlider::doubleSpinBoxValueTiltChanged(double /*percent*/) {}

void PanTiltSlider::sliderValuePanChanged(int /*position*/) {}

void PanTiltSlider::sliderValueTiltChanged(int /*position*/) {}

void PanTiltSlider::flashPanPressed() {}

void PanTiltSlider::flashPanReleased() {}

void PanTiltSlider::flashTiltPressed() {}

void PanTiltSlider::flashTiltReleased() {}

void PanTiltSlider::crossHairChanged(const KX::Vector& /*position*/) {}
void PanTiltSlider::setAttributes(const KX::Lighting::Attribute&, const KX::Lighting::Attribute&,
                                  const Qt::CheckState&, const Qt::CheckState&, const std::vector<double>&,
                                  const std::vector<double>&)
{
}
