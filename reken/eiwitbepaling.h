#pragma once
// The page "Eiwit bepaling": the sugar and protein of wort from one SG and one
// Brix reading, and from them the wort protein factor (readings right after
// sparging) or the fraction of protein kept in the boil (readings of the
// boiled and cooled wort). Readings are calibrated already, SG a plain ratio.

#include "brouwproces.h"
#include "melding.h"

#include <string>

// The items of "Eiwitfactor bepalen".
enum Eiwititem { eiwitfactorWortItem, eiwitfactorKokenItem };

struct Suikereiwit {
    double suiker = 0; // g in 10 L
    double eiwit = 0; // g in 10 L
};

// The sugar and protein that, dissolved in 10 L without ethanol or glycerol,
// give the readings: a fit with step 0.01.
Suikereiwit bepaalSuikerEnEiwit(double SG, double Brix);

// Brix divided by Plato of that solution.
double brixCorrectiefactor(const Suikereiwit& se);

// A factor found, what to tell the user, the question whether to adopt it, and
// the brewing constant that takes it on Yes.
struct Eiwitfactor {
    double waarde = 0;
    Meldingen meldingen;
    std::string vraag;
    double TBrouwconstanten::*constante = nullptr;
};

// The wort protein factor: extraheerbaar × msrend / (suiker / eiwit).
Eiwitfactor bepaalEiwitfactorWort(const TBrouwconstanten& constanten, const Suikereiwit& se);

// The fraction of the wort protein kept in the boil, for the wort protein
// factor eiwitfactorwort as the page shows it and the extra sugar (g) of the
// working recipe.
Eiwitfactor bepaalEiwitfactorKoken(
    const TBrouwconstanten& constanten, double extrasuiker, const Suikereiwit& se, double eiwitfactorwort);

// A whole determination from given readings.
struct Eiwitbepaling {
    Suikereiwit se;
    double brixcorrectie = 0;
    Eiwitfactor factor;
};
// eiwitfactorwort counts for eiwitfactorKokenItem only.
Eiwitbepaling bepaalEiwit(Eiwititem item, double SG, double Brix, const TBrouwconstanten& constanten,
    double extrasuiker, double eiwitfactorwort);
