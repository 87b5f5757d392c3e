#include "alcoholmethoden.h"
#include "getaltekst.h"
#include "meethulp.h"
#include "standaardinvoer.h"
#include "testhulp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The windows' records the methods start from.
Procesrecords vensters() { return { standaardRecept(), standaardConstanten(), {} }; }

// The readings the process gives for a recipe and constants.
Alcoholmetingen metingenVan(const TRecept& r, const TBrouwconstanten& c)
{
    const TBrouwresultaat p = BerekenBrouwproces(r, c, glycerolGisting);
    return { p.wort.SG, p.bier.SG, p.wort.Brix, p.bier.Brix };
}

// The brewer's real batch: the windows' records with the method's unknowns
// changed; 0 leaves a field at the window's value.
struct Echt {
    double moutgewicht = 0;
    double vgb = 0;
    double eiwitfactorwort = 0;
    double factor = 0; // eiwitfactor_gisting or alcoholomzet, as the submethode says
};

struct Geval {
    const char* naam;
    Alcoholmethode methode;
    int submethode;
    Echt echt;
    double tol; // relative, on every field of the fitted records
};

// What the user is told after a method that fitted w, written out here.
std::vector<std::string> verwachteMeldingen(Alcoholmethode methode, int submethode, const Procesrecords& w)
{
    const std::string mout = aangepast + "\rmoutgewicht per 10L bier: " + getal(w.recept.moutgewicht);
    const std::string m1 = mout + "\rvergistbare deel van de moutsuikers:" + getal(w.constanten.vgb);
    const std::string eiwitfactorwort = "\reiwitfactorwort:" + getal(w.constanten.eiwitfactorwort);
    const TBrouwresultaat& r = w.resultaat;
    switch (methode) {
    case AlleVier:
        return { m1 + eiwitfactorwort
            + (submethode == viaEiwitfactorGisting
                    ? "\reiwitfactor_gisting:" + getal(w.constanten.eiwitfactor_gisting)
                    : "\ralcoholomzet voor de hoofdgisting:" + getal(w.constanten.alcoholomzet)) };
    case BeginSGBeginBrix:
        // g/l at the start of fermentation
        return { "de volgende hoeveelheden suiker en eiwit zijn berekend in de wort vlak voor gisting\rsuiker: "
                + getalNaarTekst((r.extrasuiker1 + r.vgbmoutsuiker1 + r.ovgbmoutsuiker1) / r.volume_start_gisting, 2, 1)
                + "g/l\reiwit:" + getalNaarTekst(r.eiwit1 / r.volume_start_gisting, 2, 2) + "g/l",
            mout + eiwitfactorwort };
    default:
        return { m1 };
    }
}

const Geval gevallen[] = {
    { "BeginSG-EindSG", BeginSGEindSG, 0, { 1400, 0.7 }, 1e-9 },
    // Readings of the windows' own model give their values back.
    { "BeginSG-EindSG, aflezingen van de vensters", BeginSGEindSG, 0, {}, 1e-12 },
    { "BeginBrix-Eindbrix", BeginBrixEindBrix, 0, { 1400, 0.7 }, 1e-9 },
    { "EindSG ,EindBrix", EindSGEindBrix, 0, { 1400, 0.7 }, 1e-9 },
    { "alle vier via eiwitfactorgisting", AlleVier, viaEiwitfactorGisting, { 1400, 0.7, 0.04, 0.85 }, 1e-9 },
    { "alle vier via alcohol omzetfactor", AlleVier, viaAlcoholomzet, { 1400, 0.7, 0.04, 0.47 }, 1e-9 },
    { "BeginSG-BeginBrix", BeginSGBeginBrix, 0, { 1400, 0, 0.04 }, 1e-9 },
};

void zet(double& veld, double waarde)
{
    if (waarde != 0)
        veld = waarde;
}

TEST(Alcoholmethoden, AflezingenVanBekendeRecordsGevenZeTerug)
{
    for (const Geval& g : gevallen) {
        const Procesrecords start = vensters();
        Procesrecords echt = start;
        zet(echt.recept.moutgewicht, g.echt.moutgewicht);
        zet(echt.constanten.vgb, g.echt.vgb);
        zet(echt.constanten.eiwitfactorwort, g.echt.eiwitfactorwort);
        zet(g.submethode == viaEiwitfactorGisting ? echt.constanten.eiwitfactor_gisting : echt.constanten.alcoholomzet,
            g.echt.factor);
        const Methodeuitkomst uit = berekenAlcoholmethode(g.methode, g.submethode,
            metingenVan(echt.recept, echt.constanten), start.recept, start.constanten, glycerolGisting);

        verwachtVelden(uit.werk.recept, echt.recept, g.tol, g.naam);
        verwachtVelden(uit.werk.constanten, echt.constanten, g.tol, g.naam);
        // The final run, on the fitted records, is what the results window shows.
        EXPECT_TRUE(
            bitGelijk(uit.werk.resultaat, BerekenBrouwproces(uit.werk.recept, uit.werk.constanten, glycerolGisting)))
            << g.naam;
        EXPECT_EQ(teksten(uit.meldingen), verwachteMeldingen(g.methode, g.submethode, uit.werk)) << g.naam;
    }
}

TEST(Alcoholmethoden, VierAflezingenLatenDeAndereFactorStaan)
{
    // Via eiwitfactorgisting the conversion factor keeps the window's value, and
    // the other way round, even where the readings come from a changed one.
    const Procesrecords start = vensters();
    TRecept r = start.recept;
    TBrouwconstanten c = start.constanten;
    c.alcoholomzet = 0.47;
    c.eiwitfactor_gisting = 0.85;
    const Alcoholmetingen m = metingenVan(r, c);
    const Methodeuitkomst gisting
        = berekenAlcoholmethode(AlleVier, viaEiwitfactorGisting, m, start.recept, start.constanten, glycerolGisting);
    EXPECT_EQ(gisting.werk.constanten.alcoholomzet, start.constanten.alcoholomzet);
    const Methodeuitkomst omzet
        = berekenAlcoholmethode(AlleVier, viaAlcoholomzet, m, start.recept, start.constanten, glycerolGisting);
    EXPECT_EQ(omzet.werk.constanten.eiwitfactor_gisting, start.constanten.eiwitfactor_gisting);
}

TEST(Alcoholmethoden, AflezingenPerStap)
{
    // The readings of each step, in the order the page reads them: the
    // four-reading method fits the wort before it reads the beer.
    using M = Meting;
    const std::vector<std::vector<Meting>> verwacht[] = {
        { { M::wortSG, M::bierSG } },
        { { M::wortBrix, M::bierBrix } },
        { { M::bierSG, M::bierBrix } },
        { { M::wortSG, M::wortBrix }, { M::bierSG, M::bierBrix } },
        { { M::wortSG, M::wortBrix } },
    };
    for (int methode = 0; methode < aantalAlcoholmethoden; ++methode) {
        std::vector<std::vector<Meting>> stappen;
        for (const Methodestap& s : stappenVan(static_cast<Alcoholmethode>(methode)))
            stappen.push_back({ s.eerste, s.tweede });
        EXPECT_EQ(stappen, verwacht[methode]) << methode;
    }
}

TEST(Alcoholmethoden, FoutLaatDeRecordsZoverAlsZeWaren)
{
    // A wort reading of SG 1 (Brix 0) scales the malt weight to 0 in the first
    // pass; the second pass divides 0 by the wort SG less 1 (the Brix), which
    // is 0 without malt.
    for (const bool viaBrix : { false, true }) {
        Procesrecords werk = vensters();
        werk.resultaat.alcvolp = -1; // a marker: the first pass must replace it
        const double begin = viaBrix ? 0 : 1;
        EXPECT_EQ(foutVan([&] { pasMoutEnVgbAan(werk, glycerolGisting, viaBrix, begin, 1.01); }),
            FoutSoort::OngeldigeBewerking)
            << viaBrix;
        EXPECT_EQ(werk.recept.moutgewicht, 0.0) << viaBrix;
        TRecept zonderMout = standaardRecept();
        zonderMout.moutgewicht = 0;
        EXPECT_TRUE(bitGelijk(werk.resultaat, BerekenBrouwproces(zonderMout, werk.constanten, glycerolGisting)));
        EXPECT_TRUE(bitGelijk(werk.constanten, standaardConstanten()));
    }
}

TEST(Alcoholmethoden, FoutInDeBierstapLaatDeWortstapStaan)
{
    // Submethode 2 puts the factor into no field: the beer fit meets a zero
    // determinant after the wort fit has stored malt weight and eiwitfactorwort.
    const Procesrecords start = vensters();
    TRecept echt = start.recept;
    echt.moutgewicht = 1400;
    const Alcoholmetingen m = metingenVan(echt, start.constanten);
    const auto stappen = stappenVan(AlleVier);
    ASSERT_EQ(stappen.size(), 2u);
    Procesrecords werk = start;
    const Meldingen na1 = stappen[0].bereken(werk, glycerolGisting, m.wortSG, m.wortBrix, 2);
    EXPECT_TRUE(na1.empty());
    const Procesrecords naWort = werk;
    EXPECT_EQ(
        foutVan([&] { stappen[1].bereken(werk, glycerolGisting, m.bierSG, m.bierBrix, 2); }), FoutSoort::DelingDoorNul);
    EXPECT_TRUE(bitGelijk(werk.recept, naWort.recept));
    EXPECT_TRUE(bitGelijk(werk.constanten, naWort.constanten));
}

} // namespace
