// The manual that Help opens, as the build places it beside the program, rendered offscreen.

#include "tests/app/shell/support/shellfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

TEST(Manual, TheShippedManualHasAChapterPerWindowAndRenders)
{
    const QString path = QStringLiteral(KX_APP_DIR "/../Resources/manual/manual.html");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QTextBrowser browser;
    // A text view of a page loads nothing from outside it.
    browser.setOpenLinks(false);
    browser.setHtml(QString::fromUtf8(file.readAll()));
    const QString text = browser.document()->toPlainText();
    for (const char* chapter : {"Starting the program", "Files and setups", "The timeline editor window",
                                "Composition settings", "Timecode settings", "Application settings"})
        EXPECT_TRUE(text.contains(QLatin1String(chapter))) << chapter;
    browser.resize(820, 1000);
    browser.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(browser.grab().save(QDir::current().filePath(QStringLiteral("shell_manual.png"))));
}

} // namespace
