#pragma once

#include <QListView>

class QMimeData;

namespace AnimationEditor {

// The list view of the editor's docks (frames, palette colours, gradients). It shows a small part
// of the one show tree model, so it lets the base view react only to changes of the rows directly
// under its root index; drawing into a frame must not relayout the palette list.
class FilteredListView : public QListView
{
    Q_OBJECT

  public:
    explicit FilteredListView(QWidget* parent = nullptr) : QListView(parent) {}

    // True when a change of the rows under `parent` concerns this view; never without a root.
    bool concernsRows(const QModelIndex& parent) const;

  protected:
    // A drag the show tree's drop rules would do nothing with is refused, and the status line
    // says why.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;

  protected slots:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

  private:
    bool takesDrag(const QMimeData* data, const QPoint& pos);
};

} // namespace AnimationEditor
