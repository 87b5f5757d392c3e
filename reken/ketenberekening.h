#pragma once
// "Bereken" over the four brewing-chain pages: the process run, its result
// fields, and the beer sample with its alcohol boiled off, refilled, and its
// distillate. Units as in brouwproces.h; sample volumes in ml, masses in g.

#include "procesrecords.h"
#include "veldwaarde.h"

#include <span>

// drukEdit holds the absolute pressure in mbar; TRecept::druk is bar over
// atmospheric pressure, atmospheric taken as 1000 mbar.
double drukUitMillibar(double mbar);
double millibarUitDruk(double druk);

// The result fields of the four pages in the order they are written.
std::span<const Resultaatveld> procesvelden();

// How one sample is given on the page "uitkoken alcohol": by weight (g, "Gewicht
// [g]") or by volume (ml, "Volume [ml]"); lees reads the chosen field.
struct Monsterhoeveelheid {
    bool perGewicht = true;
    Getallezer lees;
};

struct Monsterinvoer {
    Monsterhoeveelheid biermonster; // the degassed beer
    Monsterhoeveelheid aanvulling; // the boiled sample refilled with water
    Monsterhoeveelheid destillaat; // what the boiling collects
};

// Passes of the weight-to-volume loop of the refilled sample and the distillate.
inline constexpr int monsterPassen = 11;

// The sample fields, each written as soon as it is formed. A sample given by
// weight is read once (the beer) or once and again in each of the 11 passes (the
// refilled sample, the distillate), so an unreadable weight warns every time.
void berekenMonsters(
    const TBrouwresultaat& u, const TBrouwconstanten& C, const Monsterinvoer& monsters, const Veldschrijver& schrijf);

// With the recipe and constants already in werk: runs the process (a fault there
// leaves werk.resultaat and every field as they were), then writes the result
// fields and the samples.
void berekenBrouwketen(
    Procesrecords& werk, double glycerolfactorGisting, const Monsterinvoer& monsters, const Veldschrijver& schrijf);
