/*
 * Checks the random sources by pinned draws, by bounds over thousands of draws and by simple
 * statistics, then the GUID text made from one of them. Each generator starts from a seed fixed in
 * the test, so a statistical limit gives the same verdict on every run. The tests build their own
 * generators and pass no state to each other.
 */
#include "engine/support/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <vector>

#include "engine/support/guid.h"

namespace engine {
namespace {

TEST(Random, ASeedGivesTheSameDrawsEverywhere) {
  // Pinned: a change here would make every recorded run and seeded layout play out differently.
  RandomGenerator generator(1);
  std::vector<std::uint32_t> first;
  first.reserve(4);
  for (int i = 0; i < 4; ++i)
    first.push_back(generator.NextBits());
  EXPECT_EQ(first, (std::vector<std::uint32_t>{1695105466u, 1423115009u, 634581793u, 1068227753u}));
  Random a(42), b(0);
  // Reseeding must bring b, begun from another seed, to the state a has after construction, with
  // nothing of the old seed left in its draws.
  b.InitState(42);
  for (int i = 0; i < 100; ++i)
    ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(Random, RangesKeepTheirBounds) {
  Random random(5);
  // Collects the distinct values: -2, -1, 0, 1 and 2 must all turn up, which makes the five
  // expected after the loop.
  std::set<int> seen;
  for (int i = 0; i < 5000; ++i) {
    int value = random.Range(-2, 3);
    ASSERT_GE(value, -2);
    ASSERT_LT(value, 3) << "the upper bound of a whole range is excluded";
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 5u);
  // With no whole number to choose from, the first argument comes back, for an empty range and a
  // reversed one alike.
  EXPECT_EQ(random.Range(4, 4), 4);
  EXPECT_EQ(random.Range(4, 1), 4);
  // The ends lie 2^32 - 1 apart, more than an int can hold, so a width computed in int would
  // overflow.
  int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  EXPECT_LT(wide, std::numeric_limits<int>::max());
  for (int i = 0; i < 5000; ++i) {
    float value = random.Range(1.5f, 2.5f);
    ASSERT_TRUE(value >= 1.5f && value <= 2.5f);
    // A reversed float range, unlike a reversed whole one, still draws between its two ends.
    float reversed = random.Range(2.5f, 1.5f);
    ASSERT_TRUE(reversed >= 1.5f && reversed <= 2.5f);
    float unit = random.Value();
    ASSERT_TRUE(unit >= 0.0f && unit <= 1.0f);
  }
  SeededRandom seeded(9);
  for (int i = 0; i < 5000; ++i) {
    double d = seeded.NextDouble();
    ASSERT_TRUE(d >= 0.0 && d < 1.0);
    ASSERT_LT(seeded.Next(10), 10);
    ASSERT_GE(seeded.Next(), 0);
  }
  EXPECT_EQ(seeded.Next(0), 0);
}

TEST(Random, WholeRangesAreEven) {
  Random random(11);
  std::vector<int> counts(6);
  const int draws = 60000;
  for (int i = 0; i < draws; ++i)
    ++counts[static_cast<size_t>(random.Range(0, 6))];
  // Each face is expected 10,000 times, and a count adds its squared distance from that over
  // 10,000: a count of 10,100 adds 1.
  double chi = 0;
  for (int count : counts)
    chi += std::pow(count - draws / 6.0, 2) / (draws / 6.0);
  EXPECT_LT(chi, 20.5) << "chi-square with 5 degrees of freedom, p = 0.001";
}

TEST(Random, NeighbouringSeedsGiveUnrelatedFirstDraws) {
  // Code that reseeds each second from a clock passes seeds one apart; their first draws must not follow them.
  const int seeds = 2000;
  std::vector<double> first(seeds);
  for (int s = 0; s < seeds; ++s)
    first[static_cast<size_t>(s)] = SeededRandom(s).NextDouble();
  double mean = 0;
  for (double value : first)
    mean += value / seeds;
  double lagged = 0, spread = 0, withSeed = 0;
  for (int s = 0; s < seeds; ++s) {
    double d = first[static_cast<size_t>(s)] - mean;
    spread += d * d;
    // The middle used here is half a step off the seeds' true mean, which does not matter because
    // the deviations d sum to zero.
    withSeed += d * (s - seeds / 2.0);
    if (s > 0) lagged += d * (first[static_cast<size_t>(s - 1)] - mean);
  }
  EXPECT_NEAR(mean, 0.5, 0.03);
  EXPECT_LT(std::fabs(lagged / spread), 0.1) << "consecutive seeds' first draws correlate";
  // The squared distances of 0 to n - 1 from their mean sum to n(n² - 1) / 12: for n = 4, 2.25 +
  // 0.25 + 0.25 + 2.25 = 5. With it the next line becomes a correlation, near 0 when draws and
  // seeds are unrelated.
  double seedSpread = seeds * (seeds * seeds - 1.0) / 12.0;
  EXPECT_LT(std::fabs(withSeed / std::sqrt(spread * seedSpread)), 0.1) << "first draws follow the seed";
}

TEST(Guid, IsARandomVersionFourGuidInTheHyphenatedForm) {
  Random random(3);
  // The fixed 4 is the version digit; 8, 9, a and b are the digits whose top two bits are 10, the
  // variant.
  std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<std::string> seen;
  std::string first = NewGuidText(random);
  seen.insert(first);
  for (int i = 0; i < 200; ++i) {
    std::string guid = NewGuidText(random);
    ASSERT_TRUE(std::regex_match(guid, form)) << guid;
    seen.insert(guid);
  }
  EXPECT_EQ(seen.size(), 201u);
  Random again(3);
  EXPECT_EQ(NewGuidText(again), first) << "the same source gives the same GUIDs, so a run repeats";
  EXPECT_EQ(GuidHash(first), GuidHash(std::string(first)));
  EXPECT_NE(GuidHash(first), GuidHash(*seen.rbegin()));
}

}  // namespace
}  // namespace engine
