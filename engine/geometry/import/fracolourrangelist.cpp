#include "engine/geometry/import/fracolourrangelist.h"

#include <algorithm>

namespace KX {

using Fra::ColourRange;

std::vector<ColourRange> FraColourRangeList::resolve(const std::vector<ColourRange>& stored)
{
    std::vector<ColourRange> list;
    list.reserve(stored.size());
    for (const auto& s : stored) {
        if (s.lo == s.hi)
            continue;
        ColourRange r = s;
        r.lo = std::min(s.lo, s.hi);
        r.hi = std::max(s.lo, s.hi);
        list.push_back(r);
    }

    // Later ranges win: each range R trims, splits or removes the earlier ones it overlaps. A
    // split inserts the right-hand piece just before R, where it is scanned as an R itself.
    for (ptrdiff_t r = ptrdiff_t(list.size()) - 1; r >= 1; --r) {
        for (ptrdiff_t e = r - 1; e >= 0; --e) {
            ColourRange& E = list[size_t(e)];
            const ColourRange R = list[size_t(r)];
            if (!(E.lo < R.hi && R.lo < E.hi))
                continue;
            if (R.lo <= E.lo && E.hi <= R.hi) {
                list.erase(list.begin() + e);
                --r;
            } else if (E.lo >= R.lo) {
                E.lo = R.hi;
            } else if (R.hi < E.hi) {
                ColourRange piece = E;
                piece.lo = R.hi;
                E.hi = R.lo;
                list.insert(list.begin() + r, piece);
                ++r;
            } else {
                E.hi = R.lo;
            }
        }
    }

    std::vector<ColourRange> joined;
    joined.reserve(list.size());
    for (const auto& r : list) {
        if (!joined.empty() && r.lo == joined.back().hi && r.colour == joined.back().colour)
            joined.back().hi = r.hi;
        else
            joined.push_back(r);
    }
    return joined;
}

void FraColourRangeList::addRecord(const std::vector<ColourRange>& stored)
{
    const auto kept = resolve(stored);
    m_ranges.insert(m_ranges.end(), kept.begin(), kept.end());
    m_sorted = m_sorted && kept.empty();
}

const std::vector<ColourRange>& FraColourRangeList::ranges() const
{
    if (!m_sorted) {
        // Stable: ranges with equal key and start stay in file order.
        std::stable_sort(m_ranges.begin(), m_ranges.end(), [](const ColourRange& a, const ColourRange& b) {
            return a.key != b.key ? a.key < b.key : a.lo < b.lo;
        });
        m_sorted = true;
    }
    return m_ranges;
}

}  // namespace KX
