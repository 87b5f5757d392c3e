#include "infusie.h"

#include "rekenfout.h"
#include "testhulp.h"

#include <gtest/gtest.h>


namespace {

// Heat capacities relative to water (specific heat / 4.18).
constexpr double rm = 0.28708133971291866;   // malt
constexpr double rStaal = 0.11004784688995217; // "RVS /ijzer"

struct Stap {
    int materiaal;
    double Tstap, Mmout, Vwater, Vtoevoegen, Mpan, Tbeslag;
};

// First method, malt into the kettle of brewing water: the tun is heated with the
// water, so its temperature is the water's; 11 passes from Tpan = Tstap.
double moutInKetel(const Stap& s)
{
    double Tpan = s.Tstap;
    double Tw = 0;
    for (int i = 0; i < 11; ++i) {
        Tw = BerekenBrouwwaterTemperatuur(s.materiaal, s.Tstap, s.Mmout, s.Vwater, s.Vtoevoegen, s.Mpan,
                                          s.Tbeslag, Tpan);
        Tpan = Tw;
    }
    return Tw;
}

// Second method, brewing water into the kettle with the malt: the tun has the
// mash's temperature.
double waterInKetel(const Stap& s)
{
    return BerekenBrouwwaterTemperatuur(s.materiaal, s.Tstap, s.Mmout, s.Vwater, s.Vtoevoegen, s.Mpan,
                                        s.Tbeslag, s.Tbeslag);
}

// The page's defaults: 5 kg stainless tun, step 52 °C, no malt or water yet,
// mash 20 °C, 10 l to add.
const Stap standaard { 0, 52, 0, 0, 10, 5, 20 };

TEST(BrouwwaterTemperatuur, StandaardwaardenEersteMethode)
{
    // Nothing to heat but the tun, which is heated with the water: the water only
    // has to be at the step temperature.
    EXPECT_NEAR(moutInKetel(standaard), 52.0, 1e-12);
}

TEST(BrouwwaterTemperatuur, StandaardwaardenTweedeMethode)
{
    // Hand calculation: 52 + (52 − 20) · rStaal · 5 / 10 = 53.76…, shown as 53.76.
    EXPECT_NEAR(waterInKetel(standaard), 52 + 32 * rStaal * 5 / 10, 1e-12);
    EXPECT_NEAR(waterInKetel(standaard), 53.8, 0.05);
}

TEST(BrouwwaterTemperatuur, VijfKiloMout)
{
    const Stap s { 0, 65, 5, 0, 15, 5, 20 };
    // Closed form of the first method: (Tstap (A + V + P) − Tbeslag A) / (V + P).
    const double A = rm * 5, V = 15.0, P = rStaal * 5;
    const double gesloten = (65 * (A + V + P) - 20 * A) / (V + P);
    EXPECT_NEAR(gesloten, 69.2, 0.05);
    EXPECT_NEAR(moutInKetel(s), gesloten, 1e-12);
    // Hand calculation of the second method: (65 (A + V + P) − 20 A − 20 P) / V.
    EXPECT_NEAR(waterInKetel(s), (65 * (A + V + P) - 20 * A - 20 * P) / V, 1e-12);
    EXPECT_NEAR(waterInKetel(s), 71.0, 0.05);
}

// With only 1 l to add, a tun of 1 kg and everything else at 0 °C, the water must be
// at 1 + r for a step of 1 °C, r the tun's heat capacity relative to water.
TEST(BrouwwaterTemperatuur, MateriaalVanDePan)
{
    struct Geval {
        const char* naam;
        int materiaal;
        double r; // the table's ratio
    };
    const Geval gevallen[] = {
        { "RVS /ijzer", 0, 0.11004784688995217 }, { "Koper", 1, 0.09258373205741628 },
        { "Glas", 2, 0.19138755980861247 },       { "index 3 is staal", 3, 0.11004784688995217 },
        { "index -1 is staal", -1, 0.11004784688995217 },
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_NEAR(BerekenBrouwwaterTemperatuur(g.materiaal, 1, 0, 0, 1, 1, 0, 0), 1 + g.r, 1e-15);
    }
    // Malt likewise: 1 kg of it and no tun.
    EXPECT_NEAR(BerekenBrouwwaterTemperatuur(0, 1, 1, 0, 1, 0, 0, 0), 1 + rm, 1e-15);
}

// Whatever the inputs, the heat the added water gives off is the heat malt, water
// present and tun take up.
TEST(BrouwwaterTemperatuur, WarmtebalansKlopt)
{
    struct Geval {
        int materiaal;
        double Tstap, Mmout, Vwater, Vtoevoegen, Mpan, Tbeslag, Tpan;
    };
    const double rPan[] = { rStaal, 0.09258373205741628, 0.19138755980861247 };
    const Geval gevallen[] = {
        { 0, 65, 5, 0, 15, 5, 20, 20 },  { 1, 72, 4, 12, 3, 8, 63, 60 }, { 2, 45, 6, 0, 18, 2, 15, 18 },
        { 0, 78, 5.5, 20, 6, 12, 72, 72 }, { 1, 50, 0, 10, 2, 3, 55, 40 },
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << "materiaal " << g.materiaal << " Tstap " << g.Tstap);
        const double Tw = BerekenBrouwwaterTemperatuur(g.materiaal, g.Tstap, g.Mmout, g.Vwater, g.Vtoevoegen,
                                                       g.Mpan, g.Tbeslag, g.Tpan);
        const double rp = rPan[g.materiaal];
        const double opgenomen = (rm * g.Mmout + g.Vwater) * (g.Tstap - g.Tbeslag)
                                 + rp * g.Mpan * (g.Tstap - g.Tpan);
        const double afgegeven = g.Vtoevoegen * (Tw - g.Tstap);
        EXPECT_NEAR(afgegeven, opgenomen, 1e-10);
    }
}

TEST(BrouwwaterTemperatuur, GeenWaterToevoegenDeeltDoorNul)
{
    EXPECT_EQ(foutVan([] { BerekenBrouwwaterTemperatuur(0, 52, 0, 0, 0, 5, 20, 54); }),
              FoutSoort::DelingDoorNul);
    // Nothing to heat at all: 0/0.
    EXPECT_EQ(foutVan([] { BerekenBrouwwaterTemperatuur(0, 52, 0, 0, 0, 0, 20, 54); }),
              FoutSoort::OngeldigeBewerking);
    EXPECT_EQ(foutVan([] { BerekenBrouwwaterTemperatuur(0, 1e300, 1e10, 0, 1, 0, 0, 0); }),
              FoutSoort::Overloop);
}

} // namespace
