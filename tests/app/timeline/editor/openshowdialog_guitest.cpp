// The load options dialog under the program's style sheet: wide enough for its title.

#include "tests/app/timeline/support/guienvironment.h"

#include "app/shell/programstartup.h"
#include "app/timeline/composition/openshowdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

TEST(OpenShowDialog, TheProgramsStyleSheetGivesItRoomForItsTitle)
{
    ProgramStartup::registerResources();
    const QString styleSheet = ProgramStartup::programStyleSheet();
    // An empty sheet would leave the dialog unstyled, and the width check below would then say
    // nothing about the program's look.
    ASSERT_FALSE(styleSheet.isEmpty());
    qApp->setStyleSheet(styleSheet);
    TimeLine::OpenShowDialog dialog;
    dialog.show();
    // Delivers the pending show, polish and layout events, so that width() below is the laid-out
    // size.
    QCoreApplication::processEvents();
    // A title bar also holds the window icon and buttons beside the title.
    const int title = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(dialog.windowTitle());
    // The 150 pixels stand for the icon and buttons: a title 120 pixels wide asks for a dialog of
    // at least 270.
    EXPECT_GE(dialog.width(), title + 150) << dialog.width();
    EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(dialog.grab().toImage(), QStringLiteral("open-show-dialog")));
    dialog.close();
    // The style sheet belongs to the one application object, so it is taken back before other
    // tests of the process run.
    qApp->setStyleSheet(QString());
}

// The box says in each language what its two options load, in full.
class OpenShowDialogTexts : public ::testing::TestWithParam<const char*>
{
};

TEST_P(OpenShowDialogTexts, EachOptionSaysWhatItLoadsUncut)
{
    ProgramStartup::registerResources();
    const QString language = QLatin1String(GetParam());
    // Kept in a named local of the whole test, so that what it holds outlives the dialog in the
    // inner block.
    const ProgramTranslators translators = ProgramStartup::installTranslators(language);
    const QString styleSheet = ProgramStartup::programStyleSheet();
    ASSERT_FALSE(styleSheet.isEmpty());
    qApp->setStyleSheet(styleSheet);
    {
        // The inner block destroys the dialog before the application's style sheet is cleared.
        TimeLine::OpenShowDialog dialog;
        dialog.show();
        QCoreApplication::processEvents();
        struct Case
        {
            QString shown;
            const char* english;
        };
        const Case cases[] = {
            {dialog.windowTitle(), "Show Load Options"},
            {dialog.checkBoxLoadProjectors()->text(), "Load Projector Setup"},
            {dialog.checkBoxLoadLighting()->text(), "Load Lighting Setup"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.english);
            // translate() hands back the English source when it finds no translation, so this
            // check alone would also pass for an untranslated text; the next one rules that out
            // for the languages other than English.
            EXPECT_EQ(c.shown, QCoreApplication::translate("OpenShowDialog", c.english));
            if (language != QLatin1String("en"))
                EXPECT_NE(c.shown.toStdString(), c.english);
        }
        for (QCheckBox* box : {dialog.checkBoxLoadProjectors(), dialog.checkBoxLoadLighting()}) {
            EXPECT_FALSE(box->isChecked());
            // The size hint covers the indicator and the whole text, so a box narrower than it
            // would cut its caption.
            EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
        }
        EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(dialog.grab().toImage(),
                                                      QStringLiteral("open-show-dialog-") + language));
    }
    qApp->setStyleSheet(QString());
}

INSTANTIATE_TEST_SUITE_P(Languages, OpenShowDialogTexts, ::testing::Values("en", "de", "ko", "zh"));

} // namespace
