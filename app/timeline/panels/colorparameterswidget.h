#pragma once

#include "app/timeline/panels/effectpanel.h"

#include <cstdint>

class CrossHairWidget;
class QCheckBox;
class QSlider;
class QSpinBox;
class QToolButton;

namespace KX {
class ColorKeyFramesEffect;
} // namespace KX

namespace TimeLine {

class PanelHost;

// The panel of a colour key-frames effect: the colour at the playhead, set with a hue and
// saturation wheel, an intensity and an overlay (alpha) slider, written into the key frame at
// the playhead (made when none is there); buttons step from key frame to key frame and add or
// remove the one at the playhead. A drag on the wheel or a slider is one step, and so is every
// other change.
class ColorParametersWidget : public EffectPanel
{
    Q_OBJECT

  public:
    ColorParametersWidget(ShowFileModel* model, const PanelHost* host);
    ~ColorParametersWidget() override;

    void setItem(KX::ShowFileItem* item) override;
    void refresh() override;
    void playheadChanged() override;

    CrossHairWidget* crossHair() const { return m_crossHair; }
    QSlider* intensitySlider() const { return m_intensity; }
    QSlider* overlaySlider() const { return m_overlay; }
    QSpinBox* componentBox(int i) const { return m_components[i]; }
    QToolButton* keyButton() const { return m_key; }
    QCheckBox* pathBox() const { return m_path; }
    QCheckBox* accentsBox() const { return m_accents; }

    // The marker's place on the wheel (pad units) for a colour, and the opaque colour of a
    // marker at an intensity 0..255.
    static KX::Vector wheelPoint(uint32_t colour);
    static uint32_t wheelColour(const KX::Vector& marker, int intensity);

  public slots:
    void slidersChanged();
    void gotoFirstKey();
    void gotoNextKey();
    void gotoPrevKey();
    void gotoLastKey();
    void toggleKey(bool on);
    void keyItemPress(uint idx);
    void applyToPaths(bool on);
    void applyToAccents(bool on);

  private:
    KX::ColorKeyFramesEffect* keyFrames() const;
    int64_t keyTime() const;
    // The stop at the key time, or -1 (and the slot after it in `after`).
    int stopAtKeyTime(int* after = nullptr) const;
    void seekToStop(int index) const;
    // Ends a colour edit that a drag kept open.
    void finishColourEdit();

    const PanelHost* m_host;
    CrossHairWidget* m_crossHair = nullptr;
    QSlider* m_intensity = nullptr;
    QSlider* m_overlay = nullptr;
    QSpinBox* m_components[4] = {};
    QToolButton* m_key = nullptr;
    QCheckBox* m_path = nullptr;
    QCheckBox* m_accents = nullptr;
};

} // namespace TimeLine
