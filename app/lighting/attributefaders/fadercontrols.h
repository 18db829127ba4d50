#pragma once

#include <QString>

#include <vector>

class CrossHairWidget;
class DigiCheck;
class DigiPush;
class MultiSlider;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLayout;
class QTabWidget;
class QWidget;

// The value scales and the controls every programmer fader shares. A programmed value is 0..1,
// the spin box shows it in percent with two decimals, the fader runs 0..1000000.

// truncate((value x 100) x 10000), in double arithmetic as the faders always did.
int faderPosition(double value);
// truncate(10000 x percent).
int faderPositionFromPercent(double percent);
std::vector<int> faderPositions(const std::vector<double>& values);
// Sets the fader to the first value and shows every value as a mark; nothing for no values.
void showFaderValues(MultiSlider* fader, const std::vector<double>& values);

// Controls named and set up as the faders' forms have them.
QLabel* makeNameLabel(QWidget* parent, const QString& objectName, const QString& text);
QLabel* makeImageLabel(QWidget* parent, const QString& objectName);
QDoubleSpinBox* makeValueSpinBox(QWidget* parent, const QString& objectName);
QComboBox* makeNamedValueBox(QWidget* parent, const QString& objectName);
MultiSlider* makeFader(QWidget* parent, const QString& objectName);
DigiPush* makeFlashKey(QWidget* parent, const QString& objectName, const QString& text);
DigiCheck* makeStoreKey(QWidget* parent, const QString& objectName, const QString& text);
// The pad of a "Pad" page: frameless, kept square and centred in the page.
CrossHairWidget* makePad(QWidget* page);
// Left and right contents margins of a fader's outer layout; top and bottom stay the style's.
void setSideMargins(QLayout* layout, int margin);
// The west-side "Sliders"/"Pad" tabs of the pan/tilt and colour faders; the pages are returned
// empty, each named "tabSlider" and "tabPad".
QTabWidget* makeSliderPadTabs(QWidget* parent, const QString& slidersText, const QString& padText,
                              QWidget** sliderPage, QWidget** padPage);
