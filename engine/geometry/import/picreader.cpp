/*
 * Decodes the point records of PIC, CAT and ANI data into one common point form and builds vector
 * objects from them. The parse functions work on the whole file's bytes and touch no animation.
 * catPointRuns then cuts each point list at its dark points and part changes, and
 * catPointsToObjects makes one open path per run on the layer of its part. The record decoders
 * turn a blanked point black, and black is the one sign of an unlit point that the later steps
 * look at.
 */
#include "engine/geometry/import/picreader.h"

#include "engine/model/container/bytereader.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/import/importsupport.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"

#include <QtGlobal>

#include <istream>

namespace KX {

namespace {

constexpr uint32_t Black = 0xFF000000u;
constexpr int BlankBit = 0x40;
constexpr unsigned MaxCatSections = 32768;

uint32_t indexedColour(const std::vector<uint32_t>& palette, unsigned index)
{
    // The index wraps round, so index 20 in a palette of 16 gives entry 4. An empty palette gives
    // black, which makes the point unlit.
    return palette.empty() ? Black : palette[index % palette.size()];
}

// Record A: 11 bytes little-endian, true colour.
CatPoint recordA(const uint8_t* r)
{
    CatPoint p;
    p.x = loadI16le(r);
    // The complement is -1 - y, which flips the axis without leaving the 16-bit range: 32767
    // becomes -32768 and -32768 becomes 32767, where a plain negation would give 32768.
    p.y = ~static_cast<int32_t>(loadI16le(r + 2));
    p.z = loadI16le(r + 4);
    p.flags = r[7];
    // Blanking is folded into the colour here, because CatPoint has no flag of its own for it.
    p.colour = (r[6] & BlankBit)
                   ? Black
                   : Black | (static_cast<uint32_t>(r[8]) << 16) | (static_cast<uint32_t>(r[9]) << 8) | r[10];
    return p;
}

// Record C: 8 bytes little-endian, indexed.
CatPoint recordC(const uint8_t* r, const std::vector<uint32_t>& palette)
{
    CatPoint p;
    p.x = loadI16le(r);
    p.y = ~static_cast<int32_t>(loadI16le(r + 2));
    p.z = loadI16le(r + 4);
    const uint16_t c = loadU16le(r + 6);
    // The high byte of c lands one bit up, and the mask drops bit 7 of c, which would otherwise
    // become bit 0. With c = 0x0803 the flags are 0x10, so the part is 1, and the colour index is
    // 3.
    p.flags = (c >> 7) & 0x1FE;
    p.colour = (c & BlankBit) ? Black : indexedColour(palette, c & 0x3F);
    return p;
}

// Record D: 8 bytes little-endian, true colour, flat.
CatPoint recordD(const uint8_t* r)
{
    CatPoint p;
    p.x = loadI16le(r);
    p.y = ~static_cast<int32_t>(loadI16le(r + 2));
    p.z = 0;
    // Shifted by one like the flags of record C, so a stored 0x08 gives 0x10, which is part 1.
    // This layout has no blank bit; a point is unlit only when its colour bytes are all zero.
    p.flags = static_cast<int32_t>(r[4]) << 1;
    p.colour = Black | (static_cast<uint32_t>(r[5]) << 16) | (static_cast<uint32_t>(r[6]) << 8) | r[7];
    return p;
}

// Reads up to count records of one layout; false when the bytes ended first.
template <class Decode>
bool readRecords(ByteReader& in, uint64_t count, size_t size, std::vector<CatPoint>& points, Decode decode)
{
    // The count comes from the file, so it is capped by the bytes left before anything is
    // reserved. A count of 10 with 25 bytes left and 11-byte records decodes 2 points and returns
    // false.
    const uint64_t whole = std::min<uint64_t>(count, in.left() / size);
    const uint8_t* p = in.take(whole * size);
    points.reserve(points.size() + static_cast<size_t>(whole));
    for (uint64_t i = 0; i < whole; ++i)
        points.push_back(decode(p + i * size));
    return whole == count;
}

} // namespace

CatFrameRecord parsePic(const std::string& bytes, const std::vector<uint32_t>& palette)
{
    CatFrameRecord frame;
    ByteReader in(bytes);
    const uint8_t* h = in.take(14);
    if (!h)
        return frame;
    const uint16_t format = loadU16be(h);
    const uint16_t count = loadU16be(h + 6);
    // Two big-endian words, the low one first: the bytes 00 10 00 00 mean 16 bytes to skip between
    // the header and the records.
    const uint32_t skipped =
        static_cast<uint32_t>(loadU16be(h + 10)) | (static_cast<uint32_t>(loadU16be(h + 12)) << 16);
    if (!in.skip(skipped))
        return frame;
    if (format == 0x0400) {
        readRecords(in, count, 11, frame.points, recordA);
        return frame;
    }
    // Record B: the colour comes from the status byte of the record before; the first is blank.
    uint8_t previousStatus = BlankBit;
    // The lambda carries the status from one record to the next, so the records must be decoded in
    // file order. Unlike the other layouts, this one is big-endian and keeps y as stored.
    readRecords(in, count, 8, frame.points, [&](const uint8_t* r) {
        CatPoint p;
        const uint8_t status = r[1];
        p.x = loadI16be(r + 2);
        p.y = loadI16be(r + 4);
        p.z = loadI16be(r + 6);
        p.flags = status;
        // With the statuses 0x03, 0x45, 0x01 the first point is black, the second takes palette
        // index 3, and the third is black because 0x45 has the blank bit.
        p.colour = (previousStatus & BlankBit) ? Black : indexedColour(palette, previousStatus & 0x3F);
        previousStatus = status;
        return p;
    });
    return frame;
}

CatFileRecord parseCat(const std::string& bytes, const std::vector<uint32_t>& palette)
{
    CatFileRecord file;
    ByteReader in(bytes);
    for (unsigned section = 0; section < MaxCatSections && !in.atEnd(); ++section) {
        uint8_t type;
        in.u8(type);
        if (type > 3)
            break;
        // The frame is added before the rest of its header is read, so a section cut short there
        // still leaves an empty frame.
        file.frames.emplace_back();
        std::vector<CatPoint>& points = file.frames.back().points;
        if ((type == 2 || type == 3) && !in.skip(4))
            break;
        uint16_t count;
        if (!in.u16le(count))
            break;
        bool whole = true;
        switch (type) {
        case 0:
            whole = readRecords(in, count, 8, points, [&](const uint8_t* r) { return recordC(r, palette); });
            break;
        case 1:
        case 2:
            whole = readRecords(in, count, 11, points, recordA);
            break;
        default:
            whole = readRecords(in, count, 8, points, recordD);
            break;
        }
        // After an incomplete section the reader no longer stands at the start of another one, so
        // parsing ends with the points read so far.
        if (!whole)
            break;
    }
    return file;
}

CatFileRecord parseAni(const std::string& bytes)
{
    CatFileRecord file;
    ByteReader in(bytes);
    uint32_t frameCount;
    if (!in.skip(4) || !in.u32le(frameCount))
        return file;
    // readArchiveString works on the bytes and a position, not on the reader. The position is
    // therefore taken from the reader before the strings and given back with seek after them.
    size_t pos = in.pos();
    std::string name, unused;
    if (!readArchiveString(bytes, pos, name))
        return file;
    // Stored at once, so the name survives even if the file ends before its first frame.
    file.name = name;
    file.hasName = true;
    if (!readArchiveString(bytes, pos, unused) || !in.seek(pos) || !in.skip(1))
        return file;
    for (uint32_t f = 0; f < frameCount && !in.atEnd(); ++f) {
        uint32_t count;
        if (!in.u32le(count))
            break;
        pos = in.pos();
        std::string frameName;
        if (!readArchiveString(bytes, pos, frameName) || !in.seek(pos))
            break;
        // Added only once the count and the name are read, so a frame header cut short leaves no
        // frame behind.
        file.frames.emplace_back();
        file.frames.back().name = frameName;
        if (!readRecords(in, count, 11, file.frames.back().points, recordA))
            break;
    }
    return file;
}

std::vector<CatRun> catPointRuns(const std::vector<CatPoint>& points)
{
    std::vector<CatRun> runs;
    if (points.size() < 2)
        return runs;
    CatRun* current = nullptr;
    // Starts at 1 because a segment needs a point before it; point 0 can only serve as the start
    // of a run.
    for (size_t i = 1; i < points.size(); ++i) {
        const CatPoint& p = points[i];
        if ((p.colour & 0x00FFFFFFu) == 0) {
            current = nullptr;
            continue;
        }
        const uint32_t part = (static_cast<uint32_t>(p.flags) >> 4) & 0xF;
        if (!current || part != current->part) {
            runs.emplace_back();
            // Taken again after each emplace_back, since growing the vector may move the runs.
            current = &runs.back();
            current->part = part;
            // The run begins at the point before, lit or not, because the beam draws from there to
            // p. For dark A, red B, red C the nodes are A, B, C. On a part change this also joins
            // the new run to the old one. If both points coincide, the extra node is left out and
            // a lone point becomes a run of one node.
            const CatPoint& before = points[i - 1];
            if (before.x != p.x || before.y != p.y || before.z != p.z) {
                ImportNode first;
                first.x = before.x;
                first.y = before.y;
                first.z = before.z;
                first.colourIn = first.colourOut = before.colour;
                current->nodes.push_back(first);
            }
        }
        // The segment's colour sits on both its ends, as colourOut of the node before and colourIn
        // of the new one.
        if (!current->nodes.empty())
            current->nodes.back().colourOut = p.colour;
        ImportNode node;
        node.x = p.x;
        node.y = p.y;
        node.z = p.z;
        node.colourIn = node.colourOut = p.colour;
        node.accentIntensity = static_cast<float>(p.flags & 0xF);
        node.accentColour = (p.flags & 0xF) ? p.colour : 0u;
        current->nodes.push_back(node);
    }
    return runs;
}

// --- Building the animation ---------------------------------------------------------------

Layer* catPartLayer(Sequence& animation, uint32_t part)
{
    if (part == 0xFFFFFFFFu)
        part = 0;
    // Keeps the id at 1100 or below and so bounds the loop that adds layers.
    if (part > 1000)
        part = 1000;
    Layers* layers = animation.layers();
    if (!layers)
        return nullptr;
    const int32_t id = static_cast<int32_t>(100 + part);
    if (Layer* layer = layerWithId(*layers, id))
        return layer;
    for (int32_t i = 100; i <= id; ++i) {
        if (!layerWithId(*layers, i))
            appendLayer(*layers, i,
                        importName(QT_TRANSLATE_NOOP("KX::Import", "CAT Part %1"), std::to_string(i - 100)));
    }
    return layerWithId(*layers, id);
}

void catPointsToObjects(Sequence& animation, Frame& frame, const std::vector<CatPoint>& points)
{
    for (const CatRun& run : catPointRuns(points))
        appendVectorObject(frame, catPartLayer(animation, run.part), pathFromNodes(run.nodes, 0));
}

void importPIC(std::istream& in, Sequence& animation, Frame& frame, const std::vector<uint32_t>& palette)
{
    std::string bytes;
    readStreamBytes(in, bytes);
    catPointsToObjects(animation, frame, parsePic(bytes, palette).points);
}

namespace {

void appendFrames(Sequence& animation, const CatFileRecord& file)
{
    // Checked before any frame is allocated, so none is made without a list to take it.
    Frames* frames = animation.frames();
    if (!frames)
        return;
    std::vector<ShowFileItem*> list;
    list.reserve(file.frames.size());
    for (const CatFrameRecord& record : file.frames) {
        auto* frame = new Frame;
        if (!record.name.empty())
            frame->setName(record.name);
        catPointsToObjects(animation, *frame, record.points);
        list.push_back(frame);
    }
    frames->appendChildren(list);
}

} // namespace

void importCAT(std::istream& in, Sequence& animation, const std::vector<uint32_t>& palette)
{
    std::string bytes;
    readStreamBytes(in, bytes);
    appendFrames(animation, parseCat(bytes, palette));
}

void importANI(std::istream& in, Sequence& animation)
{
    std::string bytes;
    readStreamBytes(in, bytes);
    const CatFileRecord file = parseAni(bytes);
    // hasName tells a stored but empty name from one that could not be read; in the latter case
    // the animation keeps its name.
    if (file.hasName)
        animation.setName(file.name);
    appendFrames(animation, file);
}

} // namespace KX
