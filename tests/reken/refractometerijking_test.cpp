#include "gistingsverloop.h"
#include "refractometerijking.h"
#include "standaardinvoer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The model's own wort of a malt weight, as SG and Brix.
TOplossingswaarden wortVan(double moutgewicht)
{
    TRecept recept = standaardRecept();
    recept.moutgewicht = moutgewicht;
    return BerekenBrouwproces(recept, standaardConstanten(), 1).wort;
}

Ijkpunt punt(double moutgewicht, double teLaag, bool gerstemout = true)
{
    const TOplossingswaarden w = wortVan(moutgewicht);
    Ijkpunt p;
    p.SG = w.SG;
    p.Brix = w.Brix - teLaag;
    p.alleenGerstemout = gerstemout;
    return p;
}

TEST(Refractometerijking, ModelBrixVanEenWort)
{
    // Whatever malt weight the recipe starts from, the wort of a given SG has
    // the model's Brix for it; extra sugar in the recipe does not count.
    TRecept recept = standaardRecept();
    for (double start : { 500.0, 1500.0, 4000.0 })
        for (double mout : { 800.0, 1500.0, 3000.0 }) {
            recept.moutgewicht = start;
            recept.extrasuiker = 200;
            const TOplossingswaarden w = wortVan(mout);
            const std::optional<double> brix = modelBrixVanWort(recept, standaardConstanten(), 1, w.SG);
            ASSERT_TRUE(brix) << start << " " << mout;
            EXPECT_NEAR(*brix, w.Brix, 1e-9) << start << " " << mout;
        }
}

TEST(Refractometerijking, OffsetSpreidingEnAantal)
{
    struct Geval {
        const char* naam;
        std::vector<Ijkpunt> punten;
        bool ookAndereWorts;
        double offset, spreiding;
        int aantal;
        bool teWeinig;
    };
    const Geval gevallen[] = {
        { "drie worts 0.3 te laag", { punt(1200, 0.3), punt(1500, 0.3), punt(2000, 0.3) }, false, 0.3, 0, 3, false },
        // Differences 0.2, 0.4 and 0.6: mean 0.4, standard deviation (n − 1) 0.2.
        { "spreiding", { punt(1200, 0.2), punt(1500, 0.4), punt(2000, 0.6) }, false, 0.4, 0.2, 3, false },
        { "wort met rijst blijft buiten", { punt(1200, 0.2), punt(1500, 0.4), punt(1800, -1.5, false) }, false, 0.3,
            std::sqrt(0.02), 2, true },
        { "tenzij gevraagd", { punt(1200, 0.2), punt(1500, 0.4), punt(1800, -0.6, false) }, true, 0.0,
            std::sqrt(0.28), 3, false },
        { "een punt", { punt(1500, -0.25) }, false, -0.25, 0, 1, true },
        { "geen punten", {}, false, 0, 0, 0, true },
    };
    for (const Geval& g : gevallen) {
        const Refractometerijking ijking
            = bepaalRefractometerijking(g.punten, standaardRecept(), standaardConstanten(), 1, g.ookAndereWorts);
        EXPECT_NEAR(ijking.offset, g.offset, 1e-9) << g.naam;
        EXPECT_NEAR(ijking.spreiding, g.spreiding, 1e-9) << g.naam;
        EXPECT_EQ(ijking.aantal, g.aantal) << g.naam;
        EXPECT_EQ(ijking.teWeinig, g.teWeinig) << g.naam;
        EXPECT_EQ(ijking.versterking, 1) << g.naam;
        EXPECT_EQ(ijking.punten.size(), g.punten.size()) << g.naam;
    }
}

TEST(Refractometerijking, OnbruikbarePuntenMetReden)
{
    Ijkpunt water;
    water.SG = 0.998;
    water.Brix = 0;
    Ijkpunt brix = punt(1500, 0);
    brix.Brix = 55;
    const std::vector<Ijkpunt> punten = { punt(1200, 0.3), water, brix, punt(1500, 0.3, false), punt(2000, 0.3) };
    const Refractometerijking ijking
        = bepaalRefractometerijking(punten, standaardRecept(), standaardConstanten(), 1);
    const std::vector<std::string> redenen = { "", "SG buiten 1.000–1.200", "Brix buiten 0–40",
                                               "geen wort van alleen gerstemout", "" };
    ASSERT_EQ(ijking.punten.size(), redenen.size());
    for (std::size_t i = 0; i < redenen.size(); ++i) {
        EXPECT_EQ(ijking.punten[i].reden, redenen[i]) << i;
        EXPECT_EQ(ijking.punten[i].gebruikt, redenen[i].empty()) << i;
    }
    EXPECT_EQ(ijking.aantal, 2);
    EXPECT_NEAR(ijking.offset, 0.3, 1e-9);

    // Constants that make malt give no sugar: every fit faults, no point is used.
    TBrouwconstanten leeg = standaardConstanten();
    leeg.extraheerbaar = 0;
    leeg.eiwitfactorwort = 0;
    const Refractometerijking fout = bepaalRefractometerijking({ punt(1500, 0.3) }, standaardRecept(), leeg, 1);
    EXPECT_EQ(fout.aantal, 0);
    EXPECT_EQ(fout.offset, 0);
    EXPECT_EQ(fout.punten[0].reden.rfind("berekening mislukt: ", 0), 0u) << fout.punten[0].reden;
}

TEST(Refractometerijking, OffsetHaaltDeAfwijkingUitHetLog)
{
    // A refractometer that reads 0.4 Brix low on every wort and beer: without
    // calibration a refractometer-only row misses the beer's SG by well over a
    // point; with the offset from three earlier worts it is back on it.
    const TBrouwresultaat bier = BerekenBrouwproces(standaardRecept(), standaardConstanten(), 1);
    const Refractometerijking ijking = bepaalRefractometerijking(
        { punt(1200, 0.4), punt(1600, 0.4), punt(1900, 0.4) }, standaardRecept(), standaardConstanten(), 1);

    Gistingsbasis basis;
    basis.recept = standaardRecept();
    basis.constanten = standaardConstanten();
    basis.beginBrix = bier.wort.Brix - 0.4;
    Logregel regel;
    regel.Brix = bier.gisting.Brix - 0.4;

    const Rijuitkomst zonder = evalueerRij(basis, regel);
    basis.brixOffset = ijking.offset;
    const Rijuitkomst met = evalueerRij(basis, regel);
    ASSERT_EQ(zonder.status, Rijstatus::Berekend) << zonder.reden;
    ASSERT_EQ(met.status, Rijstatus::Berekend) << met.reden;
    EXPECT_GT(std::abs(zonder.SG - bier.gisting.SG), 0.001);
    EXPECT_NEAR(met.SG, bier.gisting.SG, 0.00001);
    EXPECT_NEAR(ijking.toegepast(regel.Brix.value()), bier.gisting.Brix, 1e-9);
}

} // namespace
