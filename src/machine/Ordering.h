#pragma once

#include <compare>

namespace Morphology {

/// -1, 0 or 1, as the left value goes before, with or after the right. Addresses of unrelated objects have an
/// order too.
template<class T>
int CompareValues(const T& left, const T& right)
{
    const std::strong_ordering order = std::compare_three_way()(left, right);
    return static_cast<int>(std::is_gt(order)) - static_cast<int>(std::is_lt(order));
}

} // namespace Morphology
