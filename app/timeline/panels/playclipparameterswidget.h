#pragma once

#include "app/timeline/panels/parameterswidget.h"

#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;

namespace KX {
class TrackItem;
} // namespace KX

namespace TimeLine {

class PanelHost;

// The one design of the pattern and cue-list clip panels: what the clip plays (one undo step per
// choice), its play mode and its time scaling, which are written into the clip as they change.
class PlayClipParametersWidget : public ParametersWidget
{
    Q_OBJECT

  public:
    // The texts of the source row, translated in `context`.
    struct SourceForm
    {
        const char* context;
        const char* icon;
        const char* label;
        const char* comboName;
        const char* toolTip;
        const char* whatsThis;
    };

    PlayClipParametersWidget(ShowFileModel* model, const PanelHost* editor, const SourceForm& form,
                             QWidget* parent = nullptr);
    ~PlayClipParametersWidget() override;

    void setItem(KX::ShowFileItem* item) override;
    void refresh() override;

    QComboBox* sourceCombo() const { return m_source; }
    QComboBox* playModeCombo() const { return m_playMode; }
    QCheckBox* scaleCheckBox() const { return m_scale; }
    QDoubleSpinBox* scaleSpinBox() const { return m_scaleFactor; }

  public slots:
    void playModeChanged(int type);
    void scaleToggled(bool on);
    void scaleFactorChanged(double v);

  protected:
    // The source slot of the kind: records the choice of the source at that row.
    void sourceChanged(int index);

    // --- What the kind tells ---
    virtual bool isKind(const KX::ShowFileItem* item) const = 0;
    // The folder whose children are offered; null when the clip has none.
    virtual KX::ShowFileItem* sourceFolder(const KX::TrackItem& clip) const = 0;
    virtual KX::ShowFileItem* source(const KX::TrackItem& clip) const = 0;
    // False when the item is no source of the kind.
    virtual bool setSource(KX::TrackItem& clip, KX::ShowFileItem* source) const = 0;
    virtual QString undoText(const QString& sourceName) const = 0;
    virtual int32_t playMode(const KX::TrackItem& clip) const = 0;
    virtual void setPlayMode(KX::TrackItem& clip, int32_t mode) const = 0;
    virtual double scaleFactor(const KX::TrackItem& clip) const = 0;
    virtual void setScaleFactor(KX::TrackItem& clip, double factor) const = 0;
    virtual bool scale(const KX::TrackItem& clip) const = 0;
    virtual void setScale(KX::TrackItem& clip, bool on) const = 0;

    ShowFileModel* m_model;

  private:
    KX::TrackItem* clip() const;

    const PanelHost* m_editor;
    bool m_updating = true;
    std::unique_ptr<KX::ShowFileItem> m_backup;
    QComboBox* m_source = nullptr;
    QComboBox* m_playMode = nullptr;
    QCheckBox* m_scale = nullptr;
    QDoubleSpinBox* m_scaleFactor = nullptr;
};

// The play mode and scaling of a clip class that has them under these names.
template <class Clip> class PlayClipFields : public PlayClipParametersWidget
{
  public:
    using PlayClipParametersWidget::PlayClipParametersWidget;

  protected:
    bool isKind(const KX::ShowFileItem* item) const override { return dynamic_cast<const Clip*>(item) != nullptr; }
    int32_t playMode(const KX::TrackItem& clip) const override { return static_cast<const Clip&>(clip).playMode(); }
    void setPlayMode(KX::TrackItem& clip, int32_t mode) const override { static_cast<Clip&>(clip).setPlayMode(mode); }
    double scaleFactor(const KX::TrackItem& clip) const override { return static_cast<const Clip&>(clip).speed(); }
    void setScaleFactor(KX::TrackItem& clip, double factor) const override
    {
        static_cast<Clip&>(clip).setSpeed(factor);
    }
    bool scale(const KX::TrackItem& clip) const override { return static_cast<const Clip&>(clip).fitToClip(); }
    void setScale(KX::TrackItem& clip, bool on) const override { static_cast<Clip&>(clip).setFitToClip(on); }
};

} // namespace TimeLine
