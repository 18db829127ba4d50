#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace KX {
namespace ArtNet {
class ArtNetNode;
class ArtNetSettings;
} // namespace ArtNet
} // namespace KX

// Edits the running Art-Net node's settings live: every change is applied to the node at once,
// which re-binds or closes its socket and announces itself with a poll reply. OK keeps what was
// applied; Cancel puts back the settings (and the Node switch) the node had when the dialog
// opened. While the dialog is open, an ArtAddress or ArtInput that the node accepts from the
// network shows in the fields through the node's settingsChanged.
class ArtNetSettingsDialog : public QDialog
{
    Q_OBJECT

  public:
    // The node is not owned and outlives the dialog.
    ArtNetSettingsDialog(KX::ArtNet::ArtNetNode& node, QWidget* parent = nullptr);
    ~ArtNetSettingsDialog() override;

    // What the user must know of the node's port: empty while it listens on the Art-Net port
    // (or is off); else that another program holds the port and input is off. `brief` for a
    // status bar.
    static QString portStateText(const KX::ArtNet::ArtNetNode& node, bool brief);

  public slots:
    void setSettings();
    void showPortState();
    void updateSettings();
    void reject() override;

  private:
    void buildForm();
    void showSettings(const KX::ArtNet::ArtNetSettings& settings);
    void readSettings(KX::ArtNet::ArtNetSettings& settings) const;

    KX::ArtNet::ArtNetNode& m_node;
    // The node's settings when the dialog opened, and whether the dialog has changed them since.
    std::unique_ptr<KX::ArtNet::ArtNetSettings> m_opening;
    bool m_applied = false;
    // Keeps filling the form from writing the half-filled form back, and the reverse.
    bool m_updating = false;
    QGroupBox* m_nodeBox = nullptr;
    QLineEdit* m_shortName = nullptr;
    QLineEdit* m_longName = nullptr;
    QSpinBox* m_net = nullptr;
    QSpinBox* m_subNet = nullptr;
    QSpinBox* m_inputs[4] = {};
    QSpinBox* m_outputs[4] = {};
    QCheckBox* m_enables[4] = {};
    QLabel* m_portState = nullptr;
};
