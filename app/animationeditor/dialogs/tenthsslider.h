#pragma once

#include <QSlider>

#include <cmath>

namespace AnimationEditor {

// A slider paired with a spin box for real numbers holds tenths of the box's value.
inline int sliderTenths(double value)
{
    return int(std::trunc(value * 10.0));
}

// Puts the slider on the box's value; a slider already there sends nothing.
inline void followSpinBox(QSlider* slider, double value)
{
    slider->setValue(sliderTenths(value));
}

} // namespace AnimationEditor
