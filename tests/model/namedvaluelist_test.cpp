/*
 * Checks a list of name and number pairs that stays in bytewise name order with one pair per name.
 * Single tests cover setting, finding, removing, comparing and the position search. The last one
 * sends lists through a plain block file, where one entry is written by the class and two by hand,
 * so that reading meets an order and a count the class did not produce.
 */
#include "engine/model/namedvaluelist.h"

#include <gtest/gtest.h>

using KX::NamedValueList;

TEST(NamedValueList, SetKeepsPairsSortedAndUnique)
{
    NamedValueList l("Spot");
    const char* names[] = {"pan", "Zoom", "Dimmer", "Spot 2", "Spot", "pan"};
    double v = 0;
    // The values run from 1 to 6 in call order, so the second "pan" carries 6.0. The lookup below
    // thus shows that setting a known name replaces its value.
    for (const char* n : names)
        l.set(n, v += 1.0);
    std::vector<std::string> order;
    for (const auto& p : l.values())
        order.push_back(p.first);
    // Upper case before lower case, a prefix before its extension, one pair per name.
    EXPECT_EQ(order, (std::vector<std::string>{"Dimmer", "Spot", "Spot 2", "Zoom", "pan"}));
    double pan = 0;
    ASSERT_TRUE(l.find("pan", pan));
    EXPECT_EQ(pan, 6.0);
}

TEST(NamedValueList, FindLeavesValueAloneWhenMissing)
{
    NamedValueList l;
    l.set("Tilt", 0.25);
    // Each miss differs from "Tilt" in one respect: case, a dropped letter, a trailing space or no
    // text. Since -7.0 is not stored, finding it afterwards proves the output was left alone.
    struct Case { const char* name; bool found; double expect; } cases[] = {
        {"Tilt", true, 0.25}, {"tilt", false, -7.0}, {"Til", false, -7.0}, {"Tilt ", false, -7.0}, {"", false, -7.0},
    };
    for (const Case& c : cases) {
        double v = -7.0;
        EXPECT_EQ(l.find(c.name, v), c.found) << c.name;
        EXPECT_EQ(v, c.expect) << c.name;
    }
}

TEST(NamedValueList, RemoveReportsWhetherFound)
{
    NamedValueList l;
    l.set("A", 1);
    l.set("B", 2);
    EXPECT_FALSE(l.remove("C"));
    EXPECT_TRUE(l.remove("A"));
    EXPECT_FALSE(l.remove("A"));
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l.values()[0].first, "B");
}

TEST(NamedValueList, NameOrderIsBytewiseOnUtf8)
{
    EXPECT_TRUE(NamedValueList::nameLess("Spot", "Spot 2"));
    EXPECT_FALSE(NamedValueList::nameLess("Spot 2", "Spot"));
    EXPECT_TRUE(NamedValueList::nameLess("Zoom", "pan"));
    // Bytes above 0x7f compare as unsigned, after ASCII.
    EXPECT_TRUE(NamedValueList::nameLess("z", "\xc3\xa4"));
    EXPECT_FALSE(NamedValueList::nameLess("a", "a"));
}

TEST(NamedValueList, LowerBoundWalksForwardFromPosition)
{
    NamedValueList l;
    for (const char* n : {"a", "c", "e", "g"})
        l.set(n, 0);
    // The names sit at 0 to 3. "d" stops at "e", position 2. Starting at 3, "b" stays at 3
    // although it belongs at 1, because the search does not step back. A start of 99 is cut to the
    // size, 4.
    EXPECT_EQ(l.lowerBound("d"), 2u);
    EXPECT_EQ(l.lowerBound("b", 3), 3u);
    EXPECT_EQ(l.lowerBound("z", 1), 4u);
    EXPECT_EQ(l.lowerBound("a", 99), 4u);
}

#include "engine/model/container/blockfile.h"

#include <QTemporaryDir>

TEST(NamedValueList, StoredEntryRoundTripsAndSortsPairs)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("entry.bin").toStdString();
    {
        KX::BlockFile f;
        ASSERT_EQ(f.createPlain(path), 0);
        f.beginBlock(0x123456, 1);
        NamedValueList good("Spot 1");
        good.set("Pan", 0.5);
        good.set("Dimmer", 1.0);
        good.write(f);
        // An entry written out of order by another program: read sorts it.
        f.writeInt32(1);
        f.writeString("Wash");
        f.writeInt32(2);
        f.writeString("Zoom");
        f.writeDouble(0.25);
        f.writeString("Iris");
        f.writeDouble(0.75);
        // A count far beyond the data.
        f.writeInt32(1);
        f.writeString("Bad");
        f.writeInt32(0x7fffffff);
        f.endBlock();
        ASSERT_EQ(f.close(), 0);
    }
    KX::BlockFile f;
    ASSERT_EQ(f.openPlain(path), 0);
    ASSERT_EQ(f.nextBlock(), 0x123456);
    // All three lists come from the same block in written order, so each successful read must end
    // exactly where the next entry starts.
    NamedValueList a, b, c;
    ASSERT_TRUE(a.read(f));
    EXPECT_EQ(a.name(), "Spot 1");
    double v = 0;
    EXPECT_TRUE(a.find("Dimmer", v));
    EXPECT_EQ(v, 1.0);
    ASSERT_TRUE(b.read(f));
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b.values()[0].first, "Iris");
    EXPECT_FALSE(c.read(f));
    EXPECT_TRUE(c.isEmpty());
}
