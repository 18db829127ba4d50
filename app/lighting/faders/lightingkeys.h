#pragma once

class DigiPush;
class QString;
class QWidget;
class VertLabel;

// The pieces the lighting windows build their forms from, at the sizes the style sheet draws them.

// A 50 x 70 push key.
DigiPush* makeLightingKey(QWidget* parent, const QString& objectName, const QString& text);
// The upward title beside a list: 20 pixels wide, 11 pt bold.
VertLabel* makeSideTitle(QWidget* parent, const QString& objectName, const QString& text);
