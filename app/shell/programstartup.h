#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QSplashScreen;
class QTranslator;

// The two translators of the interface language; destroying one takes it out of the application.
struct ProgramTranslators
{
    std::unique_ptr<QTranslator> toolkit;
    std::unique_ptr<QTranslator> program;
};

// The steps of the program's start-up that main strings together, apart so tests can take them
// one by one.
class ProgramStartup
{
  public:
    // Every show class of every library in the type factory; once per process.
    static void registerShowTypes();
    // The shell's compiled resources (style sheet, splash, pages, setups, translations); a static
    // library's resources are not registered by themselves.
    static void registerResources();
    // The toolkit's and the program's translation of a language, both installed into the
    // application even when nothing loaded (texts then stay in English). The toolkit's comes from
    // "Resources" beside the program, else from the system's Qt translations. Called before the first
    // widget is built: texts are translated when a widget sets them, not when a translator comes.
    static ProgramTranslators installTranslators(const QString& language);
    // The arguments after the program path, joined with single blanks.
    static QString commandLineText(const QStringList& arguments);
    // The style sheet's bytes as Latin-1 text up to the first zero byte.
    static QString styleSheetText(const QByteArray& bytes);
    // The program's own style sheet from the resources; empty when it cannot be read.
    static QString programStyleSheet();
    // The splash screen with its title and version labels; owned by the caller.
    static QSplashScreen* createSplash();
    // Milliseconds since the process started (its start time as the kernel tells it); -1 when
    // that is not known.
    static qint64 millisecondsSinceProcessStart();
};
