#pragma once

#include <QSize>

class DigiPush;
class QAbstractButton;
class QFontMetrics;
class QString;
class QWidget;
class VertLabel;

// The pieces the lighting windows build their forms from, at the sizes the style sheet draws them.

// A push key sized by sizeLightingKey.
DigiPush* makeLightingKey(QWidget* parent, const QString& objectName, const QString& text);
// A key takes the size its text asks for: 70 pixels high and at least 50 wide, wider where the
// longest line of its text (in a translation, say) needs it, so that no text is cut.
void sizeLightingKey(QAbstractButton* key);
QSize lightingKeySize(const QFontMetrics& metrics, const QString& text, int chrome);
// The upward title beside a list: 20 pixels wide, 11 pt bold.
VertLabel* makeSideTitle(QWidget* parent, const QString& objectName, const QString& text);
