#pragma once

#include "tests/support/memorycontainer.h"
#include "tests/support/testfiles.h"

#include <string>

namespace KXTest {

// The item block's plain bytes (header, immediate data, sub-blocks), as a plain file holds it.
std::string plainBlockBytes(const KX::ShowFileItem& item);
// The bytes the item's writeData produces.
std::string classData(const KX::ShowFileItem& item);

// One line per item, depth first: indent, type id, version, name, flags, class data in hex.
std::string dumpTree(const KX::ShowFileItem& item);

std::string hex(const std::string& bytes);

// The first line where two dumps differ, with its number, or empty when they are the same:
// enough to tell what went wrong.
std::string firstDifferingLine(const std::string& a, const std::string& b);

}  // namespace KXTest
