#pragma once
// The order of rows for the grid's Sort: a stable merge sort over row offsets
// that stays safe whatever a custom comparison answers (an inconsistent answer
// gives some order, never a crash or a hang).
#include "CellStore.h"

#include <Cellaro/GridSettings.h>

#include <functional>
#include <vector>

// Offsets 0 .. last - first in their sorted order; the rows are not moved.
// `mode` is a sort setting 1..9; `custom(rowA, rowB)` answers for mode 9 with
// a negative, zero or positive number.
std::vector<int> SortOrder(const CellStore& store, int first, int last, int col1, int col2, int mode,
                           const std::function<int(int, int)>& custom);
