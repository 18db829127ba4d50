/*
 * Builds the paired animation and frame lists and fills them from the show tree. fill shows a
 * stored choice, while showFrames follows a new choice of animation and starts at its first frame.
 * Neither blocks the combo boxes' signals, so a panel connected to them has to tell these changes
 * from the user's own.
 */
#include "app/timeline/panels/animationframepicker.h"

#include "app/timeline/panels/panelform.h"
#include "app/timeline/panels/showitemcombo.h"
#include "app/timeline/catalogue/animationlistdelegate.h"
#include "app/timeline/catalogue/effectlistview.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/timeline/linklookup.h"
#include "engine/model/typeids.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace TimeLine {

AnimationFramePicker::AnimationFramePicker(QWidget* parent, const QString& groupName, const QString& title,
                                           const QString& label, const QString& sequenceName,
                                           const QString& sequenceTip, const QString& sequenceWhatsThis,
                                           const QString& frameName, const QString& frameTip,
                                           const QString& frameWhatsThis)
{
    group = new QGroupBox(title, parent);
    group->setObjectName(groupName);
    rows = new QVBoxLayout(group);
    auto* row = new QHBoxLayout;
    rows->addLayout(row);
    row->addWidget(PanelForm::iconLabel(group, QString(), QStringLiteral(":/res/sequence.svg")));
    row->addWidget(new QLabel(label, group));
    sequence = new QComboBox(group);
    sequence->setObjectName(sequenceName);
    sequence->setToolTip(sequenceTip);
    sequence->setWhatsThis(sequenceWhatsThis);
    PanelForm::compactCombo(sequence);
    // Animations show as thumbnails.
    auto* animations = new EffectListView(sequence);
    // A view does not take ownership of its delegate, so the delegate is parented to the view and
    // goes with it.
    animations->setItemDelegate(new AnimationListDelegate(animations));
    sequence->setView(animations);
    row->addWidget(sequence, 1);
    row->addWidget(new QLabel(QStringLiteral(":"), group));
    frame = PanelForm::frameCombo(group, frameName, frameTip, frameWhatsThis);
    row->addWidget(frame, 1);
}

bool AnimationFramePicker::fill(ShowFileModel* model, KX::ShowFileItem* effect, KX::Sequence* animation, int row,
                                bool keepFrames)
{
    // The folder is looked up before either list is touched, which is why a failed lookup leaves
    // both unchanged.
    KX::ShowFileItem* folder = KX::lookupFolder(effect, KX::TypeId::Show, KX::TypeId::SequenceFolder);
    if (!folder)
        return false;
    ShowItemCombo::setFolder(sequence, model, folder);
    ShowItemCombo::showItem(sequence, model, animation);
    if (animation) {
        ShowItemCombo::showChildren(frame, model, animation->firstChildOfType(KX::TypeId::Frames));
        // A row past the frames, or -1, shows no frame.
        frame->setCurrentIndex(row >= 0 && row < frame->count() ? row : -1);
    } else if (!keepFrames) {
        frame->setCurrentIndex(-1);
    }
    // Tells whether the folder has any children, regardless of whether `animation` was given.
    return folder->childCount() > 0;
}

void AnimationFramePicker::showFrames(ShowFileModel* model, KX::Sequence* animation)
{
    ShowItemCombo::showChildren(frame, model, animation ? animation->firstChildOfType(KX::TypeId::Frames) : nullptr);
    // An empty list has no row 0 to select, hence the -1.
    frame->setCurrentIndex(frame->count() > 0 ? 0 : -1);
}

KX::Sequence* AnimationFramePicker::animationAt(ShowFileModel* model, int row) const
{
    // The cast also turns an item of another type into null, so callers need only one check.
    return dynamic_cast<KX::Sequence*>(ShowItemCombo::itemAt(sequence, model, row));
}

} // namespace TimeLine
