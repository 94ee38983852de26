#pragma once
// The spread of ratios that a benchmark takes in turn within each iteration.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

// The value below which the given share of the sorted values lies.
inline double quantile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

}  // namespace bench
