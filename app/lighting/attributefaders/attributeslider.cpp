#include "app/lighting/attributefaders/attributeslider.h"

#include "app/lighting/faders/digicheck.h"
#include "engine/lighting/attribute.h"

AttributeSlider::AttributeSlider(FaderHost* programmer, QWidget* parent) : QWidget(parent), m_programmer(programmer)
{
    setObjectName(QStringLiteral("AttributeSlider"));
}

void AttributeSlider::namedValueChanged(int /*index*/) {}

void AttributeSlider::updateNamedValue(double /*value*/) {}

void AttributeSlider::storeToggled(bool /*on*/) {}

void AttributeSlider::doubleSpinBoxValueChanged(double /*percent*/) {}

void AttributeSlider::sliderValueChanged(int /*position*/) {}

void AttributeSlider::flashPressed() {}

void AttributeSlider::flashReleased() {}
void AttributeSlider::setAttribute(const KX::Lighting::Attribute& attribute, const Qt::CheckState&,
                                   const std::vector<double>&)
{
    m_attributeName = attribute.name();
}
