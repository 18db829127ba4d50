#pragma once

#include <QAbstractItemDelegate>
#include <QStyleOptionMenuItem>

class QComboBox;

// Draws the entries of a combo box's drop-down list as the style draws menu items: a check mark
// on the current entry, the entry's icon or colour swatch, its text, and separator entries (as
// QComboBox::insertSeparator makes them) as a thin grey line. Its parent is the combo box's view.
class ComboMenuDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

  public:
    // Installs itself on the combo box's view.
    static ComboMenuDelegate* install(QComboBox* combo);

    ComboMenuDelegate(QObject* parent, QComboBox* combo);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The menu item option for one entry, as paint and sizeHint hand it to the style.
    QStyleOptionMenuItem menuStyleOption(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // An entry whose accessible description is "separator"; an index without a model is none.
    static bool isSeparator(const QModelIndex& index);

  private:
    QComboBox* m_combo;
};
