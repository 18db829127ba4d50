/*
 * Builds the page that edits a projector's lasers one at a time and carries values between its
 * controls and the laser objects. The tab bar picks m_currentLaserIndex, and currentLaser() looks
 * the laser up again on each use. An edit in a spin box first brings its slider into step, then
 * goes through updateLaserSettings, which stores one field, reloads the controls with
 * setLaserSettings and emits a test frame; model changes come back through laserDataChanged. The
 * shared flag m_updating breaks the circle: while it is set, controls may change but the box
 * handlers write nothing to the laser. Voltage maxima have to be set before values are loaded,
 * since a box clamps what it is given.
 */
#include "app/projectors/pages/settingspageprojectorlaser.h"

#include "app/projectors/pages/colorpreviewframe.h"
#include "app/projectors/pages/intensitymappingwidget.h"
#include "app/projectors/pages/laserpagesupport.h"
#include "app/projectors/testframes/lasertestframes.h"
#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/output/projector/colorsettings.h"
#include "engine/output/projector/lasersettings.h"
#include "engine/output/projector/projector.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

#include <cmath>

namespace Settings {

namespace {

// Sliders take the fractional value truncated toward zero.
int sliderValue(double v)
{
    // The cast is defined only while the truncated value fits an int. Truncation works on both
    // signs alike: 2.9 gives 2 and -2.9 gives -2.
    return int(std::trunc(v));
}

QLabel* headingLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setPointSize(13);
    font.setBold(true);
    font.setWeight(75);
    label->setFont(font);
    return label;
}

QSlider* slider(Qt::Orientation orientation, const char* name, int low, int high, int single, int page,
                QWidget* parent)
{
    auto* s = new QSlider(orientation, parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(low, high);
    s->setSingleStep(single);
    s->setPageStep(page);
    return s;
}

// The order of the calls matters: the decimals come first because range and value are rounded to
// them, and the range comes before the value because QDoubleSpinBox starts with a maximum of
// 99.99, which would cut an initial 100 short.
QDoubleSpinBox* doubleBox(const char* name, int decimals, double low, double high, double value,
                          const QString& suffix, QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setDecimals(decimals);
    box->setRange(low, high);
    box->setValue(value);
    box->setSuffix(suffix);
    return box;
}

// The voltage and white pairs: both run from 0 to their maximum.
void boxToProportionalSlider(const QDoubleSpinBox* box, QSlider* slider, double v)
{
    // With a box maximum of 5 and a slider maximum of 100000, 1.25 gives 100000 * 1.25 / 5 =
    // 25000. A maximum of 0, as for a laser whose full-scale voltage is 0, would divide by zero,
    // so the slider is then left where it is.
    if (box->maximum() > 0)
        slider->setValue(sliderValue(slider->maximum() * v / box->maximum()));
}

void proportionalSliderToBox(const QSlider* slider, QDoubleSpinBox* box, int s)
{
    // The box maximum is a double and comes first, so the product is not integer arithmetic. The
    // box rounds the result to its decimals: with a maximum of 5, slider 25040 gives 1.252, stored
    // as 1.25. If that changes the box, its own signal snaps the slider to 25000; if not, no
    // signal follows and nothing is written.
    if (slider->maximum() > 0)
        box->setValue(box->maximum() * s / slider->maximum());
}

QLabel* centred(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

SettingsPageProjectorLaser::SettingsPageProjectorLaser(QWidget* parent, KX::ShowFileItem* colorSettings,
                                                       ShowFileModel* model)
    : SettingsPage(parent, colorSettings), m_model(model)
{
    // Has to run first: the connections below dereference the widgets it creates, and the initial
    // values it sets reach no slot because nothing is connected yet.
    setupUi();
    intensityMappingWidget->page = this;

    connect(lasersTab, &QTabBar::currentChanged, this, &SettingsPageProjectorLaser::laserChanged);
    if (m_model)
        connect(m_model, &QAbstractItemModel::dataChanged, this,
                qOverload<const QModelIndex&, const QModelIndex&, const QVector<int>&>(
                    &SettingsPageProjectorLaser::laserDataChanged));
    // qOverload picks the double version, since valueChanged also has a string overload in Qt 5.
    // Qt calls slots in the order of connection, so for each box with a slider the slot that moves
    // the slider runs before the lambda that stores the value. The sliders of these pairs have no
    // storing slot of their own; dragging one reaches the laser only through the change of its
    // box.
    const auto boxChanged = qOverload<double>(&QDoubleSpinBox::valueChanged);
    connect(doubleSpinBoxColorDelayMaster, boxChanged, this, &SettingsPageProjectorLaser::colorDelayMasterSpinBoxChanged);
    connect(doubleSpinBoxColorDelayMaster, boxChanged, this, [this] { updateLaserSettings(Field::MasterDelay); });
    connect(colorDelaySliderMaster, &QSlider::valueChanged, this, &SettingsPageProjectorLaser::colorDelayMasterSliderChanged);
    connect(doubleSpinBoxColorDelay, boxChanged, this, &SettingsPageProjectorLaser::colorDelaySpinBoxChanged);
    connect(doubleSpinBoxColorDelay, boxChanged, this, [this] { updateLaserSettings(Field::Delay); });
    connect(colorDelaySlider, &QSlider::valueChanged, this, &SettingsPageProjectorLaser::colorDelaySliderChanged);
    connect(sliderMinimumVoltage, &QSlider::valueChanged, this, &SettingsPageProjectorLaser::sliderMinimumChanged);
    connect(doubleSpinBoxMinimumVoltage, boxChanged, this, &SettingsPageProjectorLaser::spinBoxMinimumChanged);
    connect(doubleSpinBoxMinimumVoltage, boxChanged, this, [this] { updateLaserSettings(Field::Minimum); });
    connect(sliderMaximumVoltage, &QSlider::valueChanged, this, &SettingsPageProjectorLaser::sliderMaximumChanged);
    connect(doubleSpinBoxMaximumVoltage, boxChanged, this, &SettingsPageProjectorLaser::spinBoxMaximumChanged);
    connect(doubleSpinBoxMaximumVoltage, boxChanged, this, [this] { updateLaserSettings(Field::Maximum); });
    connect(sliderIntensityForWhite, &QSlider::valueChanged, this, &SettingsPageProjectorLaser::sliderWhiteChanged);
    connect(doubleSpinBoxIntensityForWhite, boxChanged, this, &SettingsPageProjectorLaser::spinBoxWhiteChanged);
    connect(doubleSpinBoxIntensityForWhite, boxChanged, this, [this] { updateLaserSettings(Field::White); });
    connect(checkBoxMinimumWhenBlank, &QCheckBox::toggled, this, [this] { updateLaserSettings(Field::Blank); });
    connect(doubleSpinBoxVoltage, boxChanged, this, &SettingsPageProjectorLaser::updateFocusNode);
    connect(doubleSpinBoxIntensity, boxChanged, this, &SettingsPageProjectorLaser::updateFocusNode);
    // Here the slider is the half that stores. An edit in the spin box moves the slider, and the
    // slider's signal writes the wavelength. The mutual setValue calls end after one round because
    // an unchanged integer emits nothing.
    connect(waveLengthSlider, &QSlider::valueChanged, waveLengthSpinBox, &QSpinBox::setValue);
    connect(waveLengthSlider, &QSlider::valueChanged, this, [this] { updateLaserSettings(Field::Wavelength); });
    connect(waveLengthSpinBox, qOverload<int>(&QSpinBox::valueChanged), waveLengthSlider, &QSlider::setValue);
    connect(pushButtonReset, &QPushButton::clicked, this, &SettingsPageProjectorLaser::reset);

    lasersTab->setIconSize(QSize(24, 24));
    updateLaserTabs();
    // currentLaser() reads this index, so it is set before the first lookup. With no laser there,
    // the controls keep the values from setupUi.
    m_currentLaserIndex = 0;
    if (KX::LaserSettings* first = currentLaser()) {
        setVoltageMaxima(first->fullScaleVoltage());
        setLaserSettings();
    }
}

// The signal is emitted in the destructor body because the object's connections still exist there;
// QObject cuts them later. It passes a null sequence where sendTestFrame passes a real one.
// projector() is evaluated here as well, so settingsItem must still be usable when the page is
// destroyed.
SettingsPageProjectorLaser::~SettingsPageProjectorLaser()
{
    emit testFrame(projector(), nullptr, std::string(), false);
}

// Creates the controls with provisional ranges. The voltage boxes go up to 100 only until
// setVoltageMaxima gives them the laser's full scale, and setLaserSettings replaces the delay
// ranges. Widgets are owned through their parent; layouts and spacers created without one are
// taken over by the layout they are added to.
void SettingsPageProjectorLaser::setupUi()
{
    setObjectName(QStringLiteral("SettingsPageProjectorLaser"));
    resize(1151, 787);
    setWindowTitle(tr("Laser"));
    auto* page = new QVBoxLayout(this);
    page->setObjectName(QStringLiteral("verticalLayout"));

    label_7 = headingLabel(tr("Shift"), "label_7", this);
    page->addWidget(label_7);
    auto* masterGroup = new QGroupBox(tr("Color Delay, all Lasers"), this);
    masterGroup->setObjectName(QStringLiteral("colorDelayGroup_2"));
    auto* masterRow = new QHBoxLayout(masterGroup);
    masterRow->setObjectName(QStringLiteral("horizontalLayout_7"));
    masterRow->setContentsMargins(0, 0, 0, 0);
    const QString delayTip = tr("Color Channel Delay");
    const QString delayHelp = tr("Delays the color output the specified amount of points.");
    const QString micro = QStringLiteral(" \u03bcs");
    colorDelaySliderMaster = slider(Qt::Horizontal, "colorDelaySliderMaster", -2000, 2000, 10, 100, masterGroup);
    colorDelaySliderMaster->setFocusPolicy(Qt::StrongFocus);
    colorDelaySliderMaster->setToolTip(delayTip);
    colorDelaySliderMaster->setWhatsThis(delayHelp);
    masterRow->addWidget(colorDelaySliderMaster);
    doubleSpinBoxColorDelayMaster = doubleBox("doubleSpinBoxColorDelayMaster", 0, -2000, 2000, 0, micro, masterGroup);
    doubleSpinBoxColorDelayMaster->setSingleStep(10);
    masterRow->addWidget(doubleSpinBoxColorDelayMaster);
    page->addWidget(masterGroup);

    label_8 = headingLabel(tr("Characteristic Curves & Shift"), "label_8", this);
    page->addWidget(label_8);
    lasersTab = new QTabBar(this);
    lasersTab->setObjectName(QStringLiteral("lasersTab"));
    lasersTab->setFixedHeight(30);
    page->addWidget(lasersTab);

    auto* middle = new QHBoxLayout;
    middle->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto* waveGroup = new QGroupBox(tr("Wavelength"), this);
    waveGroup->setObjectName(QStringLiteral("waveLengthGroup"));
    auto* waveRow = new QHBoxLayout(waveGroup);
    waveRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    waveRow->setContentsMargins(5, 5, 5, 5);
    const QString waveTip = tr("Maximum Red Intensity");
    const QString waveHelp = tr("Limits the intensity of the red color channel.");
    waveLengthSlider = slider(Qt::Horizontal, "waveLengthSlider", 380, 780, 1, 50, waveGroup);
    waveLengthSlider->setFocusPolicy(Qt::StrongFocus);
    waveLengthSlider->setToolTip(waveTip);
    waveLengthSlider->setWhatsThis(waveHelp);
    waveRow->addWidget(waveLengthSlider);
    waveLengthSpinBox = new QSpinBox(waveGroup);
    waveLengthSpinBox->setObjectName(QStringLiteral("waveLengthSpinBox"));
    // The same limits as the slider, so the two can pass values on without conversion. Differing
    // limits would make the narrower control clamp a value and send its own bound back to the
    // other. Both also start at 380, because setRange lifts the initial 0.
    waveLengthSpinBox->setRange(380, 780);
    waveLengthSpinBox->setSuffix(QStringLiteral(" nm"));
    waveLengthSpinBox->setToolTip(waveTip);
    waveLengthSpinBox->setWhatsThis(waveHelp);
    waveRow->addWidget(waveLengthSpinBox);
    waveLengthPreview = new ColorPreviewFrame(waveGroup);
    waveLengthPreview->setObjectName(QStringLiteral("waveLengthPreview"));
    waveLengthPreview->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    waveLengthPreview->setMinimumSize(30, 30);
    waveLengthPreview->setFrameShape(QFrame::StyledPanel);
    waveLengthPreview->setFrameShadow(QFrame::Sunken);
    waveRow->addWidget(waveLengthPreview);
    middle->addWidget(waveGroup);

    auto* delayGroup = new QGroupBox(tr("Delay"), this);
    delayGroup->setObjectName(QStringLiteral("colorDelayGroup"));
    auto* delayRow = new QHBoxLayout(delayGroup);
    delayRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    delayRow->setContentsMargins(5, 5, 5, 5);
    colorDelaySlider = slider(Qt::Horizontal, "colorDelaySlider", -2000, 2000, 10, 100, delayGroup);
    colorDelaySlider->setFocusPolicy(Qt::StrongFocus);
    colorDelaySlider->setToolTip(delayTip);
    colorDelaySlider->setWhatsThis(delayHelp);
    delayRow->addWidget(colorDelaySlider);
    doubleSpinBoxColorDelay = doubleBox("doubleSpinBoxColorDelay", 0, -2000, 2000, 0, micro, delayGroup);
    doubleSpinBoxColorDelay->setSingleStep(10);
    delayRow->addWidget(doubleSpinBoxColorDelay);
    middle->addWidget(delayGroup);
    page->addLayout(middle);

    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout_3"));
    grid->setContentsMargins(9, 9, 9, 9);
    grid->addWidget(centred(tr("Minimum"), "label", this), 0, 0);
    auto* focusRow = new QHBoxLayout;
    focusRow->setObjectName(QStringLiteral("horizontalLayout"));
    focusRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* intensityLabel = new QLabel(tr("Intensity"), this);
    intensityLabel->setObjectName(QStringLiteral("label_4"));
    focusRow->addWidget(intensityLabel);
    doubleSpinBoxIntensity = doubleBox("doubleSpinBoxIntensity", 2, 0, 100, 100, QStringLiteral(" %"), this);
    focusRow->addWidget(doubleSpinBoxIntensity);
    focusRow->addWidget(centred(QStringLiteral(":"), "label_6", this));
    doubleSpinBoxVoltage = doubleBox("doubleSpinBoxVoltage", 2, 0, 100, 100, QStringLiteral(" V"), this);
    focusRow->addWidget(doubleSpinBoxVoltage);
    auto* voltageLabel = new QLabel(tr("Voltage"), this);
    voltageLabel->setObjectName(QStringLiteral("label_5"));
    focusRow->addWidget(voltageLabel);
    focusRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(focusRow, 0, 1);
    grid->addWidget(centred(tr("Maximum"), "label_2", this), 0, 2);

    // The upper bound of 100000 is a resolution, not a voltage: the slider shows the box value as
    // a share of the box maximum. At a maximum of 100, one box step of 0.01 is still 10 slider
    // units, so the round trip through the slider does not lose the box value.
    sliderMinimumVoltage = slider(Qt::Vertical, "sliderMinimumVoltage", 0, 100000, 1000, 1000, this);
    grid->addWidget(sliderMinimumVoltage, 1, 0, Qt::AlignHCenter);
    intensityMappingWidget = new IntensityMappingWidget(this);
    intensityMappingWidget->setObjectName(QStringLiteral("intensityMappingWidget"));
    intensityMappingWidget->setMinimumHeight(200);
    intensityMappingWidget->setFrameShape(QFrame::NoFrame);
    intensityMappingWidget->setFrameShadow(QFrame::Plain);
    intensityMappingWidget->setStyleSheet(QStringLiteral(
        "border: 2px inset #101010; border-radius: 20px; padding: 15px; background: #151520;"));
    grid->addWidget(intensityMappingWidget, 1, 1);
    sliderMaximumVoltage = slider(Qt::Vertical, "sliderMaximumVoltage", 0, 100000, 1, 1000, this);
    sliderMaximumVoltage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    grid->addWidget(sliderMaximumVoltage, 1, 2, Qt::AlignHCenter);
    // Only the row with the curve and the two vertical sliders is given stretch, so it takes the
    // extra height when the page grows.
    grid->setRowStretch(1, 10);

    auto* minimumColumn = new QVBoxLayout;
    doubleSpinBoxMinimumVoltage = doubleBox("doubleSpinBoxMinimumVoltage", 2, 0, 100, 0, QStringLiteral(" V"), this);
    minimumColumn->addWidget(doubleSpinBoxMinimumVoltage);
    minimumColumn->addStretch(1);
    grid->addLayout(minimumColumn, 2, 0);
    sliderIntensityForWhite = slider(Qt::Horizontal, "sliderIntensityForWhite", 0, 100000, 1, 1000, this);
    grid->addWidget(sliderIntensityForWhite, 2, 1);
    auto* maximumColumn = new QVBoxLayout;
    doubleSpinBoxMaximumVoltage = doubleBox("doubleSpinBoxMaximumVoltage", 2, 0, 100, 0, QStringLiteral(" V"), this);
    maximumColumn->addWidget(doubleSpinBoxMaximumVoltage);
    maximumColumn->addStretch(1);
    grid->addLayout(maximumColumn, 2, 2);

    auto* whiteRow = new QHBoxLayout;
    whiteRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    whiteRow->addWidget(centred(tr("White"), "label_3", this));
    doubleSpinBoxIntensityForWhite =
        doubleBox("doubleSpinBoxIntensityForWhite", 2, 0, 100, 0, QStringLiteral(" %"), this);
    whiteRow->addWidget(doubleSpinBoxIntensityForWhite);
    whiteRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(whiteRow, 3, 1);
    page->addLayout(grid, 1);

    auto* bottom = new QHBoxLayout;
    checkBoxMinimumWhenBlank = new QCheckBox(tr("Output minimum Voltage when Laser is blank"), this);
    checkBoxMinimumWhenBlank->setObjectName(QStringLiteral("checkBoxMinimumWhenBlank"));
    bottom->addWidget(checkBoxMinimumWhenBlank);
    pushButtonReset = new QPushButton(tr("Reset"), this);
    pushButtonReset->setObjectName(QStringLiteral("pushButtonReset"));
    pushButtonReset->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    bottom->addWidget(pushButtonReset);
    page->addLayout(bottom);
}

KX::Projector* SettingsPageProjectorLaser::projector() const
{
    return projectorOf(settingsItem);
}

// The pointer is fetched for each use instead of being kept, so it follows both the selected tab
// and changes in the item's children. Callers have to handle null.
KX::LaserSettings* SettingsPageProjectorLaser::currentLaser() const
{
    return laserAt(settingsItem, m_currentLaserIndex);
}

void SettingsPageProjectorLaser::updateLaserTabs()
{
    updateLaserTabBar(lasersTab, settingsItem, m_model, true);
    // A missing settings item or one without children disables the whole page, so its controls
    // accept no input while there is no laser to edit.
    setEnabled(settingsItem && settingsItem->childCount() > 0);
}

// The argument is a voltage: the callers pass fullScaleVoltage(). Lowering a maximum below a box's
// value clamps that value and emits valueChanged, which is why laserChanged raises m_updating
// around this call.
void SettingsPageProjectorLaser::setVoltageMaxima(double ratedPower)
{
    doubleSpinBoxMinimumVoltage->setMaximum(ratedPower);
    doubleSpinBoxMaximumVoltage->setMaximum(ratedPower);
    doubleSpinBoxVoltage->setMaximum(ratedPower);
}

void SettingsPageProjectorLaser::laserChanged(int index)
{
    m_currentLaserIndex = index;
    if (KX::LaserSettings* laser = currentLaser()) {
        // A box the new maximum clamps must not write the old laser's value into this one.
        m_updating = true;
        // The new limits must be in place before the values are loaded. Going from a 5 V laser to
        // a 10 V one, a stored 8 V would otherwise be clamped to 5 in the box.
        setVoltageMaxima(laser->fullScaleVoltage());
        m_updating = false;
        // Called after the flag is lowered, since setLaserSettings returns at once while it is
        // set.
        setLaserSettings();
    }
}

// Loads the current laser into the controls. m_updating is held throughout, so the valueChanged
// signals still move the paired sliders but do not store anything. The same flag makes a nested
// call, such as one from a model change during a write, return without effect.
void SettingsPageProjectorLaser::setLaserSettings()
{
    if (m_updating)
        return;
    m_updating = true;
    KX::LaserSettings* laser = currentLaser();
    // A null laser ends the test before settingsItem is dereferenced, and the type check has to
    // precede the cast below.
    if (laser && settingsItem->typeId() == KX::ColorSettings::kTypeId) {
        const auto* colors = static_cast<const KX::ColorSettings*>(settingsItem);
        const double L = KX::ColorSettings::maximumColorDelay();
        doubleSpinBoxColorDelayMaster->setRange(-L, L);
        // The master slider runs in thousandths of the box's unit, so its slots rescale between
        // the two ranges instead of copying the number.
        colorDelaySliderMaster->setRange(sliderValue(-L * 1000), sliderValue(L * 1000));
        doubleSpinBoxColorDelayMaster->setValue(colors->colorDelay());
        doubleSpinBoxMaximumVoltage->setValue(laser->maximumVoltage());
        doubleSpinBoxMinimumVoltage->setValue(laser->minimumVoltage());
        // A fractional wavelength is shown truncated, for example 532.7 as 532. Because m_updating
        // is set, the shortened value is not written back to the laser.
        waveLengthSlider->setValue(sliderValue(laser->wavelength()));
        waveLengthPreview->color = QColor::fromRgba(laser->displayColor());
        // The colour is assigned straight to a member of the frame, so the frame has to be told to
        // paint; repaint does so at once, while update on the curve widget below only schedules
        // it.
        waveLengthPreview->repaint();
        const double D = KX::LaserSettings::maximumColorDelay();
        doubleSpinBoxColorDelay->setRange(-D, D);
        colorDelaySlider->setRange(sliderValue(-D), sliderValue(D));
        doubleSpinBoxColorDelay->setValue(laser->colorDelay());
        checkBoxMinimumWhenBlank->setChecked(laser->minimumWhenBlank());
        // The laser holds the white level as a fraction and the box shows percent: 0.8 appears as
        // 80, and the White case of updateLaserSettings turns it back with 0.01.
        doubleSpinBoxIntensityForWhite->setValue(laser->whiteLevel() * 100);
        setFocusNode();
        intensityMappingWidget->update();
    }
    m_updating = false;
}

// Stores just the one field that was edited, because writing them all would also replace the
// others with the rounded values their boxes show. Without a current laser nothing is stored, not
// even the master delay, although that belongs to the colour settings.
void SettingsPageProjectorLaser::updateLaserSettings(Field field)
{
    KX::LaserSettings* laser = currentLaser();
    if (!laser || m_updating)
        return;
    // While a setter runs, a dataChanged it may cause leads to setLaserSettings, which returns
    // because of this flag. The controls are therefore reloaded once, after the write is complete.
    m_updating = true;
    switch (field) {
    case Field::Maximum:
        laser->setMaximum(doubleSpinBoxMaximumVoltage->value());
        break;
    case Field::Minimum:
        laser->setMinimum(doubleSpinBoxMinimumVoltage->value());
        break;
    case Field::Wavelength:
        laser->setWavelength(waveLengthSlider->value());
        break;
    case Field::Delay:
        laser->setColorDelay(doubleSpinBoxColorDelay->value());
        break;
    case Field::White: {
        const double w = doubleSpinBoxIntensityForWhite->value() * 0.01;
        // The setter is called only for a real difference, so setting the box to what the laser
        // already holds does not count as a change.
        if (w != laser->whiteLevel())
            laser->setWhiteLevel(w);
        break;
    }
    case Field::Blank:
        if (checkBoxMinimumWhenBlank->isChecked() != laser->minimumWhenBlank())
            laser->setMinimumWhenBlank(checkBoxMinimumWhenBlank->isChecked());
        break;
    case Field::MasterDelay:
        if (settingsItem->typeId() == KX::ColorSettings::kTypeId)
            static_cast<KX::ColorSettings*>(settingsItem)->setColorDelay(doubleSpinBoxColorDelayMaster->value());
        break;
    }
    m_updating = false;
    // Needs the flag lowered on the line before. Reading everything back shows what the laser
    // holds after the write, also where that differs from what was entered.
    setLaserSettings();
    sendTestFrame();
}

// Exists to match the signature of the model's signal. The list of changed roles is ignored, so a
// change of any role is handled alike.
void SettingsPageProjectorLaser::laserDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                                  const QVector<int>&)
{
    laserDataChanged(topLeft, bottomRight);
}

void SettingsPageProjectorLaser::laserDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    switch (laserChangeOf(m_model, settingsItem, topLeft, bottomRight)) {
    case LaserChange::ColorSettings:
        updateLaserTabs();
        break;
    case LaserChange::Laser:
        // The changed rows are an inclusive range, and the row of a laser is compared with the tab
        // index. A change of rows 1 to 3 reloads the controls when laser 2 is shown, but not when
        // laser 0 is.
        if (m_currentLaserIndex >= topLeft.row() && m_currentLaserIndex <= bottomRight.row())
            setLaserSettings();
        break;
    case LaserChange::None:
        break;
    }
}

void SettingsPageProjectorLaser::reload()
{
    // The tabs come first: if the current tab moves, laserChanged has adjusted the index before
    // the controls are loaded.
    updateLaserTabs();
    setLaserSettings();
}

// Copies the selected curve point into the two boxes. The caller must have raised m_updating:
// otherwise the first setValue would run updateFocusNode, which would store the new voltage
// together with the intensity of the previously shown point. With no selection or an index past
// the end, the boxes keep their values.
void SettingsPageProjectorLaser::setFocusNode()
{
    const KX::LaserSettings* laser = currentLaser();
    const int node = intensityMappingWidget->selectedNode();
    if (!laser || node < 0 || size_t(node) >= laser->powerCurve().size())
        return;
    doubleSpinBoxVoltage->setValue(laser->powerCurve()[size_t(node)].second);
    doubleSpinBoxIntensity->setValue(laser->powerCurve()[size_t(node)].first * 100);
}

void SettingsPageProjectorLaser::updateFocusNode()
{
    KX::LaserSettings* laser = currentLaser();
    const int node = intensityMappingWidget->selectedNode();
    if (m_updating || !laser || node < 0 || size_t(node) >= laser->powerCurve().size())
        return;
    // The curve is copied, changed at one point and handed back as a whole, so the laser gets the
    // edit through its setter. Both coordinates come from the boxes, even if only one was edited:
    // 50 % and 2 V give {0.5, 2.0}. The other is thus rounded to the box's two decimals as well;
    // an intensity of 0.33333 shown as 33.33 is stored as 0.3333.
    KX::CurvePointList curve = laser->powerCurve();
    curve[size_t(node)] = {doubleSpinBoxIntensity->value() * 0.01, doubleSpinBoxVoltage->value()};
    laser->setPowerCurve(curve);
}

void SettingsPageProjectorLaser::reset()
{
    KX::LaserSettings* laser = currentLaser();
    if (!laser)
        return;
    if (laser->whiteLevel() != 1.0)
        laser->setWhiteLevel(1.0);
    // Two points make a straight line from zero to full scale; for a 5 V laser they are {0, 0} and
    // {1, 5}. The setters for wavelength, delay and blanking are not called.
    laser->setPowerCurve({{0.0, 0.0}, {1.0, laser->fullScaleVoltage()}});
}

void SettingsPageProjectorLaser::sendTestFrame()
{
    // The flag keeps updateFocusNode from storing the values that are just being shown.
    m_updating = true;
    setFocusNode();
    m_updating = false;
    // The local pointer owns the sequence and destroys it on return. The raw pointer in the signal
    // is valid only during the emit, so a receiver must not keep it or take it through a queued
    // connection.
    std::unique_ptr<KX::Sequence> sequence = createShiftTestFrame();
    emit testFrame(projector(), sequence.get(), std::string(), false);
}

std::unique_ptr<KX::Sequence> SettingsPageProjectorLaser::createShiftTestFrame() const
{
    return shiftTestFrame(settingsItem ? settingsItem->childCount() : 0);
}

// Builds the curve in a square of 100 by 100, with intensity in percent across and voltage in
// percent of full scale upwards, and passes each point through the transform. With a full scale of
// 0 all voltages map to 0 instead of dividing by zero.
QPainterPath SettingsPageProjectorLaser::intensityCurvePath(const KX::LaserSettings& laser, const QTransform& transform)
{
    KX::CurvePointList curve = laser.powerCurve();
    const double rated = laser.fullScaleVoltage();
    auto at = [&](double x, double y) {
        return transform.map(QPointF(100.0 * x, rated > 0 ? 100.0 * y / rated : 0.0));
    };
    QPainterPath path;
    if (curve.empty()) {
        path.moveTo(transform.map(QPointF(0, 0)));
        path.lineTo(transform.map(QPointF(100, 0)));
        return path;
    }
    // A single point has no second end to draw to, so its voltage is drawn as a level line over
    // the full width.
    if (curve.size() == 1) {
        path.moveTo(at(0, curve[0].second));
        path.lineTo(at(1, curve[0].second));
        return path;
    }
    // The ends are extended level to the borders, in the local copy only. At a full scale of 5,
    // the points {0.2, 1} and {0.8, 4} are drawn as (0, 20), (20, 20), (80, 80) and (100, 80)
    // before the transform.
    if (curve.front().first != 0.0)
        curve.insert(curve.begin(), {0.0, curve.front().second});
    if (curve.back().first != 1.0)
        curve.push_back({1.0, curve.back().second});
    path.moveTo(at(curve[0].first, curve[0].second));
    for (size_t i = 1; i < curve.size(); ++i)
        path.lineTo(at(curve[i].first, curve[i].second));
    return path;
}

// --- Slider and spin box pairs -----------------------------------------------------------------

void SettingsPageProjectorLaser::colorDelayMasterSpinBoxChanged(double v)
{
    const double boxMin = doubleSpinBoxColorDelayMaster->minimum();
    const double boxMax = doubleSpinBoxColorDelayMaster->maximum();
    const int sMin = colorDelaySliderMaster->minimum();
    const int sMax = colorDelaySliderMaster->maximum();
    // An empty box range would divide by zero below, so the slider then stays put.
    if (boxMax == boxMin)
        return;
    // Maps the box's position in its range onto the slider's range. With a box from -2000 to 2000
    // and a slider from -2000000 to 2000000, 500 gives -2000000 + 2500 / 4000 * 4000000 = 500000.
    colorDelaySliderMaster->setValue(sliderValue(sMin + (v - boxMin) / (boxMax - boxMin) * (sMax - sMin)));
}

void SettingsPageProjectorLaser::colorDelayMasterSliderChanged(int s)
{
    const double boxMin = doubleSpinBoxColorDelayMaster->minimum();
    const double boxMax = doubleSpinBoxColorDelayMaster->maximum();
    const int sMin = colorDelaySliderMaster->minimum();
    const int sMax = colorDelaySliderMaster->maximum();
    if (sMax == sMin)
        return;
    // The reverse mapping; the cast to double prevents an integer division, which would give 0
    // below the top end. In the same ranges, 500400 gives 500.4, which the box without decimals
    // rounds to 500. If the box changes by this, its signal moves the slider back to 500000.
    doubleSpinBoxColorDelayMaster->setValue(boxMin + double(s - sMin) / (sMax - sMin) * (boxMax - boxMin));
}

void SettingsPageProjectorLaser::colorDelaySliderChanged()
{
    // One slider unit is one box unit here, since setLaserSettings gives both the range -D to D,
    // so the number is passed on unscaled.
    doubleSpinBoxColorDelay->setValue(colorDelaySlider->value());
}

void SettingsPageProjectorLaser::colorDelaySpinBoxChanged()
{
    colorDelaySlider->setValue(sliderValue(doubleSpinBoxColorDelay->value()));
}

void SettingsPageProjectorLaser::spinBoxMinimumChanged(double v)
{
    boxToProportionalSlider(doubleSpinBoxMinimumVoltage, sliderMinimumVoltage, v);
}

void SettingsPageProjectorLaser::sliderMinimumChanged(int s)
{
    proportionalSliderToBox(sliderMinimumVoltage, doubleSpinBoxMinimumVoltage, s);
}

void SettingsPageProjectorLaser::spinBoxMaximumChanged(double v)
{
    // Uses the same scale as the minimum pair, because setVoltageMaxima gives both boxes one upper
    // limit: 3 V of 5 puts either slider at 60000.
    boxToProportionalSlider(doubleSpinBoxMaximumVoltage, sliderMaximumVoltage, v);
}

void SettingsPageProjectorLaser::sliderMaximumChanged(int s)
{
    proportionalSliderToBox(sliderMaximumVoltage, doubleSpinBoxMaximumVoltage, s);
}

void SettingsPageProjectorLaser::spinBoxWhiteChanged(double v)
{
    boxToProportionalSlider(doubleSpinBoxIntensityForWhite, sliderIntensityForWhite, v);
}

void SettingsPageProjectorLaser::sliderWhiteChanged(int s)
{
    // The box maximum is 100, so slider 80000 becomes 80 %, and the box's signal then stores 0.8
    // as the white level.
    proportionalSliderToBox(sliderIntensityForWhite, doubleSpinBoxIntensityForWhite, s);
}

} // namespace Settings
