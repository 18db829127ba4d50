#pragma once

#include <QPixmap>

#include <string>

// The 50 x 50 icon of an attribute kind, by its exact name ("Pan", "Dimmer", ...); a null pixmap
// for a name without one.
QPixmap attributePixmap(const std::string& name);

// Makes the lighting icons (attribute kinds, device states) available as ":/res/..." resources.
void registerLightingResources();
