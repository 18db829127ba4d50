/*
 * Turns rows of action data into QAction objects and arranges them in menus, tool bars and
 * widgets. It works in two passes: create() sets what no language changes, and retranslate() sets
 * the texts and can run again later on the same action. Nothing is remembered between calls.
 */
#include "app/widgets/actiontable.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

QAction* ActionTable::create(QObject* parent, const ActionRow& row)
{
    auto* action = new QAction(parent);
    action->setObjectName(QString::fromLatin1(row.name));
    if (row.icon)
        action->setIcon(QIcon(QString::fromLatin1(row.icon)));
    action->setCheckable(row.checkable);
    return action;
}

void ActionTable::retranslate(QAction* action, const char* context, const ActionRow& row)
{
    auto translated = [context](const char* text) { return QCoreApplication::translate(context, text); };
    action->setText(translated(row.text));
    if (row.iconText)
        action->setIconText(translated(row.iconText));
    if (row.toolTip)
        action->setToolTip(translated(row.toolTip));
    if (row.statusTip)
        action->setStatusTip(translated(row.statusTip));
    // A null shortcut leaves the action's present key alone, while an empty one removes it without
    // a lookup.
    if (row.shortcut)
        action->setShortcut(*row.shortcut ? QKeySequence(translated(row.shortcut)) : QKeySequence());
}

QMenu* ActionTable::menu(QWidget* parent, const char* name)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QToolBar* ActionTable::toolBar(QMainWindow* window, const char* name, Qt::ToolBarArea area)
{
    auto* bar = new QToolBar(window);
    bar->setObjectName(QString::fromLatin1(name));
    window->addToolBar(area, bar);
    return bar;
}

void ActionTable::place(QWidget* target, std::initializer_list<QObject*> entries)
{
    for (QObject* entry : entries) {
        // Menus and tool bars make their own separators; a plain widget has no such call, so it
        // gets an action of its own marked as one.
        if (!entry) {
            if (auto* menu = qobject_cast<QMenu*>(target))
                menu->addSeparator();
            else if (auto* bar = qobject_cast<QToolBar*>(target))
                bar->addSeparator();
            else {
                auto* separator = new QAction(target);
                separator->setSeparator(true);
                target->addAction(separator);
            }
        } else if (auto* menu = qobject_cast<QMenu*>(entry)) {
            // A menu is entered through the action that opens it. An entry that is neither menu
            // nor action is passed over.
            target->addAction(menu->menuAction());
        } else if (auto* action = qobject_cast<QAction*>(entry)) {
            target->addAction(action);
        }
    }
}
