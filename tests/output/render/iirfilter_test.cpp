#include "engine/output/render/iirfilter.h"

#include <gtest/gtest.h>

namespace {

using KX::IirFilter;

// design(2, 30000, 5200, 0.5) by hand: wp = 60000·tan(π·5200/30000) = 36337.2916;
// (2fs/wp)² = 2.726545, 2fs/wp = 1.651225, b1 = 1.4142 / 0.5 = 2.8284;
// bd = 2.726545 + 2.8284·1.651225 + 1 = 8.396693, k = 1 / bd = 0.1190945;
// beta1 = (2 - 2·2.726545) / bd = -0.4112212, beta2 = (2.726545 - 4.670326 + 1) / bd = -0.1124007;
// alpha1 = 2, alpha2 = 1 (the prototype's numerator is 1).
TEST(IirFilter, SecondOrderCoefficientsAndStepResponse)
{
    IirFilter f;
    ASSERT_TRUE(f.design(2, 30000.0, 5200.0, 0.5));
    ASSERT_EQ(f.sections(), 1);
    const double* c = f.coefficients();
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c[0], 0.1190945, 1e-6);
    EXPECT_NEAR(c[1], -0.4112212, 1e-6);
    EXPECT_NEAR(c[2], -0.1124007, 1e-6);
    EXPECT_DOUBLE_EQ(c[3], 2.0);
    EXPECT_DOUBLE_EQ(c[4], 1.0);
    // Step from rest: y0 = k; w1 = k - beta1·k = 0.1680685, y1 = w1 + 2k = 0.4062577;
    // w2 = k - beta1·w1 - beta2·w0 = 0.2505684, y2 = w2 + 2·w1 + w0 = 0.6568262.
    const double expected[] = {0.1190945, 0.4062577, 0.6568262};
    for (double e : expected)
        EXPECT_NEAR(f.filter(1.0), e, 1e-6);
}

TEST(IirFilter, EveryTypeHasUnitGainAtRest)
{
    const struct
    {
        int type;
        int sections;
    } cases[] = {{2, 1}, {4, 2}, {6, 3}};
    for (const auto& c : cases) {
        IirFilter f;
        ASSERT_TRUE(f.design(c.type, 30000.0, 5200.0, 0.5)) << c.type;
        EXPECT_EQ(f.sections(), c.sections) << c.type;
        double out = 0.0;
        for (int i = 0; i < 2000; ++i)
            out = f.filter(-1234.5);
        EXPECT_NEAR(out, -1234.5, 1e-6) << c.type;
    }
}

TEST(IirFilter, UnknownTypeLeavesAPassThroughFilter)
{
    IirFilter f;
    EXPECT_FALSE(f.isActive());
    EXPECT_DOUBLE_EQ(f.filter(42.0), 42.0);
    for (int type : {0, 1, 3, 5, 8, -2}) {
        EXPECT_FALSE(f.design(type, 30000.0, 5200.0, 0.5)) << type;
        EXPECT_FALSE(f.isActive());
        EXPECT_EQ(f.coefficients(), nullptr);
        EXPECT_DOUBLE_EQ(f.filter(7.5), 7.5);
    }
    // A failed redesign of an active filter leaves it inactive too.
    ASSERT_TRUE(f.design(4, 48000.0, 1000.0, 1.0));
    EXPECT_FALSE(f.design(3, 48000.0, 1000.0, 1.0));
    EXPECT_DOUBLE_EQ(f.filter(-3.0), -3.0);
}

TEST(IirFilter, RedesignStartsFromRest)
{
    IirFilter f;
    ASSERT_TRUE(f.design(2, 30000.0, 5200.0, 0.5));
    for (int i = 0; i < 50; ++i)
        f.filter(1000.0);
    ASSERT_TRUE(f.design(2, 30000.0, 5200.0, 0.5));
    EXPECT_NEAR(f.filter(1.0), 0.1190945, 1e-6);
}

} // namespace
