#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KX {

class BlockFile;
class BlockFileKeyProvider;
class Show;

// A composition on disk: a block container whose first top-level block is the show, with
// everything it holds below it (folders, patterns, footage, the saved setups and the act).
//
// Reading accepts any container magic, as the program's loader does for this suffix, but only a
// show as the first block: anything else, a container that does not open, or a show whose blocks
// run past their data, is refused with a reason and nothing is returned. Writing goes through a
// temporary file beside the target that is renamed over it only after every write, flush and
// close succeeded, so a failed save leaves the previous file as it was.
class CompositionFile
{
  public:
    static const char* const Magic;     // "KXCO"
    static const char* const Extension; // ".kxc"

    // Stored values the readers found out of their editor's range and replaced (the container's
    // count and the first few field names).
    struct Corrections
    {
        uint64_t values = 0;
        std::vector<std::string> fields;
    };

    // A new detached show, owned by the caller; null with `error` telling why. `skippedBlocks`,
    // when given, receives the blocks of the file that made nothing in the show (the container's
    // count): a save of the show would lose them, so a caller says so first. `corrections`, when
    // given, receives the values that were out of range, so a caller can say that too.
    static std::unique_ptr<Show> read(const std::string& path, BlockFileKeyProvider* keys,
                                      std::string& error, uint64_t* skippedBlocks = nullptr,
                                      Corrections* corrections = nullptr);
    static std::unique_ptr<Show> readBytes(const std::string& bytes, BlockFileKeyProvider* keys,
                                           std::string& error, uint64_t* skippedBlocks = nullptr,
                                           Corrections* corrections = nullptr);

    // 0 when the file was written and renamed into place. Negative as the container answers:
    // -1 the key provider refused, -2 the file could not be opened, -3 the header could not be
    // written, -4 a later write, the flush or the rename failed. `error` tells which. `container`
    // is the one to write with (tests arm its write-failure hook); a new one when null.
    static int write(const Show& show, const std::string& path, BlockFileKeyProvider* keys,
                     std::string& error, BlockFile* container = nullptr);
    // The whole container image; empty when it cannot be made.
    static std::string writeBytes(const Show& show, BlockFileKeyProvider* keys);
};

} // namespace KX
