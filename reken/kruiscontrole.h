#pragma once
// The cross-check of the page "EindSG-EindBrix-BeginSG-BeginBrix": beside the
// alcohol of the program's own fit, the usual formulas (vergelijkformules.h)
// for the readings the method read. A formula that needs a reading the method
// did not read is left out, with one exception said in its label: "EindSG
// ,EindBrix" reads no original gravity, so its hydrometer formulas take the SG
// of the fitted wort for it.
//
// Readings are calibrated, SG a plain ratio, Brix Brix; alcohol in % v/v.

#include "alcoholmethoden.h"
#include "veldwaarde.h"
#include "vergelijkformules.h"

#include <array>
#include <string>
#include <vector>

// The places the page has for rows, in its order: the model, the two
// hydrometer formulas, the four refractometer correlations.
enum class Vergelijkrij {
    Model,
    Eenvoudig,
    Balling,
    TerrillKubisch,
    TerrillLineair,
    NovotnyLineair,
    NovotnyKwadratisch,
};
inline constexpr int aantalVergelijkrijen = 7;

struct Vergelijkingsregel {
    Vergelijkrij rij;
    Formuleuitkomst uitkomst;
};

struct Kruiscontrole {
    // The model's row first, then every formula the readings allow.
    std::vector<Vergelijkingsregel> regels;
    // Why the hydrometer or the refractometer formulas could not be formed
    // (the refusals of vergelijkformules), in that order.
    std::vector<std::string> weigeringen;
};

// Label suffix of the hydrometer rows whose original gravity is the fitted wort's.
inline constexpr const char* ogUitModel = ", OG uit het model";

// Whether the method reads the reading: the readings of its steps.
bool leestMeting(Alcoholmethode methode, Meting meting);

// metingen: the click's readings (those the method did not read are not used);
// resultaat: the working result after the click's final process run; wcf: the
// wort correction factor of the refractometer formulas, read only when the
// method reads both Brix readings.
Kruiscontrole vergelijkMetFormules(
    Alcoholmethode methode, const Alcoholmetingen& metingen, const TBrouwresultaat& resultaat, const Getallezer& wcf);

// The line of the group when the fit of the click faulted.
inline constexpr const char* geenFitRegel = "het procesmodel heeft geen fit voor deze metingen";

// When the click's fit faulted: what the formulas give for the readings it had
// read (gelezen, in the order of Meting), also for readings that cannot be of one
// beer (FG above OG, final Brix above the original), beside geenFitRegel as the
// first line instead of the model's row. A formula that needs a reading the
// click did not read is left out, also the hydrometer formulas of "EindSG
// ,EindBrix", which take their OG from the fit; one that faults gives its
// fault's message as a line.
Kruiscontrole vergelijkZonderFit(Alcoholmethode methode, const Alcoholmetingen& metingen,
    const std::array<bool, 4>& gelezen, const Getallezer& wcf);

