#pragma once
// The page "Destileren": the malt weight of the working recipe fitted so that
// the process model, scaled to a distilled beer sample, gives a distillate
// with the measured hydrometer or refractometer reading.

#include "meetmethode.h"

struct Destillatiemeting {
    double bier = 0; // the beer sample before distilling: ml, or g when bierAlsGewicht
    bool bierAlsGewicht = false;
    double destillaat = 0; // the collected distillate: ml, or g when destillaatAlsGewicht
    bool destillaatAlsGewicht = false;
    bool viaRefractometer = false;
    double aflezing = 0; // of the distillate, calibrated: SG ratio via the hydrometer, Brix via the refractometer
};

// The fit between its passes.
struct Destillatie {
    Destillatiemeting meting;
    double Sb = 1; // ratio, beer SG: turns a beer weight into a volume
    double Sd = 1; // ratio, distillate SG: turns a distillate weight into a volume
    double f = 0; // distillate volume per beer volume, for the current outer pass
    double Sm = 0; // ratio, SG of the model's distillate of the last inner pass
    double Bm = 0; // Brix of the same
};

// The fit before its first process run: the volume ratio of the first pass. A
// beer volume or weight of 0 faults (RekenFout) here.
Destillatie beginDestillatie(const Destillatiemeting& meting);

struct Destillatieuitkomst {
    // The model's reading of the instrument not used, as its field shows it and
    // without calibration: Brix via the hydrometer, SG × 1000 via the refractometer.
    double andereAflezing = 0;
    Meldingen meldingen;
};

// The fit: exactly 6 outer passes of 9 inner ones, no convergence test. Every
// outer pass starts again from the windows' recipe and constants, copied into
// werk; every inner pass runs the process into werk.resultaat and scales the
// malt weight of werk.recept. A fault (RekenFout) leaves werk as far as the fit
// had got.
Destillatieuitkomst destilleer(Destillatie& destillatie, Procesrecords& werk, const TRecept& vensterRecept,
    const TBrouwconstanten& vensterConstanten, double glycerolfactor);

struct Destillatiemethode : Methodeuitkomst {
    double andereAflezing = 0;
};

// The whole fit from given readings, ending with the final process run.
Destillatiemethode berekenDestillatie(
    const Destillatiemeting& meting, const TRecept& recept, const TBrouwconstanten& constanten, double glycerolfactor);
