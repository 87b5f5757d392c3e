#include "aflezingen.h"
#include "gistingsverloop.h"
#include "logcellen.h"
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

// A wort read by a refractometer whose line to the model's Brix is
// versterking × Brix + offset.
Ijkpunt gelezen(double moutgewicht, double versterking, double offset)
{
    const TOplossingswaarden w = wortVan(moutgewicht);
    Ijkpunt p;
    p.SG = w.SG;
    p.Brix = (w.Brix - offset) / versterking;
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

TEST(Refractometerijking, VersterkingAlleenAlsDeWortsHaarVastleggen)
{
    // Sum of squares of the readings about their mean, for the gain's standard error.
    const auto kwadraten = [](const std::vector<Ijkpunt>& punten) {
        double som = 0, kk = 0;
        for (const Ijkpunt& p : punten)
            som += p.Brix;
        for (const Ijkpunt& p : punten)
            kk += (p.Brix - som / punten.size()) * (p.Brix - som / punten.size());
        return kk;
    };
    // A refractometer that reads 3 % low on the model's scale, 0.1 Brix above its zero.
    const double g = 1.03, o = -0.1;
    struct Geval {
        const char* naam;
        std::vector<Ijkpunt> punten;
        bool eigenVersterking;
    };
    const Geval gevallen[] = {
        // Four worts from 1.030 to 1.090: the line exactly; its error is the reading's last division.
        { "sterk uiteenlopend", { gelezen(1100, g, o), gelezen(2000, g, o), gelezen(3000, g, o), gelezen(4000, g, o) },
          true },
        // Three worts of 1.040 to 1.060 that lie on a line fix no gain to 0.02 with the reading's 0.1 Brix.
        { "drie worts van 1.040 tot 1.060", { gelezen(1500, g, o), gelezen(1900, g, o), gelezen(2250, g, o) }, false },
        // Many worts of one strength fix no gain either.
        { "even sterk", { gelezen(1800, g, o), gelezen(1810, g, o), gelezen(1820, g, o), gelezen(1830, g, o) }, false },
    };
    for (const Geval& geval : gevallen) {
        const Refractometerijking ijking
            = bepaalRefractometerijking(geval.punten, standaardRecept(), standaardConstanten(), 1);
        ASSERT_EQ(ijking.aantal, static_cast<int>(geval.punten.size())) << geval.naam;
        EXPECT_NEAR(ijking.versterkingsfout, leesfoutBrix / std::sqrt(kwadraten(geval.punten)), 1e-6) << geval.naam;
        EXPECT_EQ(ijking.eigenVersterking, geval.eigenVersterking) << geval.naam;
        EXPECT_EQ(ijking.versterkingsfout <= grootsteVersterkingsfout, geval.eigenVersterking) << geval.naam;
        if (geval.eigenVersterking) {
            EXPECT_NEAR(ijking.versterking, g, 1e-9) << geval.naam;
            EXPECT_NEAR(ijking.offset, o, 1e-8) << geval.naam;
            EXPECT_NEAR(ijking.spreiding, 0, 1e-8) << geval.naam;
        } else {
            // The offset alone: the mean difference, and the spread about it.
            double som = 0;
            for (const Ijkpuntuitkomst& u : ijking.punten)
                som += u.verschil;
            EXPECT_EQ(ijking.versterking, 1) << geval.naam;
            EXPECT_NEAR(ijking.offset, som / geval.punten.size(), 1e-12) << geval.naam;
            EXPECT_GT(ijking.spreiding, 0) << geval.naam;
        }
        // The line takes every reading onto the model's Brix of its wort as far as it can.
        for (std::size_t i = 0; i < geval.punten.size(); ++i)
            EXPECT_NEAR(ijking.toegepast(geval.punten[i].Brix), ijking.punten[i].modelBrix,
                        geval.eigenVersterking ? 1e-8 : 0.1)
                << geval.naam << " " << i;
    }

    // Fewer than three points, or all read alike: no gain and no error of one.
    for (const std::vector<Ijkpunt>& punten : { std::vector<Ijkpunt> { gelezen(1100, g, o), gelezen(4000, g, o) },
                                               std::vector<Ijkpunt> { punt(1500, 0.3), punt(1500, 0.3), punt(1500, 0.3) } }) {
        const Refractometerijking ijking = bepaalRefractometerijking(punten, standaardRecept(), standaardConstanten(), 1);
        EXPECT_FALSE(ijking.eigenVersterking);
        EXPECT_EQ(ijking.versterking, 1);
        EXPECT_EQ(ijking.versterkingsfout, 0);
    }
}

TEST(Refractometerijking, BrouwselsZijnDeDagenVanDeWorts)
{
    // Worts read on the same calendar day are one brew; a wort that is not
    // used is no brew. Times as in a log, seconds since 1970-01-01 00:00.
    struct Geval {
        std::vector<std::int64_t> tijden;
        int brouwsels;
    };
    const std::int64_t dag = 86400;
    const Geval gevallen[] = {
        { { 20000 * dag + 9 * 3600, 20000 * dag + 23 * 3600, 20001 * dag }, 2 },
        { { 20000 * dag - 1, 20000 * dag, 20001 * dag - 1 }, 2 },
        { { -3600, 3600, 0 }, 2 }, // 31-12-1969 23:00 is the day before
        { { 5 * dag, 5 * dag, 5 * dag }, 1 },
    };
    for (const Geval& g : gevallen) {
        std::vector<Ijkpunt> punten;
        for (std::int64_t t : g.tijden) {
            punten.push_back(punt(1500 + 100 * punten.size(), 0.3));
            punten.back().tijd = t;
        }
        punten.push_back(punt(1500, 0.3, false));
        punten.back().tijd = 100 * dag;
        const Refractometerijking ijking
            = bepaalRefractometerijking(punten, standaardRecept(), standaardConstanten(), 1);
        EXPECT_EQ(ijking.aantal, 3);
        EXPECT_EQ(ijking.brouwsels, g.brouwsels) << g.tijden[0];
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

TEST(Refractometerijking, LijnHaaltEenVersterkingUitHetLog)
{
    // A refractometer that reads 4 % low: its line from four worts of 1.030 to
    // 1.090, as the Brix calibration line, puts a refractometer-only row of the
    // log on the beer's SG; an offset from the same worts would not.
    const double g = 1.04;
    const TBrouwresultaat bier = BerekenBrouwproces(standaardRecept(), standaardConstanten(), 1);
    const Refractometerijking ijking = bepaalRefractometerijking(
        { gelezen(1100, g, 0), gelezen(2000, g, 0), gelezen(3000, g, 0), gelezen(4000, g, 0) }, standaardRecept(),
        standaardConstanten(), 1);
    ASSERT_TRUE(ijking.eigenVersterking);

    TCalibratielijnen lijnen {};
    Gistingsbasis basis;
    basis.recept = standaardRecept();
    basis.constanten = standaardConstanten();
    Logregel regel;
    regel.Brix = bier.gisting.Brix / g;
    const auto eindSG = [&](const TCalibratielijn& lijn) {
        lijnen[schaalBrix] = lijn;
        basis.beginBrix = bepaalWaarde(lijnen, schaalBrix, bier.wort.Brix / g);
        const Logevaluatie e = evalueerLogregel(basis, lijnen, regel);
        EXPECT_EQ(e.uitkomst.status, Rijstatus::Berekend) << e.uitkomst.reden;
        return e.uitkomst.SG;
    };
    EXPECT_NEAR(eindSG(ijking.lijn()), bier.gisting.SG, 0.00001);
    double som = 0;
    for (const Ijkpuntuitkomst& u : ijking.punten)
        som += u.verschil;
    EXPECT_GT(std::abs(eindSG({ 1, som / 4 }) - bier.gisting.SG), 0.0005);
}

TEST(Refractometerijking, Melding)
{
    // The box after "Refractometer ijken": the worts and brews, the line, why
    // it has no gain of its own, a warning below three worts, and what the
    // calibration is worth by the measurement, always last.
    const std::string nauwkeurigheid = "\rOp 23 gepubliceerde bieren, elk geijkt met 8 tot 13 worts van andere "
                                       "brouwsels: eind-SG ± 1.65 punten RMS (Novotný lineair: ± 1.75).";
    const auto ijking = [](int aantal, int brouwsels, double versterking, double offset, double spreiding,
                           double versterkingsfout) {
        Refractometerijking k;
        k.aantal = aantal;
        k.brouwsels = brouwsels;
        k.versterking = versterking;
        k.eigenVersterking = versterking != 1;
        k.offset = offset;
        k.spreiding = spreiding;
        k.versterkingsfout = versterkingsfout;
        k.teWeinig = aantal < 3;
        return k;
    };
    struct Geval {
        Refractometerijking ijking;
        std::string melding;
    };
    const Geval gevallen[] = {
        { ijking(12, 9, 1.02846, 0.0812, 0.0791, 0.0093),
          "Refractometer geijkt met 12 worts uit 9 brouwsels: Brix × 1.028 + 0.08, spreiding 0.08 Brix." },
        { ijking(4, 4, 1.0312, -0.125, 0.05, 0.012),
          "Refractometer geijkt met 4 worts uit 4 brouwsels: Brix × 1.031 - 0.13, spreiding 0.05 Brix." },
        { ijking(13, 13, 1, 0.4012, 0.191, 0.0652),
          "Refractometer geijkt met 13 worts uit 13 brouwsels: Brix + 0.40, spreiding 0.19 Brix.\rAlleen een "
          "verschuiving: deze worts leggen de helling niet vast (± 0.07, nodig ± 0.02); worts van meer "
          "uiteenlopende sterkte doen dat wel." },
        // All read alike: nothing to say about a gain.
        { ijking(3, 2, 1, -0.2, 0.1, 0), "Refractometer geijkt met 3 worts uit 2 brouwsels: Brix - 0.20, spreiding 0.10 Brix." },
        { ijking(1, 1, 1, 0.35, 0, 0),
          "Refractometer geijkt met 1 wort uit 1 brouwsel: Brix + 0.35, spreiding 0.00 Brix.\rMinder dan drie "
          "punten: de ijking is onzeker; meet meer worts." },
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(ijkingsmelding(g.ijking), g.melding + nauwkeurigheid);
}

} // namespace
