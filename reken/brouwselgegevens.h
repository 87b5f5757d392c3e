#pragma once
// The batch's own data as a brewer types it in "Brouwselgegevens": the volume
// at bottling and the brew date. A text is taken as the value it says or
// refused with the reason; never turned into another value.

#include "csvimport.h"

#include <optional>
#include <string>
#include <string_view>

// Litres of beer at bottling a batch may have.
inline constexpr double hoogsteBrouwselvolume = 100000;

struct Volumeinvoer {
    double liter = 0;  // 0: not given
    std::string fout;  // why the text is no volume; empty when it is one
};

// "19,5" and "19.5" alike (one decimal comma or point, no thousands
// separators), 0 to 100 000 l; an empty text is no volume given (0).
Volumeinvoer leesBrouwselvolume(std::string_view tekst);

struct Datuminvoer {
    std::optional<Datum> datum; // empty: no date given
    std::string fout;           // why the text is no date; empty when it is one
};

// dd-mm-jjjj, or jjjj-mm-dd (leesDatum); an empty text is no date.
Datuminvoer leesBrouwdatum(std::string_view tekst);
