#pragma once
// The page "losse berekeningen1": the properties of a solution put together from
// grams of sugar, ethanol, protein and glycerol, with its volume or its weight given.

#include "veldwaarde.h"

// Masses in g; the volume in ml or the weight in g.
struct Mengsel {
    double suiker = 0;
    double ethanol = 0;
    double eiwit = 0;
    double glycerol = 0;
    bool volumeGegeven = true;
    double volumeOfGewicht = 0;
};

// Passes of the weight-to-volume loop: the solution of the fifth volume and the
// sixth volume are what the page shows.
inline constexpr int mengselPassen = 6;

// Brix correction factor shown for a solution without apparent sugar (Plato 0).
inline constexpr double brixcorrectieZonderSuiker = 1.03;

// Writes the result fields, then the total weight (volume given) or the volume
// (weight given). The solution, its density and the Brix correction factor are
// formed before the first field; the alcohol percentages as their fields come.
void berekenMengsel(const Mengsel& m, const Veldschrijver& schrijf);
