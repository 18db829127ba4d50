// The drawing-order optimiser against the plain scan it replaced, kept here as the oracle: on the
// strokes of real ILDA frames (Debian's laserboy-indep) and on dense frames full of near ties,
// the optimised frame holds the same objects and paths in the same order, drawn the same way.

#include "engine/geometry/frames/drawingorder.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/import/ildareader.h"
#include "engine/model/typeids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace KX;

namespace {

struct Pt
{
    double x, y;
};

using Stroke = std::vector<Pt>;

// What the optimised frame says: per path, "object/path" and the node it starts with.
struct Drawn
{
    std::string name;
    double x, y;
    // Coordinates are compared without a tolerance, since both sides report the strokes' own input
    // values and not computed ones.
    bool operator==(const Drawn& o) const { return name == o.name && x == o.x && y == o.y; }
};

// GoogleTest prints list elements through this operator, so a failed comparison shows names and
// positions.
std::ostream& operator<<(std::ostream& os, const Drawn& d)
{
    return os << d.name << "@" << d.x << "," << d.y;
}

// --- The oracle: the scan over every remaining candidate -----------------------------------------

constexpr double kFar = std::numeric_limits<double>::max();

double dist(Pt a, Pt b)
{
    const double dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Greedy on two levels: take the object with an end nearest to the pen, draw all its paths nearest
// first, and go on from where the pen stopped. With reversal, a path may also be entered at its
// back end.
std::vector<Drawn> oracle(const std::vector<std::vector<Stroke>>& objects, bool reversal)
{
    std::vector<Drawn> out;
    // The starting corner decides which object comes first, so it has to agree with the
    // optimiser's own starting point.
    Pt pen{-32768, 32767};
    std::vector<size_t> left;
    for (size_t i = 0; i < objects.size(); ++i)
        left.push_back(i);
    while (!left.empty()) {
        // kFar - 3 still rounds to kFar, so any ordinary distance beats it. An object without
        // strokes stays at kFar and is never chosen; if only such objects remain, chosen keeps
        // left.size() and the outer loop ends.
        double best = kFar;
        size_t chosen = left.size();
        for (size_t i = 0; i < left.size(); ++i) {
            double d2 = kFar;
            for (const Stroke& s : objects[left[i]]) {
                const double a = s.front().x - pen.x, b = s.front().y - pen.y;
                d2 = std::min(d2, a * a + b * b);
                if (reversal) {
                    const double c = s.back().x - pen.x, e = s.back().y - pen.y;
                    d2 = std::min(d2, c * c + e * e);
                }
            }
            const double d = d2 == kFar ? kFar : std::sqrt(d2);
            // A candidate must be more than 3 units nearer than the best so far, so near ties go
            // to the earlier one. With distances 10, 8 and 6, the 8 is passed over because it is
            // not below 7, and the 6 wins.
            if (d < best - 3) {
                best = d;
                chosen = i;
            }
        }
        if (chosen == left.size())
            break;
        const std::vector<Stroke>& paths = objects[left[chosen]];
        // Indices of the undrawn paths, kept ascending. Ties depend on this order, which is why
        // drawn entries are erased and not swapped with the last one.
        std::vector<size_t> open;
        for (size_t p = 0; p < paths.size(); ++p)
            open.push_back(p);
        while (!open.empty()) {
            double b = kFar;
            size_t at = 0;
            bool back = false;
            for (size_t k = 0; k < open.size(); ++k) {
                const Stroke& s = paths[open[k]];
                const double d1 = dist(s.front(), pen);
                if (b - 3 > d1) {
                    b = d1;
                    at = k;
                    back = false;
                }
                // The back end competes with the front just accepted, under the same margin: front
                // at 9 and back at 7 keeps the front, since 7 is not below 6.
                if (reversal) {
                    const double d2 = dist(s.back(), pen);
                    if (b - 3 > d2) {
                        b = d2;
                        at = k;
                        back = true;
                    }
                }
            }
            const Stroke& s = paths[open[at]];
            const Pt start = back ? s.back() : s.front();
            out.push_back({std::to_string(left[chosen]) + "/" + std::to_string(open[at]), start.x, start.y});
            // The pen ends at the opposite end from where the path was entered, and the next
            // search measures from there.
            pen = back ? s.front() : s.back();
            open.erase(open.begin() + long(at));
        }
        left.erase(left.begin() + long(chosen));
    }
    return out;
}

// --- The optimiser on the same strokes -------------------------------------------------------------

std::vector<Drawn> optimised(const std::vector<std::vector<Stroke>>& objects, bool reversal)
{
    Frame frame;
    for (size_t i = 0; i < objects.size(); ++i) {
        auto* object = new VectorObject;
        // Names are the input indices. They are how the reordered result is matched with the
        // oracle's list.
        object->setName(std::to_string(i));
        for (size_t p = 0; p < objects[i].size(); ++p) {
            auto path = std::make_unique<Path>();
            path->setName(std::to_string(p));
            for (const Pt& pt : objects[i][p]) {
                PathNode n;
                n.x = pt.x;
                n.y = pt.y;
                n.colourIn = n.colourOut = 0xffffffffu;
                path->appendNode(n);
            }
            object->appendPath(std::move(path));
        }
        frame.appendChild(object);
    }
    OptimizeOptions options;
    options.allowReversal = reversal;
    const auto result = optimizeDrawingOrder(frame, options);
    std::vector<Drawn> out;
    for (const ShowFileItem* child : result->children()) {
        // The type has to be checked before the static_cast below, which does no check of its own.
        if (uint32_t(child->typeId()) != TypeId::VectorObject)
            continue;
        for (const Path* p : static_cast<const VectorObject*>(child)->paths())
            out.push_back({child->storedName() + "/" + p->storedName(), p->node(0).x, p->node(0).y});
    }
    return out;
}

// The lit runs of an ILDA frame (a blanked point ends a stroke), each at least two points.
std::vector<Stroke> strokesOf(const IldaFrameRecord& frame)
{
    std::vector<Stroke> strokes;
    Stroke current;
    for (const ImportNode& n : frame.nodes) {
        // Alpha is masked out, so opaque black counts as blanked too.
        const bool lit = (n.colourOut & 0x00ffffffu) != 0;
        if (lit) {
            current.push_back({n.x, n.y});
            continue;
        }
        // The blanked point also opens the next stroke, because the first lit segment is drawn
        // from it: blank A, lit B, lit C gives A, B, C. In a run of blanks each leaves a lone
        // point, which is dropped here.
        if (current.size() >= 2)
            strokes.push_back(current);
        current.clear();
        current.push_back({n.x, n.y});
    }
    // The last stroke has no blanked point after it to end it.
    if (current.size() >= 2)
        strokes.push_back(current);
    return strokes;
}

// Dense strokes on a coarse grid: many candidates lie within 3 units of each other.
std::vector<Stroke> gridStrokes(int count, double cell, unsigned seed)
{
    // A fixed seed repeats the same strokes on each run, so a failing case can be run again.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> where(-40, 40), step(-3, 3);
    std::vector<Stroke> strokes;
    for (int i = 0; i < count; ++i) {
        // Positions are whole multiples of the cell, so many strokes share points or distances. A
        // step of 0 in both directions gives a stroke of no length, which is allowed.
        const double x = where(random) * cell, y = where(random) * cell;
        strokes.push_back({{x, y}, {x + step(random) * cell, y + step(random) * cell}});
    }
    return strokes;
}

} // namespace

TEST(DrawingOrderRealFrames, OrderEqualsTheScanItReplaced)
{
    struct Case
    {
        std::string label;
        std::vector<Stroke> strokes;
    };
    std::vector<Case> cases;
    const std::filesystem::path folder = "/usr/share/laserboy/ild";
    // Where the folder is absent, the generated grids below are the whole set of cases.
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            const IldaFileRecord file = parseIlda(bytes.str());
            Case all{entry.path().filename().string() + " (all frames)", {}};
            // Frames 0, 7, 14 and so on become cases of their own, and the strokes of all frames
            // together form one larger case per file.
            for (size_t f = 0; f < file.frames.size(); ++f) {
                std::vector<Stroke> strokes = strokesOf(file.frames[f]);
                all.strokes.insert(all.strokes.end(), strokes.begin(), strokes.end());
                if (f % 7 == 0)
                    cases.push_back({entry.path().filename().string() + " frame " + std::to_string(f), strokes});
            }
            cases.push_back(all);
        }
    }
    // With cells of 1 and 2 units, neighbouring grid points fall within the 3-unit margin. With 50
    // they do not, and the list is five times as long.
    for (unsigned seed = 1; seed <= 4; ++seed) {
        cases.push_back({"grid of 1-unit cells " + std::to_string(seed), gridStrokes(600, 1.0, seed)});
        cases.push_back({"grid of 2-unit cells " + std::to_string(seed), gridStrokes(600, 2.0, seed)});
        cases.push_back({"grid of 50-unit cells " + std::to_string(seed), gridStrokes(3000, 50.0, seed)});
    }
    ASSERT_FALSE(cases.empty());
    for (const Case& c : cases) {
        for (bool reversal : {true, false}) {
            SCOPED_TRACE(c.label + (reversal ? ", reversal" : ", no reversal"));
            // Each stroke its own object, then every stroke a path of one object.
            std::vector<std::vector<Stroke>> separate, together(1);
            for (const Stroke& s : c.strokes)
                separate.push_back({s});
            together[0] = c.strokes;
            // Otherwise together would hold one object without strokes, while separate holds no
            // objects at all.
            if (c.strokes.empty())
                together.clear();
            // The first comparison tests the choice between objects, the second the choice between
            // paths inside one object.
            EXPECT_EQ(optimised(separate, reversal), oracle(separate, reversal));
            EXPECT_EQ(optimised(together, reversal), oracle(together, reversal));
        }
    }
}
