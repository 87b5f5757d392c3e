#pragma once
// Heat balance of one infusion mash step.
//
// Temperatures in °C, masses in kg, volumes in litres (1 l of water = 1 kg).

// Specific heats in kJ/(kg·K); the heat balances of the mash use their ratios to
// that of water, so a kilogram of malt counts as warmteverhoudingMout kg of water.
inline constexpr double soortelijkeWarmteWater = 4.18;
inline constexpr double warmteverhoudingMout = 1.2 / soortelijkeWarmteWater;   // 0.28708133971291866
inline constexpr double warmteverhoudingStaal = 0.46 / soortelijkeWarmteWater; // 0.11004784688995217
inline constexpr double warmteverhoudingKoper = 0.387 / soortelijkeWarmteWater; // 0.09258373205741628
inline constexpr double warmteverhoudingGlas = 0.8 / soortelijkeWarmteWater;   // 0.19138755980861247

// The ratios are the quotients in double; these are their values.
static_assert(warmteverhoudingMout == 0.28708133971291866);
static_assert(warmteverhoudingStaal == 0.11004784688995217);
static_assert(warmteverhoudingKoper == 0.09258373205741628);
static_assert(warmteverhoudingGlas == 0.19138755980861247);

// The ratio of the tun's material, by the item index of "Materiaal van de pan":
// 0 stainless steel/iron (also any index other than 1 and 2), 1 copper, 2 glass.
constexpr double warmteverhoudingPan(int Materiaal)
{
    switch (Materiaal) {
    case 1:
        return warmteverhoudingKoper;
    case 2:
        return warmteverhoudingGlas;
    default: // 0 "RVS /ijzer", and any other index
        return warmteverhoudingStaal;
    }
}

// Returns the temperature Vtoevoegen litres of added water must have so that
// malt, water present, added water and tun end at Tstap; Materiaal as for
// warmteverhoudingPan.
double BerekenBrouwwaterTemperatuur(int Materiaal, double Tstap, double Mmout, double Vwater,
                                    double Vtoevoegen, double Mpan, double Tbeslag, double Tpan);
