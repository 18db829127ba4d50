/*
 * Decodes an ILDA file into a palette and a list of point frames, then builds layers and frames of
 * an animation from them. parseIlda looks for the next "ILDA" mark, reads the format code after it
 * and handles the section, until the data ends or a section is cut short. Two pieces of state pass
 * from section to section: the current palette, which stays until replaced, and a pending colour
 * table, which serves just the next frame. importILDA does the object work afterwards, so parsing
 * needs no animation.
 */
#include "engine/geometry/import/ildareader.h"

#include "engine/model/container/bytereader.h"
#include "engine/geometry/frames/defaultpalettes.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/import/importsupport.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/layers.h"
#include "engine/model/typeids.h"

#include <QtGlobal>

#include <cstring>
#include <istream>

namespace KX {

namespace {

constexpr uint32_t Black = 0xFF000000u;

uint32_t rgbAt(const uint8_t* p)
{
    return Black | (static_cast<uint32_t>(p[0]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[2];
}

// The field is 8 bytes and need not end in a zero, so the length is bounded by hand. Trailing
// blanks are cut: "AB" followed by six spaces gives "AB", and a field of spaces gives an empty
// name.
std::string frameName(const uint8_t* field)
{
    size_t n = 0;
    while (n < 8 && field[n] != 0)
        ++n;
    while (n > 0 &&
           (field[n - 1] == ' ' || field[n - 1] == '\t' || field[n - 1] == '\r' || field[n - 1] == '\n'))
        --n;
    return std::string(reinterpret_cast<const char*>(field), n);
}

// Adds one point to a points-only path: a repeat of the last node's place and colour counts
// in its accentIntensity instead of making a node.
void addPoint(std::vector<ImportNode>& nodes, int16_t x, int16_t y, int16_t z, uint32_t colour)
{
    if (!nodes.empty()) {
        ImportNode& last = nodes.back();
        const double dx = x - last.x, dy = y - last.y, dz = z - last.z;
        // Coordinates are whole numbers, so a squared distance below 1 means the very same place.
        // The count starts at 0: three equal points in a row make one node with accentIntensity 2.
        if (dx * dx + dy * dy + dz * dz < 1.0 && last.colourIn == colour) {
            last.accentIntensity += 1.0f;
            return;
        }
    }
    ImportNode node;
    node.x = x;
    node.y = y;
    node.z = z;
    node.colourIn = colour;
    node.colourOut = colour;
    nodes.push_back(node);
}

// Advances to the next "ILDA" at or after the reader's position; false when there is none.
bool findMagic(ByteReader& in)
{
    const uint8_t* base = in.data();
    size_t pos = in.pos();
    const size_t size = in.size();
    while (size - pos >= 4) {
        // The last 3 bytes are left out of the search, because an 'I' there has no room for the
        // full mark. With 10 bytes left, the first 7 are searched, which also keeps the memcmp
        // inside the data.
        const void* hit = std::memchr(base + pos, 'I', size - pos - 3);
        if (!hit)
            return false;
        pos = static_cast<size_t>(static_cast<const uint8_t*>(hit) - base);
        if (std::memcmp(base + pos, "ILDA", 4) == 0) {
            in.seek(pos);
            return true;
        }
        ++pos;
    }
    return false;
}

} // namespace

// The palette in force when a frame is read colours its points, so the order of sections matters.
// Each pass of the loop either stops or takes at least the 8 bytes of mark and code, so it ends on
// any input.
IldaFileRecord parseIlda(const std::string& bytes)
{
    IldaFileRecord file;
    file.paletteName = ildaDefaultPalette().name;
    file.palette = ildaDefaultPalette().colours;

    ByteReader in(bytes);
    std::vector<uint32_t> table; // the pending colour table
    bool tablePending = false;

    for (;;) {
        // The size is tested again after the search, since the mark found may lie too close to the
        // end to have a format code behind it.
        if (in.left() < 8 || !findMagic(in) || in.left() < 8)
            break;
        const uint8_t* head = in.take(8);
        const uint32_t code = loadU32be(head + 4);

        if (code > 5) {
            uint32_t length;
            if (!in.u32be(length) || !in.skip(length))
                break;
            continue;
        }

        if (code == 3) {
            const uint8_t* counts = in.take(8);
            if (!counts)
                break;
            const uint32_t n = loadU32be(counts + 4);
            if (n == 0)
                break;
            // In the long form these four count bytes belong to header text. Four spaces there
            // read as 538976288 colours, which an ordinary file cannot hold, and that selects the
            // other reading.
            if (in.fits(n, 3)) {
                const uint8_t* p = in.take(uint64_t(n) * 3);
                table.assign(n, 0);
                for (uint32_t i = 0; i < n; ++i)
                    table[i] = rgbAt(p + 3 * i);
                tablePending = true;
                continue;
            }
            // Some writers give the colour table a full 32-byte frame header with the count at
            // bytes 24-25; read it that way when the short form cannot fit the file.
            const uint8_t* rest = in.take(16);
            if (!rest)
                break;
            // 8 bytes of mark and code and 8 of counts are already taken, so offset 8 here is byte
            // 24 of the section.
            const uint16_t count = loadU16be(rest + 8);
            const uint8_t* p = in.take(uint64_t(count) * 3);
            if (!p)
                break;
            table.assign(count, 0);
            for (uint32_t i = 0; i < count; ++i)
                table[i] = rgbAt(p + 3 * i);
            tablePending = true;
            continue;
        }

        // The rest of the 32-byte header. It follows head directly in the same buffer, which is
        // why head + 8 can be used for the name below.
        const uint8_t* header = in.take(24);
        if (!header)
            break;
        const uint16_t records = loadU16be(header + 16);
        const uint8_t projector = header[22];

        if (code == 2) {
            const uint64_t length = uint64_t(records) * 3;
            // Only a palette for projector 0 replaces the current one; others are stepped over by
            // their length.
            if (projector != 0) {
                if (!in.skip(length))
                    break;
                continue;
            }
            // A cut palette keeps the colours that are whole and ends the reading. A count of 0
            // empties the palette, and later indexed points then come out black unless a colour
            // table covers them.
            const uint64_t whole = std::min<uint64_t>(records, in.left() / 3);
            const uint8_t* p = in.take(whole * 3);
            file.paletteName.clear();
            file.palette.assign(whole, 0);
            for (uint64_t i = 0; i < whole; ++i)
                file.palette[i] = rgbAt(p + 3 * i);
            if (whole < records)
                break;
            continue;
        }

        // Frame sections 0, 1, 4, 5. Zero records is the end-of-file header.
        if (records == 0)
            break;
        const bool is3D = code == 0 || code == 4;
        const bool trueColour = code == 4 || code == 5;
        // Position (6 bytes in 3D, 4 in 2D), one status byte, then a 1-byte index or 3 colour
        // bytes: 8, 6, 10 and 8 bytes for codes 0, 1, 4 and 5.
        const size_t recordSize = code == 0 ? 8 : code == 1 ? 6 : code == 4 ? 10 : 8;
        // A section cut short by the end of the file gives the records it holds whole.
        const uint64_t whole = std::min<uint64_t>(records, in.left() / recordSize);
        const uint8_t* p = in.take(whole * recordSize);

        IldaFrameRecord frame;
        frame.name = frameName(head + 8);
        frame.projector = projector;
        frame.nodes.reserve(static_cast<size_t>(whole));
        for (uint64_t i = 0; i < whole; ++i) {
            const uint8_t* r = p + i * recordSize;
            const int16_t x = loadI16be(r);
            const int16_t y = loadI16be(r + 2);
            const int16_t z = is3D ? loadI16be(r + 4) : int16_t(0);
            const uint8_t* tail = r + (is3D ? 6 : 4);
            const uint8_t status = tail[0];
            uint32_t colour;
            // Bit 0x40 marks a blanked point, which is black whatever colour it carries.
            if (status & 0x40) {
                colour = Black;
            } else if (trueColour) {
                // The colour bytes are stored blue, green, red.
                colour = Black | (static_cast<uint32_t>(tail[3]) << 16) |
                         (static_cast<uint32_t>(tail[2]) << 8) | tail[1];
            } else {
                // The index wraps to the palette size: 70 in a palette of 64 gives entry 6. A
                // pending table overrides this by the point's place in the frame, not by its
                // index; points past the table's end keep the palette colour.
                colour = file.palette.empty() ? Black : file.palette[tail[1] % file.palette.size()];
                if (tablePending && i < table.size())
                    colour = table[i];
            }
            addPoint(frame.nodes, x, y, z, colour);
            // Bit 0x80 marks the last point, which is still added. The section's bytes were taken
            // as a block, so the reader already stands behind any records left over.
            if (status & 0x80)
                break;
        }
        file.frames.push_back(std::move(frame));
        // Dropped after any frame, even a true-colour one that made no use of it.
        tablePending = false;
        table.clear();
        if (whole < records)
            break;
    }
    return file;
}

int importILDA(std::istream& in, Sequence& animation)
{
    std::string bytes;
    readStreamBytes(in, bytes);
    const IldaFileRecord file = parseIlda(bytes);

    // Filled before the check for layers and frames, so the palette changes even when that check
    // ends the import.
    if (ShowFileItem* palette = animation.firstChildOfType(TypeId::ColorPalette))
        fillPaletteItem(*palette, file.paletteName, file.palette);
    Layers* layers = animation.layers();
    Frames* frames = animation.frames();
    if (!layers || !frames)
        return 0;
    layers->clearChildren();

    std::vector<ShowFileItem*> newFrames;
    newFrames.reserve(file.frames.size());
    for (const IldaFrameRecord& record : file.frames) {
        // Looked up per frame, so frames for projectors 0, 1, 0 share two layers, created in the
        // order the projectors first appear.
        Layer* layer = layerWithId(*layers, record.projector);
        if (!layer) {
            layer = appendLayer(*layers, record.projector,
                                importName(QT_TRANSLATE_NOOP("KX::Import", "Projector %1"),
                                           std::to_string(record.projector)));
        }
        auto* frame = new Frame;
        // A frame without points is still added, just without an object, which keeps the frame
        // count and order of the file.
        if (!record.nodes.empty())
            appendVectorObject(*frame, layer, pathFromNodes(record.nodes, Path::PointsOnly));
        frame->setName(record.name);
        newFrames.push_back(frame);
    }
    frames->appendChildren(newFrames);
    return 0;
}

} // namespace KX
