/*
 * Shows the timecode controller's rate, offset, source and outputs in a form and passes each
 * change on at once. The constructor lays out the widgets with buildForm, then fillFromController
 * takes the snapshot m_opening, fills the fields and connects them. After that the slots and check
 * boxes call the controller's setters directly, and a picked device also selects its source or
 * turns its output on. The controller's tcChanged keeps the LTC warning under the outputs current.
 * OK therefore has nothing left to apply, while reject compares the controller with m_opening and
 * sets back what differs.
 */
#include "app/io/timecodesettingsdialog.h"

#include "engine/io/audio/devices/audiodevices.h"
#include "engine/io/midi/mididevices.h"
#include "engine/io/timecode/timecodecontroller.h"
#include "engine/io/timecoderate.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

namespace TimeLine {

namespace {

// Offsets are kept in microseconds; this is 24 * 60 * 60 * 1000000.
constexpr int64_t kMicrosecondsPerDay = 86400000000;

// Names in the list; a stored name that is missing now is added so that it stays visible.
void fillDevices(QComboBox* box, const std::vector<std::string>& names, const std::string& stored)
{
    // QComboBox makes the first item added to an empty box current by itself, so an empty stored
    // name leaves the box on its first entry unless the caller selects something else.
    for (const std::string& name : names)
        box->addItem(QString::fromStdString(name));
    if (stored.empty())
        return;
    const QString text = QString::fromStdString(stored);
    int index = box->findText(text);
    // With names A and B and a stored C, findText gives -1, C is appended as the third item and
    // index becomes 2.
    if (index < 0) {
        box->addItem(text);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

// An audio box shows the device a stored "default" (or an unset choice) stands for: the system's
// default device, or nothing when it has none.
void fillAudioDevices(QComboBox* box, bool input, const std::string& stored)
{
    // Without an audio registry there is nothing to list or resolve, so the box holds just the
    // stored name, or nothing when that is empty.
    const KX::AudioDevices* audio = KX::AudioDevices::instance();
    if (!audio) {
        fillDevices(box, std::vector<std::string>(), stored);
        return;
    }
    const std::vector<std::string> names = input ? audio->inputDeviceNames() : audio->outputDeviceNames();
    const std::string resolved = audio->resolvedName(stored, input);
    // A stored name that resolves to itself names a concrete device. It goes through fillDevices
    // so that it is added when the list lacks it.
    if (!stored.empty() && resolved == stored) {
        fillDevices(box, names, stored);
        return;
    }
    fillDevices(box, names, std::string());
    // A resolved name that is not in the list gives index -1, which clears the selection QComboBox
    // made when the first item was added. The box then shows no device instead of a wrong one.
    box->setCurrentIndex(box->findText(QString::fromStdString(resolved)));
}

// Without a MIDI registry the list is empty, and fillDevices then still shows the stored name.
std::vector<std::string> midiNames(bool input)
{
    const KX::MidiDevices* midi = KX::MidiDevices::instance();
    return midi ? (input ? midi->inputNames() : midi->outputNames()) : std::vector<std::string>();
}

} // namespace

// buildForm must come first: fillFromController writes into the widgets it creates and, without a
// controller, walks them to disable them.
TimeCodeSettingsDialog::TimeCodeSettingsDialog(QWidget* parent, KX::TimeCodeController* controller)
    : QDialog(parent), m_controller(controller)
{
    setObjectName(QStringLiteral("TimecodeSettingsDialog"));
    setWindowTitle(tr("Time Code Settings"));
    setWindowIcon(QIcon(QStringLiteral(":/res/timecode-settings.svg")));
    setModal(true);
    resize(470, 303);
    buildForm();
    fillFromController();
}

// Creates and lays out the widgets only. No field is connected to the controller here, so that
// fillFromController can decide for each one whether filling it may already reach the controller.
void TimeCodeSettingsDialog::buildForm()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_rate = new QComboBox(this);
    m_rate->setObjectName(QStringLiteral("comboBoxTimeCodeType"));
    m_rate->setMinimumWidth(150);
    m_offset = new QTimeEdit(this);
    m_offset->setObjectName(QStringLiteral("timeEditTimeCodeOffset"));
    m_offset->setMaximumTime(QTime(23, 59, 59));
    m_offset->setDisplayFormat(QStringLiteral("hh:mm:ss:zz"));
    auto* timeBase = new QLabel(tr("Time Base:"), this);
    timeBase->setObjectName(QStringLiteral("labelTimeBase"));
    auto* offset = new QLabel(tr("Time Code Offset:"), this);
    offset->setObjectName(QStringLiteral("labelTimeCodeOffset"));
    top->addWidget(timeBase);
    top->addWidget(m_rate);
    top->addWidget(offset);
    top->addWidget(m_offset);
    layout->addLayout(top);

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabWidgetInOut"));
    auto* input = new QWidget;
    input->setObjectName(QStringLiteral("tabInput"));
    auto* inputGrid = new QGridLayout(input);
    // The order of both arrays is the controller's source numbering. The loop index becomes the
    // button's id, its grid row and its place in m_sourceButtons, and that id is later passed to
    // setSource unchanged, so a reordered entry would select another source.
    const char* sourceNames[] = {"radioButtonNoneRx", "radioButtonMTCRx", "radioButtonLTCRx", "radioButtonArtNetRx",
                                 "radioButtonClockRx"};
    const QString sourceTexts[] = {tr("None"), tr("Receive MIDI Time Code (MTC)"),
                                   tr("Receive Longitudinal Timecode (SMPTE LTC)"), tr("Receive ArtNET Timecode"),
                                   tr("Use System Clock Time as Timecode")};
    m_sources = new QButtonGroup(this);
    for (int id = 0; id < 5; ++id) {
        m_sourceButtons[id] = new QRadioButton(sourceTexts[id], input);
        m_sourceButtons[id]->setObjectName(QLatin1String(sourceNames[id]));
        m_sources->addButton(m_sourceButtons[id], id);
        inputGrid->addWidget(m_sourceButtons[id], id, 0);
    }
    m_mtcIn = new QComboBox(input);
    m_mtcIn->setObjectName(QStringLiteral("comboBoxMTCInDevice"));
    m_mtcIn->setMinimumWidth(150);
    m_ltcIn = new QComboBox(input);
    m_ltcIn->setObjectName(QStringLiteral("comboBoxLTCInDevice"));
    // Rows 1 and 2 put each device box beside the radio button with the same id, MTC and LTC.
    inputGrid->addWidget(m_mtcIn, 1, 1);
    inputGrid->addWidget(m_ltcIn, 2, 1);
    // The empty row below the five buttons takes the spare height, which keeps them together at
    // the top.
    inputGrid->setRowStretch(5, 1);
    tabs->addTab(input, tr("&Input"));

    auto* output = new QWidget;
    output->setObjectName(QStringLiteral("tabOutput"));
    auto* outputGrid = new QGridLayout(output);
    m_mtcOut = new QCheckBox(tr("Send MIDI Timecode (MTC)"), output);
    m_mtcOut->setObjectName(QStringLiteral("checkBoxMTCTx"));
    m_mtcOutDevice = new QComboBox(output);
    m_mtcOutDevice->setObjectName(QStringLiteral("comboBoxMTCOutDevice"));
    m_ltcOut = new QCheckBox(tr("Send LTC Timecode (SMPTE LTC)"), output);
    m_ltcOut->setObjectName(QStringLiteral("checkBoxLTCTx"));
    m_ltcOutDevice = new QComboBox(output);
    m_ltcOutDevice->setObjectName(QStringLiteral("comboBoxLTCOutDevice"));
    m_artNetOut = new QCheckBox(tr("Send ArtNET Timecode"), output);
    m_artNetOut->setObjectName(QStringLiteral("checkBoxArtNetTx"));
    outputGrid->addWidget(m_mtcOut, 0, 0);
    outputGrid->addWidget(m_mtcOutDevice, 0, 1);
    outputGrid->addWidget(m_ltcOut, 1, 0);
    outputGrid->addWidget(m_ltcOutDevice, 1, 1);
    outputGrid->addWidget(m_artNetOut, 2, 0);
    // The warning spans both columns and starts hidden; showLtcOutputState decides when it shows.
    m_ltcOutState = new QLabel(output);
    m_ltcOutState->setObjectName(QStringLiteral("labelLtcOutputState"));
    m_ltcOutState->setWordWrap(true);
    m_ltcOutState->setStyleSheet(QStringLiteral("QLabel { color: #B00000; font-weight: bold; }"));
    m_ltcOutState->hide();
    outputGrid->addWidget(m_ltcOutState, 3, 0, 1, 2);
    outputGrid->setRowStretch(4, 1);
    tabs->addTab(output, tr("&Output"));
    tabs->setCurrentIndex(0);
    layout->addWidget(tabs);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // reject is virtual, so this connection ends in the override below, which puts the opening
    // values back before the dialog closes.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Order matters here: the snapshot comes first, and most fields are filled before they are
// connected, so that showing the present state does not count as a change by the user.
void TimeCodeSettingsDialog::fillFromController()
{
    // Modes are added in ascending order from 0, so an item's index equals its mode.
    // timeCodeTypeChanged relies on that when it passes the index on as the mode.
    for (int32_t mode = 0; mode < KX::TimeCodeRate::modeCount; ++mode)
        m_rate->addItem(QCoreApplication::translate("TimeLine::TimeCodeSettingsDialog",
                                                    KX::TimeCodeRate::modeText(mode)),
                        mode);
    if (!m_controller) {
        // The button box and its buttons are skipped so that the dialog can still be closed.
        // Returning before any connection is made also keeps the slots that use m_controller
        // without a check from being called.
        for (QWidget* w : findChildren<QWidget*>())
            if (!qobject_cast<QDialogButtonBox*>(w) && !qobject_cast<QDialogButtonBox*>(w->parentWidget()))
                w->setEnabled(false);
        return;
    }
    KX::TimeCodeController& c = *m_controller;
    // The values are matched to the fields of Opening by position. Neighbours of the same type,
    // such as the three switches or the four device names, would swap without a compiler error.
    // The snapshot must precede the filling, because setting the offset field below already writes
    // to the controller.
    m_opening = {c.rate().mode(), c.rate().offset(), c.source(), c.sendMTC(), c.sendLTC(), c.sendArtNetTC(),
                 c.mtcInDevice(), c.mtcOutDevice(), c.ltcInDevice(), c.ltcOutDevice()};
    m_rate->setCurrentIndex(m_rate->findData(c.rate().mode()));
    connect(m_rate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TimeCodeSettingsDialog::timeCodeTypeChanged);

    // button() returns null for a source number without a radio button; then none is checked.
    if (QAbstractButton* source = m_sources->button(c.source()))
        source->setChecked(true);
    // buttonClicked reports clicks by the user only, so checking a button from code does not call
    // sourceChanged.
    connect(m_sources, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &TimeCodeSettingsDialog::sourceChanged);

    // The boxes get their state before toggled is connected; otherwise showing a switch that is on
    // would set it again in the controller.
    m_mtcOut->setChecked(c.sendMTC());
    m_ltcOut->setChecked(c.sendLTC());
    m_artNetOut->setChecked(c.sendArtNetTC());
    connect(m_mtcOut, &QCheckBox::toggled, m_controller, &KX::TimeCodeController::setSendMTC);
    connect(m_ltcOut, &QCheckBox::toggled, m_controller, &KX::TimeCodeController::setSendLTC);
    connect(m_artNetOut, &QCheckBox::toggled, m_controller, &KX::TimeCodeController::setSendArtNetTC);

    connect(m_offset, &QTimeEdit::timeChanged, this, &TimeCodeSettingsDialog::timeCodeOffsetChanged);
    // The field shows a time of day, so the offset is wrapped into 0 to just under 24 hours. The
    // second modulo is for negative offsets, whose remainder is negative in C++: -1000000 plus a
    // day is 86399000000, which shows as 23:59:59. Divided by 1000, the result is below 86400000
    // and fits an int.
    const int64_t offset = ((c.rate().offset() % kMicrosecondsPerDay) + kMicrosecondsPerDay) % kMicrosecondsPerDay;
    m_offset->setTime(QTime(0, 0).addMSecs(static_cast<int>(offset / 1000)));

    // All four lists are filled before their signals are connected. The automatic selection of a
    // first item would otherwise run the device slots, which change the source and turn outputs
    // on.
    fillDevices(m_mtcIn, midiNames(true), c.mtcInDevice());
    fillDevices(m_mtcOutDevice, midiNames(false), c.mtcOutDevice());
    fillAudioDevices(m_ltcOutDevice, false, c.ltcOutDevice());
    fillAudioDevices(m_ltcIn, true, c.ltcInDevice());
    const auto changed = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(m_mtcIn, changed, this, &TimeCodeSettingsDialog::mtcInDeviceChanged);
    connect(m_mtcOutDevice, changed, this, &TimeCodeSettingsDialog::mtcOutDeviceChanged);
    connect(m_ltcIn, changed, this, &TimeCodeSettingsDialog::ltcInDeviceChanged);
    connect(m_ltcOutDevice, changed, this, &TimeCodeSettingsDialog::ltcOutDeviceChanged);

    // The device may have been freed or taken since the output was last checked.
    c.checkLtcOutput();
    connect(m_controller, &KX::TimeCodeController::tcChanged, this, &TimeCodeSettingsDialog::showLtcOutputState);
    // The first display is asked for directly, as tcChanged may not come until something changes.
    showLtcOutputState();
}

// Static and free of widgets, so the same wording can be had without an open dialog. An empty
// result means there is nothing to warn about.
QString TimeCodeSettingsDialog::ltcOutputText(const KX::TimeCodeController& controller, bool brief)
{
    using Problem = KX::TimeCodeController::LtcOutputProblem;
    if (!controller.sendLTC() || controller.ltcOutputProblem() == Problem::None)
        return QString();
    const std::string& target = controller.ltcOutputTarget();
    const QString device = QString::fromStdString(target);
    if (controller.ltcOutputProblem() == Problem::DeviceRefused)
        return brief ? tr("LTC: audio device \"%1\" cannot be opened; no LTC is sent").arg(device)
                     : tr("The audio device \"%1\" cannot be opened: no LTC is sent. It is in use by another "
                          "program or refuses a mono stream. Choose another device.")
                           .arg(device);
    if (controller.ltcOutputProblem() == Problem::DeviceIsPlayback)
        return brief ? tr("LTC: audio device \"%1\" plays the sound; no LTC is sent").arg(device)
                     : tr("The audio device \"%1\" plays the composition's sound: no LTC is sent there. "
                          "Choose another device for LTC.")
                           .arg(device);
    // Any problem not handled above is reported as a missing device. An empty or "default" target
    // gets its own text, since there is no device name to show the user.
    if (target.empty() || target == "default")
        return brief ? tr("LTC: there is no default audio output device; no LTC is sent")
                     : tr("There is no default audio output device: no LTC is sent. Choose a device.");
    return brief ? tr("LTC: audio device \"%1\" not found; no LTC is sent").arg(device)
                 : tr("The audio device \"%1\" is not there: no LTC is sent. Connect it or choose another device.")
                       .arg(device);
}

// Needs a controller: it is called and connected only after fillFromController has checked for
// one.
void TimeCodeSettingsDialog::showLtcOutputState()
{
    const QString text = ltcOutputText(*m_controller, false);
    m_ltcOutState->setText(text);
    m_ltcOutState->setVisible(!text.isEmpty());
    // The wrapped text must not be squeezed: the dialog grows to hold it.
    if (QLayout* box = layout(); box && !text.isEmpty()) {
        // Activating the layout makes it take in the new text, so the sizes read next are not
        // those of the old one.
        box->activate();
        // The minimum height alone does not account for the lines the text wraps to at the present
        // width, so the larger of both counts. The dialog only grows: at 303 high, a need of 340
        // resizes it, while a need of 290 leaves it alone.
        const int needed = std::max(box->totalMinimumSize().height(), box->totalHeightForWidth(width()));
        if (needed > height())
            resize(width(), needed);
    }
}

// Only what differs is set again: each setter reopens the inputs and outputs.
void TimeCodeSettingsDialog::reject()
{
    if (KX::TimeCodeController* c = m_controller) {
        // m_opening holds real values only when there was a controller, hence its use inside this
        // check.
        const Opening& o = m_opening;
        if (c->rate().mode() != o.mode)
            c->rate().setMode(o.mode);
        if (c->rate().offset() != o.offset)
            c->rate().setOffset(o.offset);
        // Devices go back before the source and the send switches, so those find the opening
        // devices already in place when they are set.
        if (c->mtcInDevice() != o.mtcIn)
            c->setMtcInDevice(o.mtcIn);
        if (c->mtcOutDevice() != o.mtcOut)
            c->setMtcOutDevice(o.mtcOut);
        if (c->ltcInDevice() != o.ltcIn)
            c->setLtcInDevice(o.ltcIn);
        if (c->ltcOutDevice() != o.ltcOut)
            c->setLtcOutDevice(o.ltcOut);
        if (c->source() != o.source)
            c->setSource(o.source);
        if (c->sendMTC() != o.sendMTC)
            c->setSendMTC(o.sendMTC);
        if (c->sendLTC() != o.sendLTC)
            c->setSendLTC(o.sendLTC);
        if (c->sendArtNetTC() != o.sendArtNetTC)
            c->setSendArtNetTC(o.sendArtNetTC);
    }
    // Reached without a controller too, so that Cancel still closes the disabled dialog.
    QDialog::reject();
}

// The index serves as the mode because fillFromController adds the modes in order from 0.
void TimeCodeSettingsDialog::timeCodeTypeChanged(int index)
{
    m_controller->rate().setMode(index);
}

// source is the button's id, which buildForm made equal to the controller's source number.
void TimeCodeSettingsDialog::sourceChanged(int source)
{
    m_controller->setSource(source);
}

void TimeCodeSettingsDialog::timeCodeOffsetChanged()
{
    // The cast comes before the multiplication because microseconds overflow 32 bits: one hour is
    // 3600000 ms, which becomes 3600000000.
    if (m_controller)
        m_controller->rate().setOffset(static_cast<int64_t>(QTime(0, 0).msecsTo(m_offset->time())) * 1000);
}

// Picking an input device selects its source: checking a button from code emits no click.
void TimeCodeSettingsDialog::mtcInDeviceChanged(int index)
{
    // The source is set explicitly in the next line, since this check does not reach
    // sourceChanged.
    m_sourceButtons[KX::TimeCodeController::SourceMtc]->setChecked(true);
    m_controller->setSource(KX::TimeCodeController::SourceMtc);
    m_controller->setMtcInDevice(m_mtcIn->itemText(index).toStdString());
}

// Works as mtcInDeviceChanged does, for LTC. Both run only when the index really changes, so
// picking the entry already shown does nothing.
void TimeCodeSettingsDialog::ltcInDeviceChanged(int index)
{
    m_sourceButtons[KX::TimeCodeController::SourceLtc]->setChecked(true);
    m_controller->setSource(KX::TimeCodeController::SourceLtc);
    m_controller->setLtcInDevice(m_ltcIn->itemText(index).toStdString());
}

// Picking an output device turns that output on (through the box's connection).
void TimeCodeSettingsDialog::mtcOutDeviceChanged(int index)
{
    // toggled fires only if the box was off, and then calls setSendMTC(true). If the output was
    // already on, only the device is set.
    m_mtcOut->setChecked(true);
    m_controller->setMtcOutDevice(m_mtcOutDevice->itemText(index).toStdString());
}

void TimeCodeSettingsDialog::ltcOutDeviceChanged(int index)
{
    // Turning the box on reaches setSendLTC through toggled, and the device follows in the next
    // line.
    m_ltcOut->setChecked(true);
    m_controller->setLtcOutDevice(m_ltcOutDevice->itemText(index).toStdString());
}

} // namespace TimeLine
