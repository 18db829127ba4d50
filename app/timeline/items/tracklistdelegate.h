#pragma once

#include <QStyledItemDelegate>

#include <vector>

namespace KX {
class ShowFileItem;
}

namespace TimeLine {

class TimeLineScroll;

// Paints header row r of the track header list as the header of the items view's track of row
// r: the nesting of track groups as stacked rounded frames, indented per level, and the track's
// outline number and name ("2.1. name"). Its inline editor renames the track in the show tree.
// Main thread only.
class TrackListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

  public:
    // One level of a track's place among the groups, innermost first.
    struct OutlineLevel
    {
        int number; // index among its parent's children + 1
        bool first; // first child, and so is every level further in
        bool last;  // last child, and so is every level further in
    };

    TrackListDelegate(QObject* parent, TimeLineScroll* timeLineScroll);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // 100 pixels wide, one row pitch (track height + 1) high.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // Renames the row's track through the show tree model (one undo step); the header list's
    // own model is not written.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    // The levels from `track` up to, not including, `outermost`; the walk also ends at an item
    // without parent.
    static std::vector<OutlineLevel> outlineLevels(const KX::ShowFileItem* track,
                                                   const KX::ShowFileItem* outermost);
    // The numbers from the outermost level in, each followed by ".", then one blank.
    static QString outlinePrefix(const std::vector<OutlineLevel>& levels);

  public slots:
    void commitAndCloseEditor();

  protected:
    // Return, Enter and Escape belong to the open editor, not to the window's shortcuts (play,
    // stop) that share those keys.
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    // The outermost track group: the first child of the items view's act; null without one.
    const KX::ShowFileItem* outermostGroup() const;
    // The text's indent for n levels in a row of that width: 10 per level, but never so deep
    // that less than a name's room is left.
    static int textIndent(int levels, int rowWidth);

    TimeLineScroll* timeLineScroll;
};

} // namespace TimeLine
