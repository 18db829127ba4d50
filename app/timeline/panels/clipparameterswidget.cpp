/*
 * Builds and runs the form that edits one clip: a key framer on top, then combos for animation,
 * frame range, morph and bus. Data goes two ways. setItem copies the clip's values into the combos
 * with m_updating raised, so the index signals set off by the fill are ignored by the slots. A
 * choice by the user reaches a slot, which compares it with the clip and hands a small change
 * function to record, the one place here where the clip is cloned, written and committed.
 */
#include "app/timeline/panels/clipparameterswidget.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/panels/keyframerwidget.h"
#include "app/timeline/panels/panelform.h"
#include "app/timeline/panels/showitemcombo.h"
#include "app/widgets/waveformcombo.h"
#include "app/timeline/catalogue/animationlistdelegate.h"
#include "app/timeline/catalogue/effectlistview.h"
#include "app/widgets/combomenudelegate.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/projectionbus.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/linklookup.h"
#include "engine/model/typeids.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

#include <algorithm>

namespace TimeLine {

namespace {

// A free function has no tr() of its own class, so the context is spelled out. It must equal the
// one given to QT_TRANSLATE_NOOP at the call, which marks the literal for lupdate, or the lookup
// falls back to the source text.
QString formText(const char* text)
{
    return QCoreApplication::translate("ClipParametersWidget", text);
}

// The tip and the What's This text are translated in here, so callers pass the bare marked
// literals and not the result of formText.
QComboBox* frameCombo(QWidget* parent, const char* name, const char* tip, const char* whatsThis)
{
    return PanelForm::frameCombo(parent, QLatin1String(name), formText(tip), formText(whatsThis));
}

} // namespace

// The combos are filled before their signals are connected, and m_updating starts out true. Both
// matter, since the first addItem on an empty combo already moves its index from -1 to 0.
ClipParametersWidget::ClipParametersWidget(ShowFileModel* model, const PanelHost* editor, QWidget* parent)
    : ParametersWidget(parent), m_model(model), m_editor(editor)
{
    setObjectName(QStringLiteral("ClipParametersWidget"));
    auto* layout = new QVBoxLayout(this);
    m_keyFramer = new KeyFramerWidget(this);
    m_keyFramer->editor = editor;
    m_keyFramer->model = model;
    layout->addWidget(m_keyFramer);
    auto* group = new QGroupBox(formText(QT_TRANSLATE_NOOP("ClipParametersWidget", "Source")), this);
    group->setObjectName(QStringLiteral("groupBox_2"));
    layout->addWidget(group);
    layout->addStretch(1);
    auto* grid = new QGridLayout(group);

    // Animation: start - end frame.
    grid->addWidget(PanelForm::iconLabel(group, QStringLiteral("label_2"), QStringLiteral(":/res/sequence.svg")), 0, 0);
    auto* sequenceRow = new QHBoxLayout;
    auto* label3 = new QLabel(formText(QT_TRANSLATE_NOOP("ClipParametersWidget", "Animation: Start–End Frame")), group);
    label3->setObjectName(QStringLiteral("label_3"));
    m_sequence = new QComboBox(group);
    m_sequence->setObjectName(QStringLiteral("comboSequence"));
    m_sequence->setToolTip(formText(QT_TRANSLATE_NOOP("ClipParametersWidget", "Select Animation")));
    m_sequence->setWhatsThis(formText(QT_TRANSLATE_NOOP("ClipParametersWidget",
        "<html><head/><body><p>With this control you select which animation will be used for this clip</p></body></html>")));
    auto* label4 = new QLabel(QStringLiteral(":"), group);
    label4->setObjectName(QStringLiteral("label_4"));
    m_startFrame = frameCombo(group, "comboStartFrame", QT_TRANSLATE_NOOP("ClipParametersWidget", "Start Frame"),
        QT_TRANSLATE_NOOP("ClipParametersWidget", "<html><head/><body><p>With this control you select which frame will be the first frame of the animation which will be shown.</p></body></html>"));
    auto* label6 = new QLabel(QStringLiteral("\u2013"), group);
    label6->setObjectName(QStringLiteral("label_6"));
    m_endFrame = frameCombo(group, "comboEndFrame", QT_TRANSLATE_NOOP("ClipParametersWidget", "End Frame"),
        QT_TRANSLATE_NOOP("ClipParametersWidget", "With this control you select which frame will be the last frame of the animation which will be shown."));
    sequenceRow->addWidget(label3, 1);
    sequenceRow->addWidget(m_sequence, 1);
    sequenceRow->addWidget(label4);
    sequenceRow->addWidget(m_startFrame, 1);
    sequenceRow->addWidget(label6);
    sequenceRow->addWidget(m_endFrame, 1);
    grid->addLayout(sequenceRow, 0, 1);

    // Morph and its transition.
    grid->addWidget(PanelForm::iconLabel(group, QStringLiteral("label_5"), QStringLiteral(":/res/morph.svg")), 1, 0);
    auto* morphRow = new QHBoxLayout;
    auto* labelMorph = new QLabel(formText(QT_TRANSLATE_NOOP("ClipParametersWidget", "Morph, Morph Transition")), group);
    labelMorph->setObjectName(QStringLiteral("labelMorph"));
    m_morph = new QComboBox(group);
    m_morph->setObjectName(QStringLiteral("comboBoxMorph"));
    // The row order is a contract: setItem and morphTypeChanged translate between row and morph
    // type by the numbers 0, 1 and 2. A new or moved entry needs both changed as well.
    m_morph->addItem(formText(QT_TRANSLATE_NOOP("ClipParametersWidget", "None")));
    m_morph->addItem(formText(QT_TRANSLATE_NOOP("ClipParametersWidget", "Each Frame")));
    m_morph->addItem(formText(QT_TRANSLATE_NOOP("ClipParametersWidget", "Start to End")));
    ComboMenuDelegate::install(m_morph);
    m_morphTransition = new QComboBox(group);
    m_morphTransition->setObjectName(QStringLiteral("comboBoxMorphTransition"));
    fillWaveformComboBox(m_morphTransition);
    ComboMenuDelegate::install(m_morphTransition);
    morphRow->addWidget(labelMorph, 1);
    morphRow->addWidget(m_morph, 1);
    morphRow->addWidget(m_morphTransition, 1);
    grid->addLayout(morphRow, 1, 1);

    // Bus.
    grid->addWidget(PanelForm::iconLabel(group, QStringLiteral("label"), QStringLiteral(":/res/bus.svg")), 2, 0);
    auto* busRow = new QHBoxLayout;
    auto* labelProjector = new QLabel(formText(QT_TRANSLATE_NOOP("ClipParametersWidget", "Bus")), group);
    labelProjector->setObjectName(QStringLiteral("labelProjector"));
    m_projector = new QComboBox(group);
    m_projector->setObjectName(QStringLiteral("comboProjector"));
    busRow->addWidget(labelProjector, 1);
    busRow->addWidget(m_projector, 2);
    grid->addLayout(busRow, 2, 1);

    PanelForm::compactCombo(m_sequence);
    PanelForm::compactCombo(m_morph);
    PanelForm::compactCombo(m_morphTransition);
    PanelForm::compactCombo(m_projector);
    // Animations show as thumbnails. The lists get the model with their folder (ShowItemCombo).
    auto* animations = new EffectListView(m_sequence);
    // A view does not take ownership of its delegate, so the delegate is made a child of the view.
    // The combo in turn takes over the view in setView, and all three go together.
    animations->setItemDelegate(new AnimationListDelegate(animations));
    m_sequence->setView(animations);
    connect(m_morph, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ClipParametersWidget::morphTypeChanged);
    // The slot takes no argument. Qt drops the index, and the slot reads the current row from the
    // combo itself.
    connect(m_morphTransition, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ClipParametersWidget::morphTransitionChanged);
    connect(m_sequence, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ClipParametersWidget::sequenceChanged);
    connect(m_projector, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ClipParametersWidget::projectorChanged);
    connect(m_endFrame, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ClipParametersWidget::endFrameChanged);
    connect(m_startFrame, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ClipParametersWidget::startFrameChanged);
    holdListsWhileRowsChange(model);
}

// A pending backup goes unrecorded.
ClipParametersWidget::~ClipParametersWidget() = default;

// Null both for no item and for an item of another type. The slots test this before anything else,
// so the form can stay visible without a clip and write nothing.
KX::Clip* ClipParametersWidget::clip() const
{
    return dynamic_cast<KX::Clip*>(m_item);
}

// Also serves as the refill for an unchanged item, so it must not assume that the item is new. The
// order inside matters: a combo gets its folder or its rows first and its selection second,
// because an index can't be selected before its row exists.
void ClipParametersWidget::setItem(KX::ShowFileItem* item)
{
    m_keyFramer->setItem(item);
    m_keyFramer->syncToPlayhead();
    UpdatingScope updating(m_updating);
    auto* clip = dynamic_cast<KX::Clip*>(item);
    if (clip) {
        ShowItemCombo::setFolder(m_sequence, m_model, KX::lookupFolder(clip, KX::TypeId::Show, KX::TypeId::SequenceFolder));
        if (clip->animation()) {
            ShowItemCombo::showItem(m_sequence, m_model, clip->animation());
            showFrames(clip->animation());
            // The row number is the frame number, as both combos list the children of the Frames
            // node from the first on. A clip from 3 to 7 selects the fourth and the eighth row.
            m_startFrame->setCurrentIndex(clip->startFrame());
            m_endFrame->setCurrentIndex(clip->endFrame());
        }
    }
    // The backup is a clone of the item shown so far and means nothing for another one, so it goes
    // when the item changes; a refresh keeps it. The item is taken over even when it is no clip,
    // which makes clip() null and silences the slots.
    if (item != m_item) {
        m_item = item;
        m_backup.reset();
    }
    if (!clip)
        return;
    const int morph = clip->morphType();
    // A morph type other than the two named ones shows as row 0, "None".
    m_morph->setCurrentIndex(morph == KX::Clip::MorphStartToEnd ? 2 : morph == KX::Clip::MorphFrameToFrame ? 1 : 0);
    // The rows are found by the waveform number in their user data, not by position. An unknown
    // number gives -1, which leaves the combo without a selection.
    m_morphTransition->setCurrentIndex(m_morphTransition->findData(clip->morphTransition(), Qt::UserRole, Qt::MatchExactly));
    ShowItemCombo::setFolder(m_projector, m_model, KX::lookupFolder(clip, KX::TypeId::Show, KX::TypeId::ProjectionBusses));
    if (!clip->busses().empty())
        ShowItemCombo::showItem(m_projector, m_model, clip->busses().front());
}

// Passing the same item again reloads every value and also brings the key framer back to the
// playhead.
void ClipParametersWidget::refresh()
{
    setItem(m_item);
}

// The clip's source settings do not depend on time, so the combos are left alone here.
void ClipParametersWidget::playheadChanged()
{
    m_keyFramer->syncToPlayhead();
}

// A combo choice is recorded at once and leaves nothing open; a key frame drag lasts until it is
// ended.
void ClipParametersWidget::endGesture()
{
    m_keyFramer->endKeyFrameDrag();
}

// Fills both frame combos with the same rows, which drops their selection rules on the caller:
// both callers raise m_updating first and set the two indices afterwards.
void ClipParametersWidget::showFrames(KX::ShowFileItem* animation)
{
    KX::ShowFileItem* frames = animation ? animation->firstChildOfType(KX::TypeId::Frames) : nullptr;
    for (QComboBox* combo : {m_startFrame, m_endFrame})
        ShowItemCombo::showChildren(combo, m_model, frames);
}

template <class Change> void ClipParametersWidget::record(const QString& text, Change change)
{
    KX::Clip* item = clip();
    if (!item)
        return;
    // The clone has to be taken before the change runs. Taken later it would equal the new state,
    // and the step would have no old state to go back to.
    m_backup.reset(item->clone());
    change(*item);
    commitChange(m_model, m_backup, item, text);
}

// A negative row means that the combo has no selection and is not a frame. The end frame is passed
// on unchanged: on a clip from 2 to 9, choosing row 4 sets 4 to 9.
void ClipParametersWidget::startFrameChanged(int r)
{
    KX::Clip* item = clip();
    if (m_updating || !item || r < 0 || r == item->startFrame())
        return;
    record(tr("Set Start Frame of Clip to %1").arg(r),
           [r](KX::Clip& c) { c.setSequence(c.animation(), r, c.endFrame()); });
}

// The mirror of startFrameChanged: on a clip from 2 to 9, choosing row 5 sets 2 to 5.
void ClipParametersWidget::endFrameChanged(int r)
{
    KX::Clip* item = clip();
    if (m_updating || !item || r < 0 || r == item->endFrame())
        return;
    record(tr("Set End Frame of Clip to %1").arg(r),
           [r](KX::Clip& c) { c.setSequence(c.animation(), c.startFrame(), r); });
}

void ClipParametersWidget::morphTypeChanged(int index)
{
    KX::Clip* item = clip();
    if (m_updating || !item)
        return;
    // The reverse of the mapping in setItem. Comparing the resulting type with the clip's own
    // keeps a choice that changes nothing from becoming a step.
    const int32_t type = index == 0 ? KX::Clip::StepFrames : index == 1 ? KX::Clip::MorphFrameToFrame : KX::Clip::MorphStartToEnd;
    if (type == item->morphType())
        return;
    record(tr("Set Morph Type of Clip to %1").arg(m_morph->currentText()), [type](KX::Clip& c) { c.setMorphType(type); });
}

void ClipParametersWidget::morphTransitionChanged()
{
    KX::Clip* item = clip();
    if (m_updating || !item || m_morphTransition->currentIndex() < 0)
        return;
    // The clip stores the number kept in the row's user data; the row index itself is never
    // written.
    const int32_t waveform = m_morphTransition->currentData(Qt::UserRole).toInt();
    record(tr("Set Morph Transition of Clip to %1").arg(m_morphTransition->currentText()),
           [waveform](KX::Clip& c) { c.setMorphTransition(waveform); });
}

// A row that yields no projection bus leaves the clip as it is.
void ClipParametersWidget::projectorChanged(int index)
{
    KX::Clip* item = clip();
    if (m_updating || !item)
        return;
    auto* bus = dynamic_cast<KX::ProjectionBus*>(ShowItemCombo::itemAt(m_projector, m_model, index));
    if (!bus)
        return;
    // Choosing a bus replaces the whole list. A clip on two busses therefore counts as changed
    // even when the chosen one is its first, because the step leaves it with just that one.
    if (item->busses().size() == 1 && item->busses().front() == bus)
        return;
    record(tr("Set Bus of Clip to %1").arg(QString::fromStdString(bus->name())),
           [bus](KX::Clip& c) { c.setReferences({bus}); });
}

// Unlike a missing bus, a missing animation is a valid choice: it takes the animation off the
// clip. An animation of 24 frames is set to run from 0 to 23.
void ClipParametersWidget::sequenceChanged(int index)
{
    KX::Clip* item = clip();
    if (m_updating || !item)
        return;
    auto* animation = dynamic_cast<KX::Sequence*>(ShowItemCombo::itemAt(m_sequence, m_model, index));
    if (animation == item->animation())
        return;
    KX::ShowFileItem* frames = animation ? animation->firstChildOfType(KX::TypeId::Frames) : nullptr;
    const int count = frames ? static_cast<int>(frames->childCount()) : 0;
    if (animation) {
        // All its frames; an animation without frames ends at frame 0.
        record(tr("Set Animation of Clip to %1").arg(QString::fromStdString(animation->name())),
               [animation, count](KX::Clip& c) { c.setSequence(animation, 0, std::max(count - 1, 0)); });
    } else {
        // Without an animation the start goes back to 0, while the end frame keeps its number.
        record(tr("Set Animation of Clip to ?"), [](KX::Clip& c) { c.setSequence(nullptr, 0, c.endFrame()); });
    }
    // Raised only now, after the step is recorded. Refilling the frame combos moves their indices,
    // and without the flag each move could be recorded as a further step.
    UpdatingScope updating(m_updating);
    showFrames(animation);
    m_startFrame->setCurrentIndex(0);
    // With 24 frames this selects row 23. With none it passes -1, so no row is selected, although
    // the clip itself holds end frame 0.
    m_endFrame->setCurrentIndex(count - 1);
}

} // namespace TimeLine
