/*
 * Tests the brewing calculation BerekenBrouwproces and the CO2 solubility function
 * CO2Oplosbaarheid with gtest. The checks cover hand-calculated figures, a bit-exact run, mass and
 * volume balances, agreement between the scalar copies and the solution records, the error kind
 * each bad input raises, and that a run and two fits allocate nothing. A replaced global operator
 * new counts every heap allocation in the whole test binary, gtest's own included, in one shared
 * atomic. The heap test therefore reads that counter only just before and just after the calls it
 * measures.
 */
#include "brouwproces.h"
#include "fitten.h"
#include "rekenfout.h"
#include "standaardinvoer.h"
#include "testhulp.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

// Counting global allocator: a process run and a fit must not touch the heap.
namespace {
// Relaxed increments are enough because only the total is read, never used to order other memory.
std::atomic<long> aantalAllocaties { 0 };
}

// Replacing the global form changes allocation for the whole executable; the default array new
// forwards here, so array allocations are counted too.
void* operator new(std::size_t grootte)
{
    aantalAllocaties.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, so a zero-size request asks for one byte and still yields a
    // distinct non-null pointer, as operator new must.
    if (void* p = std::malloc(grootte == 0 ? 1 : grootte))
        return p;
    // No new_handler is tried; a failed malloc goes straight to bad_alloc.
    throw std::bad_alloc();
}
// Memory came from malloc above, so both delete forms must hand it back to free.
void operator delete(void* p) noexcept { std::free(p); }
// The sized form ignores the size, since free needs none.
void operator delete(void* p, std::size_t /*grootte*/) noexcept { std::free(p); }

namespace {

// All four fields are compared exactly, so use this only where both sides come from the same
// arithmetic.
void verwachtZelfdeOplossing(const TOplossingswaarden& a, const TOplossingswaarden& b)
{
    EXPECT_EQ(a.Ri, b.Ri);
    EXPECT_EQ(a.Brix, b.Brix);
    EXPECT_EQ(a.SG, b.SG);
    EXPECT_EQ(a.Plato, b.Plato);
}

// x1000 and back is one rounding away from the plain value.
void verwachtDuizendvoud(double duizendvoud, double waarde)
{
    // The tolerance is one ulp above waarde. For example, wort.SG 1.0643053995218876 against
    // beginSG 1064.3053995218877: the quotient may land one ulp off, about 2.2e-16 here, and still
    // pass.
    EXPECT_NEAR(duizendvoud / 1000, waarde, std::nextafter(waarde, INFINITY) - waarde);
}

// The first two cases test the closed form to 1e-13; the last two compare the same points with
// brewing tables at a looser 0.0005. Tracing 0 °C at 1 bar gauge: 2.01325 / 1.01325 ≈ 1.987 atm,
// times 0.0763 ≈ 0.1516 mol/l, times 4.4 (44 g/mol per 100 ml) ≈ 0.667 g/100 ml.
TEST(CO2Oplosbaarheid, BekendePunten)
{
    struct Geval {
        double T, p, verwacht, tolerantie;
        const char* bron;
    };
    const Geval gevallen[] = {
        // k(20 °C) = 0.038797024 mol/(l·atm); the pressure terms cancel at p = 0.
        { 20, 0, 0.038797024 * 4.4, 1e-13, "closed form" },
        // k(0 °C) = 0.0763; 2.01325 bar absolute.
        { 0, 1, 2.01325 * 0.0763 * 4.4 / 1.01325, 1e-13, "closed form" },
        { 20, 0, 0.171, 0.0005, "brewing tables, about 0.171 g/100 ml" },
        { 0, 1, 0.667, 0.0005, "brewing tables, about 0.667 g/100 ml" },
    };
    for (const Geval& g : gevallen) {
        // Labels a failure with the source of the expected figure.
        SCOPED_TRACE(g.bron);
        EXPECT_NEAR(CO2Oplosbaarheid(g.T, g.p), g.verwacht, g.tolerantie);
    }
}

TEST(BerekenBrouwproces, StandaardRecept)
{
    // The third argument is the glycerol factor of the fermentation, which is kept apart from the
    // constants' glycerolfactor.
    const TBrouwresultaat r = BerekenBrouwproces(standaardRecept(), standaardConstanten(), 1);
    struct Geval {
        const char* veld;
        // A pointer to member lets one table drive the check of any double field of the result.
        double TBrouwresultaat::*waarde;
        double verwacht;
        double tolerantie;
    };
    // Hand calculation from the default recipe and constants.
    const double moutsuiker = 1500 * 0.75 * 0.9; // 1012.5
    const double a = 0.65 * 0.97;                // 0.6305
    // volume_start_gisting is 9.8 L, 0.999 of it is left at the end of fermentation, and volume_nh
    // keeps 0.95 of that.
    const double volumeEindGisting = 9.8 * 0.999;
    // Tolerances are tight where the figure is a short product of the defaults; alcvolp is
    // compared with practice, so it gets 0.005.
    const Geval gevallen[] = {
        { "moutsuiker", &TBrouwresultaat::moutsuiker, 1012.5, 1e-10 },
        { "a", &TBrouwresultaat::a, 0.6305, 1e-14 },
        { "vgbmoutsuiker", &TBrouwresultaat::vgbmoutsuiker, moutsuiker * a, 1e-10 },
        { "eiwitwort", &TBrouwresultaat::eiwitwort, 52.5, 1e-12 },
        { "volume_start_gisting", &TBrouwresultaat::volume_start_gisting, 9.8, 1e-14 },
        { "glycerol_nagisting", &TBrouwresultaat::glycerol_nagisting, 9.8, 1e-14 },
        { "volume_eind_gisting", &TBrouwresultaat::volume_eind_gisting, 9.7902, 1e-14 },
        { "volume_nh", &TBrouwresultaat::volume_nh, volumeEindGisting * 0.95, 1e-14 },
        { "bottelethanol", &TBrouwresultaat::bottelethanol, 36.3, 1e-12 },
        { "co2suiker", &TBrouwresultaat::co2suiker, 75 * 0.4629, 1e-12 },
        { "volume_bottelsuiker", &TBrouwresultaat::volume_bottelsuiker, 75 / 1.62, 1e-12 },
        // Brewing practice: about 4.27 % v/v for this recipe.
        { "alcvolp", &TBrouwresultaat::alcvolp, 4.27, 0.005 },
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.veld);
        EXPECT_NEAR(r.*g.waarde, g.verwacht, g.tolerantie);
    }
}

// Every figure of one run, exactly. Every recipe field and constant is off its
// default and unlike the others, so that a swapped or dropped factor, a changed
// operator or constant shows in the last bits. Expected numbers: the same
// calculation, step by step in its written order, in IEEE doubles by an
// independent program (Python floats, no fused multiply-add), printed as
// shortest round-trip text.
TEST(BerekenBrouwproces, ExactElkVeld)
{
    // Every value differs from its default and from every other value, so two swapped factors
    // cannot give the same product.
    TRecept R;
    R.moutgewicht = 2300;
    R.totaalvolume = 11;
    R.extrasuiker = 250;
    R.bottelsuiker = 80;
    R.bottelwater = 400;
    R.tempeindgisting = 12;
    R.druk = 0.4;
    TBrouwconstanten C;
    C.extraheerbaar = 0.76;
    C.msrend = 0.88;
    C.vgb = 0.66;
    C.dextrrend = 0.96;
    C.eiwitfactorwort = 0.048;
    C.eiwitfactorwortkoken = 0.72;
    C.vgrend = 0.93;
    C.eiwitfactor_gisting = 0.87;
    C.glycerolfactor = 1.1;
    C.eiwitfactor_bottel = 0.96;
    C.bvrend1 = 0.97;
    C.alcoholomzet = 0.49;
    C.co2omzet = 0.45;
    C.bvrend2 = 0.94;
    C.krimp_verdamp = 0.995;
    C.alcoholomzet_bottelen = 0.47;
    C.eiwitfactor_uitkoken = 0.85;
    C.alcoholrest = 0.0015;
    C.vervlogen = 0.0025;
    // 1.4 is unlike glycerolfactor 1.1, so the result shows which of the two a glycerol figure
    // used.
    const TBrouwresultaat r = BerekenBrouwproces(R, C, 1.4);

    struct Getal {
        const char* veld;
        double TBrouwresultaat::*waarde;
        double verwacht;
    };
    // Several entries check by hand: moutsuiker 2300 × 0.76 × 0.88 = 1538.24, volume_start_gisting
    // 11 × 0.97 = 10.67, volume_eind_gisting 10.67 × 0.995 = 10.61665, and volume_nb 9.979651 +
    // 80/1.62/1000 + 0.4 = 10.4290337...
    const Getal getallen[] = {
        { "volume", &TBrouwresultaat::volume, 11.0 },
        { "brouwzaalrendement", &TBrouwresultaat::brouwzaalrendement, 0.6688000000000001 },
        { "beginRi", &TBrouwresultaat::beginRi, 1.3572506247272724 },
        { "beginBrix", &TBrouwresultaat::beginBrix, 16.11440184605281 },
        { "beginSG", &TBrouwresultaat::beginSG, 1064.3053995218877 },
        { "eindSG", &TBrouwresultaat::eindSG, 1014.3496788508037 },
        { "eindRi", &TBrouwresultaat::eindRi, 1.3454971462549734 },
        { "eindBrix", &TBrouwresultaat::eindBrix, 8.563144202956787 },
        { "moutsuiker", &TBrouwresultaat::moutsuiker, 1538.24 },
        { "a", &TBrouwresultaat::a, 0.6336 },
        { "eenmina", &TBrouwresultaat::eenmina, 0.36639999999999995 },
        { "vgbmoutsuiker", &TBrouwresultaat::vgbmoutsuiker, 974.6288640000001 },
        { "ovgbmoutsuiker", &TBrouwresultaat::ovgbmoutsuiker, 563.6111359999999 },
        { "eiwitwort", &TBrouwresultaat::eiwitwort, 79.488 },
        { "vergiste_suiker_bruto", &TBrouwresultaat::vergiste_suiker_bruto, 1138.9048435200002 },
        { "onvergiste_suiker_bruto", &TBrouwresultaat::onvergiste_suiker_bruto, 85.72402047999996 },
        { "ethanol_bruto", &TBrouwresultaat::ethanol_bruto, 558.0633733248001 },
        { "restsuiker", &TBrouwresultaat::restsuiker, 629.8551017855998 },
        { "eiwit_nagisting_bruto", &TBrouwresultaat::eiwit_nagisting_bruto, 69.15456 },
        { "glycerol_bruto", &TBrouwresultaat::glycerol_bruto, 12.100000000000001 },
        { "bottelethanol_bruto", &TBrouwresultaat::bottelethanol_bruto, 39.2 },
        { "ethanol", &TBrouwresultaat::ethanol, 541.3214721250562 },
        { "eiwit_nb_bruto", &TBrouwresultaat::eiwit_nb_bruto, 92.20608 },
        { "totaalsuiker", &TBrouwresultaat::totaalsuiker, 1788.24 },
        { "glycerol_bruto2", &TBrouwresultaat::glycerol_bruto2, 12.100000000000001 },
        { "extrasuiker1", &TBrouwresultaat::extrasuiker1, 242.5 },
        { "vgbmoutsuiker1", &TBrouwresultaat::vgbmoutsuiker1, 945.38999808 },
        { "ovgbmoutsuiker1", &TBrouwresultaat::ovgbmoutsuiker1, 546.7028019199998 },
        { "eiwit1", &TBrouwresultaat::eiwit1, 77.10336 },
        { "volume_start_gisting", &TBrouwresultaat::volume_start_gisting, 10.67 },
        { "eenminvgrend", &TBrouwresultaat::eenminvgrend, 0.06999999999999995 },
        { "vergiste_suiker", &TBrouwresultaat::vergiste_suiker, 1104.7376982144003 },
        { "onvergiste_suiker", &TBrouwresultaat::onvergiste_suiker, 83.15229986559996 },
        { "eiwit_nagisting", &TBrouwresultaat::eiwit_nagisting, 67.0799232 },
        { "glycerolfactor_gisting", &TBrouwresultaat::glycerolfactor_gisting, 1.4 },
        { "glycerol_nagisting", &TBrouwresultaat::glycerol_nagisting, 14.937999999999999 },
        { "volume_eind_gisting", &TBrouwresultaat::volume_eind_gisting, 10.61665 },
        { "SG_gisting", &TBrouwresultaat::SG_gisting, 1015.7075084163016 },
        { "Ri_gisting", &TBrouwresultaat::Ri_gisting, 1.3458584391491635 },
        { "Brix_gisting", &TBrouwresultaat::Brix_gisting, 8.802155892463182 },
        { "ethanol_nh", &TBrouwresultaat::ethanol_nh, 508.84218379755276 },
        { "restsuiker_nh", &TBrouwresultaat::restsuiker_nh, 592.0637956784637 },
        { "eiwit_nh", &TBrouwresultaat::eiwit_nh, 63.055127807999995 },
        { "glycerol_nh", &TBrouwresultaat::glycerol_nh, 14.041719999999998 },
        { "volume_nh", &TBrouwresultaat::volume_nh, 9.979650999999999 },
        { "bottelethanol", &TBrouwresultaat::bottelethanol, 37.599999999999994 },
        { "ethanolbier", &TBrouwresultaat::ethanolbier, 546.4421837975527 },
        { "ethanol_destillaat", &TBrouwresultaat::ethanol_destillaat, 504.7260489333552 },
        { "co2suiker", &TBrouwresultaat::co2suiker, 36.0 },
        { "restco2", &TBrouwresultaat::restco2, 30.4225298236461 },
        { "co2totaal", &TBrouwresultaat::co2totaal, 66.4225298236461 },
        { "restsuiker_nb", &TBrouwresultaat::restsuiker_nb, 592.0637956784637 },
        { "eiwit_nb", &TBrouwresultaat::eiwit_nb, 60.53292269567999 },
        { "glycerol_nb", &TBrouwresultaat::glycerol_nb, 14.041719999999998 },
        { "volume_bottelsuiker", &TBrouwresultaat::volume_bottelsuiker, 49.382716049382715 },
        { "volume_nb", &TBrouwresultaat::volume_nb, 10.429033716049382 },
        { "alcvolp", &TBrouwresultaat::alcvolp, 6.637813279101742 },
        { "co2gewp", &TBrouwresultaat::co2gewp, 0.6290223538198345 },
        { "alcoholomzet", &TBrouwresultaat::alcoholomzet, 0.49 },
        { "bvrend1", &TBrouwresultaat::bvrend1, 0.97 },
        { "bvrend2", &TBrouwresultaat::bvrend2, 0.94 },
    };
    for (const Getal& g : getallen) {
        SCOPED_TRACE(g.veld);
        // EXPECT_EQ on doubles: reordering an algebraically equal expression in the calculation
        // can change the last bits and fail here, so the table must be recomputed in the new
        // order.
        EXPECT_EQ(r.*g.waarde, g.verwacht);
    }

    struct Oplossing {
        const char* veld;
        TOplossingswaarden TBrouwresultaat::*waarde;
        TOplossingswaarden verwacht; // Ri, Brix, SG, Plato
    };
    // These SG values are ratios, while beginSG, eindSG and SG_gisting above are the same figures
    // times 1000; compare 1.0643053995218876 with 1064.3053995218877.
    const Oplossing oplossingen[] = {
        { "wort", &TBrouwresultaat::wort,
          { 1.3572506247272724, 16.11440184605281, 1.0643053995218876, 15.747084731925032 } },
        { "gisting", &TBrouwresultaat::gisting,
          { 1.3458584391491635, 8.802155892463182, 1.0157075084163016, 4.0123532439081195 } },
        { "bier", &TBrouwresultaat::bier,
          { 1.3454971462549734, 8.563144202956787, 1.0143496788508037, 3.6699713054984566 } },
        { "bier_zav", &TBrouwresultaat::bier_zav,
          { 1.3421140809470875, 6.302943026267746, 1.0231778297589833, 5.881287207034003 } },
        { "bier_zag", &TBrouwresultaat::bier_zag,
          { 1.3421952023632093, 6.357613012999098, 1.0233835124047508, 5.9323957713545274 } },
    };
    for (const Oplossing& o : oplossingen) {
        SCOPED_TRACE(o.veld);
        verwachtZelfdeOplossing(r.*o.waarde, o.verwacht);
    }
}

// Recipes that take every stage off its defaults: extra sugar, bottling water,
// a different temperature and pressure, no bottling sugar.
std::array<TRecept, 3> recepten()
{
    // anders shares the malt, sugars, bottling water, temperature and pressure of ExactElkVeld but
    // keeps the default volume, bottling sugar and constants.
    TRecept anders = standaardRecept();
    anders.moutgewicht = 2300;
    anders.extrasuiker = 250;
    anders.bottelwater = 400;
    anders.tempeindgisting = 12;
    anders.druk = 0.4;
    TRecept zonderBottelen = standaardRecept();
    // Only the bottling sugar is zeroed, so the bottling branch runs with nothing to ferment.
    zonderBottelen.bottelsuiker = 0;
    return { standaardRecept(), anders, zonderBottelen };
}

// For each recipe, the scalar copies must equal the solution fields: Ri and Brix exactly, and SG
// within the one-rounding gap of the ×1000 form. The default constants must also come back
// unchanged in the result.
TEST(BerekenBrouwproces, KopieenKloppenMetDeOplossingen)
{
    for (const TRecept& recept : recepten()) {
        const TBrouwresultaat r = BerekenBrouwproces(recept, standaardConstanten(), 1);
        EXPECT_EQ(r.beginRi, r.wort.Ri);
        EXPECT_EQ(r.beginBrix, r.wort.Brix);
        verwachtDuizendvoud(r.beginSG, r.wort.SG);
        EXPECT_EQ(r.eindRi, r.bier.Ri);
        EXPECT_EQ(r.eindBrix, r.bier.Brix);
        verwachtDuizendvoud(r.eindSG, r.bier.SG);
        EXPECT_EQ(r.Ri_gisting, r.gisting.Ri);
        EXPECT_EQ(r.Brix_gisting, r.gisting.Brix);
        verwachtDuizendvoud(r.SG_gisting, r.gisting.SG);
        EXPECT_EQ(r.alcoholomzet, 0.484);
        EXPECT_EQ(r.bvrend1, 0.98);
        EXPECT_EQ(r.bvrend2, 0.95);
        EXPECT_EQ(r.volume, recept.totaalvolume);
    }
}

// Every constant off its default and unlike the others, so that a factor that is
// dropped or swapped shows: the figures must balance by mass and volume.
TEST(BerekenBrouwproces, Massabalans)
{
    // Unlike ExactElkVeld, the expected figures here are rebuilt from other result fields, so each
    // balance relation is checked on its own.
    TRecept R = standaardRecept();
    R.extrasuiker = 180;
    R.bottelwater = 300;
    R.tempeindgisting = 14;
    R.druk = 0.3;
    TBrouwconstanten C = standaardConstanten();
    C.eiwitfactorwortkoken = 0.72;
    C.vgrend = 0.93;
    C.eiwitfactor_gisting = 0.88;
    C.eiwitfactor_bottel = 0.96;
    C.bvrend1 = 0.97;
    C.alcoholomzet = 0.49;
    C.bvrend2 = 0.94;
    C.krimp_verdamp = 0.995;
    C.alcoholomzet_bottelen = 0.47;
    C.co2omzet = 0.45;
    const TBrouwresultaat r = BerekenBrouwproces(R, C, 1.4);

    struct Geval {
        const char* naam;
        double waarde, verwacht;
    };
    // volume_nb is in litres and the density formulas below work per ml, hence ×1000.
    const double V = r.volume_nb * 1000; // ml of bottled beer
    const Geval gevallen[] = {
        // All sugar that enters the fermenter either ferments or stays.
        { "sugar", r.vergiste_suiker + r.restsuiker, r.totaalsuiker * C.bvrend1 },
        // The bruto figures differ from the net ones only by the loss bvrend1.
        { "vergiste_suiker", r.vergiste_suiker, r.vergiste_suiker_bruto * C.bvrend1 },
        { "onvergiste_suiker", r.onvergiste_suiker, r.onvergiste_suiker_bruto * C.bvrend1 },
        { "ethanol", r.ethanol, r.ethanol_bruto * C.bvrend1 },
        { "eiwit_nagisting", r.eiwit_nagisting, r.eiwit_nagisting_bruto * C.bvrend1 },
        // eiwit_nb_bruto leaves out the boil and both beer losses.
        { "eiwit_nb", r.eiwit_nb, r.eiwit_nb_bruto * C.eiwitfactorwortkoken * C.bvrend1 * C.bvrend2 },
        { "glycerol_nb", r.glycerol_nb, 1.4 * R.totaalvolume * C.bvrend1 * C.bvrend2 },
        { "ethanolbier", r.ethanolbier, r.ethanol * C.bvrend2 + R.bottelsuiker * C.alcoholomzet_bottelen },
        { "bottelethanol_bruto", r.bottelethanol_bruto, R.bottelsuiker * C.alcoholomzet },
        { "volume_nh", r.volume_nh, R.totaalvolume * C.bvrend1 * C.krimp_verdamp * C.bvrend2 },
        // Sugar at 1.62 g/ml, water at 1 g/ml.
        { "volume_nb", r.volume_nb, r.volume_nh + R.bottelsuiker / 1620 + R.bottelwater / 1000 },
        // g per 100 ml dissolved in the racked beer, plus what the sugar forms.
        { "co2totaal", r.co2totaal,
          CO2Oplosbaarheid(14, 0.3) * r.volume_nh * 10 + R.bottelsuiker * C.co2omzet },
        { "co2gewp", r.co2gewp, 100 * r.co2totaal / (V * r.bier.SG * 0.9982) },
        { "alcvolp", r.alcvolp, r.ethanolbier / 0.78936 / V * 100 },
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The tolerance is relative, 1e-12 of the expected value, because each balance adds and
        // multiplies in a different order than the calculation.
        EXPECT_NEAR(g.waarde, g.verwacht, 1e-12 * std::abs(g.verwacht));
    }
}

// With nothing added at bottling, each post-bottling figure must equal its racked counterpart bit
// for bit, since only zeros are added.
TEST(BerekenBrouwproces, ZonderBottelsuikerEnBottelwater)
{
    TRecept recept = standaardRecept();
    recept.bottelsuiker = 0;
    recept.bottelwater = 0;
    const TBrouwresultaat r = BerekenBrouwproces(recept, standaardConstanten(), 1);
    // Nothing is added at bottling: exact.
    EXPECT_EQ(r.volume_nb, r.volume_nh);
    EXPECT_EQ(r.bottelethanol, 0.0);
    EXPECT_EQ(r.co2totaal, r.restco2);
    EXPECT_EQ(r.ethanolbier, r.ethanol_nh);
}

TEST(BerekenBrouwproces, BottelwaterVerdunt)
{
    TRecept recept = standaardRecept();
    const TBrouwresultaat zonder = BerekenBrouwproces(recept, standaardConstanten(), 1);
    // Water counts as 1 g/ml, so 500 g adds exactly 0.5 L to volume_nb. The ethanol stays the
    // same, so SG and alcohol percentage must both drop.
    recept.bottelwater = 500; // g = ml
    const TBrouwresultaat met = BerekenBrouwproces(recept, standaardConstanten(), 1);
    EXPECT_NEAR(met.volume_nb, zonder.volume_nb + 0.5, 1e-12);
    EXPECT_LT(met.bier.SG, zonder.bier.SG);
    EXPECT_LT(met.alcvolp, zonder.alcvolp);
    EXPECT_EQ(met.ethanolbier, zonder.ethanolbier);
}

// The record's glycerolfactor only feeds the two unread bruto figures; the
// argument is the factor of the fermentation.
TEST(BerekenBrouwproces, GlycerolfactorVanRecordEnVanGisting)
{
    // The baseline uses the defaults and fermentation factor 1; each variant changes one of the
    // two glycerol factors.
    const TBrouwresultaat basis = BerekenBrouwproces(standaardRecept(), standaardConstanten(), 1);

    TBrouwconstanten anderRecord = standaardConstanten();
    anderRecord.glycerolfactor = 3;
    const TBrouwresultaat viaRecord = BerekenBrouwproces(standaardRecept(), anderRecord, 1);
    // glycerol_bruto is totaalvolume × glycerolfactor, 10 × 3 = 30.
    EXPECT_NEAR(viaRecord.glycerol_bruto, 30, 1e-12); // 10 L × 3 g/L
    EXPECT_NEAR(viaRecord.glycerol_bruto2, 30, 1e-12);
    EXPECT_EQ(viaRecord.glycerol_nagisting, basis.glycerol_nagisting);
    EXPECT_EQ(viaRecord.glycerolfactor_gisting, 1.0);
    // Changing only the record's factor must leave all five solutions bit-identical, which shows
    // the bruto figures feed none of them.
    for (auto deel : { &TBrouwresultaat::wort, &TBrouwresultaat::gisting, &TBrouwresultaat::bier,
                       &TBrouwresultaat::bier_zav, &TBrouwresultaat::bier_zag })
        verwachtZelfdeOplossing(viaRecord.*deel, basis.*deel);

    const TBrouwresultaat viaGisting = BerekenBrouwproces(standaardRecept(), standaardConstanten(), 3);
    EXPECT_EQ(viaGisting.glycerolfactor_gisting, 3.0);
    EXPECT_NEAR(viaGisting.glycerol_nagisting, 9.8 * 3, 1e-12); // 9.8 L at the start of fermentation
    // glycerol_nagisting 29.4 is reduced once more by bvrend2 0.95 on racking.
    EXPECT_NEAR(viaGisting.glycerol_nb, 9.8 * 3 * 0.95, 1e-12);
    EXPECT_EQ(viaGisting.glycerol_bruto, basis.glycerol_bruto);
    // The wort comes before fermentation, so only the later solutions may change with the
    // fermentation factor.
    verwachtZelfdeOplossing(viaGisting.wort, basis.wort);
    EXPECT_NE(viaGisting.gisting.SG, basis.gisting.SG);
    EXPECT_NE(viaGisting.bier.Brix, basis.bier.Brix);
    EXPECT_NE(viaGisting.bier_zav.Brix, basis.bier_zav.Brix);
    EXPECT_NE(viaGisting.bier_zag.SG, basis.bier_zag.SG);
}

// A beer without ethanol whose protein survives the boil: boiling off and
// refilling, to the same volume or to the same weight, gives the beer back.
TEST(BerekenBrouwproces, UitkokenZonderAlcoholVeranderdNiets)
{
    // Every ethanol source and loss is zeroed and all protein survives the boil, so boiling off
    // and refilling have nothing to remove.
    TBrouwconstanten c = standaardConstanten();
    c.alcoholomzet = 0;
    c.alcoholomzet_bottelen = 0;
    c.alcoholrest = 0;
    c.vervlogen = 0;
    c.eiwitfactor_uitkoken = 1;
    const TBrouwresultaat r = BerekenBrouwproces(standaardRecept(), c, 1);
    EXPECT_EQ(r.ethanolbier, 0.0);
    EXPECT_EQ(r.ethanol_destillaat, 0.0);
    verwachtZelfdeOplossing(r.bier_zav, r.bier);
    verwachtZelfdeOplossing(r.bier_zag, r.bier);
}

TEST(BerekenBrouwproces, DestillaatEnUitkoken)
{
    // The same relation holds in ExactElkVeld, where 0.0015 + 0.0025 also sum to 0.004: 546.44218
    // − 0.004 × 10429.03 ≈ 504.72605, its ethanol_destillaat.
    const TBrouwresultaat r = BerekenBrouwproces(standaardRecept(), standaardConstanten(), 1);
    // Hand calculation: all ethanol less 0.002 + 0.002 g per ml of beer.
    EXPECT_NEAR(r.ethanol_destillaat, r.ethanolbier - 0.004 * r.volume_nb * 1000, 1e-9);
    // Boiling off removes ethanol (lighter than water): denser and lower Brix.
    EXPECT_GT(r.bier_zav.SG, r.bier.SG);
    EXPECT_LT(r.bier_zav.Brix, r.bier.Brix);
    // Refilling to the weight before adds less water than the boiled-off volume,
    // so the same-weight sample is the denser one.
    EXPECT_GT(r.bier_zag.SG, r.bier_zav.SG);
}

// Each case changes one input from the defaults and expects the matching floating-point error
// kind: x/0 with x non-zero is DelingDoorNul, 0/0 is OngeldigeBewerking, and a result beyond the
// double range is Overloop.
TEST(BerekenBrouwproces, Fouten)
{
    struct Geval {
        const char* naam;
        void (*verander)(TRecept&, TBrouwconstanten&);
        FoutSoort soort;
    };
    const Geval gevallen[] = {
        // Protein present: x / 0 in the wort.
        { "totaalvolume 0", [](TRecept& r, TBrouwconstanten&) { r.totaalvolume = 0; },
          FoutSoort::DelingDoorNul },
        // No protein reaches the fermenter: 0 / 0 there.
        { "bvrend1 0", [](TRecept&, TBrouwconstanten& c) { c.bvrend1 = 0; }, FoutSoort::OngeldigeBewerking },
        { "krimp_verdamp 0", [](TRecept&, TBrouwconstanten& c) { c.krimp_verdamp = 0; },
          FoutSoort::DelingDoorNul },
        { "bvrend2 0, nothing bottled", [](TRecept& r, TBrouwconstanten& c) {
             c.bvrend2 = 0;
             // Zeroing the bottling sugar as well makes this case reach 0/0 rather than x/0, hence
             // OngeldigeBewerking.
             r.bottelsuiker = 0;
         },
          FoutSoort::OngeldigeBewerking },
        { "malt weight beyond range", [](TRecept& r, TBrouwconstanten&) { r.moutgewicht = 1e308; },
          FoutSoort::Overloop },
        // glycerol_bruto is read by nothing, its overflow still counts.
        { "overflow in glycerol_bruto", [](TRecept&, TBrouwconstanten& c) { c.glycerolfactor = 1e308; },
          FoutSoort::Overloop },
        { "overflow in ethanol_destillaat", [](TRecept&, TBrouwconstanten& c) { c.vervlogen = 1e306; },
          FoutSoort::Overloop },
        { "overflow in the CO2 polynomial", [](TRecept& r, TBrouwconstanten&) { r.tempeindgisting = 1e60; },
          FoutSoort::Overloop },
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TRecept recept = standaardRecept();
        TBrouwconstanten constanten = standaardConstanten();
        g.verander(recept, constanten);
        // foutVan runs the lambda and returns the FoutSoort seen; the result itself is discarded.
        EXPECT_EQ(foutVan([&] { BerekenBrouwproces(recept, constanten, 1); }), g.soort);
    }
}

// The counter is read just before and just after the three calls, so only their allocations are
// counted, and any at all fails the test.
TEST(BerekenBrouwproces, RekentZonderHeap)
{
    const TRecept recept = standaardRecept();
    const TBrouwconstanten constanten = standaardConstanten();
    const long voor = aantalAllocaties.load();
    const TBrouwresultaat r = BerekenBrouwproces(recept, constanten, 1);
    // The fit targets the SG and Brix of the default run itself, so its malt weight should come
    // back to the default recipe's 1500 g.
    const Paar fit = BepaalMoutVgb(recept, constanten, 1, r.bier.SG, r.bier.Brix, 1000, 0.65, 0.01);
    const Paar oplossing = BepaalSuikerEiwit(1.05, 12.8, 0.01);
    const long na = aantalAllocaties.load();
    // One allocation anywhere in the run or the two fits makes this non-zero.
    EXPECT_EQ(na - voor, 0);
    EXPECT_NEAR(fit.u1, 1500, 1e-6); // keeps the calls from being dropped
    EXPECT_GT(oplossing.u1, 0);
}

} // namespace
