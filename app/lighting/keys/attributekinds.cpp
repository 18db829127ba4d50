/*
 * Translates the fixture library's fixed English names for display and turns a shown library name
 * back into the one to store. The display functions look a name up in a table and pass it to the
 * translator only when it is found; anything else comes back unchanged. Attribute kinds and
 * library names use separate tables and translation contexts. libraryStoredName() reverses the
 * process by comparing display forms, so it depends on the interface language in force at the time
 * of the call.
 */
#include "app/lighting/keys/attributekinds.h"

#include <QCoreApplication>

namespace {

// These strings must equal the contexts written out in the QT_TRANSLATE_NOOP entries. With a
// different one the lookup finds no translation and the English name is shown.
const char* const KindsContext = "AttributeKinds";
const char* const LibraryContext = "FixtureLibraryNames";

// Kinds without a place in the editor's list that the shipped library still uses.
const char* const LibraryColours[] = {QT_TRANSLATE_NOOP("AttributeKinds", "White"),
                                      QT_TRANSLATE_NOOP("AttributeKinds", "Amber")};

// The makers, types and personalities the shipped library and a new fixture are given.
const char* const LibraryNames[] = {QT_TRANSLATE_NOOP("FixtureLibraryNames", "Generic"),
                                    QT_TRANSLATE_NOOP("FixtureLibraryNames", "CMY Wash"),
                                    QT_TRANSLATE_NOOP("FixtureLibraryNames", "Dimmer"),
                                    QT_TRANSLATE_NOOP("FixtureLibraryNames", "Fog Machine"),
                                    QT_TRANSLATE_NOOP("FixtureLibraryNames", "Moving Head"),
                                    QT_TRANSLATE_NOOP("FixtureLibraryNames", "RGB Par"),
                                    QT_TRANSLATE_NOOP("FixtureLibraryNames", "RGBA Par"),
                                    QT_TRANSLATE_NOOP("FixtureLibraryNames", "RGBW Par"),
                                    QT_TRANSLATE_NOOP("FixtureLibraryNames", "Strobe"),
                                    QT_TRANSLATE_NOOP("FixtureLibraryNames", "Default"),
                                    QT_TRANSLATE_NOOP("FixtureLibraryNames", "8-bit"),
                                    QT_TRANSLATE_NOOP("FixtureLibraryNames", "16-bit")};

// A linear search that works for the plain arrays and for the vector of kinds; the comparison is
// exact, so "pan" does not match "Pan".
template <typename Names>
bool isAmong(const Names& names, const QString& name)
{
    for (const char* known : names)
        if (name == QLatin1String(known))
            return true;
    return false;
}

// Exact and case-sensitive, as the engine and the library compare names.
template <typename Names>
QString shownIn(const char* context, const Names& names, const QString& name)
{
    // A name outside the table never reaches the translator, so a user's own name cannot be
    // changed by a translation that happens to exist.
    if (!isAmong(names, name))
        return name;
    return QCoreApplication::translate(context, name.toUtf8().constData());
}

} // namespace

const std::vector<const char*>& standardAttributeKinds()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order of the entries is the order offered to the user.
    static const std::vector<const char*> kinds = {QT_TRANSLATE_NOOP("AttributeKinds", "Pan"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Color Wheel"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Gobo Wheel"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Gobo Rotation"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Tilt"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Fan"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Fog"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Dimmer"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Red"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Green"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Blue"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Shutter"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Prism"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Focus"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Cyan"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Magenta"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Yellow"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Zoom")};
    return kinds;
}

bool isStandardAttributeKind(const QString& name)
{
    return isAmong(standardAttributeKinds(), name);
}

QString attributeDisplayName(const QString& name)
{
    // White and Amber are missing from the standard list, so looking them up there would return
    // them untranslated.
    if (isAmong(LibraryColours, name))
        return shownIn(KindsContext, LibraryColours, name);
    return shownIn(KindsContext, standardAttributeKinds(), name);
}

QString attributeDisplayName(const std::string& name)
{
    return attributeDisplayName(QString::fromStdString(name));
}

// With this overload a string literal has an exact match; otherwise the QString and std::string
// versions would be equally good and the call ambiguous.
QString attributeDisplayName(const char* name)
{
    return attributeDisplayName(QString::fromUtf8(name));
}

QString libraryDisplayName(const QString& name)
{
    return shownIn(LibraryContext, LibraryNames, name);
}

QString libraryDisplayName(const std::string& name)
{
    return libraryDisplayName(QString::fromStdString(name));
}

std::string libraryStoredName(const QString& shown, const std::string& stored)
{
    // Tested first so that an untouched field keeps its stored name, even if another shipped name
    // has the same display form. A user's own "My Par" is shown as it is and returns here too.
    if (shown == libraryDisplayName(stored))
        return stored;
    // Finds the shipped name whose display form was typed or picked and returns its English form.
    // If two share a translation, the earlier entry wins.
    for (const char* name : LibraryNames)
        if (shown == libraryDisplayName(QLatin1String(name)))
            return name;
    // Text that matches no shipped name is the user's own and is kept as UTF-8.
    return shown.toStdString();
}
