#pragma once
// Calibrating the refractometer against the brewer's own worts: worts read on
// both instruments ("ijkpunten") give the offset between what the refractometer
// shows and the Brix the process model gives a wort of that SG. Its scale and
// the wort's solids that are not sucrose put a refractometer a few tenths of a
// Brix off the model, which shows as 1–2 SG points in a fitted final gravity.
// docs/gistingsverloop.md gives the figures.
//
// Units: SG as a plain ratio at 20 °C, Brix in % w/w, times as in a log.

#include "brouwproces.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Ijkpunt {
    std::int64_t tijd = 0;        // s since 1970, as in a log
    double SG = 0;                // hydrometer, SG at 20 °C (corrected by the caller)
    double Brix = 0;              // refractometer, with its calibration lines applied
    std::string notitie;
    bool alleenGerstemout = true; // a wort of barley malt only
};

struct Ijkpuntuitkomst {
    bool gebruikt = false;
    double modelBrix = 0; // the model's Brix for a wort of the point's SG; 0 when it has none
    double verschil = 0;  // modelBrix − Brix
    std::string reden;    // why the point is not used; empty when it is
};

struct Refractometerijking {
    double offset = 0;      // Brix added to every reading: the mean of verschil over the points used
    double versterking = 1; // gain, always 1: two or three worts cannot fix a slope
    int aantal = 0;         // points used
    double spreiding = 0;   // Brix, standard deviation of verschil over the points used (n − 1); 0 below two
    bool teWeinig = true;   // fewer than three points used
    std::vector<Ijkpuntuitkomst> punten; // one per point, in order

    double toegepast(double Brix) const { return versterking * Brix + offset; }
};

// The Brix of the model's wort of the given SG: the malt weight of the recipe
// is fitted so that wort.SG is SG (one-parameter Newton, newtonStappen passes
// from the recipe's malt weight, step 0.01 g), on a copy without extra sugar;
// the constants decide how much protein comes with the malt sugar. Empty when
// the fit does not reach the SG within 0.0001.
std::optional<double> modelBrixVanWort(const TRecept& recept, const TBrouwconstanten& constanten,
                                       double glycerolfactorGisting, double SG);

// The offset over the points: all-malt worts only, unless ookAndereWorts. A
// point whose SG or Brix cannot be a wort, or whose fit faults, is left out
// with its reason; the others still count. No points: offset 0.
Refractometerijking bepaalRefractometerijking(const std::vector<Ijkpunt>& punten, const TRecept& recept,
                                              const TBrouwconstanten& constanten, double glycerolfactorGisting,
                                              bool ookAndereWorts = false);
