#pragma once
// The usual published alcohol formulas, to set beside the alcohol of the
// program's own fit of the same readings: the hydrometer formulas from original
// and final gravity, and the refractometer correlations for the final gravity
// from original and final Brix. Sources and known errors in
// docs/vergelijkformules.md.
//
// SG as a plain ratio (1.050), Plato and Brix in % w/w, alcohol in % v/v or w/w.
// Brix readings are taken as already calibrated by the caller; the wort
// correction factor (WCF) divides both.

#include "brouwproces.h"

#include <string>
#include <vector>

inline constexpr double gebruikelijkeWcf = 1.04; // Terrill's usual default
inline constexpr double geenWcf = 1.00;

// °P of an SG by the ASBC cubic.
double platoASBC(double SG);

// % v/v: (OG − FG) × 131.25.
double alcoholEenvoudig(double beginSG, double eindSG);

struct Balling {
    double werkelijkExtract = 0; // °P, real extract
    double alcoholGewicht = 0;   // % w/w
    double alcoholVolume = 0;    // % v/v
};
// Balling's balance from the original and apparent extract (°P) and the final
// gravity: RE = 0.1808 OE + 0.8192 AE, ABW = (OE − RE) / (2.0665 − 0.010665 OE),
// ABV = ABW × FG / 0.794.
Balling balling(double beginPlato, double eindPlato, double eindSG);

// Final gravity (ratio) from original and final Brix; oe = beginBrix / wcf and
// f = eindBrix / wcf go into the published polynomial.
double eindSGTerrillKubisch(double beginBrix, double eindBrix, double wcf);
double eindSGTerrillLineair(double beginBrix, double eindBrix, double wcf);
// FG = 1 − 0.002349 oe + 0.006276 f (Novotný 2017); the best of the four on
// measured home-brewed beers.
double eindSGNovotnyLineair(double beginBrix, double eindBrix, double wcf);
double eindSGNovotnyKwadratisch(double beginBrix, double eindBrix, double wcf);

struct Formuleuitkomst {
    std::string formule;       // Dutch label: "Terrill (kubisch, 2011)"
    std::string afwijking;     // Dutch note of how far it is known to be off
    double eindSG = 0;         // ratio: the reading, or the correlation's estimate
    double alcoholVolume = 0;  // % v/v
};

struct Formulevergelijking {
    // Why the readings cannot be compared, in the words the page shows; empty
    // when they can, and then uitkomsten holds one row per formula.
    std::string weigering;
    std::vector<Formuleuitkomst> uitkomsten;
};

// Whether readings that cannot be of one beer (a final reading above the
// original) are refused, or go into the formulas all the same.
enum class Volgorde { Eisen, Toestaan };

// Hydrometer readings: (OG − FG) × 131.25 and Balling.
Formulevergelijking vergelijkHydrometer(double beginSG, double eindSG, Volgorde volgorde = Volgorde::Eisen);
// Refractometer readings: Terrill cubic and linear, Novotný linear and quadratic;
// each row's alcohol by Balling from OE = beginBrix / wcf and its own FG.
Formulevergelijking vergelijkRefractometer(double beginBrix, double eindBrix, double wcf,
                                           Volgorde volgorde = Volgorde::Eisen);
// The program's own result for the same readings, as a row beside the others.
Formuleuitkomst eigenModel(const TBrouwresultaat& resultaat);
