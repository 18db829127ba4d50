/*
 * Looks up an attribute kind's icon in a fixed table and renders it from the embedded SVG
 * resources, which are registered before the first icon is loaded.
 */
#include "app/lighting/keys/attributepixmap.h"

#include <QIcon>

#include <cstring>

// Kept outside any namespace because Q_INIT_RESOURCE declares a function that must resolve at
// global scope.
static void initLightingResources()
{
    Q_INIT_RESOURCE(lighting);
}

void registerLightingResources()
{
    // The static's initialiser runs once, so repeated calls cost nothing; the comma expression
    // supplies its value.
    static const bool registered = (initLightingResources(), true);
    (void)registered;
}

QPixmap attributePixmap(const std::string& name)
{
    static const struct
    {
        const char* name;
        const char* resource;
    } icons[] = {
        {"Color Wheel", ":/res/colorwheel.svg"}, {"Gobo Wheel", ":/res/gobowheel.svg"},
        {"Gobo Rotation", ":/res/goborotation.svg"}, {"Tilt", ":/res/tilt.svg"},
        {"Pan", ":/res/pan.svg"}, {"Fan", ":/res/fan.svg"},
        {"Fog", ":/res/fog.svg"}, {"Dimmer", ":/res/dimmer.svg"},
        {"Red", ":/res/red.svg"}, {"Green", ":/res/green.svg"},
        {"Blue", ":/res/blue.svg"}, {"Shutter", ":/res/shutter.svg"},
        {"Prism", ":/res/prisma.svg"}, {"Focus", ":/res/focus.svg"},
        {"Cyan", ":/res/cyan.svg"}, {"Magenta", ":/res/magenta.svg"},
        {"Yellow", ":/res/yellow.svg"}, {"Zoom", ":/res/zoom.svg"},
    };
    registerLightingResources();
    for (const auto& icon : icons) {
        if (name == icon.name)
            return QIcon(QString::fromLatin1(icon.resource)).pixmap(50, 50, QIcon::Normal, QIcon::Off);
    }
    // Names are matched exactly, so "pan" ends up here.
    return QPixmap();
}
