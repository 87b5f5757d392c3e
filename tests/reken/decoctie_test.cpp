#include "decoctie.h"
#include "testhulp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// 5 kg malt in 15 l of water (3 l/kg) at 50 °C, in a 5 kg stainless steel tun,
// boiled at 100 °C, to a rest of 65 °C.
DecoctieInvoer eenStap()
{
    DecoctieInvoer in;
    in.moutKg = 5;
    in.waterL = 15;
    in.beslagTemperatuur = 50;
    in.panMateriaal = 0;
    in.panKg = 5;
    in.kookTemperatuur = 100;
    in.rusten = { 65 };
    in.aantalRusten = 1;
    return in;
}

TEST(Decoctie, EenStapTegenHandberekening)
{
    // Heat capacities in kg of water, all over 4.18: malt 5 × 1.2 = 6, water
    // 15 × 4.18 = 62.7, tun 5 × 0.46 = 2.3; mash and tun together 71, the mash
    // without its tun 68.7.
    // The pulled share s of the mash, boiled and returned, brings all to 65 °C:
    //   s × 68.7 × (100 − 65) = (71 − s × 68.7) × (65 − 50)
    //   s = 71 × 15 / (68.7 × 50) = 21.3 / 68.7 = 0.310044
    // Mash volume: 15 l + 5 kg × 0.651985 l/kg = 18.259924 l; pulled
    // 0.310044 × 18.259924 = 5.6614 l with 1.5502 kg malt and 4.6507 l water.
    const DecoctieSchema s = berekenDecoctie(eenStap());
    ASSERT_EQ(s.weigering, "");
    ASSERT_EQ(s.aantalStappen, 1);
    const DecoctieStap& stap = s.stappen[0];
    EXPECT_NEAR(stap.aandeel, 21.3 / 68.7, 1e-14);
    EXPECT_NEAR(aandeelProcent(stap), 31.0044, 1e-4); // as the page shows the share
    EXPECT_NEAR(s.beslagLiter, 18.259924, 1e-6);
    EXPECT_NEAR(stap.liter, 5.6614, 1e-4);
    EXPECT_NEAR(stap.moutKg, 1.5502, 1e-4);
    EXPECT_NEAR(stap.waterL, 4.6507, 1e-4);
    EXPECT_EQ(stap.vanTemperatuur, 50);
    EXPECT_EQ(stap.naarTemperatuur, 65);
}

TEST(Decoctie, TweeStappenBeginnenWaarDeVorigeEindigde)
{
    DecoctieInvoer in = eenStap();
    in.rusten = { 65, 72 };
    in.aantalRusten = 2;
    const DecoctieSchema s = berekenDecoctie(in);
    ASSERT_EQ(s.weigering, "");
    ASSERT_EQ(s.aantalStappen, 2);
    // Step 1 as in the single step. Step 2 starts with everything at 65 °C:
    //   s = 71 × (72 − 65) / (68.7 × (100 − 65)) = 71 × 0.2 / 68.7 = 0.206696,
    //   18.259924 × 0.206696 = 3.7742 l.
    EXPECT_NEAR(s.stappen[0].aandeel, 21.3 / 68.7, 1e-14);
    EXPECT_EQ(s.stappen[1].vanTemperatuur, 65);
    EXPECT_EQ(s.stappen[1].naarTemperatuur, 72);
    EXPECT_NEAR(s.stappen[1].aandeel, 14.2 / 68.7, 1e-14);
    EXPECT_NEAR(s.stappen[1].liter, 3.7742, 1e-4);
}

TEST(Decoctie, DikDeelEnVerlies)
{
    struct Geval {
        const char* naam;
        std::optional<double> waterPerKg;
        double verlies;
        double moutKg, liter; // hand calculation below
    };
    // Heat capacity to pull: 71 × 15 / 50 / 4.18 = 5.095694 kg of water.
    // Thick, 2 l/kg: malt 5.095694 / (1.2 / 4.18 + 2) = 2.228033 kg, volume
    //   2.228033 × (2 + 0.651985) = 5.908711 l.
    // 10 % loss: 5.095694 / 0.9 = 5.661882 kg of water; at the mash's 3 l/kg
    //   malt 5.661882 / (1.2 / 4.18 + 3) = 1.722465 kg, 1.722465 × 3.651985 = 6.290415 l.
    const Geval gevallen[] = {
        { "dik deel 2 l/kg", 2.0, 0, 2.228033, 5.908711 },
        { "10 % verlies", std::nullopt, 0.1, 1.722465, 6.290415 },
        { "dikte van het beslag zelf", 3.0, 0, 1.550218, 5.661374 },
    };
    for (const Geval& g : gevallen) {
        DecoctieInvoer in = eenStap();
        in.waterPerKgDecoctie = g.waterPerKg;
        in.verliesfractie = g.verlies;
        const DecoctieSchema s = berekenDecoctie(in);
        ASSERT_EQ(s.weigering, "") << g.naam;
        EXPECT_NEAR(s.stappen[0].moutKg, g.moutKg, 1e-6) << g.naam;
        EXPECT_NEAR(s.stappen[0].liter, g.liter, 1e-6) << g.naam;
        EXPECT_NEAR(s.stappen[0].aandeel, g.liter / 18.259924, 1e-6) << g.naam;
        if (g.waterPerKg) {
            EXPECT_NEAR(s.stappen[0].waterL, s.stappen[0].moutKg * *g.waterPerKg, 1e-12) << g.naam;
        }
    }
}

// Mixing the returned part with the rest, the way a thermometer sees it: the
// pulled malt and water at the boiling temperature (less the lost share of their
// heat above the rest), the remaining mash and the tun at the rest, all to one
// temperature. Written from the specific heats, not from the code's ratios.
double mengtemperatuur(const DecoctieInvoer& in, const DecoctieStap& stap)
{
    const double pan[] = { 0.46, 0.387, 0.8 };
    const double cMout = 1.2, cWater = 4.18, cPan = pan[in.panMateriaal]; // kJ/(kg·K)
    const double Tk = in.kookTemperatuur, T = stap.vanTemperatuur;
    const double Tterug = T + (1 - in.verliesfractie) * (Tk - T);
    const double getrokken = cMout * stap.moutKg + cWater * stap.waterL;
    const double rest = cMout * (in.moutKg - stap.moutKg) + cWater * (in.waterL - stap.waterL) + cPan * in.panKg;
    return (getrokken * Tterug + rest * T) / (getrokken + rest);
}

TEST(Decoctie, HetTeruggestorteDeelBrengtAllesOpDeRust)
{
    struct Geval {
        const char* naam;
        int materiaal;
        double panKg, kook;
        std::optional<double> waterPerKg;
        double verlies;
    };
    const Geval gevallen[] = {
        { "RVS", 0, 5, 100, std::nullopt, 0 },
        { "koper", 1, 8, 100, std::nullopt, 0 },
        { "glas, op hoogte", 2, 3, 95, std::nullopt, 0 },
        { "zonder kuip", 0, 0, 100, std::nullopt, 0 },
        { "dik deel met verlies", 0, 5, 100, 1.8, 0.15 },
    };
    for (const Geval& g : gevallen) {
        DecoctieInvoer in = eenStap();
        in.beslagTemperatuur = 35;
        in.rusten = { 50, 63, 72, 78 };
        in.aantalRusten = 4;
        in.panMateriaal = g.materiaal;
        in.panKg = g.panKg;
        in.kookTemperatuur = g.kook;
        in.waterPerKgDecoctie = g.waterPerKg;
        in.verliesfractie = g.verlies;
        const DecoctieSchema s = berekenDecoctie(in);
        ASSERT_EQ(s.weigering, "") << g.naam;
        ASSERT_EQ(s.aantalStappen, 4) << g.naam;
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(mengtemperatuur(in, s.stappen[i]), in.rusten[i], 1e-10) << g.naam << ", stap " << i + 1;
    }
}

TEST(Decoctie, Weigeringen)
{
    struct Geval {
        const char* naam;
        void (*zet)(DecoctieInvoer&);
        const char* reden;
    };
    const Geval gevallen[] = {
        { "geen mout", [](DecoctieInvoer& in) { in.moutKg = 0; },
          "het gewicht van de mout moet groter zijn dan 0 kg" },
        { "negatief water", [](DecoctieInvoer& in) { in.waterL = -1; },
          "het volume water in het beslag moet groter zijn dan 0 liter" },
        { "negatieve kuip", [](DecoctieInvoer& in) { in.panKg = -0.5; },
          "het gewicht van de beslagkuip kan niet negatief zijn" },
        { "geen rust", [](DecoctieInvoer& in) { in.aantalRusten = 0; }, "geef 1 tot 4 rusten op" },
        { "vijf rusten", [](DecoctieInvoer& in) { in.aantalRusten = 5; }, "geef 1 tot 4 rusten op" },
        { "alle warmte kwijt", [](DecoctieInvoer& in) { in.verliesfractie = 1; },
          "de verliesfractie moet tussen 0 en 1 liggen (0 is geen verlies)" },
        { "negatief verlies", [](DecoctieInvoer& in) { in.verliesfractie = -0.1; },
          "de verliesfractie moet tussen 0 en 1 liggen (0 is geen verlies)" },
        { "droog getrokken deel", [](DecoctieInvoer& in) { in.waterPerKgDecoctie = 0.0; },
          "het getrokken deel moet water bevatten: meer dan 0 liter per kg mout" },
        { "dunner dan het beslag", [](DecoctieInvoer& in) { in.waterPerKgDecoctie = 3.5; },
          "het getrokken deel (3.50 l/kg) kan niet dunner zijn dan het beslag (3.00 l/kg)" },
        { "rust gelijk aan het beslag", [](DecoctieInvoer& in) { in.rusten = { 50 }; },
          "rust 1 (50.0 °C) moet hoger liggen dan de temperatuur ervoor (50.0 °C)" },
        { "rusten niet oplopend",
          [](DecoctieInvoer& in) {
              in.rusten = { 65, 62 };
              in.aantalRusten = 2;
          },
          "rust 2 (62.0 °C) moet hoger liggen dan de temperatuur ervoor (65.0 °C)" },
        { "rust boven het kookpunt op hoogte",
          [](DecoctieInvoer& in) {
              in.kookTemperatuur = 95;
              in.rusten = { 65, 96.5 };
              in.aantalRusten = 2;
          },
          "rust 2 (96.5 °C) moet lager liggen dan de kooktemperatuur (95.0 °C)" },
        // At the boiling temperature the whole mash would boil: refused like above it.
        { "rust op de kooktemperatuur",
          [](DecoctieInvoer& in) {
              in.panKg = 0;
              in.rusten = { 100 };
          },
          "rust 1 (100.0 °C) moet lager liggen dan de kooktemperatuur (100.0 °C)" },
        // 50 to 95 °C with a 20 kg glass tun: heat capacity 71 + 20 × 0.8 − 5 × 0.46
        // = 84.7 (over 4.18), share 84.7 × 45 / (68.7 × 50) = 1.1096 of the mash:
        // 5.548 kg malt, 20.26 l of mash.
        { "meer beslag dan er is",
          [](DecoctieInvoer& in) {
              in.panMateriaal = 2;
              in.panKg = 20;
              in.rusten = { 95 };
          },
          "voor rust 1 (95.0 °C) moeten 20.26 liter beslag met 5.55 kg mout worden getrokken, meer dan er "
          "is (5.00 kg mout in 18.26 liter beslag)" },
        // A thick part runs out of malt sooner: at 1 l/kg the 63 °C rest of a
        // 35 °C mash pulls 71 × 28 / 65 / (1.2 + 4.18) = 5.6849 kg of malt in
        // 5.6849 × (1 + 0.651985) = 9.39 l of mash.
        { "dik deel, mout op",
          [](DecoctieInvoer& in) {
              in.beslagTemperatuur = 35;
              in.rusten = { 63 };
              in.waterPerKgDecoctie = 1.0;
          },
          "voor rust 1 (63.0 °C) moeten 9.39 liter beslag met 5.68 kg mout worden getrokken, meer dan er "
          "is (5.00 kg mout in 18.26 liter beslag)" },
    };
    for (const Geval& g : gevallen) {
        DecoctieInvoer in = eenStap();
        g.zet(in);
        const DecoctieSchema s = berekenDecoctie(in);
        EXPECT_EQ(s.weigering, g.reden) << g.naam;
        EXPECT_EQ(s.aantalStappen, 0) << g.naam;
    }
}

TEST(Decoctie, OverloopIsRekenfout)
{
    DecoctieInvoer in = eenStap();
    in.moutKg = std::numeric_limits<double>::max();
    in.waterL = std::numeric_limits<double>::max();
    EXPECT_EQ(foutVan([&] { berekenDecoctie(in); }), FoutSoort::Overloop);
}

} // namespace
