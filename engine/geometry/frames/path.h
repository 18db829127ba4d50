#pragma once

#include "engine/geometry/kernel/boundingbox.h"
#include "engine/output/render/outputpoint.h"
#include "engine/geometry/kernel/pathnodelist.h"
#include "engine/geometry/kernel/vector.h"
#include "engine/model/showfileitem.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>
#include "engine/model/typeids.h"

namespace KX {

class BlockFile;
class ColorOperation;
class GradientFill;
struct Matrix4;
class Paintable;
class Segment;
class SegmentValue;
class WarpFunction;
struct RenderSettings;

// The geometry of everything a laser draws: anchors joined by lines or by quadratic and cubic
// Bezier curves whose control points are handle nodes stored between them; open or closed, a line
// or separate points, optionally coloured by a gradient fill.
//
// Threads: the user-interface thread edits (clones of) paths; render threads read them under the
// show tree's read lock and fill the length caches meanwhile. Each cached length is one atomic
// double and the cached box is guarded by a small lock of the path, so concurrent readers see the
// old state or the complete new value; every node edit drops the caches before returning.
class Path : public ShowFileItem
{
public:
    static constexpr int kTypeId = TypeId::Path;
    static constexpr int kClassVersion = 4;

    enum Flag : int32_t {
        Closed = 1,      // a closing segment runs from the last anchor back to node 0
        PointsOnly = 2,  // the nodes are separate points, not a line
    };

    Path();
    Path(const Path& other);
    ~Path() override;
    Path& operator=(const Path&) = delete;

    // --- Item base ---
    int typeId() const override;
    ShowFileItem* clone() const override;
    bool acceptsChild(int typeId) const override;
    void copyData(const ShowFileItem& other) override;
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;

    // --- Nodes and flags ---
    const PathNodeList& nodes() const { return m_nodes; }
    size_t nodeCount() const { return m_nodes.size(); }
    const PathNode& node(size_t i) const { return m_nodes[i]; }
    // Replaces the node list; nodesChanged.
    void setNodeList(const PathNodeList& nodes);
    void appendNode(const PathNode& node);
    int32_t flags() const { return m_flags; }
    bool isClosed() const { return (m_flags & Closed) != 0; }
    bool isPointsOnly() const { return (m_flags & PointsOnly) != 0; }
    // Changing Closed drops the caches like a node edit.
    void setFlags(int32_t flags);
    const GradientFill* gradientFill() const { return m_fill.get(); }

    // --- Segments, lengths and box ---
    // The segment that starts at node `index`, by value (none when no segment starts there);
    // advances `index` past the nodes used (unwrapped). Allocates nothing.
    SegmentValue nextSegment(size_t& index) const;
    std::vector<std::unique_ptr<Segment>> segments() const;
    double length3D() const;
    double length2D() const;
    BoundingBox boundingBox() const;
    BoundingBox cachedBox() const;
    void setCachedBox(const BoundingBox& box) const;
    // Invalidates box and lengths, then reports the change.
    void nodesChanged();
    // Replaces the nodes by those of the segments; close drops the repeated last node and sets Closed.
    void setFromSegments(const std::vector<const Segment*>& segments, bool close);
    void setFromSegments(const std::vector<std::unique_ptr<Segment>>& segments, bool close);
    // Converts legacy B-spline points into Bezier pieces.
    void convertBSplines();

    // --- Editing in place ---
    void removeLastNode();
    void setNodes(const std::vector<std::pair<uint32_t, PathNode>>& pairs);
    void close();
    void reverse();
    void moveSegment(uint32_t index, const Vector& offset, bool withHandles);
    int32_t insertNodeAt(double fraction);
    bool insertControlNodeAt(double fraction);
    void setColorAt(uint32_t colour, double fraction);
    void shiftColors(double amount);
    void translate(const Vector& offset);
    void transform(const Matrix4& m);
    // Maps the fill's gradient colours and every anchor through the operation.
    void recolor(ColorOperation& op);
    void setColor(uint32_t colour);
    void setAccentColor(uint32_t colour, const BoundingBox& box, bool inside);
    void setAccentIntensity(const BoundingBox& box, bool inside, float intensity);
    void applyGradientToAccents(const GradientFill& fill, const BoundingBox& box, bool inside);
    void applyGradientFill(const GradientFill& fill);
    void removeGradientFill();

    // --- Queries along the path (fractions of the 3D length) ---
    Vector pointAt(double fraction, Vector* tangent = nullptr) const;
    double nearestPosition(const Vector& p, double& distance) const;
    int32_t segmentIndexAt(double fraction) const;
    Vector centroid() const;

    // --- New paths, owned by the caller ---
    std::vector<std::unique_ptr<Path>> splitAt(double fraction) const;
    std::vector<std::unique_ptr<Path>> splitAtNode(uint32_t index) const;
    std::unique_ptr<Path> rewoundToNode(uint32_t index) const;
    std::vector<std::unique_ptr<Path>> removeSegment(uint32_t index) const;
    std::vector<std::unique_ptr<Path>> extractSegment(uint32_t index) const;
    std::unique_ptr<Path> subPath(double from, double to) const;
    std::unique_ptr<Path> openedCopy() const;

    // --- Conversions ---
    std::unique_ptr<Path> toPolygon(double step) const;
    std::unique_ptr<Path> accentized(uint32_t colour, bool fitRuns, double spacing, float intensity) const;
    // Bakes the fills of both paths into their nodes first (they change in place).
    std::unique_ptr<Path> morphed(Path& other, double t);
    static std::unique_ptr<Path> fromBox(const BoundingBox& box, uint32_t colour);
    static std::unique_ptr<Path> ellipseInBox(const BoundingBox& box, uint32_t colour);
    // Moves the path through a point warp, refining curves where the warped shape deviates; the
    // fill is baked into the node colours and removed.
    void warp(const WarpFunction& w);
    // Mean squared deviation between a segment's warped points and the warped segment, and the
    // parameter of the worst sample.
    double warpDeviation(const Segment& s, const Segment& warped, const WarpFunction& w, double& worstT) const;

    // --- Rendering ---
    // Samples the path (a closed one with its blank run-in and run-out) as a new part.
    void render(const RenderSettings& settings, OutputPartList& parts) const;
    std::unique_ptr<Path> withClosedOverlap(double length, double fraction) const;
    void samplePoints(const RenderSettings& settings, OutputPartList& parts) const;
    void paint(const RenderSettings& settings, Paintable& painter, const BoundingBox& clip) const;
    void forEachSegment(const RenderSettings& settings, Paintable& painter, const BoundingBox& clip) const;
    // A points-only path as the scanners would trace it (paint does this for such paths).
    void paintPoints(Paintable& painter) const;

private:
    struct Located;
    bool locate(double fraction, Located& where) const;
    bool nextSegmentExists(size_t index) const;
    // The nodes subPath(from, to) would hold, appended to `out`; allocation-free but for `out`.
    void appendPartNodes(double from, double to, PathNodeList& out) const;
    // The nodes of withClosedOverlap of a closed path of positive length, appended to `out`.
    void appendClosedOverlapNodes(double length, double fraction, PathNodeList& out) const;
    double measure(bool in3D) const;
    std::unique_ptr<Path> emptyLike() const;
    std::unique_ptr<Path> withNodes(PathNodeList nodes, int32_t flags) const;
    void resetCaches();

    PathNodeList m_nodes;
    int32_t m_flags = 0;
    std::unique_ptr<GradientFill> m_fill;

    // Held only while the box is copied in or out, by every path of every output frame: a flag
    // spun on, where a mutex cost several times as much and 40 bytes of each path.
    class BoxLock
    {
    public:
        void lock()
        {
            while (m_held.test_and_set(std::memory_order_acquire))
                std::this_thread::yield();
        }
        void unlock() { m_held.clear(std::memory_order_release); }

    private:
        std::atomic_flag m_held = ATOMIC_FLAG_INIT;
    };

    mutable BoxLock m_boxLock;
    mutable BoundingBox m_cachedBox;
    mutable std::atomic<double> m_cachedLength2D{-1.0};
    mutable std::atomic<double> m_cachedLength3D{-1.0};
};

// Appends a segment's nodes to a node list as the path's rebuild from segments does: the first
// segment of the part that begins at `partStart` brings its start node, every segment's start
// sets the colourOut and flags of the node it starts from (CurveStart for curves), and its
// other nodes follow.
void appendSegmentNodes(PathNodeList& nodes, size_t partStart, const Segment& segment);

// The Bezier points of one uniform cubic B-spline piece with control points c0..c3.
void bsplineToBezier(const Vector& c0, const Vector& c1, const Vector& c2, const Vector& c3, Vector& b0, Vector& b1,
                     Vector& b2, Vector& b3);

}  // namespace KX
