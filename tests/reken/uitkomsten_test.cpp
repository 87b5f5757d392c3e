/*
 * Tests the table of result rows that the results window fills: its shape and name lookup, each
 * row's formula on the default batch, the text two rows format to, the grams-per-100 ml helper's
 * faults, and which row faults first when a record is damaged. uitkomstveld must return a pointer
 * to the very element that uitkomstvelden holds, so comparing two lookups compares their places in
 * the table. Every case starts from BerekenBrouwproces on the default recipe and constants with
 * glycerol factor 1, and evaluates rows through their waarde member.
 */
#include "getaltekst.h"
#include "kengetallen.h"
#include "standaardinvoer.h"
#include "testhulp.h"
#include "uitkomsten.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// An unknown name records a non-fatal failure and yields 0, so the test goes on without
// dereferencing a null pointer.
double waarde(const TBrouwresultaat& r, const char* veld)
{
    const Resultaatveld* v = uitkomstveld(veld);
    if (!v) {
        ADD_FAILURE() << "no row " << veld;
        return 0;
    }
    return v->waarde(r);
}

TEST(Uitkomsten, TabelVanHetVenster)
{
    // Four tabs: 15 + 8 + 7 + 6 fields, every one once, every one labelled, width 2.
    ASSERT_EQ(uitkomstvelden().size(), 36u);
    // insert reports false in second when the name is already in the set, which is how a
    // duplicated field name is caught.
    std::set<std::string> namen;
    for (const Resultaatveld& v : uitkomstvelden()) {
        EXPECT_TRUE(namen.insert(v.veld).second) << v.veld;
        EXPECT_NE(std::string(v.label), "") << v.veld;
        EXPECT_EQ(v.breedte, 2) << v.veld;
        EXPECT_TRUE(v.decimalen >= 2 && v.decimalen <= 4) << v.veld;
        EXPECT_EQ(uitkomstveld(v.veld), &v);
    }
    // A name not in the table gives a null pointer rather than a fault.
    EXPECT_EQ(uitkomstveld("bestaatNiet"), nullptr);
    EXPECT_EQ(std::string(uitkomstvelden().front().veld), "beginSGEdit");
    EXPECT_EQ(std::string(uitkomstveld("VwEdit")->label), "Werk.verg. graad");
    // The Plato of the two refilled samples are written weight first.
    EXPECT_LT(uitkomstveld("eindplatozagEdit"), uitkomstveld("eindplatozavEdit"));
    // The alcohol before priming right after the alcohol of the bottled beer.
    EXPECT_EQ(uitkomstveld("alcvolpEdit") + 1, uitkomstveld("alcvolpVoorBottelenEdit"));
    EXPECT_EQ(std::string(uitkomstveld("alcvolpVoorBottelenEdit")->label), "Alc vol% voor bottelen");
    EXPECT_EQ(uitkomstveld("alcvolpVoorBottelenEdit")->decimalen, 2);
}

TEST(Uitkomsten, StandaardBatch)
{
    const TBrouwresultaat r = BerekenBrouwproces(standaardRecept(), standaardConstanten(), 1);
    struct Geval {
        const char* veld;
        double verwacht;
    };
    // Each formula in the order the window evaluates it.
    const Geval gevallen[] = {
        { "beginSGEdit", r.wort.SG },
        { "eindZEEdit", BrixNaarZeiss(r.bier.Brix) },
        { "alcvolpEdit", r.alcvolp },
        { "alcvolpVoorBottelenEdit", alcoholVoorBottelen(r) },
        { "alcgewpEdit", 0.78936 * r.alcvolp / (0.9982 * r.bier.SG) },
        { "co2volumesEdit", r.co2gewp / 100 * r.bier.SG * 0.9982 / 0.001986 },
        { "vgbsuikerEdit", r.vergiste_suiker / r.volume_eind_gisting / 10 },
        { "ovgsuikerEdit", (r.onvergiste_suiker + r.ovgbmoutsuiker1) / r.volume_eind_gisting / 10 },
        { "eiwitwortEdit", r.eiwitwort / r.volume / 10 },
        { "alcoholbierEdit", r.ethanolbier / r.volume_nb / 10 },
        { "vgbdeel_Edit", r.vergiste_suiker / ((r.onvergiste_suiker + r.ovgbmoutsuiker1) + r.vergiste_suiker) },
        { "bierverliestotaalEdit", 0.98 * 0.95 },
        { "VsEdit", (r.wort.Plato - r.bier.Plato) / r.wort.Plato * 100 },
        { "VssimpleEdit", (r.wort.SG * 1000 - r.bier.SG * 1000) / (r.wort.SG * 1000 - 1000) * 100 },
        { "VwEdit", (r.wort.Plato - r.bier_zav.Plato) / r.wort.Plato * 100 },
        { "eindplatozagEdit", r.bier_zag.Plato },
    };
    // Exact equality is meant: each expected value repeats the row's formula with the same
    // operations in the same order, so a change that alters the rounding shows up here.
    for (const Geval& g : gevallen)
        EXPECT_EQ(waarde(r, g.veld), g.verwacht) << g.veld;

    // As the window shows them: about 4.27 % v/v; 0.98 × 0.95 = 0.931.
    const auto tekst = [&](const char* veld) {
        const Resultaatveld* v = uitkomstveld(veld);
        return getalNaarTekst(v->waarde(r), v->breedte, v->decimalen);
    };
    EXPECT_EQ(tekst("alcvolpEdit"), "4.27");
    EXPECT_EQ(tekst("bierverliestotaalEdit"), "0.931");
}

TEST(Uitkomsten, GramPer100ml)
{
    // 50 g in 10 L is 5 g/L, which is 0.5 g per 100 ml.
    EXPECT_EQ(gramPer100ml(50, 10), 0.5); // 50 g in 10 L: 5 g/L
    // A nonzero amount over zero volume is reported as division by zero, while 0 over 0 is
    // reported as an invalid operation.
    EXPECT_EQ(foutVan([] { gramPer100ml(1, 0); }), FoutSoort::DelingDoorNul);
    EXPECT_EQ(foutVan([] { gramPer100ml(0, 0); }), FoutSoort::OngeldigeBewerking);
}

// The fill stops at the first row whose value faults; the rows before it are
// whole.
TEST(Uitkomsten, EersteFoutendeRij)
{
    // The undamaged record that each case copies before its lambda changes it.
    const TBrouwresultaat standaard = BerekenBrouwproces(standaardRecept(), standaardConstanten(), 1);
    struct Geval {
        const char* naam;
        // The lambdas in the table capture nothing, so they convert to this plain function
        // pointer.
        void (*zet)(TBrouwresultaat&);
        const char* rij;
        FoutSoort fout;
    };
    // For example, a wort SG of 1 makes the VssimpleEdit denominator 1 × 1000 − 1000 = 0 while its
    // numerator stays nonzero, so that row reports division by zero.
    const Geval gevallen[] = {
        // No ethanol in no racked beer: 0 / 0 at the alcohol before priming.
        { "leeg record", [](TBrouwresultaat& r) { r = {}; }, "alcvolpVoorBottelenEdit", FoutSoort::OngeldigeBewerking },
        { "geen volume na gisting", [](TBrouwresultaat& r) { r.volume_eind_gisting = 0; }, "vgbsuikerEdit",
            FoutSoort::DelingDoorNul },
        { "geen suikers", [](TBrouwresultaat& r) { r.vergiste_suiker = r.onvergiste_suiker = r.ovgbmoutsuiker1 = 0; },
            "vgbdeel_Edit", FoutSoort::OngeldigeBewerking },
        { "wort als water", [](TBrouwresultaat& r) { r.wort.SG = 1; }, "VssimpleEdit", FoutSoort::DelingDoorNul },
        { "overloop", [](TBrouwresultaat& r) { r.bvrend1 = r.bvrend2 = 1e200; }, "bierverliestotaalEdit",
            FoutSoort::Overloop },
    };
    // The rows are walked in table order, and the walk stops at the first row whose evaluation
    // faults; an empty optional from foutVan means the call completed.
    for (const Geval& g : gevallen) {
        TBrouwresultaat r = standaard;
        g.zet(r);
        const char* gefaald = nullptr;
        std::optional<FoutSoort> fout;
        for (const Resultaatveld& v : uitkomstvelden()) {
            fout = foutVan([&] { v.waarde(r); });
            if (fout) {
                gefaald = v.veld;
                break;
            }
        }
        // A damage that no row notices fails here instead of passing silently.
        ASSERT_NE(gefaald, nullptr) << g.naam;
        EXPECT_EQ(std::string(gefaald), g.rij) << g.naam;
        EXPECT_EQ(fout, g.fout) << g.naam;
    }
}

} // namespace
