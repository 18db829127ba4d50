#pragma once

#include <QStyledItemDelegate>

class PresetProgrammer;

// Shows in bold each fixture (or fixture group) for which the programmer holds values, so the
// user sees what a store would take.
class PresetFixtureDelegate : public QStyledItemDelegate
{
    Q_OBJECT

  public:
    // showsGroups: 0 for the fixtures list, 1 for the groups list.
    PresetFixtureDelegate(PresetProgrammer* parent, int showsGroups);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // Measured in bold, so a name stays whole when it turns bold.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    PresetProgrammer* m_programmer;
    int showsGroups;
};
