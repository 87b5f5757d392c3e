#include "ketenberekening.h"
#include "opname.h"
#include "paginavelden.h"
#include "standaardinvoer.h"
#include "testhulp.h"
#include "volumeuitgewicht.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstring>
#include <map>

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

// The texts of the fields "Bereken" reads as the pages start, each counted as it is read.
struct Paginas {
    std::map<std::string, std::string> teksten = paginaveldteksten();
    std::vector<std::string> gelezen;

    Veldtekst lezer()
    {
        return [this](const char* veld) {
            gelezen.emplace_back(veld);
            return teksten.at(veld);
        };
    }
};

template <class Record>
bool bitGelijk(const Record& a, const Record& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(Ketenbasis, LeestDeVeldenZoalsBereken)
{
    Paginas p;
    const Ketenbasis b = leesKetenbasis(p.lezer());
    EXPECT_TRUE(bitGelijk(b.recept, standaardRecept()));
    EXPECT_TRUE(bitGelijk(b.constanten, standaardConstanten()));
    EXPECT_EQ(b.glycerolfactorGisting, 1);
    // Every field once, in the order of "Bereken"; the glycerol factor too.
    std::vector<std::string> volgorde;
    for (const Ketenveld& v : ketenvelden())
        volgorde.emplace_back(v.veld);
    EXPECT_EQ(p.gelezen, volgorde);
    ASSERT_EQ(volgorde.size(), 26u);
    EXPECT_EQ(volgorde[6], "drukEdit");
    // The numbers as typed: drukEdit in mbar.
    EXPECT_EQ(b.waarde("drukEdit"), 1013);
    EXPECT_EQ(b.waarde("totaalvolumeEdit"), 10);
    EXPECT_EQ(b.waarde("alcoholvervlogenEdit"), 0.002);

    p.teksten["glycerolfactorgistingEdit"] = "1.7";
    p.teksten["drukEdit"] = "2000";
    const Ketenbasis c = leesKetenbasis(p.lezer());
    EXPECT_EQ(c.glycerolfactorGisting, 1.7);
    EXPECT_EQ(c.constanten.glycerolfactor, 1.7);
    EXPECT_EQ(c.recept.druk, 1);
}

TEST(Ketenbasis, WeigertEenTekstDieGeenGetalIs)
{
    struct Geval {
        const char* veld;
        const char* tekst;
        const char* melding;
    };
    const Geval gevallen[] = {
        { "moutedit", "15OO", "mout (pagina brouwen) is geen getal: \"15OO\"" },
        { "drukEdit", "1013,25", "druk einde gisting (pagina bottelen) is geen getal: \"1013,25\"" },
        { "glycerolfactorgistingEdit", "", "glycerolfactor (pagina gisten) is geen getal: \"\"" },
        { "alcoholvervlogenEdit", "0.002 ", "vervlogen alcohol (pagina uitkoken alcohol) is geen getal: \"0.002 \"" },
    };
    for (const Geval& g : gevallen) {
        Paginas p;
        p.teksten[g.veld] = g.tekst;
        try {
            leesKetenbasis(p.lezer());
            ADD_FAILURE() << g.veld << ": no refusal";
        } catch (const Veldweigering& w) {
            EXPECT_STREQ(w.what(), g.melding);
            // Nothing is read after it.
            EXPECT_EQ(p.gelezen.back(), g.veld);
        }
    }
    // Two bad fields: the first in the order of reading is named.
    Paginas p;
    p.teksten["alcomzetEdit"] = "x";
    p.teksten["extrasuikerEdit"] = "y";
    EXPECT_THROW(
        try { leesKetenbasis(p.lezer()); } catch (const Veldweigering& w) {
            EXPECT_STREQ(w.what(), "extra suiker (pagina brouwen) is geen getal: \"y\"");
            throw;
        },
        Veldweigering);
}

TEST(Keten, OpKopieAllesWatBerekenSchrijftEnNietsAnders)
{
    Paginas p;
    p.teksten["moutedit"] = "5000";
    p.teksten["tempeindgisting1Edit"] = "10";
    const Ketenbasis basis = leesKetenbasis(p.lezer());

    Keten k;
    k.werk.recept = basis.recept;
    k.werk.constanten = basis.constanten;
    ASSERT_EQ(k.bereken(), std::nullopt);

    Keten kopie;
    const Ketenrun run = rekenKetenOpKopie(basis, kopie.monsters());
    ASSERT_EQ(run.figuren.size(), k.opname.rijen.size());
    for (std::size_t i = 0; i < run.figuren.size(); ++i) {
        EXPECT_EQ(run.figuren[i].veld, k.opname.rijen[i].veld);
        EXPECT_EQ(run.figuren[i].waarde, k.opname.rijen[i].waarde) << run.figuren[i].veld;
        EXPECT_EQ(run.figuren[i].breedte, k.opname.rijen[i].breedte);
        EXPECT_EQ(run.figuren[i].decimalen, k.opname.rijen[i].decimalen);
    }
    EXPECT_TRUE(bitGelijk(run.resultaat, k.werk.resultaat));
    // Every result field of the pages, and no other.
    std::vector<std::string> velden = procesveldnamen();
    velden.insert(velden.end(), ::monstervelden().begin(), ::monstervelden().end());
    EXPECT_EQ(k.opname.velden(), velden);
    EXPECT_EQ(std::vector<std::string>(::monstervelden().begin(), ::monstervelden().end()), monstervelden);
    // The samples as "Bereken" reads them: the beer once, the others every pass.
    EXPECT_EQ(kopie.bier.gelezen, 1);
    EXPECT_EQ(kopie.aanvulling.gelezen, 1 + monsterPassen);
}

TEST(Keten, OpKopieGeeftBijEenFoutGeenEnkelGetal)
{
    Paginas p;
    p.teksten["totaalvolumeEdit"] = "0";
    Keten k;
    EXPECT_THROW(rekenKetenOpKopie(leesKetenbasis(p.lezer()), k.monsters()), RekenFout);
    // A sample field that holds no number: refused by its reader, nothing handed out.
    Paginas goed;
    const Monsterinvoer monsters { { true, [] { return 99.82; } },
        { true, []() -> double { throw Veldweigering("gewicht aangevuld monster", "abc"); } },
        { true, [] { return 100.0; } } };
    EXPECT_THROW(rekenKetenOpKopie(leesKetenbasis(goed.lezer()), monsters), Veldweigering);
}

} // namespace
