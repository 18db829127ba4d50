#pragma once

#include <QListView>

class QModelIndex;

namespace TimeLine {

// The list views of the window's sources dock and bus strip.
class EffectListView : public QListView
{
    Q_OBJECT

  public:
    explicit EffectListView(QWidget* parent = nullptr);

  signals:
    // A double click on an item.
    void editItem(const QModelIndex& index);
    // A double click on empty space asks for a new item; -1: at the end.
    void insertItem(int row);

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace TimeLine
