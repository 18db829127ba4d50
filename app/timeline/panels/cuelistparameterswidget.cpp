/*
 * Tells the shared play-clip panel what is special about cue lists: the texts of the form, the
 * folder to choose from, the cue list a clip has now, how to set another and the undo text. The
 * list's index signal reaches cueListChanged(), which hands the index on to sourceChanged(). The
 * overrides keep no state in the panel.
 */
#include "app/timeline/panels/cuelistparameterswidget.h"

#include "app/showtree/showfilemodel.h"
#include "engine/lighting/cuelist.h"
#include "engine/model/typeids.h"

#include <QComboBox>

namespace TimeLine {

namespace {

// A constant at namespace scope is set up before a translator can be installed, so the texts are
// only marked here and need translating when they are used.
const PlayClipParametersWidget::SourceForm kForm = {
    "CueListParametersWidget",
    ":/res/preset.svg",
    QT_TRANSLATE_NOOP("CueListParametersWidget", "Cue List:"),
    "comboCueList",
    QT_TRANSLATE_NOOP("CueListParametersWidget", "Select Cue List"),
    QT_TRANSLATE_NOOP("CueListParametersWidget",
                      "<html><head/><body><p>With this control you select which cue list will be used for this cue list clip</p></body></html>"),
};

} // namespace

CueListParametersWidget::CueListParametersWidget(ShowFileModel* model, const PanelHost* editor, QWidget* parent)
    : PlayClipFields<KX::CueListClip>(model, editor, kForm, parent)
{
    setObjectName(QStringLiteral("CueListParametersWidget"));
    connect(sourceCombo(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CueListParametersWidget::cueListChanged);
}

void CueListParametersWidget::cueListChanged(int index)
{
    sourceChanged(index);
}

KX::ShowFileItem* CueListParametersWidget::sourceFolder(const KX::TrackItem&) const
{
    // Looked up on each call; without a model, a lighting setup or a cue list folder the result is
    // null.
    KX::ShowFileItem* setup = m_model ? m_model->rootSection(KX::TypeId::LightingSetup) : nullptr;
    return setup ? setup->firstChildOfType(KX::TypeId::CueLists) : nullptr;
}

KX::ShowFileItem* CueListParametersWidget::source(const KX::TrackItem& clip) const
{
    // The cast is unchecked: the clip has to be a KX::CueListClip.
    return static_cast<const KX::CueListClip&>(clip).cueList();
}

bool CueListParametersWidget::setSource(KX::TrackItem& clip, KX::ShowFileItem* source) const
{
    // A null source or an item of another type fails the cast; the clip then stays untouched and
    // false reports it.
    auto* cueList = dynamic_cast<KX::Lighting::CueList*>(source);
    if (!cueList)
        return false;
    static_cast<KX::CueListClip&>(clip).setCueList(cueList);
    return true;
}

QString CueListParametersWidget::undoText(const QString& sourceName) const
{
    return tr("Set Cue List of Clip to %1").arg(sourceName);
}

} // namespace TimeLine
