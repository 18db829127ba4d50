// Reads hostile FRA frame-description files: the record walk and the whole import (elements,
// colour ranges, accents, raw points, groups, system-font text) must end without a fault.
#include "engine/geometry/import/fracolourrangelist.h"
#include "engine/geometry/import/fragroupmerge.h"
#include "engine/geometry/import/frareader.h"
#include "engine/geometry/import/frarecordparser.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/modeltypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <variant>

// Sends the same bytes down two separate paths. The record parser first drives the colour range
// list and the group merge planner directly through a callback, which keeps the ranges, member and
// head pairs and child count between records. The full import then fills an empty sequence from
// the start of the data, sharing nothing with the first pass but the registered types.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        KX::registerModelTypes();
        KX::registerGeometryTypes();
        return true;
    }();
    (void)registered;

    KX::FraColourRangeList ranges;
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    uint32_t children = 0;
    KX::FraRecordParser::parse(data, size, [&](const KX::Fra::Record& r) {
        if (auto* c = std::get_if<KX::Fra::ColourRanges>(&r)) {
            ranges.addRecord(c->ranges);
        } else if (auto* g = std::get_if<KX::Fra::Group>(&r)) {
            // Member and head numbers go in as the file gives them, so the planner must cope with
            // ones beyond the child count.
            for (uint32_t m : g->members)
                pairs.push_back({m, g->head});
        } else if (std::holds_alternative<KX::Fra::FrameEnd>(r)) {
            // The predicate is false for 1, 4, 7 and so on, so the planner can meet both answers
            // within one frame.
            KX::FraGroupMerge::plan(pairs, children, [](uint32_t i) { return i % 3 != 1; });
            pairs.clear();
            children = 0;
        } else if (!std::holds_alternative<KX::Fra::FrameStart>(r)) {
            // Any other record counts as a child and drops the ranges gathered before it.
            ranges.clear();
            ++children;
        }
    });

    KX::Sequence anim;
    KX::FraImportOptions options;
    options.fontFolder.clear();  // no font files are opened while fuzzing
    options.systemFontText = [](const KX::BoundingBox& box, const KX::Vector&, const std::string&, const std::string&,
                                uint16_t, uint32_t) -> KX::LaserObject* {
        // One node at the box's lower corner stands in for real text, keeping system fonts out of
        // the run.
        auto* o = new KX::VectorObject();
        auto p = std::make_unique<KX::Path>();
        KX::PathNode n;
        n.x = box.min.x;
        n.y = box.min.y;
        p->appendNode(n);
        o->appendPath(std::move(p));
        return o;
    };
    KX::importFRA(data, size, anim, options);
    return 0;
}
