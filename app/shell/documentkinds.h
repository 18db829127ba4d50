#pragma once

#include <cstdint>
#include <vector>

// The table of document kinds: for each kind of document the user saves or opens, its label,
// extension, container magic, the settings key remembering its folder, the folder's name in the
// data folder and the type of the object its file holds. Two kinds have ids of their own that no
// object carries: "Pattern" (a show in a composition file) and "Fixture Library" (a fixtures
// folder with its own extension and magic).
struct DocumentKind
{
    uint32_t kindId;
    const char* label;  // untranslated; translated in the context "VantorelMain"
    const char* extension;
    const char* magic;
    const char* folderKey;
    const char* folderName;
    uint32_t storedType;
};

class DocumentKinds
{
  public:
    static constexpr uint32_t Pattern = 0xB47A04;
    static constexpr uint32_t FixtureLibrary = 0xB47A05;

    static const std::vector<DocumentKind>& all();
    // Null for an id not in the table.
    static const DocumentKind* find(uint32_t kindId);
};
