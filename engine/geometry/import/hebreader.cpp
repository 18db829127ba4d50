/*
 * Turns the bytes of a HEB file into frames of open vector paths and adds them to an animation.
 * importHEB reads the stream, parseHeb walks the bytes front to back (header, record table, frame
 * blocks, trailer), and hebFrameFromRecords splits a frame's records into runs of lit points.
 * parseHeb returns at the first mismatch with valid still false and the frames gathered so far.
 * importHEB adds those frames too, so its result tells whether the structure held to the end, not
 * whether anything was added.
 */
#include "engine/geometry/import/hebreader.h"

#include "engine/model/container/bytereader.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/import/importsupport.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"

#include <QtGlobal>

#include <cstdio>
#include <istream>

namespace KX {

namespace {

constexpr uint32_t Black = 0xFF000000u;
constexpr uint64_t MaxFrames = 100000;
constexpr uint64_t MaxRecords = 100000;
constexpr size_t RecordSize = 9;

// A block head is 10 little-endian bytes: a 16-bit 1, the expected 32-bit value and a 32-bit 0.
// Too few bytes left count as a mismatch.
bool blockHead(ByteReader& in, uint32_t value)
{
    const uint8_t* p = in.take(10);
    return p && loadU16le(p) == 1 && loadU32le(p + 2) == value && loadU32le(p + 6) == 0;
}

} // namespace

// A lit record extends the open run; an unlit one ends it and leaves its position as the start of
// the next. Unlit (0,0), lit (10,0), lit (20,0) give one path of three nodes, the first black on
// its incoming side. A node's colourOut is known only when the next lit point arrives, so the last
// node of a run keeps black.
HebFrameRecord hebFrameFromRecords(const uint8_t* records, uint64_t count,
                                   const std::vector<uint32_t>& palette)
{
    HebFrameRecord frame;
    std::vector<ImportNode> open;
    int16_t previousX = 0, previousY = 0;
    auto closeRun = [&] {
        if (!open.empty())
            frame.paths.push_back(std::move(open));
        // A moved-from vector has unspecified content; clearing it makes sure the next run starts
        // empty.
        open.clear();
    };
    for (uint64_t i = 0; i < count; ++i) {
        const uint8_t* r = records + i * RecordSize;
        const int16_t x = loadI16le(r);
        const int16_t y = loadI16le(r + 2);
        const uint32_t c = loadU32le(r + 4);
        const uint8_t s = r[8];
        if (c >= 4096)
            std::printf("nonzero color x : %d y: %d, c %d, s %d\n", x, y, static_cast<int>(c), s);
        // The low 12 bits pick the colour, wrapped to the palette size: with 256 entries, 300
        // gives entry 44. An empty palette makes every record unlit, so the frame gets no paths.
        const uint32_t g = palette.empty() ? Black : palette[(c & 0xFFF) % palette.size()];
        const bool lit = c != 0 && (g & 0x00FFFFFFu) != 0;
        if (!lit) {
            closeRun();
            previousX = x;
            previousY = y;
            continue;
        }
        // A run that starts where the position already is gets no lead-in node, which would only
        // add a segment of zero length.
        if (open.empty() && (previousX != x || previousY != y)) {
            ImportNode first;
            first.x = previousX;
            first.y = previousY;
            first.accentColour = Black;
            open.push_back(first);
        }
        if (!open.empty())
            open.back().colourOut = g;
        ImportNode node;
        node.x = x;
        node.y = y;
        node.colourIn = g;
        node.colourOut = Black;
        node.accentIntensity = s;
        node.accentColour = s != 0 ? g : Black;
        open.push_back(node);
    }
    closeRun();
    return frame;
}

HebFileRecord parseHeb(const std::string& bytes, const std::vector<uint32_t>& palette)
{
    HebFileRecord file;
    ByteReader in(bytes);
    uint8_t version;
    uint32_t n;
    if (!in.u8(version) || (version > 11 && !in.skip(2)) || !in.u32le(n))
        return file;
    // Added in 64 bits: n = 0xFFFFFFFF would wrap to 0 in 32 bits and pass the limit.
    const uint64_t frameCount = uint64_t(n) + 1;
    if (frameCount > MaxFrames || !in.fits(frameCount, 4))
        return file;
    const uint8_t* table = in.take(frameCount * 4);
    // Each frame's block head must carry T + 1 and at most 100000 records; a table entry that
    // cannot meet both refuses the file before anything is read.
    for (uint64_t i = 0; i < frameCount; ++i) {
        if (uint64_t(loadU32le(table + 4 * i)) + 1 > MaxRecords)
            return file;
    }
    if (!blockHead(in, static_cast<uint32_t>(frameCount)))
        return file;
    for (uint64_t i = 0; i < frameCount; ++i) {
        // At least 1 even for a table entry of 0, so records - 1 below cannot wrap; such a frame
        // is kept without paths.
        const uint64_t records = uint64_t(loadU32le(table + 4 * i)) + 1;
        if (!blockHead(in, static_cast<uint32_t>(records)) || !in.fits(records, RecordSize))
            return file;
        const uint8_t* p = in.take(records * RecordSize);
        // The first record of every frame is not a point.
        file.frames.push_back(hebFrameFromRecords(p + RecordSize, records - 1, palette));
    }
    if (!blockHead(in, 401))
        return file;
    // Made before take() moves the main reader on, so offsets in this one count from the start of
    // the trailer.
    ByteReader trailerIn(in.here(), in.left());
    const uint8_t* trailer = in.take(HebTrailerSize);
    if (!trailer)
        return file;
    // Three neighbouring doubles must be zero: -0.0 passes, NaN refuses the file.
    for (size_t offset : {size_t(2400), size_t(2408), size_t(2416)}) {
        double v;
        trailerIn.seek(offset);
        trailerIn.f64le(v);
        if (v != 0.0)
            return file;
    }
    file.trailer.assign(reinterpret_cast<const char*>(trailer), HebTrailerSize);
    file.valid = true;
    return file;
}

bool importHEB(std::istream& in, Sequence& animation, const std::vector<uint32_t>& palette,
               std::string* settings)
{
    std::string bytes;
    readStreamBytes(in, bytes);
    const HebFileRecord file = parseHeb(bytes, palette);
    Layers* layers = animation.layers();
    Frames* frames = animation.frames();
    if (!layers || !frames)
        return false;
    // A file refused before its first frame changes nothing.
    if (file.frames.empty() && !file.valid)
        return false;

    // Done before the lookup by id, so the default layer cannot be the one found there. The loop
    // ends right after the deletion, as the child list has changed.
    for (ShowFileItem* child : layers->children()) {
        if (dynamic_cast<Layer*>(child) && child->name() == Layers::defaultLayerName()) {
            layers->deleteChild(child);
            break;
        }
    }
    Layer* layer = layerWithId(*layers, 0);
    if (!layer)
        layer = appendLayer(*layers, 100, importName(QT_TRANSLATE_NOOP("KX::Import", "HEB default layer")));

    std::vector<ShowFileItem*> list;
    list.reserve(file.frames.size());
    for (const HebFrameRecord& record : file.frames) {
        auto* frame = new Frame;
        for (const std::vector<ImportNode>& nodes : record.paths)
            appendVectorObject(*frame, layer, pathFromNodes(nodes, 0));
        list.push_back(frame);
    }
    frames->appendChildren(list);
    if (file.valid && settings)
        *settings = file.trailer;
    return file.valid;
}

} // namespace KX
