#pragma once

#include <QListView>

namespace Settings {

// The projector list of the projector setup window: one row per projector, each with its header
// kept open, and level with the mapping table's rows by margins above and below that match the
// table's header and scroll bar.
class ProjectorListView : public QListView
{
    Q_OBJECT

  public:
    explicit ProjectorListView(QWidget* parent = nullptr);

    void setRowMargins(int top, int bottom) { setViewportMargins(0, top, 0, bottom); }
    void setRootIndex(const QModelIndex& index) override;

  protected:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
};

} // namespace Settings
