#pragma once

#include <QDialog>

class QDoubleSpinBox;

// Asks for a parameter's new minimum and maximum.
class ParameterRangeDialog : public QDialog
{
  public:
    explicit ParameterRangeDialog(QWidget* parent = nullptr);

    QDoubleSpinBox* minimumBox() const { return m_minimum; }
    QDoubleSpinBox* maximumBox() const { return m_maximum; }

  private:
    QDoubleSpinBox* m_minimum = nullptr;
    QDoubleSpinBox* m_maximum = nullptr;
};
