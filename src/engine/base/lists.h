/*
 * Offers a linear search by == that works on ranges of different types.
 */
#pragma once

#include <algorithm>

template <class List, class T>
bool Contains(const List& list, const T& value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}
