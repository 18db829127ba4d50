/*
 * Paints each row with the style's own item drawing, after rowText has put the row's number,
 * counted from 1, before the model's text.
 */
#include "app/lighting/programmer/cuelistdelegate.h"

#include <QApplication>
#include <QStyle>

CueListDelegate::CueListDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QString CueListDelegate::rowText(int row, const QString& text)
{
    const QString number = QString::number(row + 1);
    // Only the first character is tested: any text starting with '#' gives way to the number
    // alone.
    return text.startsWith(QLatin1Char('#')) ? number : number + QLatin1Char(' ') + text;
}

void CueListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    QStyleOptionViewItem copy(option);
    initStyleOption(&copy, index);
    copy.text = rowText(index.row(), copy.text);
    const QWidget* widget = copy.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &copy, painter, widget);
}
