/*
 * Undoes and redoes changes to single values of mappings. A caller records values with take or
 * Fields::of, changes the mappings in place, and then hands the old values to addChange or
 * addChanges, which keep an entry for each mapping that differs. An entry holds a path, a bit mask
 * of the changed values and the values to write next; exchange swaps these with the mapping's
 * present ones, so undo and redo share the same code. The functions differing and write must agree
 * on what each bit means.
 */
#include "app/projectors/mapping/regionfieldscommand.h"

#include "app/showtree/showfilemodel.h"
#include "engine/model/projectionregion.h"
#include "engine/model/showfile.h"
#include "engine/model/typeids.h"

namespace Settings {

namespace {

// One bit per stored value; the geometry's in the order of its record.
enum Bit : uint32_t {
    SizeX = 1u << 0,
    SizeY = 1u << 1,
    OffsetX = 1u << 2,
    OffsetY = 1u << 3,
    KeystoneX = 1u << 4,
    KeystoneY = 1u << 5,
    Shear = 1u << 6,
    PincushionX = 1u << 7,
    PincushionY = 1u << 8,
    BowX = 1u << 9,
    BowY = 1u << 10,
    Rotation = 1u << 11,
    InvertX = 1u << 12,
    InvertY = 1u << 13,
    SwapXY = 1u << 14,
    GroupIndexX = 1u << 15,
    GroupIndexY = 1u << 16,
    PathIntensity = 1u << 17,
    AccentIntensity = 1u << 18,
};
// Covers bits 0 to 14, SizeX to SwapXY. It relies on the geometry bits lying together below
// GroupIndexX, so a new geometry bit needs this range moved along.
constexpr uint32_t GeometryBits = (1u << 15) - 1;
constexpr uint32_t GroupBits = GroupIndexX | GroupIndexY;

// The geometry record's values, each with its bit.
template <class F> void forEachGeometryValue(F&& f)
{
    using G = KX::RegionGeometry;
    // Both differing and write walk this list, so a value left out here would be neither noticed
    // nor written.
    f(SizeX, &G::sizeX);
    f(SizeY, &G::sizeY);
    f(OffsetX, &G::offsetX);
    f(OffsetY, &G::offsetY);
    f(KeystoneX, &G::keystoneX);
    f(KeystoneY, &G::keystoneY);
    f(Shear, &G::shear);
    f(PincushionX, &G::pincushionX);
    f(PincushionY, &G::pincushionY);
    f(BowX, &G::bowX);
    f(BowY, &G::bowY);
    f(Rotation, &G::rotation);
}

// Flags have their own walk because a pointer to a bool member has another type than one to a
// double member.
template <class F> void forEachGeometryFlag(F&& f)
{
    using G = KX::RegionGeometry;
    f(InvertX, &G::invertX);
    f(InvertY, &G::invertY);
    f(SwapXY, &G::swapXY);
}

// The item itself counts too, so a snapshot of a single mapping works as well as one of a whole
// folder.
void collectRegions(KX::ShowFileItem* item, std::vector<KX::ProjectionRegion*>& regions)
{
    if (item->typeId() == int(KX::TypeId::ProjectionRegion))
        regions.push_back(static_cast<KX::ProjectionRegion*>(item));
    for (KX::ShowFileItem* child : item->children())
        collectRegions(child, regions);
}

} // namespace

RegionFieldsCommand::Fields RegionFieldsCommand::Fields::of(const KX::ProjectionRegion& region)
{
    Fields f;
    f.geometry = region.geometry();
    f.groupIndexX = region.groupIndexX();
    f.groupIndexY = region.groupIndexY();
    f.pathIntensity = region.pathIntensity();
    f.accentIntensity = region.accentIntensity();
    return f;
}

RegionFieldsCommand::Snapshot RegionFieldsCommand::take(ShowFileModel* model, KX::ShowFileItem* tree)
{
    Snapshot snapshot;
    if (!model || !tree)
        return snapshot;
    std::vector<KX::ProjectionRegion*> regions;
    collectRegions(tree, regions);
    for (KX::ProjectionRegion* region : regions) {
        // Places are kept, not pointers: the mapping is looked up again when needed and may be
        // gone by then. Paths and fields belong together by position.
        snapshot.paths.push_back(model->itemIndexPath(region));
        snapshot.fields.push_back(Fields::of(*region));
    }
    return snapshot;
}

void RegionFieldsCommand::restore(ShowFileModel* model, const Snapshot& snapshot)
{
    for (size_t i = 0; i < snapshot.paths.size(); ++i) {
        KX::ProjectionRegion* region = regionAt(model, snapshot.paths[i]);
        if (!region)
            continue;
        const uint32_t mask = differing(Fields::of(*region), snapshot.fields[i]);
        if (mask)
            write(*region, mask, snapshot.fields[i]);
    }
}

void RegionFieldsCommand::copy(const KX::ProjectionRegion& from, KX::ProjectionRegion& to)
{
    const Fields values = Fields::of(from);
    const uint32_t mask = differing(Fields::of(to), values);
    if (mask)
        write(to, mask, values);
}

RegionFieldsCommand::RegionFieldsCommand(ShowFileModel* model, const QString& text) : ShowFileCommand(model, text)
{
}

void RegionFieldsCommand::addChange(KX::ProjectionRegion* region, const Fields& before)
{
    if (!region)
        return;
    // An unchanged region adds no entry, so isEmpty tells whether the step is worth pushing.
    const uint32_t mask = differing(Fields::of(*region), before);
    if (mask)
        m_entries.push_back({model()->itemIndexPath(region), mask, before});
}

void RegionFieldsCommand::addChanges(const Snapshot& before)
{
    for (size_t i = 0; i < before.paths.size(); ++i)
        addChange(regionAt(model(), before.paths[i]), before.fields[i]);
}

void RegionFieldsCommand::redo()
{
    startRedo();
    // The push finds the change made already.
    if (m_made) {
        // Later runs follow an undo and do have to exchange.
        m_made = false;
        return;
    }
    exchange();
}

void RegionFieldsCommand::undo()
{
    startUndo();
    exchange();
}

void RegionFieldsCommand::exchange()
{
    ShowFileCommandLock lock(model());
    for (Entry& entry : m_entries) {
        KX::ProjectionRegion* region = regionAt(model(), entry.path);
        if (!region)
            continue;
        // Read before the write, or the values to bring back would be lost. If a drag moved
        // offsetX from 0.1 to 0.3, held starts with 0.1; undo writes 0.1 and keeps 0.3, which the
        // next redo writes. The other values in held are ignored because the mask leaves them out.
        const Fields now = Fields::of(*region);
        write(*region, entry.mask, entry.held);
        entry.held = now;
    }
}

// Values are compared exactly, without a tolerance. A change of sizeX and rotation gives 1 + 2048
// = 2049.
uint32_t RegionFieldsCommand::differing(const Fields& a, const Fields& b)
{
    uint32_t mask = 0;
    forEachGeometryValue([&](uint32_t bit, double KX::RegionGeometry::*value) {
        if (a.geometry.*value != b.geometry.*value)
            mask |= bit;
    });
    forEachGeometryFlag([&](uint32_t bit, bool KX::RegionGeometry::*flag) {
        if (a.geometry.*flag != b.geometry.*flag)
            mask |= bit;
    });
    if (a.groupIndexX != b.groupIndexX)
        mask |= GroupIndexX;
    if (a.groupIndexY != b.groupIndexY)
        mask |= GroupIndexY;
    if (a.pathIntensity != b.pathIntensity)
        mask |= PathIntensity;
    if (a.accentIntensity != b.accentIntensity)
        mask |= AccentIntensity;
    return mask;
}

void RegionFieldsCommand::write(KX::ProjectionRegion& region, uint32_t mask, const Fields& from)
{
    if (mask & GeometryBits) {
        // Starts from the region's present geometry, so values outside the mask keep what was
        // edited since.
        KX::RegionGeometry geometry = region.geometry();
        forEachGeometryValue([&](uint32_t bit, double KX::RegionGeometry::*value) {
            if (mask & bit)
                geometry.*value = from.geometry.*value;
        });
        forEachGeometryFlag([&](uint32_t bit, bool KX::RegionGeometry::*flag) {
            if (mask & bit)
                geometry.*flag = from.geometry.*flag;
        });
        region.setGeometry(geometry);
    }
    // One setter takes both indices, so the one outside the mask is passed back with its present
    // value.
    if (mask & GroupBits)
        region.setGroupIndex(mask & GroupIndexX ? from.groupIndexX : region.groupIndexX(),
                             mask & GroupIndexY ? from.groupIndexY : region.groupIndexY());
    if (mask & PathIntensity)
        region.setPathIntensity(from.pathIntensity);
    if (mask & AccentIntensity)
        region.setAccentIntensity(from.accentIntensity);
}

KX::ProjectionRegion* RegionFieldsCommand::regionAt(ShowFileModel* model, const Path& path)
{
    KX::ShowFile* root = model ? model->root() : nullptr;
    KX::ShowFileItem* item = root ? root->itemAtPath(std::vector<unsigned>(path.begin(), path.end())) : nullptr;
    // The tree may have changed since the path was taken; a path that now leads to nothing or to
    // another type gives null, and the callers skip it.
    return item && item->typeId() == int(KX::TypeId::ProjectionRegion) ? static_cast<KX::ProjectionRegion*>(item)
                                                                         : nullptr;
}

} // namespace Settings
