#pragma once

#include <QString>

#include <string>
#include <vector>

// The attribute kinds the program names itself: the fixture editor's standard kinds and the other
// colours of the shipped fixture library. Files keep an attribute's name in English, since the
// engine and the faders go by it; only what is shown is translated. A name the program does not
// know is the user's own and is shown as stored.

// The standard kinds, in the order the fixture editor offers them.
const std::vector<const char*>& standardAttributeKinds();
bool isStandardAttributeKind(const QString& name);
// The name as the user reads it in the interface language.
QString attributeDisplayName(const std::string& name);
QString attributeDisplayName(const QString& name);
QString attributeDisplayName(const char* name);
