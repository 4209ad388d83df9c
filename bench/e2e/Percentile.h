#pragma once
// percentile: the value at fraction p (0 the smallest, 0.5 the median, 1 the largest) of a
// sample, by the nearest rank; 0 for an empty sample. Sorts its own copy.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace velmio::bench {

template <class T>
double percentile(std::vector<T> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t index = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return static_cast<double>(values[std::min(index, values.size() - 1)]);
}

} // namespace velmio::bench
