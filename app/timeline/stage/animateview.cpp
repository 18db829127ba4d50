#include "app/timeline/stage/animateview.h"

#include "app/timeline/stage/timelinescene.h"

namespace TimeLine {

AnimateView::AnimateView(QWidget* parent) : QGraphicsView(parent) {}

void AnimateView::recreateBackgroundItem()
{
    if (auto* stage = qobject_cast<TimeLineScene*>(scene()))
        stage->recreateBackgroundItem();
}

} // namespace TimeLine
