#pragma once

#include <QLayout>
#include <QRect>

// Keeps one item square at the top-left corner of the offered rectangle, its side the smaller
// of the offered height and the width left over by an optional side item (less spacing and
// margin); the side item stands right of the square over the full height.
//
// The square item is owned and reported by count/itemAt/takeAt; the side item is not, so the
// layout machinery never visits or deletes it. A second square item is refused, not stored: a
// QLayoutItem passed to add/addItem then stays the caller's (addItem deletes it, as the layout
// machinery hands over ownership there).
class QSingleItemSquareLayout : public QLayout
{
  public:
    explicit QSingleItemSquareLayout(int spacing = -1);
    QSingleItemSquareLayout(QWidget* parent, int spacing = -1);
    ~QSingleItemSquareLayout() override;

    QRect geometry() const override;
    void addItem(QLayoutItem* item) override;
    Qt::Orientations expandingDirections() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;

    // False, and nothing stored, when a square item is there already.
    bool add(QLayoutItem* item);
    bool addSideItem(QLayoutItem* item);
    bool add(QWidget* widget);
    // The previous item (the caller's now), or null; lays out again in the current square.
    QLayoutItem* replaceItem(QLayoutItem* item);
    QLayoutItem* replaceSideItem(QLayoutItem* item);
    // The square item, now the caller's; no new layout pass.
    QLayoutItem* take();
    bool hasItem() const { return m_item != nullptr; }
    bool hasSideItem() const { return m_sideItem != nullptr; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;

  private:
    // Lays the items out again in the current square, after one of them was replaced.
    void layOutInSquare();

    QLayoutItem* m_item = nullptr;
    QLayoutItem* m_sideItem = nullptr;
    QRect m_lastOffered;
    QRect m_square;
};
