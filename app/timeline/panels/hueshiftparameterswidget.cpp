/*
 * Shows two check boxes, for path colours and for accent colours, and writes them back to the
 * colour effect held by the panel. setItem loads the boxes from the effect while m_updating is
 * set, so the toggled signals this raises reach the slots and are ignored there. A click finds the
 * flag clear, and the slot changes the effect inside recordNow, which makes it a step.
 */
#include "app/timeline/panels/hueshiftparameterswidget.h"

#include "app/timeline/panels/applytoboxes.h"
#include "engine/effects/kinds/coloreffect.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QVBoxLayout>

namespace TimeLine {

HueShiftParametersWidget::HueShiftParametersWidget(ShowFileModel* model, const PanelHost*) : EffectPanel(model, false)
{
    setObjectName(QStringLiteral("HueShiftParametersWidget"));
    setWindowTitle(QCoreApplication::translate("HueShiftParametersWidget", "Hue Shift"));
    setWindowIcon(QIcon(QStringLiteral(":/res/hue.svg")));
    auto* layout = new QVBoxLayout(this);
    ApplyToBoxes boxes(this, QStringLiteral("groupBox_2"));
    m_path = boxes.path;
    m_accents = boxes.accents;
    layout->addWidget(boxes.group);
    layout->addStretch(1);
    connect(m_path, &QCheckBox::toggled, this, &HueShiftParametersWidget::applyToPaths);
    connect(m_accents, &QCheckBox::toggled, this, &HueShiftParametersWidget::applyToAccents);
}

void HueShiftParametersWidget::setItem(KX::ShowFileItem* item)
{
    if (m_updating)
        return;
    UpdatingScope updating(m_updating);
    takeItem(item);
    // An item that yields no colour effect leaves both boxes as they were; the slots make the same
    // test before they write.
    if (const auto* colour = effect<KX::ColorEffect>()) {
        m_path->setChecked(colour->applyToPaths());
        m_accents->setChecked(colour->applyToAccents());
    }
}

void HueShiftParametersWidget::refresh()
{
    // Loads the item already held once more, so the boxes follow a change made elsewhere.
    setItem(m_item);
}

void HueShiftParametersWidget::applyToPaths(bool on)
{
    auto* colour = effect<KX::ColorEffect>();
    if (m_updating || !colour)
        return;
    recordNow(tr("Toggle Apply to Paths"), [&] { colour->setApplyToPaths(on); });
}

void HueShiftParametersWidget::applyToAccents(bool on)
{
    auto* colour = effect<KX::ColorEffect>();
    if (m_updating || !colour)
        return;
    recordNow(tr("Toggle Apply to Accents"), [&] { colour->setApplyToAccents(on); });
}

} // namespace TimeLine
