#pragma once
// The five measuring methods of the page "EindSG-EindBrix-BeginSG-BeginBrix":
// readings of the wort before fermentation and of the bottled beer fit the
// working recipe and constants. SG readings are plain ratios, Brix readings
// Brix, both calibrated already.
//
// A method is one or two steps. Each step takes its two readings, changes the
// working records in place and returns the messages to show after it; a fault
// (RekenFout) ends the method with the records as far as it had got. Before
// the first step the caller copies the windows' recipe and constants into the
// working records and reads the glycerol factor, which every process run of
// the method then uses; after the last step come the question and the final
// process run.

#include "meetmethode.h"

#include <span>

// The items of "Meetmethode", in order.
enum Alcoholmethode {
    BeginSGEindSG,
    BeginBrixEindBrix,
    EindSGEindBrix,
    AlleVier,
    BeginSGBeginBrix,
    aantalAlcoholmethoden
};

// The items of "submethode" of the four-reading method: the factor it fits besides vgb.
enum Submethode { viaEiwitfactorGisting, viaAlcoholomzet };

enum class Meting { wortSG, bierSG, wortBrix, bierBrix };

struct Alcoholmetingen {
    double wortSG = 0; // ratio
    double bierSG = 0; // ratio
    double wortBrix = 0; // Brix
    double bierBrix = 0; // Brix
};

double kiesMeting(const Alcoholmetingen& metingen, Meting meting);
void zetMeting(Alcoholmetingen& metingen, Meting meting, double waarde);

struct Methodestap {
    Meting eerste; // the step's readings, read in this order just before it
    Meting tweede;
    Meldingen (*bereken)(Procesrecords& werk, double glycerolfactor, double eerste, double tweede, int submethode);
};

// The steps of a method, in order. The four-reading method has two: the wort
// readings are fitted before the beer readings are read.
std::span<const Methodestap> stappenVan(Alcoholmethode methode);

// A whole method from readings given at once and the windows' records, through
// the same steps; submethode counts for the four-reading method only.
Methodeuitkomst berekenAlcoholmethode(Alcoholmethode methode, int submethode, const Alcoholmetingen& metingen,
    const TRecept& recept, const TBrouwconstanten& constanten, double glycerolfactor);

// The steps themselves.

// "BeginSG-EindSG" (SG ratios) and "BeginBrix-Eindbrix" (viaBrix): the malt
// weight scaled 11 times until the wort reading matches, then vgb by a chord
// iteration of 11 passes whose slope is taken once, at the window's vgb. Both
// loops change the records in place at every pass.
Meldingen pasMoutEnVgbAan(Procesrecords& werk, double glycerolfactor, bool viaBrix, double begin, double eind);

// "EindSG ,EindBrix": malt weight and vgb fitted to the beer's SG and Brix.
Meldingen bepaalMoutEnVgb(Procesrecords& werk, double glycerolfactor, double bierSG, double bierBrix);

// Malt weight and eiwitfactorwort fitted to the wort's SG and Brix, the factor
// started at startEiwitfactor.
void bepaalMoutEnEiwitfactor(
    Procesrecords& werk, double glycerolfactor, double wortSG, double wortBrix, double startEiwitfactor);

// The beer step of the four-reading method: eiwitfactor_gisting
// (viaEiwitfactorGisting) or alcoholomzet (viaAlcoholomzet), and vgb, fitted to
// the beer's SG and Brix; any other submethode faults in the fit.
Meldingen bepaalFactorEnVgb(Procesrecords& werk, double glycerolfactor, double bierSG, double bierBrix, int submethode);

// After the wort fit of "BeginSG-BeginBrix": runs the process and reports the
// sugar and protein per litre at the start of fermentation, then the fit.
Meldingen beschrijfWort(Procesrecords& werk, double glycerolfactor);
