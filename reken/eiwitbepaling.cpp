#include "eiwitbepaling.h"

#include "fitten.h"
#include "meetmeldingen.h"
#include "oplossing.h"
#include "rekenfout.h"

namespace {

constexpr double stap = 0.01; // difference step of the sugar and protein fit
constexpr double oplossingsvolume = 10000; // ml: the fit finds grams per 10 litres

Eiwitfactor eiwitfactor(const char* naam, double waarde, double TBrouwconstanten::*constante)
{
    return { waarde, { meldingEiwitfactor(naam, waarde) }, vraagEiwitfactor(naam), constante };
}

} // namespace

Suikereiwit bepaalSuikerEnEiwit(double SG, double Brix)
{
    const Paar p = BepaalSuikerEiwit(SG, Brix, stap);
    return { p.u1, p.u2 };
}

double brixCorrectiefactor(const Suikereiwit& se)
{
    const TOplossingswaarden o = BerekenOplossing(oplossingsvolume, se.suiker, se.eiwit, 0, 0);
    return deel(o.Brix, o.Plato);
}

Eiwitfactor bepaalEiwitfactorWort(const TBrouwconstanten& c, const Suikereiwit& se)
{
    const double f = deel(c.extraheerbaar * c.msrend, deel(se.suiker, se.eiwit));
    return eiwitfactor("eiwitfactorwort", f, &TBrouwconstanten::eiwitfactorwort);
}

Eiwitfactor bepaalEiwitfactorKoken(
    const TBrouwconstanten& c, double extrasuiker, const Suikereiwit& se, double eiwitfactorwort)
{
    const double koken = deel(se.eiwit, deel(se.suiker - extrasuiker, c.extraheerbaar * c.msrend) * eiwitfactorwort);
    return eiwitfactor("eiwitfactorkoken", koken, &TBrouwconstanten::eiwitfactorwortkoken);
}

Eiwitbepaling bepaalEiwit(Eiwititem item, double SG, double Brix, const TBrouwconstanten& constanten,
    double extrasuiker, double eiwitfactorwort)
{
    Eiwitbepaling uit;
    uit.se = bepaalSuikerEnEiwit(SG, Brix);
    uit.brixcorrectie = brixCorrectiefactor(uit.se);
    uit.factor = item == eiwitfactorWortItem ? bepaalEiwitfactorWort(constanten, uit.se)
                                             : bepaalEiwitfactorKoken(constanten, extrasuiker, uit.se, eiwitfactorwort);
    return uit;
}
