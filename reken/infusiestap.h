#pragma once
// The page "Brouw water infusie": the temperature of the water for one infusion
// mash step, or the amount of boiling water that reaches it. The heat balance
// itself is BerekenBrouwwaterTemperatuur (infusie.h).
//
// Temperatures in °C, masses in kg, volumes in litres.

#include "melding.h"
#include "veldwaarde.h"

// The item indices of "manier van opwarmen".
enum class Opwarmmethode {
    MoutToevoegen = 0, // "Mout toevoegen in ketel met brouwwater": the tun is heated with the water
    WaterToevoegen = 1, // "Brouwwater toevoegen in ketel met mout of beslag": the tun holds the mash
};

struct Infusiestap {
    int Materiaal = 0; // item of "Materiaal van de pan"
    double Tstap = 0;
    double Mmout = 0;
    double Vwater = 0;
    double Vtoevoegen = 0;
    double Mpan = 0;
    double Tbeslag = 0;
    double Tpan = 0;
    Opwarmmethode methode = Opwarmmethode::MoutToevoegen;
    bool kokendWater = false; // "opwarmen maar volgende stap met kokend water"
};

// Fixed pass counts, no convergence test.
inline constexpr int panTemperatuurPassen = 11;
inline constexpr int kokendWaterPassen = 11;

struct Infusieuitkomst {
    double Tw = 0; // °C, the water temperature TbrouwwaterEdit shows last
    Meldingen meldingen; // to show before that
};

// Writes the tun temperature (once with the mash in the tun, in each of the 11
// passes otherwise) and, with boiling water, the volume, tun and water
// temperature; when the next step is not above the current one it writes
// nothing for the boiling water and says so instead.
Infusieuitkomst berekenInfusiestap(const Infusiestap& stap, const Veldschrijver& schrijf);
