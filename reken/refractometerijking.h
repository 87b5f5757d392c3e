#pragma once
// Calibrating the refractometer against the brewer's own worts: worts read on
// both instruments ("ijkpunten") give the line from what the refractometer
// shows to the Brix the process model gives a wort of that SG. Its scale and
// the wort's solids that are not sucrose put a refractometer a few tenths of a
// Brix off the model, which shows as 1–2 SG points in a fitted final gravity.
// docs/gistingsverloop.md gives the figures, measured by
// tools/refractometermeting on published beers.
//
// Units: SG as a plain ratio at 20 °C, Brix in % w/w, times as in a log.

#include "brouwproces.h"
#include "calibratie.h"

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

// The gain of the line is fitted as well as its offset only when the worts fix
// it to within this standard error. The scatter of the points about the line
// is taken as at least leesfoutBrix, a refractometer's last division, so that
// three worts that happen to lie on a line fix nothing. Worts of about the same
// strength never fix a gain: their own scatter would make the slope.
inline constexpr double grootsteVersterkingsfout = 0.02;
inline constexpr double leesfoutBrix = 0.1;

struct Refractometerijking {
    // The line, reading → the model's Brix: the mean of verschil with gain 1;
    // or, when the points fix the gain (eigenVersterking), the least squares
    // line of modelBrix on the Brix read.
    double offset = 0;
    double versterking = 1;
    bool eigenVersterking = false;
    double versterkingsfout = 0; // standard error of a gain fitted to the points used (their scatter
                                 // about that line, at least leesfoutBrix); 0 below three points or
                                 // when they were all read alike
    int aantal = 0;              // points used
    int brouwsels = 0;           // brews they come from: the calendar days on which they were read
    double spreiding = 0;        // Brix, standard deviation of the points used about the line (n − 1
                                 // with gain 1, n − 2 with a gain of its own); 0 below two points
    bool teWeinig = true;        // fewer than three points used
    std::vector<Ijkpuntuitkomst> punten; // one per point, in order

    double toegepast(double Brix) const { return versterking * Brix + offset; }
    TCalibratielijn lijn() const { return { versterking, offset }; }
};

// What the calibration is worth, measured by tools/refractometermeting on the
// published beers of tests/data/refractometer: each beer's final gravity from
// its wort and final Brix, the refractometer calibrated with the worts of the
// same brewer's other beers. The measurement checks that these are its figures
// (rounded to 0.01), so that the page's message cannot drift from it.
struct Ijkingsnauwkeurigheid {
    int bieren;       // beers measured
    int minsteWorts;  // worts in a calibration, fewest
    int meesteWorts;  // and most
    double eindSGRms; // SG points (0.001), RMS of the final gravity with the calibration
    double novotnyRms; // the same for Novotný's linear correlation on the raw readings
};
inline constexpr Ijkingsnauwkeurigheid gemetenIjkingsnauwkeurigheid { 23, 8, 13, 1.65, 1.75 };

// The Brix of the model's wort of the given SG: the malt weight of the recipe
// is fitted so that wort.SG is SG (one-parameter Newton, newtonStappen passes
// from the recipe's malt weight, step 0.01 g), on a copy without extra sugar;
// the constants decide how much protein comes with the malt sugar. Empty when
// the fit does not reach the SG within 0.0001.
std::optional<double> modelBrixVanWort(const TRecept& recept, const TBrouwconstanten& constanten,
                                       double glycerolfactorGisting, double SG);

// The line over the points: all-malt worts only, unless ookAndereWorts. A
// point whose SG or Brix cannot be a wort, or whose fit faults, is left out
// with its reason; the others still count. No points: offset 0, gain 1.
Refractometerijking bepaalRefractometerijking(const std::vector<Ijkpunt>& punten, const TRecept& recept,
                                              const TBrouwconstanten& constanten, double glycerolfactorGisting,
                                              bool ookAndereWorts = false);

// What "Refractometer ijken" tells the brewer: how many worts from how many
// brews, the line, its spread, why it has no gain of its own when the worts do
// not fix one, a warning below three worts, and what the calibration is worth
// by the measurement. Lines end in a carriage return, the box's line break.
std::string ijkingsmelding(const Refractometerijking& ijking);
