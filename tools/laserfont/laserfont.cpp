// Writes the program's stroke font "Vantorel Simplex" as a laser font document: one frame per
// glyph (named by its character), strokes on a grid four units wide and six high, the metrics
// box of each glyph on the font's "em" layer.
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/defaultkeyprovider.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/modeltypes.h"

#include <cctype>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Stroke = std::vector<std::pair<double, double>>;

// One row of the font table, in grid units with y = 0 as the baseline. addGlyph scales it by
// kUnit, so a row never holds stored coordinates.
struct Glyph
{
    // Becomes the frame's name. A single capital letter also gets a second frame under its
    // lower-case name; a longer name such as "SPACE" is used whole, once.
    const char* name;
    // Each stroke becomes a path of its own, so no line is drawn from the end of one to the start
    // of the next. May be empty.
    std::vector<Stroke> strokes;
    // Right edge of the em box, set by hand and not measured from the strokes: "." has strokes
    // only at x = 0.5 but a width of 1.
    double width;
};

// Shared by "O", "Q" and "0". The first point is repeated at the end because addGlyph sets no
// closed flag on its paths.
const Stroke kO = {{1, 0}, {0, 1}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 1}, {3, 0}, {1, 0}};
// Shared by "P" and "R"; a change here alters both letters.
const Stroke kP = {{0, 0}, {0, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}, {0, 3}};

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. Its order is the order of the frames in the font.
const std::vector<Glyph>& glyphs()
{
    static const std::vector<Glyph> table = {
        {"A", {{{0, 0}, {2, 6}, {4, 0}}, {{1, 3}, {3, 3}}}, 4},
        {"B", {{{0, 0}, {0, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}, {0, 3}}, {{3, 3}, {4, 2}, {4, 1}, {3, 0}, {0, 0}}}, 4},
        {"C", {{{4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}, {3, 0}, {4, 1}}}, 4},
        {"D", {{{0, 0}, {0, 6}, {2, 6}, {4, 4}, {4, 2}, {2, 0}, {0, 0}}}, 4},
        {"E", {{{4, 6}, {0, 6}, {0, 0}, {4, 0}}, {{0, 3}, {3, 3}}}, 4},
        {"F", {{{4, 6}, {0, 6}, {0, 0}}, {{0, 3}, {3, 3}}}, 4},
        {"G", {{{4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 3}, {2, 3}}}, 4},
        {"H", {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}}, 4},
        {"I", {{{0, 6}, {2, 6}}, {{1, 6}, {1, 0}}, {{0, 0}, {2, 0}}}, 2},
        {"J", {{{4, 6}, {4, 1}, {3, 0}, {1, 0}, {0, 1}}}, 4},
        {"K", {{{0, 0}, {0, 6}}, {{4, 6}, {0, 2}}, {{1, 3}, {4, 0}}}, 4},
        {"L", {{{0, 6}, {0, 0}, {4, 0}}}, 4},
        {"M", {{{0, 0}, {0, 6}, {2, 3}, {4, 6}, {4, 0}}}, 4},
        {"N", {{{0, 0}, {0, 6}, {4, 0}, {4, 6}}}, 4},
        {"O", {kO}, 4},
        {"P", {kP}, 4},
        {"Q", {kO, {{2, 2}, {4, 0}}}, 4},
        {"R", {kP, {{2, 3}, {4, 0}}}, 4},
        {"S", {{{4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 4}, {1, 3}, {3, 3}, {4, 2}, {4, 1}, {3, 0}, {1, 0}, {0, 1}}}, 4},
        {"T", {{{0, 6}, {4, 6}}, {{2, 6}, {2, 0}}}, 4},
        {"U", {{{0, 6}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 6}}}, 4},
        {"V", {{{0, 6}, {2, 0}, {4, 6}}}, 4},
        {"W", {{{0, 6}, {1, 0}, {2, 3}, {3, 0}, {4, 6}}}, 4},
        {"X", {{{0, 0}, {4, 6}}, {{0, 6}, {4, 0}}}, 4},
        {"Y", {{{0, 6}, {2, 3}, {4, 6}}, {{2, 3}, {2, 0}}}, 4},
        {"Z", {{{0, 6}, {4, 6}, {0, 0}, {4, 0}}}, 4},
        {"0", {kO, {{1, 1}, {3, 5}}}, 4},
        {"1", {{{1, 5}, {2, 6}, {2, 0}}, {{1, 0}, {3, 0}}}, 4},
        {"2", {{{0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 4}, {0, 0}, {4, 0}}}, 4},
        {"3", {{{0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}, {1, 3}}, {{3, 3}, {4, 2}, {4, 1}, {3, 0}, {1, 0}, {0, 1}}}, 4},
        {"4", {{{3, 0}, {3, 6}, {0, 2}, {4, 2}}}, 4},
        {"5", {{{4, 6}, {0, 6}, {0, 3}, {3, 3}, {4, 2}, {4, 1}, {3, 0}, {0, 0}}}, 4},
        {"6", {{{4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}}}, 4},
        {"7", {{{0, 6}, {4, 6}, {1, 0}}}, 4},
        {"8", {{{1, 3}, {0, 4}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}, {1, 3}, {0, 2}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}}}, 4},
        {"9", {{{4, 3}, {1, 3}, {0, 4}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 1}, {3, 0}, {1, 0}}}, 4},
        {".", {{{0.5, 0}, {0.5, 0.4}}}, 1},
        {",", {{{0.7, 0.4}, {0.3, -0.6}}}, 1},
        {"-", {{{0.5, 3}, {2.5, 3}}}, 3},
        {"+", {{{0.5, 3}, {3.5, 3}}, {{2, 1.5}, {2, 4.5}}}, 4},
        {"!", {{{0.5, 6}, {0.5, 2}}, {{0.5, 0.4}, {0.5, 0}}}, 1},
        {"?", {{{0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 4}, {2, 3}, {2, 2}}, {{2, 0.4}, {2, 0}}}, 4},
        {":", {{{0.5, 4}, {0.5, 4.4}}, {{0.5, 0}, {0.5, 0.4}}}, 1},
        {"/", {{{0, 0}, {3, 6}}}, 3},
        {"SPACE", {}, 3},
        {"SPACING", {}, 1},
    };
    return table;
}

// Six units reach the top of the stored coordinate range (-32768..32767), where the em boxes
// of the fonts the program reads end too.
constexpr double kTop = 32767.0;
constexpr double kUnit = kTop / 6.0;

// Whether the node reader takes the coordinate as it is.
bool storable(double v)
{
    // Both ends count as inside, which the tops of the capitals need: y = 6 lands on 32767.
    return v >= -32768.0 && v <= 32767.0;
}

// False when a coordinate of the glyph lies outside what the node reader takes: every load of
// the font would correct it and blame the file.
bool addGlyph(KX::Sequence& font, KX::Layer* drawing, KX::Layer* em, const std::string& name, const Glyph& glyph)
{
    auto* frame = new KX::Frame;
    frame->setName(name);
    font.frames()->appendChild(frame);
    // Made for every glyph, even one without strokes, since the box is what records the width. It
    // runs from the baseline to kTop whatever the height of the drawing.
    auto* box = new KX::VectorObject;
    box->setName("em");
    box->appendPath(KX::Path::fromBox(
        KX::BoundingBox::fromCorners(KX::Vector(0, 0), KX::Vector(glyph.width * kUnit, kTop)), 0xffff0000u));
    frame->appendChild(box);
    box->setLayer(em);
    // Only the right edge depends on the table; the box's other coordinates are 0 and kTop.
    bool inRange = storable(glyph.width * kUnit);
    // "SPACE" and "SPACING" end here, with a frame that holds the em box alone.
    if (glyph.strokes.empty())
        return inRange;
    auto* strokes = new KX::VectorObject;
    strokes->setName(name);
    for (const Stroke& stroke : glyph.strokes) {
        auto path = std::make_unique<KX::Path>();
        for (const auto& p : stroke) {
            KX::PathNode n;
            n.x = p.first * kUnit;
            n.y = p.second * kUnit;
            // A bad coordinate is remembered but doesn't stop the loop; the glyph is still built
            // in full and the caller decides what to do with the font.
            inRange = inRange && storable(n.x) && storable(n.y);
            // Lit from the first node on; nothing runs into it.
            n.colourIn = path->nodeCount() == 0 ? 0xff000000u : 0xffffffffu;
            n.colourOut = 0xffffffffu;
            path->appendNode(n);
        }
        strokes->appendPath(std::move(path));
    }
    frame->appendChild(strokes);
    strokes->setLayer(drawing);
    return inRange;
}

} // namespace

// Builds the whole font in memory and creates the output only after each glyph has passed its
// range check, so a bad table leaves an existing file untouched. Returns 2 for wrong usage, 1 for
// a failure and 0 on success.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    // Must come before the font is constructed: objects build their standard children through the
    // type table, and the layers and frames used below are such children.
    KX::registerModelTypes();
    KX::registerGeometryTypes();
    KX::Sequence font;
    font.setName("Vantorel Simplex");
    // Strokes go on the layer the new sequence already has; the em layer is added after it, so
    // child 0 remains the drawing layer.
    auto* drawing = dynamic_cast<KX::Layer*>(font.layers()->child(0));
    auto* em = new KX::Layer(1);
    em->setName("em");
    font.layers()->appendChild(em);
    for (const Glyph& glyph : glyphs()) {
        // "A" gives the frames "A" and "a", while "0" and "SPACE" give one each. In the lower-case
        // step the call stands left of &&, so it runs even if the capital failed, and either
        // failure counts.
        bool inRange = addGlyph(font, drawing, em, glyph.name, glyph);
        // Lower case is drawn with the capitals.
        if (glyph.name[1] == 0 && std::isupper(static_cast<unsigned char>(glyph.name[0])))
            inRange = addGlyph(font, drawing, em, std::string(1, char(std::tolower(glyph.name[0]))), glyph) && inRange;
        if (!inRange) {
            std::fprintf(stderr, "glyph %s: a coordinate lies outside -32768..32767\n", glyph.name);
            return 1;
        }
    }
    // A file holds its links as names.
    font.unresolveLinks();
    // Declared before the file, which is given a pointer to it, so it is destroyed after the file.
    KX::DefaultKeyProvider keys;
    KX::BlockFile file;
    if (file.create(argv[1], "KXFO", &keys) < 0) {
        std::fprintf(stderr, "%s: cannot be created\n", argv[1]);
        return 1;
    }
    font.write(file);
    // The write above hands back no status that is looked at here; the result of close decides
    // whether the font counts as written.
    if (file.close() != 0) {
        std::fprintf(stderr, "%s: write failed\n", argv[1]);
        return 1;
    }
    return 0;
}
