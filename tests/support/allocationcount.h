#pragma once

// Counts the heap allocations of the calling thread through the program's own operator new.
// It replaces the global allocation functions, so only one source file of a program includes it.
#include <cstddef>
#include <cstdlib>
#include <new>

namespace KXTest {

namespace allocationcount {
inline thread_local bool counting = false;
inline thread_local std::size_t allocations = 0;

inline void* allocate(std::size_t n)
{
    if (counting)
        ++allocations;
    return std::malloc(n ? n : 1);
}
}  // namespace allocationcount

// Counts this thread's allocations while it lives.
class Allocations
{
public:
    Allocations()
    {
        allocationcount::allocations = 0;
        allocationcount::counting = true;
    }
    ~Allocations() { allocationcount::counting = false; }
    Allocations(const Allocations&) = delete;
    Allocations& operator=(const Allocations&) = delete;
    std::size_t count() const { return allocationcount::allocations; }
};

}  // namespace KXTest

void* operator new(std::size_t n)
{
    if (void* p = KXTest::allocationcount::allocate(n))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n)
{
    return operator new(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    return KXTest::allocationcount::allocate(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept
{
    return KXTest::allocationcount::allocate(n);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
