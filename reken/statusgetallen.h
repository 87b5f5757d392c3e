#pragma once
// The figures the main window's status bar shows of the working result. A figure
// that cannot be formed (a wort of SG 1 has no attenuation) is left empty; none
// is ever NaN or infinite, and forming them never throws.

#include "brouwproces.h"

#include <optional>

struct Statusgetallen {
    std::optional<double> OG; // SG × 1000 of the boiled wort
    std::optional<double> FG; // SG × 1000 of the bottled beer
    std::optional<double> alcvolp; // % v/v alcohol of the bottled beer
    std::optional<double> alcvolpVoorBottelen; // % v/v alcohol of the racked beer, before priming
    std::optional<double> schijnbareVergisting; // %, apparent attenuation as the results window shows it
};

Statusgetallen statusgetallen(const TBrouwresultaat& r);
