/*
 * Shows the live channel values of one DMX port at a time, chosen by tab. Switching tabs rebuilds
 * the cells, releases the old port and opens the one named by the new universe, with a fresh watch
 * as its listener. While the page is visible a timer drives updateChannels, which refreshes
 * m_state from the port and repaints just the cells that the refresh reports. Cells hold no values
 * of their own but index m_state by channel number, so cells and state have to be rebuilt
 * together.
 */
#include "app/projectors/pages/settingspageprojectoruniverse.h"

#include "app/projectors/pages/pageheading.h"
#include "app/showtree/showfilemodel.h"
#include "engine/model/universeinfo.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/dmxdevice.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTabBar>
#include <QToolTip>
#include <QVBoxLayout>

namespace Settings {

ChannelLabel::ChannelLabel(SettingsPageProjectorUniverse* page, int channel_, QWidget* parent)
    : QWidget(parent), channel(channel_), m_page(page)
{
    setMinimumSize(70, 21);
    setAutoFillBackground(true);
}

// The channel comes in zero-based and is shown from 1; the percentage is cut, not rounded. Channel
// 0 at 128 gives 12800 / 255 = 50 and so "Channel 1: 128 50% 0x80".
QString ChannelLabel::toolTipText(int channel, int value)
{
    return SettingsPageProjectorUniverse::tr("Channel %1: %2 %3% 0x%4")
        .arg(channel + 1)
        .arg(value)
        .arg(value * 100 / 255)
        .arg(value, 0, 16);
}

// Builds the tooltip text when it is asked for, so it shows the value of that moment; returning
// true ends the handling there.
bool ChannelLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const int value = m_page->m_state.values[size_t(channel)];
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), toolTipText(channel, value), this);
        return true;
    }
    return QWidget::event(event);
}

void ChannelLabel::paintEvent(QPaintEvent*)
{
    const int v = m_page->m_state.values[size_t(channel)];
    const int level = m_page->m_state.levels[size_t(channel)];
    const QRect r = contentsRect();
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    QPainter painter(this);
    // The flash level stays visible as a two-pixel red frame, because the grey value field is
    // painted over the rest.
    painter.fillRect(r, QColor(level, 0, 0));
    painter.fillRect(QRect(QPoint(x1 + 2, y1 + 2), QPoint(x2 - 2, y2 - 2)), QColor(v, v, v));
    painter.setPen(v < 128 ? Qt::white : Qt::black);
    painter.drawText(QRect(x1 + 3, y1 + 2, x2 - x1 - 3, y2 - y1 - 3), 0, QStringLiteral("%1: %2").arg(channel + 1).arg(v));
    // XOR with white inverts whatever lies under the marker, so the field and the text must be
    // painted before it.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(Qt::white);
    // Scales 0..255 to the inside of the frame. In a cell 70 pixels wide, with x1 = 0 and x2 = 69,
    // value 0 lands at 2, 128 at 65 * 128 / 255 + 2 = 34 and 255 at 67, the field's last column.
    const int x = x1 + ((x2 - x1 - 4) * v) / 255 + 2;
    painter.drawLine(x, y1 + 2, x, y2 - 2);
}

SettingsPageProjectorUniverse::SettingsPageProjectorUniverse(QWidget* parent, KX::ShowFileItem* universes,
                                                             ShowFileModel* model)
    : SettingsPage(parent, universes), m_model(model)
{
    setupUi();
    connect(editLabel, &QLineEdit::editingFinished, this, &SettingsPageProjectorUniverse::updateName);
    m_timer.setInterval(RefreshMs);
    connect(&m_timer, &QTimer::timeout, this, &SettingsPageProjectorUniverse::updateChannels);
    m_state.forceRepaint = true;
    connect(universesTab, &QTabBar::currentChanged, this, &SettingsPageProjectorUniverse::universeChanged);
    universesTab->setIconSize(QSize(24, 24));
    for (unsigned i = 0; i < universes->childCount(); ++i)
        updateTab(i);
    // Adding the first tab already makes it current and emits currentChanged, so this call repeats
    // the switch, and closePort releases the port opened then. With no universes it is the call
    // that sets up the empty page.
    universeChanged(0);
}

// The port was given a plain pointer to m_watch, so the listener must come off before the members
// are destroyed.
SettingsPageProjectorUniverse::~SettingsPageProjectorUniverse()
{
    m_timer.stop();
    closePort();
}

void SettingsPageProjectorUniverse::setupUi()
{
    setObjectName(QStringLiteral("SettingsPageProjectorUniverse"));
    resize(992, 529);
    setWindowTitle(tr("DMX Monitor"));
    auto* layout = new QVBoxLayout(this);
    const PageHeading heading =
        makePageHeading(this, QStringLiteral(":/res/universes.svg"), tr("DMX Monitor"), "label", "label_7");
    layout->addLayout(heading.layout);
    // Kept so that the "Channels" heading further down matches the page title.
    const QFont font = heading.title->font();
    universesTab = new QTabBar(this);
    universesTab->setObjectName(QStringLiteral("universesTab"));
    universesTab->setFixedHeight(30);
    layout->addWidget(universesTab);

    auto* grid = new QGridLayout;
    auto* labelLabel = new QLabel(tr("Label"), this);
    labelLabel->setObjectName(QStringLiteral("labelLabel"));
    grid->addWidget(labelLabel, 0, 0);
    auto* layoutLabel = new QHBoxLayout;
    layoutLabel->setObjectName(QStringLiteral("layoutLabel"));
    editLabel = new QLineEdit(this);
    editLabel->setObjectName(QStringLiteral("editLabel"));
    editLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    editLabel->setMinimumWidth(250);
    layoutLabel->addWidget(editLabel);
    layoutLabel->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(layoutLabel, 0, 1);
    layout->addLayout(grid);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("lineHor2"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    auto* status = new QHBoxLayout;
    labelStatus = new QLabel(tr("Status: Active"), this);
    labelStatus->setObjectName(QStringLiteral("labelStatus"));
    QFont bold = labelStatus->font();
    bold.setBold(true);
    labelStatus->setFont(bold);
    labelChannelsReceived = new QLabel(this);
    labelChannelsReceived->setObjectName(QStringLiteral("labelChannelsReceived"));
    labelRefreshRate = new QLabel(tr("Refresh Rate:"), this);
    labelRefreshRate->setObjectName(QStringLiteral("labelRefreshRate"));
    status->addWidget(labelStatus);
    status->addWidget(labelChannelsReceived);
    status->addWidget(labelRefreshRate);
    layout->addLayout(status);
    auto* channels = new QLabel(tr("Channels"), this);
    channels->setObjectName(QStringLiteral("label_8"));
    channels->setFont(font);
    layout->addWidget(channels);

    scrollAreaChannels = new QScrollArea(this);
    scrollAreaChannels->setObjectName(QStringLiteral("scrollAreaChannels"));
    scrollAreaChannels->setWidgetResizable(true);
    // The selectors here and below match by object name, so renaming either widget drops its
    // styling.
    scrollAreaChannels->setStyleSheet(QStringLiteral("QScrollArea#scrollAreaChannels {\nborder: 2px inset #101010;\n"
                                                     "border-radius: 20px;\npadding: 15px;\nbackground-color: #151520;\n}"));
    scrollAreaChannelsContents = new QWidget;
    scrollAreaChannelsContents->setObjectName(QStringLiteral("scrollAreaChannelsContents"));
    scrollAreaChannelsContents->setGeometry(0, 0, 939, 312);
    scrollAreaChannelsContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaChannelsContents {\nbackground: transparent;\n}"));
    scrollAreaChannels->setWidget(scrollAreaChannelsContents);
    layout->addWidget(scrollAreaChannels, 1);
}

// Null when there is no tab (index -1), when the index is past the last child, which can happen
// because updateTab adds tabs but removes none, or when the child is not a UniverseInfo.
KX::UniverseInfo* SettingsPageProjectorUniverse::currentUniverse() const
{
    const int i = universesTab->currentIndex();
    if (i < 0 || unsigned(i) >= settingsItem->childCount())
        return nullptr;
    return dynamic_cast<KX::UniverseInfo*>(settingsItem->child(unsigned(i)));
}

// An interval of 0 stands for "not known" and gives dashes instead of a division by zero; 25 ms
// gives 1000 / 25 = "40.0 Hz (25 ms)".
QString SettingsPageProjectorUniverse::refreshRateText(unsigned intervalMs)
{
    if (intervalMs == 0)
        return tr("Refresh Rate: - Hz (- ms)");
    return tr("Refresh Rate: %1 Hz (%2 ms)").arg(1000.0 / intervalMs, 0, 'f', 1).arg(intervalMs);
}

void SettingsPageProjectorUniverse::updateTab(unsigned i)
{
    // Fills up with empty tabs until index i exists, so the same call serves both for building and
    // for updating.
    while (unsigned(universesTab->count()) <= i)
        universesTab->addTab(QString());
    KX::ShowFileItem* child = settingsItem->child(i);
    if (!child)
        return;
    if (m_model)
        universesTab->setTabIcon(int(i), m_model->data(m_model->indexOfItem(child), Qt::DecorationRole).value<QIcon>());
    const std::string& name = child->name();
    QString text = QString::fromStdString(name);
    // These two names are translated for display; other names appear as stored. The item's own
    // name is not changed.
    if (name == "DMX Input")
        text = tr("DMX Input");
    else if (name == "DMX Output")
        text = tr("DMX Output");
    universesTab->setTabText(int(i), text);
}

// Ignores its argument and asks the tab bar for the current universe. When no port is found, the
// page stays without one and updateChannels reports it as inactive.
void SettingsPageProjectorUniverse::universeChanged(int)
{
    rebuildChannels();
    updateUniverseInfo();
    closePort();
    KX::UniverseInfo* universe = currentUniverse();
    KX::DeviceRegistry* registry = KX::DeviceRegistry::instance();
    KX::DmxDevice* port = universe && registry ? registry->findDmxDevice(universe->portName()) : nullptr;
    if (!port)
        return;
    port->open();
    m_port = port;
    m_portIsInput = universe->isInput();
    m_watch = std::make_unique<DmxPortWatch>();
    port->addListener(m_watch.get());
}

// Undoes universeChanged in reverse: the listener comes off while m_watch still exists, then the
// port is closed. Does nothing without a port, so it can be called repeatedly.
void SettingsPageProjectorUniverse::closePort()
{
    if (!m_port)
        return;
    m_port->removeListener(m_watch.get());
    m_port->close();
    m_port = nullptr;
    m_watch.reset();
}

// Refreshes tabs, cells and label but leaves the open port and its watch alone.
void SettingsPageProjectorUniverse::reload()
{
    for (unsigned i = 0; i < settingsItem->childCount(); ++i)
        updateTab(i);
    rebuildChannels();
    updateUniverseInfo();
}

void SettingsPageProjectorUniverse::rebuildChannels()
{
    auto* grid = qobject_cast<QGridLayout*>(scrollAreaChannelsContents->layout());
    if (!grid)
        grid = new QGridLayout(scrollAreaChannelsContents);
    // Deleted at once rather than later, so that no old cell can paint with a channel number
    // beyond the new state. Deleting a widget also takes it out of the grid, which is reused.
    for (ChannelLabel* cell : m_cells)
        delete cell;
    m_cells.clear();
    KX::UniverseInfo* universe = currentUniverse();
    // A negative channel count is treated as none, since it is used as a size below.
    const int count = universe ? std::max(universe->channelCount(), 0) : 0;
    m_state.reset(count);
    m_cells.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        auto* cell = new ChannelLabel(this, i, scrollAreaChannelsContents);
        m_cells.push_back(cell);
        // Fills row by row: with 16 cells per row, channel index 17 goes to row 1, column 1.
        grid->addWidget(cell, i / CellsPerRow, i % CellsPerRow);
    }
    // Has to come last: the refresh returns channel indexes that are looked up in m_cells.
    updateChannels();
}

void SettingsPageProjectorUniverse::updateUniverseInfo()
{
    labelRefreshRate->setText(refreshRateText(0));
    KX::UniverseInfo* universe = currentUniverse();
    editLabel->setText(universe ? QString::fromStdString(universe->label()) : QString());
}

void SettingsPageProjectorUniverse::updateChannels()
{
    KX::UniverseInfo* universe = currentUniverse();
    // Without a current universe the direction remembered from the last opened port decides the
    // wording.
    const bool input = universe ? universe->isInput() : m_portIsInput;
    const int channels = universe ? universe->channelCount() : 0;
    // Input ports count as active while universes arrive; an output port while it is open.
    bool active = false;
    if (m_port)
        active = input ? (m_watch && m_watch->receivedRecently()) : m_port->isOpen();
    // An active state implies a port, so m_port is not null here.
    const int received = active ? m_port->channelCount() : 0;
    labelChannelsReceived->setText(input ? tr("Channels Received: %1 of %2 ").arg(received).arg(channels)
                                         : tr("Channels Transmitted: %1 of %2 ").arg(received).arg(channels));
    if (active) {
        labelStatus->setText(tr("Status: Active"));
        // The interval is measured by the watch on incoming data, so an output shows dashes even
        // while it is active.
        labelRefreshRate->setText(refreshRateText(input && m_watch ? m_watch->refreshInterval() : 0));
    } else {
        labelStatus->setText(input ? tr("Status: No Signal") : tr("Status: Not Active"));
        labelRefreshRate->setText(refreshRateText(0));
    }
    // Also runs when inactive, and m_port may then be null. m_repaint is a member so that its
    // storage is reused from tick to tick.
    m_state.refresh(m_port, active, m_repaint);
    for (int i : m_repaint)
        m_cells[size_t(i)]->update();
}

// Runs when editing finishes, by Enter or loss of focus, not on each keystroke.
void SettingsPageProjectorUniverse::updateName()
{
    if (KX::UniverseInfo* universe = currentUniverse())
        universe->setLabel(editLabel->text().toStdString());
}

void SettingsPageProjectorUniverse::showEvent(QShowEvent* event)
{
    SettingsPage::showEvent(event);
    m_timer.start();
}

// Stops the refresh only; the port stays open until the tab changes or the page is destroyed.
void SettingsPageProjectorUniverse::hideEvent(QHideEvent* event)
{
    m_timer.stop();
    SettingsPage::hideEvent(event);
}

} // namespace Settings
