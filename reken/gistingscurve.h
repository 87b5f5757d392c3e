#pragma once
// The fermentation curve of a log: the readings smoothed with a running median,
// whether the gravity is still falling, and a forecast of where and when it
// stops, from a logistic decay of the apparent gravity fitted to the readings.
// docs/gistingscurve.md describes the curve, the fit, its limits and how
// accurate it was on generated and published fermentations.
//
// Units: SG as a plain ratio in and out, "points" are SG × 1000 (a fall from
// 1.050 to 1.010 is 40 points), times in seconds of the log (csvimport.h),
// windows and periods in hours.

#include "gistingsverloop.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the brewer sets on the log page.
struct Curveinstellingen {
    double vensterUren = 2;   // width of the running median, h; 0: no smoothing
    double stabielPunten = 1; // the gravity is stable when it changed less than this many points ...
    double stabielUren = 48;  // ... over this many hours
};

enum class Curveinstelling { Venster, StabielPunten, StabielUren };

// Why waarde cannot be the setting ("venster buiten 0–48 uur"); empty when it can.
std::string curveinstellingFout(Curveinstelling instelling, double waarde);

// One evaluated reading: its time and the SG of the fermenting beer (the row's
// true SG, what a hydrometer at 20 °C reads).
struct Meetpunt {
    std::int64_t tijd = 0;
    double SG = 0;
};

// The running median of the SGs over a window of vensterUren centred on each
// reading and clipped at the ends of the log: uit[i] for punten[i]. A reading
// with no other one in its window (typed readings hours or days apart) keeps its
// own value; vensterUren 0 keeps every value. punten in time order. uit is
// resized; the only allocation is one buffer of the window's readings.
void gladMaken(const std::vector<Meetpunt>& punten, double vensterUren, std::vector<double>& uit);

// Whether the gravity still falls: the smoothed SG of the last reading against
// that of the last reading at least stabielUren before it.
struct Stabielstand {
    enum class Soort { GeenMetingen, TeKort, Zakt, Stijgt, Stabiel };
    Soort soort = Soort::GeenMetingen;
    double verandering = 0; // points, last minus the earlier one (negative: fallen)
    double uren = 0;        // h between the two; TeKort: the hours the log spans
};

Stabielstand bepaalStabiel(const std::vector<Meetpunt>& punten, const std::vector<double>& glad,
                           const Curveinstellingen& instellingen);

// "Gisting: zakt nog 6.3 punten in de laatste 48 uur", "Gisting: stabiel, …".
std::string stabielTekst(const Stabielstand& stand, const Curveinstellingen& instellingen);

// The fitted curve, in points and days from t0:
//   SG × 1000 = eind + amplitude / (1 + exp(k (t − midden)))
// falling from eind + amplitude to eind, fastest at midden, at a rate k per day.
struct Curvefit {
    std::int64_t t0 = 0;  // s, the first reading used
    double eind = 0;      // points, the final gravity
    double amplitude = 0; // points still to fall at t0 ≪ midden
    double k = 1;         // 1/day
    double midden = 0;    // days after t0
};

// The curve's SG (ratio) at tijd.
double curveSG(const Curvefit& fit, std::int64_t tijd);

// When the forecast is shown.
inline constexpr double voorspellingMinimumUren = 24;
inline constexpr int voorspellingMinimumMetingen = 6;
inline constexpr double voorspellingMinimumDaling = 5;      // points the fitted curve fell over the readings
inline constexpr double voorspellingMaximumRms = 1.5;         // points
inline constexpr double voorspellingMaximumOnzekerheid = 3;   // points
inline constexpr double voorspellingLaagsteEindSG = 0.980;

struct Voorspelling {
    bool getoond = false;
    std::string reden;  // not shown: what is missing, in the page's words
    bool gepast = false; // the fit ran; the figures below are its own
    Curvefit fit;
    double eindSG = 0;              // ratio
    double onzekerheid = 0;         // points, of the final gravity: two standard deviations of the fit
    std::int64_t eindtijd = 0;      // s, when the curve falls less than the stable threshold in the next period
    double eindtijdOnzekerheid = 0; // h, two standard deviations
    double rms = 0;                 // points, residual RMS of the readings used
    int gebruikt = 0;               // readings fitted
    int uitschieters = 0;           // readings left out as outliers
    double uren = 0;                // h the readings span
    std::optional<double> alcohol;  // % vol of the model's beer at the final gravity
    std::string alcoholReden;       // why there is none
};

// "Voorspelling: eind-SG 1011 ± 2, rond 21-03, alcohol 5.3 % vol" or
// "Geen voorspelling: …". laatsteTijd: the last reading (for "bereikt").
std::string voorspellingTekst(const Voorspelling& v, std::int64_t laatsteTijd);

// The final gravity as shown: the uncertainty to one significant decimal place
// and the gravity to the same ("1011 ± 2", "1011.4 ± 0.3").
std::string eindSGTekst(double eindSG, double onzekerheid);

struct Gistingscurve {
    std::vector<double> glad; // SG, smoothed, per reading
    Stabielstand stabiel;
    Voorspelling voorspelling;
};

// Smoothing, stability and forecast of the readings (in time order). basis, when
// given, evaluates the forecast's final gravity as a row of the log for the
// model's alcohol. Never throws for a fault of the arithmetic: the forecast
// then says the curve could not be fitted.
Gistingscurve bepaalGistingscurve(const std::vector<Meetpunt>& punten, const Curveinstellingen& instellingen,
                                  const Gistingsbasis* basis = nullptr);

// The forecast alone, from the readings and their smoothed values: the steps of
// bepaalGistingscurve after the smoothing.
Voorspelling voorspel(const std::vector<Meetpunt>& punten, const std::vector<double>& glad,
                      const Curveinstellingen& instellingen, const Gistingsbasis* basis = nullptr);
