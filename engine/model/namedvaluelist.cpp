/*
 * Keeps name and number pairs in one vector, sorted by nameLess and with unique names. Lookups and
 * edits go through lowerBound, which gives either the pair's index or the place to insert it, so
 * callers compare the name before using the result. Pairs appended in any other order need sort()
 * afterwards, or the binary search can miss them.
 */
#include "engine/model/namedvaluelist.h"

#include <algorithm>
#include <cstring>

namespace KX {

bool NamedValueList::nameLess(const std::string& a, const std::string& b)
{
    // Only the common length is compared: "Pan" and "PanFine" agree over 3 bytes, so the sizes
    // decide and "Pan" comes first.
    const size_t n = std::min(a.size(), b.size());
    const int c = n ? std::memcmp(a.data(), b.data(), n) : 0;
    if (c != 0)
        return c < 0;
    return a.size() < b.size();
}

size_t NamedValueList::lowerBound(const std::string& attribute, size_t from) const
{
    // Pairs before `from` are not looked at, so the caller must know that they sort before the
    // attribute.
    if (from > m_values.size())
        from = m_values.size();
    // Merges walk two sorted lists with the same names mostly: the hint is then the answer.
    if (from < m_values.size() && !nameLess(m_values[from].first, attribute))
        return from;
    auto it = std::lower_bound(m_values.begin() + static_cast<std::ptrdiff_t>(from), m_values.end(), attribute,
                               [](const Pair& p, const std::string& key) { return nameLess(p.first, key); });
    return static_cast<size_t>(it - m_values.begin());
}

bool NamedValueList::find(const std::string& attribute, double& value) const
{
    const size_t i = lowerBound(attribute);
    if (i < m_values.size() && m_values[i].first == attribute) {
        value = m_values[i].second;
        return true;
    }
    return false;
}

void NamedValueList::set(const std::string& attribute, double value)
{
    const size_t i = lowerBound(attribute);
    if (i < m_values.size() && m_values[i].first == attribute)
        m_values[i].second = value;
    else
        m_values.insert(m_values.begin() + static_cast<std::ptrdiff_t>(i), Pair(attribute, value));
}

bool NamedValueList::remove(const std::string& attribute)
{
    const size_t i = lowerBound(attribute);
    if (i < m_values.size() && m_values[i].first == attribute) {
        m_values.erase(m_values.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    return false;
}

void NamedValueList::merge(const NamedValueList& other)
{
    if (&other == this)
        return;
    // Both lists are sorted, so the search position only ever moves forward.
    size_t pos = 0;
    for (const Pair& p : other.m_values) {
        pos = lowerBound(p.first, pos);
        if (pos < m_values.size() && m_values[pos].first == p.first)
            m_values[pos].second = p.second;
        else
            m_values.insert(m_values.begin() + static_cast<std::ptrdiff_t>(pos), p);
        // Steps past the pair just written, since the next name in `other` is greater. Merging B,
        // C into A, C inserts B at 1, then overwrites C at 2.
        ++pos;
    }
}

void NamedValueList::blendTowards(const NamedValueList& other, double k)
{
    size_t pos = 0;
    for (const Pair& p : other.m_values) {
        pos = lowerBound(p.first, pos);
        if (pos < m_values.size() && m_values[pos].first == p.first) {
            double& v = m_values[pos].second;
            // With v 0.2, target 1.0 and k 0.25 this gives 0.4; k 0 leaves v as it is.
            v = v + (p.second - v) * k;
            // Moves on only after a match; otherwise the pair at pos may still match a later name.
            ++pos;
        }
    }
}

bool NamedValueList::scale(const std::string& attribute, double factor)
{
    const size_t i = lowerBound(attribute);
    if (i < m_values.size() && m_values[i].first == attribute) {
        m_values[i].second *= factor;
        return true;
    }
    return false;
}

void NamedValueList::sort()
{
    // Must be stable, since the loop below needs equal names in reading order: (A,1), (B,2), (A,3)
    // becomes (A,1), (A,3), (B,2) and then (A,3), (B,2).
    std::stable_sort(m_values.begin(), m_values.end(),
                     [](const Pair& a, const Pair& b) { return nameLess(a.first, b.first); });
    // Of equal names the one read last wins, as set() would have left it.
    std::vector<Pair> unique;
    unique.reserve(m_values.size());
    for (auto& p : m_values) {
        if (!unique.empty() && unique.back().first == p.first)
            unique.back().second = p.second;
        else
            unique.push_back(std::move(p));
    }
    m_values.swap(unique);
}

}  // namespace KX
