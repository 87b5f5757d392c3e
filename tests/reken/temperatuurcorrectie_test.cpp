#include "oplossing.h"
#include "temperatuurcorrectie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double g = glasuitzettingStandaard;

// What a hydrometer calibrated at Tc reads in a sample of density rho at T.
double aflezingVan(double rho, double T, double Tc) { return rho * (1 + g * (T - Tc)) / waterdichtheid(Tc); }

// The water-only polynomial most calculators use (t in °F), as published with
// them: corrected = r × W(T) / W(Tc). No sugar term, no glass.
double waterpolynoom(double r, double T, double Tc)
{
    const auto W = [](double t) {
        const double f = t * 1.8 + 32;
        return 1.00130346 - 0.000134722124 * f + 0.00000204052596 * f * f - 0.00000000232820948 * f * f * f;
    };
    return r * W(T) / W(Tc);
}

TEST(Temperatuurcorrectie, Dichtheden)
{
    // Tanaka et al. (2001): the maximum of 999.97495 kg/m³ at 3.983035 °C;
    // IAPWS-95 gives 998.207 at 20 °C and 983.20 at 60 °C.
    EXPECT_NEAR(waterdichtheid(3.983035), 999.974950, 1e-9);
    EXPECT_NEAR(waterdichtheid(20), 998.207, 0.001);
    EXPECT_NEAR(waterdichtheid(60), 983.20, 0.03);
    // A sucrose solution without sugar is water (1/(1/ρw), to the last bits).
    EXPECT_DOUBLE_EQ(suikeroplossingsdichtheid(20, 0), waterdichtheid(20));
    // Sucrose densities from the table "Zależność gęstości wodnego roztworu
    // sacharozy od stężenia" (II Pracownia Fizyczna, UMK Toruń): 10 % w/w at 15
    // and 20 °C. That table is in g/ml (1 ml = 1.000028 cm³), which puts its
    // water 0.03 kg/m³ high, so allow 0.1 kg/m³.
    EXPECT_NEAR(suikeroplossingsdichtheid(15, 10), 1039.25, 0.1);
    EXPECT_NEAR(suikeroplossingsdichtheid(20, 10), 1038.13, 0.1);
    EXPECT_NEAR(suikeroplossingsdichtheid(20, 20), 1080.94, 0.1);
}

TEST(Temperatuurcorrectie, ZuiverWaterWordtEen)
{
    // Water read at any temperature, glass included, is SG 1 at 20 °C; the
    // only error left is the second pass's Plato of SG 1 + a few 1e-9.
    for (double Tc : { 20.0, 15.56, 15.0 })
        for (double T : { 0.0, 5.0, 10.0, 25.0, 40.0, 60.0, 80.0 }) {
            const Temperatuurcorrectie c = sgBij20(aflezingVan(waterdichtheid(T), T, Tc), T, Tc);
            ASSERT_TRUE(c.geldig()) << c.reden;
            EXPECT_NEAR(c.SG, 1.0, 1e-8) << "T " << T << " Tc " << Tc;
        }
}

TEST(Temperatuurcorrectie, BijDeIjktemperatuurOnveranderd)
{
    for (double r : { 0.95, 0.995, 1.0, 1.010, 1.050, 1.090, 1.2 })
        EXPECT_EQ(sgBij20(r, 20, 20).SG, r) << r;
    // Calibrated at 60 °F and read there: a water reading stays 1, a wort's
    // becomes its 20/20 SG, which is lower because the sugar solution expands
    // more than water between 15.56 and 20 °C (0.2 SG points at 1.050).
    EXPECT_NEAR(sgBij20(1.0, 15.56, 15.56).SG, 1.0, 1e-12);
    const double wort = sgBij20(1.050, 15.56, 15.56).SG;
    EXPECT_LT(wort, 1.050);
    EXPECT_GT(wort, 1.0497);
}

TEST(Temperatuurcorrectie, GepubliceerdeDichthedenTerugGevonden)
{
    // The same Toruń table, now as a hydrometer would see it: a 20 °C
    // hydrometer in the 10 % and 20 % solutions at 15 °C must give the table's
    // own 20/20 ratio (1038.13 / 998.23 and 1080.94 / 998.23). The table and
    // Laliberté differ by up to 0.06 kg/m³ in the expansion from 15 to 20 °C.
    struct Geval {
        double rho15, rho20;
    };
    for (const Geval& p : { Geval { 1039.25, 1038.13 }, Geval { 1082.33, 1080.94 } }) {
        const double r = p.rho15 * (1 + g * (15 - 20)) / 998.23;
        EXPECT_NEAR(sgBij20(r, 15, 20).SG, p.rho20 / 998.23, 0.0001) << p.rho20;
    }
}

TEST(Temperatuurcorrectie, GepubliceerdeCorrectietabel)
{
    // American Homebrewers Association, "Hydrometer Temperature Adjustment
    // Table", standardized for 15 °C: 1.040 read at 35 °C becomes 1.0451
    // (1.040 + 0.0051), and at 25 °C adds 0.0021. The table is water-only and
    // ignores the glass: the sugar's larger expansion (+0.4 points at 35 °C)
    // and the glass (−0.5) nearly cancel here, so half a point covers it.
    EXPECT_NEAR(corrigeerAflezing(1.040, 35, 15, 15).SG, 1.0451, 0.0005);
    EXPECT_NEAR(corrigeerAflezing(1.040, 25, 15, 15).SG, 1.0421, 0.0005);
}

TEST(Temperatuurcorrectie, WaterpolynoomAlsControle)
{
    // Against the water-only polynomial, both to 20 °C and without glass: on
    // water they differ only by the polynomial's own error (up to 0.15 points
    // at 40 °C against Tanaka); a sugar solution expands more than water, so
    // a warm reading corrects higher and a cold one lower, by up to 1.3 points
    // at 1.090 (docs/temperatuurcorrectie.md has the table).
    for (double T : { 5.0, 10.0, 25.0, 30.0, 40.0 }) {
        const double water = waterdichtheid(T) / waterdichtheid(20);
        EXPECT_NEAR(sgBij20(water, T, 20, 0).SG, waterpolynoom(water, T, 20), 0.00015) << T;
        for (double r : { 1.010, 1.050, 1.090 }) {
            const double verschil = sgBij20(r, T, 20, 0).SG - waterpolynoom(r, T, 20);
            EXPECT_LE(std::abs(verschil), 0.0014) << r << " bij " << T;
            if (r > 1.04) {
                EXPECT_EQ(verschil > 0, T > 20) << r << " bij " << T << ": " << verschil;
            }
        }
    }
}

TEST(Temperatuurcorrectie, TweeRondesVolstaan)
{
    // The corrected SG must solve SG = r × ρw(Tc)/ρw(20)/(1 + g ΔT) ×
    // ρs(20, P(SG))/ρs(T, P(SG)) to within 0.01 SG points, also at the corners.
    for (double T : { 0.0, 5.0, 60.0, 80.0 })
        for (double r : { 0.95, 1.0, 1.090, 1.2 }) {
            const double SG = sgBij20(r, T, 20).SG;
            const double P = std::max(0.0, SGNaarPlato(SG));
            const double vast = r * waterdichtheid(20) / waterdichtheid(20) / (1 + g * (T - 20));
            const double weer = vast * suikeroplossingsdichtheid(20, P) / suikeroplossingsdichtheid(T, P);
            EXPECT_NEAR(SG, weer, 0.00001) << r << " bij " << T;
        }
}

TEST(Temperatuurcorrectie, BuitenBereikGeweigerd)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Geval {
        const char* naam;
        double r, T, Tc;
        const char* reden;
    };
    const Geval gevallen[] = {
        { "onder nul", 1.050, -0.1, 20, "temperatuur buiten 0–80 °C" },
        { "boven 80", 1.050, 80.5, 20, "temperatuur buiten 0–80 °C" },
        { "geen temperatuur", 1.050, nan, 20, "temperatuur buiten 0–80 °C" },
        { "ijktemperatuur", 1.050, 20, 90, "ijktemperatuur buiten 0–80 °C" },
        { "SG maal 1000", 1050, 20, 20, "SG buiten 950–1200" },
        { "te zwaar", 1.25, 20, 20, "SG buiten 950–1200" },
        { "geen SG", nan, 20, 20, "SG buiten 950–1200" },
    };
    for (const Geval& c : gevallen) {
        const Temperatuurcorrectie t = sgBij20(c.r, c.T, c.Tc);
        EXPECT_EQ(t.reden, c.reden) << c.naam;
        EXPECT_EQ(t.SG, 0) << c.naam;
    }
    // The edges themselves are corrected; outside 15–55 °C with a warning.
    for (double T : { 0.0, 80.0 }) {
        const Temperatuurcorrectie t = sgBij20(1.050, T, 20);
        EXPECT_TRUE(t.geldig()) << T;
        EXPECT_TRUE(t.buitenFitbereik) << T;
    }
    EXPECT_FALSE(sgBij20(1.050, 25, 20).buitenFitbereik);
    EXPECT_TRUE(sgBij20(1.050, 25, 15.56).geldig());
}

} // namespace
