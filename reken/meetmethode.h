#pragma once
// What the fitting pages share: the start values and step of their malt and
// vgb fits, and the result of a whole method run from readings given at once.

#include "melding.h"
#include "procesrecords.h"

inline constexpr double startMoutgewicht = 1000; // g, start of every fit of the malt weight
inline constexpr double startVgb = 0.65; // start of every fit of vgb
inline constexpr double fitStap = 0.01; // difference step of every fit

// A method run from start to end: the working records as the method leaves
// them, with the result of the final process run that the results window shows,
// and the messages to show, in order. The question that offers to adopt the
// records is not among them.
struct Methodeuitkomst {
    Procesrecords werk;
    Meldingen meldingen;
};
