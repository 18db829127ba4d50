#pragma once

#include "app/projectors/pages/settingspage.h"
// Complete types for the signal's arguments in the meta-object.
#include "engine/geometry/frames/sequence.h"
#include "engine/output/projector/projector.h"

#include <QModelIndex>
#include <QPointF>

#include <memory>

#include <string>

class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QGraphicsView;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListView;
class QPushButton;
class QSlider;
class ShowFileModel;

namespace KX {
class Attenuation;
class AttenuationArea;
} // namespace KX

namespace Settings {

class AttenuationScene;

// The "Attenuation" page of a projector: its zones drawn over the whole frame, where they are
// dragged and added, and a list with the selected zone's type, intensity and fade. Edits go
// straight into the zones (no undo). Main thread only.
class SettingsPageAttenuation : public SettingsPage
{
    Q_OBJECT

  public:
    SettingsPageAttenuation(QWidget* parent, KX::Attenuation* attenuation, ShowFileModel* model);
    ~SettingsPageAttenuation() override;

    KX::Attenuation* attenuation() const;
    KX::Projector* projector() const;
    // The zone behind the list's current index, or null.
    KX::AttenuationArea* currentZone() const;
    // Makes the zone the list's current one (and so the page's).
    void makeCurrent(KX::AttenuationArea* zone);
    AttenuationScene* scene() const { return m_scene; }
    void reload() override;

    // Emits the zones' outlines as test frame.
    void sendTestFrame();

    QLabel* label_2 = nullptr;
    QLabel* label_7 = nullptr;
    QFrame* frameView = nullptr;
    QGraphicsView* attenuationView = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QListView* listView = nullptr;
    QPushButton* pushButtonAdd = nullptr;
    QPushButton* pushButtonRemove = nullptr;
    QPushButton* pushButtonReset = nullptr;
    QGroupBox* bowgroup = nullptr;
    QComboBox* comboBoxType = nullptr;
    QSlider* intensitySlider = nullptr;
    QDoubleSpinBox* intensitySpinBox = nullptr;
    QGroupBox* groupBox = nullptr;
    QSlider* fadeIntensitySlider = nullptr;
    QDoubleSpinBox* fadeIntensitySpinBox = nullptr;
    QSlider* fadeDirectionSlider = nullptr;
    QDoubleSpinBox* fadeDirectionSpinBox = nullptr;

  signals:
    void testFrame(KX::Projector* pro, KX::Sequence* s, const std::string& bus, bool disableGeometry);

  public slots:
    void attenuationSliderChanged(int value);
    void attenuationSpinBoxChanged(double value);
    void fadeAttenuationSliderChanged(int value);
    void fadeAttenuationSpinBoxChanged(double value);
    void fadeDirectionSliderChanged(int value);
    void fadeDirectionSpinBoxChanged(double value);
    void currentChanged(const QModelIndex& index);
    void addClicked();
    void addClicked(QPointF& pos);
    void removeClicked();
    void resetClicked();
    void typeChanged(int index);

    // Why nothing dragged onto the page or its frame is taken.
    static QString dropRefusal();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;

  private:
    void setupUi();
    void setValueControlsEnabled(bool on);

    ShowFileModel* m_model;
    // The square layout's side item, which that layout does not own.
    std::unique_ptr<QHBoxLayout> m_controlColumn;
    AttenuationScene* m_scene = nullptr;
    // Set while the page fills its controls from a zone: nothing is written back then.
    bool m_updating = false;
};

} // namespace Settings
