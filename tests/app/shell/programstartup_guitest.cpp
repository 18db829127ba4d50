#include "tests/app/shell/support/shellfixture.h"

#include "app/shell/applicationversion.h"
#include "app/shell/languagechoice.h"
#include "app/shell/controllershellservices.h"
#include "tests/support/timelineeditorstandin.h"
#include "app/shell/vantorelabout.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplashScreen>
#include <QTextBrowser>
#include <QTranslator>

namespace KXShellTest {
namespace {

TEST(ProgramStartup, TheCommandLineIsJoinedWithBlanks)
{
    struct Case
    {
        QStringList arguments;
        QString text;
    };
    const Case cases[] = {{{}, ""}, {{"vantorel"}, ""}, {{"vantorel", "a", "b"}, "a b"}, {{"vantorel", "Ü.kxc"}, "Ü.kxc"}};
    for (const Case& c : cases)
        EXPECT_EQ(ProgramStartup::commandLineText(c.arguments), c.text);
}

TEST(ProgramStartup, TheStyleSheetEndsAtAZeroByte)
{
    EXPECT_EQ(ProgramStartup::styleSheetText(QByteArray("QWidget { color: white; }\0junk", 31)),
              QStringLiteral("QWidget { color: white; }"));
    EXPECT_EQ(ProgramStartup::styleSheetText(QByteArray("a\xe9")), QString::fromLatin1("a\xe9"));
    QFile sheet(QStringLiteral(":/res/vantorel.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ProgramStartup::styleSheetText(sheet.readAll()).contains(QStringLiteral("#AB7800")));
}

TEST(ProgramStartup, TheVersionIsOneRecord)
{
    EXPECT_STREQ(ApplicationVersion::applicationVersion(), "1.8.616.18860");
    EXPECT_STREQ(ApplicationVersion::applicationBuildDate(), "23.03.2017");
    const ApplicationVersionParts* parts = ApplicationVersion::applicationVersionParts();
    EXPECT_EQ(parts, ApplicationVersion::applicationVersionParts());
    EXPECT_EQ(parts->major, 1u);
    EXPECT_EQ(parts->minor, 8u);
    EXPECT_EQ(parts->build, 616u);
    EXPECT_EQ(parts->revision, 18860u);
}

class LanguageTest : public ShellFixture
{
};

TEST_F(LanguageTest, TheLanguageIsChosenOnceAndStored)
{
    struct Case
    {
        QVariant stored;  // invalid: none
        QString locale;
        QString chosen;
        QString storedAfter;
    };
    const Case cases[] = {
        {QVariant(), "de_DE", "de", "de"},   {QVariant(), "fr_FR", "en", "en"}, {QVariant(), "ko_KR", "ko", "ko"},
        {"fr", "de_DE", "fr", "fr"},         {"zh", "de_DE", "zh", "zh"},       {"../../etc", "de_DE", "en", "../../etc"},
        {QVariant(), "C", "en", "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.toStdString() + " " + c.stored.toString().toStdString());
        settings->clear();
        if (c.stored.isValid())
            settings->setValue("language", c.stored);
        EXPECT_EQ(LanguageChoice::choose(*settings, c.locale, &LanguageChoice::programTranslationExists), c.chosen);
        EXPECT_EQ(settings->value("language").toString(), c.storedAfter);
    }
}

TEST_F(LanguageTest, TheGermanTranslationIsUsed)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/res/vantorel_de")));
    QCoreApplication::installTranslator(&translator);
    const QString text = QCoreApplication::translate("VantorelMain", "Projectors");
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(text, QStringLiteral("Projektoren"));
    QTranslator french;
    EXPECT_FALSE(french.load(QStringLiteral(":/res/vantorel_fr")));
}

TEST_F(LanguageTest, TheStoredLanguageReachesTheWindowsBuiltAfterIt)
{
    struct Case
    {
        const char* language;
        const char* editorTitle;  // the main window
        const char* fileMenu;
        const char* windowAction;  // the controller's
        const char* settingsTitle; // a class inside a namespace
        const char* compositionMenu;
        const char* cancel; // the toolkit's own
    };
    const Case cases[] = {
        {"en", "Timeline Editor", "&File", "Timeline Editor", "Application Settings", "&Composition", "Cancel"},
        {"de", "Zeitleisten-Editor", "&Datei", "Zeitleisten-Editor", "Programmeinstellungen", "&Komposition", "Abbrechen"},
        {"ko", "타임라인 편집기", "파일(&F)", "타임라인 편집기", "프로그램 설정", "컴포지션(&C)", "취소"},
        {"zh", "时间线编辑器", "文件(&F)", "时间线编辑器", "程序设置", "合成(&C)", "取消"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        settings->setValue("language", c.language);
        const QString language =
            LanguageChoice::choose(*settings, QStringLiteral("C"), &LanguageChoice::programTranslationExists);
        const ProgramTranslators translators = ProgramStartup::installTranslators(language);
        start();
        EXPECT_EQ(controller->windowAction(WindowKind::TimeLineEditor)->text().toStdString(), c.windowAction);
        ControllerShellServices services(*controller, WindowKind::TimeLineEditor);
        TimeLineEditorStandIn editor(&services);
        EXPECT_EQ(editor.windowTitle().toStdString(), c.editorTitle);
        auto* file = editor.findChild<QMenu*>(QStringLiteral("menuFile"));
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->title().toStdString(), c.fileMenu);
        EXPECT_EQ(QCoreApplication::translate("TimeLine::ApplicationSettingsDialog", "Application Settings").toStdString(),
                  c.settingsTitle);
        EXPECT_EQ(QCoreApplication::translate("TimeLine::TimeLineEditorForm", "&Composition").toStdString(),
                  c.compositionMenu);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), c.cancel);
        editor.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(editor.grab().save(QDir::current().filePath(QStringLiteral("shell_standin_%1.png").arg(language))));
        editor.hide();
        stop();
    }
    // Gone with its translators: English again.
    EXPECT_EQ(QCoreApplication::translate("VantorelMain", "Projectors"), QStringLiteral("Projectors"));
}

TEST(ProgramStartup, TheSplashShowsTheVersion)
{
    std::unique_ptr<QSplashScreen> splash(ProgramStartup::createSplash());
    EXPECT_EQ(splash->pixmap().size(), QSize(703, 300));
    auto* version = splash->findChild<QLabel*>(QStringLiteral("versionLabel"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), QStringLiteral("Version: 1.8.616.18860, built 23.03.2017"));
    EXPECT_EQ(version->geometry(), QRect(27, 249, 325, 20));
    auto* title = splash->findChild<QLabel*>(QStringLiteral("titleLabel"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->geometry(), QRect(27, 197, 650, 52));
    splash->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(splash->grab().save(QDir::current().filePath(QStringLiteral("shell_splash.png"))));
}

TEST(AboutDialog, ThePageCarriesTheVersion)
{
    EXPECT_EQ(VantorelAbout::pageWithVersion(QStringLiteral("<p>%VERSION%</p><i>%VERSION%</i>")),
              QStringLiteral("<p>1.8.616.18860, built 23.03.2017</p><i>1.8.616.18860, built 23.03.2017</i>"));
    VantorelAbout about(nullptr);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Vantorel"));
    EXPECT_TRUE(about.isModal());
    const QString text = about.document().toPlainText();
    EXPECT_EQ(text.count(QStringLiteral("1.8.616.18860, built 23.03.2017")), 1);
    EXPECT_FALSE(text.contains(QStringLiteral("%VERSION%")));
    auto* browser = about.findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->isReadOnly());
    EXPECT_TRUE(browser->openExternalLinks());
    auto* buttons = about.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(buttons, nullptr);
    about.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(about.grab().save(QDir::current().filePath(QStringLiteral("shell_about.png"))));
    buttons->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(about.result(), int(QDialog::Accepted));
}

} // namespace
} // namespace KXShellTest
