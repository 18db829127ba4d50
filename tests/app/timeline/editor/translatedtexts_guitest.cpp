// The German interface as the user meets it: the editor's menus and actions, its error boxes, the
// load options dialog, the show tree's undo texts and the loader's messages come translated.

#include "tests/app/timeline/editor/support/editorfixture.h"
#include "tests/app/timeline/support/guienvironment.h"

#include "app/shell/programstartup.h"
#include "app/showtree/showfileloader.h"
#include "app/timeline/editor/timelineeditorform.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QTranslator>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace {

using namespace KXEditorTest;

// Installed before the window is built, so the form takes its texts from it.
struct GermanTranslator
{
    // The application holds a bare pointer to this object while it is installed, so it has to live
    // as long as the window that asks it for texts.
    QTranslator translator;
    bool loaded = false;
    // A constructor can't use ASSERT_TRUE, so the result is kept in `loaded` and each test asserts
    // it first. Otherwise a missing translation would show up as a row of wrong texts.
    GermanTranslator()
    {
        // The translation is read from a resource path, so the resources must be registered before
        // load.
        ProgramStartup::registerResources();
        loaded = translator.load(QStringLiteral(":/res/vantorel_de"));
        QCoreApplication::installTranslator(&translator);
    }
    ~GermanTranslator() { QCoreApplication::removeTranslator(&translator); }
};

// Bases are constructed from left to right and destroyed in reverse: GermanTranslator has to stay
// before EditorFixture so that the translator is in place first and is removed last.
class TranslatedTextsTest : public ::testing::Test, public GermanTranslator, public EditorFixture
{
};

TEST_F(TranslatedTextsTest, TheEditorsFormIsGerman)
{
    ASSERT_TRUE(loaded);
    const TimeLine::TimeLineEditorForm& f = form();
    struct Case
    {
        QString shown;
        const char* german;
    };
    const Case cases[] = {
        {f.menuFile->title(), "&Komposition"},
        {f.actionShowNew->text(), "&Neu"},
        {f.actionStop->text(), "St&opp"},
        {f.actionLinktoTimecode->toolTip(), "Wiedergabe an den empfangenen Timecode koppeln"},
        {f.actionAbout->toolTip(), "Über Vantorel"},
    };
    // toStdString gives UTF-8, so the umlauts match as long as this source is stored and compiled
    // as UTF-8.
    for (const Case& c : cases)
        EXPECT_EQ(c.shown.toStdString(), c.german);
    // Shortcuts are key names, never translated texts.
    EXPECT_EQ(f.actionShowNew->shortcut().toString(QKeySequence::PortableText).toStdString(), "Ctrl+N");
    EXPECT_EQ(f.actionDelete->shortcut().toString(QKeySequence::PortableText).toStdString(), "Del");
}

TEST_F(TranslatedTextsTest, TheCompositionsNameAndErrorBoxesAreGerman)
{
    ASSERT_TRUE(loaded);
    EXPECT_EQ(showName(), "Neue Komposition");
    const QString gone = dir.filePath(QStringLiteral("gone.kxc"));
    // The file is never created, so the load fails and the error text lands in the recorded
    // prompt, with the path in native separators.
    window->loadFile(gone);
    ASSERT_FALSE(services->userPrompt.shown.isEmpty());
    EXPECT_EQ(services->userPrompt.shown.back().toStdString(),
              QStringLiteral("Fehler beim Öffnen der Komposition / Datei konnte nicht gelesen werden!\n\n"
                             "Datei: %1\nGrund: Die Datei existiert nicht.")
                  .arg(QDir::toNativeSeparators(gone))
                  .toStdString());
    TimeLine::OpenShowDialog options;
    EXPECT_EQ(options.windowTitle().toStdString(), "Ladeoptionen der Show");
}

TEST_F(TranslatedTextsTest, TheShowTreesUndoTextsAndLoaderMessagesAreGerman)
{
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(show());
    // The rename pushes an undo command whose text names both the old and the new name, so the old
    // one must still be the German default here.
    ASSERT_TRUE(model().setData(data.indexOf(show()), QStringLiteral("Gala"), Qt::EditRole));
    EXPECT_EQ(model().undoStack(ShowFileModel::ShowsStack)->undoText().toStdString(),
              "Name von „Neue Komposition“ in „Gala“ ändern");

    const QString missing = dir.filePath(QStringLiteral("missing.kxa"));
    const ShowFileLoad load = ShowFileLoader::load(missing);
    ASSERT_FALSE(load.messages.empty());
    EXPECT_EQ(load.messages.front().title.toStdString(), "Fehler beim Laden der Datei");
    EXPECT_EQ(load.messages.front().text.toStdString(),
              QStringLiteral("Die Datei %1 existiert nicht.").arg(missing).toStdString());
}

} // namespace
