/*
 * Builds a small form with two number fields and the OK and Cancel buttons. The dialog neither
 * fills nor reads the fields: the caller sets them through minimumBox() and maximumBox() before
 * showing it and reads them there once it was accepted.
 */
#include "app/timeline/panels/parameterrangedialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>

namespace {

// The context must match the one in the QT_TRANSLATE_NOOP marks below, or the lookup misses and
// the source text is shown.
QString formText(const char* text)
{
    return QCoreApplication::translate("ParameterRangeDialog", text);
}

} // namespace

ParameterRangeDialog::ParameterRangeDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ParameterRangeDialog"));
    setWindowTitle(formText(QT_TRANSLATE_NOOP("ParameterRangeDialog", "Edit Parameter Range")));
    auto* layout = new QFormLayout(this);
    auto* labelMinimum = new QLabel(formText(QT_TRANSLATE_NOOP("ParameterRangeDialog", "Minimum:")), this);
    labelMinimum->setObjectName(QStringLiteral("labelMinimum"));
    // Both boxes start with Qt's default range of 0 to 99.99, so a caller must widen the range
    // before setting a value: 250 would be cut to 99.99.
    m_minimum = new QDoubleSpinBox(this);
    m_minimum->setObjectName(QStringLiteral("doubleSpinBoxMinimum"));
    auto* labelMaximum = new QLabel(formText(QT_TRANSLATE_NOOP("ParameterRangeDialog", "Maximum")), this);
    labelMaximum->setObjectName(QStringLiteral("labelMaximem"));
    m_maximum = new QDoubleSpinBox(this);
    m_maximum->setObjectName(QStringLiteral("doubleSpinBoxMaximum"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addRow(labelMinimum, m_minimum);
    layout->addRow(labelMaximum, m_maximum);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}
