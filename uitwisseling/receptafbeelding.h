#pragma once
// From an exchange recipe to the process model and back. The model works per
// 10 l of boiled wort with one malt, its constants and an amount of extra sugar;
// a recipe lists its ingredients for its own batch. docs/recepten.md gives
// every formula and assumption.
//
// Import: every mass is scaled from the recipe's batch (the volume into the
// fermenter) to 10 l of boiled wort through bvrend1, the model's share of the
// boiled wort that reaches the fermenter: × 10 · bvrend1 / batch. Grains and
// extracts make the malt, their mass-weighted yield and protein give
// extraheerbaar and eiwitfactorwort through the malt window's calculation, the
// recipe's efficiency (into the fermenter) gives msrend (into the kettle) as
// efficiency / bvrend1, extracts counting at 100 %; sugars go into extrasuiker;
// the yeast's attenuation gives vgb by a Newton solve of the model; the
// carbonation gives the priming sugar; the temperature at the end of
// fermentation tempeindgisting. Everything else keeps the model's defaults.
//
// Export: the inverse, from a batch's records to one grain (the malt with the
// yield that the malt window turns back into the batch's extraheerbaar), the
// extra sugar, the efficiency, the model's attenuation, carbonation and
// gravities.

#include "brouwproces.h"
#include "datum.h"
#include "recept.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The records a recipe is mapped onto: the defaults of the recipe and
// brewing-constants windows and the glycerol factor of "gisten".
struct Receptbasis {
    TRecept recept;
    TBrouwconstanten constanten;
    double glycerolfactorGisting = 0;
};
Receptbasis standaardReceptbasis();

// One value the import puts into the model.
struct Toewijzing {
    std::string veld;    // the record field: "moutgewicht"
    std::string label;   // as the window labels it: "mout gewicht"
    bool constante = false; // a brewing constant (else a recipe field)
    double waarde = 0;
    int decimalen = 0;   // as the preview shows it
    std::string eenheid; // "g per 10 l"
    std::string herkomst; // how it follows from the recipe
};

// A date written the common ways: 2026-03-01 (with or without a time),
// 1-3-2026 and 1.3.2026 (day first), 3/1/2026 (day first when the first part is
// above 12, month first when the second is; otherwise undecided: empty),
// "1 Mar 2026", "March 1, 2026", "1 maart 2026". Empty when not such a date
// or the day does not exist.
std::optional<Datum> leesReceptdatum(std::string_view tekst);

struct Receptafbeelding {
    Receptbasis basis; // with the mapped values
    std::vector<Toewijzing> toewijzingen;
    std::vector<std::string> nietOvergenomen; // every ingredient and step the model has no place for, and why
    std::vector<std::string> aannames;        // the conventions taken
    std::vector<std::string> waarschuwingen;  // values the recipe gives that the model cannot reach
    std::optional<double> receptOG; // as the recipe states them, SG ratio
    std::optional<double> receptFG;
    double modelOG = 0; // the model's boiled wort, SG ratio
    double modelFG = 0; // the model's beer at the end of fermentation, before priming
    double modelAlcohol = 0; // % v/v before priming
    // The batch's own data.
    std::string naam;
    std::optional<Datum> datum;
    double volume = 0; // l of beer at bottling, as the model gives it for the recipe's batch
    std::string notities;
};

// Throws Receptfout for a recipe the model cannot take (no malt or sugar), and
// RekenFout when a process run faults.
Receptafbeelding beeldAf(const Uitwisselrecept& recept, const Receptbasis& basis = standaardReceptbasis());

// Checks what a reader gave: a batch and amounts within reason, yields,
// efficiency and attenuation within 0–100 %, temperatures 0–100 °C. Throws
// Receptfout naming the value.
void controleerRecept(const Uitwisselrecept& recept);

// Bounds a recipe must keep.
inline constexpr double meesteBatchLiter = 10000; // l: a large brewery's batch
inline constexpr double meesteKgPerIngredient = 5000;
inline constexpr double meesteKgPerLiter = 1; // all fermentables per litre of batch

// The batch keeps at most this much of a recipe's name and notes; the preview
// says what was cut. Notes of a few pages, so that the brew file, the batch
// sheet and Brouwselgegevens hold them with room to spare.
inline constexpr std::size_t meesteNaamtekens = 200;
inline constexpr std::size_t meesteNotitietekens = 100000;

// The batch as a recipe. volume: litres at bottling the recipe is for (the
// batch data's volume), 0 for the batch of the records as they are.
struct Batchgegevens {
    std::string naam;
    std::optional<Datum> datum;
    double volume = 0;
    std::string notities;
};
Uitwisselrecept receptUitBatch(const TRecept& recept, const TBrouwconstanten& constanten,
                               double glycerolfactorGisting, const Batchgegevens& batch);

// The yield (fraction of the malt's mass) whose extract, as pure sugar, gives
// the Plato that extraheerbaar g sugar with eiwitfactorwort g protein per g malt
// give: the inverse of the malt window's calculation with no moisture.
double opbrengstUitExtraheerbaar(double extraheerbaar, double eiwitfactorwort);

// The Kolbach index taken when a recipe gives a malt's protein without one.
inline constexpr double standaardKolbach = 0.40;
