#include "standaardinvoer.h"
#include "statusgetallen.h"

#include "kengetallen.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Statusgetallen, StandaardreceptGeeftAlleVier)
{
    const TBrouwresultaat r = BerekenBrouwproces(standaardRecept(), standaardConstanten(), 1);
    const Statusgetallen s = statusgetallen(r);
    ASSERT_TRUE(s.OG && s.FG && s.alcvolp && s.schijnbareVergisting);
    EXPECT_EQ(*s.OG, r.wort.SG * 1000);
    EXPECT_EQ(*s.FG, r.bier.SG * 1000);
    // The default recipe comes to about 4.27 % v/v (the brewing page's worked example).
    EXPECT_NEAR(*s.alcvolp, 4.27, 0.01);
    // The racked beer before priming holds less: the priming sugar ferments to alcohol too.
    ASSERT_TRUE(s.alcvolpVoorBottelen);
    EXPECT_EQ(*s.alcvolpVoorBottelen, alcoholVoorBottelen(r));
    EXPECT_LT(*s.alcvolpVoorBottelen, *s.alcvolp);
    // Apparent attenuation from the Plato of wort and bottled beer, as the results window's VsEdit.
    EXPECT_NEAR(*s.schijnbareVergisting, (r.wort.Plato - r.bier.Plato) / r.wort.Plato * 100, 1e-12);
}

TEST(Statusgetallen, WatNietTeVormenIsLaatWeg)
{
    struct Geval {
        const char* naam;
        TBrouwresultaat r;
        bool OG, FG, alcvolp, vergisting;
    };
    TBrouwresultaat water; // a wort of SG 1: Plato 0, so no attenuation
    water.wort.SG = 1;
    water.bier.SG = 1;
    TBrouwresultaat groeiend; // end extract above the begin extract: negative, but a number
    groeiend.wort.Plato = 10;
    groeiend.bier.Plato = 11;
    TBrouwresultaat enorm; // SG × 1000 overflows
    enorm.wort.SG = std::numeric_limits<double>::max();
    enorm.wort.Plato = 10;
    const Geval gevallen[] = {
        { "begin: alles nul", TBrouwresultaat {}, true, true, true, false },
        { "wort van SG 1", water, true, true, true, false },
        { "eindextract boven beginextract", groeiend, true, true, true, true },
        { "OG loopt over", enorm, false, true, true, true },
    };
    for (const Geval& g : gevallen) {
        const Statusgetallen s = statusgetallen(g.r);
        EXPECT_EQ(s.OG.has_value(), g.OG) << g.naam;
        EXPECT_EQ(s.FG.has_value(), g.FG) << g.naam;
        EXPECT_EQ(s.alcvolp.has_value(), g.alcvolp) << g.naam;
        EXPECT_EQ(s.schijnbareVergisting.has_value(), g.vergisting) << g.naam;
    }
}

} // namespace
