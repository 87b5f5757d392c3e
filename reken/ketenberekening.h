#pragma once
// "Bereken" over the four brewing-chain pages: the process run, its result
// fields, and the beer sample with its alcohol boiled off, refilled, and its
// distillate. Units as in brouwproces.h; sample volumes in ml, masses in g.

#include "procesrecords.h"
#include "veldwaarde.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// drukEdit holds the absolute pressure in mbar; TRecept::druk is bar over
// atmospheric pressure, atmospheric taken as 1000 mbar.
double drukUitMillibar(double mbar);
double millibarUitDruk(double druk);

// An input field of the pages that "Bereken" reads, with what it is called in
// a message or on the batch sheet, and the record field it fills.
struct Ketenveld {
    const char* veld;    // objectName
    const char* label;   // "mout", "extraheerbaar"
    const char* pagina;  // the page it is on: "brouwen"
    const char* eenheid; // as the page means the number: "g", "mbar"; "" for a factor
    double TRecept::*recept = nullptr; // a recipe field, or
    double TBrouwconstanten::*constante = nullptr; // a constant
    bool millibar = false; // drukEdit: absolute mbar, the record's druk through drukUitMillibar
};

// The seven recipe fields and then the nineteen constants in record order: the
// order in which "Bereken" reads them.
std::span<const Ketenveld> ketenvelden();
inline constexpr std::size_t aantalReceptvelden = 7;

// The field as a message names it: "mout (pagina brouwen)".
std::string veldnaam(const Ketenveld& v);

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

// The sample figures' fields on "uitkoken alcohol", in the order berekenMonsters
// writes them.
std::span<const char* const> monstervelden();

// The inputs of a process run as the brewing-chain pages hold them now: copies,
// which no working record shares.
struct Ketenbasis {
    TRecept recept;
    TBrouwconstanten constanten;
    double glycerolfactorGisting = 1; // glycerolfactorgistingEdit, read once
    // Each field's number as read, in the order of ketenvelden(): drukEdit in mbar.
    std::array<double, aantalReceptvelden + sizeof(TBrouwconstanten) / sizeof(double)> waarden {};

    // The number read from the field veld; 0 for a name that is not one of them.
    double waarde(std::string_view veld) const;
};

// Reads the 26 fields as "Bereken" does, in its order, but without a box: the
// first text that is not a number throws Veldweigering naming the field. The
// glycerol factor of the fermentation stage is the same text, read once.
Ketenbasis leesKetenbasis(const Veldtekst& tekstVan);

// The brewing chain as "Bereken" runs it, on copies: the process result and the
// figures of every result field and sample field in the order they are written.
// Nothing is handed out until all are formed: a fault (RekenFout, or the
// Veldweigering of a sample field) throws with no figure given.
struct Ketenrun {
    TBrouwresultaat resultaat;
    std::vector<Veldwaarde> figuren;
};
Ketenrun rekenKetenOpKopie(const Ketenbasis& basis, const Monsterinvoer& monsters);

