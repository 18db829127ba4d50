#pragma once

#include <QString>

#include <string>
#include <vector>

// The names the program gives things in the fixture library: the attribute kinds (the fixture
// editor's standard kinds and the other colours of the shipped library) and the shipped library's
// makers, types and personalities. Files keep these names in English, since the engine, the faders
// and the library's filing go by them; only what is shown is translated. A name the program does
// not know is the user's own and is shown as stored.

// The standard kinds, in the order the fixture editor offers them.
const std::vector<const char*>& standardAttributeKinds();
bool isStandardAttributeKind(const QString& name);
// The name as the user reads it in the interface language.
QString attributeDisplayName(const std::string& name);
QString attributeDisplayName(const QString& name);
QString attributeDisplayName(const char* name);

// A maker, type or personality name of the shipped library as the user reads it.
QString libraryDisplayName(const std::string& name);
QString libraryDisplayName(const QString& name);
// What a field showing a library name keeps: the stored name while the field still shows it, a
// shipped name when the field shows that one's display form, else the text as typed.
std::string libraryStoredName(const QString& shown, const std::string& stored);
