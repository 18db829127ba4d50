#pragma once

#include <QString>

#include <string>

// Text a file or a device stored as bytes, for showing: UTF-8 as it decodes; bytes that are no
// UTF-8 are never decoded into replacement characters (which would make two different names
// look alike and compare equal) but shown escaped.
class StoredText
{
public:
    // Valid UTF-8 decoded; anything else with printable ASCII kept and every other byte as \xNN.
    static QString shown(const std::string& bytes);
    static bool isUtf8(const std::string& bytes);
};
