#pragma once

#include <iterator>

/// The game's one source of random numbers. The same seed gives the same numbers on every machine.
class Random {
public:
    /// From `min` up to but not including `max`; `min` when the range is empty.
    static int Range(int min, int max);
    /// From `min` to `max`, both included.
    static float Range(float min, float max);

    /// One element of a list; throws std::out_of_range when the list is empty.
    template <class List>
    static decltype(auto) Pick(List& list) {
        return list.at(Range(0, static_cast<int>(std::size(list))));
    }
};
