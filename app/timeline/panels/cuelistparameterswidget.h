#pragma once

#include "app/timeline/panels/playclipparameterswidget.h"

#include "engine/model/timeline/cuelistclip.h"

namespace TimeLine {

// The panel of a cue-list clip: which cue list of the lighting setup it plays (the setup of the
// open document, whatever show the clip lies in), its play mode and time scaling.
class CueListParametersWidget : public PlayClipFields<KX::CueListClip>
{
    Q_OBJECT

  public:
    CueListParametersWidget(ShowFileModel* model, const PanelHost* editor, QWidget* parent = nullptr);

  public slots:
    void cueListChanged(int index);

  protected:
    KX::ShowFileItem* sourceFolder(const KX::TrackItem& clip) const override;
    KX::ShowFileItem* source(const KX::TrackItem& clip) const override;
    bool setSource(KX::TrackItem& clip, KX::ShowFileItem* source) const override;
    QString undoText(const QString& sourceName) const override;
};

} // namespace TimeLine
