#pragma once

#include <QDialog>

#include <cstdint>

class QLineEdit;
class QSpinBox;

namespace KX {
class ShowFileItem;
}

// Asks for the name and number of a new layer.
class LayerNewDialog : public QDialog
{
    Q_OBJECT

  public:
    explicit LayerNewDialog(QWidget* parent = nullptr);

    QLineEdit* lineEditLayerName = nullptr;
    QSpinBox* spinBoxLayerNumber = nullptr;
};

namespace AnimationEditor {

// The first number from `start` upwards that no layer of the folder has.
int32_t freeLayerNumber(const KX::ShowFileItem* folder, int32_t start);
// Whether a layer of the folder has the number.
bool layerNumberUsed(const KX::ShowFileItem* folder, int32_t number);

} // namespace AnimationEditor
