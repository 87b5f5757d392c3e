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
std::atomic<long> aantalAllocaties { 0 };
}

void* operator new(std::size_t grootte)
{
    aantalAllocaties.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(grootte == 0 ? 1 : grootte))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t /*grootte*/) noexcept { std::free(p); }

namespace {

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
    EXPECT_NEAR(duizendvoud / 1000, waarde, std::nextafter(waarde, INFINITY) - waarde);
}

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
        SCOPED_TRACE(g.bron);
        EXPECT_NEAR(CO2Oplosbaarheid(g.T, g.p), g.verwacht, g.tolerantie);
    }
}

TEST(BerekenBrouwproces, StandaardRecept)
{
    const TBrouwresultaat r = BerekenBrouwproces(standaardRecept(), standaardConstanten(), 1);
    struct Geval {
        const char* veld;
        double TBrouwresultaat::*waarde;
        double verwacht;
        double tolerantie;
    };
    // Hand calculation from the default recipe and constants.
    const double moutsuiker = 1500 * 0.75 * 0.9; // 1012.5
    const double a = 0.65 * 0.97;                // 0.6305
    const double volumeEindGisting = 9.8 * 0.999;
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

// Recipes that take every stage off its defaults: extra sugar, bottling water,
// a different temperature and pressure, no bottling sugar.
std::array<TRecept, 3> recepten()
{
    TRecept anders = standaardRecept();
    anders.moutgewicht = 2300;
    anders.extrasuiker = 250;
    anders.bottelwater = 400;
    anders.tempeindgisting = 12;
    anders.druk = 0.4;
    TRecept zonderBottelen = standaardRecept();
    zonderBottelen.bottelsuiker = 0;
    return { standaardRecept(), anders, zonderBottelen };
}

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
        EXPECT_NEAR(g.waarde, g.verwacht, 1e-12 * std::abs(g.verwacht));
    }
}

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
    const TBrouwresultaat basis = BerekenBrouwproces(standaardRecept(), standaardConstanten(), 1);

    TBrouwconstanten anderRecord = standaardConstanten();
    anderRecord.glycerolfactor = 3;
    const TBrouwresultaat viaRecord = BerekenBrouwproces(standaardRecept(), anderRecord, 1);
    EXPECT_NEAR(viaRecord.glycerol_bruto, 30, 1e-12); // 10 L × 3 g/L
    EXPECT_NEAR(viaRecord.glycerol_bruto2, 30, 1e-12);
    EXPECT_EQ(viaRecord.glycerol_nagisting, basis.glycerol_nagisting);
    EXPECT_EQ(viaRecord.glycerolfactor_gisting, 1.0);
    for (auto deel : { &TBrouwresultaat::wort, &TBrouwresultaat::gisting, &TBrouwresultaat::bier,
                       &TBrouwresultaat::bier_zav, &TBrouwresultaat::bier_zag })
        verwachtZelfdeOplossing(viaRecord.*deel, basis.*deel);

    const TBrouwresultaat viaGisting = BerekenBrouwproces(standaardRecept(), standaardConstanten(), 3);
    EXPECT_EQ(viaGisting.glycerolfactor_gisting, 3.0);
    EXPECT_NEAR(viaGisting.glycerol_nagisting, 9.8 * 3, 1e-12); // 9.8 L at the start of fermentation
    EXPECT_NEAR(viaGisting.glycerol_nb, 9.8 * 3 * 0.95, 1e-12);
    EXPECT_EQ(viaGisting.glycerol_bruto, basis.glycerol_bruto);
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
        EXPECT_EQ(foutVan([&] { BerekenBrouwproces(recept, constanten, 1); }), g.soort);
    }
}

TEST(BerekenBrouwproces, RekentZonderHeap)
{
    const TRecept recept = standaardRecept();
    const TBrouwconstanten constanten = standaardConstanten();
    const long voor = aantalAllocaties.load();
    const TBrouwresultaat r = BerekenBrouwproces(recept, constanten, 1);
    const Paar fit = BepaalMoutVgb(recept, constanten, 1, r.bier.SG, r.bier.Brix, 1000, 0.65, 0.01);
    const Paar oplossing = BepaalSuikerEiwit(1.05, 12.8, 0.01);
    const long na = aantalAllocaties.load();
    EXPECT_EQ(na - voor, 0);
    EXPECT_NEAR(fit.u1, 1500, 1e-6); // keeps the calls from being dropped
    EXPECT_GT(oplossing.u1, 0);
}

} // namespace
