// The tree lock: one writer that nests, reads of the writer that cost nothing, nested reads on
// other threads, and writers ahead of new readers.

#include "engine/model/showtreelock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Waits for a condition another thread makes true; false after ten seconds (a hang).
template <class Condition> bool eventually(Condition done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace

TEST(ShowTreeLock, NestedWriteLocksCountAndReleaseAtTheOutermost)
{
    KX::ShowTreeLock lock;
    EXPECT_TRUE(lock.lockForWrite());
    EXPECT_FALSE(lock.lockForWrite());
    EXPECT_EQ(lock.writeDepth(), 2);
    EXPECT_FALSE(lock.unlockWrite());
    EXPECT_EQ(lock.writeDepth(), 1);
    EXPECT_TRUE(lock.unlockWrite());
    EXPECT_EQ(lock.writeDepth(), 0);
    // Nothing left to release.
    EXPECT_FALSE(lock.unlockWrite());
}

TEST(ShowTreeLock, TheWritersOwnReadsDoNotBlock)
{
    KX::ShowTreeLock lock;
    lock.lockForWrite();
    lock.lockForRead();
    lock.lockForRead();
    EXPECT_EQ(lock.readers(), 0);
    lock.unlockRead();
    lock.unlockRead();
    EXPECT_TRUE(lock.unlockWrite());
    // Free again: another thread gets it.
    std::async(std::launch::async, [&] {
        lock.lockForWrite();
        lock.unlockWrite();
    }).get();
}

TEST(ShowTreeLock, AReadOpenAtTheEndOfTheWriteKeepsTheLockUntilItEnds)
{
    KX::ShowTreeLock lock;
    lock.lockForWrite();
    lock.lockForRead();
    EXPECT_TRUE(lock.unlockWrite());
    std::atomic<bool> entered{false};
    std::thread other([&] {
        lock.lockForRead();
        entered = true;
        lock.unlockRead();
    });
    // The other reader cannot come in before the writer's read is over, or the writer would
    // read beside a write that never took the lock.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(entered.load());
    lock.unlockRead();
    other.join();
    EXPECT_TRUE(entered.load());
}

TEST(ShowTreeLock, AnotherThreadsUnlockChangesNothing)
{
    KX::ShowTreeLock lock;
    lock.lockForWrite();
    std::async(std::launch::async, [&] {
        EXPECT_FALSE(lock.unlockWrite());
        EXPECT_EQ(lock.writeDepth(), 0);
        lock.unlockRead();
    }).get();
    EXPECT_EQ(lock.writeDepth(), 1);
    EXPECT_TRUE(lock.unlockWrite());
}

TEST(ShowTreeLock, AWriterWaitsForReadersAndGoesBeforeNewOnes)
{
    KX::ShowTreeLock lock;
    std::mutex orderMutex;
    std::vector<std::string> order;
    auto note = [&](const char* who) {
        std::lock_guard<std::mutex> guard(orderMutex);
        order.push_back(who);
    };

    lock.lockForRead();
    std::atomic<bool> writerIn{false};
    std::thread writer([&] {
        lock.lockForWrite();
        writerIn = true;
        note("writer");
        lock.unlockWrite();
    });
    // The writer waits for the reader; meanwhile a nested read of the reader still gets in.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(writerIn.load());
    lock.lockForRead();
    lock.unlockRead();

    std::thread lateReader([&] {
        lock.lockForRead();
        note("late reader");
        lock.unlockRead();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    {
        std::lock_guard<std::mutex> guard(orderMutex);
        EXPECT_TRUE(order.empty());
    }
    lock.unlockRead();
    writer.join();
    lateReader.join();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], "writer");
    EXPECT_EQ(order[1], "late reader");
}

TEST(ShowTreeLock, ManyReadersAndOneWriterNeverOverlap)
{
    KX::ShowTreeLock lock;
    std::atomic<int> inside{0};
    std::atomic<bool> overlap{false};
    std::atomic<bool> stop{false};
    int shared = 0;
    std::vector<std::thread> readers;
    std::atomic<int> reads{0};
    for (int r = 0; r < 3; ++r) {
        readers.emplace_back([&] {
            while (!stop) {
                lock.lockForRead();
                lock.lockForRead();
                const int seen = shared;
                if (seen % 2 != 0)
                    overlap = true;
                ++reads;
                lock.unlockRead();
                lock.unlockRead();
            }
        });
    }
    ASSERT_TRUE(eventually([&] { return reads.load() > 10; }));
    for (int i = 0; i < 2000; ++i) {
        lock.lockForWrite();
        ++inside;
        ++shared; // odd while written
        lock.lockForWrite();
        ++shared;
        lock.unlockWrite();
        --inside;
        lock.unlockWrite();
    }
    stop = true;
    for (std::thread& t : readers)
        t.join();
    EXPECT_FALSE(overlap.load());
    EXPECT_EQ(shared, 4000);
    EXPECT_EQ(lock.readers(), 0);
}

// What a writer hands over runs once its lock is released, in order, on its own thread, and
// free to take the lock again; without the write lock it runs at once.
TEST(ShowTreeLock, WorkHandedOverRunsOnceTheWriteLockIsReleased)
{
    struct Case
    {
        const char* name;
        int writeDepth;       // write locks held when the work is handed over
        bool readOpenAtEnd;   // the writer's own read lock outlasts its write lock
    };
    const Case cases[] = {
        {"no write lock", 0, false},
        {"one write lock", 1, false},
        {"nested write locks", 2, false},
        {"a read open at the end", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KX::ShowTreeLock lock;
        std::vector<std::string> ran;
        for (int i = 0; i < c.writeDepth; ++i)
            lock.lockForWrite();
        if (c.readOpenAtEnd)
            lock.lockForRead();
        const auto job = [&](const char* name) {
            return [&ran, &lock, name] {
                // Free again for this thread, and for others: the job may edit or route.
                EXPECT_EQ(lock.writeDepth(), 0);
                EXPECT_TRUE(std::async(std::launch::async, [&] {
                                lock.lockForWrite();
                                return lock.unlockWrite();
                            }).get());
                ran.push_back(name);
            };
        };
        lock.runAfterWrite(job("first"));
        lock.runAfterWrite(job("second"));
        if (c.writeDepth == 0) {
            EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
            continue;
        }
        for (int i = c.writeDepth; i > 1; --i) {
            lock.unlockWrite();
            EXPECT_TRUE(ran.empty()) << "ran under an outer write lock";
        }
        lock.unlockWrite();
        if (c.readOpenAtEnd) {
            EXPECT_TRUE(ran.empty()) << "ran while the writer still read";
            lock.unlockRead();
        }
        EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
        // Handed over once: a later lock runs nothing again.
        lock.lockForWrite();
        lock.unlockWrite();
        EXPECT_EQ(ran.size(), 2u);
    }
}

TEST(ShowTreeLock, WorkHandedOverByAnotherThreadsWriteDoesNotWaitForIt)
{
    // Only the writer's own hand-overs wait for its lock; another thread, which does not hold
    // it, runs its work at once.
    KX::ShowTreeLock lock;
    lock.lockForWrite();
    bool ran = false;
    std::async(std::launch::async, [&] { lock.runAfterWrite([&] { ran = true; }); }).get();
    EXPECT_TRUE(ran);
    lock.unlockWrite();
}
