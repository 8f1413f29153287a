/*
 * Pins down the edge cases of the generic helpers: ties, NaN keys, empty ranges, negative counts
 * and the order of summation.
 */
#include "Utils.h"

#include <cmath>
#include <limits>
#include <vector>

#include "Notation.h"

namespace veltrik {
namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Every comparison with NaN is false, so a NaN in front is never replaced, and a later one never
// wins.
TEST(MaxBy, KeepsTheEarliestOfEqualsAndNeverSwitchesOverNaN) {
  const auto winnerAmong = [](std::array<double, 4> keys) {
    return maxBy([&](std::size_t index) { return keys[index]; }, std::array{0U, 1U, 2U, 3U});
  };
  EXPECT_EQ(winnerAmong({1, 3, 3, 2}), 1U);
  EXPECT_EQ(winnerAmong({notANumber, 5, 6, 7}), 0U);
  EXPECT_EQ(winnerAmong({1, notANumber, 0.5, 0}), 0U);
}

TEST(MaxBy, OfNothingIsFatalOrNone) {
  const std::vector<int> nothing;
  EXPECT_FATAL(maxBy(std::identity(), nothing),
               "src\\Utils:(25,1)-(29,23): Non-exhaustive patterns in function maxBy");
  EXPECT_EQ(maybeMaxBy(std::identity(), nothing), std::nullopt);
  EXPECT_EQ(maybeMaxBy(std::identity(), std::array{2, 7}), 7);
}

TEST(ApplyTimes, RepeatsAFunctionButNotANegativeNumberOfTimes) {
  const auto twice = [](int number) { return 2 * number; };
  EXPECT_EQ(applyTimes(twice, 0, 5), 5);
  // Doubling three times goes 5, 10, 20, 40.
  EXPECT_EQ(applyTimes(twice, 3, 5), 40);
  EXPECT_FATAL(applyTimes(twice, -1, 5), testing::HasSubstr("negative"));
}

TEST(Means, AreSummedFromFirstToLast) {
  EXPECT_EQ(pipeInto(std::array{1.0, 2.0, 3.0, 4.0}, avg), 2.5);
  // From the left, 1 vanishes into 1e100 and the sum is 0; adding the two large numbers first
  // would leave 1.
  EXPECT_EQ(avg(std::array{1.0, 1e100, -1e100}), 0.0);
  EXPECT_TRUE(std::isnan(avg({})));
  // The last two arguments are a sum and a count to continue from: 10 + 1.5 + 2.5 is 14, and 1 + 2
  // is 3.
  EXPECT_THAT(avgPrime(std::array{1.5, 2.5}, 10.0, 1.0), testing::FieldsAre(14.0, 3.0));
}

}  // namespace
}  // namespace veltrik
