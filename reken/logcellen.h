#pragma once
// The cells of the fermentation log as the page's tables read and show them,
// and a row evaluated the way the page shows it: its readings through the
// instrument calibration lines, the fit, and for a refractometer-only row the
// final gravity of the usual linear correlation beside it.
//
// Units as in gistingsverloop.h; an SG cell shows SG × 1000 like every SG field.

#include "calibratie.h"
#include "gistingsverloop.h"
#include "refractometerijking.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The cells a brewer types.
enum class Logkolom { Tijd, SG, Temperatuur, Brix, Notitie };

// Reads tekst into the cell kolom of regel. An empty text empties an optional
// cell (SG, temperature, Brix, note). Returns why the text cannot be the cell's
// value ("geen getal", "temperatuur buiten 0–80 °C"), and then regel is left as
// it was; empty when the cell took the text. An SG may be typed as 1050 or
// 1.050 (leesSgTekst); a note is at most maxNotitietekens characters.
std::string zetLogcel(Logregel& regel, Logkolom kolom, std::string_view tekst);

// From this value up an SG is written × 1000 (1050), below it as the ratio (1.050).
inline constexpr double sgPromilleVanaf = 500;

// An SG as the log's cells take it: 1050 or 1.050 alike. The ratio; empty when
// the text is no number (LeesGetal's form).
std::optional<double> leesSgTekst(std::string_view tekst);
// A number typed in one of the log page's SG fields, which show SG × 1000, as
// the reading in that notation: 1.050 and 1050 are both 1050.
double sgAlsPromille(double getal);

// The cell's text: "2026-03-01 14:15", "1050.0", "19.5", "12.80", the note;
// empty for a reading the row does not have.
std::string logcelTekst(const Logregel& regel, Logkolom kolom);

// The row's readings through the calibration lines: a glass hydrometer's SG on
// the SG line, the Brix on the Brix line. A digital hydrometer's SG is not the
// brewer's glass and stays as it is.
Logregel gecalibreerdeRegel(const Logregel& regel, const TCalibratielijnen& lijnen);

struct Logevaluatie {
    Rijuitkomst uitkomst;
    // Refractometer-only rows with an original Brix: the final gravity, ratio,
    // by Novotný's linear correlation from the same calibrated readings.
    std::optional<double> novotnySG;
};

// One row as the page shows it; regel as typed, basis with calibrated original
// gravities. Never throws for a fault of the model. With warm, the row is one
// of a run of rows evaluated in order, its fit started from the row before
// (evalueerRij with a Warmstart): the same shown figures, a fifth of the work.
Logevaluatie evalueerLogregel(const Gistingsbasis& basis, const TCalibratielijnen& lijnen, const Logregel& regel,
                              Warmstart* warm = nullptr);

// What a row's evaluation depends on besides the row itself, as bytes: two
// equal keys give every row the same evaluation.
std::string evaluatiesleutel(const Gistingsbasis& basis, const TCalibratielijnen& lijnen);

// Why waarde cannot be the value of the reading cell kolom (SG, Temperatuur or
// Brix; an SG as a ratio): the reason a typed cell gives; empty when it can.
std::string logwaardeFout(Logkolom kolom, double waarde);

// The figures a row shows beside its readings.
enum class Logfiguur { SG20, WareSG, Plato, Alcohol, Schijnbaar, Werkelijk, Extract, Novotny };

// The figure as the log's table shows it ("1012.3", "4.85"); empty when the row
// has none (not evaluated, faulted, or a figure its readings do not give).
std::string logfiguurTekst(const Logevaluatie& evaluatie, Logfiguur figuur);

// A wort read on both instruments as the table of ijkpunten holds it: the SG as
// typed (a ratio), the Brix as read; either may still be missing.
struct Ijkpuntregel {
    Logregel regel;
    bool alleenGerstemout = true;
};

// What a brew file keeps of the fermentation log besides the page's fields (the
// original gravity and the hydrometer's calibration temperature are fields):
// the readings and the worts read on both instruments.
struct Gistingslog {
    std::vector<Logregel> regels;
    std::vector<Ijkpuntregel> ijkpunten;
};
