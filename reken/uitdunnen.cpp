/*
 * Thins a line for drawing by walking the points once. Each run of consecutive points that fall in
 * the same pixel column is reduced to the indices of its lowest and highest y, kept in index
 * order.
 */
#include "uitdunnen.h"

#include <algorithm>

std::vector<std::size_t> uitgedund(std::span<const double> x, std::span<const double> y, int kolommen)
{
    const std::size_t n = std::min(x.size(), y.size());
    std::vector<std::size_t> blijft;
    // With kolommen below 1, or at most two points per column, every index is kept. For example,
    // 10 points over 5 columns returns 0 to 9.
    if (kolommen < 1 || n <= 2 * std::size_t(kolommen)) {
        blijft.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            blijft[i] = i;
        return blijft;
    }
    blijft.reserve(2 * std::size_t(kolommen));
    const double begin = x[0];
    const double breedte = x[n - 1] - begin;
    // With x running from 0 to 10 over 4 columns, x = 10 gives int(4.0) = 4, which min clamps to
    // column 3.
    const auto kolom = [&](std::size_t i) {
        // The last x belongs to the last column; equal x (a breedte of 0) to the first.
        return breedte > 0 ? std::min(kolommen - 1, int((x[i] - begin) / breedte * kolommen)) : 0;
    };
    for (std::size_t i = 0; i < n;) {
        const int k = kolom(i);
        std::size_t laag = i;
        std::size_t hoog = i;
        std::size_t j = i + 1;
        // A run ends at the first point of another column. Because the comparisons are strict,
        // equal y values keep the earliest index.
        for (; j < n && kolom(j) == k; ++j) {
            if (y[j] < y[laag])
                laag = j;
            if (y[j] > y[hoog])
                hoog = j;
        }
        // min and max keep the two points in index order. When laag equals hoog, as for a single
        // point or a flat run, only one index is pushed.
        blijft.push_back(std::min(laag, hoog));
        if (laag != hoog)
            blijft.push_back(std::max(laag, hoog));
        i = j;
    }
    return blijft;
}
