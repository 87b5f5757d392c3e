#pragma once
// A recipe as the brewing world's exchange formats hold it, in SI units (kg, l,
// °C, SG as a plain ratio, fractions for percentages): what the BeerXML and
// BeerJSON readers give and their writers take. Qt-free; docs/recepten.md
// describes the formats and the mapping onto the process model.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// What a fermentable is to the model.
enum class Vergistbaarsoort {
    Graan,         // grain and adjunct: mashed, at the recipe's efficiency
    Extract,       // liquid and dry malt extract: all of its extract, no mashing
    Suiker,        // sugar, honey, fruit, juice: fermentable sugar, into the extra sugar
    Onvergistbaar, // lactose, maltodextrin: sugar the yeast leaves, which the model has no place for
    Overig,        // anything else ("other"): not mapped
};

struct Vergistbaar {
    std::string naam;
    std::string soort; // as the file writes it: "Grain", "Dry Extract", "honey"
    Vergistbaarsoort indeling = Vergistbaarsoort::Graan;
    double kg = 0;
    double opbrengst = 0; // fraction of the mass that dissolves as extract (the yield)
    std::optional<double> vocht; // fraction of the mass that is water (moisture)
    std::optional<double> eiwit; // fraction of the dry mass that is protein (total protein)
    std::optional<double> kolbach; // fraction of that protein that is soluble (Kolbach index)
    bool naKoken = false; // added after the boil
};

struct Gist {
    std::string naam;
    std::optional<double> vergistingsgraad; // apparent attenuation, fraction
};

// An ingredient or step the model has no place for, as the preview lists it.
struct Nietgebruikt {
    std::string soort; // "hop", "overig", "water", "maischstap", ...
    std::string tekst; // "Saaz 28 g, koken 60 min"
};

struct Uitwisselrecept {
    std::string naam;
    std::string soort; // "All Grain", "extract", ... as written
    std::string brouwer;
    std::string datum; // as written; BeerXML's DATE is free text
    std::string notities;
    double batchLiter = 0; // volume into the fermenter
    std::optional<double> kookLiter; // volume of the boiled wort (written, not read)
    std::optional<double> rendement; // the recipe's (brewhouse) efficiency, fraction
    std::vector<Vergistbaar> vergistbaren;
    std::vector<Gist> gisten;
    std::optional<double> eindtemperatuur; // °C at the end of fermentation
    std::optional<double> co2Volumes; // carbonation, volumes CO2
    bool geforceerd = false; // carbonated with CO2 from a bottle, not by priming sugar
    std::optional<double> og; // stated original gravity, SG ratio
    std::optional<double> fg; // stated final gravity, SG ratio
    std::optional<double> alcohol; // stated % v/v
    std::vector<Nietgebruikt> nietGebruikt;
};

// A file that holds no usable recipe, or a recipe that cannot be brewed: one
// Dutch sentence without the file's name and without a full stop
// ("BATCH_SIZE ontbreekt in recept 1 (\"Tripel\")").
class Receptfout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a fermentable of this kind and name is to the model: the kinds of both
// formats, in any case ("Grain", "Dry Extract", "honey"); lactose (milk sugar)
// and maltodextrin by name, whatever their kind.
Vergistbaarsoort deelIn(std::string_view soort, std::string_view naam);

// A number as recipe files write it: blanks around it allowed, a decimal point,
// or a decimal comma when there is no point ("23,5"). Empty when the text is
// not a finite number.
std::optional<double> leesReceptgetal(std::string_view tekst);

// A quantity in the preview's texts: "28.0 g", "60 min" (never "-0.0").
std::string hoeveelheidTekst(double x, int decimalen, std::string_view eenheid);

// The text in ASCII lower case.
std::string kleineLetters(std::string_view tekst);

// A gravity as recipe files write it, as an SG ratio: 1.052 as it is, 1052 (SG
// × 1000, as many programs show it) divided by 1000. Empty for anything else
// (a Plato value in an SG field, 0).
std::optional<double> alsSG(double waarde);
