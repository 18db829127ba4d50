#pragma once

#include <Qt>

#include <cstddef>
#include <initializer_list>

class QAction;
class QMainWindow;
class QMenu;
class QObject;
class QToolBar;
class QWidget;

// One action of a window's form. The texts are source texts of the form's translation context,
// marked with QT_TRANSLATE_NOOP so that the translation tools find them; a null entry is left
// unset. The shortcut is looked up in the same context too (a language may move a key), and the
// empty shortcut is set as no key. The icon is a resource path.
struct ActionRow
{
    const char* name;
    const char* text;
    const char* shortcut = nullptr;
    const char* icon = nullptr;
    bool checkable = false;
    const char* iconText = nullptr;
    const char* toolTip = nullptr;
    const char* statusTip = nullptr;
};

// A row and the form member that keeps its action.
template <class Form> struct FormAction
{
    QAction* Form::*member;
    ActionRow row;
};

// Builds a form's actions from a table of rows, so that every window names, translates and
// places its actions the same way.
class ActionTable
{
  public:
    // The action of the row, owned by parent: object name, icon and checkable set; texts come
    // with retranslate().
    static QAction* create(QObject* parent, const ActionRow& row);
    static void retranslate(QAction* action, const char* context, const ActionRow& row);

    // A named menu of parent (a menu bar or a menu); place() puts it where it shows.
    static QMenu* menu(QWidget* parent, const char* name);
    // A named tool bar, added to the window in that area.
    static QToolBar* toolBar(QMainWindow* window, const char* name,
                             Qt::ToolBarArea area = Qt::TopToolBarArea);

    // Adds the entries to a menu, tool bar or widget in order: a menu as its menu action, a null
    // entry as a separator.
    static void place(QWidget* target, std::initializer_list<QObject*> entries);

    // The actions of every row, made in row order into the form's members.
    template <class Form, std::size_t N>
    static void create(Form& form, QObject* parent, const FormAction<Form> (&rows)[N])
    {
        for (const FormAction<Form>& r : rows)
            form.*r.member = create(parent, r.row);
    }

    template <class Form, std::size_t N>
    static void retranslate(const Form& form, const char* context, const FormAction<Form> (&rows)[N])
    {
        for (const FormAction<Form>& r : rows)
            retranslate(form.*r.member, context, r.row);
    }
};
