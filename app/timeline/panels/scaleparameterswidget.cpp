/*
 * Fills the shared transform form with the texts and fields of a scale effect. The base class asks
 * for values through readFields() and hands changes to the write methods, which look the effect up
 * again and do nothing when there is none. A scale effect has no axis here, so that part of the
 * base interface stays unused.
 */
#include "app/timeline/panels/scaleparameterswidget.h"

#include "engine/effects/kinds/scaleeffect.h"

#include <QCoreApplication>
#include <QIcon>

namespace TimeLine {

namespace {

QString formText(const char* text)
{
    return QCoreApplication::translate("ScaleParametersWidget", text);
}

} // namespace

// The empty axis text and the final false belong together: the rotate panel passes a text and true
// in their place.
ScaleParametersWidget::ScaleParametersWidget(ShowFileModel* model, const PanelHost*)
    : TransformParametersWidget(model,
                                {QStringLiteral("ScaleParametersWidget"),
                                 formText(QT_TRANSLATE_NOOP("ScaleParametersWidget", "Scale")),
                                 QString(),
                                 formText(QT_TRANSLATE_NOOP("ScaleParametersWidget", "Origin")),
                                 formText(QT_TRANSLATE_NOOP("ScaleParametersWidget", "Mode")),
                                 formText(QT_TRANSLATE_NOOP("ScaleParametersWidget", "normal")),
                                 formText(QT_TRANSLATE_NOOP("ScaleParametersWidget", "each object")),
                                 formText(QT_TRANSLATE_NOOP("ScaleParametersWidget", "move origins"))},
                                false)
{
    setWindowTitle(formText(QT_TRANSLATE_NOOP("ScaleParametersWidget", "Scale")));
    setWindowIcon(QIcon(QStringLiteral(":/res/resize.svg")));
}

// The axis argument is unnamed because it is never set, even when the result is true; a caller may
// rely only on the other three.
bool ScaleParametersWidget::readFields(KX::Vector&, KX::Vector& origin, bool& eachObject,
                                        bool& moveOrigins) const
{
    const auto* scale = effect<KX::ScaleEffect>();
    if (!scale)
        return false;
    origin = scale->origin();
    eachObject = scale->eachObject();
    moveOrigins = scale->moveOrigins();
    return true;
}

void ScaleParametersWidget::writeOrigin(const KX::Vector& origin)
{
    if (auto* scale = effect<KX::ScaleEffect>())
        scale->setOrigin(origin);
}

void ScaleParametersWidget::writeMode(bool eachObject, bool moveOrigins)
{
    // The two flags describe one mode, so both are set on each change.
    if (auto* scale = effect<KX::ScaleEffect>()) {
        scale->setEachObject(eachObject);
        scale->setMoveOrigins(moveOrigins);
    }
}

QString ScaleParametersWidget::originText() const
{
    return tr("Set Origin of Scale Effect");
}

QString ScaleParametersWidget::modeText() const
{
    return tr("Change Scale Mode");
}

} // namespace TimeLine
