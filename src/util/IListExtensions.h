#pragma once
// Shuffling and weighted random selection over any indexable list, drawing from the game's generator.
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"
#include "util/ArgumentException.h"

namespace stel {

class IListExtensions {
public:
    // A new array of the list's elements in uniformly random order; the list is unchanged.
    template <typename List>
    static std::vector<typename List::value_type> Shuffle(const List& list) {
        const int n = static_cast<int>(list.size());
        std::vector<typename List::value_type> result(list.size());
        for (int i = 0; i < n; ++i) {
            int j = Random::Range(0, i + 1);
            if (j != i) result[i] = result[j];
            result[j] = list[i];
        }
        return result;
    }

    // An index drawn with probability proportional to its element's weight; weightSum must be the true
    // sum of the weights.
    template <typename List, typename WeightFn>
    static int WeightedSelectionIndex(const List& elements, int weightSum, WeightFn getElementWeight) {
        if (weightSum <= 0) throw ArgumentException("WeightSum should be a positive value", "weightSum");
        int r = Random::Range(0, weightSum);
        const int n = static_cast<int>(elements.size());
        if (n == 0) throw std::logic_error("Cannot perform selection on an empty collection");
        for (int i = 0;; ++i) {
            int w = getElementWeight(elements[i]);
            if (r < w) return i;
            if (i == n - 1)
                throw ArgumentException(
                    "Weighted selection exceeded indexable range. Is your weightSum correct?", "weightSum");
            r -= w;
        }
    }

    template <typename List, typename WeightFn>
    static const typename List::value_type& WeightedSelection(const List& elements, int weightSum,
                                                              WeightFn getElementWeight) {
        return elements[WeightedSelectionIndex(elements, weightSum, getElementWeight)];
    }
};

}  // namespace stel
