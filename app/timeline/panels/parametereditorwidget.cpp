/*
 * Builds the parameter form and keeps its fields and one KX::Parameter in step. Loading runs
 * through updateFromParameter, and most control signals run through valuesChanged, which compares
 * fields with the parameter and stores the differences; both set m_updating, so neither sets off
 * the other. An edit is bracketed by beginParameterChange, which clones the parameter as the
 * earlier state, and commitParameterChange, which hands that clone on as one undo step. The
 * selected path point has fields with a slot and a flag of their own, m_pathUpdating. The waveform
 * view uses the same pending clone, so a whole drag is one step.
 */
#include "app/timeline/panels/parametereditorwidget.h"

#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"
#include "app/timeline/panels/parametereditoroutputwidget.h"
#include "app/timeline/panels/parametereditorwaveformwidget.h"
#include "app/timeline/panels/parameterrangedialog.h"
#include "app/widgets/fieldrefresh.h"
#include "app/widgets/waveformcombo.h"
#include "engine/effects/parameter.h"
#include "engine/model/typeids.h"
#include "engine/model/variable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace TimeLine {

namespace {

// Repeat mode stored for each row of the repetition-mode list.
constexpr uint32_t kRepeatModeOfRow[] = {KX::ParameterCurve::RepeatNone, KX::ParameterCurve::RepeatRestart,
                                         KX::ParameterCurve::RepeatReflect, KX::ParameterCurve::RepeatPad};
// Stored by valuesChanged when the repetition list has no current row, which is how
// updateFromParameter shows a mode that is not in the table.
constexpr uint32_t kDefaultRepeatMode = KX::ParameterCurve::RepeatRestart;
// Used for a new point when the segment list has no current row, as after the last point of the
// path was selected.
constexpr int kDefaultSegmentType = 2;
// Ranges narrower than this are refused by the range dialog.
constexpr double kNarrowestRange = 0.001;

// The context has no namespace in it, so strings passed here must be marked with QT_TRANSLATE_NOOP
// under exactly this context to be found.
QString formText(const char* text)
{
    return QCoreApplication::translate("ParameterEditorWidget", text);
}

QLabel* label(QWidget* parent, const char* name, const char* text, const char* style = nullptr)
{
    auto* l = new QLabel(formText(text), parent);
    l->setObjectName(QLatin1String(name));
    if (style)
        l->setStyleSheet(QLatin1String(style));
    return l;
}

QDoubleSpinBox* valueBox(QWidget* parent, const char* name)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setFixedSize(80, 20);
    box->setDecimals(2);
    // A typed value is one step when it is finished, not one per key.
    box->setKeyboardTracking(false);
    return box;
}

// The box shows percent while the parameter holds a fraction, so code that loads or reads it
// converts: 0.25 is shown as 25%.
QDoubleSpinBox* percentBox(QWidget* parent, const char* name, double minimum, double maximum, double step)
{
    QDoubleSpinBox* box = valueBox(parent, name);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setSuffix(QStringLiteral("%"));
    return box;
}

QGroupBox* group(QWidget* parent, const char* name, const char* title)
{
    auto* g = new QGroupBox(formText(title), parent);
    g->setObjectName(QLatin1String(name));
    return g;
}

QFrame* verticalLine(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

int repeatModeRow(uint32_t mode)
{
    for (int row = 0; row < 4; ++row)
        if (kRepeatModeOfRow[row] == mode)
            return row;
    return -1;
}

// (row + n) modulo the count; a negative remainder selects the last row.
void stepRows(QComboBox* box, int n)
{
    const int count = box->count();
    if (count == 0)
        return;
    // C++ keeps the sign of the dividend: from row 0 of 4, a step of -1 gives -1 and so row 3, and
    // from row 3 a step of 1 gives 0. Setting the row emits the list's change signal, which is
    // what stores the edit.
    int row = (box->currentIndex() + n) % count;
    if (row < 0)
        row = count - 1;
    box->setCurrentIndex(row);
}

// A variable name the show's naming accepts: "#" at the start addresses a child by its index.
bool acceptableVariableName(const QString& name)
{
    return !name.isEmpty() && !name.startsWith(QLatin1Char('#'));
}

} // namespace

ParameterEditorWidget::ParameterEditorWidget(KX::Parameter* parameter, ShowFileModel* model, QWidget* parent)
    : ParametersWidget(parent), m_parameter(parameter), m_model(model)
{
    // The widgets have to exist before anything else here, and the lists are filled before the
    // signals are connected, so filling them cannot reach a slot.
    buildForm();
    m_waveForm->setEditor(this);
    m_output->setEditor(this);
    if (m_parameter)
        setWindowTitle(ShowFileModel::parameterDisplayName(QString::fromStdString(m_parameter->name())));
    fillWaveformComboBox(m_waveformType);
    fillWaveformComboBox(m_segmentType);
    // Only the segment list gets this extra row. Rows are looked up by their data, so putting it
    // at row 1 does not disturb the others.
    m_segmentType->insertItem(1, QIcon(), QCoreApplication::translate("TimeLine::ParameterEditorWidget", "Cubic"),
                              int(KX::ParameterPoint::Curve));

    // One slot serves these controls because valuesChanged finds what changed by comparing; it
    // needs neither the sender nor the signal's argument.
    const auto toValues = [this](auto* sender, auto signal) { connect(sender, signal, this, &ParameterEditorWidget::valuesChanged); };
    const auto doubleChanged = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    for (QDoubleSpinBox* box : {m_constant, m_start, m_end, m_repetitions, m_shift, m_fanShift})
        toValues(box, doubleChanged);
    toValues(m_samples, QOverload<int>::of(&QSpinBox::valueChanged));
    toValues(m_smooth, &QCheckBox::toggled);
    toValues(m_tabs, &QTabWidget::currentChanged);
    for (QComboBox* box : {m_waveformType, m_repetitionMode, m_fanType})
        toValues(box, indexChanged);
    // The segment fields describe the point selected in the waveform view, not the parameter as a
    // whole, and so have a slot of their own.
    connect(m_segmentPosition, doubleChanged, this, &ParameterEditorWidget::pathSegmentInputChange);
    connect(m_segmentValue, doubleChanged, this, &ParameterEditorWidget::pathSegmentInputChange);
    connect(m_segmentType, indexChanged, this, &ParameterEditorWidget::pathSegmentInputChange);
    connect(m_reset, &QToolButton::clicked, this, &ParameterEditorWidget::clearPath);
    connect(m_addVariable, &QToolButton::clicked, this, &ParameterEditorWidget::addVariable);
    connect(m_variable, indexChanged, this, &ParameterEditorWidget::variableChanged);
    connect(m_adjustRange, &QToolButton::clicked, this, &ParameterEditorWidget::changeParameterRange);

    // Ranges first, since a spin box clamps what it is given; this call then loads the values. The
    // variable list is still empty at that point and is filled and set by the next call.
    applyParameterRange();
    updateVariableComboBox();
    enablePathControls(-1);
}

ParameterEditorWidget::~ParameterEditorWidget() = default;

void ParameterEditorWidget::buildForm()
{
    setObjectName(QStringLiteral("ParameterEditorWidget"));
    setWindowIcon(QIcon(QStringLiteral(":/res/parameter.svg")));
    auto* layout = new QVBoxLayout(this);

    // Source waveform or path.
    QGroupBox* source = group(this, "groupBoxAnimationSource", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Source Waveform or Path"));
    auto* sourceRow = new QHBoxLayout(source);
    m_waveForm = new ParameterEditorWaveFormWidget(source);
    m_waveForm->setObjectName(QStringLiteral("waveFormWidget"));
    m_waveForm->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_waveForm->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_waveForm->setMinimumSize(120, 100);
    sourceRow->addWidget(m_waveForm, 1);
    sourceRow->addWidget(verticalLine(source, "lineAnimationSource"));
    auto* sourceControls = new QVBoxLayout;
    // The page order is part of the logic: page index plus one is the parameter's source kind, so
    // constant, waveform and path must stay in this order.
    m_tabs = new QTabWidget(source);
    m_tabs->setObjectName(QStringLiteral("tabWidgetAnimationType"));
    m_tabs->setFixedSize(250, 215);
    m_tabs->setUsesScrollButtons(false);
    m_tabs->setMovable(false);

    auto* constantPage = new QWidget(m_tabs);
    constantPage->setObjectName(QStringLiteral("tabConstantValue"));
    auto* constantLayout = new QVBoxLayout(constantPage);
    QGroupBox* constantGroup = group(constantPage, "groupBoxConstantValues", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Value"));
    auto* constantGrid = new QGridLayout(constantGroup);
    // Green for the start or constant value and red for the end match the level lines drawn in the
    // waveform view.
    constantGrid->addWidget(label(constantGroup, "labelConstantValue", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Constant"), "color: green;"), 0, 0);
    m_constant = valueBox(constantGroup, "doubleSpinBoxConstantValue");
    constantGrid->addWidget(m_constant, 0, 1);
    constantLayout->addWidget(constantGroup);
    constantLayout->addStretch(1);
    m_tabs->addTab(constantPage, formText(QT_TRANSLATE_NOOP("ParameterEditorWidget", "&Constant")));

    auto* waveformPage = new QWidget(m_tabs);
    waveformPage->setObjectName(QStringLiteral("tabWaveform"));
    auto* waveformLayout = new QVBoxLayout(waveformPage);
    QGroupBox* waveformGroup = group(waveformPage, "groupBoxWaveform", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Waveform"));
    auto* waveformGrid = new QGridLayout(waveformGroup);
    waveformGrid->addWidget(label(waveformGroup, "labelWaveformType", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Waveform Type")), 0, 0);
    m_waveformType = new QComboBox(waveformGroup);
    m_waveformType->setObjectName(QStringLiteral("comboBoxWaveformType"));
    m_waveformType->setFixedHeight(20);
    waveformGrid->addWidget(m_waveformType, 0, 1);
    QGroupBox* valuesGroup = group(waveformPage, "groupBoxWaveformValues", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Values"));
    auto* valuesGrid = new QGridLayout(valuesGroup);
    valuesGrid->addWidget(label(valuesGroup, "labelStartValue", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Start"), "color: green;"), 0, 0);
    m_start = valueBox(valuesGroup, "doubleSpinBoxStartValue");
    valuesGrid->addWidget(m_start, 0, 1);
    valuesGrid->addWidget(label(valuesGroup, "labelEndValue", QT_TRANSLATE_NOOP("ParameterEditorWidget", "End"), "color: red;"), 1, 0);
    m_end = valueBox(valuesGroup, "doubleSpinBoxEndValue");
    valuesGrid->addWidget(m_end, 1, 1);
    waveformLayout->addWidget(waveformGroup);
    waveformLayout->addWidget(valuesGroup);
    waveformLayout->addStretch(1);
    m_tabs->addTab(waveformPage, formText(QT_TRANSLATE_NOOP("ParameterEditorWidget", "&Waveform")));

    auto* pathPage = new QWidget(m_tabs);
    pathPage->setObjectName(QStringLiteral("tabPath"));
    auto* pathLayout = new QVBoxLayout(pathPage);
    QGroupBox* pathGroup = group(pathPage, "groupBoxPath", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Path"));
    auto* pathRow = new QHBoxLayout(pathGroup);
    m_smooth = new QCheckBox(formText(QT_TRANSLATE_NOOP("ParameterEditorWidget", "smooth curves")), pathGroup);
    m_smooth->setObjectName(QStringLiteral("checkBoxSmoothCurves"));
    m_reset = new QToolButton(pathGroup);
    m_reset->setObjectName(QStringLiteral("toolButtonPathReset"));
    m_reset->setText(formText(QT_TRANSLATE_NOOP("ParameterEditorWidget", "Reset")));
    pathRow->addWidget(m_smooth);
    pathRow->addWidget(m_reset);
    QGroupBox* segmentGroup = group(pathPage, "groupBoxCurrentPathSegment", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Selected Path Segment"));
    auto* segmentGrid = new QGridLayout(segmentGroup);
    segmentGrid->addWidget(label(segmentGroup, "labelCurrentPathSegmentType", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Segment Type")), 0, 0);
    m_segmentType = new QComboBox(segmentGroup);
    m_segmentType->setObjectName(QStringLiteral("comboBoxCurrentPathSegmentType"));
    segmentGrid->addWidget(m_segmentType, 0, 1);
    segmentGrid->addWidget(label(segmentGroup, "labelCurrentPathSegmentPosition", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Position")), 1, 0);
    // Position along the path, 0 to 100 percent for a stored 0 to 1. The value box below gets its
    // range from applyParameterRange.
    m_segmentPosition = percentBox(segmentGroup, "doubleSpinBoxCurrentPathSegmentPosition", 0.0, 100.0, 1.0);
    segmentGrid->addWidget(m_segmentPosition, 1, 1);
    segmentGrid->addWidget(label(segmentGroup, "labelCurrentPathSegmentValue", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Value")), 2, 0);
    m_segmentValue = valueBox(segmentGroup, "doubleSpinBoxCurrentPathSegmentValue");
    segmentGrid->addWidget(m_segmentValue, 2, 1);
    pathLayout->addWidget(pathGroup);
    pathLayout->addWidget(segmentGroup);
    m_tabs->addTab(pathPage, formText(QT_TRANSLATE_NOOP("ParameterEditorWidget", "&Path")));
    // Wide enough for its three tabs in every language: the tab bar does not scroll.
    m_tabs->setFixedWidth(std::max(m_tabs->width(), m_tabs->tabBar()->sizeHint().width()));

    sourceControls->addWidget(m_tabs);
    m_adjustRange = new QToolButton(source);
    m_adjustRange->setObjectName(QStringLiteral("toolButtonAdjustRange"));
    m_adjustRange->setText(formText(QT_TRANSLATE_NOOP("ParameterEditorWidget", "Adjust Range...")));
    sourceControls->addWidget(m_adjustRange);
    sourceRow->addLayout(sourceControls);
    layout->addWidget(source);

    // Repetition, shift and sampling.
    QGroupBox* repetition = group(this, "groupBoxRepetition", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Repetition, Shift and Sampling of Source Waveform"));
    auto* repetitionRow = new QHBoxLayout(repetition);
    m_output = new ParameterEditorOutputWidget(repetition);
    m_output->setObjectName(QStringLiteral("outputWidget"));
    m_output->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_output->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_output->setMinimumSize(120, 80);
    repetitionRow->addWidget(m_output, 1);
    repetitionRow->addWidget(verticalLine(repetition, "lineRepetition"));
    auto* repetitionControls = new QVBoxLayout;
    QGroupBox* sampling = group(repetition, "groupBoxSampling", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Sampling"));
    auto* samplingGrid = new QGridLayout(sampling);
    samplingGrid->addWidget(label(sampling, "labelSamples", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Samples")), 0, 0);
    m_samples = new QSpinBox(sampling);
    m_samples->setObjectName(QStringLiteral("spinBoxSamples"));
    // The lower limit of 0 also lets valuesChanged cast the number to unsigned without wrapping.
    m_samples->setRange(0, 1000);
    m_samples->setFixedSize(80, 20);
    m_samples->setKeyboardTracking(false);
    samplingGrid->addWidget(m_samples, 0, 1);
    QGroupBox* repetitions = group(repetition, "groupBoxRepetitions", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Repetition/Velocity"));
    auto* repetitionsGrid = new QGridLayout(repetitions);
    repetitionsGrid->addWidget(label(repetitions, "labelRepetitions", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Repetitions")), 0, 0);
    m_repetitions = valueBox(repetitions, "doubleSpinBoxRepetitions");
    // Fixed here because repetitions, unlike the value boxes, do not depend on the parameter's
    // range. Negative counts are allowed.
    m_repetitions->setRange(-1000.0, 1000.0);
    m_repetitions->setSingleStep(0.25);
    repetitionsGrid->addWidget(m_repetitions, 0, 1);
    repetitionsGrid->addWidget(label(repetitions, "labelRepetitionMode", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Repetition Mode")), 1, 0);
    m_repetitionMode = new QComboBox(repetitions);
    m_repetitionMode->setObjectName(QStringLiteral("comboBoxRepetitionMode"));
    // The rows must stay in the order of kRepeatModeOfRow, which is indexed by row.
    for (const char* text : {QT_TRANSLATE_NOOP("ParameterEditorWidget", "none"), QT_TRANSLATE_NOOP("ParameterEditorWidget", "restart"),
                             QT_TRANSLATE_NOOP("ParameterEditorWidget", "reflect"), QT_TRANSLATE_NOOP("ParameterEditorWidget", "pad")})
        m_repetitionMode->addItem(formText(text));
    repetitionsGrid->addWidget(m_repetitionMode, 1, 1);
    QGroupBox* shift = group(repetition, "groupBoxShift", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Shift"));
    auto* shiftGrid = new QGridLayout(shift);
    shiftGrid->addWidget(label(shift, "labelShift", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Shift")), 0, 0);
    m_shift = percentBox(shift, "doubleSpinBoxShift", -100.0, 100.0, 10.0);
    shiftGrid->addWidget(m_shift, 0, 1);
    repetitionControls->addWidget(sampling);
    repetitionControls->addWidget(repetitions);
    repetitionControls->addWidget(shift);
    repetitionRow->addLayout(repetitionControls);
    layout->addWidget(repetition);

    // Fan.
    QGroupBox* fan = group(this, "groupBoxRepetition_2", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Fan"));
    auto* fanGrid = new QGridLayout(fan);
    fanGrid->addWidget(label(fan, "labelFanType", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Fan Type")), 0, 0);
    m_fanType = new QComboBox(fan);
    m_fanType->setObjectName(QStringLiteral("comboBoxFanType"));
    // The row index itself is stored as the fan type, so inserting or moving a row changes what
    // existing parameters show.
    for (const char* text : {QT_TRANSLATE_NOOP("ParameterEditorWidget", "None"), QT_TRANSLATE_NOOP("ParameterEditorWidget", "Object Index"),
                             QT_TRANSLATE_NOOP("ParameterEditorWidget", "Layer Index"), QT_TRANSLATE_NOOP("ParameterEditorWidget", "Bus Index X"),
                             QT_TRANSLATE_NOOP("ParameterEditorWidget", "Bus Index Y")})
        m_fanType->addItem(formText(text));
    fanGrid->addWidget(m_fanType, 0, 1);
    fanGrid->addWidget(label(fan, "labelFanShift", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Shift")), 0, 2);
    m_fanShift = percentBox(fan, "doubleSpinBoxFanShift", -100.0, 100.0, 10.0);
    fanGrid->addWidget(m_fanShift, 0, 3);
    layout->addWidget(fan);

    // Variable.
    QGroupBox* variable = group(this, "groupBoxVariable_2", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Variable"));
    auto* variableGrid = new QGridLayout(variable);
    variableGrid->addWidget(label(variable, "labelVariable_2", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Variable")), 0, 0);
    // Left empty here; updateVariableComboBox fills it from the show's variables.
    m_variable = new QComboBox(variable);
    m_variable->setObjectName(QStringLiteral("comboBoxVariable_2"));
    variableGrid->addWidget(m_variable, 0, 1);
    m_addVariable = new QToolButton(variable);
    m_addVariable->setObjectName(QStringLiteral("toolButtonAddVariable_2"));
    m_addVariable->setIcon(QIcon(QStringLiteral(":/res/add.svg")));
    variableGrid->addWidget(m_addVariable, 0, 2);
    variableGrid->addWidget(label(variable, "labelVariable_3", QT_TRANSLATE_NOOP("ParameterEditorWidget", "Current Value")), 0, 3);
    m_currentValue = new QLineEdit(variable);
    m_currentValue->setObjectName(QStringLiteral("lineEdit"));
    m_currentValue->setEnabled(false);
    m_currentValue->setMaximumWidth(100);
    variableGrid->addWidget(m_currentValue, 0, 4);
    layout->addWidget(variable);
    layout->addStretch(1);
}

void ParameterEditorWidget::fillWaveformComboBox(QComboBox* box)
{
    // The qualified name picks the free function; unqualified, the call would find this member and
    // recurse without end.
    TimeLine::fillWaveformComboBox(box);
}

// --- Panel operations ---------------------------------------------------------------------------

void ParameterEditorWidget::setItem(KX::ShowFileItem* item)
{
    // The parameter, not the item, is what this tab edits.
    m_item = item;
}

void ParameterEditorWidget::refresh()
{
    // Repainting is only scheduled, so it takes place after the fields are loaded. During an edit
    // by valuesChanged m_updating is set: the two loads return at once, and the views still
    // repaint.
    repaintViews();
    updateFromParameter();
    updateVariableComboBox();
}

void ParameterEditorWidget::playheadChanged() {}

void ParameterEditorWidget::repaintViews()
{
    m_waveForm->update();
    m_output->update();
}

// --- Loading ------------------------------------------------------------------------------------

void ParameterEditorWidget::applyParameterRange()
{
    if (!m_parameter)
        return;
    const KX::ParameterDescriptor& d = m_parameter->descriptor();
    // One percent of the range: 0 to 200 gives 2. The waveform view uses half of it on each side
    // of an edge.
    m_grabTolerance = (d.maximum - d.minimum) / 100.0;
    {
        // Narrowing a range can clamp the shown value and emit a change, which valuesChanged would
        // store as an edit. The block ends the flag before updateFromParameter, which returns
        // while it is set.
        UpdatingScope scope(m_updating);
        for (QDoubleSpinBox* box : {m_constant, m_start, m_end, m_segmentValue}) {
            box->setRange(d.minimum, d.maximum);
            box->setSuffix(QString::fromStdString(d.unit));
            box->setSingleStep(d.step);
        }
    }
    updateFromParameter();
}

void ParameterEditorWidget::updateFromParameter()
{
    if (m_updating || !m_parameter)
        return;
    UpdatingScope scope(m_updating);
    const KX::Parameter& p = *m_parameter;
    // A field being typed in keeps its text until it is confirmed.
    FieldRefresh::setValue(m_start, p.startValue());
    FieldRefresh::setValue(m_end, p.endValue());
    FieldRefresh::setValue(m_constant, p.startValue());
    const uint32_t kind = p.sourceKind();
    // The constant kind belongs to page 0, so kind minus one is the page; a kind outside the three
    // leaves the page alone. m_rememberedTab has to follow, or valuesChanged would take the page
    // for a switch by the user.
    if (kind >= KX::ParameterCurve::SourceConstant && kind <= KX::ParameterCurve::SourcePath) {
        m_tabs->setCurrentIndex(int(kind) - 1);
        m_rememberedTab = int(kind) - 1;
    }
    // An unknown type gives row -1; valuesChanged then leaves the type as it is instead of storing
    // a guess.
    m_waveformType->setCurrentIndex(m_waveformType->findData(int(p.waveformType())));
    m_repetitionMode->setCurrentIndex(repeatModeRow(p.repeatMode()));
    m_smooth->setChecked(p.smoothCurves());
    FieldRefresh::setValue(m_repetitions, p.repetition());
    FieldRefresh::setValue(m_shift, p.shift() * 100.0);
    FieldRefresh::setValue(m_samples, int(p.sampling()));
    m_fanType->setCurrentIndex(p.fanType() < uint32_t(m_fanType->count()) ? int(p.fanType()) : -1);
    FieldRefresh::setValue(m_fanShift, p.fanAmount() * 100.0);
    const KX::ShowFileItem* variable = p.variable();
    const int row = variable ? m_variable->findData(QString::fromStdString(variable->name())) : 0;
    m_variable->setCurrentIndex(row < 0 ? 0 : row);
}

// --- Control edits ------------------------------------------------------------------------------

void ParameterEditorWidget::valuesChanged()
{
    if (m_updating || !m_parameter)
        return;
    // Held to the end, so boxes set below and refreshes from the parameter's notifications cannot
    // start this method again or reload fields still to be compared.
    UpdatingScope scope(m_updating);
    KX::Parameter& p = *m_parameter;
    // The first difference takes the clone and later ones join it, so m_pending also tells at the
    // end whether anything was changed.
    const auto change = [this] {
        if (!m_pending)
            beginParameterChange();
    };
    const int page = m_tabs->currentIndex();
    // A page switch changes the source kind: page 1 gives kind 2. Index -1, an empty tab widget,
    // is ignored.
    if (page != m_rememberedTab && page >= 0) {
        change();
        p.setSourceKind(uint32_t(page + 1));
        // The boxes of the new page may hold an older number, since constant and start box show
        // the same stored start value. They are loaded first, or the comparison below would store
        // the stale number as an edit.
        if (page == 1) {
            m_start->setValue(p.startValue());
            m_end->setValue(p.endValue());
        } else if (page == 0) {
            m_constant->setValue(p.startValue());
        }
        m_rememberedTab = page;
    }
    // Just the boxes of the visible page are compared. Constant and start share one stored value,
    // so comparing both would let the untouched one undo the edit of the other.
    if (page == 1) {
        if (m_start->value() != p.startValue()) {
            change();
            p.setStartValue(m_start->value());
        }
        if (m_end->value() != p.endValue()) {
            change();
            p.setEndValue(m_end->value());
        }
    } else if (page == 0 && m_constant->value() != p.startValue()) {
        change();
        p.setStartValue(m_constant->value());
    }
    if (m_waveformType->currentIndex() >= 0) {
        const uint32_t type = m_waveformType->currentData().toUInt();
        if (type != p.waveformType()) {
            change();
            p.setWaveform(type);
        }
    }
    const int modeRow = m_repetitionMode->currentIndex();
    const uint32_t mode = modeRow >= 0 && modeRow < 4 ? kRepeatModeOfRow[modeRow] : kDefaultRepeatMode;
    if (mode != p.repeatMode()) {
        change();
        p.setRepeatMode(mode);
    }
    if (m_smooth->isChecked() != p.smoothCurves()) {
        change();
        p.setSmooth(m_smooth->isChecked());
    }
    if (m_repetitions->value() != p.repetition()) {
        change();
        p.setRepetition(m_repetitions->value());
    }
    // Percent goes back to a fraction before comparing, so 25 in the box equals a stored 0.25.
    if (m_shift->value() / 100.0 != p.shift()) {
        change();
        p.setShift(m_shift->value() / 100.0);
    }
    if (uint32_t(m_samples->value()) != p.sampling()) {
        change();
        p.setSampling(uint32_t(m_samples->value()));
    }
    if (m_fanType->currentIndex() >= 0 && uint32_t(m_fanType->currentIndex()) != p.fanType()) {
        change();
        p.setFanType(uint32_t(m_fanType->currentIndex()));
    }
    if (m_fanShift->value() / 100.0 != p.fanAmount()) {
        change();
        p.setFanAmount(m_fanShift->value() / 100.0);
    }
    // With no difference found and no drag open, nothing is pending and no undo step is made. A
    // page switch that also changed values is still one step.
    if (m_pending)
        commitParameterChange(tr("Change Parameter"));
}

void ParameterEditorWidget::beginParameterChange()
{
    // Does nothing while a change is open: the oldest clone stays the earlier state, so nested
    // callers share one step.
    if (!m_parameter || m_pending)
        return;
    m_held.release();
    // A copy of the whole parameter, taken before the first setter runs; callers must therefore
    // begin before they write.
    m_pending.reset(m_parameter->clone());
    // An undo or redo replaces the parameter: a drag begun before it is put back and ends.
    m_held.press(m_model, [this] { HeldEdit::restore(m_model, m_parameter, m_pending); });
}

void ParameterEditorWidget::commitParameterChange(const QString& text)
{
    // The hold goes first, so that what the commit does to the model cannot trigger the restore
    // set up at the begin.
    m_held.release();
    commitChange(m_model, m_pending, m_parameter, text);
    // Without this the next beginParameterChange would return early and keep the old clone.
    m_pending.reset();
}

void ParameterEditorWidget::commitSourceChange(const QString& text)
{
    const auto* before = dynamic_cast<const KX::Parameter*>(m_pending.get());
    // A click that only selects, or a drag back to where it began, is no step.
    if (before && m_parameter && sameSource(*before, *m_parameter)) {
        m_held.release();
        m_pending.reset();
        return;
    }
    commitParameterChange(text);
}

// Compares what a gesture in the waveform view can change, so repetition, shift, sampling, fan and
// variable are left out. Exact equality works because a drag back to its start adds a travel of
// exactly 0. The four-iterator std::equal gives false for lists of different length.
bool ParameterEditorWidget::sameSource(const KX::Parameter& a, const KX::Parameter& b)
{
    const auto samePoint = [](const KX::ParameterPoint& p, const KX::ParameterPoint& q) {
        return p.kind == q.kind && p.position == q.position && p.value == q.value &&
               p.handle1Position == q.handle1Position && p.handle1Value == q.handle1Value &&
               p.handle2Position == q.handle2Position && p.handle2Value == q.handle2Value;
    };
    return a.sourceKind() == b.sourceKind() && a.startValue() == b.startValue() && a.endValue() == b.endValue() &&
           std::equal(a.points().begin(), a.points().end(), b.points().begin(), b.points().end(), samePoint);
}

// --- Path segment -------------------------------------------------------------------------------

void ParameterEditorWidget::enablePathControls(int index)
{
    // With 4 points, point 0 allows value and type, points 1 and 2 all three fields, and point 3
    // the value alone. The type belongs to the segment after a point, which the last one lacks,
    // and the two ends keep their positions.
    const int n = m_parameter ? int(m_parameter->points().size()) : 0;
    const bool valid = index >= 0 && index < n;
    m_segmentValue->setEnabled(valid);
    m_segmentType->setEnabled(valid && index < n - 1);
    m_segmentPosition->setEnabled(valid && index > 0 && index < n - 1);
}

void ParameterEditorWidget::selectPathPoint(int index)
{
    // Also returns while pathSegmentInputChange is storing, when a reload would overwrite the
    // fields it reads.
    if (!m_parameter || m_parameter->sourceKind() != KX::ParameterCurve::SourcePath || m_pathUpdating)
        return;
    // Loading the fields emits their change signals; the flag keeps pathSegmentInputChange from
    // storing them back.
    UpdatingScope scope(m_pathUpdating);
    const std::vector<KX::ParameterPoint>& points = m_parameter->points();
    const int n = int(points.size());
    if (index >= 0 && index < n) {
        const KX::ParameterPoint& point = points[size_t(index)];
        FieldRefresh::setValue(m_segmentValue, point.value);
        FieldRefresh::setValue(m_segmentPosition, point.position * 100.0);
        // The last point starts no segment, so the type list shows no row for it.
        m_segmentType->setCurrentIndex(index < n - 1 ? m_segmentType->findData(int(point.kind)) : -1);
    }
    enablePathControls(index);
}

int ParameterEditorWidget::currentPathSegmentType() const
{
    return m_segmentType->currentIndex() >= 0 ? m_segmentType->currentData().toInt() : kDefaultSegmentType;
}

void ParameterEditorWidget::pathSegmentInputChange()
{
    if (!m_parameter || m_parameter->sourceKind() != KX::ParameterCurve::SourcePath || m_pathUpdating)
        return;
    // The waveform view owns the selection, and its index can outlive the point after an undo or a
    // reset, hence the range check.
    const int i = m_waveForm->selectedPoint();
    if (i < 0 || i >= int(m_parameter->points().size())) {
        enablePathControls(-1);
        return;
    }
    UpdatingScope scope(m_pathUpdating);
    beginParameterChange();
    m_parameter->setPathPointPosition(size_t(i), m_segmentPosition->value() / 100.0);
    m_parameter->setPathPointValue(size_t(i), m_segmentValue->value());
    const int type = currentPathSegmentType();
    if (size_t(i) < m_parameter->points().size() && uint32_t(type) != m_parameter->points()[size_t(i)].kind)
        m_parameter->setPathPointKind(size_t(i), uint32_t(type));
    commitParameterChange(tr("Change Path Point of Parameter"));
    enablePathControls(i);
}

void ParameterEditorWidget::clearPath()
{
    if (!m_parameter)
        return;
    // The reset is one undo step. The view's selected index is not cleared here; the code that
    // uses it checks it against the points there are.
    beginParameterChange();
    m_parameter->resetPath();
    commitParameterChange(tr("Clear Parameter Path"));
}

// --- Values for the curve views -----------------------------------------------------------------

void ParameterEditorWidget::setStartValue(double v)
{
    // Like the other setters here, writes without opening a change; the caller has to bracket it
    // with beginParameterChange and a commit, as the waveform view does from press to release.
    if (m_parameter)
        m_parameter->setStartValue(v);
}

void ParameterEditorWidget::setEndValue(double v)
{
    if (m_parameter)
        m_parameter->setEndValue(v);
}

void ParameterEditorWidget::setRepetition(double v)
{
    if (m_parameter)
        m_parameter->setRepetition(v);
}

void ParameterEditorWidget::setShift(double v)
{
    if (m_parameter)
        m_parameter->setShift(v);
}

void ParameterEditorWidget::setSampling(int n)
{
    // A negative count becomes 0; cast directly, -1 would turn into 4294967295.
    if (m_parameter)
        m_parameter->setSampling(uint32_t(n < 0 ? 0 : n));
}

double ParameterEditorWidget::repetition() const
{
    return m_parameter ? m_parameter->repetition() : 0.0;
}

double ParameterEditorWidget::shift() const
{
    return m_parameter ? m_parameter->shift() : 0.0;
}

int ParameterEditorWidget::sampling() const
{
    return m_parameter ? int(m_parameter->sampling()) : 0;
}

void ParameterEditorWidget::stepWaveformType(int n)
{
    // Moves the list rather than the parameter: the change signal leads to valuesChanged, which
    // stores the edit and commits it.
    stepRows(m_waveformType, n);
}

void ParameterEditorWidget::stepRepetitionMode(int n)
{
    stepRows(m_repetitionMode, n);
}

void ParameterEditorWidget::stepPathSegmentType(int n)
{
    // A disabled list still accepts a row set by code, so the wheel has to be stopped here when no
    // point, or the last one, is selected.
    if (m_segmentType->isEnabled())
        stepRows(m_segmentType, n);
}

void ParameterEditorWidget::stepConstantValue(int n)
{
    // The box stops at its limits, so steps beyond them change nothing. Every single step that
    // changes the value passes through valuesChanged on its own.
    for (int i = 0; i < (n < 0 ? -n : n); ++i)
        m_constant->stepBy(n > 0 ? 1 : -1);
}

// --- Variables ----------------------------------------------------------------------------------

KX::ShowFileItem* ParameterEditorWidget::variablesFolder() const
{
    // Climbs from the parameter to the enclosing show and looks for the folder there. The result
    // is null for a missing parameter, for one outside a show and for a show without the folder,
    // so callers must check.
    KX::ShowFileItem* show = m_parameter ? m_parameter->parent() : nullptr;
    while (show && static_cast<uint32_t>(show->typeId()) != KX::TypeId::Show)
        show = show->parent();
    return show ? show->firstChildOfType(KX::TypeId::Variables) : nullptr;
}

void ParameterEditorWidget::updateVariableComboBox()
{
    if (m_updating)
        return;
    // Clearing and refilling changes the current row. Without the flag the first item added, None,
    // would reach variableChanged and unlink the variable.
    UpdatingScope scope(m_updating);
    m_variable->clear();
    // The empty data string marks this row as no variable, whatever its translated text is.
    m_variable->addItem(formText(QT_TRANSLATE_NOOP("ParameterEditorWidget", "None")), QString());
    if (KX::ShowFileItem* folder = variablesFolder()) {
        for (KX::ShowFileItem* child : folder->children()) {
            const QString name = QString::fromStdString(child->name());
            m_variable->addItem(name, name);
        }
    }
    const KX::ShowFileItem* linked = m_parameter ? m_parameter->variable() : nullptr;
    const int row = linked ? m_variable->findData(QString::fromStdString(linked->name())) : 0;
    m_variable->setCurrentIndex(row < 0 ? 0 : row);
}

void ParameterEditorWidget::variableChanged()
{
    if (m_updating || !m_parameter)
        return;
    // Held through the commit, so a refresh cannot rebuild the list while its own change signal is
    // being handled.
    UpdatingScope scope(m_updating);
    const QString name = m_variable->currentData().toString();
    if (name.isEmpty()) {
        if (m_parameter->variable()) {
            beginParameterChange();
            m_parameter->setVariable(nullptr);
            commitParameterChange(tr("Change Variable"));
        }
        return;
    }
    KX::ShowFileItem* folder = variablesFolder();
    // The list holds names, not pointers, so the item is looked up in the folder as it is now and
    // may be gone.
    KX::ShowFileItem* variable = folder ? folder->findChild(name.toStdString()) : nullptr;
    // Choosing the variable already linked ends here too and makes no undo step.
    if (!variable || static_cast<uint32_t>(variable->typeId()) != KX::TypeId::Variable ||
        variable == m_parameter->variable())
        return;
    beginParameterChange();
    m_parameter->setVariable(variable);
    commitParameterChange(tr("Change Variable"));
}

void ParameterEditorWidget::addVariable()
{
    KX::ShowFileItem* folder = variablesFolder();
    if (!folder || !m_model || !m_parameter)
        return;
    UserPrompt* prompt = m_model->prompt();
    std::string suggestion = tr("Variable 1").toStdString();
    if (folder->findChild(suggestion))
        suggestion = KX::ShowFileItem::uniqueChildName(folder, nullptr, suggestion);
    // Asks again after a refused name, with a new suggestion. Cancelling, an empty name, a failed
    // insertion and success all leave the method.
    for (;;) {
        QInputDialog dialog(this);
        dialog.setWindowTitle(tr("Select Variable Name"));
        dialog.setLabelText(tr("Please select a variable name:"));
        dialog.setTextEchoMode(QLineEdit::Normal);
        dialog.setTextValue(QString::fromStdString(suggestion));
        if (!prompt || prompt->runDialog(dialog) != QDialog::Accepted)
            return;
        const QString typed = dialog.textValue().trimmed();
        if (typed.isEmpty())
            return;
        const std::string name = typed.toStdString();
        if (!acceptableVariableName(typed)) {
            QMessageBox box(QMessageBox::Warning, tr("Add Variable"),
                            tr("A variable name cannot start with \"#\".\n Please select another name."),
                            QMessageBox::Ok, this);
            prompt->runDialog(box);
            suggestion = tr("Variable 1").toStdString();
            if (folder->findChild(suggestion))
                suggestion = KX::ShowFileItem::uniqueChildName(folder, nullptr, suggestion);
            continue;
        }
        if (!folder->findChild(name)) {
            auto* variable = new KX::Variable;
            variable->setName(name);
            // Inserting at the old count appends: with 3 children the new one goes to row 3 and is
            // fetched as child 3 below.
            const unsigned before = folder->childCount();
            if (!m_model->insertItem(folder, int(before), variable, tr("Add Variable %1").arg(typed)))
                return;
            // The model inserts a copy: the new row is the one to link.
            KX::ShowFileItem* inserted = folder->childCount() > before ? folder->child(before) : nullptr;
            if (inserted && static_cast<uint32_t>(inserted->typeId()) == KX::TypeId::Variable) {
                beginParameterChange();
                m_parameter->setVariable(inserted);
                commitParameterChange(tr("Select Varriable"));
            }
            // The list has to be rebuilt to contain the new name; this also selects the variable
            // just linked.
            updateVariableComboBox();
            return;
        }
        QMessageBox box(QMessageBox::Warning, tr("Add Variable"),
                        tr("Variable \"%1\" already exists.\n Please select another name.").arg(typed),
                        QMessageBox::Ok, this);
        prompt->runDialog(box);
        // Here the typed name is kept as the base, so the next round offers a free variant of it.
        suggestion = KX::ShowFileItem::uniqueChildName(folder, nullptr, name);
    }
}

void ParameterEditorWidget::changeParameterRange()
{
    if (!m_parameter || !m_model)
        return;
    const KX::ParameterDescriptor& d = m_parameter->descriptor();
    ParameterRangeDialog dialog(this);
    for (QDoubleSpinBox* box : {dialog.minimumBox(), dialog.maximumBox()}) {
        // A spin box clamps to its range, so the range is widened before the current limits are
        // put in.
        box->setRange(-1e18, 1e18);
        box->setSingleStep(1000.0);
        box->setSuffix(QString::fromStdString(d.unit));
    }
    dialog.minimumBox()->setValue(d.minimum);
    dialog.maximumBox()->setValue(d.maximum);
    UserPrompt* prompt = m_model->prompt();
    if (!prompt || prompt->runDialog(dialog) != QDialog::Accepted)
        return;
    const double minimum = dialog.minimumBox()->value();
    const double maximum = dialog.maximumBox()->value();
    // Written as a negated >= so that a NaN is refused as well as a maximum below the minimum; 0
    // to 0.0005 is also too narrow. The parameter is left as it was.
    if (!(maximum - minimum >= kNarrowestRange))
        return;
    KX::ParameterDescriptor range = d;
    // The defaults move to the new limits, and a step is a twentieth of the range: 0 to 100 gives
    // 5.
    range.minimum = range.defaultStart = minimum;
    range.maximum = range.defaultEnd = maximum;
    range.step = (maximum - minimum) / 20.0;
    beginParameterChange();
    m_parameter->setDescriptor(range);
    commitParameterChange(tr("Change Parameter Range"));
    // Gives the value boxes the new limits, unit and step and recomputes the grab tolerance; it
    // has to follow setDescriptor, because it reads them from the parameter.
    applyParameterRange();
}

} // namespace TimeLine
