#pragma once

#include <QString>

class QComboBox;
class QGroupBox;
class QVBoxLayout;
class QWidget;
class ShowFileModel;

namespace KX {
class Sequence;
class ShowFileItem;
} // namespace KX

namespace TimeLine {

// A pair of lists over the show tree model: the animations of the show that holds an effect,
// and the frames of the chosen animation (by row). The path motion and camera panels pick the
// frame whose path they follow with it; the panel records the choices.
struct AnimationFramePicker
{
    // A group titled `title` holding an icon, "Animation: Frame", the two lists and ":". Texts
    // are the form's, translated.
    AnimationFramePicker(QWidget* parent, const QString& groupName, const QString& title, const QString& label,
                         const QString& sequenceName, const QString& sequenceTip, const QString& sequenceWhatsThis,
                         const QString& frameName, const QString& frameTip, const QString& frameWhatsThis);

    // Lists the animations of the effect's show and shows the animation (none: no entry) and its
    // frame row. Without a show the lists stay as they are. `keepFrames`: with no animation the
    // frame list keeps what it shows, else it shows no frame. False when the show has no
    // animation to choose.
    bool fill(ShowFileModel* model, KX::ShowFileItem* effect, KX::Sequence* animation, int frame, bool keepFrames);
    // The frames of the animation (none: an empty list), the first one current.
    void showFrames(ShowFileModel* model, KX::Sequence* animation);
    // The animation at a row of the animation list; null for none.
    KX::Sequence* animationAt(ShowFileModel* model, int row) const;

    QGroupBox* group = nullptr;
    // The group's rows: the picker's, then whatever the panel adds.
    QVBoxLayout* rows = nullptr;
    QComboBox* sequence = nullptr;
    QComboBox* frame = nullptr;
};

} // namespace TimeLine
