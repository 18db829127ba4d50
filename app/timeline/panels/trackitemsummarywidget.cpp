/*
 * Lists a track item's kind, name, times and current parameter values as selectable, read-only
 * text rows in a form. Setting an item and moving the playhead both end in refresh, which gathers
 * label and value pairs and then either rewrites the texts in place or rebuilds the form. Which of
 * the two happens depends on whether the labels on screen, read back through labels, equal the
 * wanted ones.
 */
#include "app/timeline/panels/trackitemsummarywidget.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/panels/panelhost.h"
#include "engine/effects/parameter.h"
#include "engine/io/tctime.h"
#include "engine/model/namedvaluelist.h"
#include "engine/model/timeline/trackitem.h"
#include "engine/output/render/rendercontext.h"

#include <QFormLayout>
#include <QLabel>
#include <QList>
#include <QPair>

namespace TimeLine {

namespace {

QString timeText(int64_t time)
{
    return QString::fromStdString(TCTime::toString(time)).trimmed();
}

} // namespace

TrackItemSummaryWidget::TrackItemSummaryWidget(const PanelHost* host, QWidget* parent)
    : ParametersWidget(parent), m_host(host), m_form(new QFormLayout(this))
{
}

void TrackItemSummaryWidget::setItem(KX::ShowFileItem* item)
{
    m_item = item;
    refresh();
}

void TrackItemSummaryWidget::addRow(const QString& label, const QString& value)
{
    auto* text = new QLabel(value, this);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The object name carries the row's label; labels and valueText identify rows by it, so it
    // must stay equal to the label text.
    text->setObjectName(label);
    m_form->addRow(label, text);
}

void TrackItemSummaryWidget::refresh()
{
    QList<QPair<QString, QString>> rows;
    // A null item or one that is no track item fails this cast, leaves rows empty and so clears
    // the form below.
    if (const auto* trackItem = dynamic_cast<const KX::TrackItem*>(m_item)) {
        rows.append({tr("Kind"), ShowFileModel::typeNameForId(static_cast<uint32_t>(trackItem->typeId()))});
        rows.append({tr("Name"), QString::fromStdString(trackItem->name())});
        rows.append({tr("Start"), timeText(trackItem->startTime())});
        rows.append({tr("End"), timeText(trackItem->endTime())});
        const int64_t time = m_host ? m_host->playheadPosition() : trackItem->startTime();
        const double progress = trackItem->fractionAt(time);
        const KX::RenderContext context;
        for (const KX::ShowFileItem* child : trackItem->children()) {
            const auto* parameter = dynamic_cast<const KX::Parameter*>(child);
            if (!parameter)
                continue;
            // valueAtFor reports through this flag whether the value can be used; a dash is shown
            // when it turns false.
            bool valid = true;
            const double value = parameter->valueAtFor(valid, context, progress);
            rows.append({QString::fromStdString(parameter->name()), valid ? QString::number(value, 'g', 6) : tr("-")});
        }
    }
    // The playhead moves every 10 ms while playing: keep the rows and change their texts.
    QStringList wanted;
    for (const auto& row : rows)
        wanted << row.first;
    if (wanted != labels()) {
        while (m_form->rowCount() > 0)
            m_form->removeRow(0);
        for (const auto& row : rows)
            addRow(row.first, row.second);
        return;
    }
    // Equal label lists mean equal row counts and order, so index i names the same row in both,
    // even when two parameters share a name.
    for (int i = 0; i < rows.size(); ++i)
        if (auto* field = qobject_cast<QLabel*>(m_form->itemAt(i, QFormLayout::FieldRole)->widget()))
            field->setText(rows[i].second);
}

void TrackItemSummaryWidget::playheadChanged()
{
    refresh();
}

QStringList TrackItemSummaryWidget::labels() const
{
    QStringList result;
    for (int row = 0; row < m_form->rowCount(); ++row)
        if (auto* field = qobject_cast<QLabel*>(m_form->itemAt(row, QFormLayout::FieldRole)->widget()))
            result << field->objectName();
    return result;
}

QString TrackItemSummaryWidget::valueText(const QString& label) const
{
    // The first match wins: a parameter labelled like a fixed row, such as the name row, is not
    // reached here.
    for (int row = 0; row < m_form->rowCount(); ++row)
        if (auto* field = qobject_cast<QLabel*>(m_form->itemAt(row, QFormLayout::FieldRole)->widget());
            field && field->objectName() == label)
            return field->text();
    return QString();
}

} // namespace TimeLine
