#pragma once

// Damaged copies of the program's containers, made the way a flipped byte or a cut file makes
// them: the payload is a XOR keystream over the offset, so flipping a stored bit flips the same
// bit of the block it belongs to, and the block layout is found by walking the container.

#include "engine/model/container/blockfile.h"
#include "engine/model/container/blockfilekeyprovider.h"

#include <cstdint>
#include <string>
#include <vector>

namespace KXTest {

struct BlockAt
{
    uint64_t offset; // of the block header in the container
    int id;
    uint32_t count;
    int depth;
};

// Every block of the container, depth first: 132 header bytes, then blocks, under `keys`.
inline std::vector<BlockAt> blocksOf(const std::string& container, KX::BlockFileKeyProvider* keys)
{
    std::vector<BlockAt> blocks;
    KX::BlockFile file;
    if (file.openBuffer(container, std::string(), keys) != 0)
        return blocks;
    struct Walk
    {
        KX::BlockFile& file;
        std::vector<BlockAt>& blocks;
        void run(int depth)
        {
            for (;;) {
                const uint64_t at = file.tell();
                const int id = file.nextBlock();
                if (id < 0)
                    return;
                blocks.push_back({at, id, file.subBlockCount(), depth});
                // Past the block's own data: the next position is its first sub-block's header.
                file.seekImmediate(static_cast<uint64_t>(file.immediateSize()));
                run(depth + 1);
                file.leaveBlock();
            }
        }
    };
    Walk{file, blocks}.run(0);
    return blocks;
}

enum class Damage { None, TypeFlipped, CountLowered, Cut };

inline const char* damageName(Damage damage)
{
    switch (damage) {
    case Damage::TypeFlipped:
        return "type id flipped";
    case Damage::CountLowered:
        return "child count lowered";
    case Damage::Cut:
        return "block cut";
    default:
        return "intact";
    }
}

// The container with the first block of that id damaged (for a lowered count, the first that has
// children); the bytes unchanged when there is none.
inline std::string damaged(std::string container, int blockId, Damage damage, KX::BlockFileKeyProvider* keys)
{
    for (const BlockAt& block : blocksOf(container, keys)) {
        if (block.id != blockId || (damage == Damage::CountLowered && block.count == 0))
            continue;
        switch (damage) {
        case Damage::TypeFlipped:
            // The top byte of the 24-bit id: 0xB4 becomes 0xB5, which no class has.
            container[block.offset + 3] = static_cast<char>(container[block.offset + 3] ^ 0x01);
            break;
        case Damage::CountLowered:
            if (block.count > 0) {
                const uint32_t delta = block.count ^ (block.count - 1);
                for (int i = 0; i < 4; ++i)
                    container[block.offset + 8 + i] =
                        static_cast<char>(container[block.offset + 8 + i] ^ ((delta >> (8 * i)) & 0xFF));
            }
            break;
        case Damage::Cut:
            container.resize(block.offset + 21);
            break;
        default:
            break;
        }
        return container;
    }
    return container;
}

} // namespace KXTest
