#pragma once

#include <QString>

#include <functional>

class QSettings;

// Which user-interface language the program runs in. The stored "language" is taken only when
// it looks like a language code, since it names resource and manual files.
class LanguageChoice
{
  public:
    // [a-z]{2,3}, optionally "_" and two capitals.
    static bool isLanguageCode(const QString& text);
    // The stored "language" when it is a code, else "en".
    static QString storedLanguage(const QSettings& settings);
    // The start-up choice: a stored code is used as it is (and not rewritten); without one, the
    // locale name when its program translation exists, then its first two letters when theirs
    // does (the short form wins), else "en"; that choice is stored under "language".
    static QString choose(QSettings& settings, const QString& localeName,
                          const std::function<bool(const QString& language)>& translationExists);
    // The program's translation for a language: ":/res/vantorel_" + language + ".qm".
    static bool programTranslationExists(const QString& language);
};
