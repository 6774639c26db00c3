// Precomputed 9-bit combinations for sizes 0-9.
#include "game/logic/Combinations.h"

#include <array>
#include <bit>

namespace logic {

// Builds the lists for all ten sizes in one pass on the first call and returns a reference into
// that lasting table; `size` must be 0 to 9.
const std::vector<unsigned>& CombinationsOfNine(int size) {
    static const auto table = [] {
        std::array<std::vector<unsigned>, 10> lists;
        for (unsigned mask = 0; mask < 512; ++mask)
            lists[std::popcount(mask)].push_back(mask);
        return lists;
    }();
    return table[size];
}

} // namespace logic
