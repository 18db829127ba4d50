#pragma once

#include "app/timeline/panels/animationframepicker.h"
#include "app/timeline/panels/effectpanel.h"

namespace TimeLine {

class PanelHost;

// The panel of a camera effect: the animation frame whose path the eye travels along, and the
// one whose path it looks at. Each choice is one step.
class CameraParametersWidget : public EffectPanel
{
    Q_OBJECT

  public:
    CameraParametersWidget(ShowFileModel* model, const PanelHost* host);

    void setItem(KX::ShowFileItem* item) override;
    void refresh() override;

    const AnimationFramePicker& pathPicker() const { return m_path; }
    const AnimationFramePicker& lookAtPicker() const { return m_lookAt; }

  public slots:
    void pathSequenceChanged(int index);
    void pathFrameChanged(int r);
    void lookAtSequenceChanged(int index);
    void lookAtFrameChanged(int r);

  private:
    AnimationFramePicker m_path;
    AnimationFramePicker m_lookAt;
};

} // namespace TimeLine
