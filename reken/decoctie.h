#pragma once
// Decoction mashing: how much of the mash to pull, boil and return so that the
// whole mash reaches the next rest. One heat balance per step, over malt, water
// and tun with the specific heats of the infusion page (infusie.h); the balance
// and its assumptions are written out in docs/decoctie.md.
//
// Masses in kg, volumes in litres (1 l of water = 1 kg), temperatures in °C.

#include <array>
#include <optional>
#include <string>

inline constexpr int maxRusten = 4;

// Litres one kilogram of malt adds to the volume of a mash: 1 lb of crushed
// two-row malt in 1 US quart of water makes 42 US fl oz of mash, 10 fl oz more
// than the water (J. Palmer, Homebrew Digest #1792, 27 July 1995).
inline constexpr double literPerKgMout = 10 * 0.0295735295625 / 0.45359237; // 0.652 l/kg

struct DecoctieInvoer {
    double moutKg = 0;            // kg malt in the mash
    double waterL = 0;            // l water in the mash
    double beslagTemperatuur = 0; // °C of mash, grain and tun at the current rest
    int panMateriaal = 0;         // item index of "Materiaal van de pan" (warmteverhoudingPan)
    double panKg = 0;             // kg tun
    double kookTemperatuur = 100; // °C the pulled part is boiled at; lower at altitude
    std::array<double, maxRusten> rusten {}; // °C of the next rests, in order
    int aantalRusten = 0;                    // 1 to maxRusten
    // l water per kg malt in the pulled part; empty: the mash's own ratio. A thick
    // decoction has less water per kg than the mash.
    std::optional<double> waterPerKgDecoctie;
    // Fraction of the heat the boiled part carries above the rest it was pulled
    // at that is lost before it is stirred back in; 0 is no loss, below 1.
    double verliesfractie = 0;
};

struct DecoctieStap {
    double vanTemperatuur = 0;  // °C of the mash before the step
    double naarTemperatuur = 0; // °C of the rest the step reaches
    double liter = 0;           // l of mash to pull, boil and return
    double aandeel = 0;         // fraction of the mash's volume
    double moutKg = 0;          // kg malt in the pulled part
    double waterL = 0;          // l water in the pulled part
};

struct DecoctieSchema {
    // Why the schedule cannot be done, in the words the page shows; empty when it
    // can. A refused schedule has no steps.
    std::string weigering;
    double beslagLiter = 0; // l, volume of the whole mash
    std::array<DecoctieStap, maxRusten> stappen {};
    int aantalStappen = 0;
};

// One step per rest, each starting from the temperature the step before left.
// Bad input and a step that needs more mash than there is give a refusal; an
// overflow throws RekenFout.
DecoctieSchema berekenDecoctie(const DecoctieInvoer& invoer);

// The share of the mash a step pulls, in % as the page shows it.
double aandeelProcent(const DecoctieStap& stap);
