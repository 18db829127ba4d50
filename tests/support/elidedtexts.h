#pragma once

// The texts of a window that do not fit where they are shown: each line of a button's text
// (push buttons, check boxes, radio buttons, tool buttons that show text), each tab title and the
// current entry of each choice is measured with the widget's font against the room the widget's
// style gives it. Header only.

#include <QAbstractButton>
#include <QLabel>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QStyleOptionSpinBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

namespace KXTest {

// The text as painted: "&&" shows one "&", a single "&" marks the mnemonic and takes no room.
inline QString shownText(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

inline int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : shownText(text).split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The room a button's style leaves for its text, or -1 when the button shows no text.
inline int buttonTextRoom(QAbstractButton* button)
{
    if (button->text().isEmpty())
        return -1;
    QStyle* style = button->style();
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        int room = style->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
        if (!push->icon().isNull())
            room -= push->iconSize().width() + 4;
        if (push->menu())
            room -= style->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, push);
        return room;
    }
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
        return style->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option,
                                     button)
            .width();
    }
    if (auto* tool = qobject_cast<QToolButton*>(button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly ||
            (tool->toolButtonStyle() == Qt::ToolButtonFollowStyle && !tool->icon().isNull()))
            return -1;
        int room = tool->contentsRect().width() - 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, tool) / 2;
        if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !tool->icon().isNull())
            room -= tool->iconSize().width() + 4;
        if (tool->popupMode() == QToolButton::MenuButtonPopup)
            room -= style->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, tool);
        return room;
    }
    return -1;
}

// "kind 'text' (needs N px, has M px) in object" for each text of the window's visible buttons
// and tab bars that the widget cuts or elides.
inline QStringList elidedTexts(QWidget* window)
{
    QStringList cut;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || qobject_cast<QTabBar*>(button->parentWidget()))
            continue;
        const int room = buttonTextRoom(button);
        if (room < 0)
            continue;
        const int needed = widestLine(QFontMetrics(button->font()), button->text());
        if (needed > room)
            cut << QStringLiteral("button '%1' (needs %2 px, has %3 px) in %4")
                       .arg(shownText(button->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')))
                       .arg(needed)
                       .arg(room)
                       .arg(button->objectName());
    }
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        if (!bar->isVisibleTo(window))
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            QStyleOptionTab option;
            option.initFrom(bar);
            option.rect = bar->tabRect(i);
            option.text = bar->tabText(i);
            option.icon = bar->tabIcon(i);
            option.iconSize = bar->iconSize();
            option.shape = bar->shape();
            const QRect text = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
            const bool vertical = bar->shape() == QTabBar::RoundedWest || bar->shape() == QTabBar::RoundedEast ||
                                  bar->shape() == QTabBar::TriangularWest || bar->shape() == QTabBar::TriangularEast;
            // A side tab's text runs along its height, which the style's text rect does not turn.
            const int room = vertical ? option.rect.height() - bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace,
                                                                                          &option, bar)
                                      : text.width();
            const int needed = widestLine(QFontMetrics(bar->font()), bar->tabText(i));
            // A tab scrolled out of the bar is as unreadable as an elided one.
            if (!bar->rect().contains(bar->tabRect(i)))
                cut << QStringLiteral("tab '%1' out of view in %2")
                           .arg(shownText(bar->tabText(i)))
                           .arg(bar->parentWidget() ? bar->parentWidget()->objectName() : bar->objectName());
            else if (needed > room)
                cut << QStringLiteral("tab '%1' (needs %2 px, has %3 px) in %4")
                           .arg(shownText(bar->tabText(i)))
                           .arg(needed)
                           .arg(room)
                           .arg(bar->parentWidget() ? bar->parentWidget()->objectName() : bar->objectName());
        }
    }
    // A table's column titles: each section at least as wide as its title asks.
    for (QHeaderView* header : window->findChildren<QHeaderView*>()) {
        if (!header->isVisibleTo(window) || header->orientation() != Qt::Horizontal || !header->model())
            continue;
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i))
                continue;
            // The title and its icon (two pixels apart); the margins a style keeps around them
            // differ with the style sheet, so only a title longer than its section counts.
            const QString title = header->model()->headerData(i, Qt::Horizontal).toString();
            int needed = QFontMetrics(header->font()).horizontalAdvance(title);
            if (!header->model()->headerData(i, Qt::Horizontal, Qt::DecorationRole).isNull())
                needed += header->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, header) + 2;
            if (header->sectionSize(i) < needed)
                cut << QStringLiteral("column '%1' (needs %2 px, has %3 px) in %4")
                           .arg(title)
                           .arg(needed)
                           .arg(header->sectionSize(i))
                           .arg(header->parentWidget() ? header->parentWidget()->objectName() : QString());
        }
    }
    // A number field must show the widest value of its range with prefix and suffix.
    for (QAbstractSpinBox* box : window->findChildren<QAbstractSpinBox*>()) {
        if (!box->isVisibleTo(window) || box->buttonSymbols() == QAbstractSpinBox::NoButtons)
            continue;
        QString widest;
        if (auto* real = qobject_cast<QDoubleSpinBox*>(box)) {
            for (double v : {real->minimum(), real->maximum()}) {
                const QString text = real->prefix() + real->textFromValue(v) + real->suffix();
                if (text.size() > widest.size())
                    widest = text;
            }
        } else if (auto* whole = qobject_cast<QSpinBox*>(box)) {
            for (int v : {whole->minimum(), whole->maximum()}) {
                const QString text = whole->prefix() + QString::number(v) + whole->suffix();
                if (text.size() > widest.size())
                    widest = text;
            }
        } else {
            continue;
        }
        QStyleOptionSpinBox option;
        option.initFrom(box);
        option.frame = box->hasFrame();
        option.buttonSymbols = box->buttonSymbols();
        option.subControls = QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        const int room =
            box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, box).width() - 4;
        const int needed = QFontMetrics(box->font()).horizontalAdvance(widest);
        if (needed > room)
            cut << QStringLiteral("field '%1' (needs %2 px, has %3 px) in %4")
                       .arg(widest)
                       .arg(needed)
                       .arg(room)
                       .arg(box->objectName());
    }
    // A choice shows its current entry whole (or the shorter text it paints, where it says so).
    for (QComboBox* box : window->findChildren<QComboBox*>()) {
        const QVariant painted = box->property("shownText");
        const QString shown = painted.isValid() ? painted.toString() : box->currentText();
        if (!box->isVisibleTo(window) || shown.isEmpty())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.frame = box->hasFrame();
        option.currentText = shown;
        option.currentIcon = box->itemIcon(box->currentIndex());
        option.iconSize = box->iconSize();
        option.subControls = QStyle::SC_All;
        int room =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width() - 4;
        if (!option.currentIcon.isNull())
            room -= box->iconSize().width() + 4;
        const int needed = QFontMetrics(box->font()).horizontalAdvance(shown);
        if (needed > room)
            cut << QStringLiteral("choice '%1' (needs %2 px, has %3 px) in %4")
                       .arg(shown)
                       .arg(needed)
                       .arg(room)
                       .arg(box->objectName());
    }
    // Side titles read upright: their text runs along the label's height.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || qstrcmp(label->metaObject()->className(), "VertLabel") != 0)
            continue;
        const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
        const int room = label->contentsRect().height();
        if (needed > room)
            cut << QStringLiteral("side title '%1' (needs %2 px, has %3 px) in %4")
                       .arg(label->text())
                       .arg(needed)
                       .arg(room)
                       .arg(label->objectName());
    }
    return cut;
}

} // namespace KXTest
