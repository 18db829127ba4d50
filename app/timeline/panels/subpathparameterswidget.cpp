/*
 * Shows and edits the single mode choice of a sub-path effect. setItem() puts the effect's flag
 * into the combo box under m_updating, and modeChanged() records a user's choice as a step,
 * returning early while the panel is being filled.
 */
#include "app/timeline/panels/subpathparameterswidget.h"

#include "engine/effects/kinds/subpatheffect.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace TimeLine {

namespace {

// Uses the context under which the texts below are marked for translation.
QString formText(const char* text)
{
    return QCoreApplication::translate("SubPathParametersWidget", text);
}

} // namespace

SubPathParametersWidget::SubPathParametersWidget(ShowFileModel* model, const PanelHost*) : EffectPanel(model, true)
{
    setObjectName(QStringLiteral("SubPathParametersWidget"));
    setWindowTitle(formText(QT_TRANSLATE_NOOP("SubPathParametersWidget", "Sub Path")));
    setWindowIcon(QIcon(QStringLiteral(":/res/subpath.svg")));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(formText(QT_TRANSLATE_NOOP("SubPathParametersWidget", "SubPath")), this);
    group->setObjectName(QStringLiteral("groupBoxSubPath"));
    layout->addWidget(group);
    layout->addStretch(1);
    auto* form = new QFormLayout(group);
    m_mode = new QComboBox(group);
    m_mode->setObjectName(QStringLiteral("comboBoxSubPathMode"));
    m_mode->addItem(formText(QT_TRANSLATE_NOOP("SubPathParametersWidget", "normal")));
    m_mode->addItem(formText(QT_TRANSLATE_NOOP("SubPathParametersWidget", "each object")));
    auto* label = new QLabel(formText(QT_TRANSLATE_NOOP("SubPathParametersWidget", "Mode")), group);
    label->setObjectName(QStringLiteral("labelSubPathMode"));
    form->addRow(label, m_mode);
    // Connected last, because adding the first entry already changes the current index from -1 to
    // 0 and would call the slot.
    connect(m_mode, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SubPathParametersWidget::modeChanged);
}

void SubPathParametersWidget::setItem(KX::ShowFileItem* item)
{
    UpdatingScope updating(m_updating);
    takeItem(item);
    // The entry index stands for the flag: 0 is normal and 1 is each object. Without a sub-path
    // effect the box keeps its last entry.
    if (const auto* subPath = effect<KX::SubPathEffect>())
        m_mode->setCurrentIndex(subPath->eachObject() ? 1 : 0);
}

void SubPathParametersWidget::refresh()
{
    setItem(m_item);
}

void SubPathParametersWidget::modeChanged(int type)
{
    auto* subPath = effect<KX::SubPathEffect>();
    if (m_updating || !subPath)
        return;
    // Entry 1 sets the flag; 0 clears it, and so does the -1 of a box without a current entry.
    recordNow(tr("Change SubPath Mode"), [&] { subPath->setEachObject(type == 1); });
}

} // namespace TimeLine
