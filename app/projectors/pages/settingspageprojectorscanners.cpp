/*
 * Edits the signal and sampling settings of one projector's scanners and writes each change
 * straight into the engine object. A slider never writes by itself: it sets its spin box, whose
 * signal stores the value. For amplitudes and offsets that is valuesChanged, which stores the
 * whole signal group and then lets updateOffsetLimits fit the offsets to the new amplitudes; the
 * speed has its own path through updateSpeed. In the other direction reload() copies the engine's
 * values into the controls. The shared flag m_updating marks that phase, so that signals raised by
 * loading are not stored again.
 */
#include "app/projectors/pages/settingspageprojectorscanners.h"

#include "app/projectors/pages/pageheading.h"
#include "app/widgets/multislider.h"
#include "engine/output/projector/projector.h"
#include "engine/output/projector/scannersettings.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace Settings {

namespace {

// Slider units per full scale of the signal sliders.
constexpr double SliderScale = 1000000.0;
// Signed for the Qt ranges, while the maximum below stays unsigned to be compared with the
// device's unsigned limit.
constexpr int MinimumSpeed = KX::ScannerSettings::MinPagePointsPerSecond;
constexpr uint32_t MaximumSpeed = KX::ScannerSettings::MaxPagePointsPerSecond;

// Maps -fullScale..fullScale linearly to -1000000..1000000: 2.5 V at a full scale of 10 V gives
// 250000. It rounds rather than cuts, so a quotient that floating point puts just below a whole
// step does not land one step low. fullScale must not be 0.
int toSlider(double volts, double fullScale)
{
    return int(std::lround(volts * SliderScale / fullScale));
}

MultiSlider* verticalSlider(QWidget* parent, const char* name, int min, int max, int single, int page, int value)
{
    auto* slider = new MultiSlider(parent);
    slider->setObjectName(QLatin1String(name));
    slider->setOrientation(Qt::Vertical);
    slider->setFixedWidth(80);
    // The range has to come before the value: a slider clamps its value to the current range, and
    // Qt's default range ends at 99.
    slider->setRange(min, max);
    slider->setSingleStep(single);
    slider->setPageStep(page);
    slider->setValue(value);
    return slider;
}

QDoubleSpinBox* voltsBox(QWidget* parent, const char* name, double limit)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // Three decimals make 1 mV the finest value the box holds; anything set from a slider is
    // rounded to that.
    box->setDecimals(3);
    box->setRange(-limit, limit);
    box->setValue(0);
    box->setSuffix(QStringLiteral(" V"));
    return box;
}

// With a pointSize of 0 the label keeps its inherited font; any other size also makes it bold.
QLabel* centred(const QString& text, QWidget* parent, const char* name, int pointSize = 0)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    if (pointSize) {
        QFont font = label->font();
        font.setPointSize(pointSize);
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QToolButton* mirrorButton(QWidget* parent, const char* name, const char* icon, const QString& text)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    // Checkable, so the button itself holds the on/off state that valuesChanged reads, and toggled
    // reports its changes.
    button->setCheckable(true);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(32, 32));
    button->setText(text);
    button->setToolTip(text);
    return button;
}

} // namespace

SettingsPageProjectorScanners::SettingsPageProjectorScanners(QWidget* parent, KX::ScannerSettings* scanners)
    : SettingsPage(parent, scanners)
{
    // Runs before any connection is made, so the starting values given to the controls reach no
    // slot and do not overwrite the engine.
    setupUi();
    connect(sliderAmplitudeX, &QSlider::valueChanged, this, &SettingsPageProjectorScanners::sliderAmplitudeXChanged);
    connect(sliderAmplitudeY, &QSlider::valueChanged, this, &SettingsPageProjectorScanners::sliderAmplitudeYChanged);
    connect(sliderOffsetX, &QSlider::valueChanged, this, &SettingsPageProjectorScanners::sliderOffsetXChanged);
    connect(sliderOffsetY, &QSlider::valueChanged, this, &SettingsPageProjectorScanners::sliderOffsetYChanged);
    const auto spin = qOverload<double>(&QDoubleSpinBox::valueChanged);
    connect(doubleSpinBoxAmplitudeX, spin, this, &SettingsPageProjectorScanners::spinBoxAmplitudeXChanged);
    connect(doubleSpinBoxAmplitudeY, spin, this, &SettingsPageProjectorScanners::spinBoxAmplitudeYChanged);
    connect(doubleSpinBoxOffsetX, spin, this, &SettingsPageProjectorScanners::spinBoxOffsetXChanged);
    connect(doubleSpinBoxOffsetY, spin, this, &SettingsPageProjectorScanners::spinBoxOffsetYChanged);
    // Connected after the slots that move the sliders. Qt calls slots in the order of connection,
    // so the slider already matches the box when valuesChanged stores the value. The sliders
    // themselves are not connected to valuesChanged, as their moves arrive through the boxes.
    for (QDoubleSpinBox* box : {doubleSpinBoxAmplitudeX, doubleSpinBoxAmplitudeY, doubleSpinBoxOffsetX, doubleSpinBoxOffsetY})
        connect(box, spin, this, &SettingsPageProjectorScanners::valuesChanged);
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{toolButtonSwapXY, toolButtonInvertX,
                                                                           toolButtonInvertY, checkBoxReturnToCenter})
        connect(button, &QAbstractButton::toggled, this, &SettingsPageProjectorScanners::valuesChanged);
    connect(spinBoxOutputSpeed, qOverload<int>(&QSpinBox::valueChanged), this, &SettingsPageProjectorScanners::updateSpeed);
    // Only this direction is a direct connection; updateSpeed moves the slider when the spin box
    // changes.
    connect(sliderOutputSpeed, &QSlider::valueChanged, spinBoxOutputSpeed, &QSpinBox::setValue);

    // Comes after the connections because the sliders are moved by the signals of the boxes that
    // reload() fills.
    reload();
}

void SettingsPageProjectorScanners::reload()
{
    KX::ScannerSettings* s = scanners();
    // Every setter below may emit. Without the flag the first changed button would run
    // valuesChanged, which writes all controls, including those not loaded yet, over the engine's
    // stored values.
    m_updating = true;
    toolButtonSwapXY->setChecked(s->swapXY());
    toolButtonInvertX->setChecked(s->invertX());
    toolButtonInvertY->setChecked(s->invertY());
    doubleSpinBoxAmplitudeX->setValue(s->amplitudeX());
    doubleSpinBoxAmplitudeY->setValue(s->amplitudeY());
    checkBoxReturnToCenter->setChecked(s->returnToCenter());
    // Needs the amplitude boxes filled, since it derives the offset ranges from them; it also
    // loads the offsets.
    updateOffsetLimits();
    m_updating = false;
    // Sets and clears m_updating itself, so it has to follow the block above; called inside, it
    // would end the protection early.
    updateSpeedRange();
}

void SettingsPageProjectorScanners::setupUi()
{
    setObjectName(QStringLiteral("SettingsPageProjectorScanners"));
    setWindowTitle(tr("Scanner Settings"));
    setWindowIcon(QIcon(QStringLiteral(":/res/settings.svg")));
    resize(1089, 659);
    setMinimumHeight(400);
    auto* verticalLayout = new QVBoxLayout(this);
    const PageHeading heading =
        makePageHeading(this, QStringLiteral(":/res/scanners.svg"), tr("Scanner Settings"), "label_3", "label_7");
    label_3 = heading.icon;
    label_7 = heading.title;
    verticalLayout->addLayout(heading.layout);

    auto* row = new QHBoxLayout;
    groupBoxScannerSignals = new QGroupBox(tr("Scanner Signals"), this);
    groupBoxScannerSignals->setObjectName(QStringLiteral("groupBoxScannerSignals"));
    groupBoxScannerSignals->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* signalsLayout = new QVBoxLayout(groupBoxScannerSignals);
    auto* swapRow = new QHBoxLayout;
    toolButtonSwapXY = mirrorButton(groupBoxScannerSignals, "toolButtonSwapXY", ":/res/mirror-both.svg",
                                    tr("Swap Horizontal and Vertical"));
    swapRow->addWidget(toolButtonSwapXY);
    auto* label_5 = new QLabel(tr("Swap Horizontal & Vertical"), groupBoxScannerSignals);
    label_5->setObjectName(QStringLiteral("label_5"));
    swapRow->addWidget(label_5);
    swapRow->addStretch(1);
    signalsLayout->addLayout(swapRow);
    auto* line_4 = new QFrame(groupBoxScannerSignals);
    line_4->setObjectName(QStringLiteral("line_4"));
    line_4->setFrameShape(QFrame::HLine);
    line_4->setFrameShadow(QFrame::Sunken);
    signalsLayout->addWidget(line_4);

    auto* axes = new QHBoxLayout;
    // One block per axis: title, captions, spin boxes, sliders, mirror button.
    auto axisBlock = [this](QWidget* box, bool x) {
        // Called once with true for X and once with false for Y. The flag selects the object
        // names, texts and, at the end, the members that receive the widgets.
        auto* grid = new QGridLayout;
        grid->addWidget(centred(x ? tr("X Axis") : tr("Y Axis"), box, x ? "label" : "label_2", 12), 0, 0, 1, 2);
        grid->addWidget(centred(tr("Amplitude"), box, x ? "labelAmplitudeX" : "labelAmplitudeY"), 1, 0);
        grid->addWidget(centred(tr("Offset"), box, x ? "labelOffsetX" : "labelOffsetY"), 1, 1);
        QDoubleSpinBox* amplitude =
            voltsBox(box, x ? "doubleSpinBoxAmplitudeX" : "doubleSpinBoxAmplitudeY", KX::ScannerSettings::MaxAmplitude);
        QDoubleSpinBox* offset =
            voltsBox(box, x ? "doubleSpinBoxOffsetX" : "doubleSpinBoxOffsetY", KX::ScannerSettings::MaxOffset);
        grid->addWidget(amplitude, 2, 0);
        grid->addWidget(offset, 2, 1);
        MultiSlider* amplitudeSlider = verticalSlider(box, x ? "sliderAmplitudeX" : "sliderAmplitudeY", -1000000,
                                                      1000000, 1000, 100000, 1000000);
        MultiSlider* offsetSlider = verticalSlider(box, x ? "sliderOffsetX" : "sliderOffsetY", -1000000, 1000000,
                                                   100000, 1000, 0);
        grid->addWidget(amplitudeSlider, 3, 0, Qt::AlignHCenter);
        grid->addWidget(offsetSlider, 3, 1, Qt::AlignHCenter);
        QToolButton* mirror =
            x ? mirrorButton(box, "toolButtonInvertX", ":/res/mirror-hor.svg", tr("Mirror Horizontally"))
              : mirrorButton(box, "toolButtonInvertY", ":/res/mirror-vert.svg", tr("Mirror Vertically"));
        grid->addWidget(mirror, 4, 0, Qt::AlignHCenter);
        (x ? doubleSpinBoxAmplitudeX : doubleSpinBoxAmplitudeY) = amplitude;
        (x ? doubleSpinBoxOffsetX : doubleSpinBoxOffsetY) = offset;
        (x ? sliderAmplitudeX : sliderAmplitudeY) = amplitudeSlider;
        (x ? sliderOffsetX : sliderOffsetY) = offsetSlider;
        (x ? toolButtonInvertX : toolButtonInvertY) = mirror;
        return grid;
    };
    // Both calls must have run before the constructor connects signals, because only they fill the
    // spin box, slider and mirror button members of the axes.
    axes->addLayout(axisBlock(groupBoxScannerSignals, true));
    auto* lineXY = new QFrame(groupBoxScannerSignals);
    lineXY->setObjectName(QStringLiteral("lineXY"));
    lineXY->setFrameShape(QFrame::VLine);
    lineXY->setFrameShadow(QFrame::Sunken);
    axes->addWidget(lineXY);
    axes->addLayout(axisBlock(groupBoxScannerSignals, false));
    signalsLayout->addLayout(axes);
    row->addWidget(groupBoxScannerSignals);

    groupBoxScannerDynamics = new QGroupBox(tr("Scanning"), this);
    groupBoxScannerDynamics->setObjectName(QStringLiteral("groupBoxScannerDynamics"));
    groupBoxScannerDynamics->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* dynamics = new QGridLayout(groupBoxScannerDynamics);
    dynamics->addWidget(centred(tr("Sampling"), groupBoxScannerDynamics, "label_4"), 0, 0);
    spinBoxOutputSpeed = new QSpinBox(groupBoxScannerDynamics);
    spinBoxOutputSpeed->setObjectName(QStringLiteral("spinBoxOutputSpeed"));
    // A starting range only; updateSpeedRange replaces it with one that respects the device.
    spinBoxOutputSpeed->setRange(500, 50000);
    spinBoxOutputSpeed->setSingleStep(500);
    spinBoxOutputSpeed->setValue(500);
    spinBoxOutputSpeed->setSuffix(tr(" pps(Hz)"));
    dynamics->addWidget(spinBoxOutputSpeed, 1, 0);
    sliderOutputSpeed = verticalSlider(groupBoxScannerDynamics, "sliderOutputSpeed", 500, 50000, 500, 1000, 500);
    sliderOutputSpeed->setTickInterval(500);
    dynamics->addWidget(sliderOutputSpeed, 2, 0, Qt::AlignHCenter);
    dynamics->addWidget(centred(tr("Interpolation"), groupBoxScannerDynamics, "label_6"), 0, 1);
    doubleSpinBox_2 = new QDoubleSpinBox(groupBoxScannerDynamics);
    doubleSpinBox_2->setObjectName(QStringLiteral("doubleSpinBox_2"));
    doubleSpinBox_2->setRange(1, 100);
    doubleSpinBox_2->setValue(100);
    doubleSpinBox_2->setSuffix(QStringLiteral("%"));
    dynamics->addWidget(doubleSpinBox_2, 1, 1);
    sliderOutputSpeed_2 = verticalSlider(groupBoxScannerDynamics, "sliderOutputSpeed_2", 500, 50000, 500, 1000, 500);
    sliderOutputSpeed_2->setTickInterval(500);
    dynamics->addWidget(sliderOutputSpeed_2, 2, 1, Qt::AlignHCenter);
    row->addWidget(groupBoxScannerDynamics);

    checkBoxReturnToCenter = new QCheckBox(tr("Return to Center"), this);
    checkBoxReturnToCenter->setObjectName(QStringLiteral("checkBoxReturnToCenter"));
    row->addWidget(checkBoxReturnToCenter, 0, Qt::AlignTop);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(row, 1);
}

KX::ScannerSettings* SettingsPageProjectorScanners::scanners() const
{
    // The constructor accepts nothing but ScannerSettings, which is what makes the unchecked cast
    // valid.
    return static_cast<KX::ScannerSettings*>(settingsItem);
}

double SettingsPageProjectorScanners::offsetLimit(double amplitude)
{
    return KX::ScannerSettings::offsetLimit(amplitude);
}

int SettingsPageProjectorScanners::speedBound(uint32_t deviceMaximum)
{
    // Compares before converting: a device value such as 3000000000 does not fit an int, but here
    // it is replaced by MaximumSpeed first.
    return int(deviceMaximum <= MaximumSpeed ? deviceMaximum : MaximumSpeed);
}

// Slider and spin box set each other; an unchanged value emits nothing, which ends it.
void SettingsPageProjectorScanners::sliderAmplitudeXChanged(int value)
{
    // The box rounds and then sets the slider in turn. At a full scale of 10 V, slider 123456
    // means 1.23456 V; when the box changes to 1.235 it puts the slider at 123500, which maps to
    // 1.235 again, so the exchange stops.
    doubleSpinBoxAmplitudeX->setValue(value * KX::ScannerSettings::MaxAmplitude / SliderScale);
}

void SettingsPageProjectorScanners::spinBoxAmplitudeXChanged(double value)
{
    // Not guarded by m_updating: during loading this is how the slider follows the box.
    sliderAmplitudeX->setValue(toSlider(value, KX::ScannerSettings::MaxAmplitude));
}

void SettingsPageProjectorScanners::sliderAmplitudeYChanged(int value)
{
    doubleSpinBoxAmplitudeY->setValue(value * KX::ScannerSettings::MaxAmplitude / SliderScale);
}

void SettingsPageProjectorScanners::spinBoxAmplitudeYChanged(double value)
{
    sliderAmplitudeY->setValue(toSlider(value, KX::ScannerSettings::MaxAmplitude));
}

void SettingsPageProjectorScanners::sliderOffsetXChanged(int value)
{
    // Offsets scale by MaxOffset, not by the currently allowed limit, so a slider position means
    // the same voltage whatever the amplitude; updateOffsetLimits only narrows the range.
    doubleSpinBoxOffsetX->setValue(value * KX::ScannerSettings::MaxOffset / SliderScale);
}

void SettingsPageProjectorScanners::spinBoxOffsetXChanged(double value)
{
    sliderOffsetX->setValue(toSlider(value, KX::ScannerSettings::MaxOffset));
}

void SettingsPageProjectorScanners::sliderOffsetYChanged(int value)
{
    doubleSpinBoxOffsetY->setValue(value * KX::ScannerSettings::MaxOffset / SliderScale);
}

void SettingsPageProjectorScanners::spinBoxOffsetYChanged(double value)
{
    sliderOffsetY->setValue(toSlider(value, KX::ScannerSettings::MaxOffset));
}

void SettingsPageProjectorScanners::valuesChanged()
{
    // While the page loads, the controls hold a mix of old and new values that must not be stored.
    if (m_updating)
        return;
    KX::ScannerSettings* s = scanners();
    // Writes the whole group whichever control changed, so each control has to show the engine's
    // value before the user edits another one.
    s->setSwapXY(toolButtonSwapXY->isChecked());
    s->setInvertX(toolButtonInvertX->isChecked());
    s->setInvertY(toolButtonInvertY->isChecked());
    s->setAmplitudeX(doubleSpinBoxAmplitudeX->value());
    s->setAmplitudeY(doubleSpinBoxAmplitudeY->value());
    s->setOffsetX(doubleSpinBoxOffsetX->value());
    s->setOffsetY(doubleSpinBoxOffsetY->value());
    s->setReturnToCenter(checkBoxReturnToCenter->isChecked());
    // Runs last, as a larger amplitude may leave less room for the offsets just stored.
    updateOffsetLimits();
}

void SettingsPageProjectorScanners::updateDescription() {}

void SettingsPageProjectorScanners::updateOffsetLimits()
{
    KX::ScannerSettings* s = scanners();
    // Describes one axis, so that the same steps serve X and Y; the member pointers choose the
    // engine's setter and getter.
    struct Axis
    {
        double amplitude;
        MultiSlider* slider;
        QDoubleSpinBox* box;
        bool (KX::ScannerSettings::*setOffset)(const double&);
        double (KX::ScannerSettings::*offset)() const;
    };
    // While the page loads, the amplitudes are those of the spin boxes (the engine's, clamped to
    // their range) and the engine offsets stay as stored.
    const Axis axes[] = {
        {doubleSpinBoxAmplitudeX->value(), sliderOffsetX, doubleSpinBoxOffsetX, &KX::ScannerSettings::setOffsetX,
         &KX::ScannerSettings::offsetX},
        {doubleSpinBoxAmplitudeY->value(), sliderOffsetY, doubleSpinBoxOffsetY, &KX::ScannerSettings::setOffsetY,
         &KX::ScannerSettings::offsetY},
    };
    for (const Axis& a : axes) {
        const double limit = offsetLimit(a.amplitude);
        // Cut towards zero, so the slider cannot reach past the limit. A limit of a quarter of
        // MaxOffset gives 250000.
        const int sliderLimit = int(SliderScale * limit / KX::ScannerSettings::MaxOffset);
        // If the new range excludes the current value, Qt clamps it and emits. Outside loading
        // that signal goes through the spin box to valuesChanged and enters this function again,
        // before the loop has finished.
        a.slider->setRange(-sliderLimit, sliderLimit);
        a.box->setRange(-limit, limit);
        const bool usable = limit != 0.0;
        a.slider->setEnabled(usable);
        a.box->setEnabled(usable);
        // With no room for an offset the range would be 0..0. The disabled slider gets -1..1
        // instead, which keeps 0 in the middle.
        if (!usable) {
            a.slider->setRange(-1, 1);
            a.slider->setValue(0);
        }
        // Pulls an offset beyond the limit back to the nearer end: with a limit of 2, an offset of
        // 3 becomes 2 and -3 becomes -2. Merely opening the page must not alter stored settings,
        // hence the check of the flag.
        if (!m_updating) {
            const double offset = (s->*a.offset)();
            if (offset > limit)
                (s->*a.setOffset)(limit);
            else if (offset < -limit)
                (s->*a.setOffset)(-limit);
        }
    }
    // Only after both ranges are set, because setValue clamps to the range in force: under an old
    // range of -1..1 a stored offset of 3 would show as 1.
    doubleSpinBoxOffsetX->setValue(s->offsetX());
    doubleSpinBoxOffsetY->setValue(s->offsetY());
}

void SettingsPageProjectorScanners::updateSpeedRange()
{
    // Changing the ranges can clamp the shown speed and emit. The flag keeps updateSpeed from
    // storing that number, so a speed above the bound is shown clamped while the engine keeps its
    // own.
    m_updating = true;
    const auto* projector = dynamic_cast<const KX::Projector*>(settingsItem->parent());
    // Settings whose parent is not a projector have no device to ask, so the page's own maximum
    // applies.
    const uint32_t maximum = projector ? projector->deviceInfo().maxPointsPerSecond : MaximumSpeed;
    const int bound = speedBound(maximum);
    // If the bound is below MinimumSpeed, Qt makes MinimumSpeed the only legal value.
    spinBoxOutputSpeed->setRange(MinimumSpeed, bound);
    sliderOutputSpeed->setRange(MinimumSpeed, bound);
    spinBoxOutputSpeed->setValue(scanners()->pointsPerSecond());
    sliderOutputSpeed->setValue(scanners()->pointsPerSecond());
    m_updating = false;
}

void SettingsPageProjectorScanners::updateSpeed(int speed)
{
    // A speed the engine already has is not set again, which spares it a needless change.
    if (m_updating || speed == scanners()->pointsPerSecond())
        return;
    // Covers the slider's signal, which leads back to the spin box and from there to this slot.
    m_updating = true;
    scanners()->setPointsPerSecond(uint32_t(speed));
    sliderOutputSpeed->setValue(speed);
    m_updating = false;
}

} // namespace Settings
