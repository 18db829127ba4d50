#include "app/widgets/disabledreason.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include "tests/support/widgetapplication.h"

namespace {

// Whatever the action's own tool tip, it comes back when the action is enabled, and the reason
// is in its tool tip (after its own) whenever it is disabled again.
TEST(DisabledReason, ToolTipIsTheReasonWhileDisabledAndTheOwnOneWhileEnabled)
{
    struct Case
    {
        const char* text;
        const char* ownToolTip; // null: none set
        const char* enabledToolTip;
        const char* disabledToolTip;
    };
    const Case cases[] = {
        {"&Save As...", nullptr, "Save As", "Needs a frame."},
        {"&Export", "Export the animation", "Export the animation", "Export the animation\nNeeds a frame."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QMenu menu;
        auto* action = new QAction(QString::fromLatin1(c.text), &menu);
        if (c.ownToolTip)
            action->setToolTip(QString::fromLatin1(c.ownToolTip));
        menu.addAction(action);
        action->setEnabled(false);
        DisabledReason::set(action, "Test", "Needs a frame.");
        EXPECT_TRUE(menu.toolTipsVisible());
        EXPECT_EQ(action->toolTip().toStdString(), c.disabledToolTip);
        EXPECT_EQ(DisabledReason::of(action), QStringLiteral("Needs a frame."));
        for (int round = 0; round < 2; ++round) {
            action->setEnabled(true);
            EXPECT_EQ(action->toolTip().toStdString(), c.enabledToolTip);
            action->setEnabled(false);
            EXPECT_EQ(action->toolTip().toStdString(), c.disabledToolTip);
        }
        // A new reason replaces the former one.
        DisabledReason::set(action, "Test", "Needs a picture.");
        EXPECT_EQ(action->toolTip().endsWith(QStringLiteral("Needs a picture.")), true);
        // A tool tip the window sets, while the action is on or off, is its own from then on.
        action->setToolTip(QStringLiteral("Later"));
        EXPECT_EQ(action->toolTip(), QStringLiteral("Later\nNeeds a picture."));
        action->setEnabled(true);
        EXPECT_EQ(action->toolTip(), QStringLiteral("Later"));
        action->setToolTip(QStringLiteral("Latest"));
        action->setEnabled(false);
        EXPECT_EQ(action->toolTip(), QStringLiteral("Latest\nNeeds a picture."));
    }
}

TEST(DisabledReason, AnEnabledActionKeepsItsToolTip)
{
    QAction action(QStringLiteral("&Cut"), nullptr);
    action.setToolTip(QStringLiteral("Cut it"));
    DisabledReason::set(&action, "Test", "Needs a selection.");
    EXPECT_EQ(action.toolTip(), QStringLiteral("Cut it"));
    EXPECT_EQ(DisabledReason::of(&action), QStringLiteral("Needs a selection."));
}

} // namespace
