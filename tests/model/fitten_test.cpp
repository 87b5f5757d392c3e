#include "fitten.h"
#include "rekenfout.h"
#include "standaardinvoer.h"
#include "testhulp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

namespace {

// Glycerol factor of the fermentation, deliberately unlike the record's 1, so a
// fit that runs the process with anything else misses its targets.
constexpr double glycerolGisting = 1.3;

// The caller's records: defaults, with the two factors that BepaalFactorVgb may
// fit moved off their defaults, so that touching the wrong one shows.
TBrouwconstanten callerConstanten()
{
    TBrouwconstanten c = standaardConstanten();
    c.alcoholomzet = 0.45;
    c.eiwitfactor_gisting = 0.8;
    return c;
}

// Bit for bit on purpose: 0.0 and -0.0 must not pass for the same record.
template <class T>
bool bitGelijk(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0; // NOLINT(bugprone-suspicious-memory-comparison)
}

// One process fit: its two unknowns and outputs written out independently of
// the model code, the callers' start values, and inputs known to be reachable.
struct ProcesFit {
    const char* naam;
    Paar (*fit)(const TRecept&, const TBrouwconstanten&, double g, double d1, double d2, double s1, double s2,
                double stap);
    void (*zet)(TRecept&, TBrouwconstanten&, Paar);
    Paar (*uitvoer)(const TBrouwresultaat&);
    Paar start;
    Paar bekend;
};

void PrintTo(const ProcesFit& f, std::ostream* os) { *os << f.naam; }

void zetMoutVgb(TRecept& r, TBrouwconstanten& c, Paar u)
{
    r.moutgewicht = u.u1;
    c.vgb = u.u2;
}

const ProcesFit procesFits[] = {
    { "MoutVgb", BepaalMoutVgb, zetMoutVgb,
      [](const TBrouwresultaat& r) { return Paar { r.bier.SG, r.bier.Brix }; }, { 1000, 0.65 },
      { 1400, 0.7 } },
    { "FactorVgbKeuze0",
      [](const TRecept& r, const TBrouwconstanten& c, double g, double d1, double d2, double s1, double s2,
         double stap) { return BepaalFactorVgb(r, c, g, d1, d2, s1, s2, stap, 0); },
      [](TRecept&, TBrouwconstanten& c, Paar u) {
          c.eiwitfactor_gisting = u.u1;
          c.vgb = u.u2;
      },
      [](const TBrouwresultaat& r) { return Paar { r.bier.SG, r.bier.Brix }; }, { 1.0, 0.65 },
      { 0.85, 0.7 } },
    { "FactorVgbKeuze1",
      [](const TRecept& r, const TBrouwconstanten& c, double g, double d1, double d2, double s1, double s2,
         double stap) { return BepaalFactorVgb(r, c, g, d1, d2, s1, s2, stap, 1); },
      [](TRecept&, TBrouwconstanten& c, Paar u) {
          c.alcoholomzet = u.u1;
          c.vgb = u.u2;
      },
      [](const TBrouwresultaat& r) { return Paar { r.bier.SG, r.bier.Brix }; }, { 1.0, 0.65 },
      { 0.47, 0.7 } },
    { "MoutEiwitfactor", BepaalMoutEiwitfactor,
      [](TRecept& r, TBrouwconstanten& c, Paar u) {
          r.moutgewicht = u.u1;
          c.eiwitfactorwort = u.u2;
      },
      [](const TBrouwresultaat& r) { return Paar { r.wort.SG, r.wort.Brix }; }, { 1000, 0.05 },
      { 1400, 0.04 } },
    { "MoutVgbZavSG", BepaalMoutVgbZavSG, zetMoutVgb,
      [](const TBrouwresultaat& r) { return Paar { r.bier.SG, r.bier_zav.SG }; }, { 1000, 0.65 },
      { 1400, 0.7 } },
    { "MoutVgbZagSG", BepaalMoutVgbZagSG, zetMoutVgb,
      [](const TBrouwresultaat& r) { return Paar { r.bier.SG, r.bier_zag.SG }; }, { 1000, 0.65 },
      { 1400, 0.7 } },
    { "MoutVgbZavBrix", BepaalMoutVgbZavBrix, zetMoutVgb,
      [](const TBrouwresultaat& r) { return Paar { r.bier.Brix, r.bier_zav.Brix }; }, { 1000, 0.65 },
      { 1400, 0.7 } },
    { "MoutVgbZagBrix", BepaalMoutVgbZagBrix, zetMoutVgb,
      [](const TBrouwresultaat& r) { return Paar { r.bier.Brix, r.bier_zag.Brix }; }, { 1000, 0.65 },
      { 1400, 0.7 } },
};

// The two outputs of the process with u put into copies of the caller's records.
Paar uitvoerBij(const ProcesFit& f, const TRecept& recept, const TBrouwconstanten& constanten, Paar u)
{
    TRecept r = recept;
    TBrouwconstanten c = constanten;
    f.zet(r, c, u);
    return f.uitvoer(BerekenBrouwproces(r, c, glycerolGisting));
}

class ProcesFitTest : public testing::TestWithParam<ProcesFit> {
protected:
    const TRecept recept = standaardRecept();
    const TBrouwconstanten constanten = callerConstanten();
};

// Targets met at the start: every correction is exactly zero, so the fit hands
// back its start values bit for bit. For BepaalFactorVgb this also shows that
// the factor not chosen by Keuze keeps the caller's value in every run: had it
// been changed, the outputs at the start would differ from the targets.
TEST_P(ProcesFitTest, DoelenBijDeStartGevenDeStart)
{
    const ProcesFit& f = GetParam();
    const Paar doel = uitvoerBij(f, recept, constanten, f.start);
    const Paar u = f.fit(recept, constanten, glycerolGisting, doel.u1, doel.u2, f.start.u1, f.start.u2, 0.01);
    EXPECT_EQ(u.u1, f.start.u1);
    EXPECT_EQ(u.u2, f.start.u2);
}

// Readings of a known process, fitted from the callers' start values, give the
// known inputs back.
TEST_P(ProcesFitTest, VindtBekendeInvoerTerug)
{
    const ProcesFit& f = GetParam();
    const TRecept kopieRecept = recept;
    const TBrouwconstanten kopieConstanten = constanten;
    const Paar doel = uitvoerBij(f, recept, constanten, f.bekend);
    const Paar u = f.fit(recept, constanten, glycerolGisting, doel.u1, doel.u2, f.start.u1, f.start.u2, 0.01);
    EXPECT_NEAR(u.u1, f.bekend.u1, 1e-9 * f.bekend.u1);
    EXPECT_NEAR(u.u2, f.bekend.u2, 1e-9 * f.bekend.u2);
    EXPECT_TRUE(bitGelijk(recept, kopieRecept));
    EXPECT_TRUE(bitGelijk(constanten, kopieConstanten));
}

INSTANTIATE_TEST_SUITE_P(Fitten, ProcesFitTest, testing::ValuesIn(procesFits),
                         [](const testing::TestParamInfo<ProcesFit>& info) { return info.param.naam; });

TEST(BepaalSuikerEiwit, DoelenBijDeStartGevenDeStart)
{
    // The built-in start: 1000 g sugar, 10 g protein in 10000 ml.
    const TOplossingswaarden o = BerekenOplossing(10000, 1000, 10, 0, 0);
    const Paar u = BepaalSuikerEiwit(o.SG, o.Brix, 0.01);
    EXPECT_EQ(u.u1, 1000.0);
    EXPECT_EQ(u.u2, 10.0);
}

TEST(BepaalSuikerEiwit, VindtBekendeOplossingTerug)
{
    const TOplossingswaarden o = BerekenOplossing(10000, 1200, 40, 0, 0);
    const Paar u = BepaalSuikerEiwit(o.SG, o.Brix, 0.01);
    EXPECT_NEAR(u.u1, 1200, 1e-7);
    EXPECT_NEAR(u.u2, 40, 1e-7);
}

// Only its three arguments count: no records, and nothing left behind by other
// fits in between.
TEST(BepaalSuikerEiwit, HangtAlleenAfVanArgumenten)
{
    const Paar eerst = BepaalSuikerEiwit(1.05, 12.8, 0.01);
    TRecept recept = standaardRecept();
    recept.moutgewicht = 2500;
    TBrouwconstanten constanten = standaardConstanten();
    constanten.eiwitfactorwort = 0.08;
    BepaalMoutEiwitfactor(recept, constanten, 2, 1.06, 15, 1000, 0.05, 0.01);
    const Paar daarna = BepaalSuikerEiwit(1.05, 12.8, 0.01);
    EXPECT_EQ(daarna.u1, eerst.u1);
    EXPECT_EQ(daarna.u2, eerst.u2);
}

// The Newton iteration written out as ten separate output evaluations per
// iteration, nothing reused: the operations, which reuse the unshifted values and
// take both outputs from one model run, must give the same bits. The solution
// targets leave the iterates still moving in the last digits after ten
// iterations, so the fixed count of 11 shows as well.
template <class Uitvoer>
Paar letterlijkeNewton(Uitvoer R, double Doel1, double Doel2, double Start1, double Start2, double h)
{
    const auto R1 = [&](double u1, double u2) { return R(u1, u2).u1; };
    const auto R2 = [&](double u1, double u2) { return R(u1, u2).u2; };
    double u1 = Start1;
    double u2 = Start2;
    for (int i = 0; i < 11; ++i) {
        const double r1 = R1(u1, u2);
        const double r2 = R2(u1, u2);
        const double J11 = (R1(u1 + h, u2) - R1(u1, u2)) / h;
        const double J12 = (R1(u1, u2 + h) - R1(u1, u2)) / h;
        const double J21 = (R2(u1 + h, u2) - R2(u1, u2)) / h;
        const double J22 = (R2(u1, u2 + h) - R2(u1, u2)) / h;
        const double D = J11 * J22 - J21 * J12;
        const double d1 = ((Doel1 - r1) * J22 - (Doel2 - r2) * J12) / D;
        const double d2 = ((Doel2 - r2) * J11 - (Doel1 - r1) * J21) / D;
        u1 = u1 + d1;
        u2 = u2 + d2;
    }
    return { u1, u2 };
}

// The two fits compared with the literal iteration: a solution fit, and a
// process fit whose unknowns differ in size by a factor of a thousand (malt
// weight in g, vgb a fraction), so that one step serves both.
Paar oplossingsUitvoer(double suiker, double eiwit)
{
    const TOplossingswaarden o = BerekenOplossing(10000, suiker, eiwit, 0, 0);
    return { o.SG, o.Brix };
}

Paar procesUitvoer(double mout, double vgb)
{
    TRecept r = standaardRecept();
    TBrouwconstanten c = callerConstanten();
    r.moutgewicht = mout;
    c.vgb = vgb;
    const TBrouwresultaat b = BerekenBrouwproces(r, c, glycerolGisting);
    return { b.bier.SG, b.bier_zag.SG };
}

Paar letterlijkeOplossingsFit(double stap) { return letterlijkeNewton(oplossingsUitvoer, 1.05, 12.8, 1000, 10, stap); }
Paar letterlijkeProcesFit(double stap) { return letterlijkeNewton(procesUitvoer, 1.0, 1.03, 1000, 0.65, stap); }

// The callers' step 0.01 and two others: a fit that took its step from
// anywhere but Stap, or shifted one unknown by another amount, differs from the
// literal iteration in the last bits.
class NewtonStap : public testing::TestWithParam<double> { };

TEST_P(NewtonStap, OplossingsFitGelijkAanDeLetterlijkeIteratie)
{
    const double stap = GetParam();
    const Paar verwacht = letterlijkeOplossingsFit(stap);
    const Paar fit = BepaalSuikerEiwit(1.05, 12.8, stap);
    EXPECT_EQ(fit.u1, verwacht.u1);
    EXPECT_EQ(fit.u2, verwacht.u2);
}

TEST_P(NewtonStap, ProcesFitGelijkAanDeLetterlijkeIteratie)
{
    const double stap = GetParam();
    const Paar verwacht = letterlijkeProcesFit(stap);
    const Paar fit
        = BepaalMoutVgbZagSG(standaardRecept(), callerConstanten(), glycerolGisting, 1.0, 1.03, 1000, 0.65, stap);
    EXPECT_EQ(fit.u1, verwacht.u1);
    EXPECT_EQ(fit.u2, verwacht.u2);
}

INSTANTIATE_TEST_SUITE_P(Fitten, NewtonStap, testing::Values(0.01, 0.02, 0.005),
                         [](const testing::TestParamInfo<double>& info) {
                             return "Stap" + std::to_string(static_cast<int>(info.param * 1000)) + "duizendste";
                         });

// The comparison above only sees the step if the step shows in the result: after
// 11 iterations the iterates of these fits still depend on it in the last bits.
TEST(Newton, StapToontInHetResultaat)
{
    for (const double stap : { 0.02, 0.005 }) {
        SCOPED_TRACE(testing::Message() << "stap " << stap);
        const Paar oplossing = letterlijkeOplossingsFit(stap);
        const Paar oplossing001 = letterlijkeOplossingsFit(0.01);
        EXPECT_TRUE(oplossing.u1 != oplossing001.u1 || oplossing.u2 != oplossing001.u2);
        const Paar proces = letterlijkeProcesFit(stap);
        const Paar proces001 = letterlijkeProcesFit(0.01);
        EXPECT_TRUE(proces.u1 != proces001.u1 || proces.u2 != proces001.u2);
    }
}

class BepaalEiwitfactorenTest : public testing::TestWithParam<bool> {
protected:
    const TRecept recept = standaardRecept();
    const TBrouwconstanten constanten = callerConstanten();

    // Brix of the beer and of the boiled-off sample refilled the chosen way.
    static Paar brix(const TBrouwresultaat& r, bool zelfdeVolume)
    {
        return { r.bier.Brix, zelfdeVolume ? r.bier_zav.Brix : r.bier_zag.Brix };
    }
    static double sgUitgekookt(const TBrouwresultaat& r, bool zelfdeVolume)
    {
        return zelfdeVolume ? r.bier_zav.SG : r.bier_zag.SG;
    }
};

// Brix targets made from the inner fit at the built-in start (0.05, 0.9): the
// outer fit hands back its start bit for bit.
TEST_P(BepaalEiwitfactorenTest, DoelenBijDeStartGevenDeStart)
{
    const bool zelfdeVolume = GetParam();
    const TBrouwresultaat meting = BerekenBrouwproces(recept, constanten, glycerolGisting);
    const double sgBier = meting.bier.SG;
    const double sgUit = sgUitgekookt(meting, zelfdeVolume);

    TRecept r = recept;
    TBrouwconstanten c = constanten;
    c.eiwitfactorwort = 0.05;
    c.eiwitfactor_uitkoken = 0.9;
    const Paar mv = zelfdeVolume ? BepaalMoutVgbZavSG(r, c, glycerolGisting, sgBier, sgUit, 1000, 0.65, 0.01)
                                 : BepaalMoutVgbZagSG(r, c, glycerolGisting, sgBier, sgUit, 1000, 0.65, 0.01);
    r.moutgewicht = mv.u1;
    c.vgb = mv.u2;
    const Paar doel = brix(BerekenBrouwproces(r, c, glycerolGisting), zelfdeVolume);

    const Paar u = BepaalEiwitfactoren(zelfdeVolume, recept, constanten, glycerolGisting, sgBier, sgUit, doel.u1,
                                       doel.u2);
    EXPECT_EQ(u.u1, 0.05);
    EXPECT_EQ(u.u2, 0.9);
}

// Four readings of a known brew give its two protein factors back, and the
// caller's records stay as they were.
TEST_P(BepaalEiwitfactorenTest, VindtBekendeFactorenTerug)
{
    const bool zelfdeVolume = GetParam();
    TRecept bekendRecept = recept;
    bekendRecept.moutgewicht = 1400;
    TBrouwconstanten bekend = constanten;
    bekend.vgb = 0.7;
    bekend.eiwitfactorwort = 0.045;
    bekend.eiwitfactor_uitkoken = 0.85;
    const TBrouwresultaat meting = BerekenBrouwproces(bekendRecept, bekend, glycerolGisting);
    const Paar doel = brix(meting, zelfdeVolume);

    const TRecept kopieRecept = recept;
    const TBrouwconstanten kopieConstanten = constanten;
    const Paar u = BepaalEiwitfactoren(zelfdeVolume, recept, constanten, glycerolGisting, meting.bier.SG,
                                       sgUitgekookt(meting, zelfdeVolume), doel.u1, doel.u2);
    EXPECT_NEAR(u.u1, 0.045, 1e-9);
    EXPECT_NEAR(u.u2, 0.85, 1e-9);
    EXPECT_TRUE(bitGelijk(recept, kopieRecept));
    EXPECT_TRUE(bitGelijk(constanten, kopieConstanten));
}

INSTANTIATE_TEST_SUITE_P(Fitten, BepaalEiwitfactorenTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "ZelfdeVolume" : "ZelfdeGewicht";
                         });

// A fault ends the fit with no result; the caller's records are untouched.
TEST(Fitten, Fouten)
{
    struct Geval {
        const char* naam;
        void (*verander)(TRecept&, TBrouwconstanten&);
        Paar (*fit)(const TRecept&, const TBrouwconstanten&);
        FoutSoort soort;
    };
    const auto moutVgb = [](const TRecept& r, const TBrouwconstanten& c) {
        return BepaalMoutVgb(r, c, 1, 1.01, 5, 1000, 0.65, 0.01);
    };
    const Geval gevallen[] = {
        // No protein survives the boil: eiwitfactorwort (u2) moves neither
        // output, so D and the numerator of the first correction are 0: 0 / 0.
        { "eiwitfactorwort moves nothing",
          [](TRecept&, TBrouwconstanten& c) { c.eiwitfactorwortkoken = 0; },
          [](const TRecept& r, const TBrouwconstanten& c) {
              return BepaalMoutEiwitfactor(r, c, 1, 1.05, 12.8, 1000, 0.05, 0.01);
          },
          FoutSoort::OngeldigeBewerking },
        // No dextrin breakdown: vgb moves nothing.
        { "vgb moves nothing", [](TRecept&, TBrouwconstanten& c) { c.dextrrend = 0; }, moutVgb,
          FoutSoort::OngeldigeBewerking },
        { "nested fit, vgb moves nothing", [](TRecept&, TBrouwconstanten& c) { c.dextrrend = 0; },
          [](const TRecept& r, const TBrouwconstanten& c) {
              return BepaalEiwitfactoren(true, r, c, 1, 1.01, 1.02, 5, 4);
          },
          FoutSoort::OngeldigeBewerking },
        // Keuze other than 0 or 1 fits no field: u1 moves nothing, so D = 0
        // while the numerator of the first correction is not: x / 0.
        { "Keuze 2", [](TRecept&, TBrouwconstanten&) { },
          [](const TRecept& r, const TBrouwconstanten& c) {
              return BepaalFactorVgb(r, c, 1, 1.01, 5, 1.0, 0.65, 0.01, 2);
          },
          FoutSoort::DelingDoorNul },
        // The wort holds protein: x / 0.
        { "totaalvolume 0", [](TRecept& r, TBrouwconstanten&) { r.totaalvolume = 0; }, moutVgb,
          FoutSoort::DelingDoorNul },
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TRecept recept = standaardRecept();
        TBrouwconstanten constanten = standaardConstanten();
        g.verander(recept, constanten);
        const TRecept kopieRecept = recept;
        const TBrouwconstanten kopieConstanten = constanten;
        EXPECT_EQ(foutVan([&] { g.fit(recept, constanten); }), g.soort);
        EXPECT_TRUE(bitGelijk(recept, kopieRecept));
        EXPECT_TRUE(bitGelijk(constanten, kopieConstanten));
    }
}

TEST(BepaalSuikerEiwit, NulStapIsEenFout)
{
    // 0 / 0 in the first difference quotient.
    EXPECT_EQ(foutVan([] { BepaalSuikerEiwit(1.05, 12.8, 0); }), FoutSoort::OngeldigeBewerking);
}

} // namespace
