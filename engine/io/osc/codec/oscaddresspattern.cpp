/*
 * Compiles an address pattern into elements and per-character states, then runs all possible
 * positions side by side over an address. compile() fills the tables once and sets m_valid only
 * when it reaches the end of the pattern. matches() keeps the active states in two StateSets, one
 * for the current character and one for the next, and uses enter() to move from a finished element
 * to those that may follow. The work per address character is therefore bounded by the pattern's
 * length, however many stars it has.
 */
#include "engine/io/osc/codec/oscaddresspattern.h"

#include <array>
#include <cstdint>
#include <utility>

namespace KX {
namespace OSC {

// A fixed-size bit set over pattern positions (or elements), of which only the words the pattern
// needs are used: no allocation per address character.
class OscAddressPattern::StateSet
{
public:
    // Rounds up to whole words, so 65 bits take two. bits must not exceed MaxLength, which holds
    // because matches() builds sets only for patterns that compiled.
    explicit StateSet(int bits) : m_count(static_cast<size_t>(bits + 63) / 64) { clear(); }

    void clear()
    {
        for (size_t w = 0; w < m_count; ++w)
            m_words[w] = 0;
    }
    bool test(int i) const { return (m_words[i >> 6] >> (i & 63)) & 1u; }
    void set(int i) { m_words[i >> 6] |= uint64_t(1) << (i & 63); }
    bool empty() const
    {
        for (size_t w = 0; w < m_count; ++w) {
            if (m_words[w])
                return false;
        }
        return true;
    }
    template <typename F> void forEach(F f) const
    {
        for (size_t w = 0; w < m_count; ++w) {
            uint64_t bits = m_words[w];
            while (bits) {
                const int bit = __builtin_ctzll(bits);
                // Clears the lowest set bit, so 1100 becomes 1000 and the loop runs once per
                // member.
                bits &= bits - 1;
                f(static_cast<int>(w * 64 + bit));
            }
        }
    }

private:
    size_t m_count;
    std::array<uint64_t, (MaxLength + 63) / 64> m_words; // words past m_count are never read
};

OscAddressPattern::OscAddressPattern(const QString& pattern) : m_pattern(pattern)
{
    if (m_pattern.size() <= MaxLength)
        compile();
}

void OscAddressPattern::compile()
{
    const int n = m_pattern.size();
    const QChar* p = m_pattern.constData();
    // Positions that consume nothing themselves, such as brackets, commas and repeated stars, keep
    // element -1 and are never made active.
    m_states.assign(static_cast<size_t>(n), State{-1, -1, Element::Literal});
    m_elements.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int element = static_cast<int>(m_elements.size());
        const QChar c = p[i];
        if (c == QLatin1Char('*') && i > 0 && p[i - 1] == QLatin1Char('*'))
            continue; // a run of stars is one star
        if (c == QLatin1Char('?') || c == QLatin1Char('*')) {
            const Element::Kind kind = c == QLatin1Char('?') ? Element::AnyChar : Element::AnyRun;
            m_elements.push_back({kind, i});
            m_states[i] = {element, -1, kind};
        } else if (c == QLatin1Char('[')) {
            int first = i + 1;
            const bool negated = first < n && p[first] == QLatin1Char('!');
            if (negated)
                ++first;
            int close = first;
            // The search starts after any '!', so "[]" is an empty set that matches no character
            // and "[!]" one that matches every character.
            while (close < n && p[close] != QLatin1Char(']'))
                ++close;
            // Leaves m_valid false, so the half-built tables are never used for matching.
            if (close >= n)
                return;
            Element set{Element::Set, i, first, close, negated};
            m_elements.push_back(set);
            m_states[i] = {element, -1, Element::Set};
            i = close;
        } else if (c == QLatin1Char('{')) {
            int close = i + 1;
            while (close < n && p[close] != QLatin1Char('}'))
                ++close;
            if (close >= n)
                return;
            Element alternatives{Element::Alternatives, i, static_cast<int>(m_alternatives.size()), 0};
            int begin = i + 1;
            for (int j = i + 1; j <= close; ++j) {
                // The closing brace ends an alternative just as a comma does: "{a,}" gives "a" and
                // an empty one, and "{}" a single empty one.
                if (j < close && p[j] != QLatin1Char(','))
                    continue;
                m_alternatives.push_back({begin, j});
                // Links the characters of one alternative: in "{foo,bar}" position 1 leads to 2
                // and 2 to 3, while 3 holds -1 and so leaves for the next element.
                for (int k = begin; k < j; ++k)
                    m_states[k] = {element, k + 1 < j ? k + 1 : -1, Element::Alternatives};
                begin = j + 1;
            }
            alternatives.last = static_cast<int>(m_alternatives.size());
            m_elements.push_back(alternatives);
            i = close;
        } else {
            m_elements.push_back({Element::Literal, i});
            m_states[i] = {element, -1, Element::Literal};
        }
    }
    // A literal followed by a literal leads straight to it, without entering the next element.
    for (size_t e = 0; e + 1 < m_elements.size(); ++e) {
        if (m_elements[e].kind == Element::Literal && m_elements[e + 1].kind == Element::Literal)
            m_states[static_cast<size_t>(m_elements[e].position)].next = m_elements[e + 1].position;
    }
    m_valid = true;
    m_literal = true;
    // An empty pattern stays literal and matches only an empty address.
    for (const Element& element : m_elements)
        m_literal = m_literal && element.kind == Element::Literal;
}

bool OscAddressPattern::setContains(const Element& set, QChar c) const
{
    const QChar* p = m_pattern.constData();
    bool found = false;
    for (int k = set.first; k < set.last && !found;) {
        // A range needs a member on both sides of the '-'. In "[a-]" k + 2 equals last, so 'a' and
        // '-' are taken singly. A reversed range such as "z-a" contains nothing.
        if (k + 2 < set.last && p[k + 1] == QLatin1Char('-')) {
            found = p[k] <= c && c <= p[k + 2];
            k += 3;
        } else {
            found = p[k] == c;
            ++k;
        }
    }
    return found != set.negated;
}

bool OscAddressPattern::stateAccepts(const State& state, int position, QChar c) const
{
    switch (state.kind) {
    case Element::AnyChar:
    case Element::AnyRun:
        return true;
    case Element::Set:
        return setContains(m_elements[static_cast<size_t>(state.element)], c);
    case Element::Literal:
    case Element::Alternatives:
        break;
    }
    return m_pattern[position] == c;
}

bool OscAddressPattern::enter(int e, StateSet& states, StateSet& entered) const
{
    const int count = static_cast<int>(m_elements.size());
    for (; e < count; ++e) {
        // Several states can lead to the same element within one step. Its first visit already
        // added the states and reported whether the end was reached, so false loses nothing.
        if (entered.test(e))
            return false;
        entered.set(e);
        const Element& element = m_elements[static_cast<size_t>(e)];
        if (element.kind == Element::Alternatives) {
            bool canBeEmpty = false;
            for (int a = element.first; a < element.last; ++a) {
                const Alternative& alternative = m_alternatives[static_cast<size_t>(a)];
                if (alternative.begin == alternative.end)
                    canBeEmpty = true;
                else
                    states.set(alternative.begin);
            }
            // An empty alternative lets the whole group match nothing, so the loop goes on to the
            // following element too.
            if (!canBeEmpty)
                return false;
        } else {
            states.set(element.position);
            // A star may match nothing, so what follows it becomes active along with it.
            if (element.kind != Element::AnyRun)
                return false;
        }
    }
    return true;
}

bool OscAddressPattern::matches(const QString& address) const
{
    if (!m_valid)
        return false;
    if (m_literal)
        return address == m_pattern;
    const int positions = static_cast<int>(m_states.size());
    StateSet first(positions), second(positions), entered(static_cast<int>(m_elements.size()));
    StateSet* current = &first;
    StateSet* next = &second;
    // Already true for a pattern that can match nothing, such as "*", which makes it match an
    // empty address.
    bool atEnd = enter(0, *current, entered);
    for (const QChar c : address) {
        next->clear();
        entered.clear();
        atEnd = false;
        current->forEach([&](int position) {
            const State& state = m_states[static_cast<size_t>(position)];
            if (!stateAccepts(state, position, c))
                return;
            // A star stays active for further characters and also falls through to enter what
            // follows. With "/a*" and "/ab", 'a' activates the star and reaches the end, then 'b'
            // keeps the star and reaches the end again.
            if (state.kind == Element::AnyRun)
                next->set(position);
            if (state.next >= 0)
                next->set(state.next);
            else if (enter(state.element + 1, *next, entered))
                atEnd = true;
        });
        if (next->empty() && !atEnd)
            return false;
        std::swap(current, next);
    }
    // Reset for each character, so it tells whether the end was reached exactly with the last one.
    return atEnd;
}

} // namespace OSC
} // namespace KX
