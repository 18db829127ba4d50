#include "app/timeline/items/trackinfo.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/items/timelinescroll.h"
#include "app/timeline/items/tracklistdelegate.h"
#include "app/timeline/items/trackstandarditemmodel.h"

namespace TimeLine {

TrackInfo::TrackInfo(QWidget* parent) : QListView(parent) {}
void TrackInfo::setItemsView(TimeLineScroll* itemsView)
{
    m_itemsView = itemsView;
    setItemDelegate(new TrackListDelegate(this, itemsView));
    m_model = new TrackStandardItemModel(this, itemsView);
    setModel(m_model);
}
void TrackInfo::rebuildHeaders() {}
void TrackInfo::updateHeader(int) {}
bool TrackInfo::insertTrack() { return false; }
void TrackInfo::removeSelectedTracks() {}
bool TrackInfo::insertTracksAfter(int, int) { return false; }
bool TrackInfo::insertSubtracksAfter(int, int) { return false; }
bool TrackInfo::removeTrackAt(int) { return false; }
void TrackInfo::removeEmptyTrackGroups(ShowFileModel*, KX::TrackGroup*) {}
void TrackInfo::contextMenuEvent(QContextMenuEvent*) {}
ShowFileModel* TrackInfo::showModel() const { return m_itemsView ? m_itemsView->showModel() : nullptr; }
KX::Track* TrackInfo::trackOfRow(int) const { return nullptr; }
void TrackInfo::pruneGroups() {}
void TrackInfo::removeTrack(KX::Track*) {}

} // namespace TimeLine
