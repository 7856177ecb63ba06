/*
 * Tests a shuffle that returns a new vector and a weighted pick that returns an index or an
 * element. Both draw from the shared Random state, so the tests that check random results seed it
 * first and give the same outcome on each run. Exact results are checked against known draws, and
 * fairness by counting many picks. The remaining cases cover the exceptions for a bad weight sum
 * and an empty list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "util/IListExtensions.h"

namespace stel {
namespace {

TEST(ShuffleTest, BuildsTheResultInsideOutFromTheDraws) {
    // Seed 42 draws j = 0, 1, 2, 0, 3 for i = 0..4. Inside out: [a] [a b] [a b c], then i = 3 moves a to
    // the end and puts d first: [d b c a], then i = 4 moves a on and puts e in its place: [d b c e a].
    Random::InitState(42);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i)
        draws.push_back(Random::Range(0, i + 1));
    ASSERT_EQ(draws, (std::vector<int>{0, 1, 2, 0, 3}));

    // Seeding again rewinds the generator, so Shuffle consumes the same five draws that were just
    // recorded. If the generator itself changes, the assertion on the draws fails first and tells
    // that apart from a changed shuffle.
    Random::InitState(42);
    const std::vector<char> list{'a', 'b', 'c', 'd', 'e'};
    EXPECT_EQ(IListExtensions::Shuffle(list), (std::vector<char>{'d', 'b', 'c', 'e', 'a'}));
    EXPECT_EQ(list, (std::vector<char>{'a', 'b', 'c', 'd', 'e'}));
}

TEST(ShuffleTest, HandlesTinyListsAndDrawsEveryOrderAlike) {
    EXPECT_TRUE(IListExtensions::Shuffle(std::vector<int>{}).empty());
    EXPECT_EQ(IListExtensions::Shuffle(std::array<std::string, 1>{"only"}),
              (std::vector<std::string>{"only"}));

    Random::InitState(7);
    std::map<std::vector<int>, int> seen;
    for (int n = 0; n < 6000; ++n)
        ++seen[IListExtensions::Shuffle(std::vector<int>{1, 2, 3})];
    // Three elements have 3! = 6 orders. An order that never came up would be absent from the map,
    // and the loop below could not notice it.
    ASSERT_EQ(seen.size(), 6u);
    for (auto& [order, count] : seen)
        EXPECT_NEAR(count, 1000, 120);
}

// The elements serve as their own weights.
int Weight(int w) {
    return w;
}

TEST(WeightedSelectionTest, AZeroWeightIsNeverChosen) {
    Random::InitState(3);
    const std::vector<int> weights{1, 0, 3};
    std::array<int, 3> picks{};
    for (int n = 0; n < 4000; ++n)
        ++picks[IListExtensions::WeightedSelectionIndex(weights, 4, Weight)];
    EXPECT_EQ(picks[1], 0);
    // Weight 1 of 4 gives 4000 / 4 = 1000 picks, and weight 3 gives 3000.
    EXPECT_NEAR(picks[0], 1000, 120);
    EXPECT_NEAR(picks[2], 3000, 120);
    // The result 5 is the element, not its index, which would be 1.
    EXPECT_EQ(IListExtensions::WeightedSelection(std::vector<int>{0, 5}, 5, Weight), 5);
}

TEST(WeightedSelectionTest, MisuseFailsWithItsMessage) {
    const std::vector<int> weights{1, 1};
    try {
        IListExtensions::WeightedSelectionIndex(weights, 0, Weight);
        // Reached only if nothing was thrown; without it a missing exception would pass unnoticed.
        FAIL() << "a weight sum of 0 was accepted";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "WeightSum should be a positive value");
        EXPECT_EQ(e.paramName(), "weightSum");
    }
    try {
        IListExtensions::WeightedSelectionIndex(std::vector<int>{}, 3, Weight);
        // The ArgumentException handler comes first so that this type is reported as a failure
        // even if it also counts as a std::logic_error.
        FAIL() << "an empty list was accepted";
    } catch (const ArgumentException&) {
        FAIL() << "an empty list is a misuse of the operation, not of an argument";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Cannot perform selection on an empty collection");
    }
}

TEST(WeightedSelectionTest, ASumLargerThanTheWeightsRunsPastTheEnd) {
    // With weights 1 + 1 and a claimed sum of 10, draws of 2..9 pass the last element.
    Random::InitState(5);
    const std::vector<int> weights{1, 1};
    int failures = 0;
    for (int n = 0; n < 50; ++n) {
        try {
            IListExtensions::WeightedSelectionIndex(weights, 10, Weight);
        } catch (const ArgumentException& e) {
            EXPECT_STREQ(e.what(), "Weighted selection exceeded indexable range. Is your weightSum correct?");
            EXPECT_EQ(e.paramName(), "weightSum");
            ++failures;
        }
    }
    // Eight of the ten possible draws fail, so about 40 of 50 are expected; fewer than 50 means
    // that draws of 0 or 1 still found an element.
    EXPECT_GT(failures, 25);
    EXPECT_LT(failures, 50);
}

}  // namespace
}  // namespace stel
