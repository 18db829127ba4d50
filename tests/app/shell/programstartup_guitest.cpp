/*
 * Tests the program's start up to its first windows: command line, style sheet, version, language
 * and splash, and the About box as well. The language comes from the settings or the locale, its
 * translators are installed, and only then is the controller started, because windows take their
 * texts when they are built. StartupPrompt wraps another prompt together with the splash, so that
 * the splash is gone before a box appears.
 */
#include "tests/app/shell/support/shellfixture.h"

#include "app/shell/applicationversion.h"
#include "app/shell/languagechoice.h"
#include "app/shell/controllershellservices.h"
#include "app/shell/startupprompt.h"
#include "app/showtree/showfileloader.h"
#include "tests/support/timelineeditorstandin.h"
#include "app/shell/vantorelabout.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplashScreen>
#include <QTextBrowser>
#include <QTranslator>

#include <functional>
#include <vector>

namespace KXShellTest {
namespace {

// The first argument is the program itself and is left out; the rest is joined with single blanks,
// so "vantorel", "a", "b" gives "a b". An empty list has to work too.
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
    // The length is given because a QByteArray made from the pointer alone would already end at
    // the zero byte. The 31 bytes are 25 of style, the zero, "junk" and the literal's own end.
    EXPECT_EQ(ProgramStartup::styleSheetText(QByteArray("QWidget { color: white; }\0junk", 31)),
              QStringLiteral("QWidget { color: white; }"));
    // The sheet is read as Latin-1, one character for each byte. Read as UTF-8, a lone 0xE9 would
    // be invalid.
    EXPECT_EQ(ProgramStartup::styleSheetText(QByteArray("a\xe9")), QString::fromLatin1("a\xe9"));
    QFile sheet(QStringLiteral(":/res/vantorel.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    // The shipped sheet goes through the same cut, so a stray zero byte ahead of this colour would
    // fail here.
    EXPECT_TRUE(ProgramStartup::styleSheetText(sheet.readAll()).contains(QStringLiteral("#AB7800")));
}

TEST(ProgramStartup, TheVersionIsOneRecord)
{
    // Text and numeric parts are checked separately, so a new version has to be changed in both,
    // and in the splash and About tests below.
    EXPECT_STREQ(ApplicationVersion::applicationVersion(), "1.8.616.18860");
    EXPECT_STREQ(ApplicationVersion::applicationBuildDate(), "23.03.2017");
    const ApplicationVersionParts* parts = ApplicationVersion::applicationVersionParts();
    // Each call returns the same pointer: the parts are one record and not a fresh copy.
    EXPECT_EQ(parts, ApplicationVersion::applicationVersionParts());
    EXPECT_EQ(parts->major, 1u);
    EXPECT_EQ(parts->minor, 8u);
    EXPECT_EQ(parts->build, 616u);
    EXPECT_EQ(parts->revision, 18860u);
}

// Unlike DocumentKindsTest this fixture does not start the controller, so that a test can install
// a language or prepare a prompt before calling start().
class LanguageTest : public ShellFixture
{
};

// A stored language goes before the locale. Without one, the locale's language is taken if the
// program has a translation for it, otherwise English, and the choice is stored.
TEST_F(LanguageTest, TheLanguageIsChosenOnceAndStored)
{
    struct Case
    {
        QVariant stored;  // invalid: none
        QString locale;
        QString chosen;
        QString storedAfter;
    };
    // A stored "fr" is kept although no French translation is shipped. "../../etc" is no language
    // code, so English is used, but the stored value is not overwritten.
    const Case cases[] = {
        {QVariant(), "de_DE", "de", "de"},   {QVariant(), "fr_FR", "en", "en"}, {QVariant(), "ko_KR", "ko", "ko"},
        {"fr", "de_DE", "fr", "fr"},         {"zh", "de_DE", "zh", "zh"},       {"../../etc", "de_DE", "en", "../../etc"},
        {QVariant(), "C", "en", "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.toStdString() + " " + c.stored.toString().toStdString());
        // choose() stores what it picked, so without clearing, the next case would find the
        // language of the one before.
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
    // Only this lookup needs the translator. The text is kept, and compared after the translator
    // has been removed.
    const QString text = QCoreApplication::translate("VantorelMain", "Projectors");
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(text, QStringLiteral("Projektoren"));
    QTranslator french;
    EXPECT_FALSE(french.load(QStringLiteral(":/res/vantorel_fr")));
}

// Runs the start in its real order for each language, from stored setting to choice, translators,
// controller and window, and samples texts from several translation contexts, including the
// toolkit's own.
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
        // The locale "C" alone would give English, so a translated title can only come from the
        // stored language.
        const QString language =
            LanguageChoice::choose(*settings, QStringLiteral("C"), &LanguageChoice::programTranslationExists);
        // Has to live as long as the windows of this pass are built and checked, since the
        // translators go when this object does.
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
        // The controller's texts were set when it was built, so each language needs a new one.
        stop();
    }
    // Gone with its translators: English again.
    EXPECT_EQ(QCoreApplication::translate("VantorelMain", "Projectors"), QStringLiteral("Projectors"));
}

// Checks that messages with a count pick the right plural form. English and German have two forms
// and appear with 1 and 2; Korean and Chinese have one, so a single count is enough.
TEST_F(LanguageTest, CountsTakeTheLanguagesPluralForms)
{
    struct Case
    {
        const char* language;
        int count;
        const char* lost;       // in the loss report
        const char* corrected;  // in the correction report
        const char* setup;      // in the damaged setup's report
    };
    // English needs translators as well: the source text says "%n blocks", which for a count of 1
    // would read "1 blocks" without them.
    const Case cases[] = {
        {"en", 1, "(1 block).", "holds 1 value that is not a number", ": 1 block of it is left out."},
        {"en", 2, "(2 blocks).", "holds 2 values that are not numbers", ": 2 blocks of it are left out."},
        {"de", 1, "(1 Block).", "enthält 1 Wert, der keine Zahl ist", ": 1 Block daraus fehlt."},
        {"de", 2, "(2 Blöcke).", "enthält 2 Werte, die keine Zahlen sind", ": 2 Blöcke daraus fehlen."},
        {"ko", 1, "(1개 블록).", "값이 1개 있습니다", ": 1개 블록이 빠졌습니다."},
        {"zh", 2, "（2 个块）。", "中有 2 个值", "其中 2 个块被略去。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        const ProgramTranslators translators = ProgramStartup::installTranslators(QLatin1String(c.language));
        const QString lost = ShowFileLoader::lossMessage(QStringLiteral("a.kxc"), uint64_t(c.count)).text;
        EXPECT_TRUE(lost.contains(QString::fromUtf8(c.lost))) << lost.toStdString();
        const QString corrected =
            ShowFileLoader::correctionMessage(QStringLiteral("a.kxc"), uint64_t(c.count), {QStringLiteral("node y")})
                .text;
        EXPECT_TRUE(corrected.contains(QString::fromUtf8(c.corrected))) << corrected.toStdString();
        // The file name stands at the start or after a blank, whichever the language's word order
        // asks for, and must not run into the word before it.
        EXPECT_TRUE(corrected.startsWith(QLatin1String("a.kxc")) || corrected.contains(QLatin1String(" a.kxc")))
            << corrected.toStdString();
        EXPECT_TRUE(corrected.contains(QLatin1String("node y"))) << corrected.toStdString();
        // Context and source text are the lookup key, so they have to match the program's wording
        // exactly or the text stays untranslated. The count fills %n; %1 is left open because only
        // the count is checked.
        const QString setup = QCoreApplication::translate(
            "VantorelMain",
            "%1 could not be read completely: %n blocks of it are left out. The file stays as it is unless you "
            "choose to save over it.",
            nullptr, c.count);
        EXPECT_TRUE(setup.contains(QString::fromUtf8(c.setup))) << setup.toStdString();
    }
}

TEST_F(LanguageTest, AStartBoxClosesTheSplashFirst)
{
    // A setup that does not read: the start says so in a box.
    QDir().mkpath(environment.dataFolder + QStringLiteral("/Projector Mappings"));
    QFile damaged(environment.dataFolder + QStringLiteral("/Projector Mappings/default.kxpm"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("no container");
    damaged.close();

    std::unique_ptr<QSplashScreen> splash(ProgramStartup::createSplash());
    splash->show();
    QCoreApplication::processEvents();
    // The start prompt has to be in the environment before start(), so that boxes shown during the
    // start pass through it.
    StartupPrompt startup(prompt, splash.get());
    environment.prompt = &startup;
    std::vector<bool> splashShown;
    // Called while a box is up, so it records whether the splash was visible at that moment and
    // not afterwards.
    prompt.whileShown = [&] { splashShown.push_back(splash->isVisible()); };
    start();
    ASSERT_FALSE(prompt.messages.empty());
    EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Damaged Setup"));
    // One entry for each message, all false: the splash was already hidden when the first box
    // appeared.
    EXPECT_EQ(splashShown, std::vector<bool>(prompt.messages.size(), false));
    // The environment points to startup, a local variable, so the controller is stopped while it
    // still exists.
    stop();
}

// Sends each kind of request through StartupPrompt to a recording prompt, and checks that the
// splash is hidden before a box or dialog shows and stays up when none does.
TEST(ProgramStartup, EveryBoxOfTheStartPromptComesAfterTheSplash)
{
    struct Case
    {
        const char* name;
        std::function<void(UserPrompt&)> ask;
        int recorded;  // boxes and dialogs the scripted prompt saw
    };
    QDialog dialog;
    const Case cases[] = {
        {"information", [](UserPrompt& p) { p.information(nullptr, "t", "x"); }, 1},
        {"critical", [](UserPrompt& p) { p.critical(nullptr, "t", "x"); }, 1},
        {"warning", [](UserPrompt& p) { p.warning(nullptr, "t", "x"); }, 1},
        {"warning with yes and no", [](UserPrompt& p) { EXPECT_TRUE(p.warningYesNo(nullptr, "t", "x")); }, 1},
        {"question",
         [](UserPrompt& p) {
             // The default button is No, so getting Yes shows that the inner prompt's answer is
             // passed on.
             EXPECT_EQ(p.question(nullptr, "t", "x", QMessageBox::Yes | QMessageBox::No, QMessageBox::No),
                       QMessageBox::Yes);
         },
         1},
        {"open dialog", [](UserPrompt& p) { p.openFileName(nullptr, "t", "", ""); }, 1},
        {"modal dialog", [&](UserPrompt& p) { p.runDialog(dialog); }, 1},
        // The wait cursor is no box: the splash may stay.
        {"wait cursor", [](UserPrompt& p) {
             p.setWaitCursor(true);
             p.setWaitCursor(false);
         }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KXTest::RecordingPrompt inner;
        inner.answers.assign({QMessageBox::Yes});
        std::unique_ptr<QSplashScreen> splash(ProgramStartup::createSplash());
        splash->show();
        QCoreApplication::processEvents();
        std::vector<bool> shown;
        inner.whileShown = [&] { shown.push_back(splash->isVisible()); };
        // Modal dialogs run through this script, which samples the splash as whileShown does and
        // supplies the dialog's result.
        inner.dialogScript = [&](QDialog&) {
            shown.push_back(splash->isVisible());
            return int(QDialog::Accepted);
        };
        StartupPrompt startup(inner, splash.get());
        c.ask(startup);
        // Messages, file dialogs and modal dialogs are recorded in separate lists, so their sum is
        // the number of boxes seen.
        const int recorded = int(inner.messages.size() + inner.dialogs.size() + inner.ranDialogs.size());
        EXPECT_EQ(recorded, c.recorded);
        EXPECT_EQ(splash->isVisible(), c.recorded == 0);
        for (const bool visible : shown)
            EXPECT_FALSE(visible);
        // Gone for good: later boxes go straight through.
        splash.reset();
        // The hook reads the splash, which has just been destroyed, so it has to go before the
        // next box is shown.
        inner.whileShown = nullptr;
        // The start prompt was given the splash as a plain pointer and must still work after the
        // splash is destroyed.
        startup.critical(nullptr, "later", "x");
        EXPECT_EQ(inner.messages.back().title, QStringLiteral("later"));
    }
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
    // The title spans 197 to 249 from the top, which is exactly where the version line starts, so
    // changing the height of one means moving the other.
    EXPECT_EQ(title->geometry(), QRect(27, 197, 650, 52));
    splash->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(splash->grab().save(QDir::current().filePath(QStringLiteral("shell_splash.png"))));
}

TEST(AboutDialog, ThePageCarriesTheVersion)
{
    // Each %VERSION% in the page is replaced, not just the first.
    EXPECT_EQ(VantorelAbout::pageWithVersion(QStringLiteral("<p>%VERSION%</p><i>%VERSION%</i>")),
              QStringLiteral("<p>1.8.616.18860, built 23.03.2017</p><i>1.8.616.18860, built 23.03.2017</i>"));
    VantorelAbout about(nullptr);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Vantorel"));
    EXPECT_TRUE(about.isModal());
    const QString text = about.document().toPlainText();
    // The shipped page names the version in one place; the check after it makes sure that no mark
    // is left unreplaced.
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
    // The dialog was shown and not run modally with exec(), so a click on OK is what sets its
    // result.
    buttons->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(about.result(), int(QDialog::Accepted));
}

} // namespace
} // namespace KXShellTest
