#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace KX {

class BlockFile;

// A named list of (attribute name, value) pairs, sorted by name with at most one pair per name.
// Names compare byte-wise over their UTF-8 bytes, a prefix first; every lookup is a binary search.
// One entry of a lighting preset, and the show variables a render pass carries.
class NamedValueList
{
public:
    using Pair = std::pair<std::string, double>;

    NamedValueList() = default;
    explicit NamedValueList(const std::string& name) : m_name(name) {}

    const std::string& name() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

    // True and the value when a pair of that name exists; otherwise false and `value` untouched.
    bool find(const std::string& attribute, double& value) const;
    // Overwrites the pair of that name or inserts it at its sorted place.
    void set(const std::string& attribute, double value);
    // Erases the pair of that name; true when it existed.
    bool remove(const std::string& attribute);

    bool isEmpty() const { return m_values.empty(); }
    size_t size() const { return m_values.size(); }
    void clear() { m_values.clear(); }
    const std::vector<Pair>& values() const { return m_values; }

    // Every pair of `other` overwrites the pair of its name here or is inserted; pairs only here remain.
    void merge(const NamedValueList& other);
    // Each pair that both lists hold moves towards other's value by k: v + (target - v) * k.
    // Pairs of `other` missing here are not added.
    void blendTowards(const NamedValueList& other, double k);
    // Multiplies the pair of that name by the factor; false when there is none.
    bool scale(const std::string& attribute, double factor);

    // Index of the first pair whose name is not less than `attribute`, searching from `from` on;
    // the forward-walking position that merges of sorted lists use.
    size_t lowerBound(const std::string& attribute, size_t from = 0) const;
    // Sorts the pairs by name and keeps the last of equal names (after reading unsorted data).
    void sort();

    // The stored entry: int32 version 1, name, int32 pair count, then name and double per pair.
    void write(BlockFile& file) const;
    // False when the count does not fit the data left in the block; the list is then empty.
    bool read(BlockFile& file);

    bool operator==(const NamedValueList& other) const
    {
        return m_name == other.m_name && m_values == other.m_values;
    }

    // The name order used throughout: byte-wise, the shorter first when one is a prefix.
    static bool nameLess(const std::string& a, const std::string& b);

private:
    std::string m_name;
    std::vector<Pair> m_values;
};

}  // namespace KX
