#include "destilleren.h"
#include "getaltekst.h"
#include "meethulp.h"
#include "oplossing.h"
#include "standaardinvoer.h"
#include "testhulp.h"

#include <gtest/gtest.h>

namespace {

constexpr double bierMonster = 120; // ml or g of beer distilled
constexpr double destillaatMonster = 90; // ml or g of distillate collected

struct Geval {
    const char* naam;
    bool bierGewicht, destillaatGewicht, refractometer;
};

TEST(Destilleren, AflezingVanEenBekendMoutgewichtGeeftHetTerug)
{
    const Geval gevallen[] = {
        { "volumes, hydrometer", false, false, false },
        { "volumes, refractometer", false, false, true },
        { "gewichten, hydrometer", true, true, false },
        { "gewichten, refractometer", true, true, true },
        { "bier gewicht, destillaat volume, hydrometer", true, false, false },
        { "bier volume, destillaat gewicht, refractometer", false, true, true },
    };
    const TBrouwconstanten c = standaardConstanten();
    for (const Geval& g : gevallen) {
        // The distillate of a batch with 1400 g malt: by weight its volume needs
        // its own SG, settled here by repeated substitution.
        TRecept echt = standaardRecept();
        echt.moutgewicht = 1400;
        const TBrouwresultaat r = BerekenBrouwproces(echt, c, glycerolGisting);
        const double Vb = g.bierGewicht ? bierMonster / (dichtheidWater * r.bier.SG) : bierMonster;
        TOplossingswaarden d;
        double Sd = 1;
        for (int i = 0; i < 30; ++i) {
            const double Vd = g.destillaatGewicht ? destillaatMonster / (dichtheidWater * Sd) : destillaatMonster;
            d = BerekenOplossing(r.volume_nb * 1000 * Vd / Vb, 0, 0, r.ethanol_destillaat, 0);
            Sd = d.SG;
        }
        Destillatiemeting m;
        m.bier = bierMonster;
        m.bierAlsGewicht = g.bierGewicht;
        m.destillaat = destillaatMonster;
        m.destillaatAlsGewicht = g.destillaatGewicht;
        m.viaRefractometer = g.refractometer;
        m.aflezing = g.refractometer ? d.Brix : d.SG;

        const Destillatiemethode uit = berekenDestillatie(m, standaardRecept(), c, glycerolGisting);
        verwachtVelden(uit.werk.recept, echt, 1e-9, g.naam);
        EXPECT_TRUE(bitGelijk(uit.werk.constanten, c)) << g.naam;
        EXPECT_TRUE(
            bitGelijk(uit.werk.resultaat, BerekenBrouwproces(uit.werk.recept, uit.werk.constanten, glycerolGisting)));
        // The other instrument as the model shows it: SG × 1000, or Brix.
        if (g.refractometer)
            EXPECT_NEAR(uit.andereAflezing, d.SG * 1000, 1e-9) << g.naam;
        else
            EXPECT_NEAR(uit.andereAflezing, d.Brix, 1e-9) << g.naam;
        ASSERT_EQ(uit.meldingen.size(), 1u);
        EXPECT_EQ(
            uit.meldingen[0].tekst, aangepast + "\rmoutgewicht per 10L bier: " + getal(uit.werk.recept.moutgewicht))
            << g.naam;
    }
}

TEST(Destilleren, ElkeBuitenrondeBegintBijHetVenster)
{
    // By volume and via the hydrometer the SGs change nothing: every one of the
    // 6 outer passes repeats the same 9 inner passes from the window's malt weight.
    const TRecept venster = standaardRecept();
    const TBrouwconstanten c = standaardConstanten();
    Destillatiemeting m;
    m.bier = 100;
    m.destillaat = 80;
    m.aflezing = 0.99;
    const double f = 80.0 / 100;
    double mout = venster.moutgewicht;
    for (int i = 0; i < 9; ++i) {
        TRecept r = venster;
        r.moutgewicht = mout;
        const TBrouwresultaat p = BerekenBrouwproces(r, c, glycerolGisting);
        const double Sm = BerekenOplossing(p.volume_nb * 1000 * f, 0, 0, p.ethanol_destillaat, 0).SG;
        mout = mout * (1 - 0.99) / (1 - Sm);
    }
    const Destillatiemethode uit = berekenDestillatie(m, venster, c, glycerolGisting);
    EXPECT_EQ(uit.werk.recept.moutgewicht, mout);
}

TEST(Destilleren, Fouten)
{
    const TRecept venster = standaardRecept();
    const TBrouwconstanten c = standaardConstanten();
    // No beer: the volume ratio of the first pass divides by zero, before any process run.
    for (const bool gewicht : { false, true }) {
        Destillatiemeting m;
        m.bier = 0;
        m.bierAlsGewicht = gewicht;
        m.destillaat = 100;
        m.aflezing = 0.99;
        EXPECT_EQ(foutVan([&] { beginDestillatie(m); }), FoutSoort::DelingDoorNul) << gewicht;
    }
    // No distillate: the model's distillate has volume 0, its first quotient is 0 / 0.
    Destillatiemeting m;
    m.bier = 100;
    m.destillaat = 0;
    m.aflezing = 0.99;
    Destillatie d = beginDestillatie(m);
    Procesrecords werk { {}, {}, {} };
    EXPECT_EQ(foutVan([&] { destilleer(d, werk, venster, c, glycerolGisting); }), FoutSoort::OngeldigeBewerking);
    // The windows' records were copied and run once; the malt weight is unchanged.
    EXPECT_TRUE(bitGelijk(werk.recept, venster));
    EXPECT_TRUE(bitGelijk(werk.constanten, c));
    EXPECT_TRUE(bitGelijk(werk.resultaat, BerekenBrouwproces(venster, c, glycerolGisting)));
}

} // namespace
