#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QString;

namespace KX {

class BlockFileKeyProvider;

// Reader and writer of the block container that stores every document: a tree of blocks
// (24-bit id, 8-bit version, immediate data, sub-blocks), enciphered with an AES-256 keystream
// over the absolute offset, or plain. One instance belongs to one thread at a time.
//
// Reading is bounded: sizes and counts taken from the data are checked against what the
// enclosing block holds; a read past the end yields zeros and sets failed().
// Writing to a path goes to a temporary file beside it, renamed over the target only by a
// close() that succeeded, so a failed save never touches the previous document. Opening a path
// for writing removes the temporary files that killed saves of the same target left behind
// (those untouched for a minute).
class BlockFile
{
public:
    BlockFile();
    ~BlockFile();
    BlockFile(const BlockFile&) = delete;
    BlockFile& operator=(const BlockFile&) = delete;

    // Opening and closing. Result codes as the container defines them.
    int create(const std::string& path, const std::string& magic, BlockFileKeyProvider* provider);  // 0, -1, -2, -3
    int createBuffer(const std::string& magic, BlockFileKeyProvider* provider);                     // 1, 0, -1
    int createPlain(const std::string& path);  // 0, or -2 when the file cannot be opened; saved by close()
    // Ends writing (and reading). For a file: 0 once flushed, synced and renamed over the target;
    // -1 when a write failed, -2 when flush, sync or close failed, -3 when the rename failed.
    // On any failure the temporary file is removed and the target is as it was.
    int close();
    int closeBuffer(std::string& bytes);       // 0; -1 when a write failed (bytes emptied) or no buffer was open
    int open(const std::string& path, const std::string& expectedMagic, BlockFileKeyProvider* provider);  // 1 or 0
    int openBuffer(const std::string& bytes, const std::string& expectedMagic, BlockFileKeyProvider* provider);  // 0 or -1
    int openPlain(const std::string& path);    // 0

    // Blocks while writing.
    void beginBlock(int id, int version);
    void endBlock();
    void writeBlockHeader(uint32_t id, uint8_t version, uint32_t immediateSize, uint32_t count, uint64_t payloadSize);

    // Blocks while reading.
    int nextBlock();        // id of the entered block, or -1
    int leaveBlock();       // 0 or -1
    int blockId() const;    // -1 when no block is open
    int blockVersion() const;
    int64_t immediateSize() const;
    uint32_t subBlockCount() const;
    // Bytes of immediate data not yet read in the innermost block (0 when none is open): what a
    // reader checks a count against before it allocates.
    uint64_t immediateLeft() const;
    uint64_t tell() const;  // the input position while reading, else the output position
    void seek(uint64_t offset);
    int seekImmediate(uint64_t offset);
    int depth() const;      // number of open read blocks

    // True once a read ran past the data or a length from the data was refused; reset by open.
    bool failed() const;
    // True once a write failed; close() then answers negative and keeps the old file.
    bool writeFailed() const;
    // Blocks a reader left out because it could not make anything of them (a type it does not
    // know), counted by that reader for the innermost open block, and blocks whose data was
    // passed over unread (immediate data a reader left, payload beyond the declared sub-block
    // count), counted here; each block once; reset by open. A save of what was read loses them.
    void countSkippedBlock();
    // Blocks read whole and then dropped by the fix-ups of the object that holds them (children
    // of a type it does not take); counted by that object after its children are read.
    void countDroppedBlocks(uint64_t n);
    uint64_t skippedBlocks() const;
    // Values a reader found outside the range their editor allows (or not a number) and replaced
    // with the default or the nearest bound (see storedvalue.h); each counted once, with the
    // names of the first few distinct fields kept for the report; reset by open.
    void countCorrectedValue(const char* field);
    uint64_t correctedValues() const;
    std::vector<std::string> correctedFields() const;
    // An object whose counts lie beyond what its domain allows (more attributes than a universe
    // has channels, ...) is refused by its reader: the innermost open block counts as skipped
    // and `reason` (a fixed text, translated by the loader) is kept for the report; the values
    // corrected inside that block are no longer counted (nor their fields named, unless met
    // before it). Reset by open.
    void refuseBlock(const char* reason);
    std::vector<std::string> refusalReasons() const;
    bool isReading() const;
    bool isWriting() const;

    // Primitives, little-endian; enciphered when the container is.
    void writeByte(uint8_t v);
    void writeInt8(int8_t v);
    void writeBool(bool v);
    void writeInt16(int16_t v);
    void writeUInt16(uint16_t v);
    void writeInt32(int32_t v);
    void writeUInt32(uint32_t v);
    void writeInt64(int64_t v);
    void writeUInt64(uint64_t v);
    void writeFloat(float v);
    void writeDouble(double v);
    void writeString(const std::string& s);
    void writeCString(const char* s);
    void writeColor(uint32_t argb);
    void writeRGB(uint32_t argb);
    void writeBytes(const void* data, size_t n);
    void writeUInt32List(const std::vector<uint32_t>& list);

    uint8_t readByte();
    int8_t readInt8();
    bool readBool();
    int16_t readInt16();
    uint16_t readUInt16();
    int32_t readInt32();
    uint32_t readUInt32();
    int64_t readInt64();
    uint64_t readUInt64();
    float readFloat();
    double readDouble();
    std::string readString();
    uint32_t readColor();
    uint32_t readRGB();  // opaque: alpha 0xFF
    // Reads n bytes; past the end of the data the rest is zero and failed() is set.
    size_t readBytes(void* buffer, size_t n);
    std::vector<uint32_t> readUInt32List();

    // Prints the block tree from the current position on standard output (a debugging aid; the
    // reader's own remarks go to the log). Answers 0.
    int dump();

    // Lets the keystream use the processor's AES instructions where present (the default);
    // refusing gives the same bytes on the table path. Applies from the next create or open.
    void allowHardwareCipher(bool allow);

    // Test hook: any write that would make an output of this object (file or buffer, header
    // included) longer than `bytes` fails as a real write error would. Stays armed; may be
    // set before or after create.
    void injectWriteFailureAfter(uint64_t bytes);

    // Test hook: the `index`-th double, float or int64 read since the last open (0 the first)
    // answers `value` (for an int64 the nearest one, not a number as the lowest) instead of what
    // the data holds, as a hand-edited file would; storedNumbersRead() counts those reads. Stays
    // armed across opens.
    void replaceStoredNumber(uint64_t index, double value);
    uint64_t storedNumbersRead() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// A file name as the operating system takes it (the locale's encoding of the path).
std::string nativePath(const QString& path);

// 32 bytes of identity from the clock through the cipher; never the same twice in one process.
void makeUniqueId(uint8_t out[32]);

// Length-prefixed strings of foreign formats, on plain byte streams (never enciphered).
void writeArchiveString(std::string& stream, const std::string& text, bool unicode = false);
// Reads from `data` at `pos` (advanced); false when the data ends before the string does.
bool readArchiveString(const std::string& data, size_t& pos, std::string& text);

}  // namespace KX
