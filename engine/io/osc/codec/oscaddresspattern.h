#pragma once

#include <QString>

#include <vector>

namespace KX {
namespace OSC {

// An OSC 1.0 address pattern, compiled once and matched against any number of addresses.
//
// '?' matches one character, '*' any run of characters ('/' included, so "/a/*" names everything
// below "/a/"), "[abc]" and "[a-z]" one character of the set, "[!...]" one character outside it,
// "{foo,bar}" any of the comma-separated literal strings; every other character matches itself.
// Inside brackets a '-' that is first or last is literal; inside braces everything but ',' and '}'
// is literal. A pattern that leaves a '[' or '{' open, or is longer than MaxLength characters,
// matches nothing.
//
// Patterns come from the network, so matching never backtracks: it runs the pattern as a set of
// active positions over the address, at most MaxLength positions per address character.
class OscAddressPattern
{
public:
    static constexpr int MaxLength = 1024;

    explicit OscAddressPattern(const QString& pattern);

    bool isValid() const { return m_valid; }
    // True when the pattern matches the whole address (case-sensitive).
    bool matches(const QString& address) const;

private:
    struct Element
    {
        enum Kind { Literal, AnyChar, AnyRun, Set, Alternatives };
        Kind kind;
        int position;  // pattern index of the element's character (Literal, AnyChar, AnyRun, Set)
        int first = 0; // Set: first member index; Alternatives: first entry in m_alternatives
        int last = 0;  // Set: one past the last member index; Alternatives: one past the last entry
        bool negated = false;
    };
    struct Alternative
    {
        int begin; // pattern index of its first character
        int end;   // one past its last character
    };
    // Every character that consumes an address character is a state, named by its pattern index.
    struct State
    {
        int element;
        int next; // the state that follows within a run of characters, or -1 to enter element + 1
        Element::Kind kind;
    };

    class StateSet;

    void compile();
    bool stateAccepts(const State& state, int position, QChar c) const;
    bool setContains(const Element& set, QChar c) const;
    // Adds the states that begin element e (and those after it while elements may match nothing);
    // returns true when the end of the pattern is reached.
    bool enter(int e, StateSet& states, StateSet& entered) const;

    QString m_pattern;
    bool m_valid = false;
    bool m_literal = false; // no wildcard at all: matching is comparing
    std::vector<Element> m_elements;
    std::vector<Alternative> m_alternatives;
    std::vector<State> m_states; // indexed by pattern position
};

} // namespace OSC
} // namespace KX
