/*
 * Keeps a path's node list, flags and optional gradient fill, and derives segments, lengths and
 * boxes from them. Node edits go through nodesChanged, which empties the cached box and lengths
 * before it reports the change; measure later refills a length on demand. Segment lists are
 * flattened back into nodes so that neighbouring segments share their joining node. Loading reads
 * flags and fill ahead of the node list and turns old B-spline points into Bezier pieces at once.
 * Sampling is handed on to PathSampler with the raw node data.
 */
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/nodelistblock.h"

#include "engine/geometry/kernel/bezierpiece.h"
#include "engine/geometry/kernel/blendcolor.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/output/render/pathsampler.h"
#include "engine/geometry/kernel/segmentvalue.h"
#include "engine/geometry/frames/kernelblocks.h"
#include "engine/model/container/blockfile.h"

#include <cmath>
#include <cstdio>

namespace KX {

namespace {

constexpr uint32_t kBlack = 0xff000000u;

// Kind is both the curve's degree and the index of its last node: 1 reads a and b, 3 reads a to d.
// Pointers past that index may be null, since the loop stops at kind. The nodes are copied because
// the 2D length is measured with z set to zero, which must not touch the path.
double pieceLength(const PathNode* a, const PathNode* b, const PathNode* c, const PathNode* d, int kind, bool in3D)
{
    PathNode copies[4];
    const PathNode* src[4] = {a, b, c, d};
    BezierPiece piece;
    piece.kind = kind;
    for (int i = 0; i <= kind; ++i) {
        copies[i] = *src[i];
        if (!in3D)
            copies[i].z = 0.0;
        piece.n[i] = &copies[i];
    }
    // A flat line needs no curve measuring, so its length comes straight from the two end points.
    if (kind == 1 && !in3D) {
        const double dx = b->x - a->x, dy = b->y - a->y;
        return std::sqrt(dx * dx + dy * dy);
    }
    return piece.length();
}

}  // namespace

Path::Path() : ShowFileItem(kClassVersion, true) {}

// Members copied directly: the new path is not shared yet, so its cache needs no lock, and
// output frames copy paths by the thousand.
Path::Path(const Path& other)
    : ShowFileItem(other),
      m_nodes(other.m_nodes),
      m_flags(other.m_flags),
      m_fill(other.m_fill ? new GradientFill(*other.m_fill) : nullptr),
      m_cachedBox(other.cachedBox()),
      m_cachedLength2D(other.m_cachedLength2D.load(std::memory_order_acquire)),
      m_cachedLength3D(other.m_cachedLength3D.load(std::memory_order_acquire))
{
}

Path::~Path() = default;

int Path::typeId() const
{
    return kTypeId;
}

// A path has no children and no links: the copy constructor gives what assign would, without
// its reconciling (paths are cloned by the thousand for every output frame).
ShowFileItem* Path::clone() const
{
    return new Path(*this);
}

bool Path::acceptsChild(int) const
{
    return false;
}

// Takes over flags, nodes, caches and a separate copy of the fill; an item of another type, or the
// path itself, leaves everything as it was. The caches may be copied because they belong to the
// same nodes. No change is reported here.
void Path::copyData(const ShowFileItem& item)
{
    const Path* other = dynamic_cast<const Path*>(&item);
    if (!other || other == this)
        return;
    m_flags = other->m_flags;
    m_nodes = other->m_nodes;
    setCachedBox(other->cachedBox());
    m_cachedLength2D.store(other->m_cachedLength2D.load(std::memory_order_acquire), std::memory_order_release);
    m_cachedLength3D.store(other->m_cachedLength3D.load(std::memory_order_acquire), std::memory_order_release);
    m_fill.reset(other->m_fill ? new GradientFill(*other->m_fill) : nullptr);
}

void Path::resetCaches()
{
    {
        // The lock covers just the box and is released before the lengths are stored, as those are
        // atomics of their own. Any negative length means not measured yet.
        std::lock_guard<BoxLock> lock(m_boxLock);
        m_cachedBox = BoundingBox();
    }
    m_cachedLength2D.store(-1.0, std::memory_order_release);
    m_cachedLength3D.store(-1.0, std::memory_order_release);
}

void Path::nodesChanged()
{
    // The caches go first, so that whatever reads the path in response to the change report
    // measures the new nodes.
    resetCaches();
    changed();
}

void Path::setNodeList(const PathNodeList& nodes)
{
    m_nodes = nodes;
    nodesChanged();
}

void Path::appendNode(const PathNode& node)
{
    m_nodes.push_back(node);
    nodesChanged();
}

void Path::setFlags(int32_t flags)
{
    // The XOR leaves the bits that differ. Going from 1 to 3 changes only PointsOnly and keeps the
    // caches; going from 1 to 2 also clears Closed, which removes the closing segment and so makes
    // lengths and box stale.
    const bool closedChanged = ((flags ^ m_flags) & Closed) != 0;
    m_flags = flags;
    if (closedChanged)
        nodesChanged();
    else
        changed();
}

BoundingBox Path::cachedBox() const
{
    std::lock_guard<BoxLock> lock(m_boxLock);
    return m_cachedBox;
}

void Path::setCachedBox(const BoundingBox& box) const
{
    std::lock_guard<BoxLock> lock(m_boxLock);
    m_cachedBox = box;
}

// --- Segments ---

SegmentValue Path::nextSegment(size_t& index) const
{
    BezierPiece piece;
    // The empty value returned here ends the loops that walk the path, so index must start at 0
    // and be passed back unchanged between calls.
    if (!BezierPiece::next(m_nodes.data(), m_nodes.size(), isClosed(), index, piece))
        return SegmentValue();
    return SegmentValue(piece);
}

std::vector<std::unique_ptr<Segment>> Path::segments() const
{
    std::vector<std::unique_ptr<Segment>> out;
    size_t index = 0;
    while (auto s = nextSegment(index))
        out.push_back(s.clone());
    return out;
}

double Path::measure(bool in3D) const
{
    // Walks the nodes once, counting handles until an anchor ends the piece; the count picks line,
    // quadratic or cubic. Fewer than two nodes give 0 without filling the cache.
    std::atomic<double>& cache = in3D ? m_cachedLength3D : m_cachedLength2D;
    const double cached = cache.load(std::memory_order_acquire);
    if (cached >= 0.0)
        return cached;
    const size_t n = m_nodes.size();
    if (n < 2)
        return 0.0;
    // A closed path gets one more step, whose end wraps to node 0 through the modulo. With four
    // plain anchors the pieces are 0-1, 1-2, 2-3 and 3-0; an open path stops after 2-3.
    const size_t m = isClosed() ? n + 1 : n;
    const PathNode* nd = m_nodes.data();
    unsigned handles = 0;
    double total = 0.0;
    for (size_t j = 0; j + 2 <= m; ++j) {
        const PathNode& q = nd[(j + 1) % n];
        if (q.isHandle()) {
            ++handles;
            continue;
        }
        switch (handles) {
        case 0: total += pieceLength(&nd[j], &q, nullptr, nullptr, 1, in3D); break;
        case 1: total += pieceLength(&nd[j - 1], &nd[j], &q, nullptr, 2, in3D); break;
        case 2: total += pieceLength(&nd[j - 2], &nd[j - 1], &nd[j], &q, 3, in3D); break;
        default: std::printf("error: bezier order too high!\n"); break;
        }
        handles = 0;
    }
    // Every reader computes the same value, so whichever store lands last is right.
    cache.store(total, std::memory_order_release);
    return total;
}

double Path::length3D() const
{
    return measure(true);
}

double Path::length2D() const
{
    return measure(false);
}

BoundingBox Path::boundingBox() const
{
    // Computed afresh from the segments on each call. The result is not put into the cached box; a
    // caller that wants it kept passes it to setCachedBox.
    BoundingBox box;
    size_t index = 0;
    while (auto s = nextSegment(index))
        box.unite(s->boundingBox());
    return box;
}

void Path::setFromSegments(const std::vector<std::unique_ptr<Segment>>& segments, bool close)
{
    // Borrows the pointers for the call, so ownership stays with the caller's list. Null entries
    // are passed on and skipped by the other overload.
    std::vector<const Segment*> raw;
    raw.reserve(segments.size());
    for (const auto& s : segments)
        raw.push_back(s.get());
    setFromSegments(raw, close);
}

void appendSegmentNodes(PathNodeList& nodes, size_t partStart, const Segment& s)
{
    const PathNode* sn = s.nodeData();
    const int count = s.nodeCount();
    if (nodes.size() <= partStart)
        nodes.push_back(sn[0]);
    // The joining node keeps its position and colourIn from the segment before and takes colourOut
    // and flags from the one that starts here. A line followed by a cubic therefore gives 2 + 3 =
    // 5 nodes, not 6.
    PathNode& last = nodes.back();
    last.colourOut = sn[0].colourOut;
    last.flags = sn[0].flags;
    if (s.kind() >= Segment::QuadraticKind)
        last.flags |= PathNode::CurveStart;
    nodes.insert(nodes.end(), sn + 1, sn + count);
}

void Path::setFromSegments(const std::vector<const Segment*>& segments, bool close)
{
    m_nodes.clear();
    for (const Segment* s : segments) {
        if (s)
            appendSegmentNodes(m_nodes, 0, *s);
    }
    // The last node repeats node 0 once the closing segment has come round, so it is dropped and
    // the Closed flag stands for it. Without close, the flags stay as they were.
    if (close && m_nodes.size() >= 2) {
        m_nodes.pop_back();
        m_flags |= Closed;
        nodesChanged();
    }
    nodesChanged();
}

// --- Stored form ---

void Path::writeData(BlockFile& file) const
{
    // The order flags, fill marker, fill, node list is the one readData expects; change both
    // together.
    file.writeUInt32(static_cast<uint32_t>(m_flags));
    file.writeBool(m_fill != nullptr);
    if (m_fill)
        writeGradientFill(file, *m_fill);
    writeNodeList(file, m_nodes);
}

void Path::readData(BlockFile& file)
{
    if (file.blockId() != kTypeId)
        return;
    const int version = file.blockVersion();
    if (version > kClassVersion)
        std::printf("warning: newer!\n");
    // The flags must be in place before the node list is read, because the B-spline conversion
    // below asks whether the path is closed. A block with fewer than four immediate bytes gives
    // flags 0.
    m_flags = file.immediateLeft() >= 4 ? static_cast<int32_t>(file.readUInt32()) : 0;
    m_fill.reset();
    // Blocks before version 3 hold no fill marker, so nothing may be read for it there.
    if (version >= 3 && file.readBool()) {
        m_fill.reset(new GradientFill());
        readGradientFill(file, *m_fill, version == 3);
    }
    while (file.nextBlock() != -1) {
        if (file.blockId() == kNodeListBlockId) {
            readNodeList(file, m_nodes);
            if (file.blockVersion() <= 2)
                convertBSplines();
        } else {
            std::printf("error: unknown objects in path\n");
        }
        file.leaveBlock();
    }
    // Drops lengths and box of the earlier nodes without reporting a change, unlike nodesChanged.
    resetCaches();
}

// --- Legacy B-splines ---

void Path::convertBSplines()
{
    const size_t n = m_nodes.size();
    if (n < 2)
        return;
    // The source is copied because m_nodes is rebuilt while the old points are still being read.
    const PathNodeList src = m_nodes;
    m_nodes.clear();
    const size_t loops = isClosed() ? n + 1 : n;
    unsigned run = 0;
    const double sixth = 1.0 / 6.0, third = 1.0 / 3.0;
    for (size_t i = 0; i < loops; ++i) {
        const PathNode& q = src[i % n];
        const int kind = q.flags & 3;
        if (q.isHandle() || kind == 0 || kind == 1) {
            m_nodes.push_back(q);
            run = 0;
            continue;
        }
        if (kind == 3) {
            std::printf("unknown segment type!\n");
            run = 0;
            continue;
        }
        // Counts consecutive spline points; handles and points of kind 0 or 1 are copied through
        // and end the run. From the fifth point on, each further point yields one cubic: a run of
        // 5 gives 4 nodes, a run of 6 gives 7.
        ++run;
        if (run < 5)
            continue;
        // A run of at least five points always has these three predecessors without wrapping.
        const PathNode& c0 = src[i - 3];
        const PathNode& c1 = src[i - 2];
        const PathNode& c2 = src[i - 1];
        const PathNode& c3 = q;
        const uint32_t c = c0.colourOut;
        auto anchorAt = [&](double x, double y, double z) {
            PathNode a;
            a.x = x;
            a.y = y;
            a.z = z;
            a.colourIn = a.colourOut = c;
            a.accentColour = 0;
            a.accentIntensity = 0.0f;
            a.flags = PathNode::CurveStart;
            return a;
        };
        auto handleAt = [&](double x, double y, double z) {
            PathNode h;
            h.x = x;
            h.y = y;
            h.z = z;
            h.colourIn = h.colourOut = kBlack;
            h.accentColour = 0;
            h.accentIntensity = 0.0f;
            h.flags = PathNode::Handle;
            return h;
        };
        // Only the first piece of a run brings its start anchor. Later pieces start at the end
        // anchor of the piece before, which is the same point.
        if (run == 5)
            m_nodes.push_back(anchorAt((c0.x + 4.0 * c1.x + c2.x) * sixth, (c0.y + 4.0 * c1.y + c2.y) * sixth,
                                       (c0.z + 4.0 * c1.z + c2.z) * sixth));
        m_nodes.push_back(handleAt((2.0 * c1.x + c2.x) * third, (2.0 * c1.y + c2.y) * third, (2.0 * c1.z + c2.z) * third));
        m_nodes.push_back(handleAt((c1.x + 2.0 * c2.x) * third, (c1.y + 2.0 * c2.y) * third, (c1.z + 2.0 * c2.z) * third));
        m_nodes.push_back(anchorAt((c1.x + 4.0 * c2.x + c3.x) * sixth, (c1.y + 4.0 * c2.y + c3.y) * sixth,
                                   (c1.z + 4.0 * c2.z + c3.z) * sixth));
        std::printf("converting bspline!");
    }
    resetCaches();
}

void bsplineToBezier(const Vector& c0, const Vector& c1, const Vector& c2, const Vector& c3, Vector& b0, Vector& b1,
                     Vector& b2, Vector& b3)
{
    // With x values 0, 6, 12 and 18 the Bezier points come out at 6, 8, 10 and 12. Each output
    // starts as a copy of a control point, so members other than x, y and z come from there.
    const double sixth = 1.0 / 6.0, third = 1.0 / 3.0;
    b0 = c0;
    b0.x = (c0.x + 4.0 * c1.x + c2.x) * sixth;
    b0.y = (c0.y + 4.0 * c1.y + c2.y) * sixth;
    b0.z = (c0.z + 4.0 * c1.z + c2.z) * sixth;
    b1 = c1;
    b1.x = (2.0 * c1.x + c2.x) * third;
    b1.y = (2.0 * c1.y + c2.y) * third;
    b1.z = (2.0 * c1.z + c2.z) * third;
    b2 = c2;
    b2.x = (c1.x + 2.0 * c2.x) * third;
    b2.y = (c1.y + 2.0 * c2.y) * third;
    b2.z = (c1.z + 2.0 * c2.z) * third;
    b3 = c3;
    b3.x = (c1.x + 4.0 * c2.x + c3.x) * sixth;
    b3.y = (c1.y + 4.0 * c2.y + c3.y) * sixth;
    b3.z = (c1.z + 4.0 * c2.z + c3.z) * sixth;
}

// --- Rendering entry ---

void Path::samplePoints(const RenderSettings& settings, OutputPartList& parts) const
{
    PathSampler::sample(m_nodes.data(), m_nodes.size(), m_flags, m_fill.get(), settings, parts);
}

}  // namespace KX
