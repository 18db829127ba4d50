/*
 * Settles the interface language from the stored setting or, when that is empty, from the locale,
 * and checks that text has the form of a language code before using it. Only choose() writes the
 * setting, so storedLanguage() can be called at any time without changing it.
 */
#include "app/shell/languagechoice.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>

bool LanguageChoice::isLanguageCode(const QString& text)
{
    static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
    return code.match(text).hasMatch();
}

QString LanguageChoice::storedLanguage(const QSettings& settings)
{
    const QString stored = settings.value(QStringLiteral("language"), QString()).toString();
    return isLanguageCode(stored) ? stored : QStringLiteral("en");
}

QString LanguageChoice::choose(QSettings& settings, const QString& localeName,
                               const std::function<bool(const QString& language)>& translationExists)
{
    const QString stored = settings.value(QStringLiteral("language"), QString()).toString();
    // A stored text that is no code gives "en" and stays in the settings unchanged; the locale is
    // not consulted then.
    if (!stored.isEmpty())
        return isLanguageCode(stored) ? stored : QStringLiteral("en");
    QString language = QStringLiteral("en");
    if (isLanguageCode(localeName) && translationExists(localeName))
        language = localeName;
    // For "de_DE" this tests "de", which replaces "de_DE" if both translations exist.
    const QString shortName = localeName.left(2);
    if (isLanguageCode(shortName) && translationExists(shortName))
        language = shortName;
    settings.setValue(QStringLiteral("language"), language);
    return language;
}

bool LanguageChoice::programTranslationExists(const QString& language)
{
    return QFile::exists(QStringLiteral(":/res/vantorel_") + language + QStringLiteral(".qm"));
}
