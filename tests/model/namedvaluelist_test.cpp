#include "engine/model/namedvaluelist.h"

#include <gtest/gtest.h>

using KX::NamedValueList;

TEST(NamedValueList, SetKeepsPairsSortedAndUnique)
{
    NamedValueList l("Spot");
    const char* names[] = {"pan", "Zoom", "Dimmer", "Spot 2", "Spot", "pan"};
    double v = 0;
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
    EXPECT_EQ(l.lowerBound("d"), 2u);
    EXPECT_EQ(l.lowerBound("b", 3), 3u);
    EXPECT_EQ(l.lowerBound("z", 1), 4u);
    EXPECT_EQ(l.lowerBound("a", 99), 4u);
}
