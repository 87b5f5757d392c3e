#include "kruiscontrole.h"
#include "standaardinvoer.h"

#include <gtest/gtest.h>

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

} // namespace
