/*
 * Edits a path motion effect and shows where its path puts the content at the playhead. User
 * choices arrive as widget signals, are compared with the effect and recorded as undo steps
 * through recordNow(). Filling the widgets raises the same signals, so m_updating is set meanwhile
 * and the slots return early. The position, colour and overlay fields go one way, from the effect
 * to the screen, through numericKeyUpdate(), which has to run after setItem() has ended.
 */
#include "app/timeline/panels/pathmotionparameterswidget.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/panels/panelform.h"
#include "app/timeline/panels/panelhost.h"
#include "app/widgets/fieldrefresh.h"
#include "engine/effects/kinds/pathmotioneffect.h"
#include "engine/geometry/frames/sequence.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace TimeLine {

namespace {

// Looks up the form's fixed texts in a named context, which has to equal the one given in each
// QT_TRANSLATE_NOOP mark for a translation to be found.
QString formText(const char* text)
{
    return QCoreApplication::translate("PathMotionParametersWidget", text);
}

} // namespace

// The picker is built in the initialiser list, so its group and rows already exist when the body
// adds them to the layout and hangs the switches below them.
PathMotionParametersWidget::PathMotionParametersWidget(ShowFileModel* model, const PanelHost* host)
    : EffectPanel(model, true),
      m_host(host),
      m_picker(this, QStringLiteral("groupBox_2"), formText(QT_TRANSLATE_NOOP("PathMotionParametersWidget", "Path Frame")),
               formText(QT_TRANSLATE_NOOP("PathMotionParametersWidget", "Animation: Frame")), QStringLiteral("comboSequence"),
               formText(QT_TRANSLATE_NOOP("PathMotionParametersWidget", "Select Animation")),
               formText(QT_TRANSLATE_NOOP("PathMotionParametersWidget",
                   "<html><head/><body><p>With this control you select which animation will be used for this clip</p></body></html>")),
               QStringLiteral("comboStartFrame"), formText(QT_TRANSLATE_NOOP("PathMotionParametersWidget", "Start Frame")),
               formText(QT_TRANSLATE_NOOP("PathMotionParametersWidget",
                   "<html><head/><body><p>With this control you select which frame will be the first frame of the animation which will be shown.</p></body></html>")))
{
    setObjectName(QStringLiteral("PathMotionParametersWidget"));
    setWindowTitle(formText(QT_TRANSLATE_NOOP("PathMotionParametersWidget", "Path Motion")));
    setWindowIcon(QIcon(QStringLiteral(":/res/pathmotion.svg")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_picker.group);
    // The switches sit in the picker's group, below its row.
    auto* switches = new QGridLayout;
    QGroupBox* group = m_picker.group;
    switches->addWidget(PanelForm::iconLabel(group, QStringLiteral("label_5"), QStringLiteral(":/res/tool-rotate.svg")), 0, 0);
    m_rotate = new QCheckBox(formText(QT_TRANSLATE_NOOP("PathMotionParametersWidget", "rotate along path")), group);
    m_rotate->setObjectName(QStringLiteral("checkBoxRotateAlongPath"));
    m_rotate3D = new QCheckBox(formText(QT_TRANSLATE_NOOP("PathMotionParametersWidget", "in 3D")), group);
    m_rotate3D->setObjectName(QStringLiteral("checkBoxRotateAlongPath3D"));
    switches->addWidget(m_rotate, 0, 1);
    switches->addWidget(m_rotate3D, 0, 2);
    switches->addWidget(PanelForm::iconLabel(group, QStringLiteral("label_6"), QStringLiteral(":/res/colorize.svg")), 1, 0);
    m_colour = new QCheckBox(formText(QT_TRANSLATE_NOOP("PathMotionParametersWidget", "color from path")), group);
    m_colour->setObjectName(QStringLiteral("checkBoxColorFromPath"));
    switches->addWidget(m_colour, 1, 1, 1, 2);
    // The empty fourth column takes the spare width, which keeps the switches together at the
    // left.
    switches->setColumnStretch(3, 1);
    m_picker.rows->addLayout(switches);

    auto* value = new QGroupBox(formText(QT_TRANSLATE_NOOP("PathMotionParametersWidget", "Current Path Value")), this);
    value->setObjectName(QStringLiteral("groupBoxPos"));
    layout->addWidget(value);
    layout->addStretch(1);
    auto* grid = new QGridLayout(value);
    grid->setContentsMargins(5, 5, 5, 5);
    PanelForm::coordinateHeaders(grid, value, 0);
    grid->addWidget(PanelForm::iconLabel(value, QStringLiteral("label_8"), QStringLiteral(":/res/origin.svg")), 1, 0);
    grid->addWidget(new QLabel(formText(QT_TRANSLATE_NOOP("PathMotionParametersWidget", "Position")), value), 1, 1);
    const char* const headings[3] = {"R", "G", "B"};
    const char* const headingNames[3] = {"labelRotateZ", "labelPosY", "labelPosZ"};
    const char* const rgbNames[3] = {"spinBoxRed", "spinBoxGreen", "spinBoxBlue"};
    // Each pass fills one column of the grid, 2 to 4, with a coordinate in row 1, a colour heading
    // in row 2 and the colour component in row 3. The order is X, Y, Z above R, G, B, and
    // numericKeyUpdate() relies on the same indices.
    for (int i = 0; i < 3; ++i) {
        m_position[i] = PanelForm::coordinateBox(value, QStringLiteral("doubleSpinBoxPos") + QLatin1Char("XYZ"[i]));
        grid->addWidget(m_position[i], 1, 2 + i);
        auto* heading = new QLabel(QLatin1String(headings[i]), value);
        heading->setObjectName(QLatin1String(headingNames[i]));
        heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(heading, 2, 2 + i);
        m_rgb[i] = new QSpinBox(value);
        m_rgb[i]->setObjectName(QLatin1String(rgbNames[i]));
        m_rgb[i]->setRange(0, 255);
        grid->addWidget(m_rgb[i], 3, 2 + i);
    }
    grid->addWidget(new QLabel(formText(QT_TRANSLATE_NOOP("PathMotionParametersWidget", "Color")), value), 3, 1);
    grid->addWidget(PanelForm::iconLabel(value, QStringLiteral("label_7"), QStringLiteral(":/res/colorize.svg")), 4, 0);
    grid->addWidget(new QLabel(formText(QT_TRANSLATE_NOOP("PathMotionParametersWidget", "Overlay")), value), 4, 1);
    m_overlay = new QDoubleSpinBox(value);
    m_overlay->setObjectName(QStringLiteral("doubleSpinBoxOverlay"));
    m_overlay->setDecimals(1);
    m_overlay->setRange(0.0, 100.0);
    m_overlay->setSuffix(QStringLiteral(" %"));
    grid->addWidget(m_overlay, 4, 2);
    // Shown, never read back.
    for (QWidget* display : std::initializer_list<QWidget*>{m_position[0], m_position[1], m_position[2], m_rgb[0], m_rgb[1],
                                                              m_rgb[2], m_overlay})
        display->setEnabled(false);

    // Connected once all fields exist, because the slots write to the position and colour fields
    // through numericKeyUpdate().
    connect(m_picker.sequence, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PathMotionParametersWidget::sequenceChanged);
    connect(m_picker.frame, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PathMotionParametersWidget::frameChanged);
    connect(m_rotate, &QCheckBox::toggled, this, &PathMotionParametersWidget::rotateAlongPathToggled);
    connect(m_rotate3D, &QCheckBox::toggled, this, &PathMotionParametersWidget::rotateAlongPath3DToggled);
    connect(m_colour, &QCheckBox::toggled, this, &PathMotionParametersWidget::colorFromPathToggled);
    holdListsWhileRowsChange(model);
}

// Fills the picker and the switches only; the values at the playhead are left to refresh() and
// playheadChanged(). An item that is no path motion effect leaves the widgets with their last
// content, and the scope still clears the flag on that early return.
void PathMotionParametersWidget::setItem(KX::ShowFileItem* item)
{
    UpdatingScope updating(m_updating);
    // The item is taken before effect() is asked, so that the widgets are filled from the new item
    // and not from the one before.
    takeItem(item);
    const auto* motion = effect<KX::PathMotionEffect>();
    if (!motion)
        return;
    m_picker.fill(m_model, item, motion->pathSequence(), motion->frameIndex(), true);
    m_colour->setChecked(motion->colorFromPath());
    m_rotate->setChecked(motion->rotateAlongPath());
    m_rotate3D->setChecked(motion->rotateAlongPath3D());
}

void PathMotionParametersWidget::refresh()
{
    setItem(m_item);
    // Has to stand outside setItem(): within it m_updating is still set and this call would return
    // without showing anything. Calling it here also refreshes the values after an edit, an undo
    // or a change of rows that leads to a refresh.
    numericKeyUpdate();
}

void PathMotionParametersWidget::playheadChanged()
{
    numericKeyUpdate();
}

// Reads the path point at the snapped playhead time, or at time 0 without a host, and spreads it
// over the disabled fields. Nothing is written to the effect.
void PathMotionParametersWidget::numericKeyUpdate()
{
    const auto* motion = effect<KX::PathMotionEffect>();
    if (m_updating || !motion)
        return;
    const int64_t t = m_host ? m_host->snapTime(m_host->playheadPosition()) : 0;
    const KX::Vector point = motion->pointAt(t);
    // Opened after the check above, which would otherwise see its own flag and return. Scopes do
    // not nest, so this must not be called from inside another one: its end would clear the outer
    // flag too early.
    UpdatingScope updating(m_updating);
    for (int i = 0; i < 3; ++i) {
        FieldRefresh::setValue(m_position[i], i == 0 ? point.x : i == 1 ? point.y : point.z);
        // The colour is packed with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so
        // the shifts are 16, 8 and 0. For 0x80FF4010 the boxes show 255, 64 and 16.
        FieldRefresh::setValue(m_rgb[i], int((point.colour >> (16 - 8 * i)) & 0xff));
    }
    // The top byte as a percentage: 255 gives 100, and 0x80, which is 128, gives 50.2 at the box's
    // one decimal.
    FieldRefresh::setValue(m_overlay, ((point.colour >> 24) & 0xff) / 2.55);
}

void PathMotionParametersWidget::sequenceChanged(int index)
{
    auto* motion = effect<KX::PathMotionEffect>();
    if (m_updating || !motion)
        return;
    KX::Sequence* animation = m_picker.animationAt(m_model, index);
    // Choosing the current animation again must not go on, as it would record a step and send the
    // frame back to 0.
    if (animation == motion->pathSequence())
        return;
    const QString text = animation ? tr("Set Path Motion Animation to %1").arg(QString::fromStdString(animation->name()))
                                   : tr("Set Path Motion Animation to ?");
    // The frame goes back to 0 within the same step, since the old index belongs to the previous
    // animation. The lambda captures by reference, so it may only run while recordNow() does.
    recordNow(text, [&] { motion->setPathSequence(animation, 0); });
    // Refilling the frame list moves its current index; the flag keeps that from reaching
    // frameChanged() as a second step.
    UpdatingScope updating(m_updating);
    m_picker.showFrames(m_model, animation);
}

void PathMotionParametersWidget::frameChanged(int r)
{
    auto* motion = effect<KX::PathMotionEffect>();
    // A combo box reports -1 when it has no current entry, which is no choice of a frame. The
    // comparison with the stored index keeps a repeated choice from becoming a step.
    if (m_updating || !motion || r < 0 || r == motion->frameIndex())
        return;
    recordNow(tr("Set Path Motion Frame to %1").arg(r), [&] { motion->setFrameIndex(r); });
}

void PathMotionParametersWidget::rotateAlongPathToggled(bool on)
{
    // The comparison with the effect's own value stops a switch that merely catches up with the
    // item from recording a step.
    if (auto* motion = effect<KX::PathMotionEffect>(); motion && !m_updating && motion->rotateAlongPath() != on) {
        recordNow(tr("Change Rotate Along Path"), [&] { motion->setRotateAlongPath(on); });
        // The fields are read again at once, so they follow the new setting without waiting for
        // the playhead to move.
        numericKeyUpdate();
    }
}

void PathMotionParametersWidget::rotateAlongPath3DToggled(bool on)
{
    if (auto* motion = effect<KX::PathMotionEffect>(); motion && !m_updating && motion->rotateAlongPath3D() != on) {
        recordNow(tr("Change Rotate Along Path in 3D"), [&] { motion->setRotateAlongPath3D(on); });
        numericKeyUpdate();
    }
}

// Works as the two rotation switches do; the colour fields are then read again for the same
// playhead time.
void PathMotionParametersWidget::colorFromPathToggled(bool on)
{
    if (auto* motion = effect<KX::PathMotionEffect>(); motion && !m_updating && motion->colorFromPath() != on) {
        recordNow(tr("Change Color From Path"), [&] { motion->setColorFromPath(on); });
        numericKeyUpdate();
    }
}

} // namespace TimeLine
