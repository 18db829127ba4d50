/*
 * Feeds a collector with system-exclusive messages that are whole, split, interrupted or
 * oversized, and checks which complete ones it hands to its callback. State lasts from one feed()
 * to the next, so a message may be spread over deliveries, and each test starts with a collector
 * of its own. A feed() ends its walk at the first message it completes.
 */
#include "engine/io/midi/sysexcollector.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using KX::SysExCollector;

namespace {

using Bytes = std::vector<uint8_t>;

std::string hex(const Bytes& bytes)
{
    std::string text;
    // Two hex digits and the terminating null take three of the four chars.
    char part[4];
    for (uint8_t b : bytes) {
        std::snprintf(part, sizeof part, "%02X", unsigned(b));
        text += (text.empty() ? "" : " ") + std::string(part);
    }
    return text;
}

// Every message that the deliveries complete, in order, joined by " | ".
std::string collect(SysExCollector& collector, const std::vector<Bytes>& deliveries)
{
    std::string out;
    for (const Bytes& d : deliveries) {
        collector.feed(d.data(), d.size(),
                       [&](const Bytes& message) { out += (out.empty() ? "" : " | ") + hex(message); });
    }
    return out;
}

struct Case
{
    const char* what;
    std::vector<Bytes> deliveries;
    const char* expected;
    bool stillCollecting;
};

// F8 and F1 are skipped inside a message, while a channel status such as 90 ends the collection.
// The 03 that follows F1 is kept like other data, hence F0 01 02 03 F7 from the seven bytes F0 01
// F8 02 F1 03 F7.
const Case cases[] = {
    {"a whole message",
     {{0xF0, 0x7F, 0x7F, 0x01, 0x01, 0x20, 0x00, 0x00, 0x00, 0xF7}},
     "F0 7F 7F 01 01 20 00 00 00 F7",
     false},
    {"split over two deliveries",
     {{0xF0, 0x7F, 0x7F}, {0x01, 0x01, 0x20, 0x00, 0x00, 0x00, 0xF7}},
     "F0 7F 7F 01 01 20 00 00 00 F7",
     false},
    {"a note-on between the parts drops it",
     {{0xF0, 0x7F, 0x7F}, {0x90, 0x40, 0x7F}, {0x01, 0x01, 0xF7}},
     "",
     false},
    {"real-time and system common bytes stay out",
     {{0xF0, 0x01, 0xF8, 0x02, 0xF1, 0x03, 0xF7}},
     "F0 01 02 03 F7",
     false},
    {"a second F0 restarts", {{0xF0, 0x01, 0x02, 0xF0, 0x05, 0xF7}}, "F0 05 F7", false},
    {"the walk ends at the first complete message",
     {{0xF0, 0x01, 0xF7, 0xF0, 0x02, 0xF7}},
     "F0 01 F7",
     false},
    {"data without F0 is not collected", {{0x01, 0x02, 0xF7}, {0x90, 0x40, 0x7F}}, "", false},
    {"an unfinished message waits", {{0xF0, 0x01, 0x02}}, "", true},
    {"an empty delivery changes nothing", {{0xF0, 0x01}, {}, {0xF7}}, "F0 01 F7", false},
};

class SysExCollectorCases : public testing::TestWithParam<Case>
{
};

TEST_P(SysExCollectorCases, CollectsCompleteMessages)
{
    const Case& c = GetParam();
    SysExCollector collector;
    EXPECT_EQ(collect(collector, c.deliveries), c.expected) << c.what;
    EXPECT_EQ(collector.collecting(), c.stillCollecting) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Deliveries, SysExCollectorCases, testing::ValuesIn(cases));

// The total counts the F0 and the F7 as well and must be at least 2 to hold both; front() on an
// empty vector would be undefined.
Bytes message(size_t total)
{
    Bytes bytes(total, 0x11);
    bytes.front() = 0xF0;
    bytes.back() = 0xF7;
    return bytes;
}

TEST(SysExCollector, KeepsAMessageOfTheLargestSize)
{
    SysExCollector collector;
    int count = 0;
    size_t size = 0;
    const Bytes m = message(SysExCollector::MaxMessageSize);
    collector.feed(m.data(), m.size(), [&](const Bytes& got) {
        ++count;
        size = got.size();
    });
    EXPECT_EQ(count, 1);
    EXPECT_EQ(size, SysExCollector::MaxMessageSize);
}

// One byte over the limit loses the message entirely: no shortened version is handed over, and the
// collector is idle afterwards.
TEST(SysExCollector, DropsALongerMessageWhole)
{
    SysExCollector collector;
    int count = 0;
    const Bytes m = message(SysExCollector::MaxMessageSize + 1);
    collector.feed(m.data(), m.size(), [&](const Bytes&) { ++count; });
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(collector.collecting());
}

TEST(SysExCollector, AnEndlessStreamStaysBoundedAndTheNextMessageArrives)
{
    SysExCollector collector;
    int count = 0;
    const Bytes start{0xF0};
    collector.feed(start.data(), start.size(), [&](const Bytes&) { ++count; });
    const Bytes chunk(4096, 0x22);
    for (int i = 0; i < 64; ++i) {
        collector.feed(chunk.data(), chunk.size(), [&](const Bytes&) { ++count; });
        // Strictly below the limit, because an unfinished message still needs room for its F7.
        // Checked after each of the 64 chunks, 262144 data bytes in all, so that growth shows as
        // soon as it happens.
        ASSERT_LT(collector.collectedSize(), SysExCollector::MaxMessageSize);
    }
    // The stray F7 closes nothing; the message after it arrives whole.
    const Bytes end{0xF7, 0xF0, 0x01, 0xF7};
    std::string got;
    collector.feed(end.data(), end.size(), [&](const Bytes& m) { got = hex(m); });
    EXPECT_EQ(count, 0);
    EXPECT_EQ(got, "F0 01 F7");
}

} // namespace
