#pragma once
// The axes of a chart with their ticks on round values: a value axis in steps
// of 1, 2 or 5 times a power of ten, a time axis in whole hours or whole days.

#include <cstdint>

struct Asverdeling {
    double van = 0;   // the axis's range, both ends on a tick
    double tot = 0;
    double stap = 0;  // from tick to tick
    int streepjes = 0; // ticks, both ends included
    int decimalen = 0; // what a label needs to show every tick exactly
};

// A value axis that holds laag to hoog, with at most maxStappen steps (at least
// one) of 1, 2 or 5 times a power of ten, and never less than kleinsteStap (SG ×
// 1000: 1 point). Equal values get room of a hundredth of their value (or one
// step, or 1 for zero) on either side.
Asverdeling rondeAs(double laag, double hoog, int maxStappen, double kleinsteStap = 0);

// A time axis (seconds, of the clock as written: whole days fall on midnight)
// that holds van to tot, with at most maxStappen steps of 1, 2, 3, 6 or 12 hours
// (from a multiple of the step in the day) or 1, 2, 3, 7, 14, 28, 56, 91, 182 or
// 364 days (from the midnight before van). Equal times get an axis of one step
// on either side.
Asverdeling rondeTijdas(std::int64_t van, std::int64_t tot, int maxStappen);
