#include "calibratiepunten.h"
#include "oplossing.h"
#include "testhulp.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TCalibratiemeting alsPunt(const TOplossingswaarden& w)
{
    return { w.SG, w.Plato, w.Brix, w.Ri, BrixNaarZeiss(w.Brix) };
}

void verwachtGelijk(const TCalibratiemeting& a, const TCalibratiemeting& b, const std::string& wat)
{
    EXPECT_EQ(a.SG, b.SG) << wat;
    EXPECT_EQ(a.Plato, b.Plato) << wat;
    EXPECT_EQ(a.Brix, b.Brix) << wat;
    EXPECT_EQ(a.Ri, b.Ri) << wat;
    EXPECT_EQ(a.Zeiss, b.Zeiss) << wat;
}

TEST(Referentie, PerVolumeEenmaal)
{
    TCalibratiemeting punt;
    std::vector<TCalibratiemeting> getoond;
    berekenReferentiepunt(punt, 100, 1000, true, [&](const TCalibratiemeting& p) { getoond.push_back(p); });
    ASSERT_EQ(getoond.size(), 1u);
    verwachtGelijk(punt, alsPunt(BerekenOplossing(1000, 100, 0, 0, 0)), "100 g in 1000 ml");
    verwachtGelijk(getoond[0], punt, "getoond");
}

TEST(Referentie, PerGewichtZevenmaal)
{
    // 200 g of sucrose in 1000 g of solution: the high default. Each evaluation
    // is shown; the volume starts at 1000 ml and follows from the SG.
    TCalibratiemeting punt;
    std::vector<TCalibratiemeting> getoond;
    berekenReferentiepunt(punt, 200, 1000, false, [&](const TCalibratiemeting& p) { getoond.push_back(p); });
    ASSERT_EQ(getoond.size(), 7u);
    double V = 1000;
    for (int i = 0; i < 7; ++i) {
        const TOplossingswaarden w = BerekenOplossing(V, 200, 0, 0, 0);
        verwachtGelijk(getoond[i], alsPunt(w), "evaluatie " + std::to_string(i + 1));
        V = 1000 / (0.9982 * w.SG);
    }
    verwachtGelijk(punt, getoond.back(), "punt");
    // 20 % sucrose by weight: the hydrometer reads 20 Plato, up to the model.
    EXPECT_NEAR(punt.Plato, 20, 0.01);
}

TEST(Referentie, NulVolumeLaatPuntStaan)
{
    // 0 ml, or 0 g and so a first volume of 0 ml: the model's 0/0 of the protein
    // concentration.
    for (const bool perVolume : { true, false }) {
        TCalibratiemeting punt { 1.1, 2, 3, 1.4, 5 };
        int getoond = 0;
        EXPECT_EQ(foutVan([&] { berekenReferentiepunt(punt, 100, 0, perVolume, [&](auto&) { ++getoond; }); }),
            FoutSoort::OngeldigeBewerking)
            << perVolume;
        EXPECT_EQ(getoond, 0);
        verwachtGelijk(punt, { 1.1, 2, 3, 1.4, 5 }, "ongewijzigd");
    }
}

TEST(Referentie, GetypteWaardeInDeEenheidVanDeLijn)
{
    TCalibratiemeting punt;
    neemReferentiewaardeOver(punt, schaalSG, 1050);
    neemReferentiewaardeOver(punt, schaalRi, 1.3456);
    EXPECT_EQ(punt.SG, 1050.0 / 1000); // SG × 1000 in the field
    EXPECT_EQ(punt.Ri, 1.3456);
    EXPECT_EQ(punt.Plato, 0);
    EXPECT_EQ(naarVeld(schaalSG, 1.05), 1.05 * 1000);
    EXPECT_EQ(naarVeld(schaalZeiss, 14.5), 14.5);
}

// Readings per scale and point as their "gemeten" fields show them, each read
// logged.
struct Velden {
    double waarden[aantalSchalen][2] = {};
    std::vector<std::pair<Schaal, Punt>> gelezen;

    Puntlezer lezer()
    {
        return [this](Schaal s, Punt p) {
            gelezen.emplace_back(s, p);
            return waarden[s][static_cast<int>(p)];
        };
    }
};

TEST(Lijnen, UitTweePunten)
{
    // Readings 1.01 and 1.07 for reference values 1.00 and 1.08: Helling
    // 0.08 / 0.06 = 4/3, Offset 1.00 − 1.01 × 4/3. Every other scale reads true.
    const TCalibratiemeting laag { 1.00, 2, 3, 1.34, 20 };
    const TCalibratiemeting hoog { 1.08, 12, 13, 1.36, 60 };
    Velden gemeten;
    for (int s = 0; s < aantalSchalen; ++s) {
        gemeten.waarden[s][0] = naarVeld(static_cast<Schaal>(s), waardeVan(laag, static_cast<Schaal>(s)));
        gemeten.waarden[s][1] = naarVeld(static_cast<Schaal>(s), waardeVan(hoog, static_cast<Schaal>(s)));
    }
    gemeten.waarden[schaalSG][0] = 1010;
    gemeten.waarden[schaalSG][1] = 1070;
    TCalibratielijnen lijnen;
    bouwCalibratielijnen(lijnen, laag, hoog, gemeten.lezer());

    EXPECT_EQ(lijnen[schaalSG].Helling, (1.00 - 1.08) / (1010.0 / 1000 - 1070.0 / 1000));
    EXPECT_NEAR(lijnen[schaalSG].Helling, 4.0 / 3, 1e-12);
    EXPECT_NEAR(lijnen[schaalSG].Offset, 1.00 - 1.01 * 4 / 3, 1e-12);
    for (const Schaal s : { schaalPlato, schaalBrix, schaalRi, schaalZeiss }) {
        EXPECT_NEAR(lijnen[s].Helling, 1, 1e-12) << s;
        EXPECT_NEAR(lijnen[s].Offset, 0, 1e-11) << s;
    }
    // Scale by scale, low before high.
    ASSERT_EQ(gemeten.gelezen.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(gemeten.gelezen[i], std::make_pair(static_cast<Schaal>(i / 2), i % 2 ? Punt::Hoog : Punt::Laag));

    // The calibrated readings, as the fields show them.
    EXPECT_NEAR(gecalibreerdeAflezing(lijnen, schaalSG, 1010), 1000, 1e-9);
    EXPECT_NEAR(gecalibreerdeAflezing(lijnen, schaalSG, 1070), 1080, 1e-9);
}

TEST(Lijnen, GelijkeAflezingenStoppenBijHunSchaal)
{
    // Brix read the same in both solutions: SG and Plato are rebuilt, Brix
    // faults, Brix, Ri and Zeiss keep their lines and Ri and Zeiss are not read.
    const TCalibratiemeting laag { 1.00, 0, 0, 1.333, 14.4 };
    const TCalibratiemeting hoog { 1.08, 20, 20, 1.36, 80 };
    Velden gemeten;
    gemeten.waarden[schaalSG][0] = 1000;
    gemeten.waarden[schaalSG][1] = 1080;
    gemeten.waarden[schaalPlato][0] = 1;
    gemeten.waarden[schaalPlato][1] = 21;
    gemeten.waarden[schaalBrix][0] = gemeten.waarden[schaalBrix][1] = 5;
    const TCalibratielijn oud { 2, 3 };
    TCalibratielijnen lijnen { oud, oud, oud, oud, oud };
    EXPECT_EQ(foutVan([&] { bouwCalibratielijnen(lijnen, laag, hoog, gemeten.lezer()); }), FoutSoort::DelingDoorNul);
    EXPECT_EQ(lijnen[schaalSG].Helling, (1.00 - 1.08) / (1.0 - 1.08));
    EXPECT_EQ(lijnen[schaalPlato].Helling, (0.0 - 20) / (1.0 - 21));
    EXPECT_EQ(lijnen[schaalPlato].Offset, 0 - 1 * lijnen[schaalPlato].Helling);
    for (const Schaal s : { schaalBrix, schaalRi, schaalZeiss }) {
        EXPECT_EQ(lijnen[s].Helling, 2) << s;
        EXPECT_EQ(lijnen[s].Offset, 3) << s;
    }
    EXPECT_EQ(gemeten.gelezen.size(), 6u);
}

TEST(Gemeten, NaLadenVanDeLijnen)
{
    // The "berekend" fields as shown; lines: SG read 2 thousandths high, the
    // others true.
    Velden berekend;
    const double veld[aantalSchalen][2]
        = { { 1000, 1080.5 }, { 0, 20 }, { 0, 20.1 }, { 1.333, 1.3639 }, { 14.42, 80.25 } };
    for (int s = 0; s < aantalSchalen; ++s)
        for (int p = 0; p < 2; ++p)
            berekend.waarden[s][p] = veld[s][p];
    TCalibratielijnen lijnen;
    lijnen[schaalSG] = { 1, -0.002 };
    TCalibratiemeting laag, hoog;
    std::vector<std::tuple<Schaal, Punt, double>> getoond;
    berekenGemetenUitLijnen(
        laag, hoog, lijnen, berekend.lezer(), [&](Schaal s, Punt p, double v) { getoond.emplace_back(s, p, v); });

    EXPECT_EQ(laag.SG, 1.0);
    EXPECT_EQ(hoog.SG, 1080.5 / 1000);
    EXPECT_EQ(hoog.Zeiss, 80.25);
    ASSERT_EQ(getoond.size(), 10u);
    // The reading that gives the reference value: (1.0805 + 0.002) × 1000.
    EXPECT_EQ(getoond[1], std::make_tuple(schaalSG, Punt::Hoog, (1080.5 / 1000 - -0.002) / 1 * 1000));
    EXPECT_EQ(getoond[0], std::make_tuple(schaalSG, Punt::Laag, (1.0 + 0.002) * 1000));
    for (int i = 2; i < 10; ++i) {
        const auto [s, p, v] = getoond[i];
        EXPECT_EQ(s, static_cast<Schaal>(i / 2));
        EXPECT_EQ(p, i % 2 ? Punt::Hoog : Punt::Laag);
        EXPECT_EQ(v, veld[i / 2][i % 2]) << i; // identity lines
    }
}

TEST(Gemeten, VlakkeLijnStoptVoorHaarAflezingen)
{
    // A loaded Helling of 0 for Plato: SG is shown, Plato's reference values are
    // taken over, then the fault; Brix is not read.
    Velden berekend;
    berekend.waarden[schaalPlato][0] = 4;
    berekend.waarden[schaalPlato][1] = 18;
    TCalibratielijnen lijnen;
    lijnen[schaalPlato] = { 0, 1 };
    TCalibratiemeting laag, hoog;
    int getoond = 0;
    EXPECT_EQ(foutVan([&] {
        berekenGemetenUitLijnen(laag, hoog, lijnen, berekend.lezer(), [&](Schaal, Punt, double) { ++getoond; });
    }),
        FoutSoort::DelingDoorNul);
    EXPECT_EQ(getoond, 2);
    EXPECT_EQ(laag.Plato, 4);
    EXPECT_EQ(hoog.Plato, 18);
    EXPECT_EQ(berekend.gelezen.size(), 4u);
}

TEST(Gecalibreerd, IdentiteitEnSG)
{
    const TCalibratielijnen identiteit;
    const double aflezingen[aantalSchalen] = { 1047.3, 12.3, 13.1, 1.3511, 41.7 };
    for (int s = 0; s < aantalSchalen; ++s)
        EXPECT_EQ(gecalibreerdeAflezing(identiteit, static_cast<Schaal>(s), aflezingen[s]), aflezingen[s]) << s;

    TCalibratielijnen lijnen;
    lijnen[schaalSG] = { 1.5, -0.5 };
    // (1.5 × 1.04 − 0.5) × 1000, the line working on the ratio.
    EXPECT_EQ(gecalibreerdeAflezing(lijnen, schaalSG, 1040), (1.5 * (1040.0 / 1000) + -0.5) * 1000);
}

TEST(Calibratiebestand, TienRegelsMetCrLf)
{
    EXPECT_EQ(calibratiebestandTekst(TCalibratielijnen {}),
        "1.00000\r\n0.00000\r\n1.00000\r\n0.00000\r\n1.00000\r\n0.00000\r\n"
        "1.00000\r\n0.00000\r\n1.00000\r\n0.00000\r\n");

    TCalibratielijnen lijnen;
    lijnen[schaalSG] = { 4.0 / 3, 1.00 - 1.01 * 4 / 3 };
    lijnen[schaalZeiss] = { 0.987654321, 123.456789 };
    EXPECT_EQ(calibratiebestandTekst(lijnen),
        "1.33333\r\n-0.34667\r\n1.00000\r\n0.00000\r\n1.00000\r\n0.00000\r\n"
        "1.00000\r\n0.00000\r\n0.98765\r\n123.45679\r\n");

    // Each line in its place: Helling and Offset of SG, Plato, Brix, Ri, Zeiss.
    TCalibratielijnen gelezen;
    for (int regel = 0; regel < calibratieRegels; ++regel)
        zetCalibratiegetal(gelezen, regel, 10 + regel);
    for (int s = 0; s < aantalSchalen; ++s) {
        EXPECT_EQ(gelezen[s].Helling, 10 + 2 * s);
        EXPECT_EQ(gelezen[s].Offset, 11 + 2 * s);
    }
}

} // namespace
