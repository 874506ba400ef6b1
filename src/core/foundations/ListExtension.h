/*
 * Shuffles a vector by filling it from the back; successive shuffles continue one generator's
 * sequence.
 */
#pragma once
#include <utility>
#include <vector>

#include "engine/math/SystemRandom.h"

/// In-place shuffling with one shared, clock-seeded generator.
class ListExtension {
public:
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        auto n = static_cast<int>(list.size());
        while (n > 1) {
            // For three items, k picks from indexes 0 to 2 and swaps into 2, then from 0 to 1.
            const int k = Generator().Next(n);
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

    static engine::SystemRandom& Generator();
};
