/*
 * Creates the lighting windows' keys and side titles and works out how large a key must be for its
 * text. The width follows the longest line, the height is constant.
 */
#include "app/lighting/keys/lightingkeys.h"

#include "app/lighting/keys/digipush.h"
#include "app/lighting/keys/vertlabel.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QString>

#include <algorithm>

DigiPush* makeLightingKey(QWidget* parent, const QString& objectName, const QString& text)
{
    auto* key = new DigiPush(text, parent);
    key->setObjectName(objectName);
    sizeLightingKey(key);
    return key;
}

void sizeLightingKey(QAbstractButton* key)
{
    // Fixed both ways, so a layout gives the key exactly its size hint.
    key->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize lightingKeySize(const QFontMetrics& metrics, const QString& text, int chrome)
{
    // The mnemonic mark takes no room; chrome is what the style keeps for border and padding, and
    // two pixels more keep the text off the border.
    QString shown = text;
    // "&&" stands for a real ampersand and is set aside while single marks are removed: "R&&B" is
    // measured as "R&B".
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    int widest = 0;
    for (const QString& line : shown.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // A widest line of 60 with chrome 12 gives 74; one of 20 gives 34 and is raised to 50.
    return QSize(std::max(50, widest + chrome + 2), 70);
}

VertLabel* makeSideTitle(QWidget* parent, const QString& objectName, const QString& text)
{
    auto* label = new VertLabel(parent);
    label->setObjectName(objectName);
    label->setText(text);
    label->setMinimumSize(20, 0);
    label->setMaximumSize(20, QWIDGETSIZE_MAX);
    QFont font = label->font();
    font.setPointSize(11);
    font.setWeight(75);
    label->setFont(font);
    return label;
}
