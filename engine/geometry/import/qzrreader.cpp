/*
 * Reads curve files that start with the QZR2 mark and adds their frames to an animation. parseQzr
 * walks frames, curves and node records and yields plain data, with coordinates already mapped to
 * the frame's range; importQZR then turns each curve into a path and a vector object. Nothing in
 * the animation changes unless the mark was found and both its layers and frames exist. A file cut
 * short still gives what was read before the cut.
 */
#include "engine/geometry/import/qzrreader.h"

#include "engine/model/container/bytereader.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/import/importsupport.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"

#include <QtGlobal>

#include <cmath>
#include <cstring>
#include <istream>

namespace KX {

namespace {

constexpr uint32_t Black = 0xFF000000u;
constexpr size_t NodeSize = 43;
constexpr int32_t HandleFlag = 8;
// Far outside any frame, yet small enough for every later conversion to stay defined.
constexpr double CoordinateLimit = 1.0e7;

float floatAt(const uint8_t* p)
{
    // Copying the bits avoids an unaligned read, as the 43-byte records put floats at odd
    // addresses.
    const uint32_t bits = loadU32le(p);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// The value within +-CoordinateLimit; not a number or infinite gives 0.
double boundedCoordinate(double v)
{
    // Tested first because fmin and fmax ignore a NaN operand and would turn it into the upper
    // limit.
    if (!std::isfinite(v))
        return 0.0;
    return std::fmax(-CoordinateLimit, std::fmin(CoordinateLimit, v));
}

double mapX(float x)
{
    // Maps 4096 to -32768 and 12287 to 32767.
    return boundedCoordinate((double(x) - 4096.0) * 65535.0 / 8191.0 - 32768.0);
}
double mapY(float y)
{
    // The same scale with the axis flipped: 4096 gives 32767 and 12287 gives -32768.
    return boundedCoordinate(32767.0 - (double(y) - 4096.0) * 65535.0 / 8191.0);
}

ImportNode handleAt(const uint8_t* xy)
{
    ImportNode h;
    h.x = mapX(floatAt(xy));
    h.y = mapY(floatAt(xy + 4));
    h.flags = HandleFlag;
    return h;
}

// One curve; false when the bytes ended inside it.
bool readCurve(ByteReader& in, QzrCurveRecord& curve, bool& any)
{
    uint8_t closed;
    uint32_t count;
    any = false;
    if (!in.u8(closed) || !in.u32le(count))
        return false;
    curve.closed = closed != 0;
    if (count == 0)
        return true;
    // Caps the stored count by the bytes present, so a false count cannot cause a huge
    // reservation.
    const uint64_t whole = std::min<uint64_t>(count, in.left() / NodeSize);
    const uint8_t* records = in.take(whole * NodeSize);
    curve.nodes.reserve(static_cast<size_t>(whole));
    uint32_t previousKeep = 0, previousCurve = 0;
    const uint8_t* previous = nullptr;
    uint32_t previousColourOut = Black;
    for (uint64_t i = 0; i < whole; ++i) {
        const uint8_t* r = records + i * NodeSize;
        const uint32_t keep = loadU32le(r + 3);
        const uint32_t accent = loadU32le(r + 7);
        const uint32_t curveFlag = loadU32le(r + 15);
        // The kind of a segment is stored with the node it starts from, so the handles are added
        // when its end node is reached: first the outgoing handle of the previous record, then the
        // incoming one of this record. The first record never gets here, so previous is set.
        if (previousCurve >= 2) {
            curve.nodes.push_back(handleAt(previous + 35));
            curve.nodes.push_back(handleAt(r + 19));
        }
        const uint32_t f =
            Black | (static_cast<uint32_t>(r[0]) << 16) | (static_cast<uint32_t>(r[1]) << 8) | r[2];
        ImportNode anchor;
        anchor.x = mapX(floatAt(r + 27));
        anchor.y = mapY(floatAt(r + 31));
        // A keep value of 1 on the previous node carries its colour along the whole segment. A red
        // node with keep 1 followed by a blue one gives the blue node colourIn red and colourOut
        // blue; otherwise both are blue.
        anchor.colourIn = previousKeep == 1 ? previousColourOut : f;
        anchor.colourOut = f;
        // The stored accent is one above the intensity: 5 gives 4, while 0 and 1 both mean no
        // accent.
        if (accent > 1) {
            anchor.accentIntensity = static_cast<float>(accent - 1);
            anchor.accentColour = f;
        } else {
            anchor.accentColour = Black;
        }
        curve.nodes.push_back(anchor);
        previousKeep = keep;
        previousCurve = curveFlag;
        previousColourOut = anchor.colourOut;
        previous = r;
    }
    // The closing segment runs from the last node to the first, so the last node's keep value acts
    // on the first one. Both ends of the list are anchors, since handles are added only between
    // two anchors.
    if (curve.closed && !curve.nodes.empty() && previousKeep == 1)
        curve.nodes.front().colourIn = curve.nodes.back().colourOut;
    any = !curve.nodes.empty();
    return whole == count;
}

} // namespace

QzrFileRecord parseQzr(const std::string& bytes)
{
    QzrFileRecord file;
    ByteReader in(bytes);
    const uint8_t* magic = in.take(4);
    if (!magic || std::memcmp(magic, "QZR2", 4) != 0)
        return file;
    file.hasMagic = true;
    uint32_t frameCount;
    if (!in.skip(4) || !in.u32le(frameCount))
        return file;
    for (uint32_t f = 0; f < frameCount && !in.atEnd(); ++f) {
        file.frames.emplace_back();
        QzrFrameRecord& frame = file.frames.back();
        uint32_t curves;
        if (!in.u32le(curves))
            return file;
        // No end check is needed here: readCurve fails as soon as the bytes run out, which ends
        // even a very large count.
        for (uint32_t c = 0; c < curves; ++c) {
            QzrCurveRecord curve;
            bool any = false;
            const bool whole = readCurve(in, curve, any);
            // Tested before whole, so that a curve cut short keeps the nodes it has.
            if (any)
                frame.curves.push_back(std::move(curve));
            if (!whole)
                return file;
        }
    }
    return file;
}

void importQZR(std::istream& in, Sequence& animation)
{
    std::string bytes;
    readStreamBytes(in, bytes);
    const QzrFileRecord file = parseQzr(bytes);
    Layers* layers = animation.layers();
    Frames* frames = animation.frames();
    if (!file.hasMagic || !layers || !frames)
        return;
    // All frames share this one layer, and an existing layer with id 100 is reused.
    Layer* layer = layerWithId(*layers, 100);
    if (!layer)
        layer = appendLayer(*layers, 100, importName(QT_TRANSLATE_NOOP("KX::Import", "Imported Curves 0")));

    std::vector<ShowFileItem*> list;
    list.reserve(file.frames.size());
    for (const QzrFrameRecord& record : file.frames) {
        auto* frame = new Frame;
        for (const QzrCurveRecord& curve : record.curves) {
            std::unique_ptr<Path> path = pathFromNodes(curve.nodes, curve.closed ? Path::Closed : 0);
            // The path is named before it is moved into the object, as the pointer is empty
            // afterwards.
            path->setName(importName(QT_TRANSLATE_NOOP("KX::Import", "Curve")));
            VectorObject* object = appendVectorObject(*frame, layer, std::move(path));
            object->setName(importName(QT_TRANSLATE_NOOP("KX::Import", "Curve Object")));
        }
        list.push_back(frame);
    }
    frames->appendChildren(list);
}

} // namespace KX
