#pragma once

namespace KX {
class BlockFileKeyProvider;
}

// The one place the shell takes the container key from. The key field obfuscates the file
// format; it protects nothing, and no part of it is ever logged or shown.
class ContainerKeys
{
  public:
    static KX::BlockFileKeyProvider* provider();
};
