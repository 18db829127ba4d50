/*
 * Builds the preferences form, fills it from a Context and writes the choices back. The
 * constructor runs buildForm() and then fill(), which needs the widgets to exist. accept() checks
 * the sender list before it stores anything; the audio devices are not part of it, because the two
 * change handlers have already applied them, and reject() puts those back. The Context decides
 * where values live: without settings the dialog opens a store of its own, without an OSC node the
 * receiver's fields are disabled, and without a timeline remote that switch is kept in the
 * settings.
 */
#include "app/shell/applicationsettingsdialog.h"

#include "app/io/timelineosc.h"
#include "app/shell/vantorelmain.h"
#include "app/showtree/userprompt.h"
#include "engine/base/settingsstore.h"
#include "engine/io/audio/devices/audiodevices.h"
#include "engine/io/osc/oscnode.h"
#include "engine/io/osc/senderallowlist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace TimeLine {

namespace {

// fill() reads and accept() writes through these same constants. Changing a key's text makes the
// program fall back to the default for a value users have already stored.
const QString kLanguageKey = QStringLiteral("language");
const QString kUpdateCheckKey = QStringLiteral("updateCheck");
const QString kTimelineRemoteKey = QStringLiteral("osc/tlRemote");
const QString kMtuKey = QStringLiteral("network/mtu");
const QString kProtocolKey = QStringLiteral("network/protocol");
// The received-messages view keeps this many lines, however fast a sender floods it.
constexpr int kMessageLines = 500;

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// Returns the pointer with its own type, so a widget can be created, named and assigned to its
// typed member in one expression.
template <class T> T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A tab with a grid and a spacer below it.
QGridLayout* addTab(QTabWidget* tabs, const char* name, const QString& text)
{
    // The page starts without a parent; addTab() on the tab widget takes it over. The grid is
    // already nested in the page's layout when it is returned, so widgets added to it later become
    // children of the page, even those created with a null parent.
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(name));
    auto* outer = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    outer->addStretch(1);
    tabs->addTab(page, text);
    return grid;
}

} // namespace

QStringList ApplicationSettingsDialog::availableLanguages()
{
    // KX_TRANSLATION_LANGUAGES: the codes of resources/translations, joined by commas at build time.
    QStringList codes{QString(), QStringLiteral("en")};
    // The contains() check keeps each code once: "de,en,zh" gives "", "en", "de", "zh", as "en" is
    // already there. An empty list leaves just the first two.
    for (const QString& code : QStringLiteral(KX_TRANSLATION_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!codes.contains(code))
            codes << code;
    return codes;
}

ApplicationSettingsDialog::Context ApplicationSettingsDialog::controllerContext()
{
    Context context;
    VantorelMain* controller = VantorelMain::instance();
    // Without a controller the Context stays at its defaults: null pointers, no devices and empty
    // setter functions, each of which the dialog tests before use.
    if (!controller)
        return context;
    context.settings = &controller->settings();
    context.oscNode = controller->oscNode();
    context.timelineRemote = controller->timelineRemote();
    if (const KX::AudioDevices* audio = KX::AudioDevices::instance()) {
        context.outputDevices = audio->outputDeviceNames();
        context.inputDevices = audio->inputDeviceNames();
    }
    context.audioOutDevice = controller->audioOutDevice();
    context.audioInDevice = controller->audioInDevice();
    // The setters hold the bare controller pointer, so the controller must outlive every Context
    // made here and any dialog using it.
    context.setAudioOutDevice = [controller](const QString& name) { controller->setAudioOutDevice(name); };
    context.setAudioInDevice = [controller](const QString& name) { controller->setAudioInDevice(name); };
    return context;
}

ApplicationSettingsDialog::ApplicationSettingsDialog(UserPrompt& prompt, QWidget* parent)
    : ApplicationSettingsDialog(prompt, controllerContext(), parent)
{
}

ApplicationSettingsDialog::ApplicationSettingsDialog(UserPrompt& prompt, Context context, QWidget* parent)
    : QDialog(parent), m_prompt(prompt), m_context(std::move(context))
{
    // Has to come before fill(), which calls settings(): that dereferences m_ownSettings whenever
    // the Context brought no store.
    if (!m_context.settings)
        m_ownSettings = std::make_unique<QSettings>();
    setObjectName(QStringLiteral("ApplicationSettingsDialog"));
    setWindowTitle(tr("Application Settings"));
    setWindowIcon(QIcon(QStringLiteral(":/res/settings.svg")));
    setModal(true);
    resize(470, 303);
    // First the widgets, then the connection and the values: oscReceived() writes to m_oscMessages
    // and fill() sets nearly every field, and these pointers are null until buildForm() has run.
    buildForm();
    if (m_context.oscNode)
        connect(m_context.oscNode, &KX::OSC::OscNode::oscReceived, this, &ApplicationSettingsDialog::oscReceived);
    fill();
}

QSettings& ApplicationSettingsDialog::settings()
{
    return m_context.settings ? *m_context.settings : *m_ownSettings;
}

void ApplicationSettingsDialog::buildForm()
{
    // This name and "tabOsc" are more than labels: accept() finds the tab widget and the page by
    // them to show a refused sender list.
    auto* tabs = named(new QTabWidget(this), "tabWidgetInOut");

    QGridLayout* general = addTab(tabs, "tabGeneral", tr("&General"));
    m_language = named(new QComboBox, "comboBoxLanguage");
    // Each language by its own name, the same in every interface language, so that a user who
    // cannot read the current one still finds theirs.
    m_language->addItem(QStringLiteral("English"), QStringLiteral("en"));
    m_language->addItem(QStringLiteral("Deutsch"), QStringLiteral("de"));
    m_language->addItem(QString::fromUtf8(u8"\u7b80\u4f53\u4e2d\u6587"), QStringLiteral("zh"));
    for (const QString& code : availableLanguages()) {
        // Skips the system language, which has no row here, and the codes added by hand above. For
        // the rest a code without a native name is shown as the bare code.
        if (code.isEmpty() || m_language->findData(code) >= 0)
            continue;
        const QString native = QLocale(code).nativeLanguageName();
        m_language->addItem(native.isEmpty() ? code : native, code);
    }
    general->addWidget(label(nullptr, "labelAudioOutput_2", tr("Language")), 0, 0);
    general->addWidget(m_language, 0, 1);
    m_updateCheck = named(new QCheckBox, "checkBoxUpdateCheck");
    general->addWidget(label(nullptr, "labelUpdateCheck", tr("Check for updates on startup")), 1, 0);
    general->addWidget(m_updateCheck, 1, 1);

    QGridLayout* audio = addTab(tabs, "tabAudio", tr("&Audio"));
    m_audioOut = named(new QComboBox, "comboBoxAudioOutDevice");
    m_audioIn = named(new QComboBox, "comboBoxAudioInDevice");
    audio->addWidget(label(nullptr, "labelAudioOutput", tr("Audio Output")), 0, 0);
    audio->addWidget(m_audioOut, 0, 1);
    audio->addWidget(label(nullptr, "labelAudioInput", tr("Audio Input")), 1, 0);
    audio->addWidget(m_audioIn, 1, 1);
    audio->setColumnStretch(1, 1);

    QGridLayout* osc = addTab(tabs, "tabOsc", tr("OSC"));
    m_oscEnable = named(new QCheckBox, "checkBoxOscEnable");
    m_oscPort = named(new QSpinBox, "spinBox");
    // fill() raises a lower port to 1000 to match this range.
    m_oscPort->setRange(1000, 65535);
    m_timelineRemote = named(new QCheckBox, "checkBoxOscTimelineRemote");
    m_oscInterface = named(new QComboBox, "comboBoxOscInterface");
    m_oscInterface->addItem(tr("This computer only"), QString());
    m_oscInterface->addItem(tr("All interfaces"), QStringLiteral("any"));
    // Loopback is covered by the first row, and an interface without addresses has nothing to
    // listen on. The data is the interface's name, which accept() hands to the node and fill()
    // looks up again; the readable name is for display only.
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        if (!(i.flags() & QNetworkInterface::IsLoopBack) && !i.addressEntries().isEmpty())
            m_oscInterface->addItem(i.humanReadableName(), i.name());
    }
    m_oscSenders = named(new QLineEdit, "lineEditOscAllowedSenders");
    m_oscSenders->setPlaceholderText(tr("every sender, e.g. 192.168.1.20, 10.0.0.0/8"));
    osc->addWidget(label(nullptr, "label", tr("Enable OSC")), 0, 0);
    osc->addWidget(m_oscEnable, 0, 1);
    osc->addWidget(label(nullptr, "label_2", tr("UDP Port")), 1, 0);
    osc->addWidget(m_oscPort, 1, 1);
    osc->addWidget(label(nullptr, "label_3", tr("Enable Timeline Remote Control")), 2, 0);
    osc->addWidget(m_timelineRemote, 2, 1);
    osc->addWidget(label(nullptr, "labelOscInterface", tr("Listen On")), 3, 0);
    osc->addWidget(m_oscInterface, 3, 1);
    osc->addWidget(label(nullptr, "labelOscAllowedSenders", tr("Allowed Senders")), 4, 0);
    osc->addWidget(m_oscSenders, 4, 1);
    auto* received = named(new QGroupBox(tr("Received OSC Messages")), "groupBox");
    auto* receivedLayout = new QVBoxLayout(received);
    m_oscMessages = named(new QTextBrowser(received), "textBrowserOscMessages");
    m_oscMessages->setReadOnly(true);
    m_oscMessages->setOpenLinks(false);
    // Beyond the limit the document drops its oldest blocks by itself, so oscReceived() only ever
    // appends.
    m_oscMessages->document()->setMaximumBlockCount(kMessageLines);
    receivedLayout->addWidget(m_oscMessages);
    osc->addWidget(received, 5, 0, 1, 2);
    osc->setColumnStretch(1, 1);

    QGridLayout* net = addTab(tabs, "tabNet", tr("Net"));
    m_ipMode = named(new QComboBox, "comboBoxIpMode");
    // The row number itself is what gets stored, 0 to 3, so reordering these rows or inserting one
    // changes the meaning of values already saved.
    m_ipMode->addItems({tr("IPv6 & IPv4"), tr("IPv4 & IPv6"), tr("IPv6 Only"), tr("IPv4 Only")});
    m_mtu = named(new QSpinBox, "spinBoxMtu");
    m_mtu->setRange(512, 1500);
    net->addWidget(label(nullptr, "labelIpMode", tr("Protocol")), 0, 0);
    net->addWidget(m_ipMode, 0, 1);
    net->addWidget(label(nullptr, "labelMtu", tr("MTU")), 1, 0);
    net->addWidget(m_mtu, 1, 1);
    tabs->setCurrentIndex(0);

    auto* buttons = named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this), "buttonBox");
    connect(buttons, &QDialogButtonBox::accepted, this, &ApplicationSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ApplicationSettingsDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
}

// "none" and "default" first, then the devices; a stored device that is gone stays visible with
// a warning icon. Connected only after the choice is shown, so showing it changes nothing.
void ApplicationSettingsDialog::fillDevices(QComboBox* box, const std::vector<std::string>& names,
                                            const QString& choice)
{
    const QIcon speaker(QStringLiteral(":/res/speaker.svg"));
    box->addItem(tr("none"), QString());
    box->addItem(speaker, tr("default"), QStringLiteral("default"));
    for (const std::string& name : names)
        box->addItem(speaker, QString::fromStdString(name), QString::fromStdString(name));
    // An empty choice matches the empty data of "none" and gives row 0; "default" gives row 1.
    int index = box->findData(choice);
    // With devices A and B and a stored C, rows 0 to 3 are none, default, A and B, so C is
    // appended and index becomes 4. Its data is the stored name, so the choice is not silently
    // replaced by another device.
    if (index < 0 && !choice.isEmpty()) {
        box->addItem(QIcon(QStringLiteral(":/res/warning.svg")), choice, choice);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

void ApplicationSettingsDialog::fill()
{
    // Meant to run once, from the constructor: a second run would append the device rows again and
    // connect each handler twice.
    fillDevices(m_audioOut, m_context.outputDevices, m_context.audioOutDevice);
    connect(m_audioOut, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ApplicationSettingsDialog::audioOutDeviceChanged);
    fillDevices(m_audioIn, m_context.inputDevices, m_context.audioInDevice);
    connect(m_audioIn, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ApplicationSettingsDialog::audioInDeviceChanged);

    QSettings& s = settings();
    // With no language stored, or one without a row, findData() gives -1 and the box shows no
    // selection; accept() reads that as the empty code.
    m_language->setCurrentIndex(m_language->findData(s.value(kLanguageKey, QString()).toString()));
    // Shown, unlike in earlier versions: the check is off until the user turns it on here.
    m_updateCheck->setChecked(s.value(kUpdateCheckKey, false).toBool());

    if (KX::OSC::OscNode* node = m_context.oscNode) {
        m_oscEnable->setChecked(node->isEnabled());
        // A port of 0, for instance, shows as 1000, and OK then passes 1000 to the node.
        m_oscPort->setValue(std::max<int>(node->port(), 1000));
        const int choice = m_oscInterface->findData(node->bindAddressText());
        // The node may be bound to something not in the list, such as an interface that is absent
        // now. It gets a row of its own, so pressing OK without touching the box keeps it.
        if (choice >= 0) {
            m_oscInterface->setCurrentIndex(choice);
        } else {
            m_oscInterface->addItem(node->bindAddressText(), node->bindAddressText());
            m_oscInterface->setCurrentIndex(m_oscInterface->count() - 1);
        }
        m_oscSenders->setText(node->allowedSenders().join(QStringLiteral(", ")));
    } else {
        // Nothing to show or change without a node; accept() skips these four fields in the same
        // case.
        for (QWidget* w : std::initializer_list<QWidget*>{m_oscEnable, m_oscPort, m_oscInterface, m_oscSenders})
            w->setEnabled(false);
    }
    // Read from the same place accept() writes to: the remote if there is one, otherwise the
    // settings.
    m_timelineRemote->setChecked(m_context.timelineRemote ? m_context.timelineRemote->enabled()
                                                          : s.value(kTimelineRemoteKey).toBool());
    // The spin box pulls the value into 512 to 1500, so a stored 9000 appears as 1500 and is saved
    // as such on OK.
    m_mtu->setValue(s.value(kMtuKey, 1500).toInt());
    // A stored number outside the four rows would leave the box without a selection; 7 becomes 3
    // and -2 becomes 0.
    m_ipMode->setCurrentIndex(std::clamp(s.value(kProtocolKey, 0).toInt(), 0, 3));
}

void ApplicationSettingsDialog::accept()
{
    // A mistyped sender would block every sender, loopback included: nothing is stored until the
    // list names only addresses and networks.
    const QStringList senders =
        m_oscSenders->text().split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
    const QStringList refused = KX::OSC::SenderAllowList(senders).rejectedEntries();
    if (m_context.oscNode && !refused.isEmpty()) {
        // The user may have pressed OK on another tab, so the page with the faulty entry comes to
        // the front before the message; returning without QDialog::accept() keeps the dialog open.
        if (auto* tabs = findChild<QTabWidget*>(QStringLiteral("tabWidgetInOut")))
            tabs->setCurrentWidget(findChild<QWidget*>(QStringLiteral("tabOsc")));
        m_oscSenders->setFocus();
        m_prompt.warning(this, tr("Allowed Senders"),
                         tr("\"%1\" is neither an address nor a network (such as 192.168.1.20 or 10.0.0.0/8). "
                            "Nothing was stored.")
                             .arg(refused.join(QStringLiteral("\", \""))));
        return;
    }
    QSettings& s = settings();
    const QString stored = s.value(kLanguageKey, QString()).toString();
    s.setValue(kUpdateCheckKey, m_updateCheck->isChecked());
    const QString chosen = m_language->currentIndex() >= 0 ? m_language->currentData().toString() : QString();
    // Compared with the store, so the restart note appears only for a real change: nothing stored
    // and nothing selected are both empty and stay quiet, while picking "de" then differs.
    if (chosen != stored) {
        m_prompt.information(this, tr("Restart required"), tr("Please restart Vantorel for the settings to take effect."));
        s.setValue(kLanguageKey, chosen);
    }
    if (KX::OSC::OscNode* node = m_context.oscNode) {
        // The address and the sender list go in before the node is enabled, so a node that was off
        // does not start with the previous ones.
        node->setBindAddress(m_oscInterface->currentData().toString());
        node->setAllowedSenders(senders);
        node->setEnabled(m_oscEnable->isChecked());
        node->setPort(static_cast<ushort>(m_oscPort->value()));
    }
    if (m_context.timelineRemote)
        m_context.timelineRemote->setEnabled(m_timelineRemote->isChecked());
    else
        s.setValue(kTimelineRemoteKey, m_timelineRemote->isChecked());
    s.setValue(kMtuKey, m_mtu->value());
    s.setValue(kProtocolKey, std::clamp(m_ipMode->currentIndex(), 0, 3));
    QDialog::accept();
}

// The handlers leave the names in m_context alone, so these are still the devices from the moment
// of opening. Only a box that was changed is put back, which spares an untouched device a needless
// switch. Escape and the window's close button also end up here.
void ApplicationSettingsDialog::reject()
{
    if (m_audioOutChanged && m_context.setAudioOutDevice)
        m_context.setAudioOutDevice(m_context.audioOutDevice);
    if (m_audioInChanged && m_context.setAudioInDevice)
        m_context.setAudioInDevice(m_context.audioInDevice);
    m_audioOutChanged = m_audioInChanged = false;
    QDialog::reject();
}

void ApplicationSettingsDialog::audioOutDeviceChanged(int index)
{
    // Without a setter nothing was applied, so the flag stays false and reject() has nothing to
    // undo.
    if (m_context.setAudioOutDevice) {
        m_context.setAudioOutDevice(m_audioOut->itemData(index).toString());
        m_audioOutChanged = true;
    }
}

void ApplicationSettingsDialog::audioInDeviceChanged(int index)
{
    // The row's data is applied, not its text: "none" passes an empty name, and "default" passes
    // the untranslated word.
    if (m_context.setAudioInDevice) {
        m_context.setAudioInDevice(m_audioIn->itemData(index).toString());
        m_audioInChanged = true;
    }
}

// The network's text reaches the view as plain text only: append() would guess whether escaped
// text is markup and show "&amp;" where there is no "<".
void ApplicationSettingsDialog::oscReceived(QString path, std::vector<KX::OSC::OscArgument> arguments)
{
    // Each argument is its type character followed directly by its value, with no separator: "/go"
    // with an 'i' of 5 and an 's' of "on" becomes "/go: i5son".
    QString line = path + QStringLiteral(": ");
    for (const KX::OSC::OscArgument& argument : arguments)
        line += QChar::fromLatin1(argument.type) + argument.value.toString();
    QScrollBar* scroll = m_oscMessages->verticalScrollBar();
    // Has to be asked before the insertion, which can raise the maximum; afterwards a view that
    // was at the end would look scrolled back.
    const bool atEnd = scroll->value() >= scroll->maximum();
    QTextCursor cursor(m_oscMessages->document());
    cursor.movePosition(QTextCursor::End);
    // An empty document already has one block, which the first message uses; inserting another
    // would leave a blank line on top.
    if (!m_oscMessages->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(line);
    // Follows the newest line, as long as the user has not scrolled back.
    if (atEnd)
        scroll->setValue(scroll->maximum());
}

} // namespace TimeLine
