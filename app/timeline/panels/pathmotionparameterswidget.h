#pragma once

#include "app/timeline/panels/animationframepicker.h"
#include "app/timeline/panels/effectpanel.h"

class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;

namespace TimeLine {

class PanelHost;

// The panel of a path motion effect: the animation frame whose path the content follows, three
// switches (rotate along the path, in 3D, colour from the path) and, read only, where the path
// puts the content at the playhead and its colour there. Choosing an animation or a frame is
// one step, and so is each switch.
class PathMotionParametersWidget : public EffectPanel
{
    Q_OBJECT

  public:
    PathMotionParametersWidget(ShowFileModel* model, const PanelHost* host);

    void setItem(KX::ShowFileItem* item) override;
    void refresh() override;
    void playheadChanged() override;

    const AnimationFramePicker& picker() const { return m_picker; }
    QCheckBox* rotateBox() const { return m_rotate; }
    QCheckBox* rotate3DBox() const { return m_rotate3D; }
    QCheckBox* colourBox() const { return m_colour; }
    QDoubleSpinBox* positionBox(int i) const { return m_position[i]; }
    QSpinBox* colourComponent(int i) const { return m_rgb[i]; }
    QDoubleSpinBox* overlayBox() const { return m_overlay; }

  public slots:
    void sequenceChanged(int index);
    void frameChanged(int r);
    void numericKeyUpdate();
    void rotateAlongPathToggled(bool on);
    void rotateAlongPath3DToggled(bool on);
    void colorFromPathToggled(bool on);

  private:
    const PanelHost* m_host;
    AnimationFramePicker m_picker;
    QCheckBox* m_rotate = nullptr;
    QCheckBox* m_rotate3D = nullptr;
    QCheckBox* m_colour = nullptr;
    QDoubleSpinBox* m_position[3] = {};
    QSpinBox* m_rgb[3] = {};
    QDoubleSpinBox* m_overlay = nullptr;
};

} // namespace TimeLine
