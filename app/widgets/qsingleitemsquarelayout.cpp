/*
 * Fits a square item and an optional side item into the rectangle a parent offers. Sizing runs
 * through setGeometry, which remembers the last offer so that a repeat costs nothing, and keeps
 * the resulting square for geometry() to report. The add and replace methods store the new pointer
 * and then run setGeometry again on that square by way of layOutInSquare. Until a first offer has
 * produced a square, that extra pass does nothing, because the still empty square equals the
 * cleared last offer.
 */
#include "app/widgets/qsingleitemsquarelayout.h"

#include <QWidget>

#include <algorithm>

QSingleItemSquareLayout::QSingleItemSquareLayout(int spacing)
{
    setSpacing(spacing);
}

QSingleItemSquareLayout::QSingleItemSquareLayout(QWidget* parent, int spacing) : QLayout(parent)
{
    setSpacing(spacing);
}

QSingleItemSquareLayout::~QSingleItemSquareLayout()
{
    delete m_item;
}

QRect QSingleItemSquareLayout::geometry() const
{
    return m_square;
}

void QSingleItemSquareLayout::addItem(QLayoutItem* item)
{
    // The layout machinery hands the item over for good: a refused one must not leak.
    if (!add(item))
        delete item;
}

Qt::Orientations QSingleItemSquareLayout::expandingDirections() const
{
    return Qt::Horizontal | Qt::Vertical;
}

QSize QSingleItemSquareLayout::minimumSize() const
{
    return sizeHint();
}

void QSingleItemSquareLayout::setGeometry(const QRect& rect)
{
    // An offer that arrives while there is no square item is not remembered, so the same rectangle
    // still counts as new once an item is there.
    if (!m_item || rect == m_lastOffered)
        return;
    m_lastOffered = rect;
    const int space = std::max(0, spacing());
    // With 300 x 200 offered, spacing 6, margin 0 and a side item at least 80 wide, 214 remain for
    // the width; the height is smaller, so the side is 200 and the side item spans x 206 to 299.
    int width = rect.width();
    const int height = rect.height();
    if (m_sideItem)
        width -= m_sideItem->minimumSize().width();
    width -= space;
    const int side = std::max(0, (height < width ? height : width) - margin());
    // The square stands at the parent's origin whatever the offered position.
    m_item->setGeometry(QRect(0, 0, side, side));
    if (m_sideItem)
        m_sideItem->setGeometry(QRect(QPoint(side + space, 0), QPoint(rect.width() - 1, rect.height() - 1)));
    m_square = QRect(0, 0, side, side);
    // The base class is given the square, not the offered rectangle.
    QLayout::setGeometry(m_square);
}

QLayoutItem* QSingleItemSquareLayout::itemAt(int index) const
{
    return index == 0 ? m_item : nullptr;
}

QLayoutItem* QSingleItemSquareLayout::takeAt(int index)
{
    return index == 0 ? take() : nullptr;
}

int QSingleItemSquareLayout::count() const
{
    return m_item ? 1 : 0;
}

bool QSingleItemSquareLayout::add(QLayoutItem* item)
{
    if (m_item || !item)
        return false;
    replaceItem(item);
    return true;
}

bool QSingleItemSquareLayout::addSideItem(QLayoutItem* item)
{
    if (m_sideItem || !item)
        return false;
    replaceSideItem(item);
    return true;
}

bool QSingleItemSquareLayout::add(QWidget* widget)
{
    if (m_item || !widget)
        return false;
    // The wrapper is created only after the checks, so a refused widget leaves nothing to free.
    replaceItem(new QWidgetItem(widget));
    return true;
}

QLayoutItem* QSingleItemSquareLayout::replaceItem(QLayoutItem* item)
{
    QLayoutItem* previous = m_item;
    m_item = item;
    layOutInSquare();
    return previous;
}

QLayoutItem* QSingleItemSquareLayout::replaceSideItem(QLayoutItem* item)
{
    QLayoutItem* previous = m_sideItem;
    m_sideItem = item;
    layOutInSquare();
    return previous;
}

void QSingleItemSquareLayout::layOutInSquare()
{
    // Offered anew, so the pass is not skipped as a repeat.
    const QRect square = m_square;
    m_lastOffered = QRect();
    setGeometry(square);
}

QLayoutItem* QSingleItemSquareLayout::take()
{
    QLayoutItem* item = m_item;
    m_item = nullptr;
    return item;
}

QSize QSingleItemSquareLayout::sizeHint() const
{
    // Without a square item there is nothing to keep square.
    if (!m_item)
        return QSize(0, 0);
    // A negative spacing counts as none. Minimum widths add up and the taller item sets the
    // height: 100 x 100 beside 50 x 120 with spacing 6 gives 156 x 120.
    const int space = std::max(0, spacing());
    const QSize square = m_item->minimumSize();
    if (!m_sideItem)
        return QSize(square.width() + space, square.height());
    const QSize side = m_sideItem->minimumSize();
    return QSize(square.width() + side.width() + space, std::max(square.height(), side.height()));
}

bool QSingleItemSquareLayout::hasHeightForWidth() const
{
    return false;
}
