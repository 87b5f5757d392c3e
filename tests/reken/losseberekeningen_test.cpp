#include "losseberekeningen.h"
#include "oplossing.h"
#include "opname.h"
#include "testhulp.h"

#include <gtest/gtest.h>

namespace {

const std::vector<std::string> veldenBijVolume { "brixcorrEdit", "SGEdit", "SGwerkEdit", "platoEdit", "NEdit",
    "BrixEdit", "ZeEdit", "volpEdit", "gewpEdit", "totaalgewichtEdit" };

TEST(Mengsel, WaterBijGegevenVolume)
{
    Opname opname;
    berekenMengsel({ 0, 0, 0, 0, true, 10000 }, opname.schrijver());
    EXPECT_EQ(opname.velden(), veldenBijVolume);
    // Pure water: SG 1 and the refractive index of water; no apparent sugar, so
    // the fixed Brix correction factor.
    const TOplossingswaarden R = BerekenOplossing(10000, 0, 0, 0, 0);
    EXPECT_EQ(R.SG, 1);
    EXPECT_EQ(R.Plato, 0);
    EXPECT_NEAR(R.Ri, 1.33299, 1e-12);
    EXPECT_NEAR(BrixNaarZeiss(R.Brix), 14.42166, 1e-9);
    const Geschreven verwacht[] = {
        { "brixcorrEdit", 1.03, 5, 4 },
        { "SGEdit", 1000, 5, 2 },
        { "SGwerkEdit", 0.9982 * 1000, 5, 2 },
        { "platoEdit", 0, 5, 2 },
        { "NEdit", R.Ri, 5, 5 },
        { "BrixEdit", R.Brix, 5, 2 },
        { "ZeEdit", BrixNaarZeiss(R.Brix), 5, 2 },
        { "volpEdit", 0, 5, 5 },
        { "gewpEdit", 0, 5, 5 },
        { "totaalgewichtEdit", 10000 * 0.9982, 5, 2 },
    };
    ASSERT_EQ(opname.rijen.size(), std::size(verwacht));
    for (std::size_t i = 0; i < std::size(verwacht); ++i) {
        EXPECT_EQ(opname.rijen[i].waarde, verwacht[i].waarde) << verwacht[i].veld;
        EXPECT_EQ(opname.rijen[i].breedte, verwacht[i].breedte) << verwacht[i].veld;
        EXPECT_EQ(opname.rijen[i].decimalen, verwacht[i].decimalen) << verwacht[i].veld;
    }
}

TEST(Mengsel, GegevenGewichtZesPassen)
{
    // 1000 g of sugar in 10000 g: 10 % by weight. The solution of the fifth
    // volume and the sixth volume are shown.
    Opname opname;
    berekenMengsel({ 1000, 0, 0, 0, false, 10000 }, opname.schrijver());
    double V = 10000;
    TOplossingswaarden R;
    for (int i = 0; i < 6; ++i) {
        R = BerekenOplossing(V, 1000, 0, 0, 0);
        V = 10000 / (0.9982 * R.SG);
    }
    EXPECT_EQ(opname.rijen.back().veld, "volumeEdit");
    EXPECT_EQ(opname.rijen.back().waarde, V);
    EXPECT_LT(V, 10000);
    EXPECT_EQ(opname.van("platoEdit").waarde, R.Plato);
    EXPECT_NEAR(R.Plato, 10, 0.005);
    EXPECT_EQ(opname.van("brixcorrEdit").waarde, R.Brix / R.Plato);
    EXPECT_EQ(opname.van("SGwerkEdit").waarde, 0.9982 * R.SG * 1000);
}

TEST(Mengsel, AlcoholPercentages)
{
    // 100 g sugar, 50 g ethanol in 1000 ml: ml ethanol per 100 ml without
    // contraction, g ethanol per 100 g.
    Opname opname;
    berekenMengsel({ 100, 50, 0, 0, true, 1000 }, opname.schrijver());
    const TOplossingswaarden R = BerekenOplossing(1000, 100, 0, 50, 0);
    const double dichtheid = 0.9982 * R.SG;
    EXPECT_EQ(opname.van("volpEdit").waarde, 50 / 0.78936 * 100 / 1000);
    EXPECT_EQ(opname.van("gewpEdit").waarde, 50 / (1000 * dichtheid) * 100);
    EXPECT_EQ(opname.van("totaalgewichtEdit").waarde, 1000 * dichtheid);
    // Ethanol raises the refractive index and lowers the SG: Brix reads above Plato.
    EXPECT_GT(opname.van("brixcorrEdit").waarde, 1.1);
}

TEST(Mengsel, Fouten)
{
    struct Geval {
        const char* naam;
        Mengsel m;
        FoutSoort fout;
        const char* laatste; // "" when nothing is written
    };
    const Geval gevallen[] = {
        // No volume: the model's 0/0 before any field is written.
        { "volume 0", { 100, 0, 0, 0, true, 0 }, FoutSoort::OngeldigeBewerking, "" },
        { "gewicht 0", { 100, 0, 0, 0, false, 0 }, FoutSoort::OngeldigeBewerking, "" },
        // So much ethanol that its ml per 100 ml overflows: the readings are
        // written, the percentages not.
        { "alcohol loopt over", { 0, 1.5e306, 0, 0, true, 1.5e306 }, FoutSoort::Overloop, "ZeEdit" },
    };
    for (const Geval& g : gevallen) {
        Opname opname;
        EXPECT_EQ(foutVan([&] { berekenMengsel(g.m, opname.schrijver()); }), g.fout) << g.naam;
        EXPECT_EQ(opname.rijen.empty() ? "" : opname.rijen.back().veld, g.laatste) << g.naam;
    }
}

} // namespace
