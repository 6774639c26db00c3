// A count of every heap allocation the test program makes, for tests that check frames allocate nothing.
#pragma once

namespace testing_support {

/// Allocations made so far by this program (the target `sudoku_test_allocations` replaces the global
/// allocation functions with counting ones; link it only into programs that want that).
long AllocationCount();

} // namespace testing_support
