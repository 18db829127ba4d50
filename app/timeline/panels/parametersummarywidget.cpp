/*
 * Shows one parameter's value as selectable text. The constructor leaves the label empty, so the
 * tab shows a value only after refresh() has run; a playhead move takes the same path.
 */
#include "app/timeline/panels/parametersummarywidget.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/panels/panelhost.h"
#include "engine/effects/parameter.h"
#include "engine/model/namedvaluelist.h"
#include "engine/model/timeline/trackitem.h"
#include "engine/output/render/rendercontext.h"

#include <QFormLayout>
#include <QIcon>
#include <QLabel>

namespace TimeLine {

ParameterSummaryWidget::ParameterSummaryWidget(KX::Parameter* parameter, const PanelHost* host, QWidget* parent)
    : ParametersWidget(parent), m_parameter(parameter), m_host(host)
{
    auto* form = new QFormLayout(this);
    m_value = new QLabel(this);
    m_value->setObjectName(QStringLiteral("labelValue"));
    m_value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(tr("Value at the playhead"), m_value);
    setWindowTitle(ShowFileModel::parameterDisplayName(QString::fromStdString(parameter->name())));
    setWindowIcon(QIcon(QStringLiteral(":/res/parameter.svg")));
}

void ParameterSummaryWidget::refresh()
{
    // The curve is read at the parent's fraction for the playhead time; under a parent that is no
    // track item the fraction stays 0.
    const auto* owner = dynamic_cast<const KX::TrackItem*>(m_parameter->parent());
    double progress = 0.0;
    if (owner)
        progress = owner->fractionAt(m_host ? m_host->playheadPosition() : owner->startTime());
    bool valid = true;
    const KX::RenderContext context;
    const double value = m_parameter->valueAtFor(valid, context, progress);
    // Six significant digits: 0.123456789 reads 0.123457 and 1234567 reads 1.23457e+06. A dash
    // stands for a reading that came back as not valid.
    m_value->setText(valid ? QString::number(value, 'g', 6) : tr("-"));
}

void ParameterSummaryWidget::playheadChanged()
{
    refresh();
}

QString ParameterSummaryWidget::valueText() const
{
    return m_value->text();
}

} // namespace TimeLine
