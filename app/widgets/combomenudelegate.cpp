/*
 * Makes a combo box's list look like a menu. Once install() has put the delegate on the list's
 * view, the view calls sizeHint() and paint(), and both let menuStyleOption() translate the
 * model's roles and the view's state into a menu item option. The style measures all entries, but
 * paint() draws separators itself. Only the combo pointer is kept; palette, font and current index
 * are read from it at each call.
 */
#include "app/widgets/combomenudelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPixmap>

ComboMenuDelegate* ComboMenuDelegate::install(QComboBox* combo)
{
    // The view does not take ownership of its delegate, so being the view's child is what gets it
    // deleted.
    auto* delegate = new ComboMenuDelegate(combo->view(), combo);
    combo->view()->setItemDelegate(delegate);
    return delegate;
}

ComboMenuDelegate::ComboMenuDelegate(QObject* parent, QComboBox* combo) : QAbstractItemDelegate(parent), m_combo(combo)
{
}

bool ComboMenuDelegate::isSeparator(const QModelIndex& index)
{
    return index.model() && index.data(Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}

QStyleOptionMenuItem ComboMenuDelegate::menuStyleOption(const QStyleOptionViewItem& option,
                                                        const QModelIndex& index) const
{
    QStyleOptionMenuItem menuOption;
    QPalette palette = m_combo->palette();
    const QVariant foreground = index.data(Qt::ForegroundRole);
    // An entry's own text colour goes into all three roles, because styles differ in which one
    // they read for menu text.
    if (foreground.canConvert<QBrush>()) {
        const QBrush brush = qvariant_cast<QBrush>(foreground);
        palette.setBrush(QPalette::WindowText, brush);
        palette.setBrush(QPalette::ButtonText, brush);
        palette.setBrush(QPalette::Text, brush);
    }
    menuOption.palette = palette;
    menuOption.state = QStyle::State_None;
    // Assigned rather than or-ed, so it must come before the flags added below.
    if (m_combo->window()->isActiveWindow())
        menuOption.state = QStyle::State_Active;
    // The view and the model must both allow the entry; either one can disable it.
    const bool enabled = (option.state & QStyle::State_Enabled) && index.model() &&
                         (index.model()->flags(index) & Qt::ItemIsEnabled);
    if (enabled)
        menuOption.state |= QStyle::State_Enabled;
    else
        menuOption.palette.setCurrentColorGroup(QPalette::Disabled);
    if (option.state & QStyle::State_Selected)
        menuOption.state |= QStyle::State_Selected;
    menuOption.checkType = QStyleOptionMenuItem::NonExclusive;
    // The mark follows the combo's current entry, whereas State_Selected above follows the
    // highlight in the open list.
    menuOption.checked = m_combo->currentIndex() == index.row();
    if (isSeparator(index)) {
        menuOption.menuItemType = QStyleOptionMenuItem::Separator;
        menuOption.palette.setBrush(QPalette::Window, Qt::white);
        menuOption.palette.setBrush(QPalette::Shadow, Qt::white);
    } else {
        menuOption.menuItemType = QStyleOptionMenuItem::Normal;
    }
    const QVariant decoration = index.data(Qt::DecorationRole);
    // A colour becomes a filled swatch and an icon is passed on. Any other valid value is tried as
    // a pixmap; one that cannot be converted gives a null pixmap and so no icon.
    switch (decoration.type()) {
    case QVariant::Color: {
        // A swatch of the decoration size.
        QPixmap swatch(option.decorationSize.isValid() ? option.decorationSize : QSize(16, 16));
        swatch.fill(qvariant_cast<QColor>(decoration));
        menuOption.icon = swatch;
        break;
    }
    case QVariant::Icon:
        menuOption.icon = qvariant_cast<QIcon>(decoration);
        break;
    default:
        if (decoration.isValid())
            menuOption.icon = qvariant_cast<QPixmap>(decoration);
        break;
    }
    // Comes after the separator branch, so an entry's own background replaces the white set there.
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.canConvert<QBrush>())
        menuOption.palette.setBrush(QPalette::Window, qvariant_cast<QBrush>(background));
    // Doubled, so no character becomes a shortcut mark.
    menuOption.text = index.data(Qt::DisplayRole).toString().replace(QLatin1Char('&'), QLatin1String("&&"));
    menuOption.tabWidth = 0;
    // A decoration 16 pixels wide gives an icon column of 20. Rows of equal decoration size thus
    // have their texts aligned.
    menuOption.maxIconWidth = option.decorationSize.width() + 4;
    menuOption.menuRect = option.rect;
    menuOption.rect = option.rect;
    menuOption.font = m_combo->font();
    menuOption.fontMetrics = QFontMetrics(menuOption.font);
    return menuOption;
}

void ComboMenuDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QStyleOptionMenuItem menuOption = menuStyleOption(option, index);
    // Filled first, so that parts the style leaves unpainted show the combo's window colour.
    painter->fillRect(option.rect, m_combo->palette().brush(QPalette::Current, QPalette::Window));
    if (!isSeparator(index)) {
        QApplication::style()->drawControl(QStyle::CE_MenuItem, &menuOption, painter, m_combo);
        return;
    }
    painter->setPen(QColor(136, 136, 136));
    // A row with top 20 and bottom 26 gets its line at 23.
    const int middle = (option.rect.top() + option.rect.bottom()) / 2;
    painter->drawLine(option.rect.left(), middle, option.rect.right(), middle);
}

QSize ComboMenuDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Measured from the same option that paint() uses, so that icon, text and font count alike in
    // both.
    const QStyleOptionMenuItem menuOption = menuStyleOption(option, index);
    return m_combo->style()->sizeFromContents(QStyle::CT_MenuItem, &menuOption, option.rect.size(), m_combo);
}
