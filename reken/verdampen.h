#pragma once
// The six methods of the page "Alcohol verdampen /aanvullen": readings of one
// beer sample as it is and after its alcohol has been boiled off and the sample
// refilled with water, to the same volume or the same weight, fit the working
// recipe and constants. SG readings are plain ratios, Brix readings Brix, both
// calibrated already.

#include "meetmethode.h"

// The items of "Meetmethode", in order: SG readings, Brix readings, or both,
// each refilled to the same volume or to the same weight.
enum Verdampmethode { SGVolume, SGGewicht, BrixVolume, BrixGewicht, BeideVolume, BeideGewicht, aantalVerdampmethoden };

struct Verdampmetingen {
    double sgBier = 0; // ratio, the beer as it is
    double sgUitgekookt = 0; // ratio, after boiling off and refilling
    double brixBier = 0; // Brix
    double brixUitgekookt = 0; // Brix
};

// Which readings a method uses; they are read SG first (beer, then boiled off),
// then Brix in the same order.
bool leestSG(Verdampmethode methode);
bool leestBrix(Verdampmethode methode);

// The fit of a method on the working records, which hold the windows' copies;
// every process run uses glycerolfactor. The SG-only and Brix-only methods fit
// malt weight and vgb. The combined methods first fit the two protein factors
// and store them, then malt weight and vgb with those factors in place, and warn
// about each of eiwitfactorwort, eiwitfactor_uitkoken and vgb that lies outside
// its plausible range. Returns the messages in the order to show them; a fault
// (RekenFout) leaves what was stored before it.
Meldingen bepaalUitVerdampen(
    Verdampmethode methode, Procesrecords& werk, double glycerolfactor, const Verdampmetingen& metingen);

// A whole method from readings given at once and the windows' records, ending
// with the final process run.
Methodeuitkomst berekenVerdampmethode(Verdampmethode methode, const Verdampmetingen& metingen, const TRecept& recept,
    const TBrouwconstanten& constanten, double glycerolfactor);
