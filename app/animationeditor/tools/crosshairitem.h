#pragma once

#include <QGraphicsPathItem>
#include <QPen>

namespace AnimationEditor {

// The translucent white one-pixel pen of the tools' construction guides.
QPen guidePen();

// A construction guide: a cross of arms 2000 scene units long, optionally with a circle of
// radius 500, around the item's position. Its kind (item data 0) is 0, so press tests never take
// it for an editable item; it never enters the show tree.
class CrossHairItem : public QGraphicsPathItem
{
  public:
    explicit CrossHairItem(bool circle);
};

} // namespace AnimationEditor
