#pragma once

// The state of an open block file, shared by its lifecycle, writing and reading sources.
// Internal to the container library.

#include "engine/model/container/blockfile.h"
#include "engine/model/container/blockfileinput.h"
#include "engine/model/container/blockfilekeyprovider.h"
#include "engine/model/container/blockfilekeystream.h"
#include "engine/model/container/blockfileoutput.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace KX {
namespace blockfile_detail {

struct ReadEntry
{
    uint32_t id;
    uint8_t version;
    uint32_t immediateSize;
    uint32_t count;
    uint32_t visited;
    uint64_t payloadSize;
    uint64_t dataOffset;
    uint64_t end; // dataOffset + payloadSize, checked to lie within the parent
    // Counted as skipped already (by its reader, or for data left unread): counted once.
    bool skipCounted;
    // The corrections counted before the block was entered: a refusal of the block takes back
    // those made inside it, since nothing of it is used.
    uint64_t correctedBefore;
    size_t correctedFieldsBefore;
};

struct WriteEntry
{
    uint32_t id;
    uint8_t version;
    uint64_t immediateSize;
    uint64_t count;
    uint64_t headerOffset;
    uint64_t dataOffset;
};

inline void fillMagic(uint8_t out[4], const std::string& magic)
{
    std::memset(out, 0, 4);
    std::memcpy(out, magic.data(), std::min<size_t>(4, magic.size()));
}

inline void wipe(uint8_t* p, size_t n)
{
    volatile uint8_t* v = p;
    for (size_t i = 0; i < n; ++i)
        v[i] = 0;
}

} // namespace blockfile_detail

using namespace blockfile_detail;

struct BlockFile::Private
{
    // Reading.
    std::unique_ptr<Input> input;
    bool reading = false;
    bool readCiphered = false;
    bool readFailed = false;
    uint64_t skippedBlocks = 0;
    uint64_t correctedValues = 0;
    std::vector<std::string> correctedFields;
    std::vector<std::string> refusalReasons;
    uint64_t numbersRead = 0;
    uint64_t replaceNumberAt = UINT64_MAX;
    double numberReplacement = 0.0;
    uint64_t readOffset = 0;
    std::vector<ReadEntry> readStack;
    Keystream readStream;

    // Writing.
    std::unique_ptr<Output> output;
    bool writing = false;
    bool writeCiphered = false;
    bool writeError = false;
    uint64_t writeOffset = 0;
    uint64_t mark = 0;
    std::vector<WriteEntry> writeStack;
    Keystream writeStream;
    uint64_t failAfter = UINT64_MAX;

    bool hardwareAllowed = true;

    void resetRead()
    {
        input.reset();
        reading = readCiphered = readFailed = false;
        skippedBlocks = 0;
        correctedValues = 0;
        correctedFields.clear();
        refusalReasons.clear();
        numbersRead = 0;
        readOffset = 0;
        readStack.clear();
        readStream.forget();
    }

    void resetWrite()
    {
        output.reset();
        writing = writeCiphered = writeError = false;
        writeOffset = mark = 0;
        writeStack.clear();
        writeStream.forget();
    }

    // Offset that a length read from the data may reach: the end of the innermost block's
    // immediate data, or the end of the data at the top level.
    uint64_t lengthLimit() const
    {
        if (!readStack.empty())
            return readStack.back().dataOffset + readStack.back().immediateSize;
        return input ? input->size() : 0;
    }

    uint64_t bytesLeft() const
    {
        const uint64_t limit = lengthLimit();
        return limit > readOffset ? limit - readOffset : 0;
    }

    // Reads and checks the clear header of `input`, then keys the reading side.
    bool openInput(const std::string& expectedMagic, BlockFileKeyProvider* provider)
    {
        uint8_t header[kHeaderSize];
        uint8_t key[32] = {};
        bool ok = input->readAt(0, header, kHeaderSize) == kHeaderSize;
        if (ok && !expectedMagic.empty()) {
            uint8_t magic[4];
            fillMagic(magic, expectedMagic);
            ok = std::memcmp(magic, header, 4) == 0;
        }
        ok = ok && provider && provider->checkKeyField(header + 4, key) >= 0;
        if (!ok) {
            wipe(key, sizeof key);
            resetRead();
            return false;
        }
        readStream.setKey(key, hardwareAllowed);
        wipe(key, sizeof key);
        readCiphered = true;
        reading = true;
        readOffset = kHeaderSize;
        return true;
    }

    void endSubBlocks()
    {
        readFailed = true;
        if (!readStack.empty())
            readStack.back().visited = readStack.back().count;
    }
};

} // namespace KX
