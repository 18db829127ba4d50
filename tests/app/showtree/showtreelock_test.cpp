// The tree lock: one writer that nests, reads of the writer that cost nothing, nested reads on
// other threads, and writers ahead of new readers.

#include "app/showtree/showtreelock.h"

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
    ShowTreeLock lock;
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
    ShowTreeLock lock;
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
    ShowTreeLock lock;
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
    ShowTreeLock lock;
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
    ShowTreeLock lock;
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
    ShowTreeLock lock;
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
