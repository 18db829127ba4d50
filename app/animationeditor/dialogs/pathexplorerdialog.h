#pragma once

#include <QDialog>

class QAbstractItemView;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QScrollBar;
class QSlider;
class QSpinBox;
class QToolButton;
class ShowFileModel;

namespace KX {
class Frame;
class Path;
class ShowFileItem;
} // namespace KX

namespace AnimationEditor {

// Numeric editing of one node of one path of the shown frame. Every change is written into the
// frame at once; OK records the whole session as one undo step, Cancel puts the frame back as it
// was at opening. The item view is the editor's: its model, root (the frame) and selection.
class PathExplorerDialog : public QDialog
{
    Q_OBJECT

  public:
    PathExplorerDialog(QWidget* parent, QAbstractItemView* itemView, KX::Frame* frame);
    ~PathExplorerDialog() override;

    QComboBox *comboBoxObject = nullptr, *comboBoxPath = nullptr;
    QSpinBox* spinBoxNode = nullptr;
    QScrollBar* scrollBarNode = nullptr;
    QSlider *horizontalSliderPosX = nullptr, *horizontalSliderPosY = nullptr, *horizontalSliderPosZ = nullptr;
    QDoubleSpinBox *doubleSpinBoxPosX = nullptr, *doubleSpinBoxPosY = nullptr, *doubleSpinBoxPosZ = nullptr;
    // Red, green, blue of Color Left, Accent, Color Right.
    QSpinBox* colourSpin[3][3] = {};
    QSlider* colourSlider[3][3] = {};
    QSlider* horizontalSliderAccentInt = nullptr;
    QDoubleSpinBox* doubleSpinBoxAccentInt = nullptr;
    QCheckBox *checkBoxControlPoint = nullptr, *checkBoxClosePath = nullptr;

  public slots:
    void objectChanged(int index);
    void pathChanged(int index);
    void nodeChanged(int index);
    void setNode();
    void updatePath();
    void sliderPosXChanged(int value);
    void spinBoxPosXChanged(double value);
    void sliderPosYChanged(int value);
    void spinBoxPosYChanged(double value);
    void sliderPosZChanged(int value);
    void spinBoxPosZChanged(double value);
    void sliderAccentIntensityChanged(int value);
    void spinBoxAccentIntensityChanged(double value);
    void accept() override;
    void reject() override;

  private:
    void showNode();
    // First, previous, next and last node.
    QToolButton* m_nodeSteps[4] = {};
    KX::Path* currentPath() const;
    void sliderToSpin(QDoubleSpinBox* spin, int value);
    void spinToSlider(QSlider* slider, double value);

    QAbstractItemView* m_itemView;
    ShowFileModel* m_model;
    KX::Frame* m_frame;
    KX::ShowFileItem* backup = nullptr;
    bool updating = false;
};

} // namespace AnimationEditor
