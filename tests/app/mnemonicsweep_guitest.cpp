// Every window in every interface language: no two mnemonics that Alt reaches at once share a
// letter. The menu bar's titles, the tabs (dock tabs included) and the buttons of a window are one
// level; the entries of each menu are another. The pages of tab widgets and stacks are shown one at
// a time, since only the buttons of the page shown answer.

#include "tests/app/support/windowsfixture.h"

#include "app/animationeditor/animationeditor.h"
#include "app/preview/video/videowindow.h"
#include "app/timeline/editor/showsettingsdialog.h"
#include "app/timeline/items/timelinescroll.h"
#include "engine/model/timeline/act.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include <map>
#include <set>
#include <tuple>

namespace KXWindowsTest {
namespace {

// Mnemonic key -> the texts that carry it, at one level.
using Level = std::map<QString, QStringList>;

void add(Level& level, const QString& text)
{
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty())
        level[key.toString()] << text;
}

// Shown while the window is: hidden pages of tab widgets and stacks do not count.
bool shown(const QWidget* w, const QWidget* window)
{
    return w->isVisibleTo(window);
}

void addWindowLevel(Level& level, QWidget* window)
{
    if (auto* main = qobject_cast<QMainWindow*>(window))
        if (QMenuBar* bar = main->menuBar())
            for (QAction* a : bar->actions())
                if (a->isVisible() && !a->isSeparator())
                    add(level, a->text());
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        if (!shown(bar, window))
            continue;
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isTabVisible(i))
                add(level, bar->tabText(i));
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (shown(b, window))
            add(level, b->text());
}

QStringList clashes(const Level& level, const QString& where)
{
    QStringList found;
    for (const auto& [key, texts] : level)
        if (texts.size() > 1)
            found << where + QStringLiteral(": ") + key + QStringLiteral(" on ") + texts.join(QStringLiteral(" | "));
    return found;
}

// The entries of every menu the window holds (its menu bar's, their submenus and the menus of
// its tool buttons), each menu one level.
QStringList menuClashes(QWidget* window)
{
    QStringList found;
    QList<QMenu*> menus;
    // The menu bar's overflow menu repeats its titles, which are the window's level.
    for (QMenu* menu : window->findChildren<QMenu*>())
        if (!qobject_cast<QMenuBar*>(menu->parent()))
            menus << menu;
    if (auto* main = qobject_cast<QMainWindow*>(window))
        for (QAction* a : main->menuBar()->actions())
            if (a->menu() && !menus.contains(a->menu()))
                menus << a->menu();
    for (int i = 0; i < menus.size(); ++i) {
        Level level;
        for (QAction* a : menus[i]->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            add(level, a->text());
            if (a->menu() && !menus.contains(a->menu()))
                menus << a->menu();
        }
        found << clashes(level, QStringLiteral("menu \"%1\"").arg(menus[i]->title()));
    }
    return found;
}

QStringList windowClashes(QWidget* window)
{
    std::set<QString> seen;
    QStringList found;
    const auto collect = [&](const QString& where) {
        Level level;
        addWindowLevel(level, window);
        for (const QString& c : clashes(level, QStringLiteral("window")))
            if (seen.insert(c).second)
                found << c + where;
    };
    collect(QString());
    // Each page of each tab widget and stack in turn, the others as they stand.
    for (QStackedWidget* stack : window->findChildren<QStackedWidget*>()) {
        const int current = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            stack->setCurrentIndex(i);
            collect(QStringLiteral(" (page \"%1\")").arg(stack->widget(i)->objectName()));
        }
        stack->setCurrentIndex(current);
    }
    return found + menuClashes(window);
}

class MnemonicSweep : public WindowsFixture, public ::testing::WithParamInterface<std::tuple<const char*, const char*>>
{
  protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        environment.windows.animationEditor = &AnimationEditor::createAnimationEditor;
    }

    void TearDown() override
    {
        video.reset();
        if (QWidget* w = controller ? controller->window(WindowKind::AnimationEditor) : nullptr)
            delete w;
        WindowsFixture::TearDown();
    }

    // The video window draws through OpenGL, which the offscreen platform lacks: it is read
    // without being shown, which is all the sweep needs.
    std::unique_ptr<QWidget> video;
};

TEST_P(MnemonicSweep, NoTwoMnemonicsOfOneLevelShareALetter)
{
    startIn(QLatin1String(std::get<0>(GetParam())));
    const std::string name = std::get<1>(GetParam());
    std::vector<Window> windows = openEveryWindow();
    windows.push_back({"animationeditor", open(WindowKind::AnimationEditor)});
    video.reset(createVideoWindow()->widget());
    windows.push_back({"video", video.get()});
    auto* timeline = qobject_cast<TimeLine::TimeLineEditor*>(controller->timeLineEditor());
    ASSERT_NE(timeline, nullptr);
    if (auto* act = dynamic_cast<KX::Act*>(controller->model()->itemFromIndexOrNull(timeline->itemsView()->rootIndex()))) {
        dialogs.emplace_back(new TimeLine::ShowSettingsDialog(nullptr, act));
        windows.push_back({"showsettings", dialogs.back().get()});
    }
    QPointer<QWidget> window;
    for (const Window& w : windows)
        if (w.name == name)
            window = w.widget;
    ASSERT_FALSE(window.isNull());
    if (window != video.get())
        window->show();
    QCoreApplication::processEvents();
    const QStringList found = windowClashes(window);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, MnemonicSweep,
    ::testing::Combine(::testing::Values("en", "de", "ko", "zh"),
                       ::testing::Values("timeline", "animationeditor", "mapping", "programmer", "patch", "video",
                                         "fixtureeditor", "applicationsettings", "timecodesettings",
                                         "artnetsettings", "showsettings")));

} // namespace
} // namespace KXWindowsTest
