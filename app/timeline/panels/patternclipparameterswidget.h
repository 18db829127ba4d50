#pragma once

#include "app/timeline/panels/playclipparameterswidget.h"

#include "engine/model/timeline/patternclip.h"

namespace TimeLine {

// The panel of a pattern clip: which pattern of the show's "Patterns" folder it plays, its play
// mode and time scaling.
class PatternClipParametersWidget : public PlayClipFields<KX::PatternClip>
{
    Q_OBJECT

  public:
    PatternClipParametersWidget(ShowFileModel* model, const PanelHost* editor, QWidget* parent = nullptr);

  public slots:
    void patternChanged(int index);

  protected:
    KX::ShowFileItem* sourceFolder(const KX::TrackItem& clip) const override;
    KX::ShowFileItem* source(const KX::TrackItem& clip) const override;
    bool setSource(KX::TrackItem& clip, KX::ShowFileItem* source) const override;
    QString undoText(const QString& sourceName) const override;
};

} // namespace TimeLine
