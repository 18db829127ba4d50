/*
 * Holds a group of paths and applies each frame operation to them one by one, gathering lengths,
 * boxes and centroids from the single paths. In-place changes go through forEachPathBatched, which
 * wraps the whole run in one batch. Derived objects start from emptyWithSettings or emptyDefault
 * and are then filled through appendPath or appendChildCopies, so the source stays unchanged.
 * Fraction-based methods lay the paths end to end in child order and turn a share of the total
 * length into a position on one path. Cropping and masking compare bounding boxes first and clip
 * path by path only where they overlap.
 */
#include "engine/geometry/frames/vectorobject.h"

#include "engine/geometry/kernel/coloroperation.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/pathboolean.h"
#include "engine/geometry/frames/kernelblocks.h"
#include "engine/geometry/kernel/segmentvalue.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/storedvalue.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace KX {

VectorObject::VectorObject() : LaserObject(kClassVersion, true) {}

VectorObject::VectorObject(const VectorObject& other) : LaserObject(other)
{
    // During construction this call resolves to this class's copyData, which brings over the mask
    // settings and the fill.
    copyData(other);
}

VectorObject::~VectorObject() = default;

// --- Item operations -----------------------------------------------------------------------

void VectorObject::writeData(BlockFile& file) const
{
    // The base data comes first, then colour, invert flag, masking, and a flag telling whether a
    // fill follows. readData takes the values in exactly this order, so the two must change
    // together, along with the block version.
    LaserObject::writeData(file);
    file.writeColor(m_colour);
    file.writeBool(m_invert);
    file.writeUInt32(static_cast<uint32_t>(m_masking));
    file.writeBool(m_fill != nullptr);
    if (m_fill)
        writeGradientFill(file, *m_fill);
}

void VectorObject::readData(BlockFile& file)
{
    LaserObject::readData(file);
    // Everything goes back to defaults before the version test, so an object that is read into
    // again keeps no old mask settings when the block is older than version 3 and holds none.
    m_colour = DefaultColor;
    m_invert = false;
    m_masking = NoMask;
    m_fill.reset();
    if (file.blockVersion() < 3)
        return;
    m_colour = file.readColor();
    m_invert = file.readBool();
    // The bounds are the lowest and highest Masking values, 0 and 2, in the unsigned form that
    // writeData stores.
    m_masking = static_cast<int32_t>(readUInt32InRange(file, NoMask, EvenOddMask, "masking"));
    if (file.readBool()) {
        m_fill = std::make_unique<GradientFill>();
        readGradientFill(file, *m_fill, false);
    }
}

ShowFileItem* VectorObject::clone() const
{
    return new VectorObject(*this);
}

void VectorObject::copyData(const ShowFileItem& other)
{
    // An item of another class leaves this object wholly untouched, base data included.
    const auto* source = dynamic_cast<const VectorObject*>(&other);
    if (!source)
        return;
    m_colour = source->m_colour;
    m_invert = source->m_invert;
    m_masking = source->m_masking;
    // The fill is duplicated because each object owns its own; a source without a fill also clears
    // the one held here.
    m_fill = source->m_fill ? std::make_unique<GradientFill>(*source->m_fill) : nullptr;
    LaserObject::copyData(other);
}

bool VectorObject::acceptsChild(int typeId) const
{
    // Only the exact path type id is accepted, which is the same test paths() makes before its
    // static_cast.
    return typeId == Path::kTypeId;
}

int VectorObject::typeId() const
{
    return kTypeId;
}

// --- Paths ---------------------------------------------------------------------------------

std::vector<const Path*> VectorObject::paths() const
{
    // The result is a snapshot of non-owning pointers: children added later are not in it, and a
    // pointer lasts only as long as its child.
    std::vector<const Path*> out;
    out.reserve(childCount());
    for (const ShowFileItem* c : children()) {
        if (c->typeId() == Path::kTypeId)
            out.push_back(static_cast<const Path*>(c));
    }
    return out;
}

std::vector<Path*> VectorObject::paths()
{
    std::vector<Path*> out;
    out.reserve(childCount());
    for (ShowFileItem* c : children()) {
        if (c->typeId() == Path::kTypeId)
            out.push_back(static_cast<Path*>(c));
    }
    return out;
}

void VectorObject::appendPath(std::unique_ptr<Path> path)
{
    // A null path is ignored, so callers can pass on the result of a path operation unchecked.
    // Otherwise ownership moves from the unique_ptr to the child list.
    if (path)
        appendChild(path.release());
}

BoundingBox VectorObject::pathBox(const Path& path)
{
    BoundingBox box = path.cachedBox();
    // An invalid cached box means it must be computed, but a path without nodes has no box to
    // find, so it is returned invalid and nothing is cached.
    if (!box.valid && path.nodeCount() > 0) {
        box = path.boundingBox();
        path.setCachedBox(box);
    }
    return box;
}

template <class F>
void VectorObject::forEachPathBatched(F f)
{
    // The paths are collected once inside the batch, and the function runs on them in child order.
    // It must not delete paths of this object, since the collected pointers would dangle.
    beginBatch();
    for (Path* p : paths())
        f(*p);
    endBatch();
}

// --- Mask settings -------------------------------------------------------------------------

void VectorObject::setColor(uint32_t colour)
{
    // The setters store the value first and then call changed(), even if the value is the same as
    // before. The colour here is the mask's; the paths keep theirs, which applyColor sets.
    m_colour = colour;
    changed();
}

void VectorObject::setInverted(bool invert)
{
    m_invert = invert;
    changed();
}

void VectorObject::setMasking(int32_t masking)
{
    m_masking = masking;
    changed();
}

void VectorObject::setGradientFill(const GradientFill& fill)
{
    m_fill = std::make_unique<GradientFill>(fill);
    changed();
}

void VectorObject::removeGradientFill()
{
    m_fill.reset();
    changed();
}

bool VectorObject::isRemovalMask() const
{
    return m_colour == 0xff000000u && !m_fill;
}

// --- Frame-object operations ---------------------------------------------------------------

std::unique_ptr<LaserObject> VectorObject::copy() const
{
    // appendChildCopies fills the new object with copies of the children, so the result and this
    // object share no paths.
    auto out = emptyWithSettings();
    out->appendChildCopies(*this);
    return out;
}

void VectorObject::render(const RenderSettings& settings, OutputPartList& parts) const
{
    for (const Path* p : paths())
        p->render(settings, parts);
}

void VectorObject::paint(const RenderSettings& settings, Paintable& painter, const BoundingBox& clip) const
{
    for (const Path* p : paths())
        p->paint(settings, painter, clip);
}

void VectorObject::translate(const Vector& offset)
{
    forEachPathBatched([&](Path& p) { p.translate(offset); });
    if (m_fill) {
        // The fill receives the inverse of the movement given to the paths: for an offset of (10,
        // 0, 0) its matrix shifts by (-10, 0, 0). transform() follows the same rule.
        bool ok = false;
        m_fill->transform(Matrix4::inverted(Matrix4::translation(offset), ok));
    }
}

BoundingBox VectorObject::boundingBox() const
{
    BoundingBox box;
    for (const ShowFileItem* c : children()) {
        if (c->typeId() == Path::kTypeId)
            box.unite(pathBox(*static_cast<const Path*>(c)));
    }
    return box;
}

void VectorObject::transform(const Matrix4& m)
{
    forEachPathBatched([&](Path& p) { p.transform(m); });
    if (m_fill) {
        bool ok = false;
        m_fill->transform(Matrix4::inverted(m, ok));
    }
}

void VectorObject::warp(const WarpFunction& w)
{
    // Only the paths are warped; the fill stays as it is, unlike in translate() and transform().
    forEachPathBatched([&](Path& p) { p.warp(w); });
}

void VectorObject::recolor(ColorOperation& op)
{
    // One operation object serves all paths in child order, so any state it keeps carries over
    // from one path to the next.
    forEachPathBatched([&](Path& p) { p.recolor(op); });
}

void VectorObject::applyColor(const uint32_t& colour, const BoundingBox&, bool)
{
    // The box and the inside flag are ignored: every path takes the colour. Callers here pass an
    // empty box for that reason.
    forEachPathBatched([&](Path& p) { p.setColor(colour); });
}

void VectorObject::applyAccentColor(const uint32_t& colour, const BoundingBox& box, bool inside)
{
    forEachPathBatched([&](Path& p) { p.setAccentColor(colour, box, inside); });
}

double VectorObject::depth() const
{
    // The depth is the z of the box's centre, not an average over nodes, and 0 when there is no
    // valid box.
    const BoundingBox box = boundingBox();
    return box.valid ? box.center().z : 0.0;
}

void VectorObject::applyGradientFill(const GradientFill& fill)
{
    forEachPathBatched([&](Path& p) { p.applyGradientFill(fill); });
}

void VectorObject::applyGradientFillToAccents(const GradientFill& fill, const BoundingBox& box, bool inside)
{
    forEachPathBatched([&](Path& p) { p.applyGradientToAccents(fill, box, inside); });
}

size_t VectorObject::nodeCount() const
{
    size_t n = 0;
    for (const ShowFileItem* child : children()) {
        if (const auto* path = dynamic_cast<const Path*>(child))
            n += path->nodeCount();
    }
    return n;
}

Vector VectorObject::centroid() const
{
    const std::vector<const Path*> list = paths();
    if (list.empty())
        return Vector();
    // A single path needs no weighting, but its colour and flags are reset so that the result
    // carries a position only, with opaque black as colour.
    if (list.size() == 1) {
        Vector c = list.front()->centroid();
        c.colour = 0xff000000u;
        c.flags = 0;
        return c;
    }
    double x = 0.0, y = 0.0, z = 0.0, total = 0.0;
    for (const Path* p : list) {
        const Vector c = p->centroid();
        // Each centroid counts by its path's 3D length. With x = 0 at length 3 and x = 4 at length
        // 1, the result is (0 * 3 + 4 * 1) / 4 = 1. A path of zero length weighs 1, so it still
        // counts and the total cannot be zero.
        double weight = p->length3D();
        if (weight == 0.0)
            weight = 1.0;
        x += c.x * weight;
        y += c.y * weight;
        z += c.z * weight;
        total += weight;
    }
    return Vector(x / total, y / total, z / total);
}

// --- Derived values and objects ------------------------------------------------------------

std::unique_ptr<VectorObject> VectorObject::emptyWithSettings() const
{
    auto out = std::make_unique<VectorObject>();
    // The name is valid already, and the new object has no siblings to be unique among.
    out->setNameText(storedName());
    out->m_colour = m_colour;
    out->m_invert = m_invert;
    out->m_masking = m_masking;
    if (m_fill)
        out->m_fill = std::make_unique<GradientFill>(*m_fill);
    out->takeLayerIdFrom(*this);
    return out;
}

std::unique_ptr<VectorObject> VectorObject::emptyDefault() const
{
    // Only the layer id is taken over; name, mask settings and fill are left out, and callers that
    // want the name set it themselves.
    auto out = std::make_unique<VectorObject>();
    out->takeLayerIdFrom(*this);
    return out;
}

void VectorObject::setAccentInBox(const BoundingBox& box, bool inside, float value)
{
    forEachPathBatched([&](Path& p) { p.setAccentIntensity(box, inside, value); });
}

double VectorObject::totalLength() const
{
    double total = 0.0;
    for (const Path* p : paths())
        total += p->length3D();
    return total;
}

Vector VectorObject::pointAt(double fraction, BoundingBox* segmentBox) const
{
    // Cleared before any early return, so the caller never sees an old box.
    if (segmentBox)
        *segmentBox = BoundingBox();
    const std::vector<const Path*> list = paths();
    if (list.empty())
        return Vector();
    const double total = totalLength();
    // Written as a negated comparison so that NaN also becomes 0.
    if (!(fraction >= 0.0))
        fraction = 0.0;
    const double s = std::min(fraction, 1.0) * total;
    double before = 0.0;
    for (size_t i = 0; i < list.size(); ++i) {
        const double d = list[i]->length3D();
        // The strict comparison gives a boundary to the earlier path: with lengths 2 and 2,
        // fraction 0.5 gives s = 2, which is not above 2, so the first path answers at its end.
        // The last path is never skipped, so rounding in the sums cannot run past the list.
        if (s > before + d && i + 1 < list.size()) {
            before += d;
            continue;
        }
        // A path without length would divide by zero, so its end is used; the clamp absorbs
        // rounding in the sums.
        const double local = d == 0.0 ? 1.0 : std::clamp((s - before) / d, 0.0, 1.0);
        if (segmentBox) {
            size_t index = static_cast<size_t>(list[i]->segmentIndexAt(local));
            if (const SegmentValue segment = list[i]->nextSegment(index))
                *segmentBox = segment->boundingBox();
        }
        return list[i]->pointAt(local);
    }
    return Vector();
}

std::unique_ptr<VectorObject> VectorObject::subPath(double from, double to) const
{
    from = std::max(from, 0.0);
    to = std::min(to, 1.0);
    // The full range gives a complete copy with name, mask settings and fill. A smaller range
    // starts from emptyDefault instead and carries only the layer id.
    if (from == 0.0 && to == 1.0) {
        auto out = emptyWithSettings();
        out->appendChildCopies(*this);
        return out;
    }
    auto out = emptyDefault();
    const double total = totalLength();
    const double a = from * total;
    const double b = to * total;
    double before = 0.0;
    for (const Path* p : paths()) {
        const double e = p->length3D();
        const double f = before;
        before += e;
        if (a > f + e)
            continue;
        if (f >= b)
            break;
        // Turns the global range into a range on this path. With lengths 4 and 4 and the range
        // 0.25 to 0.75, a = 2 and b = 6: the first path gives 0.5 to 1, the second 0 to 0.5. A
        // path without length is taken whole.
        const double lo = e == 0.0 ? 0.0 : std::max((a - f) / e, 0.0);
        const double hi = e == 0.0 ? 1.0 : std::min((b - f) / e, 1.0);
        out->appendPath(p->subPath(lo, hi));
    }
    return out;
}

std::unique_ptr<VectorObject> VectorObject::morphed(const VectorObject& other, double t) const
{
    if (std::isnan(t))
        t = 0.0;
    const std::vector<const Path*> a = paths();
    const std::vector<const Path*> b = other.paths();
    if (a.empty() || b.empty()) {
        // Fade the one side in (or out) from black.
        const VectorObject& source = a.empty() ? other : *this;
        // The amount becomes the alpha of a black colour applied to all paths; 0.5 gives 127, so
        // 0x7f000000. It rises with t when this object has the paths and falls with t when only
        // the other has.
        const double amount = a.empty() ? 1.0 - t : t;
        auto out = source.emptyWithSettings();
        out->appendChildCopies(source);
        const uint32_t alpha = static_cast<uint32_t>(std::trunc(std::clamp(amount, 0.0, 1.0) * 255.0));
        out->applyColor(alpha << 24, BoundingBox(), true);
        return out;
    }
    std::vector<double> la, lb;
    double totalA = 0.0, totalB = 0.0;
    for (const Path* p : a) {
        const double l = p->length3D();
        // A path without length counts as 1, so it gets a share of its own and the divisions below
        // never meet a zero.
        la.push_back(l == 0.0 ? 1.0 : l);
        totalA += la.back();
    }
    for (const Path* p : b) {
        const double l = p->length3D();
        lb.push_back(l == 0.0 ? 1.0 : l);
        totalB += lb.back();
    }
    auto out = std::make_unique<VectorObject>();
    size_t i = 0, j = 0;
    double gA = 0.0, gB = 0.0, e = 0.0;
    while (i < a.size() && j < b.size() && e < 1.0) {
        // Both lists are cut at every path end of either side. With lengths 1, 1 against 2, the
        // first step ends at min(0.5, 1) = 0.5 and pairs the whole first path with 0 to 0.5 of the
        // other; the second pairs the next path with 0.5 to 1.
        const double mA = (gA + la[i]) / totalA;
        const double mB = (gB + lb[j]) / totalB;
        const double m = std::min(mA, mB);
        std::unique_ptr<Path> pieceA = a[i]->subPath((totalA * e - gA) / la[i], (totalA * m - gA) / la[i]);
        std::unique_ptr<Path> pieceB = b[j]->subPath((totalB * e - gB) / lb[j], (totalB * m - gB) / lb[j]);
        if (pieceA && pieceB)
            out->appendPath(pieceA->morphed(*pieceB, t));
        // On a tie both sides advance, otherwise only the one whose path ended first; the other
        // continues with the rest of its path.
        const bool advanceA = !(mA > mB);
        const bool advanceB = !(mB > mA);
        if (advanceA) {
            gA += la[i];
            ++i;
        }
        if (advanceB) {
            gB += lb[j];
            ++j;
        }
        e = m;
    }
    return out;
}

std::unique_ptr<VectorObject> VectorObject::accentized(uint32_t colour, bool fitRuns, double spacing,
                                                       float intensity) const
{
    auto out = emptyDefault();
    if (hasName())
        out->setName(name());
    for (const Path* p : paths())
        out->appendPath(p->accentized(colour, fitRuns, spacing, intensity));
    return out;
}

namespace {

bool overlaps2D(const BoundingBox& a, const BoundingBox& b)
{
    // Touching edges count as overlap, z is ignored, and an invalid box overlaps nothing.
    return a.valid && b.valid && a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

}  // namespace

std::unique_ptr<VectorObject> VectorObject::cropped(const BoundingBox& box, bool outside) const
{
    if (isOnHiddenLayer())
        return nullptr;
    return plainCropped(box, outside);
}

std::unique_ptr<VectorObject> VectorObject::plainCropped(const BoundingBox& box, bool outside) const
{
    const BoundingBox own = boundingBox();
    // Without overlap there is nothing to clip: the inside crop is null and the outside crop is a
    // full copy. The containment test below is the mirror case.
    if (!overlaps2D(box, own)) {
        if (!outside)
            return nullptr;
        auto out = emptyWithSettings();
        out->appendChildCopies(*this);
        return out;
    }
    if (box.contains(own)) {
        if (outside)
            return nullptr;
        auto out = emptyWithSettings();
        out->appendChildCopies(*this);
        return out;
    }
    // A partial overlap is clipped by a temporary mask made of the box. Being opaque black without
    // fill it removes what it covers, and inverting it for the inside crop removes what lies
    // outside the box instead.
    VectorObject mask;
    mask.appendPath(Path::fromBox(box, 0xff000000u));
    mask.m_masking = NonZeroMask;
    mask.m_invert = !outside;
    auto out = emptyWithSettings();
    for (const Path* p : paths()) {
        for (auto& piece : clipPathByMask(*p, mask))
            out->appendPath(std::move(piece));
    }
    if (out->childCount() == 0)
        return nullptr;
    return out;
}

std::unique_ptr<VectorObject> VectorObject::clippedToArea(const Path& area, bool evenOdd, bool invert) const
{
    // Unlike the crops, this neither checks for a hidden layer nor turns an empty result into
    // null.
    auto out = emptyWithSettings();
    for (const Path* p : paths()) {
        for (auto& piece : clipPathByArea(*p, area, evenOdd, invert))
            out->appendPath(std::move(piece));
    }
    return out;
}

std::unique_ptr<VectorObject> VectorObject::maskedBy(const VectorObject& mask) const
{
    if (isOnHiddenLayer())
        return nullptr;
    if (overlaps2D(boundingBox(), mask.boundingBox())) {
        // A clipped result keeps only the name and layer id, whereas the copy made below for
        // objects beyond the mask also keeps the mask settings and fill.
        auto out = emptyDefault();
        if (hasName())
            out->setName(name());
        for (const Path* p : paths()) {
            for (auto& piece : clipPathByMask(*p, mask))
                out->appendPath(std::move(piece));
        }
        if (out->childCount() == 0)
            return nullptr;
        return out;
    }
    // Wholly outside the mask's paths.
    if (mask.m_invert && mask.isRemovalMask())
        return nullptr;
    auto out = emptyWithSettings();
    out->appendChildCopies(*this);
    // An inverted mask acts on everything outside its paths, so here it recolours the whole copy,
    // the fill coming after the colour. A normal mask leaves the copy unchanged.
    if (mask.m_invert) {
        out->applyColor(mask.m_colour, BoundingBox(), true);
        if (mask.m_fill)
            out->applyGradientFill(*mask.m_fill);
    }
    return out;
}

std::unique_ptr<VectorObject> VectorObject::joinedPaths(double tolerance) const
{
    auto out = emptyWithSettings();
    std::vector<std::unique_ptr<Path>> open;
    for (const Path* p : paths()) {
        if (p->nodeCount() == 0)
            continue;
        // Closed paths are copied straight into the result, so they come before all open ones.
        // Paths without nodes are dropped, which the node(0) and last-node accesses below rely on.
        if (p->isClosed())
            out->appendPath(std::make_unique<Path>(*p));
        else
            open.push_back(std::make_unique<Path>(*p));
    }
    auto distance = [](const PathNode& a, const PathNode& b) { return std::hypot(a.x - b.x, a.y - b.y); };
    while (!open.empty()) {
        std::unique_ptr<Path> current = std::move(open.front());
        open.erase(open.begin());
        // Grows the current path by the nearest remaining end, one partner at a time, until none
        // is close enough. Each join changes the ends, so the search starts again over all open
        // paths.
        for (;;) {
            size_t best = open.size();
            int bestCase = 0;
            double bestDistance = std::numeric_limits<double>::max();
            const PathNode& cf = current->node(0);
            const PathNode& cl = current->node(current->nodeCount() - 1);
            for (size_t k = 0; k < open.size(); ++k) {
                const PathNode& of = open[k]->node(0);
                const PathNode& ol = open[k]->node(open[k]->nodeCount() - 1);
                const double d[4] = {distance(cf, of), distance(cf, ol), distance(cl, of), distance(cl, ol)};
                for (int c = 0; c < 4; ++c) {
                    // The strict comparison keeps the first of equal distances: the earlier path,
                    // then the lower case number.
                    if (d[c] < bestDistance) {
                        bestDistance = d[c];
                        best = k;
                        bestCase = c;
                    }
                }
            }
            // The first test covers an empty list. A distance equal to the tolerance does not
            // join, so a tolerance of 0 joins nothing.
            if (best == open.size() || !(bestDistance < tolerance))
                break;
            // The nodes are copied out first because erasing the entry destroys the partner path.
            PathNodeList partner = open[best]->nodes();
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(best));
            // Cases: 0 first-first, 1 first-last, 2 last-first, 3 last-last.
            if (bestCase == 0 || bestCase == 3) {
                // When two first or two last ends meet, the partner has to run the other way. Each
                // node's incoming and outgoing colours swap with the direction.
                std::reverse(partner.begin(), partner.end());
                for (PathNode& n : partner)
                    std::swap(n.colourIn, n.colourOut);
            }
            PathNodeList joined;
            if (bestCase == 0 || bestCase == 1) {
                // The two meeting nodes become one, and the current path's node is the one kept: 3
                // and 3 nodes give 5. In cases 0 and 1 the partner goes in front without its last
                // node, otherwise behind without its first.
                joined.assign(partner.begin(), partner.end() - 1);
                joined.insert(joined.end(), current->nodes().begin(), current->nodes().end());
            } else {
                joined = current->nodes();
                joined.insert(joined.end(), partner.begin() + 1, partner.end());
            }
            current->setNodeList(joined);
        }
        const size_t count = current->nodeCount();
        if (count >= 2 && distance(current->node(0), current->node(count - 1)) < tolerance) {
            PathNodeList nodes = current->nodes();
            // The last node coincides with the first within the tolerance and is dropped, since
            // the closed flag now makes that link. Its incoming colour moves to the first node,
            // where the closing segment now ends.
            const uint32_t colourIn = nodes.back().colourIn;
            nodes.pop_back();
            nodes.front().colourIn = colourIn;
            current->setNodeList(nodes);
            current->setFlags(current->flags() | Path::Closed);
        }
        out->appendPath(std::move(current));
    }
    return out;
}

const Path* VectorObject::nearestPath(const Vector& point, const Matrix4& m, double& fraction) const
{
    const Path* best = nullptr;
    double bestDistance = std::numeric_limits<double>::infinity();
    fraction = 0.0;
    for (const Path* p : paths()) {
        // A path without length is passed over, so the result can be null, with fraction 0, even
        // when paths exist.
        if (p->length3D() == 0.0)
            continue;
        // The matrix is applied to a copy, so the stored path does not move. The fraction is
        // therefore measured along the transformed path.
        Path moved(*p);
        moved.transform(m);
        double d = 0.0;
        const double f = moved.nearestPosition(point, d);
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
            fraction = f;
        }
    }
    return best;
}

double VectorObject::nearestEndDistance(const Vector& point, bool bothEnds) const
{
    double best = std::numeric_limits<double>::max();
    for (const Path* p : paths()) {
        if (p->nodeCount() == 0)
            continue;
        // Measured in x and y only; the node's z plays no part.
        const PathNode& f = p->node(0);
        best = std::min(best, std::hypot(f.x - point.x, f.y - point.y));
        if (bothEnds) {
            const PathNode& l = p->node(p->nodeCount() - 1);
            best = std::min(best, std::hypot(l.x - point.x, l.y - point.y));
        }
    }
    return best;
}

}  // namespace KX
