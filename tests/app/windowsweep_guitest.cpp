// Every command of every window, in English and German: each enabled action and button opens
// something, changes the document, or shows something; and no menu lists two entries that read
// the same.

#include "tests/app/support/windowsfixture.h"
#include "tests/support/widgetsweep.h"

#include <QApplication>
#include <QClipboard>
#include <QUndoStack>

#include <tuple>

namespace KXWindowsTest {
namespace {

class WindowSweep : public WindowsFixture, public ::testing::WithParamInterface<std::tuple<const char*, const char*>>
{
  protected:
    // The boxes, file dialogs, dialogs and URLs of the prompt, the undo stacks and every change
    // the model reports, and the clipboard.
    std::string observed() const
    {
        std::string f = std::to_string(prompt.shown.size()) + "/" + std::to_string(prompt.ranDialogs.size()) + "/" +
                        std::to_string(prompt.urls.size()) + "/" + std::to_string(prompt.messages.size()) + "/" +
                        std::to_string(modelChanges) + "/" + std::to_string(clipboardChanges) + "/";
        for (int stack : {0, 1, 2, 3})
            if (QUndoStack* u = controller->model()->undoStack(stack))
                f += std::to_string(u->index()) + "," + std::to_string(u->count()) + ";";
        return f;
    }

    void countChanges()
    {
        ShowFileModel* model = controller->model();
        QObject::connect(model, &QAbstractItemModel::modelReset, model, [this] { ++modelChanges; });
        QObject::connect(model, &QAbstractItemModel::layoutChanged, model, [this] { ++modelChanges; });
        QObject::connect(model, &QAbstractItemModel::rowsInserted, model, [this] { ++modelChanges; });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, model, [this] { ++modelChanges; });
        QObject::connect(model, &QAbstractItemModel::dataChanged, model, [this] { ++modelChanges; });
        QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, model, [this] { ++clipboardChanges; });
    }

    int modelChanges = 0;
    int clipboardChanges = 0;
};

TEST_P(WindowSweep, EveryCommandDoesSomethingAndEveryMenuReadsClearly)
{
    startIn(QLatin1String(std::get<0>(GetParam())));
    const std::string name = std::get<1>(GetParam());
    std::vector<Window> windows = openEveryWindow();
    countChanges();
    QPointer<QWidget> window;
    for (const Window& w : windows)
        if (w.name == name)
            window = w.widget;
    ASSERT_FALSE(window.isNull());
    // Other windows stay out of the way of this one's commands.
    for (const Window& w : windows)
        if (w.widget && w.widget != window)
            w.widget->hide();
    KXTest::WidgetSweep sweep(window);
    sweep.observe = [this] { return observed(); };
    // Commands that close the window they live in or end the program are walked by the shell's
    // tests; full screen changes only the frame, which the offscreen platform does not draw.
    sweep.skip = QStringList{QStringLiteral("actionQuit"), QStringLiteral("actionClose"),
                             QStringLiteral("actionFullScreen")};
    sweep.prepare = [window] {
        if (window && !window->isVisible())
            window->show();
    };
    const QStringList duplicates = sweep.duplicateMenuTexts();
    EXPECT_TRUE(duplicates.isEmpty()) << duplicates.join(QLatin1Char('\n')).toStdString();
    const QStringList silent = sweep.silentCommands();
    EXPECT_GE(sweep.walked(), 1);
    EXPECT_TRUE(silent.isEmpty()) << silent.join(QLatin1Char(',')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowSweep,
    ::testing::Combine(::testing::Values("en", "de", "ko", "zh"),
                       ::testing::Values("timeline", "mapping", "programmer", "patch", "fixtureeditor", "applicationsettings", "timecodesettings",
                                         "artnetsettings")));

} // namespace
} // namespace KXWindowsTest
