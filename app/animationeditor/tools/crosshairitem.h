#pragma once

#include <QGraphicsPathItem>

namespace AnimationEditor {

// A construction guide: a cross of 2000 scene units, optionally with a circle of 1000 across,
// around the item's position. Scene decoration only; never part of the show.
class CrossHairItem : public QGraphicsPathItem
{
  public:
    explicit CrossHairItem(bool withCircle);
};

} // namespace AnimationEditor
