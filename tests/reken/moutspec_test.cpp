#include "moutspec.h"
#include "oplossing.h"
#include "testhulp.h"

#include <gtest/gtest.h>

namespace {

TEST(Moutspec, StandaardAnalyse)
{
    // 3 % moisture, 80 % extract and 5 % soluble protein of the dry malt: 97 g
    // dry malt, 77.6 g extract and 4.85 g protein in the 100 g sample.
    const Moutanalyse a = analyseerMout(3, 80, 5);
    const double D = (1 - 3.0 / 100) * 100;
    const double X = D * 80 / 100;
    const double E = D * 5 / 100;
    EXPECT_EQ(a.eiwit, E);
    EXPECT_NEAR(E, 4.85, 1e-12);

    // The sugar fit in its order: 6 passes from 75 g.
    const double Pref = BerekenOplossing(1000, X, 0, 0, 0).Plato;
    double s = 75;
    for (int i = 0; i < 6; ++i)
        s = s * Pref / BerekenOplossing(1000, s, E, 0, 0).Plato;
    EXPECT_EQ(a.suiker, s);
    // Sugar and protein together read as the whole extract would as sugar, as
    // far as six passes get; the protein takes part of the reading, so less
    // sugar than extract.
    EXPECT_NEAR(BerekenOplossing(1000, a.suiker, E, 0, 0).Plato, Pref, 1e-7);
    EXPECT_LT(a.suiker, X);

    const Moutfactoren f = moutfactoren(a);
    EXPECT_EQ(f.suikerPerGramMout, a.suiker / 100);
    EXPECT_EQ(f.eiwitPerGramMout, E / 100);
}

TEST(Moutspec, ZonderAnalyseNul)
{
    // Closed before the first "OK": zeros go to the main window.
    const Moutfactoren f = moutfactoren({});
    EXPECT_EQ(f.suikerPerGramMout, 0);
    EXPECT_EQ(f.eiwitPerGramMout, 0);
}

TEST(Moutspec, GeenExtractIsEenFout)
{
    // No extract: the reference Plato is 0, the sugar becomes 0 in the first
    // pass, and the second divides 0 by the Plato of water.
    struct Geval {
        const char* naam;
        double MC, DBCG, SP;
    };
    for (const Geval& g : { Geval { "alles vocht", 100, 80, 5 }, Geval { "geen extract", 3, 0, 0 } })
        EXPECT_EQ(foutVan([&] { analyseerMout(g.MC, g.DBCG, g.SP); }), FoutSoort::OngeldigeBewerking) << g.naam;
}

} // namespace
