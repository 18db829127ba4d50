#pragma once

#include "engine/model/previewprojector.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class ShowFileModel;
class UserPrompt;

// Edits how one projector looks in the stage preview: scan angles, mirroring, rotation,
// intensity and its icon. Edits go into the live placement at once, so the preview follows;
// OK makes them one undo step, Cancel puts everything back.
class PreviewOptionsDialog : public QDialog
{
    Q_OBJECT

  public:
    explicit PreviewOptionsDialog(QWidget* parent = nullptr);

    // The model that records OK as an undo step; without one OK only keeps the edits.
    void setModel(ShowFileModel* model) { m_model = model; }
    // Asks for the icon file; the model's prompt when it has one.
    void setPrompt(UserPrompt* prompt) { m_prompt = prompt; }
    // Called once, before the dialog is shown.
    void setProjector(KX::PreviewProjector* placement);
    // The icon picture as stored: scaled to fit 256 x 256, centred on a transparent square.
    static QImage iconCanvas(const QImage& picture);
    // Stores the picture as the placement's icon (what "Load Icon..." does with the file).
    void setIconImage(const QImage& picture);

  public slots:
    void accept() override;
    void reject() override;
    void sliderScanAngleXChanged();
    void spinBoxScanAngleXChanged();
    void sliderScanAngleYChanged();
    void spinBoxScanAngleYChanged();
    void sliderIntensityChanged();
    void spinBoxIntensityChanged();
    void sliderRotationChanged();
    void spinBoxRotationChanged();
    void setScanAngleX(double v);
    void setScanAngleY(double v);
    void setIntensity(double v);
    void setRotation(double v);
    void setMirrorX(bool on);
    void setMirrorY(bool on);
    void loadImage();
    void clearImage();

  private:
    // The placement record and the four flags.
    struct Saved
    {
        KX::PreviewProjector::StagePoint position;
        KX::PreviewProjector::StagePoint target;
        double scanX = 1.0;
        double scanY = 1.0;
        double rotation = 0.0;
        double intensity = 1.0;
        bool showScreen = false;
        bool showBeams = true;
        bool flag3 = true;
        bool flag4 = true;
    };
    void buildForm();
    void restoreSaved(KX::PreviewProjector& placement) const;
    void showIcon(const QImage& picture);
    void notify();

    KX::PreviewProjector* m_placement = nullptr;
    Saved m_saved;
    std::string m_savedIcon;
    bool m_loading = false;
    ShowFileModel* m_model = nullptr;
    UserPrompt* m_prompt = nullptr;

    QGroupBox* groupBox = nullptr;
    QLabel* labelIntensity = nullptr;
    QSlider* sliderIntensity = nullptr;
    QDoubleSpinBox* doubleSpinBoxIntensity = nullptr;
    QLabel* labelScanAngleX = nullptr;
    QSlider* sliderScanAngleX = nullptr;
    QDoubleSpinBox* doubleSpinBoxScanAngleX = nullptr;
    QLabel* labelScanAngleX_2 = nullptr;
    QCheckBox* checkBoxMirrorX = nullptr;
    QLabel* labelScanAngleY = nullptr;
    QSlider* sliderScanAngleY = nullptr;
    QDoubleSpinBox* doubleSpinBoxScanAngleY = nullptr;
    QLabel* labelScanAngleX_3 = nullptr;
    QCheckBox* checkBoxMirrorY = nullptr;
    QLabel* labelRotation = nullptr;
    QSlider* sliderRotation = nullptr;
    QDoubleSpinBox* doubleSpinBoxRotation = nullptr;
    QLabel* labelIconL = nullptr;
    QLabel* labelIcon = nullptr;
    QPushButton* pushButtonLoadIcon = nullptr;
    QPushButton* pushButtonClearIcon = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
};
