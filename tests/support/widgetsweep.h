#pragma once

// A walk over every command of a window as a user meets them: each enabled action of its menus,
// tool bars and context menus and each enabled button is triggered once, and the walk lists those
// that showed nothing (no box, no dialog, no window, no check mark, no status text, no change the
// test's own observer sees). Modal dialogs and menus a command runs itself are closed from a
// timer and count as opened. Header only: window tests of any area include it.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <string>

namespace KXTest {

class WidgetSweep
{
  public:
    explicit WidgetSweep(QWidget* window) : m_window(window) {}

    // What the test sees of the document and its prompt: undo stacks, boxes shown, calls made.
    std::function<std::string()> observe;
    // Object names (or texts) of commands the walk leaves alone: those that close or quit the
    // window, or that a test walks itself.
    QStringList skip;
    // Runs before each command, to put back what the previous one took (a selection, a window).
    std::function<void()> prepare;

    // The commands that showed nothing, by object name (or text when it has none).
    QStringList silentCommands()
    {
        QStringList silent;
        m_walked = 0;
        for (const QPointer<QAction>& action : actions()) {
            if (prepare)
                prepare();
            if (!action || !action->isEnabled() || !action->isVisible() || skipped(action->objectName(), action->text()))
                continue;
            if (!runSilently([&] { action->trigger(); }))
                continue;
            silent << name(action->objectName(), action->text());
        }
        for (const QPointer<QAbstractButton>& button : buttons()) {
            if (prepare)
                prepare();
            if (!button || !button->isEnabled() || !button->isVisibleTo(m_window) ||
                skipped(button->objectName(), button->text()))
                continue;
            // A click on the chosen one of exclusive buttons changes nothing by design.
            if (button->isChecked() && (button->autoExclusive() || (button->group() && button->group()->exclusive())))
                continue;
            if (!runSilently([&] { button->click(); }))
                continue;
            silent << name(button->objectName(), button->text());
        }
        return silent;
    }

    // How many commands the last walk ran.
    int walked() const { return m_walked; }

    // "menu: text" for each pair of entries of one menu that read the same (mnemonics and
    // trailing dots aside): a user cannot tell them apart.
    QStringList duplicateMenuTexts() const
    {
        QStringList duplicates;
        // The menu bar's titles are one menu too.
        for (QMenuBar* bar : m_window->findChildren<QMenuBar*>()) {
            QStringList seen;
            for (QAction* a : bar->actions()) {
                const QString text = plainText(a->text());
                if (!a->isVisible() || text.isEmpty())
                    continue;
                if (seen.contains(text))
                    duplicates << QStringLiteral("menu bar: ") + text;
                seen << text;
            }
        }
        for (QMenu* menu : menus()) {
            QStringList seen;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator() || !a->isVisible())
                    continue;
                const QString text = plainText(a->text());
                if (text.isEmpty())
                    continue;
                if (seen.contains(text))
                    duplicates << plainText(menu->title()) + QStringLiteral(": ") + text;
                seen << text;
            }
        }
        return duplicates;
    }

    // The text as shown: mnemonic marks taken out, "&&" kept as one "&", trailing dots dropped.
    static QString plainText(QString text)
    {
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        // "(&P)" style mnemonics of the Asian translations read "(P)" once the mark is gone.
        static const QRegularExpression asianMnemonic(QStringLiteral("\\([A-Z]\\)$"));
        text.remove(asianMnemonic);
        while (text.endsWith(QLatin1Char('.')) || text.endsWith(QChar(0x2026)))
            text.chop(1);
        return text.trimmed();
    }

  private:
    // Every menu reachable from the window: its menu bar, the tool buttons' drop-downs, and the
    // menus of actions and context menus it owns.
    QList<QMenu*> menus() const
    {
        QList<QMenu*> all = m_window->findChildren<QMenu*>();
        for (QToolButton* button : m_window->findChildren<QToolButton*>())
            if (button->menu() && !all.contains(button->menu()))
                all << button->menu();
        return all;
    }

    QList<QPointer<QAction>> actions() const
    {
        QList<QPointer<QAction>> list;
        auto add = [&list](QAction* a) {
            if (a && !a->isSeparator() && !a->menu() && !list.contains(a))
                list << a;
        };
        for (QMenu* menu : menus())
            for (QAction* a : menu->actions())
                add(a);
        for (QToolBar* bar : m_window->findChildren<QToolBar*>())
            for (QAction* a : bar->actions())
                add(a);
        for (QWidget* w : m_window->findChildren<QWidget*>())
            if (w->contextMenuPolicy() == Qt::ActionsContextMenu)
                for (QAction* a : w->actions())
                    add(a);
        return list;
    }

    QList<QPointer<QAbstractButton>> buttons() const
    {
        QList<QPointer<QAbstractButton>> list;
        for (QAbstractButton* b : m_window->findChildren<QAbstractButton*>()) {
            auto* tool = qobject_cast<QToolButton*>(b);
            // A tool bar's buttons are its actions, walked above; tab scrollers and dock title
            // buttons belong to the toolkit.
            if ((tool && tool->defaultAction()) || qobject_cast<QTabBar*>(b->parentWidget()) ||
                qobject_cast<QDockWidget*>(b->parentWidget()) || qobject_cast<QToolBar*>(b->parentWidget()))
                continue;
            list << b;
        }
        return list;
    }

    bool skipped(const QString& objectName, const QString& text) const
    {
        return (!objectName.isEmpty() && skip.contains(objectName)) || skip.contains(text);
    }

    static QString name(const QString& objectName, const QString& text)
    {
        return objectName.isEmpty() ? text : objectName;
    }

    // True when the command showed nothing.
    bool runSilently(const std::function<void()>& command)
    {
        const std::string before = fingerprint();
        int closed = 0;
        QTimer closer;
        closer.setInterval(0);
        QObject::connect(&closer, &QTimer::timeout, [&closed] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                popup->close();
                ++closed;
            }
            if (QWidget* modal = QApplication::activeModalWidget()) {
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
                ++closed;
            }
        });
        closer.start();
        command();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        closer.stop();
        ++m_walked;
        // A window or dialog left open by the command is put away again, and counts as opened.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !m_shownBefore.contains(w) && w != m_window && !qobject_cast<QMenu*>(w)) {
                ++closed;
                w->hide();
            }
        return closed == 0 && fingerprint() == before;
    }

    std::string fingerprint()
    {
        m_shownBefore.clear();
        std::string f = observe ? observe() : std::string();
        f += '|';
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) {
                m_shownBefore << w;
                f += w->windowTitle().toStdString() + ';';
            }
        }
        if (!m_window)
            return f + "gone";
        f += m_window->windowTitle().toStdString() + '|';
        for (QAction* a : m_window->findChildren<QAction*>())
            f += a->isChecked() ? '1' : (a->isEnabled() ? '0' : '-');
        f += '|';
        for (QAbstractButton* b : m_window->findChildren<QAbstractButton*>())
            f += b->isChecked() ? '1' : '0';
        f += '|';
        // What the window shows: which parts are up, and the texts, values and choices in them.
        for (QWidget* w : m_window->findChildren<QWidget*>()) {
            f += w->isVisibleTo(m_window) ? 'v' : '-';
            if (auto* label = qobject_cast<QLabel*>(w))
                f += label->text().toStdString();
            else if (auto* edit = qobject_cast<QLineEdit*>(w))
                f += edit->text().toStdString();
            else if (auto* slider = qobject_cast<QAbstractSlider*>(w))
                f += std::to_string(slider->value()) + ',' + std::to_string(slider->maximum());
            else if (auto* combo = qobject_cast<QComboBox*>(w))
                f += std::to_string(combo->currentIndex());
            else if (auto* tabs = qobject_cast<QTabWidget*>(w))
                f += std::to_string(tabs->currentIndex());
            else if (auto* view = qobject_cast<QAbstractItemView*>(w))
                f += std::to_string(view->currentIndex().row()) + ',' +
                     std::to_string(view->model() ? view->model()->rowCount(view->rootIndex()) : -1) + ',' +
                     std::to_string(view->selectionModel() ? view->selectionModel()->selectedIndexes().size() : 0);
        }
        if (auto* main = qobject_cast<QMainWindow*>(m_window.data()))
            f += '|' + main->statusBar()->currentMessage().toStdString();
        return f;
    }

    QPointer<QWidget> m_window;
    QList<QWidget*> m_shownBefore;
    int m_walked = 0;
};

} // namespace KXTest
