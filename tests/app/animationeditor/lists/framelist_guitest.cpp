// The frame list shows its tool tip only while it is enabled.

#include "tests/support/widgetapplication.h"

#include "app/animationeditor/lists/framelist.h"

#include <QHelpEvent>
#include <QToolTip>

namespace {

using AnimationEditor::FrameList;

TEST(FrameList, ToolTipOnlyWhileEnabled)
{
    struct Case
    {
        bool enabled;
        bool shown;
    };
    const Case cases[] = {{false, false}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enabled ? "enabled" : "disabled");
        FrameList list;
        list.setToolTip(QStringLiteral("Frames"));
        list.resize(120, 200);
        list.show();
        list.setEnabled(c.enabled);
        // The event is sent by hand and handled before sendEvent returns, so the tip can be
        // checked at once without waiting for a hover delay.
        QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), list.mapToGlobal(QPoint(10, 10)));
        const bool handled = QApplication::sendEvent(&list, &help);
        // The tip belongs to the whole application, so its text is compared as well as its
        // visibility.
        EXPECT_EQ(QToolTip::isVisible() && QToolTip::text() == QStringLiteral("Frames"), c.shown);
        if (!c.enabled) {
            EXPECT_TRUE(handled) << "the event is consumed";
        }
        // Otherwise this case's tip would still be asked for when the next one begins.
        QToolTip::hideText();
    }
}

} // namespace
