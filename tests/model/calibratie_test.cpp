/*
 * Tests the calibration lines that map a scale's reading to a reference value (Helling · x +
 * Offset) and back again ((x − Offset) / Helling). Each test builds lines with CalibratieLijn or
 * by hand, puts them in a TCalibratielijnen table indexed by Schaal, and calls the per-scale
 * Corrigeer functions. The tests check exact results, the two-point construction, the round trip,
 * and the FoutSoort that foutVan reports for 0/0, x/0 and overflow.
 */
#include "calibratie.h"

#include "rekenfout.h"
#include "testhulp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Correctie = double (*)(const TCalibratielijnen&, bool, double);

// Links a scale's name, used in failure traces, to its correction function and to the table slot
// that function should read.
struct Schaalcorrectie {
    const char* naam;
    Correctie corrigeer;
    Schaal plaats;
};

// Lists the five scales, so every loop below checks each of them.
const Schaalcorrectie schaalcorrecties[] = {
    { "SG", CorrigeerSG, schaalSG },          { "Plato", CorrigeerPlato, schaalPlato },
    { "Brix", CorrigeerBrix, schaalBrix },    { "Ri", CorrigeerRi, schaalRi },
    { "Zeiss", CorrigeerZeiss, schaalZeiss },
};

TEST(Calibratielijnen, StandaardtabelLaatElkeWaardeOngemoeid)
{
    const TCalibratielijnen lijnen {};
    for (const Schaalcorrectie& s : schaalcorrecties) {
        // The values include −0.0 and the extremes 1e-300 and 1e300, which the default table must
        // pass through unchanged and without overflow.
        for (const double waarde : { 0.0, -0.0, 1.05, 1.352, 12.4, 65.44, -3.0, 1e-300, 1e300 }) {
            SCOPED_TRACE(testing::Message() << s.naam << " " << waarde);
            EXPECT_EQ(s.corrigeer(lijnen, false, waarde), waarde);
            EXPECT_EQ(s.corrigeer(lijnen, true, waarde), waarde);
        }
    }
}

// Each scale's function works on its own line of the table and on no other.
TEST(Calibratielijnen, ElkeSchaalGebruiktZijnEigenLijn)
{
    TCalibratielijnen lijnen {};
    for (int i = 0; i < aantalSchalen; ++i)
        lijnen[i] = { 2.0 + i, 10.0 * i };
    for (const Schaalcorrectie& s : schaalcorrecties) {
        SCOPED_TRACE(s.naam);
        const TCalibratielijn& eigen = lijnen[s.plaats];
        EXPECT_EQ(s.corrigeer(lijnen, false, 3), eigen.Helling * 3 + eigen.Offset);
        EXPECT_EQ(s.corrigeer(lijnen, true, 3), (3 - eigen.Offset) / eigen.Helling);
    }
}

TEST(CalibratieLijn, VoorbeeldMetHelling4Derde)
{
    // Readings 1.01 and 1.07 of reference solutions 1.00 and 1.08.
    const TCalibratielijn lijn = CalibratieLijn(1.01, 1.00, 1.07, 1.08);
    // Helling is (1.08 − 1.00) / (1.07 − 1.01) = 0.08 / 0.06 = 4/3, and Offset places the line
    // through the low point.
    EXPECT_NEAR(lijn.Helling, 4.0 / 3.0, 1e-13);          // 0.08 / 0.06
    EXPECT_NEAR(lijn.Offset, 1.00 - 1.01 * 4.0 / 3.0, 1e-13); // hand calculation
    TCalibratielijnen lijnen {};
    lijnen[schaalSG] = lijn;
    EXPECT_NEAR(CorrigeerSG(lijnen, false, 1.01), 1.00, 1e-15);
    EXPECT_NEAR(CorrigeerSG(lijnen, true, 1.08), 1.07, 1e-15);
}

TEST(CalibratieLijn, VolgordeVanDePuntenDoetErNietToe)
{
    struct Geval {
        double meetLaag, refLaag, meetHoog, refHoog;
    };
    const Geval gevallen[] = {
        { 1.01, 1.00, 1.07, 1.08 },
        { 0.3, 0.0, 12.9, 12.4 },
        { 1.3331, 1.33299, 1.3527, 1.352 },
        { 14.0, 14.42166, 66.1, 65.44 },
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.meetLaag << " " << g.refLaag << " " << g.meetHoog << " "
                                        << g.refHoog);
        const TCalibratielijn heen = CalibratieLijn(g.meetLaag, g.refLaag, g.meetHoog, g.refHoog);
        // Swapping the two points must give the same line to within rounding.
        const TCalibratielijn terug = CalibratieLijn(g.meetHoog, g.refHoog, g.meetLaag, g.refLaag);
        EXPECT_NEAR(terug.Helling, heen.Helling, 1e-12);
        EXPECT_NEAR(terug.Offset, heen.Offset, 1e-12);
        // The line passes through both points.
        TCalibratielijnen lijnen {};
        lijnen[schaalPlato] = heen;
        EXPECT_NEAR(CorrigeerPlato(lijnen, false, g.meetLaag), g.refLaag, 1e-12);
        EXPECT_NEAR(CorrigeerPlato(lijnen, false, g.meetHoog), g.refHoog, 1e-12);
    }
}

TEST(CalibratieLijn, MetingGelijkAanReferentieGeeftDeIdentiteit)
{
    const TCalibratielijn lijn = CalibratieLijn(1.02, 1.02, 1.06, 1.06);
    EXPECT_NEAR(lijn.Helling, 1.0, 1e-14);
    EXPECT_NEAR(lijn.Offset, 0.0, 1e-14);
}

TEST(Corrigeer, HeenEnTerugGeeftDeMeting)
{
    const TCalibratielijn lijnen[] = {
        { 4.0 / 3.0, 1.00 - 1.01 * 4.0 / 3.0 }, { 0.97, 0.2 }, { -1.5, 3.0 }, { 1e-3, 1.33 }, { 250, -7 },
    };
    for (const TCalibratielijn& lijn : lijnen) {
        for (const double meting : { 0.0, 1.05, 12.4, -2.5, 65.44 }) {
            SCOPED_TRACE(testing::Message() << "h " << lijn.Helling << " o " << lijn.Offset << " x "
                                            << meting);
            const double gecalibreerd = Corrigeer(lijn, false, meting);
            // The tolerance grows with the size of the reading, because 65.44 keeps fewer absolute
            // digits than 0.0.
            EXPECT_NEAR(Corrigeer(lijn, true, gecalibreerd), meting, 1e-11 * (1 + std::abs(meting)));
        }
    }
}

TEST(Calibratiefouten, GelijkeMetingenDelenDoorNul)
{
    // The same reading twice: 0/0 when the references agree too, x/0 when not.
    EXPECT_EQ(foutVan([] { CalibratieLijn(1.05, 1.04, 1.05, 1.04); }), FoutSoort::OngeldigeBewerking);
    // The meetings agree but the references differ, so the slope's denominator alone is zero.
    EXPECT_EQ(foutVan([] { CalibratieLijn(1.05, 1.00, 1.05, 1.08); }), FoutSoort::DelingDoorNul);
    // References far enough apart that their difference overflows.
    EXPECT_EQ(foutVan([] { CalibratieLijn(1, 1.7e308, 2, -1.7e308); }), FoutSoort::Overloop);
}

TEST(Calibratiefouten, VlakkeLijnFaaltAlleenOmgekeerd)
{
    // Two equal reference values: Helling 0.
    const TCalibratielijn vlak = CalibratieLijn(1.01, 1.04, 1.07, 1.04);
    // Equal references give a slope of exactly 0. The forward map still works and returns the
    // constant 1.04.
    EXPECT_EQ(vlak.Helling, 0.0);
    EXPECT_EQ(Corrigeer(vlak, false, 1.03), 1.04);
    // The inverse divides (1.05 − 1.04) by the zero slope, which is x/0. The next line has 1.04 −
    // 1.04, which is 0/0.
    EXPECT_EQ(foutVan([&] { Corrigeer(vlak, true, 1.05); }), FoutSoort::DelingDoorNul);
    EXPECT_EQ(foutVan([&] { Corrigeer(vlak, true, 1.04); }), FoutSoort::OngeldigeBewerking);

    // A line loaded from a file holding 0 for the slope.
    TCalibratielijnen lijnen {};
    lijnen[schaalBrix] = { 0, 0 };
    EXPECT_EQ(foutVan([&] { CorrigeerBrix(lijnen, true, 12.8); }), FoutSoort::DelingDoorNul);
}

TEST(Calibratiefouten, OverloopWordtGemeld)
{
    const TCalibratielijn steil { 1e300, 0 };
    // 1e300 · 1e10 exceeds the double range forward. Below, 1e10 / 1e-300 overflows in the
    // inverse.
    EXPECT_EQ(foutVan([&] { Corrigeer(steil, false, 1e10); }), FoutSoort::Overloop);
    const TCalibratielijn plat { 1e-300, 0 };
    EXPECT_EQ(foutVan([&] { Corrigeer(plat, true, 1e10); }), FoutSoort::Overloop);
}

} // namespace
