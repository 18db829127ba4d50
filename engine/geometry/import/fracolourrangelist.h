#pragma once

#include "engine/geometry/import/frarecordparser.h"

#include <vector>

namespace KX {

// The colour ranges that apply to the next FRA element, sorted by key, then by start.
class FraColourRangeList
{
public:
    // Adds one colour-range record's ranges: empty ones are dropped, later ones win where they
    // overlap earlier ones of the same record, touching ranges of one colour are joined.
    void addRecord(const std::vector<Fra::ColourRange>& stored);
    void clear()
    {
        m_ranges.clear();
        m_sorted = true;
    }
    bool empty() const { return m_ranges.empty(); }
    size_t size() const { return m_ranges.size(); }
    const std::vector<Fra::ColourRange>& ranges() const;

    // The ranges of one record after overlap removal and joining, in file order.
    static std::vector<Fra::ColourRange> resolve(const std::vector<Fra::ColourRange>& stored);

private:
    // Sorted on first use: many small records before one element then cost one sort.
    mutable std::vector<Fra::ColourRange> m_ranges;
    mutable bool m_sorted = true;
};

}  // namespace KX
