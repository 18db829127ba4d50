/*
 * Presents an act's duration and grid, together with its show's title, author, info text and main
 * audio, as a form with three tabs. The constructor builds the widgets, fills them from the act
 * and only then connects the signals that keep the grid fields consistent. Edits stay in the
 * widgets until accept copies them back, so the model is untouched while the dialog is open.
 * Without an act the fields keep their defaults and accept merely closes the dialog.
 */
#include "app/timeline/stage/showsettingsdialog.h"

#include "app/showtree/showfilemodel.h"
#include "engine/model/mediaobject.h"
#include "engine/model/show.h"
#include "engine/model/typeids.h"
#include "engine/model/timeline/act.h"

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

namespace TimeLine {

namespace {

const QString kTimeFormat = QStringLiteral("h:mm:ss:zzz");

// Times are shown in whole milliseconds from midnight.
QTime timeOf(int64_t microseconds)
{
    // QTime wraps round at midnight, so the value is first held between 0 and the last millisecond
    // of a day. Parts below a millisecond are dropped: 90,500,999 microseconds become 90,500 ms
    // and show as 0:01:30:500.
    const int64_t ms = std::clamp<int64_t>(microseconds / 1000, 0, 24LL * 3600 * 1000 - 1);
    return QTime(0, 0).addMSecs(static_cast<int>(ms));
}

// The reverse of timeOf. The result is always a multiple of 1000, so a stored time with a finer
// part comes back rounded down to the millisecond.
int64_t microsecondsOf(const QTimeEdit* edit)
{
    return static_cast<int64_t>(QTime(0, 0).msecsTo(edit->time())) * 1000;
}

QTimeEdit* newTimeEdit(QWidget* parent, const QString& name, const QTime& maximum)
{
    auto* edit = new QTimeEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(kTimeFormat);
    edit->setTimeRange(QTime(0, 0), maximum);
    return edit;
}

} // namespace

ShowSettingsDialog::ShowSettingsDialog(QWidget* parent, KX::Act* act) : QDialog(parent), m_act(act)
{
    setObjectName(QStringLiteral("ShowSettingsDialog"));
    setWindowTitle(tr("Composition Settings"));
    setModal(true);
    buildForm();
    fillFromAct();
    // Connected after the fill, so setting the first values does not run these slots. That is why
    // fillFromAct sets the numerator's maximum and calls gridTypeChanged itself.
    connect(m_gridType, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &ShowSettingsDialog::gridTypeChanged);
    connect(m_measureDivisor, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ShowSettingsDialog::measureDivisorChanged);
}

void ShowSettingsDialog::buildForm()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidgetSettings"));

    auto* info = new QWidget;
    info->setObjectName(QStringLiteral("tabInfo"));
    auto* infoForm = new QFormLayout(info);
    m_title = new QLineEdit(info);
    m_title->setObjectName(QStringLiteral("lineEditTitle"));
    m_author = new QLineEdit(info);
    m_author->setObjectName(QStringLiteral("lineEditAuthor"));
    m_info = new QTextEdit(info);
    m_info->setObjectName(QStringLiteral("textEditInfo"));
    // The info text is loaded and saved as HTML, so its formatting has to be editable here.
    m_info->setAcceptRichText(true);
    infoForm->addRow(tr("Title"), m_title);
    infoForm->addRow(tr("Created by"), m_author);
    infoForm->addRow(tr("Info"), m_info);
    m_tabs->addTab(info, tr("&Description"));

    auto* settings = new QWidget;
    settings->setObjectName(QStringLiteral("tabSettings"));
    auto* settingsLayout = new QVBoxLayout(settings);
    auto* timing = new QGroupBox(tr("Timing"), settings);
    auto* timingForm = new QFormLayout(timing);
    m_duration = newTimeEdit(timing, QStringLiteral("timeEditShowDuration"), QTime(1, 0));
    timingForm->addRow(tr("Composition Duration"), m_duration);
    auto* audio = new QGroupBox(tr("Audio"), settings);
    auto* audioForm = new QFormLayout(audio);
    m_audio = new QComboBox(audio);
    m_audio->setObjectName(QStringLiteral("comboBoxShowAudio"));
    audioForm->addRow(tr("Main Audio"), m_audio);
    settingsLayout->addWidget(timing);
    settingsLayout->addWidget(audio);
    settingsLayout->addStretch();
    m_tabs->addTab(settings, tr("&Duration && Audio"));

    auto* grid = new QWidget;
    grid->setObjectName(QStringLiteral("tab"));
    auto* gridForm = new QFormLayout(grid);
    m_timeGrid = new QRadioButton(tr("Time Grid"), grid);
    m_timeGrid->setObjectName(QStringLiteral("radioButtonTimeGrid"));
    // A zero step would leave the snapping nothing to divide by: one millisecond at least.
    m_gridStep = newTimeEdit(grid, QStringLiteral("timeEditTimeGrid"), QTime(23, 59, 59));
    m_gridStep->setMinimumTime(QTime(0, 0).addMSecs(1));
    m_measureGrid = new QRadioButton(tr("Measure Grid"), grid);
    m_measureGrid->setObjectName(QStringLiteral("radioButtonMeasureGrid"));
    m_tempo = new QDoubleSpinBox(grid);
    m_tempo->setObjectName(QStringLiteral("doubleSpinBoxBpm"));
    m_tempo->setDecimals(1);
    m_tempo->setRange(10.0, 300.0);
    m_tempo->setSuffix(tr(" bpm"));
    // This is the number in front of the slash. It is stored in the act's measureDenominator, as
    // its object name says, and the number behind the slash goes to measureDivisor.
    m_measureNumerator = new QSpinBox(grid);
    m_measureNumerator->setObjectName(QStringLiteral("spinBoxMeasureDenominator"));
    m_measureNumerator->setRange(1, 128);
    m_measureDivisor = new QSpinBox(grid);
    m_measureDivisor->setObjectName(QStringLiteral("spinBoxMeasureDivisor"));
    m_measureDivisor->setRange(1, 128);
    auto* measure = new QHBoxLayout;
    measure->addWidget(m_measureNumerator);
    measure->addWidget(new QLabel(tr("/"), grid));
    measure->addWidget(m_measureDivisor);
    m_gridOffset = new QDoubleSpinBox(grid);
    m_gridOffset->setObjectName(QStringLiteral("doubleSpinBoxGridOffset"));
    m_gridOffset->setDecimals(2);
    // Shown in percent but stored as a fraction, so this range stands for -1.0 to 1.0 in the act.
    m_gridOffset->setRange(-100.0, 100.0);
    m_gridOffset->setSuffix(tr(" %"));
    gridForm->addRow(m_timeGrid, m_gridStep);
    gridForm->addRow(m_measureGrid, m_tempo);
    gridForm->addRow(tr("Measure Duration"), measure);
    gridForm->addRow(tr("Grid Offset"), m_gridOffset);
    // accept asks this group which of the two buttons is checked to decide the grid type.
    m_gridType = new QButtonGroup(this);
    m_gridType->setObjectName(QStringLiteral("buttonGroupGridType"));
    m_gridType->addButton(m_timeGrid);
    m_gridType->addButton(m_measureGrid);
    m_tabs->addTab(grid, tr("&Grid"));
    m_tabs->setCurrentIndex(0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ShowSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ShowSettingsDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
}

// Hides the widget's own show() inside this class: it returns the show that holds the act, or null
// when there is no act or its parent is something else.
KX::Show* ShowSettingsDialog::show() const
{
    return m_act ? dynamic_cast<KX::Show*>(m_act->parent()) : nullptr;
}

void ShowSettingsDialog::fillFromAct()
{
    if (!m_act)
        return;
    m_duration->setTime(timeOf(m_act->endTime));
    m_gridStep->setTime(timeOf(m_act->timeGrid));
    m_tempo->setValue(m_act->tempo);
    m_gridOffset->setValue(m_act->gridOffset * 100.0);
    // The order matters little here because setMaximum pulls a larger value down: a stored 5 over
    // 4 ends up as 4 over 4. The clamp keeps the limit inside the spin box's own range of 1 to
    // 128.
    m_measureNumerator->setValue(m_act->measureDenominator);
    m_measureNumerator->setMaximum(std::clamp(m_act->measureDivisor, 1, 128));
    m_measureDivisor->setValue(m_act->measureDivisor);
    (m_act->measureGrid ? m_measureGrid : m_timeGrid)->setChecked(true);
    // Checking a radio button from code does not send buttonClicked, so the fields are enabled or
    // greyed out by this direct call.
    gridTypeChanged();

    if (KX::Show* s = show()) {
        m_title->setText(QString::fromStdString(s->name()));
        m_author->setText(QString::fromStdString(s->author()));
        m_info->setHtml(QString::fromStdString(s->info()));
        if (KX::ShowFileItem* footage = s->firstChildOfType(KX::TypeId::MediaFolder)) {
            // The show tree model's rows of the "Footage" folder when the show is in the model,
            // so the list looks as it does elsewhere; the folder's names otherwise.
            if (auto* model = dynamic_cast<ShowFileModel*>(s->itemModel())) {
                m_audio->setModel(model);
                // With the folder as root, the combo box lists only its children, not the top of
                // the whole show tree.
                m_audio->setRootModelIndex(model->indexOfItem(footage));
            } else {
                for (const KX::ShowFileItem* media : footage->children())
                    m_audio->addItem(QString::fromStdString(media->name()));
            }
        }
    }
    // The media object's index in its folder doubles as the row, which holds only while the list
    // keeps the folder's order. This comes after the list is filled, since a combo box may select
    // its first entry by itself; -1 then shows that the act has no audio.
    const KX::MediaObject* media = m_act->mediaObject();
    m_audio->setCurrentIndex(media ? static_cast<int>(media->index()) : -1);
}

// Only the fields of the chosen grid type can be edited. The offset stays enabled for both, and
// greyed-out fields keep their values, which accept still saves.
void ShowSettingsDialog::gridTypeChanged()
{
    const bool measure = m_measureGrid->isChecked();
    m_measureNumerator->setEnabled(measure);
    m_measureDivisor->setEnabled(measure);
    m_tempo->setEnabled(measure);
    m_gridStep->setEnabled(!measure);
}

void ShowSettingsDialog::measureDivisorChanged(int value)
{
    // Keeps the measure at one whole or less. Lowering the divisor from 8 to 4 turns 7/8 into 4/4,
    // and raising it again does not bring the 7 back.
    m_measureNumerator->setMaximum(value);
}

void ShowSettingsDialog::accept()
{
    if (m_act) {
        {
            // The duration is written and announced on its own before the grid values, so
            // listeners run once with the new end time and the old grid, then again with both new.
            // Each lock is released before its changed() call.
            KX::ShowFileItem::WriteLocker lock(m_act);
            m_act->endTime = microsecondsOf(m_duration);
        }
        m_act->changed();
        {
            KX::ShowFileItem::WriteLocker lock(m_act);
            // Turns percent back into a fraction: 25.00 in the field is stored as 0.25.
            m_act->gridOffset = m_gridOffset->value() * 0.01;
            m_act->timeGrid = microsecondsOf(m_gridStep);
            m_act->measureGrid = m_gridType->checkedButton() == m_measureGrid;
            m_act->tempo = m_tempo->value();
            m_act->measureDenominator = m_measureNumerator->value();
            m_act->measureDivisor = m_measureDivisor->value();
        }
        m_act->changed();
        // Name, author, info and audio are saved only when the act sits in a show; the timing and
        // grid values above are stored either way.
        if (KX::Show* s = show()) {
            s->setAuthor(m_author->text().toStdString());
            s->setInfo(m_info->toHtml().toStdString());
            s->setName(m_title->text().toStdString());
            KX::MediaObject* media = nullptr;
            if (const KX::ShowFileItem* footage = s->firstChildOfType(KX::TypeId::MediaFolder)) {
                // The row is checked against the folder's present child count before it is used.
                // No selection, a row out of range, a missing folder or a child of another type
                // all leave media null, and the act's main audio is then cleared.
                const int row = m_audio->currentIndex();
                if (row >= 0 && static_cast<unsigned>(row) < footage->childCount())
                    media = dynamic_cast<KX::MediaObject*>(footage->child(static_cast<unsigned>(row)));
            }
            m_act->setMediaObject(media);
        }
    }
    QDialog::accept();
}

} // namespace TimeLine
