/*
 * Edits the settings of a live Art-Net node: changes go to the node at once, not when the dialog
 * is accepted. An edit runs updateSettings, which reads the whole form and hands it to the node;
 * the node's settingsChanged runs setSettings, which fills the form again. m_updating is set
 * during either direction and stops the other, so the two do not call each other in a circle. A
 * copy of the settings taken at construction lets reject put the node back, and m_applied tells
 * whether this dialog has changed it. A separate label reports a port that is taken.
 */
#include "app/io/artnetsettingsdialog.h"

#include "engine/io/artnet/artnetnode.h"
#include "engine/io/artnetsettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Values run from 0 to maximum. The callers pass 127 or 15, which is why readSettings can narrow
// them to uint8_t without loss.
QSpinBox* spinBox(QWidget* parent, const QString& name, int maximum)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(0, maximum);
    return box;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, Qt::Alignment alignment = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    // An empty alignment leaves QLabel's own default in place.
    if (alignment)
        l->setAlignment(alignment);
    return l;
}

} // namespace

// The node is kept by reference and must outlive the dialog. buildForm has to come first, since
// the connections need its widgets.
ArtNetSettingsDialog::ArtNetSettingsDialog(KX::ArtNet::ArtNetNode& node, QWidget* parent)
    : QDialog(parent), m_node(node)
{
    setObjectName(QStringLiteral("ArtNetSettingsDialog"));
    setWindowTitle(tr("ArtNET Settings"));
    setWindowIcon(QIcon(QStringLiteral(":/res/artnet.svg")));
    resize(388, 378);
    buildForm();

    connect(m_nodeBox, &QGroupBox::toggled, this, &ArtNetSettingsDialog::updateSettings);
    // editingFinished comes on Return or when the field loses focus, so the node does not receive
    // a half-typed name with each key.
    for (QLineEdit* edit : {m_shortName, m_longName})
        connect(edit, &QLineEdit::editingFinished, this, &ArtNetSettingsDialog::updateSettings);
    const auto changed = QOverload<int>::of(&QSpinBox::valueChanged);
    for (QSpinBox* box : {m_net, m_subNet})
        connect(box, changed, this, &ArtNetSettingsDialog::updateSettings);
    for (int i = 0; i < 4; ++i) {
        connect(m_inputs[i], changed, this, &ArtNetSettingsDialog::updateSettings);
        connect(m_outputs[i], changed, this, &ArtNetSettingsDialog::updateSettings);
        connect(m_enables[i], &QCheckBox::toggled, this, &ArtNetSettingsDialog::updateSettings);
    }
    connect(&m_node, &KX::ArtNet::ArtNetNode::settingsChanged, this, &ArtNetSettingsDialog::setSettings);
    connect(&m_node, &KX::ArtNet::ArtNetNode::portStateChanged, this, &ArtNetSettingsDialog::showPortState);
    // Taken before the form can send anything, so it holds the state that reject goes back to.
    m_opening = std::make_unique<KX::ArtNet::ArtNetSettings>();
    m_opening->copyData(m_node.settings());
    setSettings();
    showPortState();
}

ArtNetSettingsDialog::~ArtNetSettingsDialog() = default;

// An empty string means that the port is not in use elsewhere; showPortState hides its label on
// that. The brief form names only the wanted port, the long one also the port that output is sent
// from.
QString ArtNetSettingsDialog::portStateText(const KX::ArtNet::ArtNetNode& node, bool brief)
{
    if (!node.portInUse())
        return QString();
    const QString port = QString::number(node.artNetPort());
    if (brief)
        return tr("Art-Net: UDP port %1 is in use by another program; input is off").arg(port);
    return tr("UDP port %1 is in use by another program: Art-Net input is off, nothing from the network "
              "reaches this node. Output is sent from port %2. Close the other program, then switch "
              "Node off and on again.")
        .arg(port)
        .arg(node.boundPort());
}

void ArtNetSettingsDialog::showPortState()
{
    const QString text = portStateText(m_node, false);
    m_portState->setText(text);
    m_portState->setVisible(!text.isEmpty());
    // The wrapped text must not squeeze the fields: the dialog grows to hold it.
    if (QLayout* box = layout(); box && !text.isEmpty()) {
        // Showing or hiding the label changes the layout; it is brought up to date before it is
        // measured.
        box->activate();
        // The height of a wrapped text depends on the width, so the current width is kept and the
        // height it needs is asked for. If 430 is needed at 388 by 378, the dialog becomes 388 by
        // 430. It does not shrink again when the text goes.
        const int needed = std::max(box->totalMinimumSize().height(), box->totalHeightForWidth(width()));
        if (needed > height())
            resize(width(), needed);
    }
}

void ArtNetSettingsDialog::buildForm()
{
    auto* layout = new QVBoxLayout(this);
    m_nodeBox = new QGroupBox(tr("Node"), this);
    m_nodeBox->setObjectName(QStringLiteral("groupBoxNode"));
    // The group's check mark is the node's on/off switch; unchecked, it also disables the fields
    // inside.
    m_nodeBox->setCheckable(true);
    auto* nodeLayout = new QVBoxLayout(m_nodeBox);

    auto* names = new QGridLayout;
    m_shortName = new QLineEdit(m_nodeBox);
    m_shortName->setObjectName(QStringLiteral("lineEditNameShort"));
    m_shortName->setMaxLength(17);
    m_longName = new QLineEdit(m_nodeBox);
    m_longName->setObjectName(QStringLiteral("lineEditNameLong"));
    m_longName->setMaxLength(63);
    names->addWidget(label(m_nodeBox, QStringLiteral("labelShortName"), tr("Short Name:")), 0, 0);
    names->addWidget(m_shortName, 0, 1);
    names->addWidget(label(m_nodeBox, QStringLiteral("labelLongName"), tr("Long Name:")), 1, 0);
    names->addWidget(m_longName, 1, 1);
    nodeLayout->addLayout(names);

    auto* net = new QHBoxLayout;
    m_net = spinBox(m_nodeBox, QStringLiteral("spinBoxNet"), 127);
    m_subNet = spinBox(m_nodeBox, QStringLiteral("spinBoxSubNet"), 15);
    net->addWidget(label(m_nodeBox, QStringLiteral("labelNet"), tr("Net Address:")));
    net->addWidget(m_net);
    net->addWidget(label(m_nodeBox, QStringLiteral("labelNetSubNet"), tr("Sub-Net Address:")));
    net->addWidget(m_subNet);
    nodeLayout->addLayout(net);

    auto* inputs = new QGroupBox(tr("Vantorel Inputs / ArtNET Node DMX Outputs"), m_nodeBox);
    inputs->setObjectName(QStringLiteral("groupBoxInput"));
    auto* inputGrid = new QGridLayout(inputs);
    auto* outputs = new QGroupBox(tr("Vantorel Outputs / ArtNET Node DMX Inputs"), m_nodeBox);
    outputs->setObjectName(QStringLiteral("groupBoxOutputs"));
    auto* outputGrid = new QGridLayout(outputs);
    // Indexes count from 0 but labels and object names from 1: m_inputs[0] is spinBoxInput1. Each
    // port takes one column in both grids.
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        inputGrid->addWidget(label(inputs, QStringLiteral("labelInput") + n, n, Qt::AlignCenter), 0, i);
        m_inputs[i] = spinBox(inputs, QStringLiteral("spinBoxInput") + n, 15);
        inputGrid->addWidget(m_inputs[i], 1, i);
        outputGrid->addWidget(label(outputs, QStringLiteral("labelOutput") + n, n, Qt::AlignCenter), 0, i);
        m_enables[i] = new QCheckBox(tr("Enable"), outputs);
        m_enables[i]->setObjectName(QStringLiteral("checkBoxEnable") + n);
        outputGrid->addWidget(m_enables[i], 1, i);
        m_outputs[i] = spinBox(outputs, QStringLiteral("spinBoxOutput") + n, 15);
        outputGrid->addWidget(m_outputs[i], 2, i);
    }
    nodeLayout->addWidget(inputs);
    nodeLayout->addWidget(outputs);
    layout->addWidget(m_nodeBox);

    m_portState = new QLabel(this);
    m_portState->setObjectName(QStringLiteral("labelPortState"));
    m_portState->setWordWrap(true);
    m_portState->setStyleSheet(QStringLiteral("QLabel { color: #B00000; font-weight: bold; }"));
    m_portState->hide();
    layout->addWidget(m_portState);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    // OK only closes the dialog, as the edits are already in the node. Cancel reaches the reject
    // below through the virtual call, as do Escape and closing the window.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void ArtNetSettingsDialog::setSettings()
{
    KX::ArtNet::ArtNetSettings copy;
    copy.copyData(m_node.settings());
    showSettings(copy);
}

void ArtNetSettingsDialog::showSettings(const KX::ArtNet::ArtNetSettings& settings)
{
    // While updateSettings or reject writes to the node, its settingsChanged must not refill the
    // fields the user is working in.
    if (m_updating)
        return;
    // Setting a widget emits its change signal at once. Without the flag the first one would send
    // a half-filled form to the node, such as the new switch state with the old names.
    m_updating = true;
    m_nodeBox->setChecked(settings.isEnabled());
    m_shortName->setText(QString::fromStdString(settings.shortName()));
    m_longName->setText(QString::fromStdString(settings.longName()));
    m_net->setValue(settings.net());
    m_subNet->setValue(settings.subNet());
    for (unsigned i = 0; i < 4; ++i) {
        m_inputs[i]->setValue(settings.inputUniverse(i));
        m_outputs[i]->setValue(settings.outputUniverse(i));
        m_enables[i]->setChecked(settings.isOutputEnabled(i));
    }
    m_updating = false;
}

// Reads the complete form, not just the field that changed, so the caller can start from an empty
// settings object.
void ArtNetSettingsDialog::readSettings(KX::ArtNet::ArtNetSettings& settings) const
{
    settings.setEnabled(m_nodeBox->isChecked());
    settings.setShortName(m_shortName->text().toStdString());
    settings.setLongName(m_longName->text().toStdString());
    settings.setNet(static_cast<uint8_t>(m_net->value()));
    settings.setSubNet(static_cast<uint8_t>(m_subNet->value()));
    for (unsigned i = 0; i < 4; ++i) {
        settings.setInputUniverse(i, static_cast<uint8_t>(m_inputs[i]->value()));
        settings.setOutputUniverse(i, static_cast<uint8_t>(m_outputs[i]->value()));
        settings.setOutputEnabled(i, m_enables[i]->isChecked());
    }
}

void ArtNetSettingsDialog::updateSettings()
{
    if (m_updating)
        return;
    m_updating = true;
    KX::ArtNet::ArtNetSettings settings;
    readSettings(settings);
    m_node.setSettings(settings);
    m_node.setEnabled(settings.isEnabled());
    // Sent last, once the settings and the on/off state are both in place, so that the
    // announcement follows the whole change.
    m_node.sendPollReply();
    m_applied = true;
    m_updating = false;
}

void ArtNetSettingsDialog::reject()
{
    // Untouched, the dialog leaves alone what the network may have changed meanwhile.
    if (m_applied && m_opening) {
        // Restores with the same three steps as updateSettings; the flag keeps the node's signal
        // from refilling a form that is about to close.
        m_updating = true;
        m_node.setSettings(*m_opening);
        m_node.setEnabled(m_opening->isEnabled());
        m_node.sendPollReply();
        // A second reject then leaves the node alone until another edit has been applied.
        // m_opening stays, so a dialog shown again still goes back to the state at its
        // construction.
        m_applied = false;
        m_updating = false;
    }
    QDialog::reject();
}
