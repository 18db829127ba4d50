#pragma once

#include "app/timeline/catalogue/hoverpreviewclock.h"

#include <QModelIndex>
#include <QTreeWidget>

#include <vector>

class QMimeData;

namespace KX {
class ShowFileItem;
} // namespace KX

// The clip and effect catalogue tree of the timeline window (named as the window's form names
// it); a drag source whose payload is the show-object form of the dragged prototypes. Rows hold
// their prototype as a void* under Qt::UserRole; the catalogue that owns the prototypes outlives
// the rows. While the pointer rests on a row, a preview clock runs for that row's picture.
class EffectTree : public QTreeWidget
{
    Q_OBJECT

  public:
    explicit EffectTree(QWidget* parent = nullptr);

    static KX::ShowFileItem* prototypeOf(const QTreeWidgetItem* item);
    // The prototypes of the selected draggable rows, in selection order.
    std::vector<KX::ShowFileItem*> selectedPrototypes() const;
    // The payload of a drag of those prototypes (copies of them); null when none is selected.
    QMimeData* createDragMimeData() const;

    // --- Hover preview ---
    int64_t previewTime() const { return m_previewClock.time(); }
    void setPreviewTime(int64_t time) { m_previewClock.setTime(time); }
    const QPersistentModelIndex& hoveredIndex() const { return m_previewClock.hoveredIndex(); }

  signals:
    void editItem(const QModelIndex& index);
    void insertItem(int row);

  public slots:
    void effectLeft();
    void effectEntered(const QModelIndex& index);
    void effectTimerTimeout();

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

  private:
    TimeLine::HoverPreviewClock m_previewClock{this};
};
