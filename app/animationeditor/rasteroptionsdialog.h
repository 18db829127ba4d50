#pragma once

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class QVBoxLayout;

// The form of the raster options: grid size and running direction.
class Ui_RasterOptionsDialog
{
  public:
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label = nullptr;
    QSpinBox* spinBoxTilesHor = nullptr;
    QLabel* label_2 = nullptr;
    QSpinBox* spinBoxTilesVert = nullptr;
    QCheckBox* checkBoxUniDirectional = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

// Asks the columns and rows of a raster made from the background image.
class RasterOptionsDialog : public QDialog
{
    Q_OBJECT

  public:
    explicit RasterOptionsDialog(QWidget* parent = nullptr);
    ~RasterOptionsDialog() override;

    Ui_RasterOptionsDialog ui;
};
