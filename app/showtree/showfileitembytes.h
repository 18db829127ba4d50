#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KX {
class BlockFileKeyProvider;
class ShowFileItem;
} // namespace KX

// The byte forms of a list of show objects outside a file: container bytes (an in-memory
// container without magic, one top-level block per object) and the list of their type ids.
// These bytes travel through drag and drop and the clipboard, so they may come from another
// process: reading is bounded and all or nothing. Free of the toolkit, so the fuzz target can
// take it alone.
class ShowFileItemBytes
{
  public:
    // The key of the program's own containers.
    static KX::BlockFileKeyProvider* containerKeys();
    // Replaces the program key of containerKeys(); only before any container is read or written.
    static void setContainerProgramKey(const std::array<uint8_t, 32>& key);

    // Empty when the container cannot be made or a write fails.
    static std::string write(const std::vector<const KX::ShowFileItem*>& items,
                             KX::BlockFileKeyProvider* keys = containerKeys());
    // New detached objects in block order, owned by the caller. Reading ends at a top-level block
    // whose type the factory cannot make (the objects before it are kept). Bytes that do not open,
    // or in which any read runs past its data, give nothing at all. `skippedBlocks`, when given,
    // receives the blocks that made nothing: inside the objects read, the block reading ended
    // at, and every top-level block after it.
    static std::vector<std::unique_ptr<KX::ShowFileItem>> read(const std::string& bytes,
                                                               KX::BlockFileKeyProvider* keys = containerKeys(),
                                                               uint64_t* skippedBlocks = nullptr);

    // True when both objects write the same bytes: an edit that leaves them so changed nothing
    // and is no undo step.
    static bool sameContent(const KX::ShowFileItem& a, const KX::ShowFileItem& b);

    // One 32-bit little-endian type id per object.
    static std::string typeIds(const std::vector<const KX::ShowFileItem*>& items);
    // The ids of whole 4-byte steps; a trailing part step is ignored.
    static std::vector<uint32_t> readTypeIds(const std::string& bytes);
};
