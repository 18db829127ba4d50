/*
 * Holds the sine approximation to std::sin: within 1e-15 for arguments up to 6.3 either way, equal
 * from 6.31 and -7 outwards. The two-at-a-time form must then repeat the single results exactly.
 */
#include "engine/geometry/kernel/polynomialsine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(PolynomialSine, FollowsTheLibrarySineOverAFullTurnEitherWay)
{
    double worst = 0.0;
    for (double x = -6.3; x <= 6.3; x += 1.0 / 4096.0)
        worst = std::max(worst, std::fabs(KX::polynomialSine(x) - std::sin(x)));
    EXPECT_LT(worst, 1e-15);
    struct Case {
        double x;
    };
    // The ends of the half turn, multiples of pi and the limits of the reduced range.
    const Case cases[] = {{0.0}, {-0.0}, {M_PI}, {-M_PI}, {M_PI / 2}, {2 * M_PI}, {-2 * M_PI}, {6.3}, {-6.3},
                          {1e-300}, {3.141592653589793}, {3.1415926535897936}};
    // The sweep above adds steps to -6.3 and need not land on pi or on 6.3 itself, so those are
    // asked directly.
    for (const Case& c : cases)
        EXPECT_NEAR(KX::polynomialSine(c.x), std::sin(c.x), 1e-15) << c.x;
}

TEST(PolynomialSine, LargeAndNonFiniteArgumentsGoToTheLibrary)
{
    // Equality, not a tolerance: these arguments must give the very value std::sin returns.
    for (double x : {6.31, -7.0, 100.0, 1e6, -1e300})
        EXPECT_EQ(KX::polynomialSine(x), std::sin(x)) << x;
    EXPECT_TRUE(std::isnan(KX::polynomialSine(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_TRUE(std::isnan(KX::polynomialSine(std::numeric_limits<double>::infinity())));
}

TEST(PolynomialSine, PairsGiveWhatSinglesGive)
{
    const double args[] = {0.0, 0.3, 1.5, M_PI, -0.5, 4.0, 100.0, std::numeric_limits<double>::quiet_NaN()};
    for (double a : args) {
        for (double b : args) {
            double sa = 0.0, sb = 0.0;
            KX::polynomialSines(a, b, sa, sb);
            const double ea = KX::polynomialSine(a), eb = KX::polynomialSine(b);
            // NaN is unequal even to itself, so a pair of NaNs needs its own test.
            EXPECT_TRUE(sa == ea || (std::isnan(sa) && std::isnan(ea))) << a << " " << b;
            EXPECT_TRUE(sb == eb || (std::isnan(sb) && std::isnan(eb))) << a << " " << b;
        }
    }
}
