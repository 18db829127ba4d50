#pragma once

#include "app/timeline/panels/effectpanel.h"

class QComboBox;

namespace TimeLine {

class PanelHost;

// The panel of a crop effect: from which sides the kept box shrinks, as two lists, the left and
// right sides and the top and bottom sides (none, one or both of each pair). Every choice is one
// step.
class CropParametersWidget : public EffectPanel
{
    Q_OBJECT

  public:
    CropParametersWidget(ShowFileModel* model, const PanelHost* host);

    void setItem(KX::ShowFileItem* item) override;
    void refresh() override;

    QComboBox* horizontalCombo() const { return m_horizontal; }
    QComboBox* verticalCombo() const { return m_vertical; }

    // A list's entry for a pair of side flags, and back: 0 neither, 1 the first, 2 the second,
    // 3 both.
    static int sidesEntry(bool first, bool second) { return (first ? 1 : 0) + (second ? 2 : 0); }

  public slots:
    void horizontalSidesChanged(int index);
    void verticalSidesChanged(int index);

  private:
    QComboBox* m_horizontal = nullptr;
    QComboBox* m_vertical = nullptr;
};

} // namespace TimeLine
