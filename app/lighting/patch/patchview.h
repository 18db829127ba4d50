#pragma once

#include <QAbstractItemView>
#include <QFont>
#include <QRegion>

#include <functional>

namespace KX {
class FixtureManager;
class ShowFileItem;
namespace Lighting {
class PatchEntry;
}
} // namespace KX

class ShowFileModel;

// One DMX universe (the root index) as a grid of its 512 addresses, 16 columns by 32 rows of 64
// pixels; each patch entry is a bar over the cells of its fixture's channels, each patched
// channel shows its attribute, each cell its address and the value of the fixture manager's last
// pass. Fixtures and patch entries dropped on a cell are patched there. Main thread.
class PatchView : public QAbstractItemView
{
    Q_OBJECT

  public:
    explicit PatchView(QWidget* parent = nullptr);

    // Where the live values come from; null shows "-" in every cell.
    void setFixtureManager(KX::FixtureManager* manager) { m_fixtureManager = manager; }
    // Runs around every edit the view itself makes (a drop, a drag that moves entries), so that
    // its window can tell its own undo steps from others'.
    void setEditScope(std::function<void(bool begin)> scope) { m_editScope = std::move(scope); }

    int cellWidth() const;
    // The font of every text of the grid: the parts of a cell are one or two of its lines high.
    QFont cellFont() const;
    // The entry's cells in content coordinates; empty when its fixture is not found or has no
    // channels.
    QRegion entryRegion(const QModelIndex& index) const;
    // What the middle of a cell shows: the last output byte of the address, else "-".
    QString cellValueText(int address) const;

    QModelIndex indexAt(const QPoint& point) const override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;

  private:
    ShowFileModel* showModel() const;
    KX::ShowFileItem* rootUniverse() const;
    KX::ShowFileItem* fixtureOf(const KX::Lighting::PatchEntry& entry) const;
    QRegion entryRegion(const KX::Lighting::PatchEntry& entry) const;
    QItemSelection selectionForRect(const QRect& contentRect) const;
    bool acceptsDrag(const QMimeData* data) const;

    KX::FixtureManager* m_fixtureManager = nullptr;
    std::function<void(bool)> m_editScope;
    int rowHeight;
};
