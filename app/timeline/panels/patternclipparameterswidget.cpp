/*
 * Fits the common play clip panel to pattern clips by telling it where the patterns are, which one
 * the clip plays and how to set another. A choice in the combo box goes through patternChanged()
 * to the base's sourceChanged(), which calls back into setSource() and undoText() here and records
 * the step.
 */
#include "app/timeline/panels/patternclipparameterswidget.h"

#include "engine/model/show.h"
#include "engine/model/timeline/linklookup.h"
#include "engine/model/typeids.h"

#include <QComboBox>

namespace TimeLine {

namespace {

// The texts are stored untranslated, and the base constructor looks them up in the context named
// first, so that name must match the marks.
const PlayClipParametersWidget::SourceForm kForm = {
    "PatternClipParametersWidget",
    ":/res/patterns.svg",
    QT_TRANSLATE_NOOP("PatternClipParametersWidget", "Pattern:"),
    "comboPattern",
    QT_TRANSLATE_NOOP("PatternClipParametersWidget", "Select Animation"),
    QT_TRANSLATE_NOOP("PatternClipParametersWidget",
                      "<html><head/><body><p>With this control you select which animation will be used for this clip</p></body></html>"),
};

} // namespace

PatternClipParametersWidget::PatternClipParametersWidget(ShowFileModel* model, const PanelHost* editor, QWidget* parent)
    : PlayClipFields<KX::PatternClip>(model, editor, kForm, parent)
{
    setObjectName(QStringLiteral("PatternClipParametersWidget"));
    // The base connects its other fields but not the source list, so without this line choosing a
    // pattern would do nothing.
    connect(sourceCombo(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PatternClipParametersWidget::patternChanged);
}

void PatternClipParametersWidget::patternChanged(int index)
{
    sourceChanged(index);
}

KX::ShowFileItem* PatternClipParametersWidget::sourceFolder(const KX::TrackItem& clip) const
{
    return KX::lookupFolder(&clip, KX::TypeId::Show, KX::TypeId::Patterns);
}

KX::ShowFileItem* PatternClipParametersWidget::source(const KX::TrackItem& clip) const
{
    // The cast is unchecked: the base calls this only after isKind() has accepted the item.
    return static_cast<const KX::PatternClip&>(clip).pattern();
}

bool PatternClipParametersWidget::setSource(KX::TrackItem& clip, KX::ShowFileItem* source) const
{
    auto* pattern = dynamic_cast<KX::Show*>(source);
    // False makes the base drop its clone and record no step; the clip is still unchanged then.
    if (!pattern)
        return false;
    static_cast<KX::PatternClip&>(clip).setPattern(pattern);
    return true;
}

QString PatternClipParametersWidget::undoText(const QString& sourceName) const
{
    return tr("Set Pattern of Pattern Clip to %1").arg(sourceName);
}

} // namespace TimeLine
