/*
 * Fills the shared transform form with the texts and fields of a rotate effect. The base class
 * builds the widgets and calls the overrides here: readFields() copies the effect's values out,
 * and the write methods put a changed value back. Each looks the effect up again through effect(),
 * so an item of another kind is neither read nor written.
 */
#include "app/timeline/panels/rotateparameterswidget.h"

#include "engine/effects/kinds/rotateeffect.h"

#include <QCoreApplication>
#include <QIcon>

namespace TimeLine {

namespace {

// The texts are marked for translation under this one context, so the lookup has to use the same
// name.
QString formText(const char* text)
{
    return QCoreApplication::translate("RotateParametersWidget", text);
}

} // namespace

// Unlike the scale panel, this one passes a text for the axis and true as the last argument.
RotateParametersWidget::RotateParametersWidget(ShowFileModel* model, const PanelHost*)
    : TransformParametersWidget(model,
                                {QStringLiteral("RotateParametersWidget"),
                                 formText(QT_TRANSLATE_NOOP("RotateParametersWidget", "Rotation")),
                                 formText(QT_TRANSLATE_NOOP("RotateParametersWidget", "Axis")),
                                 formText(QT_TRANSLATE_NOOP("RotateParametersWidget", "Origin")),
                                 formText(QT_TRANSLATE_NOOP("RotateParametersWidget", "Mode")),
                                 formText(QT_TRANSLATE_NOOP("RotateParametersWidget", "normal")),
                                 formText(QT_TRANSLATE_NOOP("RotateParametersWidget", "each object")),
                                 formText(QT_TRANSLATE_NOOP("RotateParametersWidget", "move origins"))},
                                true)
{
    setWindowTitle(formText(QT_TRANSLATE_NOOP("RotateParametersWidget", "Rotate")));
    setWindowIcon(QIcon(QStringLiteral(":/res/tool-rotate.svg")));
}

bool RotateParametersWidget::readFields(KX::Vector& axis, KX::Vector& origin, bool& eachObject,
                                        bool& moveOrigins) const
{
    // False leaves the four output arguments untouched, so the caller must not use them then.
    const auto* rotate = effect<KX::RotateEffect>();
    if (!rotate)
        return false;
    axis = rotate->axis();
    origin = rotate->origin();
    eachObject = rotate->eachObject();
    moveOrigins = rotate->moveOrigins();
    return true;
}

void RotateParametersWidget::writeAxis(const KX::Vector& axis)
{
    if (auto* rotate = effect<KX::RotateEffect>())
        rotate->setAxis(axis);
}

void RotateParametersWidget::writeOrigin(const KX::Vector& origin)
{
    if (auto* rotate = effect<KX::RotateEffect>())
        rotate->setOrigin(origin);
}

void RotateParametersWidget::writeMode(bool eachObject, bool moveOrigins)
{
    // Both flags are written together because they come from one choice of mode; setting only one
    // could leave a mix of the old and the new mode.
    if (auto* rotate = effect<KX::RotateEffect>()) {
        rotate->setEachObject(eachObject);
        rotate->setMoveOrigins(moveOrigins);
    }
}

QString RotateParametersWidget::axisText() const
{
    return tr("Set Axis of Rotate Effect");
}

QString RotateParametersWidget::originText() const
{
    return tr("Set Origin of Rotate Effect");
}

QString RotateParametersWidget::modeText() const
{
    return tr("Change Rotate Mode");
}

} // namespace TimeLine
