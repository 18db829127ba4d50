#pragma once

#include <QDialog>

class QDialogButtonBox;
class QDoubleSpinBox;
class QLineEdit;
class QTabWidget;
class QTextEdit;
class ShowFileModel;

namespace KX {
class Frames;
class Sequence;
}

namespace AnimationEditor {

// Title, author, information text and aspect ratio of the animation open in the editor. The
// texts are written directly; a new ratio rescales every frame as one undo step.
class SequenceSettingsDialog : public QDialog
{
    Q_OBJECT

  public:
    SequenceSettingsDialog(QWidget* parent, KX::Sequence* animation, ShowFileModel* model = nullptr);

    QTabWidget* tabWidgetSettings = nullptr;
    QLineEdit* lineEditTitle = nullptr;
    QLineEdit* lineEditAuthor = nullptr;
    QTextEdit* textEditInfo = nullptr;
    QDoubleSpinBox* doubleSpinBoxAspect = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    // Rescales every frame of the folder to the ratio as one undo step of the model (in place
    // without a model); nothing when the ratio is already set.
    static void changeAspectRatio(ShowFileModel* model, KX::Frames* frames, double ratio);

  public slots:
    void accept() override;

  private:
    KX::Sequence* m_animation;
    ShowFileModel* m_model;
};

} // namespace AnimationEditor
