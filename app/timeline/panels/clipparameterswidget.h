#pragma once

#include "app/timeline/panels/parameterswidget.h"

#include <memory>

class QComboBox;

namespace KX {
class Clip;
} // namespace KX

namespace TimeLine {

class KeyFramerWidget;
class PanelHost;

// The panel of an animation clip: which animation it plays, its first and last frame, how
// frames are morphed into each other, and its projection bus. Every choice is one undo step.
class ClipParametersWidget : public ParametersWidget
{
    Q_OBJECT

  public:
    ClipParametersWidget(ShowFileModel* model, const PanelHost* editor, QWidget* parent = nullptr);
    ~ClipParametersWidget() override;

    void setItem(KX::ShowFileItem* item) override;
    void refresh() override;
    void playheadChanged() override;
    void endGesture() override;

    KeyFramerWidget* keyFramer() const { return m_keyFramer; }

    QComboBox* sequenceCombo() const { return m_sequence; }
    QComboBox* startFrameCombo() const { return m_startFrame; }
    QComboBox* endFrameCombo() const { return m_endFrame; }
    QComboBox* morphCombo() const { return m_morph; }
    QComboBox* morphTransitionCombo() const { return m_morphTransition; }
    QComboBox* projectorCombo() const { return m_projector; }

  public slots:
    void morphTransitionChanged();
    void morphTypeChanged(int index);
    void sequenceChanged(int index);
    void projectorChanged(int index);
    void startFrameChanged(int r);
    void endFrameChanged(int r);

  private:
    KX::Clip* clip() const;
    // Clones the clip, lets `change` write it, and records the step.
    template <class Change> void record(const QString& text, Change change);
    void showFrames(KX::ShowFileItem* animation);

    KeyFramerWidget* m_keyFramer = nullptr;
    ShowFileModel* m_model;
    const PanelHost* m_editor;
    // From construction until the first setItem, and while any setItem runs.
    bool m_updating = true;
    std::unique_ptr<KX::ShowFileItem> m_backup;
    QComboBox* m_sequence = nullptr;
    QComboBox* m_startFrame = nullptr;
    QComboBox* m_endFrame = nullptr;
    QComboBox* m_morph = nullptr;
    QComboBox* m_morphTransition = nullptr;
    QComboBox* m_projector = nullptr;
};

} // namespace TimeLine
