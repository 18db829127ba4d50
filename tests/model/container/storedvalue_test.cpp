// Stored numbers are checked on read against their editor's range and each change is counted
// on the file, so a load can say what it changed.

#include "engine/model/container/storedvalue.h"

#include "engine/model/container/blockfile.h"

#include "tests/model/container/support/blockfiletesthelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

KXTest::FixedKeyProvider keys;

// Packs the values into one block of an in-memory container, in order, and returns its bytes; an
// empty list gives a container whose block has no data.
std::string doubles(const std::vector<double>& values)
{
    KX::BlockFile f;
    f.createBuffer("TEST", &keys);
    f.beginBlock(0x100, 1);
    for (double v : values)
        f.writeDouble(v);
    f.endBlock();
    std::string bytes;
    f.closeBuffer(bytes);
    return bytes;
}

} // namespace

TEST(StoredValue, DoublesOutsideTheRangeBecomeTheBoundOrTheDefaultAndAreCounted)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double stored;
        double expected;
        bool corrected;
    };
    // Both bounds belong to the range and count as unchanged; infinities go to the bound on their
    // side, and only NaN takes the default 1.0.
    const Case cases[] = {
        {5.0, 5.0, false},       {-10.0, -10.0, false}, {10.0, 10.0, false},
        {std::nan(""), 1.0, true}, {inf, 10.0, true},  {-inf, -10.0, true},
        {1e300, 10.0, true},     {-500.0, -10.0, true},
    };
    std::vector<double> stored;
    for (const Case& c : cases)
        stored.push_back(c.stored);
    const std::string bytes = doubles(stored);

    KX::BlockFile f;
    ASSERT_EQ(f.openBuffer(bytes, "TEST", &keys), 0);
    ASSERT_EQ(f.nextBlock(), 0x100);
    uint64_t expectedCount = 0;
    for (const Case& c : cases) {
        // NaN < 0 is false, so the NaN case is named "high" and puts that name first in the list
        // of fields; "unused" must never appear there.
        const char* field = c.corrected ? (c.stored < 0 ? "low" : "high") : "unused";
        EXPECT_EQ(KX::readDoubleInRange(f, -10.0, 10.0, 1.0, field), c.expected) << c.stored;
        expectedCount += c.corrected ? 1 : 0;
        EXPECT_EQ(f.correctedValues(), expectedCount);
    }
    // Each field is named once, in the order first met.
    EXPECT_EQ(f.correctedFields(), (std::vector<std::string>{"high", "low"}));
    f.leaveBlock();
    f.close();

    // A new open starts counting afresh.
    ASSERT_EQ(f.openBuffer(bytes, "TEST", &keys), 0);
    EXPECT_EQ(f.correctedValues(), 0u);
    EXPECT_TRUE(f.correctedFields().empty());
}

TEST(StoredValue, IntegersAreClampedToTheirRange)
{
    // No value is read from the file here: checkedStored gets its numbers directly and f keeps the
    // count. Of the three, 100000 and 0 are corrected and 300 is not, hence 2.
    const std::string bytes = doubles({});
    KX::BlockFile f;
    ASSERT_EQ(f.openBuffer(bytes, "TEST", &keys), 0);
    EXPECT_EQ(KX::checkedStored(f, int64_t(100000), 1, 512, "channels"), 512);
    EXPECT_EQ(KX::checkedStored(f, int64_t(0), 1, 512, "channels"), 1);
    EXPECT_EQ(KX::checkedStored(f, int64_t(300), 1, 512, "channels"), 300);
    EXPECT_EQ(f.correctedValues(), 2u);
}
