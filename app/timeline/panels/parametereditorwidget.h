#pragma once

#include "app/showtree/heldedit.h"
#include "app/timeline/panels/parameterswidget.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QToolButton;
class ShowFileModel;

namespace KX {
class Parameter;
class ShowFileItem;
} // namespace KX

namespace TimeLine {

class ParameterEditorOutputWidget;
class ParameterEditorWaveFormWidget;

// The tab that edits one parameter curve: where its value comes from (a constant, a waveform
// between a start and an end value, or a drawn path), how that source is laid over the item's
// time, how it fans out, and which show variable drives it. The two curve views edit the same
// parameter through this editor. Every control edit and every mouse gesture of the curve views is
// one undo step, recorded when the edit is finished or the mouse released. Main thread only.
class ParameterEditorWidget : public ParametersWidget
{
    Q_OBJECT

  public:
    ParameterEditorWidget(KX::Parameter* parameter, ShowFileModel* model, QWidget* parent = nullptr);
    ~ParameterEditorWidget() override;

    // Clears the box and lists the 33 waveforms with their numbers as Qt::UserRole data.
    static void fillWaveformComboBox(QComboBox* box);

    void setItem(KX::ShowFileItem* item) override;
    void refresh() override;
    void playheadChanged() override;

    KX::Parameter* parameter() const { return m_parameter; }

    // --- For the curve views ---
    // Copies the parameter as the state before a change, unless a copy is pending already.
    void beginParameterChange();
    bool hasPendingChange() const { return m_pending != nullptr; }
    // Records the pending copy as one step; forgets it.
    void commitParameterChange(const QString& text);
    // The same for a mouse gesture of the source view, which records nothing when the source
    // (its kind, values and path) ends as it began.
    void commitSourceChange(const QString& text);
    void selectPathPoint(int index);
    int currentPathSegmentType() const;
    void setStartValue(double v);
    void setEndValue(double v);
    void setRepetition(double v);
    void setShift(double v);
    void setSampling(int n);
    double repetition() const;
    double shift() const;
    int sampling() const;
    void stepWaveformType(int n);
    void stepRepetitionMode(int n);
    void stepPathSegmentType(int n);
    void stepConstantValue(int n);
    double grabTolerance() const { return m_grabTolerance; }

    // --- The form, for the views and tests ---
    ParameterEditorWaveFormWidget* waveFormWidget() const { return m_waveForm; }
    ParameterEditorOutputWidget* outputWidget() const { return m_output; }
    QTabWidget* sourceTabs() const { return m_tabs; }
    QDoubleSpinBox* constantBox() const { return m_constant; }
    QComboBox* waveformCombo() const { return m_waveformType; }
    QDoubleSpinBox* startBox() const { return m_start; }
    QDoubleSpinBox* endBox() const { return m_end; }
    QCheckBox* smoothBox() const { return m_smooth; }
    QToolButton* resetButton() const { return m_reset; }
    QComboBox* segmentTypeCombo() const { return m_segmentType; }
    QDoubleSpinBox* segmentPositionBox() const { return m_segmentPosition; }
    QDoubleSpinBox* segmentValueBox() const { return m_segmentValue; }
    QToolButton* adjustRangeButton() const { return m_adjustRange; }
    QSpinBox* samplesBox() const { return m_samples; }
    QDoubleSpinBox* repetitionsBox() const { return m_repetitions; }
    QComboBox* repetitionModeCombo() const { return m_repetitionMode; }
    QDoubleSpinBox* shiftBox() const { return m_shift; }
    QComboBox* fanTypeCombo() const { return m_fanType; }
    QDoubleSpinBox* fanShiftBox() const { return m_fanShift; }
    QComboBox* variableCombo() const { return m_variable; }
    QToolButton* addVariableButton() const { return m_addVariable; }

  public slots:
    void valuesChanged();
    void pathSegmentInputChange();
    void clearPath();
    void addVariable();
    void updateVariableComboBox();
    void variableChanged();
    void changeParameterRange();

  private:
    static bool sameSource(const KX::Parameter& a, const KX::Parameter& b);
    void buildForm();
    void applyParameterRange();
    void updateFromParameter();
    void enablePathControls(int index);
    // The parameter's show and its variables folder; null when there is none.
    KX::ShowFileItem* variablesFolder() const;
    void repaintViews();

    KX::Parameter* m_parameter;
    ShowFileModel* m_model;
    std::unique_ptr<KX::ShowFileItem> m_pending;
    HeldEdit m_held;
    double m_grabTolerance = 1.0;
    int m_rememberedTab = -1;
    bool m_updating = false;
    bool m_pathUpdating = false;

    ParameterEditorWaveFormWidget* m_waveForm = nullptr;
    ParameterEditorOutputWidget* m_output = nullptr;
    QTabWidget* m_tabs = nullptr;
    QDoubleSpinBox* m_constant = nullptr;
    QComboBox* m_waveformType = nullptr;
    QDoubleSpinBox* m_start = nullptr;
    QDoubleSpinBox* m_end = nullptr;
    QCheckBox* m_smooth = nullptr;
    QToolButton* m_reset = nullptr;
    QComboBox* m_segmentType = nullptr;
    QDoubleSpinBox* m_segmentPosition = nullptr;
    QDoubleSpinBox* m_segmentValue = nullptr;
    QToolButton* m_adjustRange = nullptr;
    QSpinBox* m_samples = nullptr;
    QDoubleSpinBox* m_repetitions = nullptr;
    QComboBox* m_repetitionMode = nullptr;
    QDoubleSpinBox* m_shift = nullptr;
    QComboBox* m_fanType = nullptr;
    QDoubleSpinBox* m_fanShift = nullptr;
    QComboBox* m_variable = nullptr;
    QToolButton* m_addVariable = nullptr;
    QLineEdit* m_currentValue = nullptr;
};

} // namespace TimeLine
