#pragma once

#include "app/animationeditor/lists/filteredlistview.h"

#include <QHash>

#include <cstdint>

namespace KX {
class ShowFileItem;
}

namespace AnimationEditor {

// The frames of one animation (its "Frames" container is the root) as thumbnails of the
// animation's aspect ratio, as a vertical list or a horizontal strip. It counts the changes of
// each frame below its root, so that the delegate paints a thumbnail again only when its frame
// changed. Main thread only.
class FrameList : public FilteredListView
{
    Q_OBJECT

  public:
    explicit FrameList(QWidget* parent = nullptr);

    bool horizontal() const { return m_horizontal; }
    void setHorizontal(bool horizontal);
    double aspect() const { return m_aspect; }

    // The show item of a row (the user role), or null.
    static KX::ShowFileItem* itemAt(const QModelIndex& index);

    void setModel(QAbstractItemModel* model) override;
    void setRootIndex(const QModelIndex& root) override;

    // --- Thumbnail cache keys ---
    // Raised with every change of the frame or of anything in it.
    uint64_t frameRevision(const KX::ShowFileItem* frame) const { return m_revisions.value(frame, 0); }
    // Raised when every thumbnail may have changed (layers, rows, reset).
    uint64_t thumbnailGeneration() const { return m_generation; }

  public slots:
    virtual void setAspect(double aspect);

  protected:
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    // A disabled list shows no tool tip.
    bool event(QEvent* event) override;

  private:
    void modelDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void modelRowsChanged(const QModelIndex& parent);
    void invalidateThumbnails();
    void updateEnabled();
    // The frame below the root that holds the item (or is it); null when none does.
    const KX::ShowFileItem* frameHolding(const KX::ShowFileItem* item) const;
    const KX::ShowFileItem* rootItem() const;

    bool m_horizontal = false;
    double m_aspect = 1.0;
    QHash<const KX::ShowFileItem*, uint64_t> m_revisions;
    uint64_t m_generation = 0;
    QAbstractItemModel* m_watched = nullptr;
};

} // namespace AnimationEditor
