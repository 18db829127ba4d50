// The program's style sheet on real widgets: disabled states read apart from enabled ones, and
// the about page's link reads on the dark background.

#include "tests/app/shell/support/shellfixture.h"

#include "app/shell/programstartup.h"
#include "app/shell/vantorelabout.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Installs the program's style sheet for one test and takes it off again.
class StyleSheetTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ProgramStartup::registerResources();
        const QString styleSheet = ProgramStartup::programStyleSheet();
        // An empty sheet would leave the widgets in the plain style, and the grey levels would
        // then be measured on that.
        ASSERT_FALSE(styleSheet.isEmpty());
        qApp->setStyleSheet(styleSheet);
    }
    // The sheet belongs to the application object, so it would otherwise carry over into later
    // tests of the same process.
    void TearDown() override { qApp->setStyleSheet(QString()); }
};

// The brightest grey level in a band of rows: the text's colour, on the dark background.
int brightestIn(const QImage& image, int top, int bottom)
{
    // `bottom` is exclusive and the band is cut to the image: rows -3 to 40 of an image 32 high
    // are read as 0 to 31. A band with no rows gives 0.
    int best = 0;
    for (int y = std::max(0, top); y < std::min(image.height(), bottom); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = std::max(best, qGray(image.pixel(x, y)));
    return best;
}

TEST_F(StyleSheetTest, DisabledMenuEntriesAreGrey)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Enabled entry"));
    QAction* disabled = menu.addAction(QStringLiteral("Disabled entry"));
    disabled->setEnabled(false);
    menu.addAction(QStringLiteral("Another enabled entry"));
    QAction* second = menu.addAction(QStringLiteral("Another disabled entry"));
    second->setEnabled(false);
    // The menu is never shown, so it is polished and sized by hand; sizeHint() should already
    // count the style sheet's fonts and padding.
    menu.ensurePolished();
    menu.resize(menu.sizeHint());
    const QImage image = menu.grab().toImage();
    EXPECT_TRUE(image.save(QDir::current().filePath(QStringLiteral("shell_menu_disabled.png"))));

    for (QAction* action : menu.actions()) {
        const QRect row = menu.actionGeometry(action);
        // Leaves two rows out at either edge, so that a neighbour's border does not count as text.
        // QRect::bottom() is the last row inside: an entry with top 10 and height 20 has bottom
        // 29, and rows 12 to 27 are read.
        const int level = brightestIn(image, row.top() + 2, row.bottom() - 1);
        if (action->isEnabled())
            EXPECT_GT(level, 200) << action->text().toStdString();
        else
            EXPECT_LT(level, 140) << action->text().toStdString();
    }
}

TEST_F(StyleSheetTest, DisabledControlsAreGrey)
{
    QWidget panel;
    auto* layout = new QVBoxLayout(&panel);
    struct Control
    {
        QWidget* enabled;
        QWidget* disabled;
    };
    // Makes two of the same control, one of them disabled. It is generic because the factories
    // return different pointer types; the layout hands the widgets to `panel`, which deletes them.
    const auto pair = [&](auto make) {
        QWidget* on = make();
        QWidget* off = make();
        off->setEnabled(false);
        layout->addWidget(on);
        layout->addWidget(off);
        return Control{on, off};
    };
    const Control controls[] = {
        pair([] { return new QPushButton(QStringLiteral("Push Button")); }),
        pair([] {
            auto* b = new QToolButton;
            b->setText(QStringLiteral("Tool Button"));
            return b;
        }),
        pair([] { return new QCheckBox(QStringLiteral("Check Box")); }),
        pair([] { return new QLineEdit(QStringLiteral("Line Edit")); }),
    };
    panel.resize(240, 320);
    panel.show();
    // Lets the layout and the first paint happen before anything is grabbed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel.grab().save(QDir::current().filePath(QStringLiteral("shell_controls_disabled.png"))));
    for (const Control& c : controls) {
        // The whole control is scanned, so a bright frame or check mark counts as much as the
        // text.
        const int on = brightestIn(c.enabled->grab().toImage(), 0, c.enabled->height());
        const int off = brightestIn(c.disabled->grab().toImage(), 0, c.disabled->height());
        EXPECT_GT(on, 200) << c.enabled->metaObject()->className();
        EXPECT_LT(off, 140) << c.disabled->metaObject()->className();
    }
}

TEST_F(StyleSheetTest, TheAboutLinkReadsOnTheDarkPage)
{
    VantorelAbout about(nullptr);
    bool found = false;
    // Link formats belong to fragments and not to whole blocks, hence the two loops.
    for (QTextBlock block = about.document().begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isAnchor())
                continue;
            found = true;
            // Without a colour of its own a link takes the palette's dark blue.
            ASSERT_EQ(format.foreground().style(), Qt::SolidPattern);
            // qGray() weighs red, green and blue as 11, 16 and 5 parts of 32, so a pure blue of
            // 255 comes to only 39 and fails.
            EXPECT_GT(qGray(format.foreground().color().rgb()), 140);
        }
    }
    // Without this a page with no link at all would pass, as the loop would have checked nothing.
    EXPECT_TRUE(found);
    about.resize(560, 480);
    about.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(about.grab().save(QDir::current().filePath(QStringLiteral("shell_about_styled.png"))));
}

} // namespace
