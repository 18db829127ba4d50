#pragma once

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTextEdit;
class QTimeEdit;

namespace KX {
class Act;
class Show;
} // namespace KX

namespace TimeLine {

// The modal "Composition Settings" dialog. On acceptance it writes title, author, info, duration,
// main audio and grid straight into the act and its show (no undo step); each write's change
// notification reaches the show tree model through the items. Cancel writes nothing.
class ShowSettingsDialog : public QDialog
{
    Q_OBJECT

  public:
    ShowSettingsDialog(QWidget* parent, KX::Act* act);

    void accept() override;

  private slots:
    void measureDivisorChanged(int value);
    void gridTypeChanged();

  private:
    void buildForm();
    void fillFromAct();
    KX::Show* show() const;

    KX::Act* m_act = nullptr;
    QTabWidget* m_tabs = nullptr;
    QLineEdit* m_title = nullptr;
    QLineEdit* m_author = nullptr;
    QTextEdit* m_info = nullptr;
    QTimeEdit* m_duration = nullptr;
    QComboBox* m_audio = nullptr;
    QButtonGroup* m_gridType = nullptr;
    QRadioButton* m_timeGrid = nullptr;
    QRadioButton* m_measureGrid = nullptr;
    QTimeEdit* m_gridStep = nullptr;
    QDoubleSpinBox* m_tempo = nullptr;
    QSpinBox* m_measureNumerator = nullptr;
    QSpinBox* m_measureDivisor = nullptr;
    QDoubleSpinBox* m_gridOffset = nullptr;
};

} // namespace TimeLine
