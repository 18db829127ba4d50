#pragma once

#include <QDialog>

#include <cstdint>
#include <string>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QTimeEdit;

namespace KX {
class TimeCodeController;
} // namespace KX

namespace TimeLine {

// The modal timecode settings dialog: rate and offset, the source with its input device, and the
// outputs with their devices. Every change goes to the controller at once; OK keeps it, Cancel
// puts back what the controller had when the dialog opened. Device lists come from the process's
// MIDI and audio registries (empty without them).
class TimeCodeSettingsDialog : public QDialog
{
    Q_OBJECT

  public:
    // controller: the application's; null shows the dialog with every control disabled.
    TimeCodeSettingsDialog(QWidget* parent, KX::TimeCodeController* controller);

    // Why no LTC goes out although "Send LTC" is on; empty while it goes out or is off. `brief`
    // for a status bar.
    static QString ltcOutputText(const KX::TimeCodeController& controller, bool brief);

  public slots:
    void reject() override;

  private slots:
    void timeCodeOffsetChanged();
    void sourceChanged(int source);
    void timeCodeTypeChanged(int index);
    void mtcInDeviceChanged(int index);
    void mtcOutDeviceChanged(int index);
    void ltcInDeviceChanged(int index);
    void ltcOutDeviceChanged(int index);

  private:
    void buildForm();
    void fillFromController();
    void showLtcOutputState();

    // What Cancel puts back.
    struct Opening
    {
        int32_t mode = 0;
        int64_t offset = 0;
        int32_t source = 0;
        bool sendMTC = false;
        bool sendLTC = false;
        bool sendArtNetTC = false;
        std::string mtcIn, mtcOut, ltcIn, ltcOut;
    };

    KX::TimeCodeController* m_controller = nullptr;
    Opening m_opening;
    QComboBox* m_rate = nullptr;
    QTimeEdit* m_offset = nullptr;
    QButtonGroup* m_sources = nullptr;
    QRadioButton* m_sourceButtons[5] = {};
    QComboBox* m_mtcIn = nullptr;
    QComboBox* m_ltcIn = nullptr;
    QCheckBox* m_mtcOut = nullptr;
    QComboBox* m_mtcOutDevice = nullptr;
    QCheckBox* m_ltcOut = nullptr;
    QComboBox* m_ltcOutDevice = nullptr;
    QCheckBox* m_artNetOut = nullptr;
    QLabel* m_ltcOutState = nullptr;
};

} // namespace TimeLine
