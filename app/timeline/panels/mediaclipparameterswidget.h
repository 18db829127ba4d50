#pragma once

#include "app/timeline/panels/parameterswidget.h"

#include <memory>

class QComboBox;
class QTimeEdit;

namespace KX {
class MediaClip;
} // namespace KX

namespace TimeLine {

class KeyFramerWidget;
class PanelHost;

// The panel of a media clip: which footage it plays, on which projection bus, its play mode and
// where in the media it starts. Media, bus and play mode are undo steps; the time offset is
// written into the clip as it is edited.
class MediaClipParametersWidget : public ParametersWidget
{
    Q_OBJECT

  public:
    MediaClipParametersWidget(ShowFileModel* model, const PanelHost* editor, QWidget* parent = nullptr);
    ~MediaClipParametersWidget() override;

    void setItem(KX::ShowFileItem* item) override;
    void refresh() override;
    void playheadChanged() override;
    void endGesture() override;

    KeyFramerWidget* keyFramer() const { return m_keyFramer; }

    QComboBox* mediaCombo() const { return m_media; }
    QComboBox* busCombo() const { return m_bus; }
    QComboBox* playModeCombo() const { return m_playMode; }
    QTimeEdit* timeOffsetEdit() const { return m_timeOffset; }

  public slots:
    void playModeChanged(int type);
    void mediaChanged(int index);
    void busChanged(int index);
    void timeOffsetChanged();

  private:
    KX::MediaClip* clip() const;
    // The offset edit's limit for a media object, or shown as 0 and disabled without one.
    void limitTimeOffset(const KX::ShowFileItem* media);

    KeyFramerWidget* m_keyFramer = nullptr;
    ShowFileModel* m_model;
    const PanelHost* m_editor;
    bool m_updating = true;
    std::unique_ptr<KX::ShowFileItem> m_backup;
    QComboBox* m_media = nullptr;
    QComboBox* m_bus = nullptr;
    QComboBox* m_playMode = nullptr;
    QTimeEdit* m_timeOffset = nullptr;
};

} // namespace TimeLine
