/*
 * Builds the push keys and side titles of the lighting windows with fixed measures, each owned by
 * the parent it is given.
 */
#include "app/lighting/faders/lightingkeys.h"

#include "app/lighting/faders/digipush.h"
#include "app/lighting/faders/vertlabel.h"

DigiPush* makeLightingKey(QWidget* parent, const QString& objectName, const QString& text)
{
    auto* key = new DigiPush(text, parent);
    key->setObjectName(objectName);
    key->setFixedSize(50, 70);
    return key;
}

VertLabel* makeSideTitle(QWidget* parent, const QString& objectName, const QString& text)
{
    auto* label = new VertLabel(parent);
    label->setObjectName(objectName);
    label->setText(text);
    label->setMinimumSize(20, 0);
    // The width is pinned to 20 by equal minimum and maximum, while the height stays free to
    // follow the list.
    label->setMaximumSize(20, QWIDGETSIZE_MAX);
    QFont font = label->font();
    font.setPointSize(11);
    font.setWeight(75);
    label->setFont(font);
    return label;
}
