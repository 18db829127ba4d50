/*
 * Builds a three-tab form for an act and the show that holds it, fills it from both and writes it
 * back on OK. The constructor sets up the form, fills it and then connects the change handlers.
 * accept clones the item, lets writeToAct store the fields and gives the model the clone as the
 * earlier state if the content differs. Tempo, grid offset and info are remembered as first shown,
 * and writeToAct compares against these so that an untouched field keeps its stored value. Without
 * an act the form keeps its defaults and OK just closes it.
 */
#include "app/timeline/editor/showsettingsdialog.h"

#include "app/showtree/showfileitembytes.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/storedrichtextdocument.h"
#include "engine/model/mediaobject.h"
#include "engine/model/show.h"
#include "engine/model/timeline/act.h"
#include "engine/model/typeids.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace TimeLine {

namespace {

const QString kTimeFormat = QStringLiteral("h:mm:ss:zzz");

// Times are shown in whole milliseconds from midnight.
QTime timeOf(int64_t microseconds)
{
    // Microseconds are cut, not rounded, and clamped to one day: 1999 gives 1 ms, a negative time
    // gives midnight, and anything past a day gives 23:59:59:999, the latest time a QTime holds.
    const int64_t ms = std::clamp<int64_t>(microseconds / 1000, 0, 24LL * 3600 * 1000 - 1);
    return QTime(0, 0).addMSecs(static_cast<int>(ms));
}

int64_t microsecondsOf(const QTimeEdit* edit)
{
    // The way back from timeOf in whole milliseconds: 0:00:01:500 is 1500 ms and gives 1500000.
    // The cast must come before the multiplication, because in 32 bits the product would overflow
    // from about 35 minutes on.
    return static_cast<int64_t>(QTime(0, 0).msecsTo(edit->time())) * 1000;
}

QTimeEdit* newTimeEdit(QWidget* parent, const char* name, const QTime& maximum)
{
    auto* edit = new QTimeEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setDisplayFormat(kTimeFormat);
    edit->setTimeRange(QTime(0, 0), maximum);
    return edit;
}

// Returns the widget with its own type, so a member can be created, named and assigned in one
// expression without a cast.
template <class T> T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

// --- Form ------------------------------------------------------------------------------------

void ShowSettingsDialogForm::setupUi(QDialog* dialog)
{
    // Widgets and tabs are created without texts here; retranslateUi fills them in at the end and
    // therefore needs every widget to exist.
    dialog->setObjectName(QStringLiteral("ShowSettingsDialog"));
    tabWidgetSettings = named(new QTabWidget(dialog), "tabWidgetSettings");

    // The page is created without a parent; addTab below hands it to the tab widget, which then
    // owns it.
    tabInfo = named(new QWidget, "tabInfo");
    auto* infoForm = new QFormLayout(tabInfo);
    labelTitle = named(new QLabel(tabInfo), "labelTitle");
    lineEditTitle = named(new QLineEdit(tabInfo), "lineEditTitle");
    labelAuthor = named(new QLabel(tabInfo), "labelAuthor");
    lineEditAuthor = named(new QLineEdit(tabInfo), "lineEditAuthor");
    labelInfo = named(new QLabel(tabInfo), "labelInfo");
    textEditInfo = named(new QTextEdit(tabInfo), "textEditInfo");
    // Swapped in while the edit is still empty: setDocument replaces the whole content, so text
    // set earlier would be gone.
    textEditInfo->setDocument(new StoredRichTextDocument(textEditInfo));
    textEditInfo->setAcceptRichText(true);
    infoForm->addRow(labelTitle, lineEditTitle);
    infoForm->addRow(labelAuthor, lineEditAuthor);
    infoForm->addRow(labelInfo, textEditInfo);
    tabWidgetSettings->addTab(tabInfo, QString());

    tabSettings = named(new QWidget, "tabSettings");
    auto* settingsLayout = new QVBoxLayout(tabSettings);
    groupBox = named(new QGroupBox(tabSettings), "groupBox");
    auto* timingForm = new QFormLayout(groupBox);
    labelShowDuration = named(new QLabel(groupBox), "labelShowDuration");
    timeEditShowDuration = newTimeEdit(groupBox, "timeEditShowDuration", QTime(1, 0));
    timingForm->addRow(labelShowDuration, timeEditShowDuration);
    groupBox_2 = named(new QGroupBox(tabSettings), "groupBox_2");
    auto* audioForm = new QFormLayout(groupBox_2);
    labelShowAudio = named(new QLabel(groupBox_2), "labelShowAudio");
    comboBoxShowAudio = named(new QComboBox(groupBox_2), "comboBoxShowAudio");
    audioForm->addRow(labelShowAudio, comboBoxShowAudio);
    settingsLayout->addWidget(groupBox);
    settingsLayout->addWidget(groupBox_2);
    settingsLayout->addStretch();
    tabWidgetSettings->addTab(tabSettings, QString());

    tab = named(new QWidget, "tab");
    auto* gridForm = new QFormLayout(tab);
    radioButtonTimeGrid = named(new QRadioButton(tab), "radioButtonTimeGrid");
    timeEditTimeGrid = newTimeEdit(tab, "timeEditTimeGrid", QTime(23, 59, 59));
    // Snapping divides by the step: a step of 0 cannot be entered, one millisecond is the least.
    timeEditTimeGrid->setMinimumTime(QTime(0, 0).addMSecs(1));
    timeEditTimeGrid->setTime(QTime(10, 0));
    radioButtonMeasureGrid = named(new QRadioButton(tab), "radioButtonMeasureGrid");
    doubleSpinBoxBpm = named(new QDoubleSpinBox(tab), "doubleSpinBoxBpm");
    doubleSpinBoxBpm->setDecimals(1);
    // A spin box pulls values outside its range to the nearest bound, for setValue as well as for
    // typed input, so what is read back lies within the act's limits.
    doubleSpinBoxBpm->setRange(KX::Act::MinTempo, KX::Act::MaxTempo);
    doubleSpinBoxBpm->setValue(120.0);
    labelMeasure = named(new QLabel(tab), "labelMeasure");
    spinBoxMeasureDenominator = named(new QSpinBox(tab), "spinBoxMeasureDenominator");
    spinBoxMeasureDenominator->setRange(1, KX::Act::MaxMeasure);
    spinBoxMeasureDenominator->setValue(4);
    label = named(new QLabel(tab), "label");
    spinBoxMeasureDivisor = named(new QSpinBox(tab), "spinBoxMeasureDivisor");
    spinBoxMeasureDivisor->setRange(1, KX::Act::MaxMeasure);
    spinBoxMeasureDivisor->setValue(4);
    auto* measure = new QHBoxLayout;
    measure->addWidget(spinBoxMeasureDenominator);
    measure->addWidget(label);
    measure->addWidget(spinBoxMeasureDivisor);
    labelGridOffset = named(new QLabel(tab), "labelGridOffset");
    doubleSpinBoxGridOffset = named(new QDoubleSpinBox(tab), "doubleSpinBoxGridOffset");
    doubleSpinBoxGridOffset->setDecimals(2);
    // The act stores the offset as a fraction and the box shows percent: 0.25 appears as 25.00.
    doubleSpinBoxGridOffset->setRange(-KX::Act::MaxGridOffset * 100.0, KX::Act::MaxGridOffset * 100.0);
    gridForm->addRow(radioButtonTimeGrid, timeEditTimeGrid);
    gridForm->addRow(radioButtonMeasureGrid, doubleSpinBoxBpm);
    gridForm->addRow(labelMeasure, measure);
    gridForm->addRow(labelGridOffset, doubleSpinBoxGridOffset);
    // The group reports clicks on either button through one signal and tells writeToAct which one
    // is checked.
    buttonGroupGridType = new QButtonGroup(dialog);
    buttonGroupGridType->setObjectName(QStringLiteral("buttonGroupGridType"));
    buttonGroupGridType->addButton(radioButtonTimeGrid);
    buttonGroupGridType->addButton(radioButtonMeasureGrid);
    tabWidgetSettings->addTab(tab, QString());
    tabWidgetSettings->setCurrentIndex(0);

    buttonBox = named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog), "buttonBox");
    buttonBox->setOrientation(Qt::Horizontal);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(tabWidgetSettings);
    layout->addWidget(buttonBox);
    retranslateUi(dialog);
}

void ShowSettingsDialogForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr("Composition Settings"));
    labelTitle->setText(tr("Title"));
    labelAuthor->setText(tr("Created by"));
    labelInfo->setText(tr("Info"));
    tabWidgetSettings->setTabText(tabWidgetSettings->indexOf(tabInfo), tr("&Description"));
    groupBox->setTitle(tr("Timing"));
    labelShowDuration->setText(tr("Composition Duration"));
    groupBox_2->setTitle(tr("Audio"));
    labelShowAudio->setText(tr("Main Audio"));
    // The doubled ampersand shows as one character; the single one makes A the tab's shortcut key.
    tabWidgetSettings->setTabText(tabWidgetSettings->indexOf(tabSettings), tr("Duration && &Audio"));
    radioButtonTimeGrid->setText(tr("Time Grid"));
    radioButtonMeasureGrid->setText(tr("Measure Grid"));
    doubleSpinBoxBpm->setSuffix(tr(" bpm"));
    labelMeasure->setText(tr("Measure Duration"));
    label->setText(tr("/"));
    labelGridOffset->setText(tr("Grid Offset"));
    doubleSpinBoxGridOffset->setSuffix(tr(" %"));
    tabWidgetSettings->setTabText(tabWidgetSettings->indexOf(tab), tr("&Grid"));
}

// --- Dialog ----------------------------------------------------------------------------------

ShowSettingsDialog::ShowSettingsDialog(QWidget* parent, KX::Act* act) : QDialog(parent), m_act(act)
{
    m_form.setupUi(this);
    setModal(true);
    connect(m_form.buttonBox, &QDialogButtonBox::accepted, this, &ShowSettingsDialog::accept);
    connect(m_form.buttonBox, &QDialogButtonBox::rejected, this, &ShowSettingsDialog::reject);
    fillFromAct();
    // After filling, so that filling raises neither.
    connect(m_form.buttonGroupGridType, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &ShowSettingsDialog::gridTypeChanged);
    connect(m_form.spinBoxMeasureDivisor, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ShowSettingsDialog::measureDivisorChanged);
}

KX::Show* ShowSettingsDialog::show() const
{
    // Looked up on each call rather than stored. The result is null without an act, without a
    // parent or with a parent of another type, and the callers then skip the show's fields.
    return m_act ? dynamic_cast<KX::Show*>(m_act->parent()) : nullptr;
}

void ShowSettingsDialog::fillFromAct()
{
    if (!m_act)
        return;
    ShowSettingsDialogForm& f = m_form;
    f.timeEditShowDuration->setTime(timeOf(m_act->endTime));
    f.timeEditTimeGrid->setTime(timeOf(m_act->timeGrid));
    f.doubleSpinBoxBpm->setValue(m_act->tempo);
    f.doubleSpinBoxGridOffset->setValue(m_act->gridOffset * 100.0);
    f.spinBoxMeasureDenominator->setValue(m_act->measureDenominator);
    // Lowering the maximum also lowers a value above it: 3 over 2 is shown as 2 over 2. The clamp
    // keeps the maximum at 1 or more even for a divisor of 0. It is set here because the handler
    // that ties it to the divisor is not connected yet.
    f.spinBoxMeasureDenominator->setMaximum(std::clamp(m_act->measureDivisor, 1, KX::Act::MaxMeasure));
    f.spinBoxMeasureDivisor->setValue(m_act->measureDivisor);
    (m_act->measureGrid ? f.radioButtonMeasureGrid : f.radioButtonTimeGrid)->setChecked(true);
    // setChecked does not raise buttonClicked, which follows clicks only, so the fields are
    // enabled by a direct call.
    gridTypeChanged();
    // Rounded to the boxes' decimals: a box left as shown keeps the stored value exactly.
    m_shownTempo = f.doubleSpinBoxBpm->value();
    // Example: a stored tempo of 120.04 shows as 120.0. If it is left alone, writeToAct reads
    // 120.0 again, finds it equal to m_shownTempo and keeps 120.04.
    m_shownGridOffset = f.doubleSpinBoxGridOffset->value();

    if (KX::Show* s = show()) {
        f.lineEditTitle->setText(QString::fromStdString(s->name()));
        f.lineEditAuthor->setText(QString::fromStdString(s->author()));
        f.textEditInfo->setHtml(QString::fromStdString(s->info()));
        if (KX::ShowFileItem* footage = s->firstChildOfType(KX::TypeId::MediaFolder)) {
            // The show tree model's rows of the "Footage" folder when the show is in the model,
            // so the list looks as it does elsewhere; the folder's names otherwise.
            if (auto* model = dynamic_cast<ShowFileModel*>(s->itemModel())) {
                f.comboBoxShowAudio->setModel(model);
                // Must follow setModel, which resets the root. It limits the list to the folder's
                // children, and writeToAct later takes the chosen row as a child position.
                f.comboBoxShowAudio->setRootModelIndex(model->indexOfItem(footage));
            } else {
                // Every child gets a row, whatever its type, so that rows and child positions stay
                // equal.
                for (const KX::ShowFileItem* media : footage->children())
                    f.comboBoxShowAudio->addItem(QString::fromStdString(media->name()));
            }
        }
    }
    const KX::MediaObject* media = m_act->mediaObject();
    // Done after the rows exist, and also without media: adding rows to an empty box selects the
    // first one by itself, and -1 clears that selection.
    f.comboBoxShowAudio->setCurrentIndex(media ? static_cast<int>(media->index()) : -1);
    // The text edit writes the info back in its own HTML: only a changed text is written.
    m_shownInfo = f.textEditInfo->toHtml();
}

// Enables the fields of the chosen grid type and disables those of the other. The grid offset is
// not touched, so it can be edited with both.
void ShowSettingsDialog::gridTypeChanged()
{
    const bool measure = m_form.radioButtonMeasureGrid->isChecked();
    m_form.spinBoxMeasureDenominator->setEnabled(measure);
    m_form.spinBoxMeasureDivisor->setEnabled(measure);
    m_form.doubleSpinBoxBpm->setEnabled(measure);
    m_form.timeEditTimeGrid->setEnabled(!measure);
}

void ShowSettingsDialog::measureDivisorChanged(int value)
{
    // The value follows the lowered maximum: 4 over 4 becomes 3 over 3 when the divisor drops to
    // 3. Raising the divisor to 4 again gives 3 over 4, as the old value is not restored.
    m_form.spinBoxMeasureDenominator->setMaximum(value);
}

void ShowSettingsDialog::reject()
{
    // Nothing needs undoing: the act and the show are written only in accept.
    QDialog::reject();
}

void ShowSettingsDialog::accept()
{
    if (m_act) {
        // The show holds the act: a copy of it is the state before for both.
        KX::Show* s = show();
        KX::ShowFileItem* edited = s ? static_cast<KX::ShowFileItem*>(s) : m_act;
        // Cloned before writeToAct runs, since the old state cannot be obtained afterwards. The
        // unique_ptr deletes the clone when it is not handed on.
        std::unique_ptr<KX::ShowFileItem> before(edited->clone());
        writeToAct();
        auto* model = dynamic_cast<ShowFileModel*>(edited->itemModel());
        // OK without an actual change reports nothing to the model. Otherwise release gives the
        // clone away, so it is not deleted here. Without a model the edits stay in the item but
        // are not reported.
        if (model && before && !ShowFileItemBytes::sameContent(*before, *edited))
            model->modifyItem(before.release(), edited, false, ShowSettingsDialogForm::tr("Change Composition Settings"));
    }
    QDialog::accept();
}

void ShowSettingsDialog::writeToAct()
{
    const ShowSettingsDialogForm& f = m_form;
    {
        // The braces end the write lock before changed is called, so it does not run under this
        // lock. With a start of 5 s and an entered 3 s, the end becomes 5 s.
        KX::ShowFileItem::WriteLocker lock(m_act);
        // An act that starts later than the chosen length ends where it starts, never before.
        m_act->endTime = std::max<int64_t>(m_act->startTime, microsecondsOf(f.timeEditShowDuration));
    }
    m_act->changed();
    {
        KX::ShowFileItem::WriteLocker lock(m_act);
        // Exact comparison works here: both numbers come from the same box, so an untouched field
        // gives the identical double. A changed 25.00 percent is stored as 0.25.
        if (f.doubleSpinBoxGridOffset->value() != m_shownGridOffset)
            m_act->gridOffset = f.doubleSpinBoxGridOffset->value() * 0.01;
        // The values of both grids are stored whichever one is chosen, so the other grid's
        // settings are still there after a later switch.
        m_act->timeGrid = std::max<int64_t>(microsecondsOf(f.timeEditTimeGrid), KX::Act::MinTimeGrid);
        m_act->measureGrid = f.buttonGroupGridType->checkedButton() == f.radioButtonMeasureGrid;
        if (f.doubleSpinBoxBpm->value() != m_shownTempo)
            m_act->tempo = f.doubleSpinBoxBpm->value();
        m_act->measureDenominator = f.spinBoxMeasureDenominator->value();
        m_act->measureDivisor = f.spinBoxMeasureDivisor->value();
    }
    m_act->changed();
    if (KX::Show* s = show()) {
        s->setAuthor(f.lineEditAuthor->text().toStdString());
        if (f.textEditInfo->toHtml() != m_shownInfo)
            s->setInfo(f.textEditInfo->toHtml().toStdString());
        s->setName(f.lineEditTitle->text().toStdString());
        // Stays null without a footage folder, without a selection or when the chosen child is not
        // a media object; the act is then given null.
        KX::MediaObject* media = nullptr;
        if (const KX::ShowFileItem* footage = s->firstChildOfType(KX::TypeId::MediaFolder)) {
            const int row = f.comboBoxShowAudio->currentIndex();
            // The sign is tested before the cast, which would turn -1 into the largest unsigned
            // number. The second test keeps child from being asked for a position past the
            // folder's end.
            if (row >= 0 && static_cast<unsigned>(row) < footage->childCount())
                media = dynamic_cast<KX::MediaObject*>(footage->child(static_cast<unsigned>(row)));
        }
        m_act->setMediaObject(media);
    }
}

} // namespace TimeLine
