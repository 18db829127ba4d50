/*
 * Sizes the push and toggle keys by their text: the hint adds the style's own share of the width
 * to the text's, and it is applied again as minimum size whenever polish, style or font changes.
 */
#include "app/lighting/keys/digipush.h"
#include "app/lighting/keys/digicheck.h"

#include "app/lighting/keys/lightingkeys.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// What the style keeps of a key's width for its border, padding and indicator.
template <class Key> int chrome(const Key* key, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(key);
    option.text = key->text();
    option.rect = QRect(0, 0, 200, 70);
    // Measured on a trial width of 200: if the style leaves 180 for the contents, the chrome is
    // 20.
    return 200 - key->style()->subElementRect(contents, &option, key).width();
}

bool keepsItsSize(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::StyleChange:
    case QEvent::FontChange:
        return true;
    default:
        return false;
    }
}

} // namespace

QSize DigiPush::sizeHint() const
{
    return lightingKeySize(fontMetrics(), text(), chrome(this, QStyle::SE_PushButtonContents));
}

QSize DigiCheck::sizeHint() const
{
    return lightingKeySize(fontMetrics(), text(), chrome(this, QStyle::SE_CheckBoxContents));
}

bool DigiPush::event(QEvent* event)
{
    // The base class goes first, so that the minimum set below is the last one.
    const bool handled = QPushButton::event(event);
    if (keepsItsSize(event))
        setMinimumSize(sizeHint());
    return handled;
}

bool DigiCheck::event(QEvent* event)
{
    const bool handled = QCheckBox::event(event);
    if (keepsItsSize(event))
        setMinimumSize(sizeHint());
    return handled;
}
