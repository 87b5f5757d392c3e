/*
 * Tests how typed brew volumes and dates are read. Volumes accept a comma or a point as the
 * decimal mark and the range 0 to 100 000 litres. Any rejected text gives 0 litres and an error
 * message. Dates accept dd-mm-jjjj or jjjj-mm-dd; every rejected form gets the same message.
 */
#include "brouwselgegevens.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Brouwselgegevens, VolumeZoalsGetypt)
{
    struct Geval {
        const char* tekst;
        double liter;
        bool geldig;
    };
    const Geval gevallen[] = {
        { "19,5", 19.5, true }, { "19.5", 19.5, true }, { " 20 ", 20, true }, { "", 0, true }, { "0", 0, true },
        { "100000", 100000, true }, { "-0", 0, true },
        // Never turned into another number: a thousands separator, two separators, text, out of range.
        { "1.000,5", 0, false }, { "1,000.5", 0, false }, { "19,5,0", 0, false }, { "19 5", 0, false },
        { "twintig", 0, false }, { "-1", 0, false }, { "100000.01", 0, false }, { ",", 0, false },
    };
    for (const Geval& g : gevallen) {
        const Volumeinvoer v = leesBrouwselvolume(g.tekst);
        EXPECT_EQ(v.fout.empty(), g.geldig) << g.tekst << ": " << v.fout;
        EXPECT_EQ(v.liter, g.liter) << g.tekst;
        // Even "-0" must come back as positive zero, so a shown volume never reads "-0".
        EXPECT_FALSE(std::signbit(v.liter)) << g.tekst;
    }
    EXPECT_EQ(leesBrouwselvolume("abc").fout, "geen getal: schrijf de liters als 19,5 of 19.5");
    EXPECT_EQ(leesBrouwselvolume("200000").fout, "buiten 0–100 000 liter");
}

TEST(Brouwselgegevens, DatumZoalsGetypt)
{
    const Datuminvoer dmj = leesBrouwdatum("17-12-2026");
    ASSERT_TRUE(dmj.datum);
    EXPECT_EQ(dmj.datum->dag, 17);
    EXPECT_EQ(dmj.datum->maand, 12);
    EXPECT_EQ(dmj.datum->jaar, 2026);
    const Datuminvoer jmd = leesBrouwdatum("2026-12-17");
    ASSERT_TRUE(jmd.datum);
    EXPECT_EQ(jmd.datum->dag, 17);
    // Blank input means no date was given, so there is neither a date nor an error.
    const Datuminvoer leeg = leesBrouwdatum("  ");
    EXPECT_FALSE(leeg.datum);
    EXPECT_EQ(leeg.fout, "");
    // These cover leading text, missing separators, a day November lacks, and slashes in
    // month-first order.
    for (const char* fout : { "geen17122026", "17122026", "31-11-2026", "12/31/2026" }) {
        const Datuminvoer d = leesBrouwdatum(fout);
        EXPECT_FALSE(d.datum) << fout;
        EXPECT_EQ(d.fout, "geen datum: schrijf dd-mm-jjjj (17-12-2026) of jjjj-mm-dd") << fout;
    }
}

} // namespace
