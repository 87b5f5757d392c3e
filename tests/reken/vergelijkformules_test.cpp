#include "vergelijkformules.h"
#include "standaardinvoer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Correlatie = double (*)(double, double, double);

TEST(Vergelijkformules, AsbcKubisch)
{
    // Hand calculation: −616.868 + 1111.14 × 1.05 − 630.272 × 1.1025 + 135.997 × 1.157625
    //   = −616.868 + 1166.697 − 694.874880 + 157.433527 = 12.387647.
    EXPECT_NEAR(platoASBC(1.050), 12.387647, 1e-6);
    // At water the cubic's coefficients leave −616.868 + 1111.14 − 630.272 + 135.997.
    EXPECT_NEAR(platoASBC(1.000), -0.003, 1e-12);
}

TEST(Vergelijkformules, HydrometerformulesTegenHandberekening)
{
    // (1.050 − 1.010) × 131.25 = 5.25.
    EXPECT_NEAR(alcoholEenvoudig(1.050, 1.010), 5.25, 1e-12);

    // Balling: OE = 12.387647 °P (above), AE = P(1.010) = 2.560778 °P;
    //   RE = 0.1808 × 12.387647 + 0.8192 × 2.560778 = 2.239687 + 2.097789 = 4.337476;
    //   ABW = (12.387647 − 4.337476) / (2.0665 − 0.010665 × 12.387647) = 8.050171 / 1.934385 = 4.161616;
    //   ABV = 4.161616 × 1.010 / 0.794 = 5.293744.
    const Balling b = balling(platoASBC(1.050), platoASBC(1.010), 1.010);
    EXPECT_NEAR(platoASBC(1.010), 2.560778, 1e-6);
    EXPECT_NEAR(b.werkelijkExtract, 4.337476, 1e-6);
    EXPECT_NEAR(b.alcoholGewicht, 4.161616, 1e-6);
    EXPECT_NEAR(b.alcoholVolume, 5.293744, 1e-6);

    const Formulevergelijking v = vergelijkHydrometer(1.050, 1.010);
    ASSERT_EQ(v.weigering, "");
    ASSERT_EQ(v.uitkomsten.size(), 2u);
    EXPECT_EQ(v.uitkomsten[0].formule, "(OG − FG) × 131.25");
    EXPECT_EQ(v.uitkomsten[0].alcoholVolume, alcoholEenvoudig(1.050, 1.010));
    EXPECT_EQ(v.uitkomsten[1].formule, "Balling (werkelijk extract)");
    EXPECT_EQ(v.uitkomsten[1].alcoholVolume, b.alcoholVolume);
    for (const Formuleuitkomst& u : v.uitkomsten) {
        EXPECT_EQ(u.eindSG, 1.010) << u.formule;
        EXPECT_NE(u.afwijking, "") << u.formule;
    }
}

TEST(Vergelijkformules, TerrillKubischGepubliceerdVoorbeeld)
{
    // Terrill's online calculator for 12.9 °Bx original and 6.4 °Bx final, WCF
    // 1.04: "Original Gravity: 1.0501 (12.4°P) / Estimated Final Gravity: 1.0118
    // (3.01°P) / Alcohol by Volume: 4.9% (4% ABW)", quoted in "Anyone else use Sean
    // Terril's refractometer calculator?", forum.homebrewersassociation.org/t/9961.
    // The ABV there comes from another formula than Balling's; FG, both extracts
    // and the ABW are checked.
    const double FG = eindSGTerrillKubisch(12.9, 6.4, gebruikelijkeWcf);
    EXPECT_NEAR(FG, 1.0118, 0.00005);
    EXPECT_NEAR(platoASBC(FG), 3.01, 0.005);
    EXPECT_NEAR(12.9 / gebruikelijkeWcf, 12.4, 0.05);
    EXPECT_NEAR(balling(12.9 / gebruikelijkeWcf, platoASBC(FG), FG).alcoholGewicht, 4.0, 0.05);
}

TEST(Vergelijkformules, CorrelatiesTegenHandberekening)
{
    struct Geval {
        const char* naam;
        Correlatie eindSG;
        double verwacht;
    };
    // oe = 13, f = 6.5 (no WCF):
    const Geval gevallen[] = {
        // 1 − 0.0044993 × 13 + 0.000275806 × 169 − 0.00000727999 × 2197 + 0.0117741 × 6.5
        //   − 0.00127169 × 42.25 + 0.0000632929 × 274.625
        //   = 1 − 0.0584909 + 0.046611214 − 0.01599413803 + 0.07653165 − 0.0537289025 + 0.0173818126625
        { "Terrill kubisch", eindSGTerrillKubisch, 1.0123107361325 },
        // 1 − 0.000856829 × 13 + 0.00349412 × 6.5 = 1 − 0.011138777 + 0.02271178
        { "Terrill lineair", eindSGTerrillLineair, 1.011573003 },
        // 1 − 0.002349 × 13 + 0.006276 × 6.5 = 1 − 0.030537 + 0.040794
        { "Novotny lineair", eindSGNovotnyLineair, 1.010257 },
        // 1 + 0.00225615 − 0.002736955 + 0.00123201 − 0.031473 + 0.0404235
        { "Novotny kwadratisch", eindSGNovotnyKwadratisch, 1.009701705 },
    };
    for (const Geval& g : gevallen)
        EXPECT_NEAR(g.eindSG(13, 6.5, geenWcf), g.verwacht, 1e-12) << g.naam;
}

TEST(Vergelijkformules, WcfDeeltBeideAflezingen)
{
    const Correlatie correlaties[]
        = { eindSGTerrillKubisch, eindSGTerrillLineair, eindSGNovotnyLineair, eindSGNovotnyKwadratisch };
    for (const Correlatie c : correlaties) {
        for (const double wcf : { 1.04, 1.02, 1.10 }) {
            EXPECT_NEAR(c(15.6, 7.8, wcf), c(15.6 / wcf, 7.8 / wcf, geenWcf), 1e-15) << "wcf " << wcf;
            EXPECT_NE(c(15.6, 7.8, wcf), c(15.6, 7.8, geenWcf)) << "wcf " << wcf;
        }
    }
}

TEST(Vergelijkformules, RefractometerrijenPerFormule)
{
    const Formulevergelijking v = vergelijkRefractometer(15.6, 7.8, gebruikelijkeWcf);
    ASSERT_EQ(v.weigering, "");
    ASSERT_EQ(v.uitkomsten.size(), 4u);
    const char* namen[] = { "Terrill (kubisch, 2011)", "Terrill (lineair, 2011)", "Novotný (lineair, 2017)",
                            "Novotný (kwadratisch, 2017)" };
    const Correlatie correlaties[]
        = { eindSGTerrillKubisch, eindSGTerrillLineair, eindSGNovotnyLineair, eindSGNovotnyKwadratisch };
    for (int i = 0; i < 4; ++i) {
        const Formuleuitkomst& u = v.uitkomsten[i];
        EXPECT_EQ(u.formule, namen[i]);
        EXPECT_NE(u.afwijking, "") << u.formule;
        const double FG = correlaties[i](15.6, 7.8, gebruikelijkeWcf);
        EXPECT_EQ(u.eindSG, FG) << u.formule;
        // The original extract is the Brix over the WCF, taken as °P.
        EXPECT_EQ(u.alcoholVolume, balling(15.6 / 1.04, platoASBC(FG), FG).alcoholVolume) << u.formule;
    }
}

TEST(Vergelijkformules, NovotnyKwadratischBlijftBijLineair)
{
    // The quadratic's note: within about 1 SG point of the linear, for worts of
    // 8 to 25 °Bx fermented to between 35 % and 65 % of their Brix reading.
    for (int bi = 8; bi <= 25; ++bi)
        for (int procent = 35; procent <= 65; procent += 5) {
            const double bf = bi * procent / 100.0;
            EXPECT_LE(std::abs(eindSGNovotnyKwadratisch(bi, bf, 1.04) - eindSGNovotnyLineair(bi, bf, 1.04)), 0.00105)
                << bi << " / " << bf;
        }
}

TEST(Vergelijkformules, EigenModel)
{
    const TBrouwresultaat r = BerekenBrouwproces(standaardRecept(), standaardConstanten(), 1);
    const Formuleuitkomst u = eigenModel(r);
    EXPECT_EQ(u.formule, "procesmodel (fit)");
    EXPECT_EQ(u.eindSG, r.bier.SG);
    EXPECT_EQ(u.alcoholVolume, r.alcvolp);
}

TEST(Vergelijkformules, Weigeringen)
{
    struct Geval {
        const char* naam;
        Formulevergelijking v;
        const char* reden;
    };
    const Geval gevallen[] = {
        { "eind-SG gelijk aan begin", vergelijkHydrometer(1.050, 1.050), "de eind-SG moet lager zijn dan de begin-SG" },
        { "eind boven begin", vergelijkHydrometer(1.010, 1.050), "de eind-SG moet lager zijn dan de begin-SG" },
        { "eind-SG onder 980", vergelijkHydrometer(1.050, 0.97), "een eind-SG onder 980 kan geen bier zijn" },
        { "WCF 0", vergelijkRefractometer(13, 6.5, 0), "de wortcorrectiefactor moet groter zijn dan 0" },
        { "negatieve WCF", vergelijkRefractometer(13, 6.5, -1.04), "de wortcorrectiefactor moet groter zijn dan 0" },
        { "negatieve eind-Brix", vergelijkRefractometer(13, -0.5, 1.04), "de eind-Brix kan niet negatief zijn" },
        { "eind-Brix gelijk aan begin", vergelijkRefractometer(13, 13, 1.04),
          "de eind-Brix moet lager zijn dan de begin-Brix" },
        { "geen wort", vergelijkRefractometer(0, 0, 1.04), "de eind-Brix moet lager zijn dan de begin-Brix" },
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(g.v.weigering, g.reden) << g.naam;
        EXPECT_TRUE(g.v.uitkomsten.empty()) << g.naam;
    }
}

} // namespace
