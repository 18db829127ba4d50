#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace KX {
class Act;
class Show;
} // namespace KX

class ShowFileModel;

namespace TimeLine {

// The modal "Composition Settings" dialog. On acceptance it writes title, author, info, duration,
// sound track and grid settings straight into the act and its show (no undo), and reports the
// changes through the model when one is given.
class ShowSettingsDialog : public QDialog
{
    Q_OBJECT

  public:
    ShowSettingsDialog(QWidget* parent, KX::Act* act, ShowFileModel* model = nullptr);

    // --- Widgets, for tests that fill them in ---
    QLineEdit* titleEdit() const { return m_title; }
    QLineEdit* authorEdit() const { return m_author; }
    QPlainTextEdit* infoEdit() const { return m_info; }
    QDoubleSpinBox* durationEdit() const { return m_duration; }
    QComboBox* soundTrackBox() const { return m_soundTrack; }
    QDoubleSpinBox* gridEdit() const { return m_grid; }
    QDoubleSpinBox* gridOffsetEdit() const { return m_gridOffset; }
    QCheckBox* measureGridBox() const { return m_measureGrid; }
    QDoubleSpinBox* tempoEdit() const { return m_tempo; }
    QSpinBox* measureDenominatorEdit() const { return m_measureDenominator; }
    QSpinBox* measureDivisorEdit() const { return m_measureDivisor; }

    void accept() override;

  private:
    void fillFromAct();
    void writeToAct();

    KX::Act* m_act = nullptr;
    ShowFileModel* m_model = nullptr;
    QLineEdit* m_title = nullptr;
    QLineEdit* m_author = nullptr;
    QPlainTextEdit* m_info = nullptr;
    QDoubleSpinBox* m_duration = nullptr;
    QComboBox* m_soundTrack = nullptr;
    QDoubleSpinBox* m_grid = nullptr;
    QDoubleSpinBox* m_gridOffset = nullptr;
    QCheckBox* m_measureGrid = nullptr;
    QDoubleSpinBox* m_tempo = nullptr;
    QSpinBox* m_measureDenominator = nullptr;
    QSpinBox* m_measureDivisor = nullptr;
};

} // namespace TimeLine
