/*
 * Reads an FRA file into an animation. The input is held in memory whole, the parser splits it
 * into records, and each record goes in file order to the matching handle overload of one
 * Importer. State records (raw points, colour ranges, groups, layers) are kept until an element or
 * the frame end uses them, so file order matters. An element's coordinates become path nodes,
 * colour ranges split those into coloured pieces, and the object joins the open frame on its
 * layer. Each element uses up the pending ranges, and a frame end merges the groups. One node
 * budget covers the whole file.
 */
#include "engine/geometry/import/frareader.h"

#include "engine/geometry/import/fracolourrangelist.h"
#include "engine/geometry/import/fragroupmerge.h"
#include "engine/geometry/import/importsupport.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/text/lasertextlayout.h"
#include "engine/geometry/text/lasertextutf8.h"
#include "engine/geometry/text/mlffontparser.h"
#include "engine/geometry/text/mlffontreader.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/rawobject.h"
#include "engine/geometry/kernel/segment.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"

#include <QtGlobal>
#include <QStandardPaths>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <istream>
#include <iterator>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace KX {

using namespace Fra;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Nodes and points one file may produce; far above any real frame file, it keeps a small
// hostile file (shared raw lists, repeated fonts) from growing into gigabytes.
constexpr size_t kMaxImportNodes = size_t(4) << 20;
// Files are read whole; frame files are small.
constexpr size_t kMaxFileBytes = size_t(256) << 20;

PathNode node(double x, double y, uint32_t in, uint32_t out, int32_t flags = 0)
{
    PathNode n;
    n.x = x;
    n.y = y;
    n.colourIn = in;
    n.colourOut = out;
    n.accentColour = 0;
    n.flags = flags;
    return n;
}

// Names a parent's new children as the show object base does (a clash counts the name up by
// ShowFileItem::uniqueChildName's rule) without that search over all siblings for each new
// child, which made a frame of many elements of one kind quadratic: the names in use are kept
// in a set, and each name's count-up resumes where it last stopped. That gives the base's names
// as long as children are only added while the namer is in use.
class SiblingNamer
{
public:
    explicit SiblingNamer(const ShowFileItem& parent)
    {
        for (const ShowFileItem* c : parent.children())
            if (c->hasName())
                m_taken.insert(c->storedName());
    }

    std::string unique(const std::string& name)
    {
        // Empty names pass through without being recorded, so several unnamed children may stand
        // side by side.
        if (name.empty() || m_taken.insert(name).second)
            return name;
        // With three children called "Line", the second becomes "Line #1" and that name is
        // remembered; the third counts on from there to "Line #2" without trying "Line #1" again.
        std::string& resume = m_resume[name];
        std::string candidate = resume.empty() ? name : resume;
        // Called without a parent, for its count-up step alone; the set decides whether the result
        // is free.
        do
            candidate = ShowFileItem::uniqueChildName(nullptr, nullptr, candidate);
        while (!m_taken.insert(candidate).second);
        resume = candidate;
        return candidate;
    }

private:
    std::unordered_set<std::string> m_taken;
    std::unordered_map<std::string, std::string> m_resume;
};

// A font in two forms: the parsed glyphs let the nodes of a text be counted before it is laid out,
// and the sequence is what the layout draws from.
struct CachedFont
{
    std::unique_ptr<Sequence> font;  // null: missing or not a font
    MlfFontParser parsed;
};

class Importer
{
public:
    Importer(Sequence& animation, const FraImportOptions& options) : m_anim(animation), m_options(options) {}

    // The callback has no way to stop the parser, so after an error the remaining records are
    // still parsed but ignored. What was built up to then stays in the animation.
    int run(const uint8_t* data, size_t size)
    {
        FraRecordParser::parse(data, size, [&](const Record& r) {
            if (m_result == 0)
                std::visit([&](const auto& rec) { handle(rec); }, r);
        });
        return m_result;
    }

private:
    // --- Records that change the reader state ---
    void handle(const RawPointList& r)
    {
        // A new list replaces the old one. It then stays in force across elements and frames until
        // the next list record, so many raw elements can share it.
        m_rawPoints.clear();
        for (const RawPoint& p : r.points) {
            const Vector v(rawFrameX(p.x), rawFrameY(p.y), rawFrameZ(p.z), p.colour);
            // The repeat value counts extra copies: 0 stores the point once, 2 stores it three
            // times. At the limit the list is cut off and keeps the points stored so far.
            for (int i = 0; i <= p.repeat; ++i) {
                if (m_rawPoints.size() >= kMaxImportNodes)
                    return;
                m_rawPoints.push_back(v);
            }
        }
    }
    void handle(const FrameStart&)
    {
        // Groups merge at a frame end only; an unclosed frame keeps what it holds.
        m_frame = dynamic_cast<Frame*>(m_anim.frames() ? m_anim.frames()->appendNewChild(Frame::kTypeId) : nullptr);
    }
    void handle(const FrameEnd&)
    {
        if (m_frame)
            mergeGroups();
        m_frame = nullptr;
        // Cleared after the merge, so a later accent cannot reach an element of a closed frame.
        m_element = nullptr;
    }
    void handle(const LayerDefinition& d)
    {
        // The position in the file decides which layer a definition describes: the third one has
        // ordinal 2 and so layer id 102. The counter therefore advances even when the record
        // carries no flags.
        Layer* layer = fraLayer(m_anim, m_layerCounter++);
        if (!layer || !d.hasFlags)
            return;
        layer->setVisible(d.visible);
        layer->setEnabled(d.enabled);
        layer->setName(toUtf8(d.name));
    }
    void handle(const EndElement&) { m_element = nullptr; }
    void handle(const Accent& a)
    {
        if (!m_element || a.value == 0)
            return;
        auto* vo = dynamic_cast<VectorObject*>(m_element);
        // A beam keeps its single node and only takes the accent value as that node's intensity. A
        // beam without a path ends the import with -1.
        if (m_beam) {
            auto paths = vo ? vo->paths() : std::vector<Path*>();
            if (paths.empty()) {
                m_result = -1;
                return;
            }
            PathNodeList nodes = paths[0]->nodes();
            if (!nodes.empty())
                nodes[0].accentIntensity = float(a.value);
            paths[0]->setNodeList(nodes);
            return;
        }
        if (!vo)
            return;
        // The accentized geometry replaces the paths; name and layer stay.
        auto accented = static_cast<const VectorObject*>(vo)->accentized(a.colour, true, 2400.0, float(a.value));
        // The accented geometry is complete before the old paths are deleted, because it is
        // derived from them.
        vo->beginBatch();
        for (Path* p : vo->paths())
            vo->deleteChild(p);
        // takeChild detaches each path from the accented object, so the unique_ptr is its owner
        // until the element takes it over.
        for (Path* p : accented->paths())
            vo->appendPath(std::unique_ptr<Path>(static_cast<Path*>(accented->takeChild(p))));
        vo->endBatch();
    }
    void handle(const Group& g)
    {
        // Only noted here, because the indexes can be resolved once the frame holds all its
        // children. Head 0 with members 1 and 2 gives the pairs (1, 0) and (2, 0).
        for (uint32_t m : g.members)
            m_groups.push_back({m, g.head});
    }
    void handle(const ColourRanges& c)
    {
        // Every range that lies on an element makes at least one node: past the node budget
        // more ranges cannot all be drawn, so a flood of them is not kept.
        if (m_ranges.size() < kMaxImportNodes)
            m_ranges.addRecord(c.ranges);
    }

    // --- Elements ---
    void handle(const Line& e)
    {
        // An incomplete record still reaches placeElement, with null. That drops the pending
        // ranges and the last element, so neither spills over to the next record; the other path
        // elements do the same.
        std::unique_ptr<LaserObject> obj;
        if (e.complete) {
            std::vector<PathNode> pts{node(frameX(e.head.x), frameY(e.head.y), 0xFF000000u, e.head.colour),
                                      node(frameX(e.end.x), frameY(e.end.y), 0xFF000000u, e.head.colour)};
            obj = pathObject(QT_TRANSLATE_NOOP("KX::Import", "Line"), e.head,
                             fraSegmentNodes(pts, m_ranges.ranges(), e.head.colour, nodesLeft()), 0);
        }
        placeElement(std::move(obj));
    }
    void handle(const Polyline& e)
    {
        std::unique_ptr<LaserObject> obj;
        // The points are charged to the budget before they are copied, and pathObject charges the
        // resulting nodes too: 100 points without ranges use 200.
        if (e.complete && withinBudget(e.points.size())) {
            std::vector<PathNode> pts;
            pts.reserve(e.points.size());
            for (const Point& p : e.points)
                pts.push_back(node(frameX(p.x), frameY(p.y), 0xFF000000u, e.head.colour));
            obj = pathObject(QT_TRANSLATE_NOOP("KX::Import", "Polyline"), e.head,
                             fraSegmentNodes(pts, m_ranges.ranges(), e.head.colour, nodesLeft()), 0);
        }
        placeElement(std::move(obj));
    }
    void handle(const Rectangle& e)
    {
        std::unique_ptr<LaserObject> obj;
        if (e.complete) {
            const double x = frameX(e.head.x), y = frameY(e.head.y);
            const double w = frameSize(e.width), h = -frameSize(e.height);
            const uint32_t c = e.head.colour;
            // The first corner is repeated as a fifth point, so that the closing edge is a segment
            // of its own and can carry colour ranges like the other three.
            std::vector<PathNode> pts{node(x, y, 0, c), node(x + w, y, 0, c), node(x + w, y + h, 0, c),
                                      node(x, y + h, 0, c), node(x, y, 0, c)};
            PathNodeList nodes = fraSegmentNodes(pts, m_ranges.ranges(), c, nodesLeft());
            // An empty list means the ranges would exceed the budget. Placing null still clears
            // them.
            if (nodes.empty() || !withinBudget(nodes.size()))
                return placeElement(nullptr);
            // The repeated corner has done its work: its incoming colour, that of the closing
            // edge, moves to the first node, and the Closed flag draws the edge. Without ranges
            // five nodes become four.
            nodes.front().colourIn = nodes.back().colourIn;
            nodes.pop_back();
            auto path = std::make_unique<Path>();
            path->setName(importName(QT_TRANSLATE_NOOP("KX::Import", "Rectangle")));
            path->setFlags(Path::Closed);
            path->setNodeList(nodes);
            path->reverse();
            obj = vectorObject(QT_TRANSLATE_NOOP("KX::Import", "Rectangle"), e.head, std::move(path));
        }
        placeElement(std::move(obj));
    }
    void handle(const Circle& e)
    {
        std::unique_ptr<LaserObject> obj;
        if (e.complete) {
            const double x = frameX(e.head.x), y = frameY(e.head.y);
            const double rx = -frameSize(e.radiusX), ry = -frameSize(e.radiusY);
            const uint32_t c = e.head.colour;
            // Range positions run from 0 to 65535 over the full circle, so 16384 is about a
            // quarter turn.
            const double turn = 2 * kPi / 65535.0;
            PathNodeList nodes;
            uint32_t a = 0;
            for (const ColourRange& r : m_ranges.ranges()) {
                // The upper 16 bits of a key are the segment index. A circle has only segment 0,
                // so ranges of later segments are passed over.
                if (r.key > 0xFFFF || nodes.size() > nodesLeft())
                    continue;
                // Here a is the end of the part drawn so far. A gap before a range gets the
                // element's own colour, as does the rest after the last one: a single range
                // 0..16384 colours one quarter and leaves three.
                if (r.lo != a)
                    fraArc(nodes, x, y, c, rx, ry, a * turn, r.lo * turn);
                fraArc(nodes, x, y, r.colour, rx, ry, r.lo * turn, r.hi * turn);
                a = r.hi;
            }
            if (a != 65535)
                fraArc(nodes, x, y, c, rx, ry, a * turn, 2 * kPi);
            if (!withinBudget(nodes.size()))
                return placeElement(nullptr);
            auto path = std::make_unique<Path>();
            path->setName(importName(QT_TRANSLATE_NOOP("KX::Import", "Circle")));
            path->setNodeList(nodes);
            path->setFlags(Path::Closed);
            obj = vectorObject(QT_TRANSLATE_NOOP("KX::Import", "Circle"), e.head, std::move(path));
        }
        placeElement(std::move(obj));
    }
    void handle(const BSpline& e)
    {
        std::unique_ptr<LaserObject> obj;
        if (e.complete && withinBudget(e.controls.size() * 3))
            obj = bspline(e);
        placeElement(std::move(obj));
    }
    void handle(const Beam& e)
    {
        std::unique_ptr<LaserObject> obj;
        if (e.complete) {
            auto vo = std::make_unique<VectorObject>();
            vo->setName(importName(QT_TRANSLATE_NOOP("KX::Import", "Beam")));
            auto* path = dynamic_cast<Path*>(vo->appendNewChild(Path::kTypeId));
            if (path) {
                path->setName(vo->name());
                PathNode n = node(frameX(e.head.x), frameY(e.head.y), 0xFF000000u, 0xFF000000u);
                // A beam has no length to divide, so one range colour serves for all of it: the
                // last in sorted order, or the element's own colour when no range is pending.
                n.accentColour = m_ranges.empty() ? e.head.colour : m_ranges.ranges().back().colour;
                path->appendNode(n);
                obj = std::move(vo);
                linkLayer(*obj, e.head.layer);
            }
        }
        placeElement(std::move(obj));
        // Set after placeElement, which resets it.
        m_beam = true;
    }
    void handle(const RawPoints& e)
    {
        // Raw points bring their own colours, so pending ranges are dropped even when the element
        // itself is not placed.
        m_ranges.clear();
        if (!e.complete || m_rawPoints.empty() || !m_frame)
            return;
        const size_t n = m_rawPoints.size();
        // Both indexes are limited to the list. With ten points, 4..20 becomes 4..9, and 7..3
        // becomes the single point 7.
        size_t first = std::min<size_t>(e.first, n - 1);
        size_t last = std::max<size_t>(e.last, first);
        last = std::min(last, n - 1);
        if (!withinBudget(last - first + 1))
            return;
        auto raw = std::make_unique<RawObject>();
        raw->setName(importName(QT_TRANSLATE_NOOP("KX::Import", "Raw Points")));
        raw->setPoints(std::vector<Vector>(m_rawPoints.begin() + ptrdiff_t(first), m_rawPoints.begin() + ptrdiff_t(last) + 1));
        linkLayer(*raw, e.head.layer);
        appendNamed(*m_frame, raw.release());
    }
    void handle(const Text& e)
    {
        std::unique_ptr<LaserObject> obj;
        if (e.complete)
            obj = text(e);
        if (obj) {
            obj->setName(importName(QT_TRANSLATE_NOOP("KX::Import", "Text %1"), toUtf8(e.text)));
            linkLayer(*obj, e.head.layer);
        }
        placeElement(std::move(obj));
    }

    std::unique_ptr<LaserObject> text(const Text& e)
    {
        const double x = frameX(e.head.x), y = frameY(e.head.y);
        const double w = frameSize(e.width), h = frameSize(e.height), d = frameSize(e.depth);
        const std::string utf8 = toUtf8(e.text);
        if (fraNamesMlfFont(e.fontName)) {
            const CachedFont* f = font(e.fontName);
            if (!f || !f->font)
                return nullptr;
            // Counted per character, not per distinct glyph, because the layout repeats a glyph's
            // strokes each time it occurs. The budget is charged before the layout allocates
            // anything.
            size_t nodes = 0;
            for (char ch : e.text)
                if (const MlfGlyph* g = f->parsed.glyph(static_cast<uint8_t>(ch)))
                    for (const auto& s : g->strokes)
                        nodes += s.size();
            if (!withinBudget(nodes))
                return nullptr;
            const double bx = x + w * 5366.0 / 65535.0, by = y - h * 9206.0 / 65535.0;
            const auto box = BoundingBox::fromCorners(Vector(bx, by - h, 0), Vector(bx + w, by, d));
            auto out = layoutLaserText({utf8}, *f->font, box, false, false, 0, 1.0);
            if (out)
                out->applyColor(e.head.colour, BoundingBox(), true);
            return out;
        }
        if (!m_options.systemFontText)
            return nullptr;
        const auto box = BoundingBox::fromCorners(Vector(x, y, 0), Vector(x + w, y + h, d));
        // This corner also carries the element's colour to the text function.
        const Vector colour(x + w, y + h, d, e.head.colour);
        return std::unique_ptr<LaserObject>(
            m_options.systemFontText(box, colour, e.fontName, utf8, e.style, e.pointSize));
    }

    // Fonts are read once per file however many text elements name them.
    const CachedFont* font(const std::string& name)
    {
        auto it = m_fonts.find(name);
        if (it != m_fonts.end())
            return &it->second;
        // The entry is made before the checks, so a refused or missing font is remembered with a
        // null sequence and not tried again. Pointers to entries stay valid because std::map does
        // not move its elements.
        CachedFont& f = m_fonts[name];
        if (!fraIsAcceptableFontName(name) || m_options.fontFolder.empty())
            return &f;
        std::ifstream in(m_options.fontFolder + "/" + name, std::ios::binary);
        if (!in)
            return &f;
        const auto result = f.parsed.read(in);
        auto seq = std::make_unique<Sequence>();
        if (fillMlfFont(f.parsed, result, *seq))
            f.font = std::move(seq);
        return &f;
    }

    // Builds two B-splines over the same control sequence: k holds the geometry, while t runs in x
    // from 0 at the first control to 1 at the last. Lengths along t turn each colour range into a
    // segment number plus a parameter, and the geometry is then cut at those places. Null when the
    // pieces would exceed the node budget.
    std::unique_ptr<LaserObject> bspline(const BSpline& e)
    {
        const uint32_t c = e.head.colour;
        const size_t n = e.controls.size();
        auto ctrl = [&](size_t i) { return Vector(frameX(e.controls[i].x), frameY(e.controls[i].y), 0, c); };
        std::vector<Vector> k, t;
        k.reserve(n + 4);
        t.reserve(n + 4);
        // The end controls are entered three times, which makes the curve start and end exactly on
        // them.
        for (int i = 0; i < 3; ++i) {
            k.push_back(ctrl(0));
            t.push_back(Vector(0, 0, 0, c));
        }
        for (size_t i = 1; i + 1 < n; ++i) {
            k.push_back(ctrl(i));
            t.push_back(Vector(double(i) / double(n - 1), 0, 0, c));
        }
        for (int i = 0; i < 3; ++i) {
            k.push_back(ctrl(n - 1));
            t.push_back(Vector(1, 0, 0, c));
        }
        // Each four neighbouring points give one segment. Four controls become eight points and m
        // = 5 segments. Neighbouring segments share an end node, so segment j starts at node 3 * j
        // and 16 nodes are enough.
        const size_t m = n + 1;
        auto bezier = [&](const std::vector<Vector>& pts) {
            PathNodeList out;
            out.reserve(3 * m + 1);
            for (size_t j = 0; j < m; ++j) {
                Vector b0, b1, b2, b3;
                bsplineToBezier(pts[j], pts[j + 1], pts[j + 2], pts[j + 3], b0, b1, b2, b3);
                if (j == 0)
                    out.push_back(node(b0.x, b0.y, c, c));
                out.push_back(node(b1.x, b1.y, c, c, PathNode::Handle));
                out.push_back(node(b2.x, b2.y, c, c, PathNode::Handle));
                out.push_back(node(b3.x, b3.y, c, c));
            }
            return out;
        };
        const PathNodeList q = bezier(k), s = bezier(t);
        auto segmentOf = [](const PathNodeList& nodes, size_t j) { return Segment::fromNodes(&nodes[3 * j], 4); };
        // Lengths of S's segments and their running sums, for a binary search per target.
        std::vector<double> sLengths(m), sBefore(m + 1, 0.0);
        for (size_t j = 0; j < m; ++j) {
            sLengths[j] = segmentOf(s, j)->length();
            sBefore[j + 1] = sBefore[j] + sLengths[j];
        }
        const double total = sBefore[m];
        // A target past the end maps to the end of the last segment.
        auto position = [&](double target) {
            // With running sums 0, 2, 5 a target of 3 finds the 5, so j is 1 and a length of 1 is
            // left to measure inside segment 1. A target exactly on a border counts as the end of
            // the earlier segment.
            const auto it = std::lower_bound(sBefore.begin() + 1, sBefore.end(), target);
            if (it == sBefore.end())
                return double(m);
            const size_t j = size_t(it - sBefore.begin()) - 1;
            return double(j) + segmentOf(s, j)->parameterAtLength(target - sBefore[j], false);
        };
        struct Mapped { double start, end; uint32_t colour; };
        std::vector<Mapped> mapped;
        // Range segments are counted in units of 1 / dd of the whole length. With m = 5, dd is 14,
        // and a range in segment 7 with lo 0 starts at half the length.
        const double dd = 3.0 * double(m) - 1.0;
        for (const ColourRange& r : m_ranges.ranges()) {
            const double seg = double(r.key >> 16);
            const double a = position(total * (seg + r.lo / 65535.0) / dd);
            const double b = position(total * (seg + r.hi / 65535.0) / dd);
            // The exact comparison works: a range ending at 65535 in segment 3 and one starting at
            // 0 in segment 4 both give the target 4 / dd, hence the same position. Joining them
            // saves a node.
            if (!mapped.empty() && mapped.back().colour == r.colour && mapped.back().end == a)
                mapped.back().end = b;
            else
                mapped.push_back({a, b, r.colour});
        }
        // The ranges that reach each segment (start - j <= 1 and end - j >= 0), in list order:
        // counted, then filled in, so the walk below never scans the whole list per segment.
        std::vector<size_t> reachFirst(m + 1, 0), reach;
        auto reachedSegments = [&](const Mapped& r, size_t& lo, size_t& hi) {
            const double from = std::max(0.0, std::ceil(r.start - 1.0));
            // A range from 1.25 to 3.5 reaches segments 1 to 3: ceil(0.25) = 1 and floor(3.5) = 3.
            // The upper limit keeps a range ending at m on the last segment.
            const double to = std::min(double(m) - 1.0, std::floor(r.end));
            if (!(from <= to))
                return false;
            lo = size_t(from);
            hi = size_t(to);
            return true;
        };
        for (const Mapped& r : mapped) {
            size_t lo, hi;
            if (reachedSegments(r, lo, hi))
                for (size_t j = lo; j <= hi; ++j)
                    ++reachFirst[j + 1];
        }
        // Turns the counts into start offsets: counts 2, 0, 1 become 0, 2, 2, 3. The ranges of
        // segment j then stand in reach from reachFirst[j] up to, but not including, reachFirst[j
        // + 1].
        for (size_t j = 0; j < m; ++j)
            reachFirst[j + 1] += reachFirst[j];
        if (reachFirst[m] > nodesLeft())
            return nullptr;  // every reaching range adds at least one node
        reach.resize(reachFirst[m]);
        {
            // One write position per segment, in a copy, since the offsets themselves are needed
            // below. Walking mapped in order keeps the list order within each segment.
            std::vector<size_t> fill(reachFirst.begin(), reachFirst.end() - 1);
            for (size_t i = 0; i < mapped.size(); ++i) {
                size_t lo, hi;
                if (reachedSegments(mapped[i], lo, hi))
                    for (size_t j = lo; j <= hi; ++j)
                        reach[fill[j]++] = i;
            }
        }
        PathNodeList out;
        out.push_back(q.front());
        auto emitPiece = [&](const Segment& seg, double a, double b, uint32_t colour) {
            // The first node of a piece coincides with the last one already in out, so it is
            // skipped. The colour goes to both ends of the piece, which lets a border node hold
            // the old colour coming in and the new one going out.
            auto piece = seg.subSegment(a, b);
            std::vector<PathNode> pn = piece->nodes();
            out.back().colourOut = colour;
            pn.back().colourIn = colour;
            out.insert(out.end(), pn.begin() + 1, pn.end());
        };
        for (size_t j = 0; j < m; ++j) {
            const auto seg = segmentOf(q, j);
            // End of the part of this segment already emitted. A range over 0.25..0.5 gives three
            // pieces: 0..0.25 in the base colour, 0.25..0.5 in the range's, and 0.5..1 in the base
            // colour again.
            double covered = 0;
            for (size_t k = reachFirst[j]; k < reachFirst[j + 1]; ++k) {
                const Mapped& r = mapped[reach[k]];
                // Ranges of separate records may overlap or come out of order: a piece never
                // runs backwards, so what an earlier range covered stays its own.
                const double a = std::max(covered, std::max(0.0, r.start - double(j)));
                const double b = std::min(1.0, r.end - double(j));
                if (b < a)
                    continue;
                if (covered != a)
                    emitPiece(*seg, covered, a, c);
                emitPiece(*seg, a, b, r.colour);
                covered = b;
                // The list is not charged until pathObject, so its growth is checked against the
                // budget along the way.
                if (out.size() > nodesLeft())
                    return nullptr;
            }
            if (covered != 1.0)
                emitPiece(*seg, covered, 1.0, c);
            if (out.size() > nodesLeft())
                return nullptr;
        }
        return pathObject(QT_TRANSLATE_NOOP("KX::Import", "BSpline"), e.head, out, 0);
    }

    // --- Helpers ---
    size_t nodesLeft() const { return kMaxImportNodes - m_nodesUsed; }

    bool withinBudget(size_t nodes)
    {
        // Subtracting avoids an overflow for a huge request, and the difference cannot wrap
        // because m_nodesUsed never passes the limit. A refused request costs nothing, so a
        // smaller element after it may still fit.
        if (nodes > kMaxImportNodes - m_nodesUsed)
            return false;
        m_nodesUsed += nodes;
        return true;
    }

    std::unique_ptr<LaserObject> pathObject(const char* name, const ElementHead& head, const PathNodeList& nodes,
                                            int32_t flags)
    {
        // An empty list is also how fraSegmentNodes reports too many ranges; null then makes the
        // element disappear.
        if (nodes.empty() || !withinBudget(nodes.size()))
            return nullptr;
        auto path = std::make_unique<Path>();
        path->setName(importName(name));
        path->setNodeList(nodes);
        if (flags)
            path->setFlags(flags);
        return vectorObject(name, head, std::move(path));
    }

    std::unique_ptr<LaserObject> vectorObject(const char* name, const ElementHead& head, std::unique_ptr<Path> path)
    {
        auto vo = std::make_unique<VectorObject>();
        vo->setName(importName(name));
        vo->appendPath(std::move(path));
        linkLayer(*vo, head.layer);
        return vo;
    }

    void linkLayer(LaserObject& obj, uint32_t ordinal) { obj.setLayer(fraLayer(m_anim, ordinal)); }

    // Elements outside a frame bracket have nowhere to go and are dropped. The frame makes
    // the names unique as every show object's siblings are ("Line", "Line #1", ...).
    void placeElement(std::unique_ptr<LaserObject> obj)
    {
        m_element = nullptr;
        if (obj && m_frame) {
            // The frame owns the object from here on; m_element only points at it so that a
            // following accent can find it. Without an open frame the object is destroyed on
            // return.
            m_element = obj.get();
            appendNamed(*m_frame, obj.release());
        }
        m_ranges.clear();
        m_beam = false;
    }

    // Appends a detached child under the name the parent's siblings leave it.
    void appendNamed(ShowFileItem& parent, ShowFileItem* child)
    {
        // One namer per parent, made on first use from the children already there. New children of
        // that parent have to come through here, or the namer would not know their names.
        auto it = m_namers.find(&parent);
        if (it == m_namers.end())
            it = m_namers.emplace(&parent, SiblingNamer(parent)).first;
        child->setName(it->second.unique(child->name()));
        parent.appendChild(child);
    }

    // Carries out the planned moves, then removes the emptied objects. For the pairs (1, 0) and
    // (2, 0), with paths in all three objects, the plan is 2 into 0, then 0 into 1: object 1 keeps
    // everything, and 0 and 2 are deleted. The moves must run in the planned order.
    void mergeGroups()
    {
        Frame& f = *m_frame;
        auto hasPaths = [&](uint32_t i) {
            auto* vo = dynamic_cast<VectorObject*>(f.child(i));
            return vo && !vo->paths().empty();
        };
        const auto moves = FraGroupMerge::plan(m_groups, f.childCount(), hasPaths);
        // The pairs hold child indexes of this frame and mean nothing in the next one.
        m_groups.clear();
        f.beginBatch();
        {
            for (const auto& mv : moves) {
                ShowFileItem* source = f.child(mv.source);
                ShowFileItem* target = f.child(mv.target);
                if (!source || !target)
                    continue;
                // A copy, because takeChild changes the child list during the loop. Children the
                // target does not accept stay with their source.
                const std::vector<ShowFileItem*> kids = source->children();
                for (ShowFileItem* k : kids) {
                    if (!target->acceptsChild(k->typeId()))
                        continue;
                    source->takeChild(k);
                    appendNamed(*target, k);
                }
            }
            // Deletion waits until all moves are done, since it shifts the indexes the plan refers
            // to; going backwards keeps those still to be visited valid. Every vector object
            // without paths goes, grouped or not.
            for (unsigned i = f.childCount(); i-- > 0;) {
                auto* vo = dynamic_cast<VectorObject*>(f.child(i));
                if (vo && vo->paths().empty()) {
                    // Keeps the accent target from pointing at a deleted object.
                    if (vo == m_element)
                        m_element = nullptr;
                    f.deleteChildAt(i);
                }
            }
        }
        f.endBatch();
        // Objects went away: the names they held are free again.
        m_namers.clear();
    }

    Sequence& m_anim;
    // Held by reference, so the options must outlive the importer; importFRA runs it within a
    // single call.
    const FraImportOptions& m_options;
    int m_result = 0;
    Frame* m_frame = nullptr;
    LaserObject* m_element = nullptr;
    bool m_beam = false;
    std::vector<Vector> m_rawPoints;
    FraColourRangeList m_ranges;
    std::vector<std::pair<uint32_t, uint32_t>> m_groups;
    uint32_t m_layerCounter = 0;
    // Only grows, also when objects are merged or deleted later.
    size_t m_nodesUsed = 0;
    std::map<std::string, CachedFont> m_fonts;
    std::map<const ShowFileItem*, SiblingNamer> m_namers;
};

}  // namespace

std::string fraDefaultFontFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

bool fraNamesMlfFont(const std::string& name)
{
    // Finds the extension anywhere in the name and only selects the route a text takes;
    // Importer::font applies the stricter check before it opens a file.
    return name.find(".MLF") != std::string::npos || name.find(".mlf") != std::string::npos;
}

bool fraIsAcceptableFontName(const std::string& name)
{
    // The length 4 is passed so that the zero character belongs to the set; without it the string
    // would end before it. Five characters are the shortest name with something before the
    // extension, as in "a.mlf".
    if (name.size() < 5 || name.find_first_of(std::string("/\\:\0", 4)) != std::string::npos ||
        name.find("..") != std::string::npos)
        return false;
    std::string ext = name.substr(name.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".mlf";
}

Layer* fraLayer(Sequence& animation, uint32_t ordinal)
{
    Layers* layers = animation.layers();
    if (!layers)
        return nullptr;
    // Ordinal 0xFFFFFFFF means the same layer as 0, and anything above 1000 is treated as 1000, so
    // ids stay within 100..1100.
    const int32_t k = ordinal == 0xFFFFFFFFu ? 0 : int32_t(std::min<uint32_t>(ordinal, 1000));
    const int32_t id = 100 + k;
    // One pass over the folder: a file may name layer 1000 and so ask for a thousand layers.
    std::vector<Layer*> byId(size_t(id - 100 + 1), nullptr);
    for (ShowFileItem* c : layers->children()) {
        auto* l = dynamic_cast<Layer*>(c);
        // Among layers with the same id the first one counts.
        if (l && l->layerId() >= 100 && l->layerId() <= id && !byId[size_t(l->layerId() - 100)])
            byId[size_t(l->layerId() - 100)] = l;
    }
    if (byId.back())
        return byId.back();
    // Gaps below the wanted layer are filled as well: ordinal 3 in an empty folder creates layers
    // 100 to 103. When the wanted layer already exists, the return above leaves gaps alone.
    for (int32_t i = 100; i <= id; ++i) {
        if (!byId[size_t(i - 100)]) {
            auto* l = new Layer(i);
            layers->appendChild(l);
            byId[size_t(i - 100)] = l;
        }
    }
    return byId.back();
}

size_t fraSegmentNodeBound(size_t points, const std::vector<ColourRange>& ranges)
{
    // Also keeps points - 1 below from wrapping around.
    if (points == 0)
        return 0;
    size_t onSegments = 0;
    for (const ColourRange& r : ranges)
        onSegments += (r.key >> 16) < points - 1 ? 1 : 0;
    // A range adds at most a start and an end node. Five points with three ranges on their four
    // segments give at most 5 + 2 * 3 = 11; ranges past the last segment add none.
    return points + 2 * onSegments;
}

// Walks the points and the sorted ranges side by side, putting nodes where colours change. An
// empty result means no points or a bound above maxNodes.
PathNodeList fraSegmentNodes(const std::vector<PathNode>& pts, const std::vector<ColourRange>& ranges, uint32_t c,
                             size_t maxNodes)
{
    PathNodeList out;
    if (pts.empty())
        return out;
    // Counted before anything is reserved: ranges come from the file and may be many.
    const size_t bound = fraSegmentNodeBound(pts.size(), ranges);
    if (bound > maxNodes)
        return out;
    out.reserve(bound);
    PathNode first = pts[0];
    first.colourIn = 0xFF000000u;
    first.colourOut = c;
    first.accentColour = 0xFF000000u;
    first.accentIntensity = 0;
    out.push_back(first);
    // Ranges are sorted by key, so those of one segment stand together.
    size_t r = 0;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const PathNode& p = pts[i];
        const PathNode& q = pts[i + 1];
        auto at = [&](uint32_t f, uint32_t in, uint32_t outColour) {
            // Positions on a segment run from 0 to 65535: on a segment from x = 0 to x = 10, 13107
            // lies at x = 2.
            const double t = f / 65535.0;
            PathNode n = p;
            n.x = p.x + (q.x - p.x) * t;
            n.y = p.y + (q.y - p.y) * t;
            n.z = p.z + (q.z - p.z) * t;
            n.colourIn = in;
            n.colourOut = outColour;
            n.accentColour = 0;
            n.accentIntensity = 0;
            return n;
        };
        while (r < ranges.size() && (ranges[r].key >> 16) < i)
            ++r;
        // End of the part of this segment covered so far. A range 13107..26214 on a segment from x
        // = 0 to 10 adds nodes at 2, 4 and 10, with the range's colour between 2 and 4.
        uint32_t g = 0;
        for (; r < ranges.size() && (ranges[r].key >> 16) == i; ++r) {
            const ColourRange& range = ranges[r];
            // A range starting where the last one ended, or at the segment's start, needs no new
            // node: the existing one just changes its outgoing colour.
            if (range.lo == g) {
                out.back().colourOut = range.colour;
            } else {
                out.back().colourOut = c;
                out.push_back(at(range.lo, c, range.colour));
            }
            out.push_back(at(range.hi, range.colour, c));
            g = range.hi;
        }
        // A range that reaches 65535 has already placed a node on the segment's end; another one
        // there would double it.
        if (g != 65535) {
            PathNode n = q;
            n.colourIn = n.colourOut = c;
            n.accentColour = 0;
            n.accentIntensity = 0;
            out.push_back(n);
        }
    }
    return out;
}

void fraArc(PathNodeList& nodes, double cx, double cy, uint32_t colour, double rx, double ry, double a, double b)
{
    // Adds an arc for each quarter turn reached, up to four: less than a quarter gives one, half a
    // turn floor(2 + 1) = 3, and a full turn is limited from 5 to 4.
    const int count = int(std::min(4.0, std::floor(std::fabs(b - a) * 2 / kPi + 1)));
    if (count <= 0)
        return;
    const double f = (b - a) / count;
    // Handle length as a fraction of the radius, in proportion to the angle: a quarter turn gives
    // 0.551784, an eighth half of that.
    const double k = f * 2 * 0.551784 / kPi;
    for (int i = 0; i < count; ++i) {
        const double t0 = a + i * f, t1 = a + (i + 1) * f;
        const double x0 = cx + rx * std::cos(t0), y0 = cy + ry * std::sin(t0);
        const double x1 = cx + rx * std::cos(t1), y1 = cy + ry * std::sin(t1);
        // Each arc adds its start and two handles along the tangents, but no end node. The next
        // arc's start or the closed path supplies it, so a caller has to go on from angle b or
        // close the path.
        nodes.push_back(node(x0, y0, colour, colour, PathNode::CurveStart));
        nodes.push_back(node(x0 + k * (-rx * std::sin(t0)), y0 + k * (ry * std::cos(t0)), colour, colour,
                             PathNode::CurveStart | PathNode::Handle));
        nodes.push_back(node(x1 - k * (-rx * std::sin(t1)), y1 - k * (ry * std::cos(t1)), colour, colour,
                             PathNode::CurveStart | PathNode::Handle));
    }
}

int importFRA(const uint8_t* data, size_t size, Sequence& animation, const FraImportOptions& options)
{
    return Importer(animation, options).run(data, size);
}

int importFRA(std::istream& in, Sequence& animation, const FraImportOptions& options)
{
    std::string bytes;
    char buf[65536];
    // Input past the limit is left unread and the bytes up to there are parsed; since the size is
    // tested before each block, the last one may pass the limit. A stream already in a failed
    // state gives zero bytes.
    while (in && bytes.size() < kMaxFileBytes) {
        in.read(buf, sizeof buf);
        bytes.append(buf, size_t(in.gcount()));
    }
    return importFRA(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), animation, options);
}

}  // namespace KX
