#include "app/timeline/stage/timelinescene.h"

#include <QGraphicsRectItem>

namespace TimeLine {

TimeLineScene::TimeLineScene(QObject* editor, QWidget* itemsView)
    : QGraphicsScene(editor), m_itemsView(itemsView)
{
    recreateBackgroundItem();
}

TimeLineScene::~TimeLineScene() = default;

void TimeLineScene::setHost(StageHost* host) { m_host = host; update(); }
void TimeLineScene::setAct(KX::Act* act) { m_act = act; update(); }

void TimeLineScene::setShowProjectors(bool show)
{
    m_showProjectors = show;
    for (QGraphicsItem* item : m_projectorItems)
        item->setOpacity(show ? 1.0 : 0.0);
    update();
}

void TimeLineScene::rebuildProjectorItems() {}

void TimeLineScene::recreateBackgroundItem()
{
    delete m_background;
    m_background = addRect(-kFieldSize / 2, -kFieldSize / 2, kFieldSize, kFieldSize);
}

QGraphicsItem* TimeLineScene::backgroundItem() const { return m_background; }

} // namespace TimeLine
