#include "infusie.h"

#include "rekenfout.h"

namespace {

// Specific heats in kJ/(kg·K); the balance uses their ratios to that of water.
constexpr double soortelijkeWarmteWater = 4.18;
constexpr double warmteverhoudingMout = 1.2 / soortelijkeWarmteWater;   // 0.28708133971291866
constexpr double warmteverhoudingStaal = 0.46 / soortelijkeWarmteWater; // 0.11004784688995217
constexpr double warmteverhoudingKoper = 0.387 / soortelijkeWarmteWater; // 0.09258373205741628
constexpr double warmteverhoudingGlas = 0.8 / soortelijkeWarmteWater;   // 0.19138755980861247

// The ratios are the quotients in double; these are their values.
static_assert(warmteverhoudingMout == 0.28708133971291866);
static_assert(warmteverhoudingStaal == 0.11004784688995217);
static_assert(warmteverhoudingKoper == 0.09258373205741628);
static_assert(warmteverhoudingGlas == 0.19138755980861247);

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

} // namespace

double BerekenBrouwwaterTemperatuur(int Materiaal, double Tstap, double Mmout, double Vwater,
                                    double Vtoevoegen, double Mpan, double Tbeslag, double Tpan)
{
    const double rm = warmteverhoudingMout;
    const double rp = warmteverhoudingPan(Materiaal);
    const double teller = Tstap * (rm * Mmout + Vwater + Vtoevoegen + rp * Mpan)
                          - Tbeslag * (rm * Mmout + Vwater) - Tpan * rp * Mpan;
    return deel(teller, Vtoevoegen); // no water to add: division by zero
}
