/*
 * Checks how ActionTable makes actions from rows of plain data, fills in their texts in the
 * current language and places them in menus, toolbars and other widgets. Creating sets the name,
 * the icon and whether the action can be checked; retranslating then sets the texts and, where the
 * row names one, the shortcut. A small translator installed around each test supplies a second
 * language for one context, so translated and untranslated rows can be compared.
 */
#include "app/widgets/actiontable.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>

#include <gtest/gtest.h>

#include "tests/support/widgetapplication.h"

#include <memory>

namespace {

// Answers only for the context "Form": "&New" and the key "Ctrl+N" move, as a language may
// move them; everything else stays as written.
class FormTranslator : public QTranslator
{
  public:
    // A null string tells Qt that this translator has no answer, and the source text is then used.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) != "Form")
            return QString();
        const QByteArray text(source);
        if (text == "&New")
            return QStringLiteral("&Neu");
        if (text == "Ctrl+N")
            return QStringLiteral("Ctrl+M");
        return QString();
    }
};

// Each test gets a translator of its own, installed for the length of that test, so other tests in
// the program see untranslated texts.
class ActionTableTest : public ::testing::Test
{
  protected:
    void SetUp() override { QCoreApplication::installTranslator(&translator); }
    void TearDown() override { QCoreApplication::removeTranslator(&translator); }

    FormTranslator translator;
};

TEST_F(ActionTableTest, RowsSetWhatTheyNameAndLeaveTheRestAsItWas)
{
    struct Case
    {
        ActionRow row;
        const char* context;
        QString text, shortcut, toolTip, iconText, statusTip;
        bool icon, checkable;
    };
    // Where a row gives no tool tip or icon text, Qt derives both from the text without its
    // mnemonic mark, so "&Neu" gives "Neu". The last row sets them itself: "Go" is the icon text
    // and "Live output" the tool tip.
    const Case cases[] = {
        {{"actionNew", "&New", "Ctrl+N"}, "Form", "&Neu", "Ctrl+M", "Neu", "Neu", "", true, false},
        {{"actionNew", "&New", "Ctrl+N"}, "Other", "&New", "Ctrl+N", "New", "New", "", false, false},
        // No shortcut in the row keeps the one set before; the empty one clears it.
        {{"actionKeep", "Keep"}, "Form", "Keep", "F9", "Keep", "Keep", "", false, false},
        {{"actionClear", "Clear", ""}, "Form", "Clear", "", "Clear", "Clear", "", false, false},
        {{"actionLive", "Live", nullptr, nullptr, true, "Go", "Live output", "Sends to the lights"},
         "Form",
         "Live",
         "F9",
         "Live output",
         "Go",
         "Sends to the lights",
         false,
         true},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The row keeps a bare pointer to these bytes, so the array has to outlive the loop below.
    const QByteArray iconPath = folder.filePath(QStringLiteral("icon.png")).toLocal8Bit();
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromLocal8Bit(iconPath)));
    // Taken by copy, because the icon path is known at run time and is filled into the row here.
    for (Case c : cases) {
        SCOPED_TRACE(c.row.name);
        if (c.icon)
            c.row.icon = iconPath.constData();
        QObject parent;
        QAction* action = ActionTable::create(&parent, c.row);
        EXPECT_EQ(action->parent(), &parent);
        EXPECT_EQ(action->objectName(), QString::fromLatin1(c.row.name));
        EXPECT_EQ(action->isCheckable(), c.checkable);
        EXPECT_EQ(action->icon().availableSizes().isEmpty(), !c.icon);
        // Stands for a shortcut set between creation and translation. A row with a null shortcut
        // must leave it, an empty string must clear it, and a named one must replace it.
        action->setShortcut(QKeySequence(QStringLiteral("F9")));
        ActionTable::retranslate(action, c.context, c.row);
        EXPECT_EQ(action->text(), c.text);
        EXPECT_EQ(action->shortcut(), QKeySequence(c.shortcut));
        EXPECT_EQ(action->toolTip(), c.toolTip);
        EXPECT_EQ(action->iconText(), c.iconText);
        EXPECT_EQ(action->statusTip(), c.statusTip);
    }
}

// Stands in for a window class whose action members are filled through the member pointers in
// FormRows.
struct Form
{
    QAction* first = nullptr;
    QAction* second = nullptr;
};

// The second row passes null for shortcut and icon to reach the checkable flag behind them.
const FormAction<Form> FormRows[] = {
    {&Form::first, {"actionFirst", "&New", "Ctrl+N"}},
    {&Form::second, {"actionSecond", "Second", nullptr, nullptr, true}},
};

TEST_F(ActionTableTest, AFormTableFillsItsMembersInRowOrder)
{
    QObject parent;
    Form form;
    ActionTable::create(form, &parent, FormRows);
    ASSERT_NE(form.first, nullptr);
    ASSERT_NE(form.second, nullptr);
    // Qt lists children in the order they were added, so this order shows the order of creation.
    const QList<QAction*> made = parent.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(made.size(), 2);
    EXPECT_EQ(made[0], form.first);
    EXPECT_EQ(made[1], form.second);
    EXPECT_EQ(form.first->objectName(), QStringLiteral("actionFirst"));
    EXPECT_TRUE(form.second->isCheckable());

    // The same table serves both passes, so texts and members cannot drift apart.
    ActionTable::retranslate(form, "Form", FormRows);
    EXPECT_EQ(form.first->text(), QStringLiteral("&Neu"));
    EXPECT_EQ(form.first->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
    EXPECT_EQ(form.second->text(), QStringLiteral("Second"));
}

TEST_F(ActionTableTest, PlacingPutsActionsSubmenusAndSeparatorsInOrder)
{
    QMainWindow window;
    auto* one = new QAction(QStringLiteral("one"), &window);
    auto* two = new QAction(QStringLiteral("two"), &window);
    auto* menu = new QMenu(&window);
    auto* sub = new QMenu(QStringLiteral("sub"), menu);
    auto* bar = new QToolBar(&window);
    auto* plain = new QWidget(&window);

    // A null entry stands for a separator, and a menu is entered through its menuAction.
    ActionTable::place(menu, {one, nullptr, sub, nullptr, two});
    ActionTable::place(bar, {two, nullptr});
    // A plain widget has no addSeparator of its own, yet must end up with a separator action too.
    // The action "one" is already in the menu; an action can belong to several widgets at once.
    ActionTable::place(plain, {one, nullptr});

    const QList<QAction*> entries = menu->actions();
    // The count is asserted first because the checks below index into the list.
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries[0], one);
    EXPECT_TRUE(entries[1]->isSeparator());
    EXPECT_EQ(entries[2], sub->menuAction());
    EXPECT_TRUE(entries[3]->isSeparator());
    EXPECT_EQ(entries[4], two);
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0], two);
    EXPECT_TRUE(bar->actions()[1]->isSeparator());
    ASSERT_EQ(plain->actions().size(), 2);
    EXPECT_TRUE(plain->actions()[1]->isSeparator());
}

} // namespace
