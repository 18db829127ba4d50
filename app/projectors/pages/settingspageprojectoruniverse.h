#pragma once

#include "app/projectors/pages/dmxmonitorstate.h"
#include "app/projectors/pages/settingspage.h"

#include <QTimer>

#include <memory>

#include <vector>

class QLabel;
class QLineEdit;
class QScrollArea;
class QTabBar;
class ShowFileModel;

namespace KX {
class DmxDevice;
class UniverseInfo;
} // namespace KX

namespace Settings {

class SettingsPageProjectorUniverse;

// One channel cell of the DMX monitor; its value and flash level are the page's.
class ChannelLabel : public QWidget
{
    Q_OBJECT

  public:
    ChannelLabel(SettingsPageProjectorUniverse* page, int channel, QWidget* parent);
    const int channel;

    static QString toolTipText(int channel, int value);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    SettingsPageProjectorUniverse* m_page;
};

// The "DMX Monitor" page: one tab per DMX port of the projector's device, the port's status and
// refresh rate and one cell per channel that flashes when its value changes; the universe's
// label is edited here. Holds the projector's Universes folder. Refreshes every 10 ms while it
// is shown. Main thread only.
class SettingsPageProjectorUniverse : public SettingsPage
{
    Q_OBJECT

  public:
    static constexpr int RefreshMs = 10;
    static constexpr int CellsPerRow = 16;

    SettingsPageProjectorUniverse(QWidget* parent, KX::ShowFileItem* universes, ShowFileModel* model);
    ~SettingsPageProjectorUniverse() override;

    // The universe of the current tab, or null.
    KX::UniverseInfo* currentUniverse() const;
    KX::DmxDevice* currentPort() const { return m_port; }
    const std::vector<ChannelLabel*>& cells() const { return m_cells; }
    const DmxMonitorState& state() const { return m_state; }
    bool refreshing() const { return m_timer.isActive(); }

    static QString refreshRateText(unsigned intervalMs);

    QTabBar* universesTab = nullptr;
    QLineEdit* editLabel = nullptr;
    QLabel* labelStatus = nullptr;
    QLabel* labelChannelsReceived = nullptr;
    QLabel* labelRefreshRate = nullptr;
    QScrollArea* scrollAreaChannels = nullptr;
    QWidget* scrollAreaChannelsContents = nullptr;

    void reload() override;

  public slots:
    void updateName();
    void updateChannels();
    void updateTab(unsigned i);
    void universeChanged(int unused);

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void setupUi();
    void rebuildChannels();
    void updateUniverseInfo();
    void closePort();

    ShowFileModel* m_model;
    KX::DmxDevice* m_port = nullptr;
    bool m_portIsInput = false;
    // Listens to the current port; a new one per port.
    std::unique_ptr<DmxPortWatch> m_watch;
    DmxMonitorState m_state;
    std::vector<ChannelLabel*> m_cells;
    std::vector<int> m_repaint;
    QTimer m_timer;

    friend class ChannelLabel;
};

} // namespace Settings
