#include "kruiscontrole.h"
#include "standaardinvoer.h"

#include <gtest/gtest.h>

#include <array>

#include <string>
#include <vector>

namespace {

using R = Vergelijkrij;

// Readings of a beer of about 5 % vol, calibrated: SG as ratios.
constexpr Alcoholmetingen metingen { 1.050, 1.010, 12.8, 6.9 };

std::vector<Vergelijkrij> rijenVan(const Kruiscontrole& k)
{
    std::vector<Vergelijkrij> rijen;
    for (const Vergelijkingsregel& r : k.regels)
        rijen.push_back(r.rij);
    return rijen;
}

const Formuleuitkomst* regel(const Kruiscontrole& k, Vergelijkrij rij)
{
    for (const Vergelijkingsregel& r : k.regels)
        if (r.rij == rij)
            return &r.uitkomst;
    return nullptr;
}

TEST(Kruiscontrole, RijenPerMethode)
{
    const TBrouwresultaat resultaat = BerekenBrouwproces(standaardRecept(), standaardConstanten(), 1);
    struct Geval {
        Alcoholmethode methode;
        std::vector<Vergelijkrij> rijen;
        int wcfGelezen;
    };
    const Geval gevallen[] = {
        { BeginSGEindSG, { R::Model, R::Eenvoudig, R::Balling }, 0 },
        { BeginBrixEindBrix,
            { R::Model, R::TerrillKubisch, R::TerrillLineair, R::NovotnyLineair, R::NovotnyKwadratisch }, 1 },
        // No original gravity read: the fitted wort's, labelled so.
        { EindSGEindBrix, { R::Model, R::Eenvoudig, R::Balling }, 0 },
        { AlleVier,
            { R::Model, R::Eenvoudig, R::Balling, R::TerrillKubisch, R::TerrillLineair, R::NovotnyLineair,
                R::NovotnyKwadratisch },
            1 },
        // Wort readings only: every formula needs a final reading.
        { BeginSGBeginBrix, { R::Model }, 0 },
    };
    for (const Geval& g : gevallen) {
        int gelezen = 0;
        const Kruiscontrole k = vergelijkMetFormules(g.methode, metingen, resultaat, [&] {
            ++gelezen;
            return 1.02;
        });
        EXPECT_EQ(rijenVan(k), g.rijen) << g.methode;
        EXPECT_EQ(gelezen, g.wcfGelezen) << g.methode;
        EXPECT_TRUE(k.weigeringen.empty()) << g.methode;

        const Formuleuitkomst& model = k.regels.front().uitkomst;
        EXPECT_EQ(model.formule, eigenModel(resultaat).formule);
        EXPECT_EQ(model.alcoholVolume, resultaat.alcvolp);

        const bool ogGelezen = g.methode != EindSGEindBrix;
        const Formulevergelijking h
            = vergelijkHydrometer(ogGelezen ? metingen.wortSG : resultaat.wort.SG, metingen.bierSG);
        const Formulevergelijking b = vergelijkRefractometer(metingen.wortBrix, metingen.bierBrix, 1.02);
        const std::pair<Vergelijkrij, const Formuleuitkomst*> formules[] = {
            { R::Eenvoudig, &h.uitkomsten[0] },
            { R::Balling, &h.uitkomsten[1] },
            { R::TerrillKubisch, &b.uitkomsten[0] },
            { R::TerrillLineair, &b.uitkomsten[1] },
            { R::NovotnyLineair, &b.uitkomsten[2] },
            { R::NovotnyKwadratisch, &b.uitkomsten[3] },
        };
        for (const auto& [rij, verwacht] : formules) {
            const Formuleuitkomst* kreeg = regel(k, rij);
            if (!kreeg)
                continue;
            const bool hydrometer = rij == R::Eenvoudig || rij == R::Balling;
            const std::string label = verwacht->formule + (hydrometer && !ogGelezen ? ogUitModel : "");
            EXPECT_EQ(kreeg->formule, label) << g.methode;
            EXPECT_EQ(kreeg->afwijking, verwacht->afwijking) << g.methode;
            EXPECT_EQ(kreeg->alcoholVolume, verwacht->alcoholVolume) << g.methode << ' ' << label;
        }
    }
}

TEST(Kruiscontrole, WeigeringenInPlaatsVanRijen)
{
    const TBrouwresultaat resultaat = BerekenBrouwproces(standaardRecept(), standaardConstanten(), 1);
    // Final readings above the original ones: neither group can be formed.
    const Alcoholmetingen omgekeerd { 1.010, 1.050, 6.9, 12.8 };
    const Kruiscontrole k = vergelijkMetFormules(AlleVier, omgekeerd, resultaat, [] { return 1.04; });
    EXPECT_EQ(rijenVan(k), std::vector<Vergelijkrij> { R::Model });
    EXPECT_EQ(k.weigeringen, (std::vector<std::string> { "de eind-SG moet lager zijn dan de begin-SG",
                                 "de eind-Brix moet lager zijn dan de begin-Brix" }));

    // A WCF of 0 is refused, not divided by.
    const Kruiscontrole nul = vergelijkMetFormules(BeginBrixEindBrix, metingen, resultaat, [] { return 0.0; });
    EXPECT_EQ(nul.weigeringen, std::vector<std::string> { "de wortcorrectiefactor moet groter zijn dan 0" });
}

TEST(Kruiscontrole, GelezenMetingen)
{
    EXPECT_TRUE(leestMeting(BeginSGEindSG, Meting::wortSG));
    EXPECT_FALSE(leestMeting(BeginSGEindSG, Meting::bierBrix));
    EXPECT_FALSE(leestMeting(EindSGEindBrix, Meting::wortSG));
    EXPECT_TRUE(leestMeting(AlleVier, Meting::bierBrix)); // in its second step
    EXPECT_FALSE(leestMeting(BeginSGBeginBrix, Meting::bierSG));

    // A reading set by its name is read back by its name, and no other changes.
    Alcoholmetingen m;
    zetMeting(m, Meting::wortBrix, 11.5);
    EXPECT_EQ(kiesMeting(m, Meting::wortBrix), 11.5);
    EXPECT_EQ(m.wortSG + m.bierSG + m.bierBrix, 0);
}

TEST(Kruiscontrole, ZonderFitDeFormulesVoorWatGelezenIs)
{
    const auto wcf = [] { return 1.04; };
    constexpr std::array<bool, 4> alles { true, true, true, true };

    // FG above OG: the published formulas give a negative alcohol, the model no fit.
    const Alcoholmetingen sg { 1.000, 1.010, 0, 0 };
    const Kruiscontrole h = vergelijkZonderFit(BeginSGEindSG, sg, alles, wcf);
    EXPECT_EQ(rijenVan(h), (std::vector<Vergelijkrij> { R::Eenvoudig, R::Balling }));
    EXPECT_EQ(h.weigeringen, std::vector<std::string> { "het procesmodel heeft geen fit voor deze metingen" });
    EXPECT_EQ(regel(h, R::Eenvoudig)->alcoholVolume, (1.000 - 1.010) * 131.25);
    const double OE = platoASBC(1.000), AE = platoASBC(1.010);
    const double RE = 0.1808 * OE + 0.8192 * AE;
    EXPECT_NEAR(regel(h, R::Balling)->alcoholVolume, (OE - RE) / (2.0665 - 0.010665 * OE) * 1.010 / 0.794, 1e-12);
    EXPECT_LT(regel(h, R::Balling)->alcoholVolume, 0);

    // Final Brix above the original: the four correlations, Novotný's by hand.
    const Alcoholmetingen brix { 0, 0, 5, 6.9 };
    const Kruiscontrole r = vergelijkZonderFit(BeginBrixEindBrix, brix, alles, wcf);
    EXPECT_EQ(rijenVan(r), (std::vector<Vergelijkrij> { R::TerrillKubisch, R::TerrillLineair, R::NovotnyLineair,
                               R::NovotnyKwadratisch }));
    EXPECT_NEAR(regel(r, R::NovotnyLineair)->eindSG, 1 - 0.002349 * (5 / 1.04) + 0.006276 * (6.9 / 1.04), 1e-15);

    // Only what the click read before its fault: the four-reading method that
    // faults on the wort has no beer readings; "EindSG ,EindBrix" takes its OG from the fit.
    constexpr std::array<bool, 4> wort { true, false, true, false };
    EXPECT_TRUE(vergelijkZonderFit(AlleVier, metingen, wort, wcf).regels.empty());
    EXPECT_TRUE(vergelijkZonderFit(EindSGEindBrix, metingen, alles, wcf).regels.empty());
    // Other refusals of the formulas still say why.
    const Kruiscontrole nul = vergelijkZonderFit(BeginBrixEindBrix, brix, alles, [] { return 0.0; });
    EXPECT_EQ(nul.weigeringen, (std::vector<std::string> { "het procesmodel heeft geen fit voor deze metingen",
                                   "de wortcorrectiefactor moet groter zijn dan 0" }));
}

} // namespace
