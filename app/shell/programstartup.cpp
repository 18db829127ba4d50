/*
 * Provides the separate steps that bring the program up: type and resource registration,
 * translators, style sheet, splash screen and a start-time measurement. Resources must be
 * registered before the translators, style sheet or splash are requested, because those read
 * ":/res/" paths. The translators must also be installed before the splash is built, since its
 * labels are translated once, as their text is set.
 */
#include "app/shell/programstartup.h"

#include "app/shell/applicationversion.h"
#include "engine/effects/effectstypes.h"
#include "engine/effects/kinds/effectkindstypes.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/io/iotypes.h"
#include "engine/lighting/lightingtypes.h"
#include "engine/model/modeltypes.h"
#include "engine/model/timeline/timelinetypes.h"
#include "engine/output/projector/projectortypes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QSplashScreen>
#include <QTranslator>

#include <time.h>
#include <unistd.h>

void ProgramStartup::registerShowTypes()
{
    // The initialiser of a local static runs once even if several threads arrive together; later
    // calls find it done and register nothing again.
    static const bool done = [] {
        // Lowest library first: later ones replace the stand-ins of the earlier ones.
        KX::registerModelTypes();
        KX::registerGeometryTypes();
        KX::registerEffectsTypes();
        KX::registerIoTypes();
        KX::registerLightingTypes();
        KX::registerTimelineTypes();
        KX::registerProjectorTypes();
        KX::registerEffectKindTypes();
        return true;
    }();
    (void)done;
}

void ProgramStartup::registerResources()
{
    Q_INIT_RESOURCE(shell);
#ifdef KX_SHELL_TRANSLATIONS
    Q_INIT_RESOURCE(translations);
#endif
}

ProgramTranslators ProgramStartup::installTranslators(const QString& language)
{
    ProgramTranslators translators{std::make_unique<QTranslator>(), std::make_unique<QTranslator>()};
    const bool bundled = translators.toolkit->load(QDir::toNativeSeparators(
        QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/qt_") + language + QStringLiteral(".qm")));
    // Without a bundled copy, the system's: the locale's fallbacks find qt_zh_CN for "zh".
    if (!bundled)
        translators.toolkit->load(QLocale(language), QStringLiteral("qt"), QStringLiteral("_"),
                                  QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    // Qt searches the translator installed last first, so the program's own texts take precedence
    // over the toolkit's.
    QCoreApplication::installTranslator(translators.toolkit.get());
    // The loader adds ".qm" itself and shortens the name at "_" when nothing matches: "de_AT" can
    // fall back to "vantorel_de.qm".
    translators.program->load(QStringLiteral(":/res/vantorel_") + language);
    QCoreApplication::installTranslator(translators.program.get());
    return translators;
}

QString ProgramStartup::commandLineText(const QStringList& arguments)
{
    // With only the program path present the result is empty. Argument boundaries are lost: "a b"
    // and "c" become "a b c".
    return arguments.mid(1).join(QLatin1Char(' '));
}

QString ProgramStartup::styleSheetText(const QByteArray& bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? bytes : bytes.left(zero));
}

QString ProgramStartup::programStyleSheet()
{
    QFile sheet(QStringLiteral(":/res/vantorel.qss"));
    return sheet.open(QIODevice::ReadOnly) ? styleSheetText(sheet.readAll()) : QString();
}

QSplashScreen* ProgramStartup::createSplash()
{
    auto* splash = new QSplashScreen(QPixmap(QStringLiteral(":/res/vantorel-splash.png")));
    auto* title = new QLabel(splash);
    title->setStyleSheet(QStringLiteral("background: transparent;"));
    title->setMargin(3);
    // Fixed pixel positions on the splash image: the title ends at 197 + 52 = 249, exactly where
    // the version label starts, so move both together.
    title->setGeometry(27, 197, 650, 52);
    title->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    title->setTextFormat(Qt::RichText);
    // The product name stays as it is in every language.
    title->setText(QStringLiteral("<b>Vantorel Atelier Edition</b> ") +
                   QCoreApplication::translate("main", "Professional Laser Show Software"));
    auto* version = new QLabel(splash);
    version->setStyleSheet(QStringLiteral("background: transparent;"));
    version->setMargin(3);
    version->setGeometry(27, 249, 325, 20);
    QFont small = version->font();
    // A pixel size ignores the screen's DPI; the label's height of 20 less two margins of 3 leaves
    // 14 pixels for the 12-pixel text.
    small.setPixelSize(12);
    version->setFont(small);
    version->setText(QCoreApplication::translate("main", "Version: ") +
                     QString::fromUtf8(ApplicationVersion::applicationVersion()) +
                     QCoreApplication::translate("main", ", built ") +
                     QString::fromUtf8(ApplicationVersion::applicationBuildDate()));
    version->setObjectName(QStringLiteral("versionLabel"));
    // Light text on the dark image, also before a style sheet says so.
    for (QLabel* label : {title, version}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(palette);
    }
    title->setObjectName(QStringLiteral("titleLabel"));
    return splash;
}

qint64 ProgramStartup::millisecondsSinceProcessStart()
{
    // Field 22 of /proc/self/stat: the start time in clock ticks since boot.
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The process name before this parenthesis may itself contain blanks and parentheses, so only
    // the last ")" reliably ends it.
    const int close = line.lastIndexOf(')');
    if (close < 0)
        return -1;
    // Skipping two characters passes ")" and the blank, so index 0 is field 3 and index 19 is
    // field 22.
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // Fields after the name start at field 3.
    if (fields.size() < 20)
        return -1;
    bool ok = false;
    const qint64 startTicks = fields.at(19).toLongLong(&ok);
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    timespec now;
    // CLOCK_BOOTTIME includes time spent suspended, as the kernel's start time does; a clock that
    // stops during sleep would give too small a difference.
    if (!ok || ticksPerSecond <= 0 || ::clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return -1;
    const qint64 nowMs = qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    // With 100 ticks per second, 12345 ticks are 123450 ms; at 125678 ms since boot the result is
    // 2228. Multiplying before dividing keeps the fraction of a second.
    return nowMs - startTicks * 1000 / ticksPerSecond;
}
