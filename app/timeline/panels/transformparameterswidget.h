#pragma once

#include "app/timeline/panels/effectpanel.h"

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;

namespace KX {
struct Vector;
} // namespace KX

namespace TimeLine {

// The form the rotate and scale panels share: a group of an optional axis row and an origin
// row (three coordinate boxes each) and the mode list ("normal", "each object", "move
// origins"). Boxes write the effect at every change and record one step when the box is left;
// the list records one step per choice. The kinds say which fields these are.
class TransformParametersWidget : public EffectPanel
{
    Q_OBJECT

  public:
    ~TransformParametersWidget() override;

    void setItem(KX::ShowFileItem* item) override;
    void refresh() override;

    QDoubleSpinBox* axisBox(int i) const { return m_axis[i]; }
    QDoubleSpinBox* originBox(int i) const { return m_origin[i]; }
    QComboBox* modeCombo() const { return m_mode; }

  public slots:
    void axisChanged();
    void commitAxis();
    void originChanged();
    void commitOrigin();
    void rotateModeChanged(int index);

  protected:
    // The form's texts, translated in the form's context.
    struct FormTexts
    {
        QString formName, groupTitle, axis, origin, mode, normal, eachObject, moveOrigins;
    };
    TransformParametersWidget(ShowFileModel* model, const FormTexts& texts, bool withAxis);

    // --- What the kind stores; each answers false for an item of another kind ---
    virtual bool readFields(KX::Vector& axis, KX::Vector& origin, bool& eachObject, bool& moveOrigins) const = 0;
    virtual void writeAxis(const KX::Vector&) {}
    virtual void writeOrigin(const KX::Vector& origin) = 0;
    virtual void writeMode(bool eachObject, bool moveOrigins) = 0;
    virtual QString axisText() const { return QString(); }
    virtual QString originText() const = 0;
    virtual QString modeText() const = 0;

  private:
    KX::Vector boxes(QDoubleSpinBox* const (&row)[3]) const;
    void showVector(QDoubleSpinBox* const (&row)[3], const KX::Vector& v);

    QGroupBox* m_group = nullptr;
    QDoubleSpinBox* m_axis[3] = {};
    QDoubleSpinBox* m_origin[3] = {};
    QComboBox* m_mode = nullptr;
};

} // namespace TimeLine
