#include "RowSort.h"

#include "CellNumber.h"

namespace {

// Generic order: numbers by value before texts, texts without regard to case.
int CompareGeneric(const QString& a, const QString& b) {
    double x = 0, y = 0;
    const bool na = ReadCellNumber(a, &x), nb = ReadCellNumber(b, &y);
    if (na && nb) return x < y ? -1 : (x > y ? 1 : 0);
    if (na != nb) return na ? -1 : 1;
    return a.compare(b, Qt::CaseInsensitive);
}

// Numeric order: a text that is not a number counts as 0.
int CompareNumeric(const QString& a, const QString& b) {
    double x = 0, y = 0;
    if (!ReadCellNumber(a, &x)) x = 0;
    if (!ReadCellNumber(b, &y)) y = 0;
    return x < y ? -1 : (x > y ? 1 : 0);
}

int CompareKeys(const CellStore& s, int ra, int rb, int c1, int c2, int mode) {
    for (int c = c1; c <= c2; ++c) {
        const QString& a = s.text(ra, c);
        const QString& b = s.text(rb, c);
        int r = 0;
        using namespace GridSettings;
        switch (mode) {
        case flexSortGenericAscending: case flexSortGenericDescending: r = CompareGeneric(a, b); break;
        case flexSortNumericAscending: case flexSortNumericDescending: r = CompareNumeric(a, b); break;
        case flexSortStringNoCaseAscending: case flexSortStringNoCaseDescending: r = a.compare(b, Qt::CaseInsensitive); break;
        default: r = a.compare(b, Qt::CaseSensitive); break;
        }
        // The descending settings are the even ones.
        if (r != 0) return (mode % 2 == 0) ? -r : r;
    }
    return 0;
}

}  // namespace

std::vector<int> SortOrder(const CellStore& store, int first, int last, int col1, int col2, int mode,
                           const std::function<int(int, int)>& custom) {
    const int n = last - first + 1;
    std::vector<int> order(size_t(n > 0 ? n : 0));
    for (int i = 0; i < n; ++i) order[size_t(i)] = i;
    if (n < 2) return order;
    auto before = [&](int a, int b) {  // true when offset b must precede offset a
        const int r = mode == GridSettings::flexSortCustom ? custom(first + a, first + b) : CompareKeys(store, first + a, first + b, col1, col2, mode);
        return r > 0;
    };
    // Bottom-up merge sort: each step only ever reads inside the two runs, so
    // any answer of the comparison keeps the offsets a permutation.
    std::vector<int> buffer(order.size());
    for (int width = 1; width < n; width *= 2) {
        for (int lo = 0; lo < n; lo += 2 * width) {
            const int mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
            int i = lo, j = mid, k = lo;
            while (i < mid && j < hi) {
                if (before(order[size_t(i)], order[size_t(j)])) buffer[size_t(k++)] = order[size_t(j++)];
                else buffer[size_t(k++)] = order[size_t(i++)];
            }
            while (i < mid) buffer[size_t(k++)] = order[size_t(i++)];
            while (j < hi) buffer[size_t(k++)] = order[size_t(j++)];
        }
        order.swap(buffer);
    }
    return order;
}
