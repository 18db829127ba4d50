#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QSplashScreen;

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
    // The arguments after the program path, joined with single blanks.
    static QString commandLineText(const QStringList& arguments);
    // The style sheet's bytes as Latin-1 text up to the first zero byte.
    static QString styleSheetText(const QByteArray& bytes);
    // The splash screen with its title and version labels; owned by the caller.
    static QSplashScreen* createSplash();
    // Milliseconds since the process started (its start time as the kernel tells it); -1 when
    // that is not known.
    static qint64 millisecondsSinceProcessStart();
};
