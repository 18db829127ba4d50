#pragma once

#include "app/showtree/showfilecommand.h"
#include "engine/model/regiongeometry.h"

#include <cstdint>
#include <vector>

namespace KX {
class ProjectionRegion;
class ShowFileItem;
} // namespace KX

namespace Settings {

// A step of the projector setup window that changed some stored values of some mappings (a
// corner drag, a flip, a reset, a copy): it holds only the values that changed, and every run
// exchanges them with the mapping's current ones. The pages write their edits straight into the
// same mappings, so an edit of another value made before or after the step survives every undo
// and redo, and a redo brings back the values as the undo found them.
class RegionFieldsCommand : public ShowFileCommand
{
  public:
    // The stored values of a mapping that the window's steps change.
    struct Fields
    {
        KX::RegionGeometry geometry;
        int32_t groupIndexX = 0;
        int32_t groupIndexY = 0;
        double pathIntensity = 1.0;
        double accentIntensity = 1.0;

        static Fields of(const KX::ProjectionRegion& region);
    };
    // The values of every mapping below an item, with their places, to compare with later.
    struct Snapshot
    {
        std::vector<std::vector<uint32_t>> paths;
        std::vector<Fields> fields;
    };
    static Snapshot take(ShowFileModel* model, KX::ShowFileItem* tree);
    // Writes back every value of the snapshot's mappings that differs now.
    static void restore(ShowFileModel* model, const Snapshot& snapshot);
    // Every value of one mapping into another (names stay), each setter under the write lock.
    static void copy(const KX::ProjectionRegion& from, KX::ProjectionRegion& to);

    RegionFieldsCommand(ShowFileModel* model, const QString& text);

    // The region was changed in place since `before`: the values that differ join the step.
    void addChange(KX::ProjectionRegion* region, const Fields& before);
    // The same for every mapping of a snapshot.
    void addChanges(const Snapshot& before);
    bool isEmpty() const { return m_entries.empty(); }

    void redo() override;
    void undo() override;

  private:
    struct Entry
    {
        Path path;
        uint32_t mask;
        Fields held;
    };
    void exchange();
    static uint32_t differing(const Fields& a, const Fields& b);
    // Writes the masked values of `from` into the region.
    static void write(KX::ProjectionRegion& region, uint32_t mask, const Fields& from);
    static KX::ProjectionRegion* regionAt(ShowFileModel* model, const Path& path);

    std::vector<Entry> m_entries;
    bool m_made = true;
};

} // namespace Settings
