#pragma once
// A fermentation log: readings from pitching to bottling, each row evaluated
// on its own by fitting the process model to it. docs/gistingsverloop.md
// describes the fits and what every figure divides by what.
//
// Units: SG as a plain ratio (about 1.05), Plato, Brix and real extract in
// % w/w, temperatures in °C, attenuation and alcohol in %, times in seconds.

#include "brouwproces.h"
#include "rekenfout.h"
#include "temperatuurcorrectie.h"

#include <array>
#include <cstdint>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Refractometer readings that can belong to wort or beer.
inline constexpr double laagsteBrix = 0;
inline constexpr double hoogsteBrix = 40;

// What one table of the log (the readings; the ijkpunten likewise) holds at
// most, typed or imported, so that a full log always fits a brew file (at most
// 64 MB): a row without its note takes under 200 bytes there, a character of a
// note at most 6 (an escaped control character), so a batch with both tables
// full takes under 40 MB.
inline constexpr std::size_t maxLogregels = 50000;
inline constexpr std::size_t maxNotitietekens = 2000;          // characters of one note
inline constexpr std::size_t maxNotitietekensSamen = 2000000;  // characters of all notes of a table

// Characters (code points) of a UTF-8 text.
std::size_t aantalTekens(std::string_view utf8);
// The first n characters of a UTF-8 text, cut between two characters.
std::string_view eersteTekens(std::string_view utf8, std::size_t n);

// One row of the log, as the brewer types it or a logger file brings it.
// Readings arrive calibrated (the instrument calibration lines applied).
struct Logregel {
    std::int64_t tijd = 0;             // s since 1970-01-01 00:00 of the local clock time as written
    std::optional<double> SG;          // hydrometer reading, ratio
    std::optional<double> temperatuur; // °C of the sample; none: read at the hydrometer's calibration temperature
    bool digitaal = false;             // SG from a digital hydrometer, which compensates for temperature itself
    std::optional<double> Brix;        // refractometer reading
    std::string notitie;

    bool operator==(const Logregel&) const = default;
};

// What holds for every row of one log.
struct Gistingsbasis {
    TRecept recept;                       // the recipe window's record; its malt weight starts every fit
    TBrouwconstanten constanten;          // the constants window's record; its vgb starts every fit
    double glycerolfactorGisting = 1;     // g/L, glycerol factor of the fermentation stage
    std::optional<double> beginSG;        // original gravity, SG at 20 °C (corrected by the caller)
    std::optional<double> beginBrix;      // original gravity as a refractometer reading
    double ijktemperatuur = 20;           // °C, calibration temperature of the glass hydrometer
    double glasuitzetting = glasuitzettingStandaard; // 1/°C
    double brixOffset = 0;                // Brix added to every refractometer reading, the original one
                                          // included (the calibration from worts, refractometerijking.h)
};

enum class Rijsoort {
    Geen,          // no reading, only a note: not evaluated
    Hydrometer,    // SG only: needs the original gravity
    Refractometer, // Brix only: needs the original gravity
    Beide,         // SG and Brix: needs nothing else
};

enum class Rijstatus {
    NietBerekend,  // a row without a reading
    Berekend,
    Ongeldig,      // an input cannot be used (temperature out of range, original gravity missing)
    Onrealistisch, // the model cannot reproduce the row: a fault, impossible values or a fit that misses
};

struct Rijuitkomst {
    Rijsoort soort = Rijsoort::Geen;
    Rijstatus status = Rijstatus::NietBerekend;
    std::string reden;          // Ongeldig and Onrealistisch: why, in the page's words, lines joined by "; "
    std::optional<double> SG20; // the hydrometer reading at 20 °C, when the row has one and it is valid

    // The fitted model's fermenting beer. Berekend: the row's figures;
    // Onrealistisch after a completed fit: the fit's (finite) figures; otherwise 0.
    double SG = 0;                  // ratio, gisting.SG
    double Plato = 0;               // gisting.Plato
    double alcoholVolume = 0;       // % v/v formed so far
    double schijnbareVergisting = 0; // %, apparent attenuation
    double werkelijkeVergisting = 0; // %, real attenuation
    double werkelijkExtract = 0;    // % w/w
    double moutgewicht = 0;         // g, the fitted malt weight
    double vgb = 0;                 // the fitted fermentable fraction: how far the sugar has fermented
};

// The real extract of the fermenting beer: its sugar, protein and glycerol per
// 100 g of beer (the beer weighing volume × SG × 0.9982 g/ml).
double werkelijkExtractGisting(const TBrouwresultaat& r);
// The same for the wort: its sugar and protein per 100 g of wort.
double werkelijkExtractWort(const TBrouwresultaat& r);

// What the fits of a run of rows leave for the next row: per kind of row, the
// last solution and the difference quotients of the model near it.
struct Warmstart {
    struct Punt {
        bool geldig = false;
        double moutgewicht = 0;
        double vgb = 0;
        double J11 = 0, J12 = 0, J21 = 0, J22 = 0;
        int sindsQuotienten = 0; // rows fitted with these quotients
    };
    std::array<Punt, 3> soorten; // Hydrometer, Refractometer, Beide
};

// One row, independent of every other row. Never throws for a fault of the
// model: a RekenFout marks the row Onrealistisch.
Rijuitkomst evalueerRij(const Gistingsbasis& basis, const Logregel& regel);
// The same row, its fit started from warm (the row before it in a run of rows,
// readings minutes apart): chord steps with warm's quotients, one process run
// each, until the unknowns no longer move by what the shown figures could tell.
// A fit that does not settle that way, or whose row is not Berekend, is done
// again from the cold start above, so the row shows what evalueerRij shows.
// warm is then what the next row of the run starts from.
Rijuitkomst evalueerRij(const Gistingsbasis& basis, const Logregel& regel, Warmstart& warm);

// Every row of a log, in order, each from the cold start.
std::vector<Rijuitkomst> evalueerLog(const Gistingsbasis& basis, const std::vector<Logregel>& log);

// The Dutch words for a fault, as a row's reason shows them.
const char* foutOmschrijving(FoutSoort soort);
