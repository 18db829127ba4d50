#pragma once

#include "app/projectors/pages/settingspage.h"
// Complete types for the signal's arguments in the meta-object.
#include "engine/geometry/frames/sequence.h"
#include "engine/output/projector/projector.h"

#include <QPainterPath>
#include <QTransform>
#include <QVector>

#include <memory>
#include <string>

class ColorPreviewFrame;
class IntensityMappingWidget;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabBar;
class ShowFileModel;

namespace KX {
class LaserSettings;
} // namespace KX

namespace Settings {

// The "Laser" page of a projector: per laser its wavelength, voltage range, characteristic
// curve, white level, colour delay and blank output, and the master colour delay of all lasers,
// with a shift test pattern on the projector while the user edits. Holds the projector's colour
// settings; every edit goes straight into the engine (no undo), one field at a time, and the
// controls are reloaded from the engine afterwards so they show what it accepted. Main thread.
class SettingsPageProjectorLaser : public SettingsPage
{
    Q_OBJECT

  public:
    SettingsPageProjectorLaser(QWidget* parent, KX::ShowFileItem* colorSettings, ShowFileModel* model);
    // Takes the page's test pattern off the projector.
    ~SettingsPageProjectorLaser() override;

    KX::Projector* projector() const;
    // The laser of the current tab, or null.
    KX::LaserSettings* currentLaser() const;
    int currentLaserIndex() const { return m_currentLaserIndex; }

    // Refreshes the focus-node boxes, then emits a new shift test frame.
    void sendTestFrame();
    void updateLaserTabs();
    void reload() override;
    // The shift pattern follows edits only: nothing to send on opening.
    void showInitialTestFrame() {}
    // A new sequence holding the shift test frame for this projector's lasers.
    std::unique_ptr<KX::Sequence> createShiftTestFrame() const;
    // The laser's characteristic curve with x the level in percent and y the voltage in percent
    // of the rated power, extended flat to 0 % and 100 %, mapped through the transform.
    static QPainterPath intensityCurvePath(const KX::LaserSettings& laser, const QTransform& transform);

    // The form's controls, under their object names.
    QLabel* label_7 = nullptr;
    QSlider* colorDelaySliderMaster = nullptr;
    QDoubleSpinBox* doubleSpinBoxColorDelayMaster = nullptr;
    QLabel* label_8 = nullptr;
    QTabBar* lasersTab = nullptr;
    QSlider* waveLengthSlider = nullptr;
    QSpinBox* waveLengthSpinBox = nullptr;
    ColorPreviewFrame* waveLengthPreview = nullptr;
    QSlider* colorDelaySlider = nullptr;
    QDoubleSpinBox* doubleSpinBoxColorDelay = nullptr;
    QDoubleSpinBox* doubleSpinBoxIntensity = nullptr;
    QDoubleSpinBox* doubleSpinBoxVoltage = nullptr;
    QSlider* sliderMinimumVoltage = nullptr;
    IntensityMappingWidget* intensityMappingWidget = nullptr;
    QSlider* sliderMaximumVoltage = nullptr;
    QDoubleSpinBox* doubleSpinBoxMinimumVoltage = nullptr;
    QSlider* sliderIntensityForWhite = nullptr;
    QDoubleSpinBox* doubleSpinBoxMaximumVoltage = nullptr;
    QDoubleSpinBox* doubleSpinBoxIntensityForWhite = nullptr;
    QCheckBox* checkBoxMinimumWhenBlank = nullptr;
    QPushButton* pushButtonReset = nullptr;

  signals:
    void testFrame(KX::Projector* pro, KX::Sequence* s, const std::string& bus, bool disableGeometry);

  public slots:
    void laserChanged(int index);
    // The engine's values into the controls; writes nothing back.
    void setLaserSettings();
    void laserDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void laserDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void setFocusNode();
    void updateFocusNode();
    void reset();

    void colorDelayMasterSpinBoxChanged(double v);
    void colorDelayMasterSliderChanged(int s);
    void colorDelaySliderChanged();
    void colorDelaySpinBoxChanged();
    void spinBoxMinimumChanged(double v);
    void sliderMinimumChanged(int s);
    void spinBoxMaximumChanged(double v);
    void sliderMaximumChanged(int s);
    void spinBoxWhiteChanged(double v);
    void sliderWhiteChanged(int s);

  private:
    // The one engine value a control edits.
    enum class Field { MasterDelay, Delay, Minimum, Maximum, White, Blank, Wavelength };
    // Stores that field alone, then reloads the controls and sends a shift test frame.
    void updateLaserSettings(Field field);
    void setupUi();
    void setVoltageMaxima(double ratedPower);

    ShowFileModel* m_model;
    bool m_updating = false;
    int m_currentLaserIndex = 0;
};

} // namespace Settings
