// A menu entry that is off for a reason the window does not show says the reason in its tool
// tip, which its menu shows, in every interface language.

#include "tests/app/support/windowsfixture.h"

#include "app/widgets/disabledreason.h"

#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>

namespace KXWindowsTest {
namespace {

// The parameter is the language code handed to startIn, so each language runs as a test of its own
// with its own windows.
class DisabledEntries : public WindowsFixture, public ::testing::WithParamInterface<const char*>
{
};

// An action knows the widgets it was added to, which may include windows or tool bars, so the
// first one that is a QMenu is taken. Null means that no menu holds the action.
QMenu* menuOf(const QAction* action)
{
    for (QWidget* widget : action->associatedWidgets())
        if (auto* menu = qobject_cast<QMenu*>(widget))
            return menu;
    return nullptr;
}

// The tool tip the menu shows over the entry.
QString shownToolTip(QMenu* menu, QAction* action)
{
    // The menu is shown first so that it is laid out and actionGeometry gives the entry's real
    // place. sendEvent delivers the help event before it returns, so the tip can be read straight
    // after it.
    menu->show();
    const QPoint at = menu->actionGeometry(action).center();
    QHelpEvent help(QEvent::ToolTip, at, menu->mapToGlobal(at));
    QApplication::sendEvent(menu, &help);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    menu->hide();
    return text;
}

TEST_P(DisabledEntries, TheToolTipOfADisabledEntrySaysWhyInTheLanguage)
{
    const QString language = QLatin1String(GetParam());
    startIn(language);
    QWidget* timeline = controller->timeLineEditor();
    QWidget* mapping = open(WindowKind::MappingDialog);
    ASSERT_NE(mapping, nullptr);
    struct Case
    {
        QWidget* window;
        const char* action;
        const char* english;
    };
    const Case cases[] = {
        {timeline, "actionExportRaw", "ILDA and WAV export is not part of this version."},
        {timeline, "actionAnimationsSetToVantorel", "The program's own collection is not part of this version."},
        {mapping, "actionCut", "Projectors are not cut: Delete removes one."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        auto* action = c.window->findChild<QAction*>(QString::fromLatin1(c.action));
        ASSERT_NE(action, nullptr);
        EXPECT_FALSE(action->isEnabled());
        const QString why = action->toolTip();
        // Other languages are only compared against the English text. An empty tip would also
        // differ from it, hence the separate check for emptiness below.
        if (language == QLatin1String("en"))
            EXPECT_EQ(why.toStdString(), c.english);
        else
            EXPECT_NE(why.toStdString(), c.english) << "left in English";
        EXPECT_FALSE(why.isEmpty());
        QMenu* menu = menuOf(action);
        ASSERT_NE(menu, nullptr);
        // A QMenu shows no tool tips of its entries unless this property is switched on.
        EXPECT_TRUE(menu->toolTipsVisible());
        EXPECT_EQ(shownToolTip(menu, action), why);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DisabledEntries, ::testing::Values("en", "de", "ko", "zh"));

} // namespace
} // namespace KXWindowsTest
