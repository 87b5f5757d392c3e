#include "infusie.h"
#include "infusiestap.h"
#include "opname.h"
#include "testhulp.h"

#include <gtest/gtest.h>

namespace {

// The page's defaults: a 5 kg tun at 54 °C, a step of 52 °C, no malt, no water
// present, mash at 20 °C, 10 L to add, stainless steel.
Infusiestap standaardStap(Opwarmmethode methode = Opwarmmethode::MoutToevoegen)
{
    Infusiestap s;
    s.Mpan = 5;
    s.Tstap = 52;
    s.Mmout = 0;
    s.Vwater = 0;
    s.Vtoevoegen = 10;
    s.Tbeslag = 20;
    s.Tpan = 54;
    s.methode = methode;
    return s;
}

double water(const Infusiestap& s, double Vtoevoegen, double Tpan)
{
    return BerekenBrouwwaterTemperatuur(s.Materiaal, s.Tstap, s.Mmout, s.Vwater, Vtoevoegen, s.Mpan, s.Tbeslag, Tpan);
}

TEST(Infusiestap, PanMetHetWaterOpgewarmd)
{
    // The tun takes the water's temperature: 11 passes, each shown.
    const Infusiestap s = standaardStap();
    Opname opname;
    const Infusieuitkomst uit = berekenInfusiestap(s, opname.schrijver());
    ASSERT_EQ(opname.rijen.size(), 11u);
    double Tpan = s.Tstap;
    for (const Geschreven& g : opname.rijen) {
        Tpan = water(s, s.Vtoevoegen, Tpan);
        EXPECT_EQ(g.veld, "TbrouwketelEdit");
        EXPECT_EQ(g.waarde, Tpan);
        EXPECT_EQ(g.breedte, 2);
        EXPECT_EQ(g.decimalen, 2);
    }
    EXPECT_EQ(uit.Tw, Tpan);
    // Without malt or water present the water only has to be at the step's temperature.
    EXPECT_NEAR(uit.Tw, 52, 1e-12);
    EXPECT_TRUE(uit.meldingen.empty());
}

TEST(Infusiestap, PanMetHetBeslag)
{
    // The tun holds the mash at 20 °C: shown once, then one balance, about 53.8 °C.
    const Infusiestap s = standaardStap(Opwarmmethode::WaterToevoegen);
    Opname opname;
    const Infusieuitkomst uit = berekenInfusiestap(s, opname.schrijver());
    ASSERT_EQ(opname.rijen.size(), 1u);
    EXPECT_EQ(opname.rijen[0].veld, "TbrouwketelEdit");
    EXPECT_EQ(opname.rijen[0].waarde, 20);
    EXPECT_EQ(uit.Tw, water(s, 10, 20));
    EXPECT_NEAR(uit.Tw, 53.76, 0.01); // (52 × 10.55 − 20 × 0.55) / 10, 0.55 = 5 kg × 0.46 / 4.18
}

TEST(Infusiestap, VijfKiloMout)
{
    // 5 kg malt at 20 °C, 15 L to add, a 5 kg steel tun, a step of 65 °C. With
    // the tun heated along the passes reach the closed solution
    // (Tstap (A + V + P) − Tbeslag A) / (V + P), A = rm Mmout, P = rp Mpan.
    Infusiestap s = standaardStap();
    s.Mmout = 5;
    s.Vtoevoegen = 15;
    s.Tstap = 65;
    const double A = 1.2 / 4.18 * 5, P = 0.46 / 4.18 * 5, V = 15;
    Opname opname;
    EXPECT_NEAR(berekenInfusiestap(s, opname.schrijver()).Tw, (65 * (A + V + P) - 20 * A) / (V + P), 1e-9);
    EXPECT_NEAR(opname.rijen.back().waarde, 69.2, 0.05);

    s.methode = Opwarmmethode::WaterToevoegen;
    EXPECT_NEAR(berekenInfusiestap(s, opname.schrijver()).Tw, 71.0, 0.05);
}

TEST(Infusiestap, KokendWater)
{
    // Boiling water to bring 5 kg of malt at 20 °C in a 5 kg steel tun to 65 °C.
    Infusiestap s = standaardStap(Opwarmmethode::WaterToevoegen);
    s.kokendWater = true;
    s.Mmout = 5;
    s.Tstap = 65;
    Opname opname;
    const Infusieuitkomst uit = berekenInfusiestap(s, opname.schrijver());
    EXPECT_EQ(opname.velden(),
        (std::vector<std::string> { "TbrouwketelEdit", "VbrouwEdit", "TbrouwketelEdit", "TbrouwwaterEdit" }));

    // Starting from 0.1 L per kg of malt, 11 passes.
    double V = 0.1 * 5, Tw = 0;
    for (int i = 0; i < 11; ++i) {
        Tw = water(s, V, 20);
        V = (Tw - 65) * V / (100 - 65);
    }
    EXPECT_EQ(opname.van("VbrouwEdit").waarde, V);
    EXPECT_EQ(opname.van("TbrouwwaterEdit").waarde, Tw);
    EXPECT_EQ(uit.Tw, Tw);
    EXPECT_EQ(opname.rijen[2].waarde, 20);
    // The amount that reaches the step after the first pass, and water at 100 °C.
    EXPECT_NEAR(V, (65 - 20) * (1.2 / 4.18 * 5 + 0.46 / 4.18 * 5) / (100 - 65), 1e-12);
    EXPECT_NEAR(Tw, 100, 1e-9);
    EXPECT_TRUE(uit.meldingen.empty());
}

TEST(Infusiestap, KokendWaterZonderMoutBegintBijEenLiter)
{
    Infusiestap s = standaardStap(Opwarmmethode::WaterToevoegen);
    s.kokendWater = true;
    Opname opname;
    berekenInfusiestap(s, opname.schrijver());
    const double Tw = water(s, 1, 20); // the first pass, from 1 L
    EXPECT_NEAR(opname.van("VbrouwEdit").waarde, (Tw - 52) * 1 / (100 - 52), 1e-12);
}

TEST(Infusiestap, VolgendeStapNietWarmer)
{
    // Only the message; the water temperature is that of the volume typed.
    Infusiestap s = standaardStap(Opwarmmethode::WaterToevoegen);
    s.kokendWater = true;
    s.Tstap = 20;
    Opname opname;
    const Infusieuitkomst uit = berekenInfusiestap(s, opname.schrijver());
    EXPECT_EQ(opname.velden(), std::vector<std::string> { "TbrouwketelEdit" });
    EXPECT_EQ(uit.Tw, water(s, 10, 20));
    EXPECT_EQ(uit.meldingen,
        (Meldingen { { Meldingsoort::Informatie,
            "de temperatuur van de volgende stap kan niet lager zijn dan de huidige stap" } }));
}

TEST(Infusiestap, Fouten)
{
    struct Geval {
        const char* naam;
        Infusiestap stap;
        FoutSoort fout;
        std::size_t geschreven;
    };
    // 1 kg of malt, so that the balance's numerator is not 0 as well.
    Infusiestap geenWater = standaardStap();
    geenWater.Vtoevoegen = 0;
    geenWater.Mmout = 1;
    Infusiestap geenWaterBijBeslag = standaardStap(Opwarmmethode::WaterToevoegen);
    geenWaterBijBeslag.Vtoevoegen = 0;
    geenWaterBijBeslag.Mmout = 1;
    Infusiestap kookpunt = standaardStap(Opwarmmethode::WaterToevoegen);
    kookpunt.kokendWater = true;
    kookpunt.Tstap = 100;
    const Geval gevallen[] = {
        // No water to add: the balance divides by 0 at the first pass.
        { "geen water, pan met water opgewarmd", geenWater, FoutSoort::DelingDoorNul, 0 },
        // The tun's temperature is shown before the balance.
        { "geen water, pan met beslag", geenWaterBijBeslag, FoutSoort::DelingDoorNul, 1 },
        // Boiling water for a step of 100 °C.
        { "stap op het kookpunt", kookpunt, FoutSoort::DelingDoorNul, 1 },
    };
    for (const Geval& g : gevallen) {
        Opname opname;
        EXPECT_EQ(foutVan([&] { berekenInfusiestap(g.stap, opname.schrijver()); }), g.fout) << g.naam;
        EXPECT_EQ(opname.rijen.size(), g.geschreven) << g.naam;
    }
}

} // namespace
