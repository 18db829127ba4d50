/*
 * Moves a whole show between memory and a block container, which is either a file or a byte
 * string. Both readers open a container and hand it to one shared routine, which insists on a show
 * as the first block, lets the show read itself and collects the container's findings before
 * closing it. Both writers create the container, let the show write itself and learn from the
 * closing call whether that worked.
 */
#include "engine/model/composition/compositionfile.h"

#include "engine/model/container/blockfile.h"
#include "engine/model/show.h"
#include "engine/model/typeids.h"

#include <cstdio>
#include <fstream>
#include <utility>

namespace KX {

const char* const CompositionFile::Magic = "KXCO";
const char* const CompositionFile::Extension = ".kxc";

namespace {

std::string hexId(int id)
{
    char text[16];
    // Pads to six hex digits, so 0x1234 gives 0x001234; the longest result, ten characters and the
    // terminator, fits the 16 bytes.
    std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(id));
    return text;
}

// The container's header; anything after it is block data.
constexpr uint64_t kContainerHeaderSize = 132;

// Reads the show from an opened container of `size` bytes; the container is closed afterwards.
std::unique_ptr<Show> readOpened(BlockFile& file, uint64_t size, std::string& error, uint64_t* skippedBlocks,
                                 CompositionFile::Corrections* corrections)
{
    if (skippedBlocks)
        *skippedBlocks = 0;
    if (corrections)
        *corrections = CompositionFile::Corrections();
    const int id = file.nextBlock();
    if (id < 0) {
        // Without a first block, a container of up to 132 bytes counts as empty unless it reports
        // a failure itself; from 133 bytes on there is data that gave no block, which counts as
        // damage.
        const bool damaged = file.failed() || size > kContainerHeaderSize;
        file.close();
        error = damaged ? "the file is damaged: its first block does not fit in it"
                        : "the file holds no composition";
        return nullptr;
    }
    // Negative ids have already returned, so the cast cannot turn an error code into a type.
    if (static_cast<uint32_t>(id) != TypeId::Show) {
        file.close();
        error = "the file holds no composition (its first object has the type " + hexId(id) + ")";
        return nullptr;
    }
    std::unique_ptr<Show> show(new Show);
    show->read(file);
    file.leaveBlock();
    // The failure flag and both tallies have to be fetched before close(), which resets the
    // reading state.
    const bool damaged = file.failed();
    const uint64_t skipped = file.skippedBlocks();
    CompositionFile::Corrections corrected{file.correctedValues(), file.correctedFields()};
    file.close();
    // The partly read show is destroyed on this return, and both out parameters keep the cleared
    // values set at the top.
    if (damaged) {
        error = "the file is damaged: its data ends before the composition does";
        return nullptr;
    }
    error.clear();
    if (skippedBlocks)
        *skippedBlocks = skipped;
    if (corrections)
        *corrections = std::move(corrected);
    return show;
}

} // namespace

std::unique_ptr<Show> CompositionFile::read(const std::string& path, BlockFileKeyProvider* keys,
                                            std::string& error, uint64_t* skippedBlocks,
                                            Corrections* corrections)
{
    if (skippedBlocks)
        *skippedBlocks = 0;
    // Opening at the end makes tellg() give the file size.
    std::ifstream probe(path, std::ios::binary | std::ios::ate);
    if (!probe.is_open()) {
        error = "the file cannot be opened";
        return nullptr;
    }
    const std::streamoff end = probe.tellg();
    probe.close();
    BlockFile file;
    if (file.open(path, std::string(), keys) != 1) {
        error = "the file is no document of this program, or its header is damaged";
        return nullptr;
    }
    // A failed tellg() gives -1, passed on as size 0, so then failed() alone tells damage from an
    // empty container.
    return readOpened(file, end > 0 ? static_cast<uint64_t>(end) : 0, error, skippedBlocks, corrections);
}

std::unique_ptr<Show> CompositionFile::readBytes(const std::string& bytes, BlockFileKeyProvider* keys,
                                                 std::string& error, uint64_t* skippedBlocks,
                                            Corrections* corrections)
{
    if (skippedBlocks)
        *skippedBlocks = 0;
    BlockFile file;
    if (file.openBuffer(bytes, std::string(), keys) != 0) {
        error = "the data is no document of this program, or its header is damaged";
        return nullptr;
    }
    return readOpened(file, bytes.size(), error, skippedBlocks, corrections);
}

int CompositionFile::write(const Show& show, const std::string& path, BlockFileKeyProvider* keys,
                           std::string& error, BlockFile* container)
{
    BlockFile own;
    BlockFile& file = container ? *container : own;
    const int created = file.create(path, Magic, keys);
    if (created < 0) {
        error = created == -1   ? "the document key was refused"
                : created == -2 ? "the file cannot be opened for writing"
                                : "the file header cannot be written";
        return created;
    }
    show.write(file);
    // A write that failed inside show.write() is remembered by the container and comes out here as
    // a nonzero result, without a commit.
    if (file.close() != 0) {
        error = "the file could not be written completely; the previous file is kept";
        return -4;
    }
    error.clear();
    return 0;
}

std::string CompositionFile::writeBytes(const Show& show, BlockFileKeyProvider* keys)
{
    BlockFile file;
    std::string bytes;
    // Success is 1 here, unlike create(): 0 is a failed header and -1 a refused key, and both
    // yield an empty string.
    if (file.createBuffer(Magic, keys) != 1)
        return bytes;
    show.write(file);
    if (file.closeBuffer(bytes) != 0)
        bytes.clear();
    return bytes;
}

} // namespace KX
