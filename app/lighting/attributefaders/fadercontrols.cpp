/*
 * Converts programmed values to fader positions and builds the labels, boxes, keys and tabs that
 * the faders place in their layouts. Both conversions truncate rather than round and go through
 * one clamped cast to int. The builders set names, ranges and sizes but connect no signals; that
 * is left to the caller, as is keeping the signals raised by showFaderValues from programming
 * anything.
 */
#include "app/lighting/attributefaders/fadercontrols.h"

#include "app/lighting/keys/digicheck.h"
#include "app/lighting/keys/digipush.h"
#include "app/lighting/keys/lightingkeys.h"
#include "app/widgets/crosshairwidget.h"
#include "app/widgets/multislider.h"
#include "app/widgets/qsingleitemsquarelayout.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLayout>
#include <QTabWidget>

#include <cmath>
#include <limits>

namespace {

// Truncation toward zero, kept inside int so an odd stored value cannot make it undefined.
int truncatedToInt(double x)
{
    // Only NaN differs from itself. It has to be caught first, because both comparisons below are
    // false for it and it would reach the cast.
    if (!(x == x))
        return 0;
    if (x >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (x <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(std::trunc(x));
}

const QString kNoBackground = QStringLiteral("background-color: none;");

}  // namespace

int faderPosition(double value)
{
    // Multiplying in two steps gives the same double as faderPositionFromPercent(value * 100), so
    // both truncate to the same position: 0.5 becomes 50, then 500000. A single factor could round
    // differently and land one position off. Values outside 0..1 are not limited here: 1.5 gives
    // 1500000.
    return truncatedToInt((value * 100.0) * 10000.0);
}

int faderPositionFromPercent(double percent)
{
    return truncatedToInt(10000.0 * percent);
}

std::vector<int> faderPositions(const std::vector<double>& values)
{
    std::vector<int> positions;
    positions.reserve(values.size());
    for (double v : values)
        positions.push_back(faderPosition(v));
    return positions;
}

void showFaderValues(MultiSlider* fader, const std::vector<double>& values)
{
    if (values.empty())
        return;
    // The value goes in before the marks because setValue raises valueChanged, and a handler such
    // as ColorSlider's can clear the marks when its guard is not set.
    fader->setValue(faderPosition(values.front()));
    fader->marks = faderPositions(values);
    fader->update();
}

QLabel* makeNameLabel(QWidget* parent, const QString& objectName, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    // Two lines of the 12 pt name; any more and the keys under the fader leave the programmer's
    // first size.
    label->setFixedHeight(36);
    QFont font = label->font();
    font.setPointSize(12);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(kNoBackground);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

QLabel* makeImageLabel(QWidget* parent, const QString& objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setMinimumSize(50, 40);
    label->setMaximumSize(200, 40);
    label->setStyleSheet(kNoBackground);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QDoubleSpinBox* makeValueSpinBox(QWidget* parent, const QString& objectName)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(objectName);
    // The range also limits setValue, so 120 becomes 100. With two decimals, one step of the last
    // digit equals 100 fader positions.
    box->setRange(0.0, 100.0);
    box->setDecimals(2);
    box->setSuffix(QStringLiteral(" %"));
    // As wide as the fader's column, which its keys set.
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return box;
}

QComboBox* makeNamedValueBox(QWidget* parent, const QString& objectName)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->setIconSize(QSize(32, 32));
    // The fader's width comes from its keys; long value names are elided, not a wider fader.
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return box;
}

MultiSlider* makeFader(QWidget* parent, const QString& objectName)
{
    auto* fader = new MultiSlider(parent);
    fader->setObjectName(objectName);
    fader->setOrientation(Qt::Vertical);
    // One percent is 10000 positions, so a single step of 50000 moves the fader by 5 percent and a
    // page step by 10.
    fader->setRange(0, 1000000);
    fader->setSingleStep(50000);
    fader->setPageStep(100000);
    fader->setValue(0);
    fader->setTickInterval(50000);
    fader->setTickPosition(QSlider::NoTicks);
    return fader;
}

DigiPush* makeFlashKey(QWidget* parent, const QString& objectName, const QString& text)
{
    auto* key = new DigiPush(text, parent);
    key->setObjectName(objectName);
    sizeLightingKey(key);
    key->setBaseSize(50, 70);
    return key;
}

DigiCheck* makeStoreKey(QWidget* parent, const QString& objectName, const QString& text)
{
    auto* key = new DigiCheck(text, parent);
    key->setObjectName(objectName);
    sizeLightingKey(key);
    key->setBaseSize(50, 70);
    // Allows the partially checked state, which a Qt::CheckState passed in when binding can carry.
    key->setTristate(true);
    return key;
}

CrossHairWidget* makePad(QWidget* page)
{
    auto* pad = new CrossHairWidget(page);
    pad->setObjectName(QStringLiteral("crossHair"));
    pad->setFrameShape(QFrame::NoFrame);
    pad->setFrameShadow(QFrame::Plain);
    pad->setLineWidth(0);
    // The page must not have a layout yet, since a Qt widget holds only one.
    auto* square = new QSingleItemSquareLayout(page);
    square->add(pad);
    return pad;
}

void setSideMargins(QLayout* layout, int margin)
{
    QMargins margins = layout->contentsMargins();
    margins.setLeft(margin);
    margins.setRight(margin);
    layout->setContentsMargins(margins);
}

QTabWidget* makeSliderPadTabs(QWidget* parent, const QString& slidersText, const QString& padText,
                              QWidget** sliderPage, QWidget** padPage)
{
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(QStringLiteral("tabWidget"));
    // Above the page, not beside it: side tabs as long as "Schieberegler" would make the fader
    // too tall for the programmer's first size.
    tabs->setTabPosition(QTabWidget::North);
    tabs->setTabShape(QTabWidget::Rounded);
    // Both titles whole: the fader takes the height they need rather than scrolling one away.
    tabs->setUsesScrollButtons(false);
    tabs->setDocumentMode(true);
    tabs->setAutoFillBackground(false);
    tabs->setStyleSheet(QStringLiteral("background: transparent;"));
    *sliderPage = new QWidget;
    (*sliderPage)->setObjectName(QStringLiteral("tabSlider"));
    (*sliderPage)->setStyleSheet(QStringLiteral("background: transparent;"));
    *padPage = new QWidget;
    (*padPage)->setObjectName(QStringLiteral("tabPad"));
    (*padPage)->setStyleSheet(QStringLiteral("background: transparent;"));
    // addTab takes ownership of the pages, which were created without a parent. The order fixes
    // the indexes, 0 for the sliders and 1 for the pad, and ColorSlider relies on them when it
    // saves and restores the tab.
    tabs->addTab(*sliderPage, slidersText);
    tabs->addTab(*padPage, padText);
    return tabs;
}
