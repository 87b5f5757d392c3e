#pragma once
// The calibration page's calculations: the two reference sucrose solutions, the
// lines built from the instruments' readings in them, the readings a calibrated
// instrument gives, and the text of the calibration file.
//
// The lines and the reference points work in the scales' own units (SG as a
// ratio); the fields show SG × 1000. Every function that takes or gives a field's
// number says so.

#include "calibratie.h"

#include <functional>
#include <string>

// The low ("meting1") and the high ("meting2") reference solution.
enum class Punt { Laag, Hoog };

double& waardeVan(TCalibratiemeting& punt, Schaal schaal);
double waardeVan(const TCalibratiemeting& punt, Schaal schaal);

// A scale's value as its field shows it, and back (a checked division).
double naarVeld(Schaal schaal, double waarde);
double uitVeld(Schaal schaal, double veldwaarde);

// Passes of the weight-to-volume loop of a solution given by weight.
inline constexpr int referentiePassen = 7;

// The readings a perfect instrument gives in S g of sucrose made up to X ml
// (perVolume) or to X g. By volume the solution is evaluated once; by weight 7
// times, starting from a volume equal to the weight. Every evaluation is stored in
// punt at once, value by value in the order SG, Plato, Brix, Ri, Zeiss, and then
// handed to geevalueerd, so a fault leaves punt and the fields as far as they got.
void berekenReferentiepunt(TCalibratiemeting& punt, double S, double X, bool perVolume,
    const std::function<void(const TCalibratiemeting&)>& geevalueerd);

// A reference value typed into its "berekend" field replaces the computed one.
void neemReferentiewaardeOver(TCalibratiemeting& punt, Schaal schaal, double veldwaarde);

// Reads the number in a field of a scale and a point, as the field shows it.
using Puntlezer = std::function<double(Schaal, Punt)>;
// Shows a number in a field of a scale and a point.
using Puntschrijver = std::function<void(Schaal, Punt, double veldwaarde)>;

// The five lines through the instruments' readings ("gemeten", read through
// leesGemeten scale by scale, low before high) and the reference values. Each line
// is stored in lijnen as soon as it is built: equal readings fault, and leave the
// lines before replaced and this one and the later ones as they were, unread.
void bouwCalibratielijnen(TCalibratielijnen& lijnen, const TCalibratiemeting& laag, const TCalibratiemeting& hoog,
    const Puntlezer& leesGemeten);

// After loading lines: per scale, the reference values become the numbers their
// "berekend" fields show (read low, then high, each stored at once), and toonGemeten
// gets the readings the calibrated instruments give for them, low and high, as
// their "gemeten" fields show them. A flat line (Helling 0) faults at its scale
// before either of its readings is shown.
void berekenGemetenUitLijnen(TCalibratiemeting& laag, TCalibratiemeting& hoog, const TCalibratielijnen& lijnen,
    const Puntlezer& leesBerekend, const Puntschrijver& toonGemeten);

// The reading the instrument of scale schaal, calibrated by lijnen, gives for
// the reference solution punt, as its "gemeten" field shows it.
double gemetenUitLijn(const TCalibratiemeting& punt, const TCalibratielijnen& lijnen, Schaal schaal);

// A reading typed on a scale's field, calibrated, as the field shows it.
double gecalibreerdeAflezing(const TCalibratielijnen& lijnen, Schaal schaal, double aflezingVeld);

// The calibration file: ten lines, Helling and Offset of SG, Plato, Brix, Ri and
// Zeiss in turn, each written as GetalNaarTekst with width 1 and 5 decimals and
// ended by CR LF.
inline constexpr int calibratieRegels = 2 * aantalSchalen;
std::string calibratiebestandTekst(const TCalibratielijnen& lijnen);
// The number of line regel (0 to 9) of a file into its place in lijnen.
void zetCalibratiegetal(TCalibratielijnen& lijnen, int regel, double getal);
