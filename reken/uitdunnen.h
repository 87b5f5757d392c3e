#pragma once
// A long line thinned for drawing: of the points that fall in one pixel column
// only the lowest and the highest are kept, so that the drawn line covers the
// same pixels (every peak and dip stays) with at most two points per column,
// however many readings the log has.

#include <cstddef>
#include <span>
#include <vector>

// The indices of the points to draw, in order, for x in ascending order spread
// over kolommen equal columns from the first x to the last. All points when
// there are no more than two per column.
std::vector<std::size_t> uitgedund(std::span<const double> x, std::span<const double> y, int kolommen);
