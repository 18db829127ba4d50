/*
 * Edits the nodes of a frame's paths as numbers. The object, path and node controls choose a node,
 * showNode fills the other controls from it, and setNode writes them all back to the path. The
 * `updating` flag is shared: while it is set, setNode and the paired slider and box handlers
 * return at once, so that filling the controls is not taken for an edit. Edits go straight into
 * the frame; a clone made at construction lets accept hand the old contents to the model and
 * reject put them back.
 */
#include "app/animationeditor/dialogs/pathexplorerdialog.h"

#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/model/typeids.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace AnimationEditor {

namespace {

QLabel* sectionLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setWeight(75);
    label->setFont(font);
    return label;
}

QFrame* line(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

// Colour byte `which` (0 red, 1 green, 2 blue) of an ARGB word.
int channel(uint32_t c, int which)
{
    // The shift falls by 8 for each channel, from 16 for red to 0 for blue. For 0xFF204060 and
    // `which` 1 it is 8, and the result is 0x40, or 64.
    return int((c >> (16 - 8 * which)) & 0xffu);
}

} // namespace

// The view must not be null. If its model is not a ShowFileModel itself, a proxy for example,
// m_model stays null and currentPath finds nothing to edit.
PathExplorerDialog::PathExplorerDialog(QWidget* parent, QAbstractItemView* itemView, KX::Frame* frame)
    : QDialog(parent), m_itemView(itemView), m_model(qobject_cast<ShowFileModel*>(itemView->model())),
      m_frame(frame)
{
    setObjectName(QStringLiteral("PathExplorerDialog"));
    setWindowTitle(tr("Numeric Edit"));
    resize(337, 957);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QGridLayout;
    comboBoxObject = new QComboBox(this);
    comboBoxObject->setObjectName(QStringLiteral("comboBoxObject"));
    comboBoxPath = new QComboBox(this);
    comboBoxPath->setObjectName(QStringLiteral("comboBoxPath"));
    top->addWidget(new QLabel(tr("Object"), this), 0, 0);
    top->addWidget(comboBoxObject, 0, 1);
    top->addWidget(new QLabel(tr("Path"), this), 1, 0);
    top->addWidget(comboBoxPath, 1, 1);
    layout->addLayout(top);

    auto* pathBox = new QGroupBox(tr("Path"), this);
    pathBox->setObjectName(QStringLiteral("groupBox_2"));
    auto* pathLayout = new QVBoxLayout(pathBox);
    pathLayout->addWidget(sectionLabel(tr("Select Node"), pathBox));
    auto* nodeRow = new QHBoxLayout;
    // The buttons beside the node number step to the first, previous, next and last node.
    QToolButton** steps = m_nodeSteps;
    // Each call adds its button at the right end of the row, so the order of the calls, with the
    // number box between them, is the order on screen.
    const auto nodeButton = [pathBox, nodeRow](const char* name, const QString& text, const QString& tip) {
        auto* button = new QToolButton(pathBox);
        button->setObjectName(QLatin1String(name));
        button->setText(text);
        button->setToolTip(tip);
        nodeRow->addWidget(button);
        return button;
    };
    // showNode relies on these positions: 0 and 1 lead back, 2 and 3 lead forward.
    steps[0] = nodeButton("toolButton_4", QStringLiteral("|<"), tr("First Node"));
    steps[1] = nodeButton("toolButton", QStringLiteral("<"), tr("Previous Node"));
    spinBoxNode = new QSpinBox(pathBox);
    spinBoxNode->setObjectName(QStringLiteral("spinBoxNode"));
    // Stays at the single value 0 until pathChanged knows the node count.
    spinBoxNode->setRange(0, 0);
    nodeRow->addWidget(spinBoxNode);
    steps[2] = nodeButton("toolButton_2", QStringLiteral(">"), tr("Next Node"));
    steps[3] = nodeButton("toolButton_3", QStringLiteral(">|"), tr("Last Node"));
    connect(steps[0], &QToolButton::clicked, this, [this] { spinBoxNode->setValue(spinBoxNode->minimum()); });
    connect(steps[1], &QToolButton::clicked, this, [this] { spinBoxNode->stepDown(); });
    connect(steps[2], &QToolButton::clicked, this, [this] { spinBoxNode->stepUp(); });
    connect(steps[3], &QToolButton::clicked, this, [this] { spinBoxNode->setValue(spinBoxNode->maximum()); });
    pathLayout->addLayout(nodeRow);
    scrollBarNode = new QScrollBar(Qt::Horizontal, pathBox);
    scrollBarNode->setObjectName(QStringLiteral("scrollBarNode"));
    scrollBarNode->setRange(0, 0);
    pathLayout->addWidget(scrollBarNode);

    auto* nodeBox = new QGroupBox(tr("Node"), pathBox);
    nodeBox->setObjectName(QStringLiteral("groupBox"));
    auto* grid = new QGridLayout(nodeBox);
    // Runs through the whole grid and is raised with the last widget of a line, so that label,
    // slider and box share one row.
    int row = 0;
    grid->addWidget(sectionLabel(tr("Position"), nodeBox), row++, 0, 1, 3);
    const QString axes[3] = {tr("X"), tr("Y"), tr("Z")};
    const char* axisNames[3] = {"PosX", "PosY", "PosZ"};
    // Addresses of the members, so that one loop can make the three pairs and still store each
    // widget under its own name.
    QSlider** sliders[3] = {&horizontalSliderPosX, &horizontalSliderPosY, &horizontalSliderPosZ};
    QDoubleSpinBox** spins[3] = {&doubleSpinBoxPosX, &doubleSpinBoxPosY, &doubleSpinBoxPosZ};
    for (int a = 0; a < 3; ++a) {
        auto* slider = new QSlider(Qt::Horizontal, nodeBox);
        // The slider holds whole units while the box below has two decimals, which is why setNode
        // reads the position from the boxes.
        slider->setRange(-32768, 32767);
        slider->setSingleStep(16);
        slider->setPageStep(256);
        auto* spin = new QDoubleSpinBox(nodeBox);
        spin->setRange(-32768, 32767);
        spin->setSingleStep(1);
        spin->setDecimals(2);
        grid->addWidget(new QLabel(axes[a], nodeBox), row, 0);
        grid->addWidget(slider, row, 1);
        grid->addWidget(spin, row++, 2);
        slider->setObjectName(QStringLiteral("horizontalSlider") + QLatin1String(axisNames[a]));
        spin->setObjectName(QStringLiteral("doubleSpinBox") + QLatin1String(axisNames[a]));
        *sliders[a] = slider;
        *spins[a] = spin;
    }
    const QString sections[3] = {tr("Color Left"), tr("Accent"), tr("Color Right")};
    const QString rgb[3] = {tr("R"), tr("G"), tr("B")};
    const char* sectionNames[3] = {"ColorLeft", "AccentColor", "ColorRight"};
    const char* channelNames[3] = {"Red", "Green", "Blue"};
    // Sections 0, 1 and 2 are the left, accent and right colour; showNode and setNode list
    // colourIn, accentColour and colourOut in the same order.
    for (int s = 0; s < 3; ++s) {
        grid->addWidget(line(nodeBox), row++, 0, 1, 3);
        grid->addWidget(sectionLabel(sections[s], nodeBox), row++, 0, 1, 3);
        if (s == 1) {
            horizontalSliderAccentInt = new QSlider(Qt::Horizontal, nodeBox);
            horizontalSliderAccentInt->setObjectName(QStringLiteral("horizontalSliderAccentInt"));
            horizontalSliderAccentInt->setRange(0, 100);
            horizontalSliderAccentInt->setSingleStep(1);
            horizontalSliderAccentInt->setPageStep(10);
            doubleSpinBoxAccentInt = new QDoubleSpinBox(nodeBox);
            doubleSpinBoxAccentInt->setObjectName(QStringLiteral("doubleSpinBoxAccentInt"));
            doubleSpinBoxAccentInt->setRange(0, 100);
            doubleSpinBoxAccentInt->setSingleStep(1);
            grid->addWidget(new QLabel(tr("Intensity"), nodeBox), row, 0);
            grid->addWidget(horizontalSliderAccentInt, row, 1);
            grid->addWidget(doubleSpinBoxAccentInt, row++, 2);
        }
        for (int c = 0; c < 3; ++c) {
            auto* slider = new QSlider(Qt::Horizontal, nodeBox);
            slider->setRange(0, 255);
            auto* spin = new QSpinBox(nodeBox);
            spin->setRange(0, 255);
            // Slider and box set each other, and the exchange ends because setting an unchanged
            // value sends no signal. Only the box calls setNode, so a slider move does not write
            // the node twice.
            connect(slider, &QSlider::valueChanged, spin, &QSpinBox::setValue);
            connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), slider, &QSlider::setValue);
            connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, [this] { setNode(); });
            grid->addWidget(new QLabel(rgb[c], nodeBox), row, 0);
            grid->addWidget(slider, row, 1);
            grid->addWidget(spin, row++, 2);
            const QString suffix = QLatin1String(sectionNames[s]) + QLatin1String(channelNames[c]);
            slider->setObjectName(QStringLiteral("horizontalSlider") + suffix);
            spin->setObjectName(QStringLiteral("spinBox") + suffix);
            colourSlider[s][c] = slider;
            colourSpin[s][c] = spin;
        }
    }
    grid->addWidget(line(nodeBox), row++, 0, 1, 3);
    grid->addWidget(sectionLabel(tr("Flags"), nodeBox), row, 0);
    checkBoxControlPoint = new QCheckBox(tr("Control Point"), nodeBox);
    checkBoxControlPoint->setObjectName(QStringLiteral("checkBoxControlPoint"));
    grid->addWidget(checkBoxControlPoint, row++, 1, 1, 2);
    pathLayout->addWidget(nodeBox);

    auto* flags = new QGridLayout;
    flags->addWidget(sectionLabel(tr("Flags"), pathBox), 0, 0);
    checkBoxClosePath = new QCheckBox(tr("Close Path"), pathBox);
    checkBoxClosePath->setObjectName(QStringLiteral("checkBoxClosePath"));
    flags->addWidget(checkBoxClosePath, 0, 1);
    flags->addWidget(sectionLabel(tr("Gradient"), pathBox), 1, 0);
    auto* removeGradient = new QToolButton(pathBox);
    removeGradient->setObjectName(QStringLiteral("toolButtonRemoveGradient"));
    removeGradient->setText(tr("Remove Gradient"));
    // Removing a path's gradient is Object > Remove > Gradients; here it would do nothing.
    removeGradient->setEnabled(false);
    flags->addWidget(removeGradient, 1, 1);
    pathLayout->addLayout(flags);
    layout->addWidget(pathBox, 10);

    auto* buttonBox =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttonBox);

    // Both boxes browse the same model and differ in their root: the frame for objects, the chosen
    // object for paths, which objectChanged sets.
    comboBoxObject->setModel(m_model);
    comboBoxPath->setModel(m_model);
    // Taken before the user can edit anything. The dialog owns the clone until accept gives it
    // away or reject or the destructor deletes it.
    backup = m_frame ? m_frame->clone() : nullptr;
    if (m_model && m_frame)
        comboBoxObject->setRootModelIndex(m_model->indexOfItem(m_frame));

    // Connected only after the models and the root are set, so that the index changes those cause
    // do not reach the handlers.
    connect(comboBoxObject, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PathExplorerDialog::objectChanged);
    connect(comboBoxPath, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PathExplorerDialog::pathChanged);
    connect(spinBoxNode, QOverload<int>::of(&QSpinBox::valueChanged), this, &PathExplorerDialog::nodeChanged);
    // Number box and scroll bar follow each other and come to rest once both hold the same value.
    connect(spinBoxNode, QOverload<int>::of(&QSpinBox::valueChanged), scrollBarNode, &QScrollBar::setValue);
    connect(scrollBarNode, &QScrollBar::valueChanged, spinBoxNode, &QSpinBox::setValue);
    connect(horizontalSliderPosX, &QSlider::valueChanged, this, &PathExplorerDialog::sliderPosXChanged);
    connect(horizontalSliderPosY, &QSlider::valueChanged, this, &PathExplorerDialog::sliderPosYChanged);
    connect(horizontalSliderPosZ, &QSlider::valueChanged, this, &PathExplorerDialog::sliderPosZChanged);
    connect(doubleSpinBoxPosX, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &PathExplorerDialog::spinBoxPosXChanged);
    connect(doubleSpinBoxPosY, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &PathExplorerDialog::spinBoxPosYChanged);
    connect(doubleSpinBoxPosZ, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &PathExplorerDialog::spinBoxPosZChanged);
    connect(horizontalSliderAccentInt, &QSlider::valueChanged, this,
            &PathExplorerDialog::sliderAccentIntensityChanged);
    connect(doubleSpinBoxAccentInt, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &PathExplorerDialog::spinBoxAccentIntensityChanged);
    connect(checkBoxControlPoint, &QCheckBox::toggled, this, [this] { setNode(); });
    connect(checkBoxClosePath, &QCheckBox::toggled, this, [this] { updatePath(); });
    connect(buttonBox, &QDialogButtonBox::accepted, this, &PathExplorerDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &PathExplorerDialog::reject);
    // From here on a change in the controls may be written to the node.
    updating = false;

    const QModelIndexList selected =
        m_itemView->selectionModel() ? m_itemView->selectionModel()->selectedIndexes() : QModelIndexList();
    // Opens on the row selected in the view, or on the first object when nothing is selected.
    const int first = selected.isEmpty() ? 0 : selected.first().row();
    {
        // Blocked, with objectChanged called directly below, because the box may already stand on
        // this row and would then send no signal.
        const QSignalBlocker block(comboBoxObject);
        comboBoxObject->setCurrentIndex(first);
    }
    objectChanged(first);
    {
        const QSignalBlocker block(comboBoxPath);
        comboBoxPath->setCurrentIndex(0);
    }
    pathChanged(0);
    showNode();
}

PathExplorerDialog::~PathExplorerDialog()
{
    // Still set if neither accept nor reject has dealt with the clone; otherwise null, which
    // delete ignores.
    delete backup;
}

// Looks the path up afresh from the path box's row and root at each call, so no path pointer is
// kept between edits. Gives null without a model, a valid row or an item of the path kind.
KX::Path* PathExplorerDialog::currentPath() const
{
    if (!m_model)
        return nullptr;
    const QModelIndex index = m_model->index(comboBoxPath->currentIndex(), 0, comboBoxPath->rootModelIndex());
    if (!index.isValid())
        return nullptr;
    KX::ShowFileItem* item = m_model->itemFromIndexOrNull(index);
    return item && uint32_t(item->typeId()) == KX::TypeId::Path ? static_cast<KX::Path*>(item) : nullptr;
}

// Moves the path box's root to the chosen object, makes the view follow, and ends by loading the
// object's first path.
void PathExplorerDialog::objectChanged(int row)
{
    if (!m_model)
        return;
    const QModelIndex object = m_model->index(row, 0, comboBoxObject->rootModelIndex());
    {
        // Without the block, pathChanged could run while the box is between two roots; it is
        // called once at the end instead.
        const QSignalBlocker block(comboBoxPath);
        comboBoxPath->setRootModelIndex(object);
        comboBoxPath->setCurrentIndex(0);
    }
    if (object.isValid() && m_itemView->selectionModel())
        m_itemView->selectionModel()->setCurrentIndex(
            object, QItemSelectionModel::Clear | QItemSelectionModel::Select | QItemSelectionModel::Current);
    pathChanged(0);
}

void PathExplorerDialog::pathChanged(int)
{
    KX::Path* path = currentPath();
    if (!path)
        return;
    // Nodes count from 0, so five nodes give 4. An empty path gives 0 too, and showNode then stops
    // at its own check of the node count.
    const int last = std::max(0, int(path->nodeCount()) - 1);
    scrollBarNode->setMaximum(last);
    spinBoxNode->setMaximum(last);
    // Sends a signal only if another node was shown; the showNode call at the end covers the case
    // where the number was 0 already.
    spinBoxNode->setValue(0);
    // If this changes the check mark, updatePath runs and writes the closed state that the path
    // already has.
    checkBoxClosePath->setChecked(path->isClosed());
    showNode();
}

void PathExplorerDialog::nodeChanged(int)
{
    showNode();
}

// Copies the chosen node into the controls and enables those that apply to it. The step buttons
// come before the `updating` check, so they follow the node number even when the rest is skipped.
void PathExplorerDialog::showNode()
{
    // A step that would stay on the same node is not offered.
    const int shown = spinBoxNode->value();
    const bool notFirst = shown > spinBoxNode->minimum(), notLast = shown < spinBoxNode->maximum();
    for (int i = 0; i < 4; ++i) {
        if (m_nodeSteps[i])
            m_nodeSteps[i]->setEnabled(i < 2 ? notFirst : notLast);
    }
    if (updating)
        return;
    // Each setValue below sends signals; without the flag setNode would run on half-filled
    // controls and overwrite the node with the last one's values.
    updating = true;
    KX::Path* path = currentPath();
    const int at = spinBoxNode->value();
    if (!path || at < 0 || size_t(at) >= path->nodeCount()) {
        // Has to be cleared on this way out too, or later edits would be ignored.
        updating = false;
        return;
    }
    // The reference into the path's list is usable down to the end, because the flag keeps setNode
    // from replacing that list meanwhile.
    const KX::PathNode& node = path->node(size_t(at));
    const uint32_t colours[3] = {node.colourIn, node.accentColour, node.colourOut};
    for (int s = 0; s < 3; ++s) {
        for (int c = 0; c < 3; ++c)
            colourSpin[s][c]->setValue(channel(colours[s], c));
    }
    doubleSpinBoxAccentInt->setValue(node.accentIntensity);
    horizontalSliderAccentInt->setValue(int(node.accentIntensity));
    doubleSpinBoxPosX->setValue(node.x);
    doubleSpinBoxPosY->setValue(node.y);
    doubleSpinBoxPosZ->setValue(node.z);
    // Cut toward zero, as spinToSlider does: -12.7 puts the slider on -12, while the box shows
    // -12.70.
    horizontalSliderPosX->setValue(int(std::trunc(node.x)));
    horizontalSliderPosY->setValue(int(std::trunc(node.y)));
    horizontalSliderPosZ->setValue(int(std::trunc(node.z)));
    const bool handle = (node.flags & KX::PathNode::Handle) != 0;
    // setNode stores fixed colours and no accent for a control point, so these controls would have
    // no effect on one.
    for (int s = 0; s < 3; ++s) {
        for (int c = 0; c < 3; ++c) {
            colourSpin[s][c]->setEnabled(!handle);
            colourSlider[s][c]->setEnabled(!handle);
        }
    }
    horizontalSliderAccentInt->setEnabled(!handle);
    doubleSpinBoxAccentInt->setEnabled(!handle);
    checkBoxControlPoint->setChecked(handle);
    // The first node cannot be made a control point; setNode ignores the check mark for it as
    // well.
    checkBoxControlPoint->setEnabled(at != 0);
    updating = false;
}

// Builds the node from all the controls, whichever one changed, in a copy of the node list, and
// then gives the path the whole list. Does nothing while the controls are being filled or when the
// number names no node.
void PathExplorerDialog::setNode()
{
    if (updating)
        return;
    KX::Path* path = currentPath();
    const int at = spinBoxNode->value();
    if (!path || at < 0 || size_t(at) >= path->nodeCount())
        return;
    KX::PathNodeList nodes = path->nodes();
    KX::PathNode& node = nodes[size_t(at)];
    const bool controlPoint = at != 0 && checkBoxControlPoint->isChecked();
    if (controlPoint) {
        // A control point is stored with opaque black and no accent, whatever the colour controls
        // hold.
        node.colourIn = node.colourOut = node.accentColour = 0xFF000000u;
        node.accentIntensity = 0;
    } else {
        uint32_t* colours[3] = {&node.colourIn, &node.accentColour, &node.colourOut};
        for (int s = 0; s < 3; ++s) {
            // The top byte has no control and is kept from the old colour. Red 32, green 64 and
            // blue 96 over 0xFF000000 give 0xFF204060, the reverse of what channel() takes apart.
            uint32_t c = *colours[s] & 0xFF000000u;
            for (int k = 0; k < 3; ++k)
                c |= uint32_t(colourSpin[s][k]->value() & 0xff) << (16 - 8 * k);
            *colours[s] = c;
        }
        node.accentIntensity = float(doubleSpinBoxAccentInt->value());
    }
    node.x = doubleSpinBoxPosX->value();
    node.y = doubleSpinBoxPosY->value();
    node.z = doubleSpinBoxPosZ->value();
    if (controlPoint)
        node.flags |= KX::PathNode::Handle;
    else
        node.flags &= ~int32_t(KX::PathNode::Handle);
    // Replacing the list reports the change as a node edit does.
    path->setNodeList(nodes);
}

void PathExplorerDialog::updatePath()
{
    KX::Path* path = currentPath();
    if (!path)
        return;
    // Sets or clears the closed bit alone; the path's other flags are carried over.
    const int32_t flags = checkBoxClosePath->isChecked() ? (path->flags() | KX::Path::Closed)
                                                         : (path->flags() & ~int32_t(KX::Path::Closed));
    path->setFlags(flags);
    path->nodesChanged();
}

// The flag keeps the box's own signal from coming back through spinToSlider and writing the node a
// second time. It must be cleared before setNode, which returns at once while it is set.
void PathExplorerDialog::sliderToSpin(QDoubleSpinBox* spin, int value)
{
    if (updating)
        return;
    updating = true;
    spin->setValue(value);
    updating = false;
    setNode();
}

// Here the flag also saves the decimals: typing 12.75 moves the slider to 12, and without the flag
// the slider's signal would set the box back to 12.
void PathExplorerDialog::spinToSlider(QSlider* slider, double value)
{
    if (updating)
        return;
    updating = true;
    slider->setValue(int(std::trunc(value)));
    updating = false;
    setNode();
}

// The position handlers only name the two controls of their axis; sliderToSpin and spinToSlider do
// the guarding and the write.
void PathExplorerDialog::sliderPosXChanged(int v)
{
    sliderToSpin(doubleSpinBoxPosX, v);
}
void PathExplorerDialog::spinBoxPosXChanged(double v)
{
    spinToSlider(horizontalSliderPosX, v);
}
void PathExplorerDialog::sliderPosYChanged(int v)
{
    sliderToSpin(doubleSpinBoxPosY, v);
}
void PathExplorerDialog::spinBoxPosYChanged(double v)
{
    spinToSlider(horizontalSliderPosY, v);
}
void PathExplorerDialog::sliderPosZChanged(int v)
{
    sliderToSpin(doubleSpinBoxPosZ, v);
}
void PathExplorerDialog::spinBoxPosZChanged(double v)
{
    spinToSlider(horizontalSliderPosZ, v);
}
// Takes the same way as the positions. Both controls run from 0 to 100, so no scaling is needed.
void PathExplorerDialog::sliderAccentIntensityChanged(int v)
{
    sliderToSpin(doubleSpinBoxAccentInt, v);
}
void PathExplorerDialog::spinBoxAccentIntensityChanged(double v)
{
    spinToSlider(horizontalSliderAccentInt, v);
}

void PathExplorerDialog::accept()
{
    if (m_model && m_frame && backup) {
        // The edits are already in the frame, so the model is given the old contents beside the
        // live item.
        m_model->modifyItem(backup, m_frame, false, tr("Path Explorer"));
        // The clone is no longer the dialog's, and the destructor must not delete it.
        backup = nullptr;
    }
    QDialog::accept();
}

// Also reached by Escape and by closing the window, so those discard the edits like Cancel.
void PathExplorerDialog::reject()
{
    if (m_frame && backup) {
        // The old contents are copied into the same frame object, so pointers to the frame itself
        // stay valid.
        m_frame->assignAll(*backup);
        // The copy dropped the objects' layer links; find their layers again, as undo does.
        m_frame->resolveLinks();
        delete backup;
        // Keeps the destructor from deleting the clone again.
        backup = nullptr;
    }
    QDialog::reject();
}

} // namespace AnimationEditor
