/*
 * Edits a gradient effect: its two points, type, spread, mode and the paths and accents it applies
 * to, and fetches a colour ramp from a gradient stored in an animation. setItem() copies the
 * effect into the controls under m_updating, which makes the slots return early. A change by the
 * user runs a slot that writes the effect through recordNow(), as one undo step. Fetching takes
 * two lists: sequenceChanged() fills the gradient list from the chosen animation without touching
 * the effect, and gradientSelected() then takes over the ramp and name of the chosen gradient.
 */
#include "app/timeline/panels/gradientparameterswidget.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/panels/applytoboxes.h"
#include "app/timeline/panels/panelform.h"
#include "app/timeline/panels/showitemcombo.h"
#include "app/timeline/catalogue/animationlistdelegate.h"
#include "app/timeline/catalogue/effectlistview.h"
#include "app/widgets/fieldrefresh.h"
#include "engine/effects/kinds/gradienteffect.h"
#include "engine/geometry/frames/gradient.h"
#include "engine/model/timeline/linklookup.h"
#include "engine/model/typeids.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace TimeLine {

namespace {

QString formText(const char* text)
{
    // Same context as in the QT_TRANSLATE_NOOP marks. The undo texts use tr() instead, whose
    // context includes the namespace, so the two kinds of text are looked up in different
    // contexts.
    return QCoreApplication::translate("GradientParametersWidget", text);
}

void addEntry(QComboBox* combo, const char* text, const char* icon, int stored)
{
    // The fill constant travels as the entry's data: setItem() finds the entry by it and
    // valuesChanged() reads it back, so the order of the list is free.
    combo->addItem(QIcon(QLatin1String(icon)), formText(text), stored);
}

// The mode list: "normal", "each object" (the gradient laid across each object), "color each
// object" (each object also gets its own colour from the gradient).
int gradientModeEntry(const KX::GradientEffect& effect)
{
    // Without "each object" the colour flag does not count: false and true still give entry 0.
    if (!effect.eachObject())
        return 0;
    return effect.colorEachObject() ? 2 : 1;
}

} // namespace

GradientParametersWidget::GradientParametersWidget(ShowFileModel* model, const PanelHost*) : EffectPanel(model, true)
{
    setObjectName(QStringLiteral("GradientParametersWidget"));
    setWindowTitle(formText(QT_TRANSLATE_NOOP("GradientParametersWidget", "Color Gradient")));
    setWindowIcon(QIcon(QStringLiteral(":/res/colorize-gradient.svg")));
    auto* layout = new QVBoxLayout(this);

    auto* group = new QGroupBox(formText(QT_TRANSLATE_NOOP("GradientParametersWidget", "Color Gradient")), this);
    group->setObjectName(QStringLiteral("groupBoxPos"));
    layout->addWidget(group);
    auto* grid = new QGridLayout(group);
    PanelForm::coordinateHeaders(grid, group, 0);
    grid->addWidget(PanelForm::iconLabel(group, QStringLiteral("labelOriginIcon"), QStringLiteral(":/res/origin.svg")), 1, 0);
    grid->addWidget(new QLabel(formText(QT_TRANSLATE_NOOP("GradientParametersWidget", "Origin")), group), 1, 1);
    grid->addWidget(new QLabel(formText(QT_TRANSLATE_NOOP("GradientParametersWidget", "End / Radius / Angle")), group), 2, 1);
    // One column per axis, after the icon and the caption: for i = 1 the boxes are named with a
    // "Y" and stand in column 3. The lists below span columns 2 to 4 to match.
    for (int i = 0; i < 3; ++i) {
        const QChar axis = QLatin1Char("XYZ"[i]);
        m_origin[i] = PanelForm::coordinateBox(group, QStringLiteral("doubleSpinBoxOrigin") + axis);
        m_end[i] = PanelForm::coordinateBox(group, QStringLiteral("doubleSpinBoxEnd") + axis);
        grid->addWidget(m_origin[i], 1, 2 + i);
        grid->addWidget(m_end[i], 2, 2 + i);
    }
    grid->addWidget(PanelForm::iconLabel(group, QStringLiteral("labelTypeIcon"), QStringLiteral(":/res/gradient-linear.svg")), 3, 0);
    grid->addWidget(new QLabel(formText(QT_TRANSLATE_NOOP("GradientParametersWidget", "Gradient Type")), group), 3, 1);
    m_type = new QComboBox(group);
    m_type->setObjectName(QStringLiteral("comboGradientType"));
    addEntry(m_type, QT_TRANSLATE_NOOP("GradientParametersWidget", "linear"), ":/res/gradient-linear.svg", KX::GradientFill::Linear);
    addEntry(m_type, QT_TRANSLATE_NOOP("GradientParametersWidget", "radial"), ":/res/gradient-radial.svg", KX::GradientFill::Radial);
    addEntry(m_type, QT_TRANSLATE_NOOP("GradientParametersWidget", "conic"), ":/res/gradient-circular.svg", KX::GradientFill::Angular);
    grid->addWidget(m_type, 3, 2, 1, 3);
    grid->addWidget(PanelForm::iconLabel(group, QStringLiteral("labelSpreadIcon"), QStringLiteral(":/res/gradientrep-repeat.svg")), 4, 0);
    grid->addWidget(new QLabel(formText(QT_TRANSLATE_NOOP("GradientParametersWidget", "Gradient Spread")), group), 4, 1);
    m_spread = new QComboBox(group);
    m_spread->setObjectName(QStringLiteral("comboGradientSpread"));
    addEntry(m_spread, QT_TRANSLATE_NOOP("GradientParametersWidget", "pad"), ":/res/gradientrep-pad.svg", KX::GradientFill::Pad);
    addEntry(m_spread, QT_TRANSLATE_NOOP("GradientParametersWidget", "repeat"), ":/res/gradientrep-repeat.svg", KX::GradientFill::Repeat);
    addEntry(m_spread, QT_TRANSLATE_NOOP("GradientParametersWidget", "reflect"), ":/res/gradientrep-reflect.svg", KX::GradientFill::Reflect);
    grid->addWidget(m_spread, 4, 2, 1, 3);
    grid->addWidget(new QLabel(formText(QT_TRANSLATE_NOOP("GradientParametersWidget", "Mode")), group), 5, 1);
    m_mode = new QComboBox(group);
    m_mode->setObjectName(QStringLiteral("comboGradientMode"));
    // These entries carry no data; their index is the meaning. The order has to agree with
    // gradientModeEntry() and modeChanged().
    m_mode->addItem(formText(QT_TRANSLATE_NOOP("GradientParametersWidget", "normal")));
    m_mode->addItem(formText(QT_TRANSLATE_NOOP("GradientParametersWidget", "each object")));
    m_mode->addItem(formText(QT_TRANSLATE_NOOP("GradientParametersWidget", "color each object")));
    grid->addWidget(m_mode, 5, 2, 1, 3);

    ApplyToBoxes apply(this, QStringLiteral("groupBox_3"));
    m_path = apply.path;
    m_accents = apply.accents;
    layout->addWidget(apply.group);

    auto* fetch = new QGroupBox(formText(QT_TRANSLATE_NOOP("GradientParametersWidget", "Fetch Gradient")), this);
    fetch->setObjectName(QStringLiteral("groupBox_2"));
    layout->addWidget(fetch);
    layout->addStretch(1);
    auto* row = new QHBoxLayout(fetch);
    row->addWidget(PanelForm::iconLabel(fetch, QStringLiteral("label_2"), QStringLiteral(":/res/sequence.svg")));
    row->addWidget(new QLabel(formText(QT_TRANSLATE_NOOP("GradientParametersWidget", "Animation: Gradient")), fetch));
    m_sequence = new QComboBox(fetch);
    m_sequence->setObjectName(QStringLiteral("comboSequence"));
    m_sequence->setToolTip(formText(QT_TRANSLATE_NOOP("GradientParametersWidget", "Select Animation")));
    PanelForm::compactCombo(m_sequence);
    auto* animations = new EffectListView(m_sequence);
    animations->setItemDelegate(new AnimationListDelegate(animations));
    m_sequence->setView(animations);
    row->addWidget(m_sequence, 1);
    row->addWidget(new QLabel(QStringLiteral(":"), fetch));
    m_gradient = new QComboBox(fetch);
    m_gradient->setObjectName(QStringLiteral("comboGradient"));
    m_gradient->setMaximumWidth(160);
    m_gradient->setEditable(false);
    m_gradient->setInsertPolicy(QComboBox::NoInsert);
    m_gradient->setMaxVisibleItems(100);
    PanelForm::compactCombo(m_gradient);
    row->addWidget(m_gradient, 1);

    // All six boxes share one slot, which reads every box again, so it need not know which one
    // changed.
    for (QDoubleSpinBox* box : {m_origin[0], m_origin[1], m_origin[2], m_end[0], m_end[1], m_end[2]}) {
        // A typed number is one step when it is entered, not one per digit.
        box->setKeyboardTracking(false);
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &GradientParametersWidget::numericKeyUpdate);
    }
    // The type, spread and mode lists are filled by now, so adding their entries has called no
    // slot.
    connect(m_sequence, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &GradientParametersWidget::sequenceChanged);
    connect(m_gradient, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &GradientParametersWidget::gradientSelected);
    // The entry shown after choosing an animation, chosen in the list, changes no index: fetch
    // it all the same. (A changed index has fetched already and left no entry current.)
    connect(m_gradient, QOverload<int>::of(&QComboBox::activated), this, [this](int r) {
        // With entry 0 shown, picking 0 again gives only activated(0), and 0 equals the current
        // index, so it is fetched here. Picking 2 first gives currentIndexChanged(2), which
        // fetches and sets the index to -1; activated(2) then no longer matches and does not fetch
        // twice.
        if (r >= 0 && r == m_gradient->currentIndex())
            gradientSelected(r);
    });
    connect(m_type, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &GradientParametersWidget::valuesChanged);
    connect(m_spread, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &GradientParametersWidget::valuesChanged);
    connect(m_mode, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &GradientParametersWidget::modeChanged);
    connect(m_path, &QCheckBox::toggled, this, &GradientParametersWidget::applyToPaths);
    connect(m_accents, &QCheckBox::toggled, this, &GradientParametersWidget::applyToAccents);
    holdListsWhileRowsChange(model);
}

GradientParametersWidget::~GradientParametersWidget()
{
    // With keyboard tracking off, a box that loses the focus while it is being destroyed may still
    // report a typed number; the slot must not run on a panel already partly gone.
    disconnectControls();
}

void GradientParametersWidget::setItem(KX::ShowFileItem* item)
{
    // Has to come before the lists and boxes are touched: each value set below may emit a change
    // signal, and the slots would record it as a step by the user.
    UpdatingScope updating(m_updating);
    if (KX::ShowFileItem* show = KX::enclosingItemOfType(item, KX::TypeId::Show))
        ShowItemCombo::showChildren(m_sequence, m_model, show->firstChildOfType(KX::TypeId::SequenceFolder));
    // effect() reads m_item, so the item must be taken before the cast below. For an item of
    // another kind the controls keep their values, and the slots do nothing for want of a gradient
    // effect.
    takeItem(item);
    const auto* gradient = effect<KX::GradientEffect>();
    if (!gradient)
        return;
    const KX::Vector& start = gradient->start();
    const KX::Vector& end = gradient->end();
    // The order has to match boxes below: entry 4 is end.y and goes to m_end[1].
    const double values[6] = {start.x, start.y, start.z, end.x, end.y, end.z};
    QDoubleSpinBox* const boxes[6] = {m_origin[0], m_origin[1], m_origin[2], m_end[0], m_end[1], m_end[2]};
    for (int i = 0; i < 6; ++i)
        FieldRefresh::setValue(boxes[i], values[i]);
    // findData() gives -1 for a value no entry carries; the list then shows nothing current, and
    // valuesChanged() leaves that part of the fill alone.
    m_type->setCurrentIndex(m_type->findData(gradient->fill().mode()));
    m_spread->setCurrentIndex(m_spread->findData(gradient->fill().spread()));
    m_mode->setCurrentIndex(gradientModeEntry(*gradient));
    m_path->setChecked(gradient->applyToPaths());
    m_accents->setChecked(gradient->applyToAccents());
}

void GradientParametersWidget::refresh()
{
    setItem(m_item);
}

void GradientParametersWidget::numericKeyUpdate()
{
    auto* gradient = effect<KX::GradientEffect>();
    if (m_updating || !gradient)
        return;
    // Both points are built from the boxes before recordNow() starts, so the step is complete
    // whichever box changed. No comparison with the effect is needed, as valueChanged comes only
    // when a box's number differs from before.
    const KX::Vector start(m_origin[0]->value(), m_origin[1]->value(), m_origin[2]->value(), 0xff000000u, 0);
    const KX::Vector end(m_end[0]->value(), m_end[1]->value(), m_end[2]->value(), 0xff000000u, 0);
    recordNow(tr("Change Gradient Coordinates"), [&] {
        gradient->setStartPoint(start);
        gradient->setEndPoint(end);
    });
}

// Serves the type list and the spread list alike. Each part compares its list with the effect and
// records only a difference, so a change in one list does not add a step for the other.
void GradientParametersWidget::valuesChanged()
{
    auto* gradient = effect<KX::GradientEffect>();
    if (m_updating || !gradient)
        return;
    // Without a current entry the data is invalid and toInt() would give 0, which would be taken
    // for a stored mode.
    if (m_type->currentIndex() >= 0) {
        const int mode = m_type->currentData().toInt();
        if (mode != gradient->fill().mode()) {
            // The effect takes a whole fill, so a copy is changed in one property and set back;
            // the ramp, name and spread stay as they were.
            KX::GradientFill fill = gradient->fill();
            fill.setMode(mode);
            recordNow(tr("Change Gradient Fill Type"), [&] { gradient->setGradient(fill); });
        }
    }
    if (m_spread->currentIndex() >= 0) {
        const int spread = m_spread->currentData().toInt();
        if (spread != gradient->fill().spread()) {
            // Read from the effect again, so a mode written just above is kept.
            KX::GradientFill fill = gradient->fill();
            fill.setSpread(spread);
            recordNow(tr("Change Gradient Fill Type"), [&] { gradient->setGradient(fill); });
        }
    }
}

void GradientParametersWidget::modeChanged(int index)
{
    auto* gradient = effect<KX::GradientEffect>();
    // Comparing entries rather than flags means that a colour flag left set while "each object" is
    // off does not count as a difference.
    if (m_updating || !gradient || index < 0 || index == gradientModeEntry(*gradient))
        return;
    // Entry 0 clears both flags, entry 1 sets only "each object", entry 2 sets both.
    recordNow(tr("Change Gradient Mode"), [&] {
        gradient->setEachObject(index >= 1);
        gradient->setColorEachObject(index == 2);
    });
}

// Only refills the gradient list; the effect stays as it is and no undo step arises.
void GradientParametersWidget::sequenceChanged(int index)
{
    if (m_updating)
        return;
    KX::ShowFileItem* animation = ShowItemCombo::itemAt(m_sequence, m_model, index);
    // Must stand before the refill: a new current entry in m_gradient would otherwise reach
    // gradientSelected() and change the effect at once. It also has to follow the test above,
    // which would see the flag as set.
    UpdatingScope updating(m_updating);
    ShowItemCombo::showChildren(m_gradient, m_model,
                                animation ? animation->firstChildOfType(KX::TypeId::GradientCollection) : nullptr);
    // Choosing an animation fetches nothing yet.
    m_gradient->setCurrentIndex(m_gradient->count() > 0 ? 0 : -1);
}

void GradientParametersWidget::gradientSelected(int r)
{
    auto* effectItem = effect<KX::GradientEffect>();
    if (m_updating || !effectItem)
        return;
    // The cast also turns down a null item, so a row without a gradient ends here before anything
    // is recorded.
    const auto* chosen = dynamic_cast<const KX::Gradient*>(ShowItemCombo::itemAt(m_gradient, m_model, r));
    if (!chosen)
        return;
    // Starting from the effect's own fill keeps its type and spread; only the ramp and the name
    // come from the chosen gradient.
    KX::GradientFill fill = effectItem->fill();
    fill.gradient() = chosen->ramp();
    fill.setGradientName(chosen->name());
    recordNow(tr("Change Gradient of Gradient Effect to %1").arg(QString::fromStdString(chosen->name())),
              [&] { effectItem->setGradient(fill); });
    // No entry chosen, so the same gradient can be fetched again.
    UpdatingScope updating(m_updating);
    // The guard keeps the change to -1 from calling this slot again. The list is left without a
    // current entry, which is what the activated handler in the constructor relies on.
    m_gradient->setCurrentIndex(-1);
}

void GradientParametersWidget::applyToPaths(bool on)
{
    auto* gradient = effect<KX::GradientEffect>();
    if (m_updating || !gradient)
        return;
    // No comparison is needed: toggled comes only when the check mark changes, and changes made by
    // setItem() are stopped by m_updating above.
    recordNow(tr("Toggle Apply to Paths"), [&] { gradient->setApplyToPaths(on); });
}

void GradientParametersWidget::applyToAccents(bool on)
{
    auto* gradient = effect<KX::GradientEffect>();
    if (m_updating || !gradient)
        return;
    recordNow(tr("Toggle Apply to Accents"), [&] { gradient->setApplyToAccents(on); });
}

} // namespace TimeLine
