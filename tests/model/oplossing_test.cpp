#include "oplossing.h"

#include "rekenfout.h"
#include "testhulp.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Pure water and a pure sucrose solution are the two points every scale is built on.
TEST(BerekenOplossing, ZuiverWaterGeeftDeNulpuntenExact)
{
    const TOplossingswaarden w = BerekenOplossing(10000, 0, 0, 0, 0);
    EXPECT_EQ(w.Ri, 1.33299);
    EXPECT_EQ(w.Brix, 0.0);
    EXPECT_EQ(w.SG, 1.0);
    EXPECT_EQ(w.Plato, 0.0);
}

TEST(BerekenOplossing, SuikeroplossingHeeftGelijkeBrixEnPlato)
{
    // 1000 g sucrose in 10 l: r = 0.1 g/ml.
    const TOplossingswaarden w = BerekenOplossing(10000, 1000, 0, 0, 0);
    EXPECT_NEAR(w.Ri, 1.33299 + 0.1415 * 0.1, 1e-15); // hand calculation
    // Hand calculation: 1 + 0.1 · (1 / 0.9982 − 1 / (1.5519 · f)), f the sugar cubic at 0.1.
    EXPECT_NEAR(w.SG, 1.0385321288944018, 1e-13);
    // Closed form: the sucrose percentage by weight of the solution itself.
    EXPECT_NEAR(w.Plato, 100.0 * 1000 / (10000 * w.SG * 0.9982), 1e-9);
    // Refractometer and hydrometer agree on a pure sucrose solution.
    EXPECT_NEAR(w.Brix, w.Plato, 1e-9);
}

TEST(BerekenOplossing, ZuivereEthanolIsLichterDanWater)
{
    const TOplossingswaarden w = BerekenOplossing(1000, 0, 0, 1000 * 0.78936, 0);
    // Hand calculation with the third ethanol piece at r = 0.78936.
    EXPECT_NEAR(w.SG, 0.7916747672319497, 1e-12);
    EXPECT_EQ(w.Plato, 0.0); // an SG below 1 reads as no sugar at all
    EXPECT_GT(w.Ri, 1.33299);
}

// BerekenOplossing runs the Brix and the Plato conversion side by side; the values
// must be exactly those of the public conversions of its own Ri and SG.
TEST(BerekenOplossing, BrixEnPlatoZijnDieVanDeOmrekeningen)
{
    struct Geval {
        double V, S, E, A, G;
    };
    const Geval gevallen[] = {
        { 10000, 0, 0, 0, 0 },        { 10000, 1000, 0, 0, 0 },       { 10000, 1200, 50, 0, 0 },
        { 10450, 900, 60, 380, 25 },  { 1000, 0, 0, 789.36, 0 },      { 250, 80, 10, 5, 1 },
        { 10000, -500, 0, 0, 0 },     { 100, 300, 40, 0, 0 },         { 5, 0, 0, 0, 3 },
        { 0.00005, 1e-6, 1e-6, 0, 0 }, { 1e6, 1, 0, 0, 0 },           { 10000, 0, 0, 4000, 0 },
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << "V " << g.V << " S " << g.S << " E " << g.E << " A "
                                        << g.A << " G " << g.G);
        const TOplossingswaarden w = BerekenOplossing(g.V, g.S, g.E, g.A, g.G);
        EXPECT_EQ(w.Brix, RiNaarBrix(w.Ri));
        EXPECT_EQ(w.Plato, SGNaarPlato(w.SG));
    }
}

// Nothing divides by the volume in the sugar factor (it is guarded), so the first
// fault is the protein concentration: 0/0 without protein, x/0 with it.
TEST(BerekenOplossing, VolumeNulFaaltBijDeEiwitconcentratie)
{
    struct Geval {
        double S, E, A, G;
        FoutSoort soort;
    };
    const Geval gevallen[] = {
        { 0, 0, 0, 0, FoutSoort::OngeldigeBewerking },
        { 1000, 0, 0, 0, FoutSoort::OngeldigeBewerking },
        { 0, 0, 400, 0, FoutSoort::OngeldigeBewerking },
        { 0, 0, 0, 20, FoutSoort::OngeldigeBewerking },
        { 1000, 0, 400, 20, FoutSoort::OngeldigeBewerking },
        { 0, 50, 0, 0, FoutSoort::DelingDoorNul },
        { 0, -50, 0, 0, FoutSoort::DelingDoorNul },
        { 1000, 50, 400, 20, FoutSoort::DelingDoorNul },
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << "S " << g.S << " E " << g.E << " A " << g.A << " G " << g.G);
        EXPECT_EQ(foutVan([&] { BerekenOplossing(0, g.S, g.E, g.A, g.G); }), g.soort);
        EXPECT_EQ(foutVan([&] { BerekenOplossing(-0.0, g.S, g.E, g.A, g.G); }), g.soort);
    }
}

// A tiny volume passes the guarded sugar factor, but the concentrations it gives
// overflow further on: in the refractive index or in the scale conversions.
TEST(BerekenOplossing, PiepkleinVolumeLooptOver)
{
    struct Geval {
        double V, S, E, A, G;
    };
    const Geval gevallen[] = {
        { 1e-300, 1, 0, 0, 0 },  // Ri 1.4e299 fits, its Brix does not
        { -1e-300, 1, 0, 0, 0 },
        { 1e-100, 100, 100, 0, 100 },
        { 1, 5e102, 0, 0, 0 },   // r³ of r = 5e102 still fits; the conversions overflow
        { 1, 1e103, 0, 0, 0 },   // r³ of r = 1e103 overflows in the sugar factor
        { 1e-300, 0, 1, 0, 0 },
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << "V " << g.V << " S " << g.S << " E " << g.E << " A "
                                        << g.A << " G " << g.G);
        EXPECT_EQ(foutVan([&] { BerekenOplossing(g.V, g.S, g.E, g.A, g.G); }), FoutSoort::Overloop);
    }
}

TEST(Contractie, EthanolStukkenMetGrenzenInHetMiddenstuk)
{
    struct Geval {
        const char* naam;
        double r;
        double factor; // hand calculation of the piece named
    };
    const Geval gevallen[] = {
        { "nul, eerste stuk", 0, 1.058 },
        { "net onder 0.32, eerste stuk", std::nextafter(0.32, 0.0), 1.0970842368 },
        { "0.32, middenstuk", 0.32, 1.139 - 0.14 * 0.32 - 0.035 * 0.1024 },
        { "0.5, middenstuk", 0.5, 1.06025 },
        { "0.72, middenstuk", 0.72, 1.020056 },
        { "net boven 0.72, derde stuk", std::nextafter(0.72, 1.0), 1.02 },
        { "1, derde stuk", 1, 0.89568 },
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_NEAR(ContractieEthanol(g.r, 1), g.factor, 1e-12);
    }
}

// The cubic coefficient of the first ethanol piece is the double product 0.28 * 0.33
// (0.09240000000000001), not the literal 0.0924: at r = -1 the factor is then
// 1.058 − 0.33 − 0.62 + 0.0924 rounded to exactly 0.2004, where the literal would
// give 0.20039999999999997.
TEST(Contractie, EthanolCoefficientIsHetProduct)
{
    EXPECT_EQ(ContractieEthanol(-1, 1), 0.2004);
}

TEST(Contractie, AlleenSuikerBegrenstHetVolume)
{
    const double begrensd = ContractieSuiker(1, 0.0001);
    EXPECT_EQ(ContractieSuiker(1, 0), begrensd);
    EXPECT_EQ(ContractieSuiker(1, 0.00001), begrensd);
    EXPECT_EQ(ContractieSuiker(1, -5), begrensd);
    EXPECT_EQ(ContractieEiwit(1, 0.0001), begrensd); // the same cubic
    EXPECT_NE(ContractieSuiker(1, 0.001), begrensd);

    EXPECT_EQ(foutVan([] { ContractieEiwit(1, 0); }), FoutSoort::DelingDoorNul);
    EXPECT_EQ(foutVan([] { ContractieGlycerol(0, 0); }), FoutSoort::OngeldigeBewerking);
    EXPECT_EQ(foutVan([] { ContractieEthanol(0, 0); }), FoutSoort::OngeldigeBewerking);
}

TEST(Volumefactor, BijNulConcentratie)
{
    struct Geval {
        const char* naam;
        double (*factor)(double, double);
        double waarde; // hand calculation: 1 / 0.9982 − 1 / (ρ · f(0))
    };
    const Geval gevallen[] = {
        { "suiker", VolumefactorSuiker, 0.3866515363589842 },
        { "eiwit", VolumefactorEiwit, 0.25010723171063165 },
        { "glycerol", VolumefactorGlycerol, 0.24414139032863247 },
        { "ethanol, lichter dan water", VolumefactorEthanol, -0.19559665296282325 },
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_NEAR(g.factor(0, 1000), g.waarde, 1e-15);
    }
}

TEST(BrekingsbijdrageEthanol, NulEnDeGrensTussenDePolynomen)
{
    EXPECT_EQ(BrekingsbijdrageEthanol(0, 1000), 0.0);
    // At c = 40.78228 g/100 ml the second polynomial starts, at u = 0: 1.35995 − 1.333.
    EXPECT_NEAR(BrekingsbijdrageEthanol(40.78228, 100), 0.02695, 1e-15);
    // Just below it the first one (hand calculation at c = 40.78228); the two do not meet.
    EXPECT_NEAR(BrekingsbijdrageEthanol(std::nextafter(40.78228, 0.0), 100), 0.02713841390473649,
                1e-14);
}

// Exact values at typical brewing readings. Expected numbers: the same formulas
// evaluated in their written order in IEEE doubles by an independent program
// (Python floats, no fused multiply-add), printed as shortest round-trip text.
// A changed coefficient, operator or iteration count moves the last bits even
// where a round trip with a margin would not notice.
TEST(ExacteWaarden, DeelfunctiesBijBierEnWort)
{
    struct Geval {
        const char* naam;
        double (*functie)(double, double);
        double massa, volume; // g, ml
        double verwacht;
    };
    const Geval gevallen[] = {
        { "ContractieSuiker, wort 1200 g in 10 l", ContractieSuiker, 1200, 10000, 1.0447730816 },
        { "ContractieEiwit, 50 g in 10 l", ContractieEiwit, 50, 10000, 1.0473898499625 },
        { "ContractieGlycerol, 15 g in 10 l", ContractieGlycerol, 15, 10000, 1.0474669864989876 },
        { "ContractieEthanol, bier 400 g in 10 l", ContractieEthanol, 400, 10000, 1.0702020864000001 },
        { "ContractieEthanol, middenstuk 4000 g in 10 l", ContractieEthanol, 4000, 10000, 1.0774 },
        { "VolumefactorSuiker", VolumefactorSuiker, 1200, 10000, 0.3850459546829965 },
        { "VolumefactorEiwit", VolumefactorEiwit, 50, 10000, 0.250028178677849 },
        { "VolumefactorGlycerol", VolumefactorGlycerol, 15, 10000, 0.24411751074984245 },
        { "VolumefactorEthanol, bier", VolumefactorEthanol, 400, 10000, -0.18194429963045144 },
        { "VolumefactorEthanol, middenstuk", VolumefactorEthanol, 4000, 10000, -0.17403589740609093 },
        { "BrekingsbijdrageEthanol, bier 4 g/100 ml", BrekingsbijdrageEthanol, 400, 10000, 0.0024799820800001093 },
        { "BrekingsbijdrageEthanol, tweede polynoom 50 g/100 ml", BrekingsbijdrageEthanol, 5000, 10000,
          0.029856669985448114 },
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(g.functie(g.massa, g.volume), g.verwacht);
    }
}

TEST(ExacteWaarden, Omrekeningen)
{
    struct Geval {
        const char* naam;
        double (*omrekening)(double);
        double invoer;
        double verwacht; // independent program, see above
    };
    const Geval gevallen[] = {
        { "PlatoNaarSG(12)", PlatoNaarSG, 12, 1.048342297568516 },
        { "SGNaarPlato(1.048)", SGNaarPlato, 1.048, 11.918539263368611 },
        { "BrixNaarRi(8.5)", BrixNaarRi, 8.5, 1.3454018107015313 },
        { "RiNaarBrix(1.345)", RiNaarBrix, 1.345, 8.233519335634771 },
        { "BrixNaarZeiss(8.5)", BrixNaarZeiss, 8.5, 47.434630023975004 },
        { "ZeissNaarBrix(45)", ZeissNaarBrix, 45, 7.9010998414927585 },
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(g.omrekening(g.invoer), g.verwacht);
    }
}

TEST(ExacteWaarden, BerekenOplossingVanWortEnBier)
{
    struct Geval {
        const char* naam;
        double V, S, E, A, G;           // ml, g
        TOplossingswaarden verwacht;    // independent program, see above
    };
    const Geval gevallen[] = {
        // The default recipe's boiled wort: 1012.5 g malt sugar, 52.5 g protein in 10 l.
        { "wort", 10000, 1012.5, 52.5, 0, 0,
          { 1.348230375, 10.360162293768779, 1.0403246745729433, 10.079373680799947 } },
        // A bottled beer: every component present.
        { "bier", 9350, 370, 44, 315, 9.3,
          { 1.3415815188339502, 5.9434503880305805, 1.0105030749352268, 2.695500501147782 } },
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const TOplossingswaarden w = BerekenOplossing(g.V, g.S, g.E, g.A, g.G);
        EXPECT_EQ(w.Ri, g.verwacht.Ri);
        EXPECT_EQ(w.Brix, g.verwacht.Brix);
        EXPECT_EQ(w.SG, g.verwacht.SG);
        EXPECT_EQ(w.Plato, g.verwacht.Plato);
    }
}

// Pairs of the reading fields' default texts: each side, rounded as the field shows
// it, is the conversion of the other.
TEST(Omrekening, StandaardparenVanDeMeetvelden)
{
    struct Geval {
        const char* naam;
        double (*omrekening)(double);
        double invoer;
        double factor;   // the field shows the result times this (SG × 1000)
        double getoond;  // the field's default text
        double halveEenheid;
    };
    const Geval gevallen[] = {
        { "PlatoNaarSG(12.4) -> 1050", PlatoNaarSG, 12.4, 1000, 1050, 0.5 },
        { "SGNaarPlato(1.05) -> 12.4", SGNaarPlato, 1.05, 1, 12.4, 0.05 },
        { "BrixNaarRi(12.8) -> 1.352", BrixNaarRi, 12.8, 1, 1.352, 0.0005 },
        { "RiNaarBrix(1.352) -> 12.8", RiNaarBrix, 1.352, 1, 12.8, 0.05 },
        { "ZeissNaarBrix(65.44) -> 12.8", ZeissNaarBrix, 65.44, 1, 12.8, 0.05 },
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_NEAR(g.omrekening(g.invoer) * g.factor, g.getoond, g.halveEenheid);
    }
}

TEST(Omrekening, NulpuntenEnWaardenBuitenHetBereik)
{
    struct Geval {
        const char* naam;
        double (*omrekening)(double);
        double invoer;
        double uitkomst; // exact
    };
    const Geval gevallen[] = {
        { "PlatoNaarSG(0)", PlatoNaarSG, 0, 1 },
        { "SGNaarPlato(1)", SGNaarPlato, 1, 0 },
        { "BrixNaarRi(0)", BrixNaarRi, 0, 1.33299 },
        { "RiNaarBrix(water)", RiNaarBrix, 1.33299, 0 },
        { "BrixNaarZeiss(0)", BrixNaarZeiss, 0, 14.42166 },
        { "ZeissNaarBrix(14.42166)", ZeissNaarBrix, 14.42166, 0 },
        { "negatieve Plato", PlatoNaarSG, -5, 1 },
        { "SG onder 1", SGNaarPlato, 0.99, 0 },
        { "SG ver onder 1", SGNaarPlato, -3, 0 },
        { "Ri onder water", RiNaarBrix, 1.33, 0 },
        { "negatieve Brix", BrixNaarRi, -5, 1.33299 },
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(g.omrekening(g.invoer), g.uitkomst);
    }
}

// The fixed 10 and 11 passes are enough for every wort and beer.
TEST(Omrekening, HeenEnTerugOverHetBrouwbereik)
{
    for (double p : { 0.5, 1.0, 5.0, 12.4, 20.0, 30.0 }) {
        SCOPED_TRACE(testing::Message() << "percentage " << p);
        EXPECT_NEAR(SGNaarPlato(PlatoNaarSG(p)), p, 1e-8);
        EXPECT_NEAR(RiNaarBrix(BrixNaarRi(p)), p, 1e-8);
    }
}

TEST(Omrekening, ZeissSchalenZijnTweeAparteFits)
{
    // Not exact inverses: the round trip is off in the fourth decimal.
    const double terug = ZeissNaarBrix(BrixNaarZeiss(12.8));
    EXPECT_GT(std::abs(terug - 12.8), 0.00005);
    EXPECT_LT(std::abs(terug - 12.8), 0.001);
}

// Fault oracle: on extreme inputs a calculation either throws RekenFout or raises no
// division-by-zero, invalid or overflow flag. A flag without a throw would be an
// overflow silently absorbed (1/inf = 0, inf compared away) and a wrong number shown.
class Foutorakel : public testing::Test {
protected:
    static constexpr int ongezien = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

    // Calls f on cleared flags; reports a raised flag without a RekenFout.
    template <class F>
    void controleer(const std::string& wat, F f)
    {
        std::feclearexcept(FE_ALL_EXCEPT);
        int vlaggen = 0;
        try {
            f();
            vlaggen = std::fetestexcept(ongezien);
        } catch (const RekenFout&) {
            ++fouten;
            return;
        }
        ++zonderFout;
        EXPECT_EQ(vlaggen, 0) << wat;
    }

    static const std::vector<double>& extremen()
    {
        static const std::vector<double> waarden = {
            0.0, 1.0, -1.0, 1e-300, -1e-300, 4.9e-324, 1e-100, 1e10, -1e10, 1e100, -1e100, 5e102,
            1e150, -1e150, 1e300, -1e300, std::numeric_limits<double>::max(),
            -std::numeric_limits<double>::max(), 0.0001, 0.32, 40.78228, 1.7e77, -1.2e77,
        };
        return waarden;
    }

    int fouten = 0;
    int zonderFout = 0;
};

TEST_F(Foutorakel, BerekenOplossingEnDeelfuncties)
{
    const double volumes[] = { 1e-300, -1e-300, 1e-100, 0.00005, 1, -1, 10000, 1e100, 1e300, -1e300 };
    for (const double v : volumes) {
        for (const double x : extremen()) {
            // x in each of the four mass positions, the others empty or ordinary.
            for (int plaats = 0; plaats < 4; ++plaats) {
                for (const double rest : { 0.0, 100.0 }) {
                    double m[4] = { rest, rest, rest, rest };
                    m[plaats] = x;
                    volatile double V = v, S = m[0], E = m[1], A = m[2], G = m[3];
                    controleer(testing::PrintToString(std::vector<double> { v, m[0], m[1], m[2], m[3] }),
                               [&] {
                                   volatile double uit = BerekenOplossing(V, S, E, A, G).Plato;
                                   (void)uit;
                               });
                }
            }
            volatile double M = x, V = v;
            const std::string wat = "Massa " + testing::PrintToString(x) + " Volume " + testing::PrintToString(v);
            for (double (*f)(double, double) :
                 { ContractieEthanol, ContractieSuiker, ContractieEiwit, ContractieGlycerol,
                   VolumefactorEthanol, VolumefactorSuiker, VolumefactorEiwit, VolumefactorGlycerol,
                   BrekingsbijdrageEthanol }) {
                controleer(wat, [&] {
                    volatile double uit = f(M, V);
                    (void)uit;
                });
            }
        }
    }
    EXPECT_GT(fouten, 0);     // the table does reach the faults
    EXPECT_GT(zonderFout, 0); // and ordinary values
}

TEST_F(Foutorakel, Omrekeningen)
{
    std::vector<double> invoer = extremen();
    for (double x : { 1.05, 0.9, 1.352, 12.4, 65.44, 100.0, 1e3, 1e6 })
        invoer.push_back(x);
    for (const double x : invoer) {
        volatile double X = x;
        for (double (*f)(double) :
             { PlatoNaarSG, SGNaarPlato, BrixNaarRi, RiNaarBrix, BrixNaarZeiss, ZeissNaarBrix }) {
            controleer("invoer " + testing::PrintToString(x), [&] {
                volatile double uit = f(X);
                (void)uit;
            });
        }
    }
    EXPECT_GT(fouten, 0);
    EXPECT_GT(zonderFout, 0);
}

} // namespace
