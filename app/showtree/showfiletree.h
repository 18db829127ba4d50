#pragma once

#include <QTreeView>

#include <cstdint>
#include <vector>

class QMenu;
class ShowFileModel;

namespace KX {
class ShowFileItem;
}

// A tree view over ShowFileModel for browsing the whole show tree: a context menu to edit and
// delete items, a colour dialog for palette colours, and drags refused over folders that take
// none of the dragged types.
class ShowFileTree : public QTreeView
{
    Q_OBJECT

  public:
    explicit ShowFileTree(QWidget* parent = nullptr);

    // Edit of an animation or a frame opens it in the animation editor (through editAnimation);
    // of a palette colour, the colour dialog; other types have no editor here.
    void editItem(const QModelIndex& index);
    // The menu the context menu event shows for an index (owned by the caller).
    QMenu* contextMenuFor(const QModelIndex& index);

    // The type ids the current drag carries, from its ids payload.
    const std::vector<uint32_t>& draggedTypeIds() const { return m_draggedTypeIds; }

  signals:
    // The animation editor's business; the controller connects it to its editAnimation slot.
    void editAnimation(KX::ShowFileItem* item);

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    ShowFileModel* showFileModel() const;

    std::vector<uint32_t> m_draggedTypeIds;
};
