#include "gistingsverloop.h"
#include "kengetallen.h"
#include "oplossing.h"
#include "standaardinvoer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

Gistingsbasis standaardBasis()
{
    Gistingsbasis b;
    b.recept = standaardRecept();
    b.constanten = standaardConstanten();
    b.glycerolfactorGisting = 1;
    return b;
}

// What a glass hydrometer calibrated at Tc reads at T in a sample whose SG at
// 20 °C is SG20: the correction run backwards, with the sample's Plato.
double aflezingBij(double SG20, double T, double Tc)
{
    const double P = std::max(0.0, SGNaarPlato(SG20));
    return SG20 * suikeroplossingsdichtheid(T, P) / suikeroplossingsdichtheid(20, P) * waterdichtheid(20)
        / waterdichtheid(Tc) * (1 + glasuitzettingStandaard * (T - Tc));
}

TEST(Gistingsverloop, RijTerugNaarBekendeInvoer)
{
    enum Begin { GeenBegin, BeginSG, BeginBrix, BeideBegin };
    struct Geval {
        const char* naam;
        double moutgewicht, vgb; // the inputs the row was made with
        bool metSG, metBrix;
        Begin begin;
        double T = 20, Tc = 20; // °C, hydrometer reading and calibration
        bool digitaal = false;
        double brixOffset = 0;
        double extrasuiker = 0;
    };
    const Geval gevallen[] = {
        { "hydrometer halverwege", 1500, 0.40, true, false, BeideBegin },
        { "hydrometer koud, geijkt op 60 °F", 1500, 0.40, true, false, BeginSG, 8, 15.56 },
        { "hydrometer warm", 1800, 0.55, true, false, BeginSG, 45, 20 },
        { "hydrometer met alleen begin-Brix", 1200, 0.30, true, false, BeginBrix },
        { "digitale hydrometer", 1500, 0.60, true, false, BeginSG, 12, 20, true },
        { "refractometer", 1500, 0.40, false, true, BeideBegin },
        { "refractometer met alleen begin-SG", 2000, 0.70, false, true, BeginSG },
        { "refractometer met ijking uit worts", 1500, 0.50, false, true, BeginBrix, 20, 20, false, 0.3 },
        { "beide zonder begingewicht", 1500, 0.40, true, true, GeenBegin, 10, 20 },
        { "beide uitgegist, met extra suiker", 1300, 0.75, true, true, GeenBegin, 20, 20, false, 0, 300 },
        { "hydrometer bij het aanstellen", 1500, 0.0, true, false, BeginSG },
        { "refractometer bij het aanstellen", 2200, 0.0, false, true, BeginBrix },
    };
    for (const Geval& g : gevallen) {
        TRecept recept = standaardRecept();
        TBrouwconstanten constanten = standaardConstanten();
        recept.moutgewicht = g.moutgewicht;
        recept.extrasuiker = g.extrasuiker;
        constanten.vgb = g.vgb;
        const TBrouwresultaat r = BerekenBrouwproces(recept, constanten, 1);

        Gistingsbasis basis = standaardBasis();
        basis.recept.extrasuiker = g.extrasuiker;
        basis.ijktemperatuur = g.Tc;
        basis.brixOffset = g.brixOffset;
        if (g.begin == BeginSG || g.begin == BeideBegin)
            basis.beginSG = r.wort.SG;
        if (g.begin == BeginBrix || g.begin == BeideBegin)
            basis.beginBrix = r.wort.Brix - g.brixOffset;
        Logregel regel;
        if (g.metSG) {
            regel.SG = g.digitaal ? r.gisting.SG : aflezingBij(r.gisting.SG, g.T, g.Tc);
            regel.temperatuur = g.T;
            regel.digitaal = g.digitaal;
        }
        if (g.metBrix)
            regel.Brix = r.gisting.Brix - g.brixOffset;

        const Rijuitkomst u = evalueerRij(basis, regel);
        ASSERT_EQ(u.status, Rijstatus::Berekend) << g.naam << ": " << u.reden;
        // 0.01 SG points: the temperature correction's two passes leave a few 0.001.
        EXPECT_NEAR(u.SG, r.gisting.SG, 0.00001) << g.naam;
        EXPECT_NEAR(u.alcoholVolume, alcoholEindGisting(r), 0.002) << g.naam;
        EXPECT_NEAR(u.Plato, r.gisting.Plato, 0.003) << g.naam;
        EXPECT_NEAR(u.vgb, g.vgb, 0.0002) << g.naam;
        EXPECT_NEAR(u.moutgewicht, g.moutgewicht, 0.5) << g.naam;
        EXPECT_EQ(u.SG20.has_value(), g.metSG) << g.naam;
        if (g.metSG) {
            EXPECT_NEAR(*u.SG20, r.gisting.SG, 0.00001) << g.naam;
        }
    }
}

TEST(Gistingsverloop, VergistingsgradenEnWerkelijkExtract)
{
    // The standard batch at the end of fermentation and at pitching.
    const TBrouwresultaat eind = BerekenBrouwproces(standaardRecept(), standaardConstanten(), 1);
    Gistingsbasis basis = standaardBasis();
    basis.beginSG = eind.wort.SG;
    Logregel regel;
    regel.SG = eind.gisting.SG;
    const Rijuitkomst u = evalueerRij(basis, regel);
    ASSERT_EQ(u.status, Rijstatus::Berekend) << u.reden;

    // Apparent: the Plato of wort and fermenting beer as a hydrometer reads them.
    EXPECT_NEAR(u.schijnbareVergisting, 100 * (eind.wort.Plato - eind.gisting.Plato) / eind.wort.Plato, 0.01);
    // Real: Balling's relation RE = 0.1808 OE + 0.8192 AE (formulas.md) puts
    // the real attenuation at 0.8192 of the apparent one; the model's glycerol
    // and protein put it a little lower.
    EXPECT_NEAR(u.werkelijkeVergisting / u.schijnbareVergisting, 0.8192, 0.04);
    // Balling's alcohol from the model's own original and real extract:
    // ABW = (OE − RE) / (2.0665 − 0.010665 OE), ABV = ABW × SG / 0.794.
    const double OE = werkelijkExtractWort(eind);
    const double ABW = (OE - u.werkelijkExtract) / (2.0665 - 0.010665 * OE);
    EXPECT_NEAR(u.alcoholVolume, ABW * u.SG / 0.794, 0.1);

    // At pitching neither attenuation has started: only the glycerol formed
    // and the protein lost move them, by well under a percent.
    TBrouwconstanten constanten = standaardConstanten();
    constanten.vgb = 0;
    const TBrouwresultaat begin = BerekenBrouwproces(standaardRecept(), constanten, 1);
    regel.SG = begin.gisting.SG;
    const Rijuitkomst nul = evalueerRij(basis, regel);
    ASSERT_EQ(nul.status, Rijstatus::Berekend) << nul.reden;
    EXPECT_NEAR(nul.alcoholVolume, 0, 1e-9);
    EXPECT_LT(std::abs(nul.schijnbareVergisting), 1);
    EXPECT_LT(std::abs(nul.werkelijkeVergisting), 1);
    EXPECT_NEAR(nul.werkelijkExtract, OE, 0.1);
}

// Real extract and real attenuation against the masses worked out by hand
// from the recipe and the constants, with shrinkage and evaporation well below
// 1: every volume the beer passes through is then a different number, so a
// figure that divides by the wrong one shows.
TEST(Gistingsverloop, WerkelijkExtractMetKrimpTegenHandwerk)
{
    for (const double krimp : { 0.85, 0.7 }) {
        SCOPED_TRACE(krimp);
        const TRecept recept = standaardRecept(); // 1500 g malt, 10 L, no extra sugar
        TBrouwconstanten c = standaardConstanten();
        c.krimp_verdamp = krimp;
        const double glycerolfactor = 1.2; // g per L of fermenting wort
        const TBrouwresultaat r = BerekenBrouwproces(recept, c, glycerolfactor);

        Gistingsbasis basis = standaardBasis();
        basis.constanten = c;
        basis.glycerolfactorGisting = glycerolfactor;
        basis.beginSG = r.wort.SG;
        Logregel regel;
        regel.SG = r.gisting.SG; // a digital hydrometer: the reading is the SG at 20 °C
        regel.digitaal = true;
        const Rijuitkomst u = evalueerRij(basis, regel);
        ASSERT_EQ(u.status, Rijstatus::Berekend) << u.reden;

        // By hand. The wort: 1500 g malt × 0.75 extractable × 0.9 mash and
        // sparge = 1012.5 g sugar, 1500 × 0.05 × 0.7 = 52.5 g protein, in 10 L.
        const double suiker = 1500 * 0.75 * 0.9;
        const double eiwitWort = 1500 * 0.05 * 0.7;
        const double OE = 100 * (suiker + eiwitWort) / (10 * 1000 * *basis.beginSG * 0.9982);
        // The fermenter gets 0.98 of everything; of the sugar the fraction
        // 0.65 × 0.97 (vgb × dextrin breakdown) can ferment, 0.97 of that does.
        const double a = 0.65 * 0.97;
        const double restsuiker = suiker * 0.98 * (a * (1 - 0.97) + (1 - a));
        const double eiwit = eiwitWort * 0.98 * 0.9;
        const double glycerol = 10 * 0.98 * glycerolfactor;
        // The beer has shrunk and evaporated to 10 × 0.98 × krimp L and weighs that × SG × 0.9982 kg.
        const double massa = 10 * 0.98 * krimp * 1000 * *regel.SG * 0.9982;
        const double RE = 100 * (restsuiker + eiwit + glycerol) / massa;
        // The fit finds the malt and vgb to 0.5 g and 0.0002: a few thousandths of a percent.
        EXPECT_NEAR(u.werkelijkExtract, RE, 0.005);
        EXPECT_NEAR(u.werkelijkeVergisting, 100 * (OE - RE) / OE, 0.05);
        // The apparent attenuation from the two readings alone.
        EXPECT_NEAR(u.schijnbareVergisting,
                    100 * (SGNaarPlato(*basis.beginSG) - SGNaarPlato(*regel.SG)) / SGNaarPlato(*basis.beginSG), 0.01);
    }
}

TEST(Gistingsverloop, OnmogelijkeEnOngeldigeRijen)
{
    // Original gravity of the standard batch (1500 g malt in 10 L).
    const TBrouwresultaat wort = BerekenBrouwproces(standaardRecept(), standaardConstanten(), 1);
    struct Geval {
        const char* naam;
        std::optional<double> SG, Brix, temperatuur;
        bool metBegin;
        Rijstatus status;
        std::vector<std::string> inReden; // pieces the reason must contain
    };
    const Geval gevallen[] = {
        { "SG boven de begin-SG", 1.045, {}, {}, true, Rijstatus::Onrealistisch,
            { "vergistbare deel -", " < 0", "ethanol -" } },
        { "SG die meer dan alle suiker vergist", 0.990, {}, {}, true, Rijstatus::Onrealistisch,
            { "vergistbare deel 1.", " > 1", "restsuiker -" } },
        // The fit reaches the reading, which is itself too light for any beer.
        { "SG onder elk bier", 0.95, {}, {}, true, Rijstatus::Onrealistisch, { "eind-SG 950.0 < 980" } },
        { "Brix boven de begin-Brix", {}, 20.0, {}, true, Rijstatus::Onrealistisch, { "vergistbare deel -" } },
        { "SG en Brix die geen bier vormen", 1.1, 1.0, {}, false, Rijstatus::Onrealistisch,
            { "berekening mislukt: deling door nul" } },
        { "Brix nul", {}, 0.0, {}, true, Rijstatus::Onrealistisch,
            { "berekening mislukt: ongeldige bewerking (0/0)" } },
        { "monster te heet", 1.010, {}, 85.0, true, Rijstatus::Ongeldig, { "temperatuur buiten 0–80 °C" } },
        { "SG maal duizend getypt", 1010.0, {}, {}, true, Rijstatus::Ongeldig, { "SG buiten 950–1200" } },
        { "Brix buiten de schaal", {}, 45.0, {}, true, Rijstatus::Ongeldig, { "Brix buiten 0–40" } },
        { "alleen SG zonder begingewicht", 1.010, {}, {}, false, Rijstatus::Ongeldig, { "begin-SG ontbreekt" } },
        { "alleen Brix zonder begingewicht", {}, 5.0, {}, false, Rijstatus::Ongeldig, { "begin-Brix ontbreekt" } },
        { "alleen een notitie", {}, {}, 18.0, true, Rijstatus::NietBerekend, {} },
    };
    for (const Geval& g : gevallen) {
        Gistingsbasis basis = standaardBasis();
        if (g.metBegin) {
            basis.beginSG = wort.wort.SG;
            basis.beginBrix = wort.wort.Brix;
        }
        Logregel regel;
        regel.SG = g.SG;
        regel.Brix = g.Brix;
        regel.temperatuur = g.temperatuur;
        regel.notitie = "monster uit de kraan";
        const Rijuitkomst u = evalueerRij(basis, regel);
        EXPECT_EQ(u.status, g.status) << g.naam << ": " << u.reden;
        for (const std::string& stuk : g.inReden)
            EXPECT_NE(u.reden.find(stuk), std::string::npos)
                << g.naam << ": \"" << stuk << "\" niet in \"" << u.reden << '"';
        if (g.inReden.empty()) {
            EXPECT_EQ(u.reden, "") << g.naam;
        }
        for (double x : { u.SG, u.Plato, u.alcoholVolume, u.schijnbareVergisting, u.werkelijkeVergisting,
                          u.werkelijkExtract, u.moutgewicht, u.vgb })
            EXPECT_TRUE(std::isfinite(x)) << g.naam;
    }
}

TEST(Gistingsverloop, FoutInEenRijLaatDeAnderenStaan)
{
    const TBrouwresultaat r = BerekenBrouwproces(standaardRecept(), standaardConstanten(), 1);
    Gistingsbasis basis = standaardBasis();
    basis.beginSG = r.wort.SG;
    basis.beginBrix = r.wort.Brix;

    std::vector<Logregel> log(5);
    log[0].SG = 1.030;
    log[1].SG = 1.1; // with Brix 1 no batch fits: the fit divides by zero
    log[1].Brix = 1.0;
    log[2].notitie = "droog gehopt";
    log[3].SG = 1.020;
    log[3].temperatuur = -2;
    log[4].Brix = r.gisting.Brix;

    const std::vector<Rijuitkomst> uitkomsten = evalueerLog(basis, log);
    ASSERT_EQ(uitkomsten.size(), log.size());
    const Rijstatus verwacht[] = { Rijstatus::Berekend, Rijstatus::Onrealistisch, Rijstatus::NietBerekend,
                                   Rijstatus::Ongeldig, Rijstatus::Berekend };
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(uitkomsten[i].status, verwacht[i]) << "rij " << i << ": " << uitkomsten[i].reden;
        // Each row on its own gives exactly the same.
        const Rijuitkomst alleen = evalueerRij(basis, log[i]);
        EXPECT_EQ(uitkomsten[i].SG, alleen.SG) << "rij " << i;
        EXPECT_EQ(uitkomsten[i].reden, alleen.reden) << "rij " << i;
    }
    EXPECT_NEAR(uitkomsten[4].SG, r.gisting.SG, 0.00001);
    // The faulted row keeps its corrected reading but no figures.
    EXPECT_EQ(uitkomsten[1].SG20, 1.1);
    EXPECT_EQ(uitkomsten[1].SG, 0);
}

} // namespace
