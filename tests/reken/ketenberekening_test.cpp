#include "ketenberekening.h"
#include "opname.h"
#include "standaardinvoer.h"
#include "testhulp.h"
#include "volumeuitgewicht.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstring>

namespace {

TEST(Druk, MillibarAbsoluutNaarBarOverdruk)
{
    struct Geval {
        double mbar, bar;
    };
    const Geval gevallen[] = {
        { 1000, 0 }, // atmospheric: no overpressure
        { 2000, 1 }, // hand calculation
        { 1013, 1013.0 / 1000 - 1 }, // drukEdit's default, as the page converts it
        { 0, -1 },
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(drukUitMillibar(g.mbar), g.bar) << g.mbar;
        EXPECT_EQ(millibarUitDruk(g.bar), (g.bar + 1) * 1000) << g.bar;
    }
    // The recipe window's default of no overpressure shows as 1000 mbar.
    EXPECT_EQ(millibarUitDruk(0), 1000);
    EXPECT_EQ(foutVan([] { millibarUitDruk(1e306); }), FoutSoort::Overloop);
}

// The page "uitkoken alcohol" at start: every sample by weight, 99.82 g of beer,
// refilled to 99.82 g, 100 g of distillate.
struct Keten {
    Procesrecords werk { standaardRecept(), standaardConstanten(), {} };
    Teller bier { 99.82 }, aanvulling { 99.82 }, destillaat { 100 };
    Opname opname;

    Monsterinvoer monsters(bool perGewicht = true)
    {
        return { { perGewicht, bier.lezer() }, { perGewicht, aanvulling.lezer() }, { perGewicht, destillaat.lezer() } };
    }
    std::optional<FoutSoort> bereken(bool perGewicht = true)
    {
        return foutVan([&] { berekenBrouwketen(werk, 1, monsters(perGewicht), opname.schrijver()); });
    }
};

// The names the sample calculation writes, in order.
const std::vector<std::string> monstervelden {
    "ethanol_monsterEdit",
    "restsuikermonsterEdit",
    "eiwitmonsterEdit",
    "glycerolmonsterEdit",
    "biermonsterbrixEdit",
    "biermonsterSGEdit",
    "ethanolmonster_nk_Edit",
    "restsuikermonster_nkEdit",
    "eiwitmonster_nkEdit",
    "glycerolmonster_nkEdit",
    "BrixuitkokenmonsterEdit",
    "SGuitkokenmonsterEdit",
    "ethanoldestilaatEdit",
    "BrixdestilaatEdit",
    "SGdestilaatEdit",
};

std::vector<std::string> procesveldnamen()
{
    std::vector<std::string> namen;
    for (const Resultaatveld& v : procesvelden())
        namen.push_back(v.veld);
    return namen;
}

TEST(Keten, SchrijftHetProcesEnDanDeMonsters)
{
    Keten k;
    ASSERT_EQ(k.bereken(), std::nullopt);
    const Opname& opname = k.opname;
    const TBrouwresultaat u = BerekenBrouwproces(standaardRecept(), standaardConstanten(), 1);
    using Rij81 = std::array<double, 81>;
    EXPECT_EQ(std::bit_cast<Rij81>(k.werk.resultaat), std::bit_cast<Rij81>(u));

    std::vector<std::string> verwacht = procesveldnamen();
    verwacht.insert(verwacht.end(), monstervelden.begin(), monstervelden.end());
    EXPECT_EQ(opname.velden(), verwacht);
    ASSERT_EQ(procesvelden().size(), 45u);
    for (std::size_t i = 0; i < procesvelden().size(); ++i) {
        const Resultaatveld& v = procesvelden()[i];
        EXPECT_EQ(opname.rijen[i].waarde, v.waarde(u)) << v.veld;
        EXPECT_EQ(opname.rijen[i].breedte, v.breedte) << v.veld;
        EXPECT_EQ(opname.rijen[i].decimalen, v.decimalen) << v.veld;
    }

    // Hand calculations of the default batch.
    EXPECT_EQ(opname.van("moutsuikeredit").waarde, 1500 * 0.75 * 0.9);
    EXPECT_EQ(opname.van("aEdit").waarde, 0.65 * 0.97);
    EXPECT_EQ(opname.van("bottelethanolEdit").waarde, 75 * 0.484);
    EXPECT_EQ(opname.van("Brixcorr_factorEdit").waarde, u.wort.Brix / u.wort.Plato);
    struct Opmaak {
        const char* veld;
        int breedte, decimalen;
    };
    for (const Opmaak& o : { Opmaak { "brouwzaalrendementEdit", 5, 3 }, Opmaak { "eenminaEdit", 5, 4 },
             Opmaak { "beginSGEdit", 5, 2 }, Opmaak { "bierSGEdit", 5, 2 }, Opmaak { "gistplatoEdit", 5, 5 } }) {
        EXPECT_EQ(opname.van(o.veld).breedte, o.breedte) << o.veld;
        EXPECT_EQ(opname.van(o.veld).decimalen, o.decimalen) << o.veld;
    }
}

TEST(Keten, MonstersPerGewicht)
{
    Keten k;
    ASSERT_EQ(k.bereken(), std::nullopt);
    const TBrouwresultaat& u = k.werk.resultaat;
    const TBrouwconstanten& C = k.werk.constanten;
    const Opname& opname = k.opname;

    // The formulas in the order the calculation evaluates them.
    const double Vs = 99.82 / (u.eindSG / 1000 * 0.9982);
    EXPECT_LT(Vs, 100); // a beer heavier than water
    const double f = Vs / (u.volume_nb * 1000);
    const double Es = u.ethanolbier * f, Ss = u.restsuiker_nb * f, Ps = u.eiwit_nb * f, Gs = u.glycerol_nb * f;
    const TOplossingswaarden monster = BerekenOplossing(Vs, Ss, Ps, Es, Gs);
    const double Ek = Vs * C.alcoholrest, Pk = Ps * C.eiwitfactor_uitkoken;
    // The weight-to-volume loop has its own test (volumeuitgewicht_test.cpp).
    const auto volumeBij = [](double W, const std::function<double(double)>& sg) {
        return volumeUitGewicht(11, [W] { return W; }, sg);
    };
    const double Vr = volumeBij(99.82, [&](double V) { return BerekenOplossing(V, Ss, Pk, Ek, Gs).SG; });
    const TOplossingswaarden aangevuld = BerekenOplossing(Vr, Ss, Pk, Ek, Gs);
    const double Ed = Es - (C.vervlogen + C.alcoholrest) * Vs;
    const double Vd = volumeBij(100, [&](double V) { return BerekenOplossing(V, 0, 0, Ed, 0).SG; });
    const TOplossingswaarden destillaat = BerekenOplossing(Vd, 0, 0, Ed, 0);

    const Geschreven verwacht[] = {
        { "ethanol_monsterEdit", Es, 3, 3 },
        { "restsuikermonsterEdit", Ss, 3, 3 },
        { "eiwitmonsterEdit", Ps, 3, 3 },
        { "glycerolmonsterEdit", Gs, 3, 3 },
        { "biermonsterbrixEdit", monster.Brix, 3, 3 },
        { "biermonsterSGEdit", monster.SG, 3, 4 },
        { "ethanolmonster_nk_Edit", Ek, 3, 3 },
        { "restsuikermonster_nkEdit", Ss, 3, 3 },
        { "eiwitmonster_nkEdit", Pk, 3, 3 },
        { "glycerolmonster_nkEdit", Gs, 3, 3 },
        { "BrixuitkokenmonsterEdit", aangevuld.Brix, 3, 3 },
        { "SGuitkokenmonsterEdit", aangevuld.SG, 3, 4 },
        { "ethanoldestilaatEdit", Ed, 3, 3 },
        { "BrixdestilaatEdit", destillaat.Brix, 3, 3 },
        { "SGdestilaatEdit", destillaat.SG, 3, 5 },
    };
    ASSERT_EQ(opname.rijen.size(), procesvelden().size() + std::size(verwacht));
    for (std::size_t i = 0; i < std::size(verwacht); ++i) {
        const Geschreven& g = opname.rijen[procesvelden().size() + i];
        EXPECT_EQ(g.veld, verwacht[i].veld);
        EXPECT_EQ(g.waarde, verwacht[i].waarde) << g.veld;
        EXPECT_EQ(g.breedte, verwacht[i].breedte) << g.veld;
        EXPECT_EQ(g.decimalen, verwacht[i].decimalen) << g.veld;
    }
    EXPECT_LT(destillaat.SG, 1); // ethanol without sugar is lighter than water

    // The beer's weight is read once; a refill or distillate weight once to
    // start and again in each of the 11 passes.
    EXPECT_EQ(k.bier.gelezen, 1);
    EXPECT_EQ(k.aanvulling.gelezen, 12);
    EXPECT_EQ(k.destillaat.gelezen, 12);
}

TEST(Keten, MonstersPerVolume)
{
    Keten k;
    k.bier.getal = 50;
    k.aanvulling.getal = 40;
    k.destillaat.getal = 30;
    ASSERT_EQ(k.bereken(false), std::nullopt);
    const TBrouwresultaat& u = k.werk.resultaat;
    const TBrouwconstanten& C = k.werk.constanten;
    const Opname& opname = k.opname;
    const double f = 50 / (u.volume_nb * 1000);
    const double Es = u.ethanolbier * f, Ss = u.restsuiker_nb * f, Ps = u.eiwit_nb * f, Gs = u.glycerol_nb * f;
    const double Ek = 50 * C.alcoholrest, Pk = Ps * C.eiwitfactor_uitkoken;
    const double Ed = Es - (C.vervlogen + C.alcoholrest) * 50;
    EXPECT_EQ(opname.van("biermonsterSGEdit").waarde, BerekenOplossing(50, Ss, Ps, Es, Gs).SG);
    EXPECT_EQ(opname.van("BrixuitkokenmonsterEdit").waarde, BerekenOplossing(40, Ss, Pk, Ek, Gs).Brix);
    EXPECT_EQ(opname.van("SGdestilaatEdit").waarde, BerekenOplossing(30, 0, 0, Ed, 0).SG);
    EXPECT_EQ(k.bier.gelezen, 1);
    EXPECT_EQ(k.aanvulling.gelezen, 1);
    EXPECT_EQ(k.destillaat.gelezen, 1);
}

TEST(Keten, FoutInHetProcesLaatResultaatEnVeldenStaan)
{
    Keten k;
    ASSERT_EQ(k.bereken(), std::nullopt);
    using Rij81 = std::array<double, 81>;
    const auto vorig = std::bit_cast<Rij81>(k.werk.resultaat);
    k.opname.rijen.clear();
    k.bier.gelezen = 0;

    k.werk.recept.totaalvolume = 0;
    const auto verwacht = foutVan([&] { BerekenBrouwproces(k.werk.recept, k.werk.constanten, 1); });
    ASSERT_NE(verwacht, std::nullopt);
    EXPECT_EQ(k.bereken(), verwacht);
    EXPECT_EQ(std::bit_cast<Rij81>(k.werk.resultaat), vorig);
    EXPECT_TRUE(k.opname.rijen.empty());
    EXPECT_EQ(k.bier.gelezen, 0);
}

// Where a fault stops the writing: the last field written before it, and how
// often each sample field was read by then.
TEST(Keten, EenFoutStoptBijZijnVeld)
{
    struct Geval {
        const char* naam;
        void (*zet)(Keten&);
        std::optional<FoutSoort> fout;
        const char* laatste;
        int bierGelezen, aanvullingGelezen, destillaatGelezen;
    };
    // A solution of 0 ml faults at its protein concentration: 0/0 without
    // protein, x/0 with.
    const Geval gevallen[] = {
        // No malt and no sugar: the wort's Brix correction factor is 0/0.
        { "wort zonder suiker",
            [](Keten& k) {
                k.werk.recept.moutgewicht = 0;
                k.werk.recept.extrasuiker = 0;
            },
            FoutSoort::OngeldigeBewerking, "beginplatoEdit", 0, 0, 0 },
        // A sample weighing 0 g: its parts are 0, its reading faults.
        { "biermonster 0 g", [](Keten& k) { k.bier.getal = 0; }, FoutSoort::OngeldigeBewerking, "glycerolmonsterEdit",
            1, 0, 0 },
        // Refilled to 0 g: the first pass faults, after the start's reading.
        { "aanvulling 0 g", [](Keten& k) { k.aanvulling.getal = 0; }, FoutSoort::DelingDoorNul,
            "glycerolmonster_nkEdit", 1, 1, 0 },
        { "destillaat 0 g", [](Keten& k) { k.destillaat.getal = 0; }, FoutSoort::OngeldigeBewerking,
            "ethanoldestilaatEdit", 1, 12, 1 },
    };
    for (const Geval& g : gevallen) {
        Keten k;
        g.zet(k);
        EXPECT_EQ(k.bereken(), g.fout) << g.naam;
        ASSERT_FALSE(k.opname.rijen.empty()) << g.naam;
        EXPECT_EQ(k.opname.rijen.back().veld, g.laatste) << g.naam;
        EXPECT_EQ(k.bier.gelezen, g.bierGelezen) << g.naam;
        EXPECT_EQ(k.aanvulling.gelezen, g.aanvullingGelezen) << g.naam;
        EXPECT_EQ(k.destillaat.gelezen, g.destillaatGelezen) << g.naam;
    }
}

} // namespace
