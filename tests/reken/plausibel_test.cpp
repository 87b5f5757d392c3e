/*
 * Tests the plausibility checks. onrealistischeWaarden compares a recipe, its constants and the
 * result of a stage with fixed limits. onrealistischeEiwitbepaling does the same for a sugar and
 * protein pair with its protein factor. Each returns one message per value out of range, with the
 * value rounded and the limit it passes, and onrealistischRegel joins those messages into the
 * page's single line.
 */
#include "plausibel.h"
#include "standaardinvoer.h"

#include <gtest/gtest.h>

namespace {

TEST(Plausibel, StandaardBatchIsPlausibel)
{
    const TRecept recept = standaardRecept();
    const TBrouwconstanten constanten = standaardConstanten();
    const TBrouwresultaat r = BerekenBrouwproces(recept, constanten, 1);
    // The unaltered standard batch gives no message at either stage.
    EXPECT_TRUE(onrealistischeWaarden(recept, constanten, r, Stadium::EindGisting).empty());
    EXPECT_TRUE(onrealistischeWaarden(recept, constanten, r, Stadium::Gebotteld).empty());
}

TEST(Plausibel, ElkeGrensMetZijnRegel)
{
    const TRecept recept = standaardRecept();
    const TBrouwconstanten constanten = standaardConstanten();
    const TBrouwresultaat r = BerekenBrouwproces(recept, constanten, 1);

    struct Geval {
        const char* naam;
        // Alters one copy of the standard inputs, so each case tests a single limit.
        void (*wijzig)(TRecept&, TBrouwconstanten&, TBrouwresultaat&);
        Stadium stadium;
        std::vector<std::string> verwacht;
    };
    // vgb is shown with two decimals (1.234 → 1.23), and a bottled SG at 1000 scale (0.9751 →
    // 975.1) against the lower limit of 980.
    const Geval gevallen[] = {
        { "vergistbare deel boven 1", [](TRecept&, TBrouwconstanten& c, TBrouwresultaat&) { c.vgb = 1.234; },
            Stadium::Gebotteld, { "vergistbare deel 1.23 > 1" } },
        { "vergistbare deel negatief", [](TRecept&, TBrouwconstanten& c, TBrouwresultaat&) { c.vgb = -0.05; },
            Stadium::Gebotteld, { "vergistbare deel -0.05 < 0" } },
        { "moutgewicht nul", [](TRecept& re, TBrouwconstanten&, TBrouwresultaat&) { re.moutgewicht = 0; },
            Stadium::Gebotteld, { "moutgewicht 0 ≤ 0 g" } },
        { "gebotteld te licht", [](TRecept&, TBrouwconstanten&, TBrouwresultaat& u) { u.bier.SG = 0.9751; },
            Stadium::Gebotteld, { "eind-SG 975.1 < 980" } },
        // The bottled SG does not count for the fermentation stage, and the other way round.
        { "alleen de gisting te licht", [](TRecept&, TBrouwconstanten&, TBrouwresultaat& u) { u.bier.SG = 0.97; },
            Stadium::EindGisting, {} },
        { "negatieve suiker, eiwit en ethanol na gisting",
            [](TRecept&, TBrouwconstanten&, TBrouwresultaat& u) {
                // Three messages come in this order, each with one decimal: −3.21 → −3.2 and −1 →
                // −1.0.
                u.restsuiker = -3.21;
                u.eiwit_nagisting = -0.5;
                u.ethanol = -1;
            },
            Stadium::EindGisting, { "restsuiker -3.2 < 0 g", "eiwit -0.5 < 0 g", "ethanol -1.0 < 0 g" } },
        { "precies op de grens is plausibel",
            [](TRecept&, TBrouwconstanten& c, TBrouwresultaat& u) {
                // Values exactly on their limits give no message, so the limits themselves count
                // as plausible.
                c.vgb = 1;
                u.bier.SG = 0.98;
                u.restsuiker_nb = 0;
            },
            Stadium::Gebotteld, {} },
    };
    // Fresh copies for every case, so one case's change never reaches the next.
    for (const Geval& g : gevallen) {
        TRecept re = recept;
        TBrouwconstanten c = constanten;
        TBrouwresultaat u = r;
        g.wijzig(re, c, u);
        EXPECT_EQ(onrealistischeWaarden(re, c, u, g.stadium), g.verwacht) << g.naam;
    }
}

TEST(Plausibel, Eiwitbepaling)
{
    // The member pointer selects the factor; its message names the factor as eiwitfactorwort or
    // eiwitfactorkoken.
    const auto wort = [](double waarde) { return Eiwitfactor { waarde, {}, {}, &TBrouwconstanten::eiwitfactorwort }; };
    const auto koken
        = [](double waarde) { return Eiwitfactor { waarde, {}, {}, &TBrouwconstanten::eiwitfactorwortkoken }; };
    struct Geval {
        const char* naam;
        Suikereiwit se;
        Eiwitfactor factor;
        std::vector<std::string> verwacht;
    };
    const Geval gevallen[] = {
        { "standaardwort", { 1200, 40 }, wort(0.0225), {} },
        { "grenzen zelf zijn plausibel", { 0, 0 }, koken(1), {} },
        { "negatief eiwit en factor", { 1250.4, -12.34 }, wort(-0.0067), { "eiwit -12.3 < 0 g", "eiwitfactorwort -0.0067 < 0" } },
        { "negatieve suiker", { -3.06, 50 }, wort(0.5), { "suiker -3.1 < 0 g" } },
        { "meer eiwit na koken dan ervoor", { 1100, 60 }, koken(1.23456), { "eiwitfactorkoken 1.2346 > 1" } },
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(onrealistischeEiwitbepaling(g.se, g.factor), g.verwacht) << g.naam;
}

TEST(Plausibel, RegelVanDePagina)
{
    // No messages give an empty line; otherwise the line starts with "onrealistisch: " and the
    // messages are joined by "; ".
    EXPECT_EQ(onrealistischRegel({}), "");
    EXPECT_EQ(onrealistischRegel({ "vergistbare deel 1.23 > 1" }), "onrealistisch: vergistbare deel 1.23 > 1");
    EXPECT_EQ(onrealistischRegel({ "restsuiker -3.2 < 0 g", "vergistbare deel 1.23 > 1" }),
        "onrealistisch: restsuiker -3.2 < 0 g; vergistbare deel 1.23 > 1");
}

} // namespace
