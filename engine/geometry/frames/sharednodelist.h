#pragma once

#include "engine/geometry/kernel/pathnodelist.h"

#include <cstddef>
#include <initializer_list>
#include <memory>

namespace KX {

// A path's node list, shared by a path and its copies until one of them changes its nodes: the
// frames of output copy thousands of paths per pass and most copies are only read.
//
// Every non-const operation gives this holder a list of its own first, so a change never reaches
// another holder. Threads: copying shares (an atomic count); a holder is changed only by the one
// thread that may change its path (the tree's paths under the write lock, which no copying reader
// holds), so a holder that finds itself the only one cannot gain a sharer meanwhile.
class SharedNodeList
{
public:
    using const_iterator = PathNodeList::const_iterator;
    using iterator = PathNodeList::iterator;

    SharedNodeList() = default;
    SharedNodeList(const SharedNodeList&) = default;
    SharedNodeList(SharedNodeList&&) noexcept = default;
    SharedNodeList& operator=(const SharedNodeList&) = default;
    SharedNodeList& operator=(SharedNodeList&&) noexcept = default;
    SharedNodeList& operator=(const PathNodeList& nodes);
    SharedNodeList& operator=(PathNodeList&& nodes);

    // --- Reading: never copies ---
    const PathNodeList& list() const { return m_list ? *m_list : emptyList(); }
    operator const PathNodeList&() const { return list(); }
    size_t size() const { return m_list ? m_list->size() : 0; }
    bool empty() const { return size() == 0; }
    const PathNode* data() const { return list().data(); }
    const PathNode& operator[](size_t i) const { return (*m_list)[i]; }
    const PathNode& front() const { return m_list->front(); }
    const PathNode& back() const { return m_list->back(); }
    const_iterator begin() const { return list().begin(); }
    const_iterator end() const { return list().end(); }
    // Whether both hold the very same list (for tests of the sharing).
    bool sharesWith(const SharedNodeList& other) const { return m_list && m_list == other.m_list; }

    // --- Changing: the list is this holder's own from here on ---
    PathNodeList& edit();
    PathNode& operator[](size_t i) { return edit()[i]; }
    PathNode& front() { return edit().front(); }
    PathNode& back() { return edit().back(); }
    iterator begin() { return edit().begin(); }
    iterator end() { return edit().end(); }
    PathNodeList::reverse_iterator rbegin() { return edit().rbegin(); }
    PathNodeList::reverse_iterator rend() { return edit().rend(); }
    void push_back(const PathNode& node) { edit().push_back(node); }
    void pop_back() { edit().pop_back(); }
    void clear();
    iterator insert(const_iterator at, const PathNode& node) { return edit().insert(at, node); }
    template <class It> iterator insert(const_iterator at, It first, It last) { return edit().insert(at, first, last); }
    iterator erase(const_iterator first, const_iterator last) { return edit().erase(first, last); }

private:
    static const PathNodeList& emptyList();

    std::shared_ptr<PathNodeList> m_list;
};

}  // namespace KX
