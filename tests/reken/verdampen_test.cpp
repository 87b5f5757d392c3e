/*
 * Tests the fits that recover malt weight and constants from readings of a beer and of a sample
 * refilled to the same volume or the same weight, read with SG, Brix or both. The readings come
 * from running BerekenBrouwproces on a known real batch, and they are fitted starting from the
 * window defaults; the tests require that the fitted records equal the real ones, that the
 * messages match word for word, and that the stored result equals a fresh calculation. A fit that
 * fails must leave the records as they were, except for protein factors already fitted before the
 * fault.
 */
#include "fitten.h"
#include "getaltekst.h"
#include "meethulp.h"
#include "standaardinvoer.h"
#include "testhulp.h"
#include "verdampen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The readings the process gives for a recipe and constants, refilled to the
// same volume or to the same weight.
Verdampmetingen metingenVan(const TRecept& r, const TBrouwconstanten& c, bool zelfdeVolume)
{
    // The refilled sample is bier_zav for the same volume and bier_zag for the same weight; the
    // four readings are returned in the field order of Verdampmetingen.
    const TBrouwresultaat p = BerekenBrouwproces(r, c, glycerolGisting);
    const TOplossingswaarden& uitgekookt = zelfdeVolume ? p.bier_zav : p.bier_zag;
    return { p.bier.SG, uitgekookt.SG, p.bier.Brix, uitgekookt.Brix };
}

std::string meldingM1(const Procesrecords& w)
{
    // The report expected after every single-instrument fit: aangepast, then malt weight and
    // fermentable fraction on lines split by carriage returns; the missing space after the last
    // colon belongs to the expected text.
    return aangepast + "\rmoutgewicht per 10L bier: " + getal(w.recept.moutgewicht)
        + "\rvergistbare deel van de moutsuikers:" + getal(w.constanten.vgb);
}

std::string meldingM5(const Procesrecords& w)
{
    // The combined fit's report puts both protein factors ahead of the malt-weight and
    // fermentable-fraction lines.
    return aangepast + "\reiwitfactor_wort: " + getal(w.constanten.eiwitfactorwort) + "\reiwitfactor_uitkoken: "
        + getal(w.constanten.eiwitfactor_uitkoken) + "\rmoutgewicht per 10L bier: " + getal(w.recept.moutgewicht)
        + "\rvergistbare deel van de moutsuikers:" + getal(w.constanten.vgb);
}

std::string onrealistisch(const char* regel, double waarde)
{
    // One warning per implausible parameter: a fixed heading, then the label and the fitted value,
    // each followed by a carriage return.
    return std::string("De volgende parameter is onrealistisch \r") + regel + getal(waarde) + "\r";
}

TEST(Verdampen, EenInstrumentGeeftMoutEnVgbTerug)
{
    const Verdampmethode methoden[] = { SGVolume, SGGewicht, BrixVolume, BrixGewicht };
    for (const Verdampmethode methode : methoden) {
        const TRecept venster = standaardRecept();
        const TBrouwconstanten vensterC = standaardConstanten();
        TRecept echt = venster;
        TBrouwconstanten echtC = vensterC;
        // The real batch differs from the defaults in malt weight (1400) and fermentable fraction
        // (0.7), so a fit that simply returned the defaults would fail.
        echt.moutgewicht = 1400;
        echtC.vgb = 0.7;
        // The kind of refill used to make the readings must match the method, or the fit lands on
        // other values.
        const bool volume = methode == SGVolume || methode == BrixVolume;
        const Methodeuitkomst uit
            = berekenVerdampmethode(methode, metingenVan(echt, echtC, volume), venster, vensterC, glycerolGisting);
        verwachtVelden(uit.werk.recept, echt, 1e-9, std::to_string(methode));
        verwachtVelden(uit.werk.constanten, echtC, 1e-9, std::to_string(methode));
        EXPECT_EQ(teksten(uit.meldingen), std::vector { meldingM1(uit.werk) }) << methode;
        // The stored result must be bit for bit what BerekenBrouwproces gives for the fitted
        // records.
        EXPECT_TRUE(
            bitGelijk(uit.werk.resultaat, BerekenBrouwproces(uit.werk.recept, uit.werk.constanten, glycerolGisting)));
    }
}

TEST(Verdampen, VerkeerdAangevuldGeeftEenAndereFit)
{
    // Readings of a sample refilled to the same volume, fitted as if refilled
    // to the same weight: no warning, other values.
    TRecept echt = standaardRecept();
    echt.moutgewicht = 1400;
    const Verdampmetingen m = metingenVan(echt, standaardConstanten(), true);
    const Methodeuitkomst goed
        = berekenVerdampmethode(SGVolume, m, standaardRecept(), standaardConstanten(), glycerolGisting);
    const Methodeuitkomst fout
        = berekenVerdampmethode(SGGewicht, m, standaardRecept(), standaardConstanten(), glycerolGisting);
    EXPECT_NEAR(goed.werk.recept.moutgewicht, 1400, 1e-6);
    // The mismatched fit misses the real malt weight by more than a gram, yet it still produces
    // only its one report and no warning.
    EXPECT_GT(std::abs(fout.werk.recept.moutgewicht - 1400), 1);
    EXPECT_EQ(fout.meldingen.size(), 1u);
}

struct Gecombineerd {
    const char* naam;
    bool zelfdeVolume;
    double eiwitfactorwort, eiwitfactorUitkoken, vgb;
    // Expected warnings for eiwitfactorwort, eiwitfactor_uitkoken and vgb, in that order.
    bool w1, w2, w3; // the warnings expected after the report
};

TEST(Verdampen, BeideInstrumentenGevenAllesTerugEnWaarschuwen)
{
    // The brewer's batch has malt weight 1400 and the values of the row; the
    // plausible ranges are 0.01-0.08, 0.25-1 and 0.5-0.75.
    const Gecombineerd gevallen[] = {
        { "zelfde volume, plausibel", true, 0.04, 0.85, 0.7, false, false, false },
        { "zelfde gewicht, plausibel", false, 0.04, 0.85, 0.7, false, false, false },
        { "eiwitfactorwort 0.09: alleen W1", true, 0.09, 0.9, 0.6, true, false, false },
        { "uitkoken 0.2: alleen W2", false, 0.04, 0.2, 0.7, false, true, false },
        { "vgb 0.76 boven 0.75: alleen W3", true, 0.04, 0.85, 0.76, false, false, true },
        { "vgb 0.45: W3, eiwitfactorwort 0.005: W1", false, 0.005, 0.85, 0.45, true, false, true },
    };
    // For example, the last case has vgb 0.45, below 0.5, and eiwitfactorwort 0.005, below 0.01,
    // so W1 and then W3 follow the report.
    for (const Gecombineerd& g : gevallen) {
        const TRecept venster = standaardRecept();
        const TBrouwconstanten vensterC = standaardConstanten();
        TRecept echt = venster;
        TBrouwconstanten echtC = vensterC;
        echt.moutgewicht = 1400;
        echtC.eiwitfactorwort = g.eiwitfactorwort;
        echtC.eiwitfactor_uitkoken = g.eiwitfactorUitkoken;
        echtC.vgb = g.vgb;
        const Methodeuitkomst uit = berekenVerdampmethode(g.zelfdeVolume ? BeideVolume : BeideGewicht,
            metingenVan(echt, echtC, g.zelfdeVolume), venster, vensterC, glycerolGisting);
        verwachtVelden(uit.werk.recept, echt, 1e-7, g.naam);
        verwachtVelden(uit.werk.constanten, echtC, 1e-7, g.naam);

        const TBrouwconstanten& c = uit.werk.constanten;
        // The report always comes first, followed by the warnings in W1, W2, W3 order.
        std::vector<std::string> verwacht { meldingM5(uit.werk) };
        if (g.w1)
            verwacht.push_back(onrealistisch("eiwitfactor_wort: ", c.eiwitfactorwort));
        if (g.w2)
            verwacht.push_back(onrealistisch("eiwitfactor_uitkoken: ", c.eiwitfactor_uitkoken));
        if (g.w3)
            verwacht.push_back(onrealistisch("vergistbare deel van de moutsuikers:", c.vgb));
        EXPECT_EQ(teksten(uit.meldingen), verwacht) << g.naam;
        EXPECT_TRUE(
            bitGelijk(uit.werk.resultaat, BerekenBrouwproces(uit.werk.recept, uit.werk.constanten, glycerolGisting)));
    }
}

TEST(Verdampen, GelijkeAflezingenFalenZonderIetsOpTeSlaan)
{
    struct Fout {
        const char* naam;
        Verdampmethode methode;
        Verdampmetingen metingen;
        FoutSoort soort;
    };
    // Equal readings leave the fit without a usable determinant.
    const Fout gevallen[] = {
        { "Brix 40 twee keer", BrixVolume, { 0, 0, 40, 40 }, FoutSoort::OngeldigeBewerking },
        { "SG 2 twee keer", SGGewicht, { 2, 2, 0, 0 }, FoutSoort::DelingDoorNul },
        { "SG en Brix gelijk", BeideVolume, { 1.01, 1.01, 10, 10 }, FoutSoort::OngeldigeBewerking },
    };
    for (const Fout& f : gevallen) {
        Procesrecords werk { standaardRecept(), standaardConstanten(), {} };
        // A value that no fresh calculation produces marks whether the result record was written
        // before the fault.
        werk.resultaat.alcvolp = -1;
        const Procesrecords voor = werk;
        // All three bitGelijk checks require that nothing was stored before the fit faulted.
        EXPECT_EQ(foutVan([&] { bepaalUitVerdampen(f.methode, werk, glycerolGisting, f.metingen); }), f.soort)
            << f.naam;
        EXPECT_TRUE(bitGelijk(werk.recept, voor.recept)) << f.naam;
        EXPECT_TRUE(bitGelijk(werk.constanten, voor.constanten)) << f.naam;
        EXPECT_TRUE(bitGelijk(werk.resultaat, voor.resultaat)) << f.naam;
    }
}

TEST(Verdampen, FoutNaDeEiwitfactorenLaatZeStaan)
{
    // SG 1.010 twice with Brix 5 and 0: the protein factor fit ends (with absurd
    // factors) and the malt fit that follows meets a zero determinant, with the
    // glycerol factor 1 of the page's default.
    const Verdampmetingen m { 1.010, 1.010, 5, 0 };
    Procesrecords werk { standaardRecept(), standaardConstanten(), {} };
    // The protein-factor fit alone, run on the same inputs, gives the factors that the failed
    // combined fit must leave behind.
    const Paar f = BepaalEiwitfactoren(true, werk.recept, werk.constanten, 1, 1.010, 1.010, 5, 0);
    EXPECT_EQ(foutVan([&] { bepaalUitVerdampen(BeideVolume, werk, 1, m); }), FoutSoort::OngeldigeBewerking);
    EXPECT_EQ(werk.constanten.eiwitfactorwort, f.u1);
    EXPECT_EQ(werk.constanten.eiwitfactor_uitkoken, f.u2);
    // The malt fit faulted, so the fermentable fraction and the malt weight keep their defaults.
    EXPECT_EQ(werk.constanten.vgb, standaardConstanten().vgb);
    EXPECT_EQ(werk.recept.moutgewicht, standaardRecept().moutgewicht);
}

TEST(Verdampen, GelezenAflezingenPerMethode)
{
    // Indexed by method number: the first two methods read SG only, the next two read Brix only,
    // and the last two read both.
    const bool sg[] = { true, true, false, false, true, true };
    const bool brix[] = { false, false, true, true, true, true };
    for (int m = 0; m < aantalVerdampmethoden; ++m) {
        EXPECT_EQ(leestSG(static_cast<Verdampmethode>(m)), sg[m]) << m;
        EXPECT_EQ(leestBrix(static_cast<Verdampmethode>(m)), brix[m]) << m;
    }
}

} // namespace
