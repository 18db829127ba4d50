/*
 * Checks a combo box's menu-style delegate in two ways: by the style option it builds for a row,
 * and by the pixels it paints. A fixture holds one combo whose four rows cover a plain entry with
 * an icon, a separator, the current entry and a disabled one. The tests hand the delegate a
 * made-up view option plus a model index, so the popup need not be opened. Painting goes into a
 * QImage whose pixels are then compared.
 */
#include "app/widgets/combomenudelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QStandardItem>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include "tests/support/widgetapplication.h"

namespace {

// A combo box of "Red", a separator, "Salt & Pepper" and a disabled "Off", with the delegate.
struct ComboFixture
{
    ComboFixture()
    {
        combo.addItem(QStringLiteral("Red"));
        combo.setItemData(0, QColor(Qt::red), Qt::DecorationRole);
        combo.insertSeparator(1);
        combo.addItem(QStringLiteral("Salt & Pepper"));
        combo.addItem(QStringLiteral("Off"));
        // A combo box starts out with a QStandardItemModel, and its items carry the enabled flag,
        // hence the cast. Rows are now 0 Red, 1 separator, 2 Salt & Pepper, 3 Off.
        auto* model = qobject_cast<QStandardItemModel*>(combo.model());
        model->item(3)->setEnabled(false);
        combo.setCurrentIndex(2);
        delegate = ComboMenuDelegate::install(&combo);
    }

    QStyleOptionViewItem optionAt(const QRect& rect) const
    {
        QStyleOptionViewItem option;
        option.rect = rect;
        // The option says enabled for every row, so a disabled result in the tests has to come
        // from the model's item flags.
        option.state = QStyle::State_Enabled;
        option.decorationSize = QSize(16, 16);
        return option;
    }

    QModelIndex row(int r) const { return combo.model()->index(r, 0); }

    QComboBox combo;
    ComboMenuDelegate* delegate = nullptr;
};

TEST(ComboMenuDelegate, EntriesBecomeMenuItems)
{
    ComboFixture f;
    EXPECT_EQ(f.combo.view()->itemDelegate(), f.delegate);
    // As a QObject child the delegate is deleted with the view, so the fixture's raw pointer needs
    // no delete.
    EXPECT_EQ(f.delegate->parent(), f.combo.view());
    struct Case
    {
        int row;
        QStyleOptionMenuItem::MenuItemType type;
        bool checked;
        const char* text;
        bool enabled;
        bool icon;
    };
    const Case cases[] = {
        {0, QStyleOptionMenuItem::Normal, false, "Red", true, true},
        // QComboBox::insertSeparator makes its row disabled.
        {1, QStyleOptionMenuItem::Separator, false, "", false, false},
        // The current entry carries the check mark; an ampersand shows, it marks no shortcut.
        {2, QStyleOptionMenuItem::Normal, true, "Salt && Pepper", true, false},
        {3, QStyleOptionMenuItem::Normal, false, "Off", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const QStyleOptionMenuItem option = f.delegate->menuStyleOption(f.optionAt(QRect(0, 10, 100, 12)), f.row(c.row));
        EXPECT_EQ(option.menuItemType, c.type);
        EXPECT_EQ(option.checkType, QStyleOptionMenuItem::NonExclusive);
        EXPECT_EQ(option.checked, c.checked);
        EXPECT_EQ(option.text, QLatin1String(c.text));
        EXPECT_EQ(bool(option.state & QStyle::State_Enabled), c.enabled);
        EXPECT_EQ(option.palette.currentColorGroup() == QPalette::Disabled, !c.enabled);
        EXPECT_EQ(!option.icon.isNull(), c.icon);
        EXPECT_EQ(option.rect, QRect(0, 10, 100, 12));
        // This is 4 more than the decoration width of 16 set in optionAt, also for rows that have
        // no icon.
        EXPECT_EQ(option.maxIconWidth, 20);
        EXPECT_EQ(ComboMenuDelegate::isSeparator(f.row(c.row)), c.type == QStyleOptionMenuItem::Separator);
    }
    EXPECT_FALSE(ComboMenuDelegate::isSeparator(QModelIndex()));
    EXPECT_GT(f.delegate->sizeHint(f.optionAt(QRect(0, 0, 100, 20)), f.row(2)).height(), 0);
}

// A separator is the background and one grey line through the middle, whatever text it has.
TEST(ComboMenuDelegate, ASeparatorIsOneGreyLine)
{
    ComboFixture f;
    f.combo.setItemText(1, QStringLiteral("ignored text"));
    QImage image(100, 32, QImage::Format_ARGB32);
    image.fill(Qt::black);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        f.delegate->paint(&painter, f.optionAt(QRect(0, 10, 100, 12)), f.row(1)); // top 10, bottom 21
    }
    const QColor background = f.combo.palette().brush(QPalette::Current, QPalette::Window).color();
    for (int y = 10; y <= 21; ++y) {
        // The middle of rows 10 to 21 is (10 + 21) / 2 = 15 in whole numbers, so the line is one
        // pixel high there.
        const QRgb expected = y == 15 ? qRgb(136, 136, 136) : background.rgb();
        for (int x : {0, 50, 99})
            EXPECT_EQ(image.pixel(x, y), expected) << x << "," << y;
    }
    // Rows 9 and 22 touch the rectangle from outside; they keep the black fill if the delegate
    // stays within its rectangle.
    EXPECT_EQ(image.pixel(50, 9), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(50, 22), qRgb(0, 0, 0));

    // A normal entry is drawn by the style: its text leaves other colours than the background.
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        f.delegate->paint(&painter, f.optionAt(QRect(0, 0, 100, 32)), f.row(2));
    }
    int other = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 100; ++x)
            other += image.pixel(x, y) != background.rgb() ? 1 : 0;
    EXPECT_GT(other, 0);
}

} // namespace
