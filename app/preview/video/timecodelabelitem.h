#pragma once

#include <QGraphicsSimpleTextItem>

// The time label of the video surface: its text over a translucent black box.
class TimeCodeLabelItem : public QGraphicsSimpleTextItem
{
  public:
    using QGraphicsSimpleTextItem::QGraphicsSimpleTextItem;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
