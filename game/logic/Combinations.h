// Subsets of nine items of a given size, as 9-bit masks (used by the subset and fish finders).
#pragma once

#include <vector>

namespace logic {

/// Every 9-bit mask with exactly `size` bits set, in increasing order.
const std::vector<unsigned>& CombinationsOfNine(int size);

} // namespace logic
