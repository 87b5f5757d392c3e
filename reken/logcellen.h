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
// 1.050 (a value from 500 up is SG × 1000).
std::string zetLogcel(Logregel& regel, Logkolom kolom, std::string_view tekst);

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
// gravities. Never throws for a fault of the model.
Logevaluatie evalueerLogregel(const Gistingsbasis& basis, const TCalibratielijnen& lijnen, const Logregel& regel);

// The whole log of one batch as a brew file keeps it: the original gravity
// fields' texts as typed (SG × 1000, Plato, Brix, Zeiss, Ri), the hydrometer's
// calibration temperature, the readings and the worts read on both instruments.
struct Gistingslog {
    std::string beginSG, beginPlato, beginBrix, beginZeiss, beginRi;
    std::string ijktemperatuur = "20";
    std::vector<Logregel> regels;
    std::vector<Ijkpunt> ijkpunten;
};
