/*
 * Builds a laser font from parsed stroke glyphs. It adds the em layer and the SPACING frame first,
 * then one frame per glyph with its strokes on the drawing layer and, where metrics are known, a
 * box on the em layer. readMlfFont parses a stream and passes the parser and its result to
 * fillMlfFont, which does the building.
 */
#include "engine/geometry/text/mlffontreader.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/text/lasertextutf8.h"
#include "engine/geometry/text/mlffontparser.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"

#include <istream>

namespace KX {

namespace {

// Stretches the 12-bit range to 16 bits: 4095 becomes 65535, so one font unit is about 16.004.
constexpr double kUnit = 65535.0 / 4095.0;
constexpr uint32_t kEmColour = 0xFFFF0000u;

// Adds the metrics box, from the origin to the given width and 32767 high. The layout measures
// this box instead of the strokes, so glyphs keep their relative heights.
VectorObject* addEmObject(Frame& frame, Layer* em, double width)
{
    auto* o = new VectorObject();
    o->setName("em");
    auto path = Path::fromBox(BoundingBox::fromCorners(Vector(0, 0), Vector(width, 32767)), kEmColour);
    path->setName("em");
    o->appendPath(std::move(path));
    frame.appendChild(o);
    o->setLayer(em);
    return o;
}

}  // namespace

bool fillMlfFont(const MlfFontParser& parsed, int parseResult, Sequence& font)
{
    // Checked before anything is added, so a rejected font leaves the animation untouched.
    if (parseResult == MlfFontParser::NotAFont || parseResult == MlfFontParser::TooLarge)
        return false;
    Layers* layers = font.layers();
    Frames* frames = font.frames();
    if (!layers || !frames)
        return false;
    auto* em = new Layer(0);
    em->setName("em");
    layers->appendChild(em);
    // The strokes go to the first layer. It differs from em only if the animation had a layer
    // before em was appended.
    Layer* drawing = dynamic_cast<Layer*>(layers->child(0));

    auto* spacing = new Frame();
    spacing->setName("SPACING");
    frames->appendChild(spacing);
    // The gap between glyphs is 256 font units, about 4097 here.
    addEmObject(*spacing, em, 256 * kUnit);

    for (const MlfGlyph& g : parsed.glyphs()) {
        // Named by the character's UTF-8, as the layout looks glyphs up (codes above 127 are
        // two bytes there).
        std::string name;
        if (g.code == ' ')
            name = "SPACE";
        else if (g.code == '#')
            name = "HASH";
        else
            name = toUtf8(std::string(1, static_cast<char>(g.code)));
        auto* frame = new Frame();
        frame->setName(name);
        frames->appendChild(frame);
        auto* strokes = new VectorObject();
        strokes->setName(frame->name());
        frame->appendChild(strokes);
        strokes->setLayer(drawing);
        strokes->beginBatch();
        for (const auto& stroke : g.strokes) {
            auto path = std::make_unique<Path>();
            PathNodeList nodes;
            nodes.reserve(stroke.size());
            for (const MlfPoint& p : stroke) {
                PathNode n;
                n.x = p.x * kUnit;
                // Turns y from down to up: 0 maps to 32767 and 4095 to -32768.
                n.y = 32767.0 - p.y * kUnit;
                n.colourIn = n.colourOut = 0xFFFFFFFFu;
                n.accentColour = 0;
                nodes.push_back(n);
            }
            if (nodes.size() == 1) {
                // A single point is an accent dot.
                nodes[0].accentColour = 0xFFFFFFFFu;
                nodes[0].accentIntensity = 1.0f;
            }
            path->setNodeList(nodes);
            strokes->appendPath(std::move(path));
        }
        strokes->endBatch();
        // Without metrics the glyph gets no em box, and the layout falls back to the extent of its
        // strokes.
        if (g.hasMetrics)
            addEmObject(*frame, em, g.advance * kUnit);
    }
    return parseResult == MlfFontParser::Ok;
}

bool readMlfFont(std::istream& in, Sequence& font)
{
    MlfFontParser parser;
    const auto result = parser.read(in);
    return fillMlfFont(parser, result, font);
}

}  // namespace KX
