#pragma once
// The five reading scales as the command line names them, with the range a
// reading may have there. SG is given as the program's fields show it, SG × 1000.

#include "calibratie.h"

struct Schaaloptie {
    Schaal schaal;
    const char* naam;  // option name and JSON key
    const char* label; // as the program's fields call the scale
    double minimum;    // range of a reading, ends included
    double maximum;
};

// Refractometer ranges span Brix 0 to 85: Ri 1.33299 and 1.5068, Zeiss 14.42 and
// 555.6 in the solution model, each rounded outward so that water reads.
inline constexpr Schaaloptie schaalopties[aantalSchalen] = {
    { schaalSG, "sg", "SG", 500, 2000 },
    { schaalPlato, "plato", "Plato", 0, 85 },
    { schaalBrix, "brix", "Brix", 0, 85 },
    { schaalRi, "ri", "Ri", 1.33, 1.51 },
    { schaalZeiss, "zeiss", "Zeiss", 14, 560 },
};
static_assert([] {
    for (int i = 0; i < aantalSchalen; ++i)
        if (schaalopties[i].schaal != i)
            return false;
    return true;
}());
