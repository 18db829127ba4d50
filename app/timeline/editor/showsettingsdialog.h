#pragma once

#include <QCoreApplication>
#include <QDialog>

class QButtonGroup;
class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTextEdit;
class QTimeEdit;
class QWidget;

namespace KX {
class Act;
class Show;
} // namespace KX

namespace TimeLine {

// The settings dialog's form, built in code: every widget under its object name, with the texts
// of the "ShowSettingsDialog" translation context.
struct ShowSettingsDialogForm
{
    Q_DECLARE_TR_FUNCTIONS(ShowSettingsDialog)

  public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QTabWidget* tabWidgetSettings = nullptr;
    QWidget* tabInfo = nullptr;
    QLabel* labelTitle = nullptr;
    QLineEdit* lineEditTitle = nullptr;
    QLabel* labelAuthor = nullptr;
    QLineEdit* lineEditAuthor = nullptr;
    QLabel* labelInfo = nullptr;
    QTextEdit* textEditInfo = nullptr;
    QWidget* tabSettings = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* labelShowDuration = nullptr;
    QTimeEdit* timeEditShowDuration = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QLabel* labelShowAudio = nullptr;
    QComboBox* comboBoxShowAudio = nullptr;
    QWidget* tab = nullptr;
    QRadioButton* radioButtonTimeGrid = nullptr;
    QTimeEdit* timeEditTimeGrid = nullptr;
    QRadioButton* radioButtonMeasureGrid = nullptr;
    QDoubleSpinBox* doubleSpinBoxBpm = nullptr;
    QLabel* labelMeasure = nullptr;
    QSpinBox* spinBoxMeasureDenominator = nullptr;
    QLabel* label = nullptr;
    QSpinBox* spinBoxMeasureDivisor = nullptr;
    QLabel* labelGridOffset = nullptr;
    QDoubleSpinBox* doubleSpinBoxGridOffset = nullptr;
    QButtonGroup* buttonGroupGridType = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
};

// The modal "Composition Settings" dialog. On acceptance it writes title, author, info, duration,
// main audio and grid into the act and its show, as one undo step when anything changed; each
// write's change notification reaches the show tree model through the items. Cancel writes
// nothing. The info
// text is document HTML: it loads no resource but the program's own and inline data.
class ShowSettingsDialog : public QDialog
{
    Q_OBJECT

  public:
    ShowSettingsDialog(QWidget* parent, KX::Act* act);

    const ShowSettingsDialogForm& form() const { return m_form; }

  public slots:
    void accept() override;
    void reject() override;
    void measureDivisorChanged(int value);
    void gridTypeChanged();

  private:
    void fillFromAct();
    void writeToAct();
    KX::Show* show() const;

    ShowSettingsDialogForm m_form;
    KX::Act* m_act = nullptr;
    double m_shownTempo = 0.0;
    double m_shownGridOffset = 0.0;
    QString m_shownInfo;
};

} // namespace TimeLine
