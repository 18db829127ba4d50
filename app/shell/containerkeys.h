#pragma once

class QSettings;

namespace KX {
class BlockFileKeyProvider;
}

// The one place the shell takes the container key from. The key field obfuscates the file
// format; it protects nothing, and no part of it is ever logged or shown.
class ContainerKeys
{
  public:
    static KX::BlockFileKeyProvider* provider();
    // The program key comes from the setting "Files/DocumentKey" (64 hex digits), whose default
    // is the built-in key every existing document was written with; any other value keeps it.
    // Call before any document is read or written.
    static void applyKeySetting(const QSettings& settings);
};
