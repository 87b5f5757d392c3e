#include "destilleren.h"

#include "calibratiepunten.h"
#include "meetmeldingen.h"
#include "oplossing.h"
#include "rekenfout.h"

namespace {

// Fixed pass counts, no convergence test: the outer passes refine the SGs that
// turn the weights into volumes, the inner ones the malt weight.
constexpr int buitenPassen = 6;
constexpr int binnenPassen = 9;

constexpr double mlPerLiter = 1000;

// ml of a quantity given in ml, or in g of a liquid of the given SG (ratio).
double volumeVan(double hoeveelheid, bool alsGewicht, double SG)
{
    return alsGewicht ? deel(hoeveelheid, eindig(dichtheidWater * SG)) : hoeveelheid;
}

double verhouding(const Destillatie& d)
{
    const double Vb = volumeVan(d.meting.bier, d.meting.bierAlsGewicht, d.Sb);
    const double Vd = volumeVan(d.meting.destillaat, d.meting.destillaatAlsGewicht, d.Sd);
    return deel(Vd, Vb);
}

} // namespace

Destillatie beginDestillatie(const Destillatiemeting& meting)
{
    Destillatie d;
    d.meting = meting;
    if (!meting.viaRefractometer)
        d.Sd = meting.aflezing;
    d.f = verhouding(d);
    return d;
}

Destillatieuitkomst destilleer(Destillatie& d, Procesrecords& werk, const TRecept& vensterRecept,
    const TBrouwconstanten& vensterConstanten, double glycerolfactor)
{
    const bool viaRefractometer = d.meting.viaRefractometer;
    double& moutgewicht = werk.recept.moutgewicht;
    for (int buiten = 0; buiten < buitenPassen; ++buiten) {
        if (buiten > 0)
            d.f = verhouding(d);
        werk.constanten = vensterConstanten;
        werk.recept = vensterRecept;
        for (int binnen = 0; binnen < binnenPassen; ++binnen) {
            draaiProces(werk, glycerolfactor);
            const double Vm = eindig(eindig(werk.resultaat.volume_nb * mlPerLiter) * d.f); // ml
            const TOplossingswaarden model = BerekenOplossing(Vm, 0, 0, werk.resultaat.ethanol_destillaat, 0);
            d.Sm = model.SG;
            d.Bm = model.Brix;
            if (viaRefractometer)
                moutgewicht = deel(eindig(moutgewicht * d.meting.aflezing), d.Bm);
            else
                moutgewicht = deel(eindig(moutgewicht * (1 - d.Sd)), 1 - d.Sm);
        }
        d.Sb = werk.resultaat.bier.SG;
        if (viaRefractometer)
            d.Sd = d.Sm;
    }
    return { viaRefractometer ? naarVeld(schaalSG, d.Sm) : d.Bm,
        { meldingAangepast({ { labelMoutgewicht, moutgewicht } }) } };
}

Destillatiemethode berekenDestillatie(
    const Destillatiemeting& meting, const TRecept& recept, const TBrouwconstanten& constanten, double glycerolfactor)
{
    Destillatiemethode uit;
    Destillatie d = beginDestillatie(meting);
    uit.werk = { recept, constanten, {} };
    Destillatieuitkomst u = destilleer(d, uit.werk, recept, constanten, glycerolfactor);
    uit.meldingen = std::move(u.meldingen);
    uit.andereAflezing = u.andereAflezing;
    draaiProces(uit.werk, glycerolfactor);
    return uit;
}
