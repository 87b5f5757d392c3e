#include "alcoholmethoden.h"

#include "fitten.h"
#include "meetmeldingen.h"
#include "rekenfout.h"

namespace {

constexpr int procesStappen = 11; // fixed passes of the malt and vgb loops, no convergence test
constexpr double startEiwitfactorAlleVier = 0.05;
constexpr double startEiwitfactorWort = 0.03; // "BeginSG-BeginBrix" starts lower than the four-reading method

Melding meldingMoutVgb(const Procesrecords& werk)
{
    return meldingAangepast({ { labelMoutgewicht, werk.recept.moutgewicht }, { labelVgb, werk.constanten.vgb } });
}

constexpr Methodestap stappenBeginSGEindSG[] = {
    { Meting::wortSG, Meting::bierSG,
        [](Procesrecords& werk, double g, double begin, double eind, int) {
            return pasMoutEnVgbAan(werk, g, false, begin, eind);
        } },
};
constexpr Methodestap stappenBeginBrixEindBrix[] = {
    { Meting::wortBrix, Meting::bierBrix,
        [](Procesrecords& werk, double g, double begin, double eind, int) {
            return pasMoutEnVgbAan(werk, g, true, begin, eind);
        } },
};
constexpr Methodestap stappenEindSGEindBrix[] = {
    { Meting::bierSG, Meting::bierBrix,
        [](Procesrecords& werk, double g, double sg, double brix, int) { return bepaalMoutEnVgb(werk, g, sg, brix); } },
};
constexpr Methodestap stappenAlleVier[] = {
    { Meting::wortSG, Meting::wortBrix,
        [](Procesrecords& werk, double g, double sg, double brix, int) {
            bepaalMoutEnEiwitfactor(werk, g, sg, brix, startEiwitfactorAlleVier);
            return Meldingen {};
        } },
    { Meting::bierSG, Meting::bierBrix, bepaalFactorEnVgb },
};
constexpr Methodestap stappenBeginSGBeginBrix[] = {
    { Meting::wortSG, Meting::wortBrix,
        [](Procesrecords& werk, double g, double sg, double brix, int) {
            bepaalMoutEnEiwitfactor(werk, g, sg, brix, startEiwitfactorWort);
            return beschrijfWort(werk, g);
        } },
};

// The field of a reading.
double Alcoholmetingen::*veldVan(Meting meting)
{
    switch (meting) {
    case Meting::wortSG:
        return &Alcoholmetingen::wortSG;
    case Meting::bierSG:
        return &Alcoholmetingen::bierSG;
    case Meting::wortBrix:
        return &Alcoholmetingen::wortBrix;
    case Meting::bierBrix:
        break;
    }
    return &Alcoholmetingen::bierBrix;
}

} // namespace

double kiesMeting(const Alcoholmetingen& metingen, Meting meting) { return metingen.*veldVan(meting); }

void zetMeting(Alcoholmetingen& metingen, Meting meting, double waarde) { metingen.*veldVan(meting) = waarde; }

std::span<const Methodestap> stappenVan(Alcoholmethode methode)
{
    switch (methode) {
    case BeginSGEindSG:
        return stappenBeginSGEindSG;
    case BeginBrixEindBrix:
        return stappenBeginBrixEindBrix;
    case EindSGEindBrix:
        return stappenEindSGEindBrix;
    case AlleVier:
        return stappenAlleVier;
    case BeginSGBeginBrix:
        return stappenBeginSGBeginBrix;
    case aantalAlcoholmethoden:
        break;
    }
    return {};
}

Methodeuitkomst berekenAlcoholmethode(Alcoholmethode methode, int submethode, const Alcoholmetingen& metingen,
    const TRecept& recept, const TBrouwconstanten& constanten, double glycerolfactor)
{
    Methodeuitkomst uit { { recept, constanten, {} }, {} };
    for (const Methodestap& stap : stappenVan(methode)) {
        const Meldingen meldingen = stap.bereken(
            uit.werk, glycerolfactor, kiesMeting(metingen, stap.eerste), kiesMeting(metingen, stap.tweede), submethode);
        uit.meldingen.insert(uit.meldingen.end(), meldingen.begin(), meldingen.end());
    }
    draaiProces(uit.werk, glycerolfactor);
    return uit;
}

Meldingen pasMoutEnVgbAan(Procesrecords& werk, double glycerolfactor, bool viaBrix, double begin, double eind)
{
    auto aflezing = [viaBrix](const TOplossingswaarden& o) { return viaBrix ? o.Brix : o.SG; };

    double& mout = werk.recept.moutgewicht;
    for (int i = 0; i < procesStappen; ++i) {
        draaiProces(werk, glycerolfactor);
        if (viaBrix)
            mout = deel(mout * begin, werk.resultaat.wort.Brix);
        else
            mout = deel((begin - 1) * mout, werk.resultaat.wort.SG - 1);
    }

    // P0 and P1 stay fixed, so every pass finds the same slope: a chord iteration.
    const TBrouwconstanten P0 = werk.constanten;
    TBrouwconstanten P1 = werk.constanten;
    P1.vgb = P1.vgb + fitStap;
    for (int i = 0; i < procesStappen; ++i) {
        const TBrouwresultaat r0 = BerekenBrouwproces(werk.recept, P0, glycerolfactor);
        const TBrouwresultaat r1 = BerekenBrouwproces(werk.recept, P1, glycerolfactor);
        const double helling = deel(aflezing(r1.bier) - aflezing(r0.bier), fitStap);
        draaiProces(werk, glycerolfactor);
        werk.constanten.vgb = eindig(werk.constanten.vgb + deel(1, helling) * (eind - aflezing(werk.resultaat.bier)));
    }
    return { meldingMoutVgb(werk) };
}

Meldingen bepaalMoutEnVgb(Procesrecords& werk, double glycerolfactor, double bierSG, double bierBrix)
{
    const Paar p = BepaalMoutVgb(
        werk.recept, werk.constanten, glycerolfactor, bierSG, bierBrix, startMoutgewicht, startVgb, fitStap);
    werk.recept.moutgewicht = p.u1;
    werk.constanten.vgb = p.u2;
    return { meldingMoutVgb(werk) };
}

void bepaalMoutEnEiwitfactor(
    Procesrecords& werk, double glycerolfactor, double wortSG, double wortBrix, double startEiwitfactor)
{
    const Paar p = BepaalMoutEiwitfactor(
        werk.recept, werk.constanten, glycerolfactor, wortSG, wortBrix, startMoutgewicht, startEiwitfactor, fitStap);
    werk.recept.moutgewicht = p.u1;
    werk.constanten.eiwitfactorwort = p.u2;
}

Meldingen bepaalFactorEnVgb(Procesrecords& werk, double glycerolfactor, double bierSG, double bierBrix, int submethode)
{
    constexpr double startFactor = 1.0;
    const Paar p = BepaalFactorVgb(
        werk.recept, werk.constanten, glycerolfactor, bierSG, bierBrix, startFactor, startVgb, fitStap, submethode);
    TBrouwconstanten& c = werk.constanten;
    const bool gisting = submethode == viaEiwitfactorGisting;
    (gisting ? c.eiwitfactor_gisting : c.alcoholomzet) = p.u1;
    c.vgb = p.u2;
    return { meldingAangepast({ { labelMoutgewicht, werk.recept.moutgewicht }, { labelVgb, c.vgb },
        { labelEiwitfactorwort, c.eiwitfactorwort },
        { gisting ? labelEiwitfactorGisting : labelAlcoholomzet, p.u1 } }) };
}

Meldingen beschrijfWort(Procesrecords& werk, double glycerolfactor)
{
    draaiProces(werk, glycerolfactor);
    const TBrouwresultaat& r = werk.resultaat;
    const double suiker = deel(r.extrasuiker1 + r.vgbmoutsuiker1 + r.ovgbmoutsuiker1, r.volume_start_gisting); // g/l
    const double eiwit = deel(r.eiwit1, r.volume_start_gisting); // g/l
    return { meldingWortsamenstelling(suiker, eiwit),
        meldingAangepast({ { labelMoutgewicht, werk.recept.moutgewicht },
            { labelEiwitfactorwort, werk.constanten.eiwitfactorwort } }) };
}
