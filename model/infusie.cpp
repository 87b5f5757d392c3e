#include "infusie.h"

#include "rekenfout.h"

double BerekenBrouwwaterTemperatuur(int Materiaal, double Tstap, double Mmout, double Vwater,
                                    double Vtoevoegen, double Mpan, double Tbeslag, double Tpan)
{
    const double rm = warmteverhoudingMout;
    const double rp = warmteverhoudingPan(Materiaal);
    const double teller = Tstap * (rm * Mmout + Vwater + Vtoevoegen + rp * Mpan)
                          - Tbeslag * (rm * Mmout + Vwater) - Tpan * rp * Mpan;
    return deel(teller, Vtoevoegen); // no water to add: division by zero
}
