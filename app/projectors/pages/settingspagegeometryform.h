/*
 * Declares the set of widget pointers through which the page and its graphics handles reach the
 * controls. The pointers are null until setupUi() fills them, and the struct never deletes them,
 * since the widgets belong to the page's Qt object tree. They must not be used after the page is
 * destroyed.
 */
#pragma once

#include <QCoreApplication>

// Forward declarations are enough for pointer fields. Code that calls a widget through one of them
// has to include that widget's own header.
class QCheckBox;
class QDoubleSpinBox;
class QFrame;
class QGraphicsView;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;
class QWidget;

namespace Settings {

// The output geometry page's form, built in code: every widget under its object name, with the
// texts of the "Settings::SettingsPageGeometryForm" translation context. Connections are the page's.
struct SettingsPageGeometryForm
{
    // Supplies a static tr() without deriving from QObject. The macro ends in a private section,
    // which is why public: has to follow it.
    Q_DECLARE_TR_FUNCTIONS(Settings::SettingsPageGeometryForm)

  public:
    // Creates the widgets and sets their texts too, so no separate retranslateUi() call is needed
    // at start-up.
    void setupUi(QWidget* page);
    void retranslateUi(QWidget* page);

    QVBoxLayout* verticalLayoutPage = nullptr;
    QGroupBox* groupBoxIntensity = nullptr;
    QLabel* labelIntensityPath = nullptr;
    QSlider* sliderIntensityPath = nullptr;
    QDoubleSpinBox* doubleSpinBoxIntensityPath = nullptr;
    QFrame* line = nullptr;
    QLabel* labelIntensityAccent = nullptr;
    QSlider* sliderIntensityAccent = nullptr;
    QDoubleSpinBox* doubleSpinBoxIntensityAccent = nullptr;
    QGroupBox* groupBoxIndex = nullptr;
    QLabel* labelIndexX = nullptr;
    QLabel* labelIndexY = nullptr;
    QSpinBox* spinBoxIndexX = nullptr;
    QSpinBox* spinBoxIndexY = nullptr;
    QFrame* line_2 = nullptr;
    QGroupBox* groupBoxGeometry = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    // Holds the preview and the column side by side, laid out by horizontalLayout_15.
    QWidget* widget = nullptr;
    QHBoxLayout* horizontalLayout_15 = nullptr;
    QGraphicsView* preview = nullptr;
    // The column right of the preview; its layout is verticalLayout.
    QWidget* column = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout_16 = nullptr;
    QCheckBox* checkBoxSwapXY = nullptr;
    QCheckBox* checkBoxFlipX = nullptr;
    QCheckBox* checkBoxFlipY = nullptr;
    QTabWidget* tabParametersCorners = nullptr;
    QWidget* parameters_tab = nullptr;
    QWidget* corners_tab = nullptr;
    QGroupBox* sizegroup = nullptr;
    QGroupBox* rotategroup = nullptr;
    QGroupBox* offsetgroup = nullptr;
    QGroupBox* keystonegroup = nullptr;
    QGroupBox* pincushiongroup = nullptr;
    QGroupBox* bowgroup = nullptr;
    QGroupBox* ul_group = nullptr;
    QGroupBox* ur_group = nullptr;
    QGroupBox* ll_group = nullptr;
    QGroupBox* lr_group = nullptr;
    // Corner coordinates, also used by the corner dots of the preview, which read and write them
    // as their positions change.
    QDoubleSpinBox* ulx_spinbox = nullptr;
    QDoubleSpinBox* uly_spinbox = nullptr;
    QDoubleSpinBox* urx_spinbox = nullptr;
    QDoubleSpinBox* ury_spinbox = nullptr;
    QDoubleSpinBox* llx_spinbox = nullptr;
    QDoubleSpinBox* lly_spinbox = nullptr;
    QDoubleSpinBox* lrx_spinbox = nullptr;
    QDoubleSpinBox* lry_spinbox = nullptr;

    // Slider positions are raw numbers from 0 to 10000000 and carry no unit.
    QSlider* sizex_slider = nullptr;
    QSlider* sizey_slider = nullptr;
    QSlider* rotate_slider = nullptr;
    QSlider* shear_slider = nullptr;
    QSlider* offsetx_slider = nullptr;
    QSlider* offsety_slider = nullptr;
    QSlider* keystonex_slider = nullptr;
    QSlider* keystoney_slider = nullptr;
    QSlider* pincushionx_slider = nullptr;
    QSlider* pincushiony_slider = nullptr;
    QSlider* bowx_slider = nullptr;
    QSlider* bowy_slider = nullptr;
    // These boxes hold the parameters in their real units, percent or degrees, with two decimals.
    QDoubleSpinBox* sizex_spinbox = nullptr;
    QDoubleSpinBox* sizey_spinbox = nullptr;
    // Page Up and Page Down on the preview's quadrilateral step this value and wrap it at its
    // limits.
    QDoubleSpinBox* rotate_spinbox = nullptr;
    QDoubleSpinBox* shear_spinbox = nullptr;
    QDoubleSpinBox* offsetx_spinbox = nullptr;
    QDoubleSpinBox* offsety_spinbox = nullptr;
    QDoubleSpinBox* keystonex_spinbox = nullptr;
    QDoubleSpinBox* keystoney_spinbox = nullptr;
    QDoubleSpinBox* pincushionx_spinbox = nullptr;
    QDoubleSpinBox* pincushiony_spinbox = nullptr;
    QDoubleSpinBox* bowx_spinbox = nullptr;
    QDoubleSpinBox* bowy_spinbox = nullptr;
    QPushButton* pushButtonReset = nullptr;
};

} // namespace Settings
