#include "engine/model/container/blockfileprivate.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace KX {

// ---- Blocks while reading ----

int BlockFile::nextBlock()
{
    if (!d->reading)
        return -1;
    uint64_t limit = d->input->size();
    if (!d->readStack.empty()) {
        ReadEntry& top = d->readStack.back();
        if (top.visited == 0) {
            const uint64_t immediateEnd = top.dataOffset + top.immediateSize;
            if (d->readOffset > immediateEnd)
                qWarning("read too much data!");
            if (d->readOffset != immediateEnd) {
                qWarning("not all immediate data read!");
                // Data of the block's own that its reader left: a save of what was read loses it.
                // A reader that ran past it took sub-blocks or what follows for its fields (a
                // block read as another type): what it built is not what was stored.
                if (!top.skipCounted) {
                    top.skipCounted = true;
                    ++d->skippedBlocks;
                }
                d->readOffset = immediateEnd;
            }
        }
        if (top.visited >= top.count)
            return -1;
        top.visited += 1;
        if (d->readStack.size() >= kMaxDepth) {
            d->endSubBlocks();
            return -1;
        }
        limit = top.end;
    }
    const uint64_t pos = d->readOffset;
    if (pos >= limit) {
        // The normal end at the top level; inside a block the count promised more.
        if (!d->readStack.empty())
            d->endSubBlocks();
        return -1;
    }
    if (limit - pos < kBlockHeaderSize) {
        d->endSubBlocks();
        return -1;
    }
    uint8_t header[kBlockHeaderSize];
    readBytes(header, sizeof header);
    ReadEntry e{};
    const uint32_t tag = static_cast<uint32_t>(loadLE(header, 4));
    e.id = tag >> 8;
    e.version = static_cast<uint8_t>(tag & 0xFF);
    e.immediateSize = static_cast<uint32_t>(loadLE(header + 4, 4));
    e.count = static_cast<uint32_t>(loadLE(header + 8, 4));
    e.payloadSize = loadLE(header + 12, 8);
    e.dataOffset = pos + kBlockHeaderSize;
    const uint64_t room = limit - e.dataOffset;
    // A child must fit its parent, its immediate data its payload, and each sub-block needs a header.
    if (e.payloadSize > room || e.immediateSize > e.payloadSize ||
        uint64_t(e.count) * kBlockHeaderSize > e.payloadSize - e.immediateSize) {
        d->readOffset = pos;
        d->endSubBlocks();
        return -1;
    }
    e.end = e.dataOffset + e.payloadSize;
    e.correctedBefore = d->correctedValues;
    e.correctedFieldsBefore = d->correctedFields.size();
    d->readStack.push_back(e);
    return static_cast<int>(e.id);
}

int BlockFile::leaveBlock()
{
    if (!d->reading || d->readStack.empty())
        return -1;
    ReadEntry& top = d->readStack.back();
    // What the jump to the end passes over unread is lost to a save of what was read: immediate
    // data when no sub-block was entered, or payload beyond the sub-blocks the count declared.
    // Immediate data read past its end was taken from somewhere else: damage as well.
    if (!top.skipCounted && !d->readFailed) {
        const uint64_t immediateEnd = top.dataOffset + top.immediateSize;
        const bool immediateLeft = top.visited == 0 && d->readOffset < immediateEnd;
        const bool overRead = top.visited == 0 && d->readOffset > immediateEnd;
        const bool beyondCount = top.visited >= top.count && d->readOffset < top.end;
        if (overRead)
            qWarning("read too much data!");
        if (immediateLeft || overRead || beyondCount)
            ++d->skippedBlocks;
    }
    d->readOffset = top.end;
    d->readStack.pop_back();
    return 0;
}

int BlockFile::blockId() const
{
    return d->readStack.empty() ? -1 : static_cast<int>(d->readStack.back().id);
}

int BlockFile::blockVersion() const
{
    return d->readStack.empty() ? -1 : d->readStack.back().version;
}

int64_t BlockFile::immediateSize() const
{
    return d->readStack.empty() ? -1 : static_cast<int64_t>(d->readStack.back().immediateSize);
}

uint32_t BlockFile::subBlockCount() const
{
    return d->readStack.empty() ? 0 : d->readStack.back().count;
}

uint64_t BlockFile::immediateLeft() const
{
    return d->readStack.empty() ? 0 : d->bytesLeft();
}

uint64_t BlockFile::tell() const
{
    return d->reading ? d->readOffset : d->writeOffset;
}

void BlockFile::seek(uint64_t offset)
{
    d->readOffset = offset;
}

int BlockFile::seekImmediate(uint64_t offset)
{
    if (d->readStack.empty())
        return -1;
    const uint64_t base = d->readStack.back().dataOffset;
    d->readOffset = UINT64_MAX - base < offset ? UINT64_MAX : base + offset;
    return 0;
}

size_t BlockFile::readBytes(void* buffer, size_t n)
{
    if (!d->reading || n == 0)
        return 0;
    uint8_t* dst = static_cast<uint8_t*>(buffer);
    size_t got;
    const uint8_t* memory = d->readCiphered ? d->input->memoryAt(d->readOffset) : nullptr;
    if (memory) {
        // Deciphered straight from the held bytes: one pass instead of a copy and a pass.
        got = static_cast<size_t>(std::min<uint64_t>(n, d->input->size() - d->readOffset));
        d->readStream.apply(d->readOffset, memory, dst, got);
    } else {
        got = d->input->readAt(d->readOffset, dst, n);
        if (got > 0 && d->readCiphered)
            d->readStream.apply(d->readOffset, dst, dst, got);
    }
    if (got < n) {
        std::memset(dst + got, 0, n - got);
        d->readFailed = true;
    }
    d->readOffset = UINT64_MAX - d->readOffset < n ? UINT64_MAX : d->readOffset + n;
    return got;
}

namespace {

template <typename T> T readLE(BlockFile& f)
{
    uint8_t b[sizeof(T)];
    if (!f.isReading())
        return T{};
    f.readBytes(b, sizeof b);
    return static_cast<T>(loadLE(b, sizeof(T)));
}

} // namespace

uint8_t BlockFile::readByte()
{
    return readLE<uint8_t>(*this);
}

int8_t BlockFile::readInt8()
{
    return static_cast<int8_t>(readByte());
}

bool BlockFile::readBool()
{
    return readByte() != 0;
}

int16_t BlockFile::readInt16()
{
    return static_cast<int16_t>(readLE<uint16_t>(*this));
}

uint16_t BlockFile::readUInt16()
{
    return readLE<uint16_t>(*this);
}

int32_t BlockFile::readInt32()
{
    return static_cast<int32_t>(readLE<uint32_t>(*this));
}

uint32_t BlockFile::readUInt32()
{
    return readLE<uint32_t>(*this);
}

int64_t BlockFile::readInt64()
{
    int64_t v = static_cast<int64_t>(readLE<uint64_t>(*this));
    if (d->numbersRead++ == d->replaceNumberAt) {
        // The nearest 64-bit integer; not a number as the lowest.
        const double r = d->numberReplacement;
        v = !(r > -9.2e18) ? std::numeric_limits<int64_t>::min()
                           : r >= 9.2e18 ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(r);
    }
    return v;
}

uint64_t BlockFile::readUInt64()
{
    return readLE<uint64_t>(*this);
}

float BlockFile::readFloat()
{
    const uint32_t bits = readUInt32();
    float v;
    std::memcpy(&v, &bits, 4);
    if (d->numbersRead++ == d->replaceNumberAt) {
        const double r = d->numberReplacement;
        const double big = std::numeric_limits<float>::max();
        v = r > big ? std::numeric_limits<float>::infinity()
                    : r < -big ? -std::numeric_limits<float>::infinity() : static_cast<float>(r);
    }
    return v;
}

double BlockFile::readDouble()
{
    const uint64_t bits = readUInt64();
    double v;
    std::memcpy(&v, &bits, 8);
    if (d->numbersRead++ == d->replaceNumberAt)
        v = d->numberReplacement;
    return v;
}

std::string BlockFile::readString()
{
    if (!d->reading)
        return std::string();
    const uint32_t n = readUInt32();
    if (n == 0)
        return std::string();
    if (n > d->bytesLeft()) {
        d->readFailed = true;
        return std::string();
    }
    std::string s(n, '\0');
    readBytes(&s[0], n);
    return s;
}

uint32_t BlockFile::readColor()
{
    if (!d->reading)
        return 0;
    uint8_t b[8];
    readBytes(b, sizeof b);
    // High byte of each 16-bit channel: red, green, blue, alpha.
    return (uint32_t(b[7]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[3]) << 8) | b[5];
}

uint32_t BlockFile::readRGB()
{
    if (!d->reading)
        return 0;
    uint8_t b[3];
    readBytes(b, sizeof b);
    return 0xFF000000u | (uint32_t(b[0]) << 16) | (uint32_t(b[1]) << 8) | b[2];
}

std::vector<uint32_t> BlockFile::readUInt32List()
{
    std::vector<uint32_t> list;
    if (!d->reading)
        return list;
    const uint32_t n = readUInt32();
    if (uint64_t(n) * 4 > d->bytesLeft()) {
        d->readFailed = true;
        return list;
    }
    std::vector<uint8_t> bytes(uint64_t(n) * 4);
    readBytes(bytes.data(), bytes.size());
    list.resize(n);
    for (uint32_t i = 0; i < n; ++i)
        list[i] = static_cast<uint32_t>(loadLE(bytes.data() + 4 * i, 4));
    return list;
}
void BlockFile::countSkippedBlock()
{
    if (!d->readStack.empty()) {
        // Each block once: a refused block, or one whose data was left unread, is counted already.
        if (d->readStack.back().skipCounted)
            return;
        d->readStack.back().skipCounted = true;
    }
    ++d->skippedBlocks;
}

void BlockFile::countDroppedBlocks(uint64_t n)
{
    d->skippedBlocks += n;
}

uint64_t BlockFile::skippedBlocks() const
{
    return d->skippedBlocks;
}

void BlockFile::replaceStoredNumber(uint64_t index, double value)
{
    d->replaceNumberAt = index;
    d->numberReplacement = value;
}

uint64_t BlockFile::storedNumbersRead() const
{
    return d->numbersRead;
}

void BlockFile::countCorrectedValue(const char* field)
{
    // A hostile file can hold millions of bad values; the report names only the first kinds.
    constexpr size_t kNamedFields = 16;
    ++d->correctedValues;
    const std::string name = field ? field : "";
    if (d->correctedFields.size() < kNamedFields &&
        std::find(d->correctedFields.begin(), d->correctedFields.end(), name) == d->correctedFields.end())
        d->correctedFields.push_back(name);
}

uint64_t BlockFile::correctedValues() const
{
    return d->correctedValues;
}

std::vector<std::string> BlockFile::correctedFields() const
{
    return d->correctedFields;
}

void BlockFile::refuseBlock(const char* reason)
{
    constexpr size_t kNamedReasons = 16;
    countSkippedBlock();
    // Values brought into range inside an object that is left out are no news to the user.
    if (!d->readStack.empty()) {
        const ReadEntry& top = d->readStack.back();
        d->correctedValues = top.correctedBefore;
        if (d->correctedFields.size() > top.correctedFieldsBefore)
            d->correctedFields.resize(top.correctedFieldsBefore);
    }
    const std::string text = reason ? reason : "";
    if (d->refusalReasons.size() < kNamedReasons &&
        std::find(d->refusalReasons.begin(), d->refusalReasons.end(), text) == d->refusalReasons.end())
        d->refusalReasons.push_back(text);
}

std::vector<std::string> BlockFile::refusalReasons() const
{
    return d->refusalReasons;
}

}  // namespace KX
