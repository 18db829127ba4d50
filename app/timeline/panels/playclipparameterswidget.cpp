/*
 * Shows and edits what clips that play a source have in common: the source, the play mode and the
 * time scaling. The subclass supplies the access to the clip, and this code fills the widgets and
 * turns each user change into an undo step. Every edit goes the same way: clone the clip into
 * m_backup, call the setter, then hand both to commitChange(). While setItem() fills the widgets,
 * m_updating keeps their signals from starting such an edit.
 */
#include "app/timeline/panels/playclipparameterswidget.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/panels/panelform.h"
#include "app/timeline/panels/showitemcombo.h"
#include "app/widgets/combomenudelegate.h"
#include "app/widgets/fieldrefresh.h"
#include "engine/model/timeline/trackitem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace TimeLine {

namespace {

QString formText(const char* text)
{
    return QCoreApplication::translate("PlayClipParametersWidget", text);
}

} // namespace

// The form's own texts are translated in the context the form names, the shared ones in this
// class's context. The source list is not connected here; that is left to the subclass.
PlayClipParametersWidget::PlayClipParametersWidget(ShowFileModel* model, const PanelHost* editor,
                                                   const SourceForm& form, QWidget* parent)
    : ParametersWidget(parent), m_model(model), m_editor(editor)
{
    resize(624, 553);
    setWindowIcon(QIcon(QString::fromLatin1(form.icon)));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(formText(QT_TRANSLATE_NOOP("PlayClipParametersWidget", "Source")), this);
    group->setObjectName(QStringLiteral("groupBox_2"));
    layout->addWidget(group);
    layout->addStretch(1);
    auto* grid = new QGridLayout(group);

    grid->addWidget(PanelForm::iconLabel(group, QStringLiteral("label"), QString::fromLatin1(form.icon)), 0, 0);
    auto* label3 = new QLabel(QCoreApplication::translate(form.context, form.label), group);
    label3->setObjectName(QStringLiteral("label_3"));
    label3->setTextFormat(Qt::RichText);
    label3->setWordWrap(false);
    m_source = new QComboBox(group);
    m_source->setObjectName(QLatin1String(form.comboName));
    m_source->setToolTip(QCoreApplication::translate(form.context, form.toolTip));
    m_source->setWhatsThis(QCoreApplication::translate(form.context, form.whatsThis));
    grid->addWidget(label3, 0, 1);
    grid->addWidget(m_source, 0, 2);

    auto* labelPlayMode = new QLabel(formText(QT_TRANSLATE_NOOP("PlayClipParametersWidget", "Play Mode")), group);
    labelPlayMode->setObjectName(QStringLiteral("labelPlayMode"));
    m_playMode = new QComboBox(group);
    m_playMode->setObjectName(QStringLiteral("comboBoxPlayMode"));
    // The order of the entries carries meaning: the stored mode is the index plus one, so "None"
    // is 1 and "Repeat" is 4. Moving an entry would change what existing clips show.
    m_playMode->addItem(formText(QT_TRANSLATE_NOOP("PlayClipParametersWidget", "None")));
    m_playMode->addItem(formText(QT_TRANSLATE_NOOP("PlayClipParametersWidget", "Pad")));
    m_playMode->addItem(formText(QT_TRANSLATE_NOOP("PlayClipParametersWidget", "Reflect")));
    m_playMode->addItem(formText(QT_TRANSLATE_NOOP("PlayClipParametersWidget", "Repeat")));
    ComboMenuDelegate::install(m_playMode);
    grid->addWidget(labelPlayMode, 1, 1);
    grid->addWidget(m_playMode, 1, 2);

    m_scale = new QCheckBox(formText(QT_TRANSLATE_NOOP("PlayClipParametersWidget", "Scale:")), group);
    m_scale->setObjectName(QStringLiteral("checkBoxScale"));
    m_scaleFactor = new QDoubleSpinBox(group);
    m_scaleFactor->setObjectName(QStringLiteral("doubleSpinBoxScale"));
    m_scaleFactor->setRange(0.01, 100.0);
    m_scaleFactor->setDecimals(2);
    // A typed factor is one step when it is finished, not one per key.
    m_scaleFactor->setKeyboardTracking(false);
    grid->addWidget(m_scale, 2, 1);
    grid->addWidget(m_scaleFactor, 2, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    PanelForm::compactCombo(m_source);
    PanelForm::compactCombo(m_playMode);
    // Connected after the widgets are set up, because the first addItem() selects index 0 and
    // setRange() lifts the factor from 0 to 0.01, and both would call the slots while the panel is
    // still being built.
    connect(m_playMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PlayClipParametersWidget::playModeChanged);
    connect(m_scaleFactor, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &PlayClipParametersWidget::scaleFactorChanged);
    connect(m_scale, &QCheckBox::toggled, this, &PlayClipParametersWidget::scaleToggled);
    holdListsWhileRowsChange(model);
}

PlayClipParametersWidget::~PlayClipParametersWidget() = default;

// Null unless isKind() accepts the current item, so the slots use it as their test for something
// to edit.
KX::TrackItem* PlayClipParametersWidget::clip() const
{
    return isKind(m_item) ? static_cast<KX::TrackItem*>(m_item) : nullptr;
}

void PlayClipParametersWidget::setItem(KX::ShowFileItem* item)
{
    UpdatingScope updating(m_updating);
    // Tests the argument and not clip(), which would still look at the previous item in m_item.
    KX::TrackItem* clip = isKind(item) ? static_cast<KX::TrackItem*>(item) : nullptr;
    if (clip) {
        ShowItemCombo::setFolder(m_source, m_model, sourceFolder(*clip));
        ShowItemCombo::showItem(m_source, m_model, source(*clip));
    }
    // A clone belongs to the item it was taken from, so it is dropped when the item changes; a
    // refresh of the same item keeps it.
    if (item != m_item) {
        m_item = item;
        m_backup.reset();
    }
    // The item is stored even when it is no clip of this kind. The fields then keep their last
    // content, but clip() is null and editing them has no effect.
    if (!clip)
        return;
    // A stored 0.333 shows as 0.33 here, and the clip keeps 0.333 because scaleFactorChanged()
    // returns while m_updating is set.
    FieldRefresh::setValue(m_scaleFactor, scaleFactor(*clip));
    const int32_t mode = playMode(*clip);
    // A stored 2 selects index 1, "Pad"; a value outside 1 to 4, such as 0 or 7, selects nothing
    // and is left as it is in the clip.
    m_playMode->setCurrentIndex(mode >= 1 && mode <= 4 ? mode - 1 : -1);
    m_scale->setChecked(scale(*clip));
}

void PlayClipParametersWidget::refresh()
{
    setItem(m_item);
}

void PlayClipParametersWidget::sourceChanged(int index)
{
    KX::TrackItem* item = clip();
    if (m_updating || !item)
        return;
    KX::ShowFileItem* chosen = ShowItemCombo::itemAt(m_source, m_model, index);
    // An index with no item behind it changes nothing; the clip keeps its source.
    if (!chosen)
        return;
    // Cloned before the setter runs: a clone taken afterwards would equal the clip, and
    // commitChange() would record nothing.
    m_backup.reset(item->clone());
    if (!setSource(*item, chosen)) {
        m_backup.reset();
        return;
    }
    commitChange(m_model, m_backup, item, undoText(QString::fromStdString(chosen->name())));
}

// Each change is an undo step: the document counts as changed only through its undo stack, so a
// change without one would be lost on close without a question.
void PlayClipParametersWidget::playModeChanged(int type)
{
    KX::TrackItem* item = clip();
    // An index of -1 means that no entry is current. Otherwise index 3 stands for the stored mode
    // 4, and choosing the mode the clip already has ends here.
    if (m_updating || !item || type < 0 || playMode(*item) == type + 1)
        return;
    m_backup.reset(item->clone());
    setPlayMode(*item, type + 1);
    commitChange(m_model, m_backup, item, tr("Set Play Mode of Clip to %1").arg(m_playMode->itemText(type)));
}

// The spin box keeps two decimals: filling it must not round the stored factor.
void PlayClipParametersWidget::scaleFactorChanged(double v)
{
    KX::TrackItem* item = clip();
    if (m_updating || !item)
        return;
    // There is no comparison with the old factor; if the setter leaves the clip's content as it
    // was, commitChange() drops the clone without a step.
    m_backup.reset(item->clone());
    setScaleFactor(*item, v);
    commitChange(m_model, m_backup, item, tr("Set Scale Factor of Clip to %1").arg(m_scaleFactor->textFromValue(v)));
}

void PlayClipParametersWidget::scaleToggled(bool on)
{
    KX::TrackItem* item = clip();
    if (m_updating || !item)
        return;
    m_backup.reset(item->clone());
    setScale(*item, on);
    // The clone holds the earlier switch state, so one undo brings it back; the text tells the two
    // directions apart.
    commitChange(m_model, m_backup, item, on ? tr("Scale Clip") : tr("Do not Scale Clip"));
}

} // namespace TimeLine
