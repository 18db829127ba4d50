// The load options dialog under the program's style sheet: wide enough for its title.

#include "tests/app/timeline/support/guienvironment.h"

#include "app/shell/programstartup.h"
#include "app/timeline/composition/openshowdialog.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

TEST(OpenShowDialog, TheProgramsStyleSheetGivesItRoomForItsTitle)
{
    ProgramStartup::registerResources();
    QFile sheet(QStringLiteral(":/res/vantorel.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(ProgramStartup::styleSheetText(sheet.readAll()));
    TimeLine::OpenShowDialog dialog;
    dialog.show();
    QCoreApplication::processEvents();
    // A title bar also holds the window icon and buttons beside the title.
    const int title = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(dialog.windowTitle());
    EXPECT_GE(dialog.width(), title + 150) << dialog.width();
    EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(dialog.grab().toImage(), QStringLiteral("open-show-dialog")));
    dialog.close();
    qApp->setStyleSheet(QString());
}

} // namespace
