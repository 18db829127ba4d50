// Reads hostile FRA frame-description files: the record walk, colour ranges and group planning
// must end without a fault.
#include "engine/geometry/fracolourrangelist.h"
#include "engine/geometry/fragroupmerge.h"
#include "engine/geometry/frarecordparser.h"

#include <cstddef>
#include <cstdint>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    KX::FraColourRangeList ranges;
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    uint32_t children = 0;
    KX::FraRecordParser::parse(data, size, [&](const KX::Fra::Record& r) {
        if (auto* c = std::get_if<KX::Fra::ColourRanges>(&r)) {
            ranges.addRecord(c->ranges);
        } else if (auto* g = std::get_if<KX::Fra::Group>(&r)) {
            for (uint32_t m : g->members)
                pairs.push_back({m, g->head});
        } else if (std::holds_alternative<KX::Fra::FrameEnd>(r)) {
            KX::FraGroupMerge::plan(pairs, children, [](uint32_t i) { return i % 3 != 1; });
            pairs.clear();
            children = 0;
        } else if (!std::holds_alternative<KX::Fra::FrameStart>(r)) {
            ranges.clear();
            ++children;
        }
    });
    return 0;
}
