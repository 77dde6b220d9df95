/*
 * Draws a rating by weight from those within the given bounds.
 */
#include "core/g.h"

#include <algorithm>

#include "engine/base/random.h"

int G::RollRating(int minRarity, int maxRarity) {
    constexpr int WEIGHTS[] = {60, 30, 10, 0};
    const int first = std::max(minRarity, 0);
    const int last = std::min(maxRarity, static_cast<int>(std::size(WEIGHTS)) - 1);

    int sum = 0;
    for (int rating = first; rating <= last; ++rating) sum += WEIGHTS[rating];
    // Bounds of 1 and 2 sum to 40: rolls 0 to 29 give 1, 30 to 39 give 2.
    int roll = sum > 0 ? Random::Range(0, sum) : 0;
    for (int rating = first; rating <= last; ++rating) {
        if (roll < WEIGHTS[rating]) return rating;
        roll -= WEIGHTS[rating];
    }
    // Reached when no weight lies within the bounds, as for 3 to 3.
    return maxRarity;
}
