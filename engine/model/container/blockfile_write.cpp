/*
 * Writes the block tree in one forward pass and fills in each header afterwards. beginBlock
 * appends a header with zero sizes and pushes an entry; the primitives append data through
 * writeBytes, which enciphers and advances the offset; endBlock pops the entry and patches the
 * real sizes in. The two calls must pair up, and a block's own data must precede its first child,
 * because the reader looks for children right after immediateSize bytes. The first failure sets
 * writeError, after which nothing more is appended or patched.
 */
#include "engine/model/container/blockfileprivate.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace KX {

// ---- Blocks while writing ----

void BlockFile::beginBlock(int id, int version)
{
    if (!d->writing)
        return;
    // Bytes since the mark belong to the parent itself; they must be added before the child's
    // header moves the offset.
    if (!d->writeStack.empty())
        d->writeStack.back().immediateSize += d->writeOffset - d->mark;
    WriteEntry e{};
    // Ids wrap to 24 bits: 0x1000001 is stored as 1.
    e.id = static_cast<uint32_t>(id) & 0xFFFFFF;
    e.version = static_cast<uint8_t>(version & 0xFF);
    e.headerOffset = d->writeOffset;
    uint8_t header[kBlockHeaderSize] = {};
    storeLE(header, (uint64_t(e.id) << 8) | e.version, 4);
    writeBytes(header, sizeof header);
    e.dataOffset = d->writeOffset;
    // The mark starts behind the header, so its 20 bytes never count as immediate data.
    d->mark = d->writeOffset;
    d->writeStack.push_back(e);
}

void BlockFile::endBlock()
{
    if (!d->writing || d->writeStack.empty())
        return;
    WriteEntry e = d->writeStack.back();
    d->writeStack.pop_back();
    const uint64_t current = d->writeOffset;
    e.immediateSize += current - d->mark;
    // Moving the mark past the child keeps its bytes out of the parent's immediate size. With 8
    // bytes, then a child holding 5, the parent ends with immediateSize 8, count 1 and payload 8 +
    // 20 + 5 = 33.
    d->mark = current;
    if (!d->writeStack.empty())
        d->writeStack.back().count += 1;
    // Checked after the pop, so the stack stays balanced even when the save has failed.
    if (d->writeError)
        return;
    if (e.immediateSize > UINT32_MAX || e.count > UINT32_MAX) {
        // The header cannot hold it; a save that would lie about its sizes fails instead.
        d->writeError = true;
        return;
    }
    uint8_t header[kBlockHeaderSize];
    storeLE(header, (uint64_t(e.id) << 8) | e.version, 4);
    storeLE(header + 4, e.immediateSize, 4);
    storeLE(header + 8, e.count, 4);
    storeLE(header + 12, current - e.dataOffset, 8);
    // The keystream depends on the offset, so the final header is enciphered at the placeholder's
    // position, not at the current end.
    if (d->writeCiphered)
        d->writeStream.apply(e.headerOffset, header, header, sizeof header);
    if (!d->output->patch(e.headerOffset, header, sizeof header))
        d->writeError = true;
}

// Pushes no entry and patches nothing: the caller must know the sizes beforehand and must not call
// endBlock for it.
void BlockFile::writeBlockHeader(uint32_t id, uint8_t version, uint32_t immediateSize, uint32_t count,
                                 uint64_t payloadSize)
{
    uint8_t header[kBlockHeaderSize];
    storeLE(header, (uint64_t(id & 0xFFFFFF) << 8) | version, 4);
    storeLE(header + 4, immediateSize, 4);
    storeLE(header + 8, count, 4);
    storeLE(header + 12, payloadSize, 8);
    writeBytes(header, sizeof header);
}

void BlockFile::injectWriteFailureAfter(uint64_t bytes)
{
    d->failAfter = bytes;
}

// ---- Primitives ----

void BlockFile::writeBytes(const void* data, size_t n)
{
    if (!d->writing || d->writeError || n == 0)
        return;
    const uint8_t* src = static_cast<const uint8_t*>(data);
    while (n > 0) {
        const size_t chunk = std::min(n, kChunk);
        // A chunk that would cross the limit is refused whole, and the offset stays where it was.
        if (d->writeOffset + chunk > d->failAfter) {
            d->writeError = true;
            return;
        }
        uint8_t* dst = d->output->appendSpace(chunk);
        if (!dst) {
            d->writeError = true;
            return;
        }
        if (d->writeCiphered)
            d->writeStream.apply(d->writeOffset, src, dst, chunk);
        else
            std::memcpy(dst, src, chunk);
        d->writeOffset += chunk;
        src += chunk;
        n -= chunk;
    }
}

namespace {

// Signed callers cast to the unsigned type of the same width first: an int16 of -2 becomes 0xFFFE,
// stored as FE FF.
template <typename T> void writeLE(BlockFile& f, T v)
{
    uint8_t b[sizeof(T)];
    storeLE(b, static_cast<uint64_t>(v), sizeof(T));
    f.writeBytes(b, sizeof b);
}

} // namespace

void BlockFile::writeByte(uint8_t v)
{
    writeBytes(&v, 1);
}

void BlockFile::writeInt8(int8_t v)
{
    writeByte(static_cast<uint8_t>(v));
}

void BlockFile::writeBool(bool v)
{
    writeByte(v ? 0xFF : 0x00);
}

void BlockFile::writeInt16(int16_t v)
{
    writeLE<uint16_t>(*this, static_cast<uint16_t>(v));
}

void BlockFile::writeUInt16(uint16_t v)
{
    writeLE<uint16_t>(*this, v);
}

void BlockFile::writeInt32(int32_t v)
{
    writeLE<uint32_t>(*this, static_cast<uint32_t>(v));
}

void BlockFile::writeUInt32(uint32_t v)
{
    writeLE<uint32_t>(*this, v);
}

void BlockFile::writeInt64(int64_t v)
{
    writeLE<uint64_t>(*this, static_cast<uint64_t>(v));
}

void BlockFile::writeUInt64(uint64_t v)
{
    writeLE<uint64_t>(*this, v);
}

void BlockFile::writeFloat(float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    writeUInt32(bits);
}

void BlockFile::writeDouble(double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    writeUInt64(bits);
}

void BlockFile::writeString(const std::string& s)
{
    if (!d->writing)
        return;
    if (s.size() > UINT32_MAX) {
        d->writeError = true;
        return;
    }
    writeUInt32(static_cast<uint32_t>(s.size()));
    writeBytes(s.data(), s.size());
}

void BlockFile::writeCString(const char* s)
{
    // Null is stored like an empty string, as a zero length with no bytes after it.
    if (!s) {
        writeUInt32(0);
        return;
    }
    writeString(std::string(s));
}

void BlockFile::writeColor(uint32_t argb)
{
    // Times 257 repeats the byte in both halves: 0x80 becomes 0x8080, and 0xFF becomes 0xFFFF,
    // which still fits. readColor gets the exact value back from the high byte.
    const uint16_t r = ((argb >> 16) & 0xFF) * 257;
    const uint16_t g = ((argb >> 8) & 0xFF) * 257;
    const uint16_t b = (argb & 0xFF) * 257;
    const uint16_t a = ((argb >> 24) & 0xFF) * 257;
    uint8_t bytes[8];
    storeLE(bytes, r, 2);
    storeLE(bytes + 2, g, 2);
    storeLE(bytes + 4, b, 2);
    storeLE(bytes + 6, a, 2);
    writeBytes(bytes, sizeof bytes);
}

// Alpha is dropped; readRGB answers 0xFF for it.
void BlockFile::writeRGB(uint32_t argb)
{
    const uint8_t bytes[3] = {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                              static_cast<uint8_t>(argb)};
    writeBytes(bytes, sizeof bytes);
}

void BlockFile::writeUInt32List(const std::vector<uint32_t>& list)
{
    if (!d->writing)
        return;
    if (list.size() > UINT32_MAX) {
        d->writeError = true;
        return;
    }
    writeUInt32(static_cast<uint32_t>(list.size()));
    // Gathered in one buffer so that the list takes a single writeBytes call; an empty list leaves
    // just its count.
    std::vector<uint8_t> bytes(list.size() * 4);
    for (size_t i = 0; i < list.size(); ++i)
        storeLE(bytes.data() + 4 * i, list[i], 4);
    writeBytes(bytes.data(), bytes.size());
}

} // namespace KX
