#include "aflezingen.h"
#include "getaltekst.h"
#include "oplossing.h"
#include "testhulp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Koppeling {
    const char* naam;
    Schaal van;
    double aflezing;
    Schaal naar;
    int decimalen;
    const char* verwacht;
};

TEST(Aflezingen, GekoppeldeVeldenZonderCalibratie)
{
    // The worked examples of the linked fields with identity lines, as the
    // fields write them.
    const Koppeling gevallen[] = {
        { "SG 1050 geeft Plato 12.4", schaalSG, 1050, schaalPlato, 1, "12.4" },
        { "SG 1010 geeft Plato 2.57", schaalSG, 1010, schaalPlato, 2, "2.57" },
        { "Plato 12.4 geeft SG 1050.0", schaalPlato, 12.4, schaalSG, 1, "1050.0" },
        { "Brix 12.8 geeft Ri 1.3520", schaalBrix, 12.8, schaalRi, 4, "1.3520" },
        { "Zeiss 65.44 geeft Brix 12.8", schaalZeiss, 65.44, schaalBrix, 1, "12.8" },
        { "Ri 1.352 geeft Brix 12.8", schaalRi, 1.352, schaalBrix, 1, "12.8" },
        { "destillaat Brix 2.6 geeft Ri 1.3367", schaalBrix, 2.6, schaalRi, 4, "1.3367" },
        { "destillaat Brix 2.6 geeft Zeiss 24.18", schaalBrix, 2.6, schaalZeiss, 2, "24.18" },
        // An unreadable SG field counts as 1: SG 0.001, Plato 0.
        { "SG 1 geeft Plato 0", schaalSG, 1, schaalPlato, 2, "0.00" },
    };
    const TCalibratielijnen& lijnen = identiteitslijnen();
    for (const Koppeling& k : gevallen) {
        const double waarde = bepaalWaarde(lijnen, k.van, k.aflezing);
        EXPECT_EQ(getalNaarTekst(bepaalAflezing(lijnen, k.naar, waarde), 2, k.decimalen), k.verwacht) << k.naam;
    }
}

TEST(Aflezingen, WareWaardeVanElkeSchaal)
{
    // An SG reading is SG × 1000; hydrometer scales give an SG ratio,
    // refractometer scales a Brix.
    const TCalibratielijnen& lijnen = identiteitslijnen();
    EXPECT_EQ(bepaalWaarde(lijnen, schaalSG, 1050), 1.05);
    EXPECT_EQ(bepaalWaarde(lijnen, schaalPlato, 12.4), PlatoNaarSG(12.4));
    EXPECT_EQ(bepaalWaarde(lijnen, schaalBrix, 12.8), 12.8);
    EXPECT_EQ(bepaalWaarde(lijnen, schaalZeiss, 65.44), ZeissNaarBrix(65.44));
    EXPECT_EQ(bepaalWaarde(lijnen, schaalRi, 1.352), RiNaarBrix(1.352));
    EXPECT_EQ(bepaalAflezing(lijnen, schaalSG, 1.05), 1050);
}

// Lines unlike each other, so that a scale using another scale's line shows.
TCalibratielijnen verschillendeLijnen()
{
    return { TCalibratielijn { 1, 0.002 }, TCalibratielijn { 1.1, 0.2 }, TCalibratielijn { 1.05, -0.4 },
        TCalibratielijn { 1, 0.001 }, TCalibratielijn { 0.98, 1.5 } };
}

TEST(Aflezingen, ElkeSchaalDoorZijnEigenLijn)
{
    const TCalibratielijnen lijnen = verschillendeLijnen();
    const TCalibratielijnen& id = identiteitslijnen();
    // The reading corrected first, then converted; the way back the other way round.
    EXPECT_NEAR(bepaalWaarde(lijnen, schaalSG, 1050), 1.05 + 0.002, 1e-15);
    EXPECT_EQ(bepaalWaarde(lijnen, schaalPlato, 12.4), PlatoNaarSG(1.1 * 12.4 + 0.2));
    EXPECT_EQ(bepaalWaarde(lijnen, schaalBrix, 12.8), 1.05 * 12.8 + -0.4);
    EXPECT_EQ(bepaalWaarde(lijnen, schaalZeiss, 65.44), ZeissNaarBrix(0.98 * 65.44 + 1.5));
    EXPECT_EQ(bepaalWaarde(lijnen, schaalRi, 1.352), RiNaarBrix(1.352 + 0.001));
    EXPECT_EQ(bepaalAflezing(lijnen, schaalPlato, 1.05), (SGNaarPlato(1.05) - 0.2) / 1.1);
    EXPECT_EQ(bepaalAflezing(lijnen, schaalZeiss, 12.8), (BrixNaarZeiss(12.8) - 1.5) / 0.98);
    EXPECT_EQ(bepaalAflezing(lijnen, schaalRi, 12.8), BrixNaarRi(12.8) - 0.001);

    // There and back gives the reading again on every scale, to the precision of
    // the conversions (the Zeiss ones are iterations with a fixed count, not
    // exact inverses: 65.44 comes back as 65.442).
    const double aflezingen[aantalSchalen] = { 1050, 12.4, 12.8, 1.352, 65.44 };
    for (int s = 0; s < aantalSchalen; ++s) {
        const Schaal schaal = static_cast<Schaal>(s);
        const double x = aflezingen[s];
        EXPECT_NEAR(bepaalAflezing(lijnen, schaal, bepaalWaarde(lijnen, schaal, x)), x, 1e-4 * x) << s;
        EXPECT_NE(bepaalWaarde(lijnen, schaal, x), bepaalWaarde(id, schaal, x)) << s;
    }
}

TEST(Aflezingen, SGLijnVerschuiftDePlatoAflezing)
{
    // Only the SG line changed, offset 0.002: Plato 12.4 read back as SG gives
    // the reading that shows the true SG of 12.4 Plato, 2.00 below the plain one.
    TCalibratielijnen lijnen = identiteitslijnen();
    lijnen[schaalSG] = TCalibratielijn { 1, 0.002 };
    const double sg = bepaalWaarde(lijnen, schaalPlato, 12.4);
    EXPECT_NEAR(bepaalAflezing(lijnen, schaalSG, sg), PlatoNaarSG(12.4) * 1000 - 2, 1e-9);
    // SG 1050 read with that line is the Plato of SG 1.052.
    EXPECT_EQ(bepaalAflezing(lijnen, schaalPlato, bepaalWaarde(lijnen, schaalSG, 1050)),
        SGNaarPlato(CorrigeerSG(lijnen, false, 1.05)));
}

TEST(Aflezingen, VlakkeLijnFaaltAlleenTerug)
{
    for (int s = 0; s < aantalSchalen; ++s) {
        const Schaal schaal = static_cast<Schaal>(s);
        TCalibratielijnen lijnen = identiteitslijnen();
        lijnen[schaal] = TCalibratielijn { 0, 0.5 };
        EXPECT_EQ(foutVan([&] { bepaalWaarde(lijnen, schaal, 3); }), std::nullopt) << s;
        EXPECT_EQ(foutVan([&] { bepaalAflezing(lijnen, schaal, 3); }), FoutSoort::DelingDoorNul) << s;
    }
}

} // namespace
