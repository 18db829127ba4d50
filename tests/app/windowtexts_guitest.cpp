// Every window at its default size in every interface language: no button's or tab's text is
// cut, and a screenshot of each is left for a look.

#include "tests/app/support/windowsfixture.h"
#include "tests/support/elidedtexts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QTableView>
#include <QTest>

namespace KXWindowsTest {
namespace {

class WindowTexts : public WindowsFixture, public ::testing::WithParamInterface<const char*>
{
};

QString screenshotPath(const std::string& name)
{
    QDir dir(QDir::current());
    dir.mkpath(QStringLiteral("window-screenshots"));
    return dir.filePath(QStringLiteral("window-screenshots/%1.png").arg(QString::fromStdString(name)));
}

TEST_P(WindowTexts, NoTextIsCutAtTheDefaultSizes)
{
    const QString language = QLatin1String(GetParam());
    startIn(language);
    std::vector<Window> windows = openEveryWindow();
    ASSERT_GE(windows.size(), 7u);
    // The projector page that holds the corner fields, with its Corners tab up.
    if (auto* mapping = dynamic_cast<Settings::MappingDialog*>(windows[1].widget.data())) {
        // The first projector's mapping of the first bus picked, as a click does, shows its page.
        QTableView* table = mapping->form().regionTable;
        const QModelIndex cell = table->model()->index(0, 1);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(cell).center());
        if (auto* corners = mapping->findChild<QTabWidget*>(QStringLiteral("tabParametersCorners")))
            corners->setCurrentIndex(1);
    }
    // The programmer with its fixture picked, so its faders and their keys are up.
    if (auto* programmer = windows[2].widget.data())
        if (auto* fixtures = programmer->findChild<QAbstractItemView*>(QStringLiteral("listViewFixtures")))
            fixtures->selectAll();
    for (int pass = 0; pass < 5; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        ASSERT_FALSE(w.widget.isNull());
        const std::string shot = w.name + "-" + language.toStdString();
        EXPECT_TRUE(w.widget->grab().save(screenshotPath(shot), "PNG"));
        const QStringList cut = KXTest::elidedTexts(w.widget);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("\n")).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowTexts, ::testing::Values("en", "de", "ko", "zh"));

} // namespace
} // namespace KXWindowsTest
