#include "eiwitbepaling.h"
#include "oplossing.h"
#include "standaardinvoer.h"
#include "testhulp.h"

#include <gtest/gtest.h>

namespace {

TEST(Eiwitbepaling, AflezingenVanBekendeMassasGevenZeTerug)
{
    const Suikereiwit bekend[] = { { 1200, 40 }, { 800, 15 }, { 1500, 90 } }; // g in 10 L
    for (const Suikereiwit& se : bekend) {
        const TOplossingswaarden o = BerekenOplossing(10000, se.suiker, se.eiwit, 0, 0);
        const Suikereiwit kreeg = bepaalSuikerEnEiwit(o.SG, o.Brix);
        EXPECT_NEAR(kreeg.suiker, se.suiker, 1e-6);
        EXPECT_NEAR(kreeg.eiwit, se.eiwit, 1e-6);
        EXPECT_EQ(brixCorrectiefactor(se), o.Brix / o.Plato);
    }
}

TEST(Eiwitbepaling, DeFactorenMetHunTekstEnVraag)
{
    // Defaults extraheerbaar 0.75 and msrend 0.9: the wort factor is
    // 0.675 × 40 / 1200 = 0.0225; the boil factor with 150 g extra sugar and a
    // wort factor of 0.03 is 40 / ((1050 / 0.675) × 0.03) = 6/7.
    const TBrouwconstanten c = standaardConstanten();
    const Suikereiwit se { 1200, 40 };

    const Eiwitfactor wort = bepaalEiwitfactorWort(c, se);
    EXPECT_NEAR(wort.waarde, 0.0225, 1e-16);
    ASSERT_EQ(wort.meldingen.size(), 1u);
    EXPECT_EQ(wort.meldingen[0].soort, Meldingsoort::Informatie);
    EXPECT_EQ(wort.meldingen[0].tekst, "De volgende parameters zijn aangepast\reiwitfactorwort\r0.0225");
    EXPECT_EQ(wort.vraag, "wilt u de brouwconstanten aanpassen met de berekende eiwitfactorwort? (aanbevolen)");
    EXPECT_EQ(wort.constante, &TBrouwconstanten::eiwitfactorwort);

    const Eiwitfactor koken = bepaalEiwitfactorKoken(c, 150, se, 0.03);
    EXPECT_NEAR(koken.waarde, 6.0 / 7, 1e-15);
    ASSERT_EQ(koken.meldingen.size(), 1u);
    EXPECT_EQ(koken.meldingen[0].tekst, "De volgende parameters zijn aangepast\reiwitfactorkoken\r0.8571");
    EXPECT_EQ(koken.vraag, "wilt u de brouwconstanten aanpassen met de berekende eiwitfactorkoken? (aanbevolen)");
    EXPECT_EQ(koken.constante, &TBrouwconstanten::eiwitfactorwortkoken);
}

TEST(Eiwitbepaling, StandaardAflezingen)
{
    // SG 1050 and Brix 12.8 with the default constants: about 1.2 kg sugar and
    // some tens of grams of protein in 10 L, Brix a little above Plato, a wort
    // protein factor of about 0.04.
    const Eiwitbepaling e = bepaalEiwit(eiwitfactorWortItem, 1.05, 12.8, standaardConstanten(), 0, 0);
    EXPECT_GT(e.se.suiker, 1100);
    EXPECT_LT(e.se.suiker, 1300);
    EXPECT_GT(e.se.eiwit, 10);
    EXPECT_LT(e.se.eiwit, 100);
    EXPECT_GT(e.brixcorrectie, 1);
    EXPECT_LT(e.brixcorrectie, 1.1);
    EXPECT_NEAR(e.factor.waarde, 0.675 * e.se.eiwit / e.se.suiker, 1e-15);
    EXPECT_GT(e.factor.waarde, 0.03);
    EXPECT_LT(e.factor.waarde, 0.05);
    // The second item takes the wort factor given to it.
    const Eiwitbepaling k = bepaalEiwit(eiwitfactorKokenItem, 1.05, 12.8, standaardConstanten(), 0, e.factor.waarde);
    EXPECT_NEAR(k.factor.waarde, 1, 1e-12); // the same wort: all its protein kept
}

TEST(Eiwitbepaling, Fouten)
{
    const TBrouwconstanten c = standaardConstanten();
    EXPECT_EQ(foutVan([&] { bepaalEiwitfactorWort(c, { 0, 40 }); }), FoutSoort::DelingDoorNul);
    EXPECT_EQ(foutVan([&] { bepaalEiwitfactorKoken(c, 0, { 1200, 40 }, 0); }), FoutSoort::DelingDoorNul);
    EXPECT_EQ(foutVan([&] { bepaalEiwitfactorKoken(c, 1200, { 1200, 40 }, 0.03); }), FoutSoort::DelingDoorNul);
}

} // namespace
