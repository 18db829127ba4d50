#pragma once

#include "app/timeline/catalogue/hoverpreviewclock.h"

#include <QListView>

class QMimeData;
class QModelIndex;

namespace TimeLine {

// The list views of the window's sources dock and bus strip. A double click asks to edit the
// item under the pointer or, on empty space, to add one; while the pointer rests on a row a
// preview clock runs that the delegates read to animate that row.
class EffectListView : public QListView
{
    Q_OBJECT

  public:
    explicit EffectListView(QWidget* parent = nullptr);

    // --- Hover preview, read by the delegates ---
    int64_t previewTime() const { return m_previewClock.time(); }
    void setPreviewTime(int64_t time) { m_previewClock.setTime(time); }
    // -1 while no row is hovered.
    int hoveredRow() const;

  signals:
    // A double click on an item.
    void editItem(const QModelIndex& index);
    // A double click on empty space asks for a new item; -1: at the end.
    void insertItem(int row);
    // A drag of the selected items is about to take their copies: a window editing them ends
    // its gestures now, so that the drag carries what they hold after Escape.
    void dragStarting();

  public slots:
    void effectLeft();
    void effectEntered(const QModelIndex& index);
    void effectTimerTimeout();

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // Refuses a drag the show tree's drop rules would do nothing with, and says why.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

  private:
    bool takesDrag(const QMimeData* data, const QPoint& pos);

    HoverPreviewClock m_previewClock;
};

} // namespace TimeLine
