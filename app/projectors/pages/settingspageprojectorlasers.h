#pragma once

#include "app/projectors/pages/colormappingpresets.h"
#include "app/projectors/pages/settingspage.h"
// Complete types for the signal's arguments in the meta-object.
#include "engine/geometry/frames/sequence.h"
#include "engine/output/projector/projector.h"

#include <QPainterPath>
#include <QPointF>
#include <QTransform>
#include <QVector>

#include <string>
#include <vector>

class ColorMappingWidget;
class QLabel;
class QPushButton;
class QTabBar;
class ShowFileModel;
class TestFrameFrame;
class WhiteMappingWidget;
class QModelIndex;

namespace KX {
class LaserSettings;
} // namespace KX

namespace Settings {

// The "Color-Mapping" page of a projector: each laser's hue curve and white level in two
// editors, the presets, and a pad whose pointer direction picks the hue of the test pattern
// shown on the projector while the page is open. Holds the projector's colour settings; edits
// go straight into the lasers (no undo). Main thread only.
class SettingsPageProjectorLasers : public SettingsPage
{
    Q_OBJECT

  public:
    SettingsPageProjectorLasers(QWidget* parent, KX::ShowFileItem* colorSettings, ShowFileModel* model);
    // Takes the page's test pattern off the projector.
    ~SettingsPageProjectorLasers() override;

    KX::ShowFileItem* colorSettings() const { return settingsItem; }
    KX::Projector* projector() const;
    // The laser of the current tab, or null.
    KX::LaserSettings* currentLaser() const;
    int currentLaserIndex = 0;
    const std::vector<ColorMappingPreset>& presets() const { return m_presets; }

    // A laser's hue curve with x the angle 0..360 and y the weight x 100, continued across the
    // wrap so it covers the whole range, mapped through the transform.
    static QPainterPath colorMappingCurvePath(const KX::LaserSettings& laser, const QTransform& transform);

    void updateLaserTabs();
    void reload() override;
    // Sends the hue 0 pattern again, for receivers connected after construction.
    void showInitialTestFrame() { updateTestFrame(0, 0); }

    QLabel* label = nullptr;
    QLabel* label_7 = nullptr;
    QPushButton* pushButtonMappingPresets = nullptr;
    QTabBar* lasersTab = nullptr;
    TestFrameFrame* frameTestFrame = nullptr;
    ColorMappingWidget* colorMappingWidget = nullptr;
    WhiteMappingWidget* whiteMappingWidget = nullptr;

  signals:
    void testFrame(KX::Projector* pro, KX::Sequence* s, const std::string& bus, bool disableGeometry);

  public slots:
    void testFrameMove(const QPointF& pos);
    void projectorDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                              const QVector<int>& roles);
    void projectorDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void laserChanged(int idx);
    // `intensity` is not used: the ticks show every laser's weight for the hue.
    void updateTestFrame(double hue, double intensity);
    void colorMappingPreset();
    void defaultMappings();

  private:
    void setupUi();

    ShowFileModel* m_model;
    std::vector<ColorMappingPreset> m_presets;
};

} // namespace Settings
