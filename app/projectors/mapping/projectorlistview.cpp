#include "app/projectors/mapping/projectorlistview.h"

namespace Settings {

ProjectorListView::ProjectorListView(QWidget* parent) : QListView(parent) {}

} // namespace Settings
