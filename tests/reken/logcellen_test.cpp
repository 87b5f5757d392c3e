/*
 * Tests for editing and showing the cells of a log row and for evaluating a row. zetLogcel parses
 * the typed text into one column of a Logregel. It returns an empty reason on success; on refusal
 * it returns a message and leaves the cell as it was. logcelTekst formats a cell back to text.
 * evalueerLogregel applies the calibration lines to the typed readings and then evaluates the row
 * the way evalueerRij evaluates a row read without error. logfiguurTekst formats the evaluated
 * figures.
 */
#include "logcellen.h"
#include "aflezingen.h"
#include "standaardinvoer.h"
#include "vergelijkformules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(Logcellen, GetypteCellen)
{
    // One typed text for one numeric column; waarde only counts when geldig is true.
    struct Geval {
        const char* naam;
        Logkolom kolom;
        const char* tekst;
        bool geldig;
        std::optional<double> waarde; // the cell's value after a valid text
    };
    // SG is taken both as a ratio and as SG × 1000, and a comma is no decimal sign; "1" (water)
    // passes, while 0.9 and 1300 are refused, as are a temperature of 300 or −2 and a Brix of 41.
    const Geval gevallen[] = {
        { "SG als promille", Logkolom::SG, "1050", true, 1.050 },
        { "SG als verhouding", Logkolom::SG, "1.0105", true, 1.0105 },
        { "SG leeg wist de aflezing", Logkolom::SG, "  ", true, std::nullopt },
        { "SG met komma is geen getal", Logkolom::SG, "1,050", false, {} },
        { "SG 1 is water", Logkolom::SG, "1", true, 1.0 },
        { "SG 0.9 is geen bieraflezing", Logkolom::SG, "0.9", false, {} },
        { "SG 1300 te hoog", Logkolom::SG, "1300", false, {} },
        { "temperatuur", Logkolom::Temperatuur, "18.5", true, 18.5 },
        { "temperatuur 300 °C", Logkolom::Temperatuur, "300", false, {} },
        { "temperatuur onder nul", Logkolom::Temperatuur, "-2", false, {} },
        { "Brix", Logkolom::Brix, "6.4", true, 6.4 },
        { "Brix boven 40", Logkolom::Brix, "41", false, {} },
        { "Brix tekst", Logkolom::Brix, "zes", false, {} },
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Every cell starts filled, so a blank text is seen to clear it and a refused text is seen
        // to keep the old value.
        Logregel regel;
        regel.SG = 1.020;
        regel.temperatuur = 20;
        regel.Brix = 8;
        // The copy taken before the edit is what a refused text must leave behind.
        const Logregel voor = regel;
        const std::string reden = zetLogcel(regel, g.kolom, g.tekst);
        // The reason is empty exactly when the text is accepted; it is printed when that fails.
        EXPECT_EQ(reden.empty(), g.geldig) << reden;
        // Only three numeric columns occur in the table, so anything that is neither SG nor
        // temperature is Brix.
        const std::optional<double>& cel = g.kolom == Logkolom::SG ? regel.SG
                                         : g.kolom == Logkolom::Temperatuur ? regel.temperatuur
                                                                            : regel.Brix;
        const std::optional<double>& oud = g.kolom == Logkolom::SG ? voor.SG
                                         : g.kolom == Logkolom::Temperatuur ? voor.temperatuur
                                                                            : voor.Brix;
        // Accepted text gives the case's value, or nullopt for blank text; refused text gives the
        // copy's value.
        EXPECT_EQ(cel, g.geldig ? g.waarde : oud);
    }
}

// An SG the way the page's SG fields take it, in their own notation (SG × 1000).
TEST(Logcellen, SgAlsVerhoudingOfPromille)
{
    // Values at 1000 scale are divided by 1000, and " 1012.5" with its leading space gives 1.0125.
    EXPECT_EQ(leesSgTekst("1.050"), 1.050);
    EXPECT_EQ(leesSgTekst("1050"), 1.050);
    EXPECT_EQ(leesSgTekst(" 1012.5"), 1.0125);
    EXPECT_FALSE(leesSgTekst("1,050"));
    EXPECT_EQ(sgAlsPromille(1.050), 1050);
    EXPECT_EQ(sgAlsPromille(1050), 1050);
    // sgAlsPromille scales a ratio by 1000 but keeps 1050 as it is; 499 is still scaled, to
    // 499000, so it counts as a ratio.
    EXPECT_EQ(sgAlsPromille(1.3), 1300);
    EXPECT_EQ(sgAlsPromille(499), 499000);
}

// A note is bounded as the import bounds it: longer is refused, the row keeps its note.
TEST(Logcellen, NotitieHoogstensTweeduizendTekens)
{
    Logregel regel;
    regel.notitie = "aangesteld";
    // The text is maxNotitietekens characters long and ends in a non-ASCII character, so the limit
    // is counted in characters.
    const std::string vol = std::string(maxNotitietekens - 1, 'x') + "é";
    EXPECT_EQ(zetLogcel(regel, Logkolom::Notitie, vol), "");
    EXPECT_EQ(regel.notitie, vol);
    // One character more gives 2001 and is refused, and the row keeps the note it had.
    EXPECT_EQ(zetLogcel(regel, Logkolom::Notitie, vol + "!"), "notitie van 2001 tekens: hoogstens 2000");
    EXPECT_EQ(regel.notitie, vol);
}

TEST(Logcellen, Tijdstippen)
{
    Logregel regel;
    // A year-first time without seconds is accepted, and it is shown back the same way.
    EXPECT_EQ(zetLogcel(regel, Logkolom::Tijd, "2026-03-01 14:15"), "");
    EXPECT_EQ(regel.tijd, 1772374500); // the example of csvimport.h
    EXPECT_EQ(logcelTekst(regel, Logkolom::Tijd), "2026-03-01 14:15");
    // A day-first time with seconds is accepted too; it is shown year-first, with its seconds.
    EXPECT_EQ(zetLogcel(regel, Logkolom::Tijd, "01-03-2026 14:15:30"), "");
    EXPECT_EQ(logcelTekst(regel, Logkolom::Tijd), "2026-03-01 14:15:30");
    for (const char* fout : { "", "3/25/2026", "gisteren", "2026-03-01T14:15:00Z" }) {
        SCOPED_TRACE(fout);
        EXPECT_NE(zetLogcel(regel, Logkolom::Tijd, fout), "");
        // 1772374530 is the first time plus the 30 seconds of the second edit; none of the refused
        // texts changes it.
        EXPECT_EQ(regel.tijd, 1772374530);
    }
}

TEST(Logcellen, TekstEnTerug)
{
    Logregel regel;
    regel.SG = 1.0123;
    regel.temperatuur = 18.25;
    regel.Brix = 6.4;
    regel.notitie = "na het roeren";
    // SG is shown at 1000 scale with one decimal, temperature with one decimal (18.25 → "18.3")
    // and Brix with two; an empty cell gives an empty text.
    EXPECT_EQ(logcelTekst(regel, Logkolom::SG), "1012.3");
    EXPECT_EQ(logcelTekst(regel, Logkolom::Temperatuur), "18.3");
    EXPECT_EQ(logcelTekst(regel, Logkolom::Brix), "6.40");
    EXPECT_EQ(logcelTekst(regel, Logkolom::Notitie), "na het roeren");
    EXPECT_EQ(logcelTekst(Logregel {}, Logkolom::SG), "");
}

// The standard recipe with a begin SG of 1.050 and a begin Brix of 12.8, the Brix that the Novotný
// SG below starts from.
Gistingsbasis basisMetBegin()
{
    Gistingsbasis b;
    b.recept = standaardRecept();
    b.constanten = standaardConstanten();
    b.beginSG = 1.050;
    b.beginBrix = 12.8;
    return b;
}

// The calibration lines act on the readings as typed: the result is that of the
// row read with a perfect instrument.
TEST(Logcellen, EvaluatieDoorDeKalibratielijnen)
{
    TCalibratielijnen lijnen;
    // Each line is {1, 0}, which leaves its reading as it is, except the SG line (+0.002) and the
    // Brix line (+0.3).
    lijnen.fill(TCalibratielijn { 1, 0 });
    lijnen[schaalSG] = { 1, 0.002 };
    lijnen[schaalBrix] = { 1, 0.3 };
    const Gistingsbasis basis = basisMetBegin();

    struct Geval {
        const char* naam;
        Logregel getypt, perfect;
    };
    const Geval gevallen[] = {
        { "glazen hydrometer", { 0, 1.018, 20, false, {}, "" }, { 0, 1.020, 20, false, {}, "" } },
        { "digitale hydrometer blijft", { 0, 1.018, 20, true, {}, "" }, { 0, 1.018, 20, true, {}, "" } },
        { "refractometer", { 0, {}, {}, false, 7.0, "" }, { 0, {}, {}, false, 7.3, "" } },
        { "beide", { 0, 1.018, 19, false, 7.0, "" }, { 0, 1.020, 19, false, 7.3, "" } },
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const Logevaluatie e = evalueerLogregel(basis, lijnen, g.getypt);
        const Rijuitkomst verwacht = evalueerRij(basis, g.perfect);
        ASSERT_EQ(e.uitkomst.status, verwacht.status) << e.uitkomst.reden;
        // 1.018 + 0.002 and 7 + 0.3 may differ from 1.020 and 7.3 in the last bit.
        EXPECT_NEAR(e.uitkomst.SG, verwacht.SG, 1e-9);
        EXPECT_NEAR(e.uitkomst.alcoholVolume, verwacht.alcoholVolume, 1e-7);
        // A Novotný SG is only given for a row that has a Brix and no SG.
        EXPECT_EQ(e.novotnySG.has_value(), g.perfect.Brix && !g.perfect.SG);
        if (e.novotnySG) {
            EXPECT_NEAR(*e.novotnySG, eindSGNovotnyLineair(12.8, *g.perfect.Brix, geenWcf), 1e-12);
        }
    }
}

TEST(Logcellen, GeenNovotnyZonderBeginBrix)
{
    // Without a begin Brix, a Brix-only row is still computed, but no Novotný SG is given.
    Gistingsbasis basis = basisMetBegin();
    basis.beginBrix.reset();
    Logregel regel;
    regel.Brix = 7;
    const Logevaluatie e = evalueerLogregel(basis, identiteitslijnen(), regel);
    EXPECT_EQ(e.uitkomst.status, Rijstatus::Berekend) << e.uitkomst.reden;
    EXPECT_FALSE(e.novotnySG);
}

TEST(Logcellen, FiguurRondNulZonderMin)
{
    // A row read just after pitching: a trace below zero is shown as zero.
    Logevaluatie e;
    e.uitkomst.status = Rijstatus::Berekend;
    e.uitkomst.SG = 1.05;
    e.uitkomst.alcoholVolume = -0.001;
    e.uitkomst.schijnbareVergisting = -0.04;
    e.uitkomst.werkelijkeVergisting = -0.06;
    // −0.001 rounds to 0.00 and −0.04 to 0.0, both shown without a minus sign; −0.06 rounds to
    // −0.1 and keeps it.
    EXPECT_EQ(logfiguurTekst(e, Logfiguur::Alcohol), "0.00");
    EXPECT_EQ(logfiguurTekst(e, Logfiguur::Schijnbaar), "0.0");
    EXPECT_EQ(logfiguurTekst(e, Logfiguur::Werkelijk), "-0.1");
}

} // namespace
