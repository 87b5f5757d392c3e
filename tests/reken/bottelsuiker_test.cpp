#include "bottelsuiker.h"
#include "kengetallen.h"
#include "standaardinvoer.h"

#include <gtest/gtest.h>

namespace {

constexpr double glycerolfactor = 1; // g/L, the page "gisten"'s default

double co2Bij(TRecept recept, double gram)
{
    recept.bottelsuiker = gram;
    return co2Volumes(BerekenBrouwproces(recept, standaardConstanten(), glycerolfactor));
}

TEST(Bottelsuiker, VindtDeBottelsuikerVanEenProcesrunTerug)
{
    struct Geval {
        const char* naam;
        double gram, temperatuur, druk, bottelwater;
    };
    const Geval gevallen[] = {
        { "standaardrecept, 75 g", 75, 20, 1013.0 / 1000 - 1, 0 },
        { "weinig suiker, koud vergist", 20, 10, 0, 0 },
        { "onder druk vergist", 120, 18, 0.8, 0 },
        { "met bottelwater", 60, 20, 0, 500 },
    };
    for (const Geval& g : gevallen) {
        TRecept recept = standaardRecept();
        recept.tempeindgisting = g.temperatuur;
        recept.druk = g.druk;
        recept.bottelwater = g.bottelwater;
        const double doel = co2Bij(recept, g.gram);
        // The recipe's own bottling sugar plays no part.
        recept.bottelsuiker = 300;
        const Bottelsuikeruitkomst u
            = berekenBottelsuiker(recept, standaardConstanten(), glycerolfactor, doel, Suikersoort::Sucrose, 20);
        ASSERT_EQ(u.status, Bottelsuikerstatus::Berekend) << g.naam << ": " << u.tekst;
        EXPECT_EQ(u.tekst, "") << g.naam;
        EXPECT_NEAR(u.sucrosePer10L, g.gram, 1e-9) << g.naam;
        EXPECT_EQ(u.suikerPer10L, u.sucrosePer10L) << g.naam;
        EXPECT_NEAR(u.co2ZonderSuiker, co2Bij(recept, 0), 1e-15) << g.naam;
    }
}

TEST(Bottelsuiker, SuikerfactorenUitMolmassas)
{
    // 1 g sucrose (342.30 g/mol) hydrolyses to 2 × 180.16 / 342.30 = 1.0526 g
    // glucose, which is 2 × 198.17 / 342.30 = 1.1579 g of the monohydrate.
    EXPECT_EQ(suikerfactor(Suikersoort::Sucrose), 1);
    EXPECT_NEAR(suikerfactor(Suikersoort::DextroseWatervrij), 1.0526, 5e-5);
    EXPECT_NEAR(suikerfactor(Suikersoort::DextroseMonohydraat), 1.1579, 5e-5);
    EXPECT_NEAR(suikerfactor(Suikersoort::DextroseMonohydraat) / suikerfactor(Suikersoort::DextroseWatervrij),
                198.17 / 180.16, 1e-15);
}

TEST(Bottelsuiker, DextroseEnBatchvolume)
{
    const TRecept recept = standaardRecept();
    const double doel = co2Bij(recept, 75);
    const Bottelsuikeruitkomst u = berekenBottelsuiker(recept, standaardConstanten(), glycerolfactor, doel,
                                                       Suikersoort::DextroseMonohydraat, 23);
    ASSERT_EQ(u.status, Bottelsuikerstatus::Berekend) << u.tekst;
    // The recipe keeps sucrose; the brewer weighs 1.1579 times as much dextrose.
    EXPECT_NEAR(u.sucrosePer10L, 75, 1e-9);
    EXPECT_NEAR(u.suikerPer10L, 75 * 2 * 198.17 / 342.30, 1e-9);
    // 10 l of boiled wort make volume_nb litres of bottled beer; 23 l of beer take
    // 23 / volume_nb times the sugar of the model's batch.
    TRecept met = recept;
    met.bottelsuiker = 75;
    const TBrouwresultaat r = BerekenBrouwproces(met, standaardConstanten(), glycerolfactor);
    EXPECT_NEAR(u.volumeNb, r.volume_nb, 1e-12);
    EXPECT_NEAR(u.suikerBatch, u.suikerPer10L * 23 / r.volume_nb, 1e-9);
    // Alcohol before priming is the racked beer's; after, the bottled beer's.
    EXPECT_NEAR(u.alcoholVoor, alcoholVoorBottelen(r), 1e-12);
    EXPECT_NEAR(u.alcoholNa, r.alcvolp, 1e-10);
}

TEST(Bottelsuiker, DoelOnderHetCo2DatErAlIs)
{
    // The default recipe, racked at 20 °C and 1013 mbar, holds 0.87 volumes
    // without priming sugar.
    const Bottelsuikeruitkomst u = berekenBottelsuiker(standaardRecept(), standaardConstanten(), glycerolfactor,
                                                       0.5, Suikersoort::Sucrose, 20);
    EXPECT_EQ(u.status, Bottelsuikerstatus::AlGenoeg);
    EXPECT_EQ(u.tekst, "het bier bevat al 0.87 volumes CO2");
    EXPECT_EQ(u.sucrosePer10L, 0);
    EXPECT_EQ(u.suikerBatch, 0);

    // Exactly what it holds takes no sugar at all, and never a negative amount.
    const double eigen = co2Bij(standaardRecept(), 0);
    const Bottelsuikeruitkomst gelijk = berekenBottelsuiker(standaardRecept(), standaardConstanten(),
                                                            glycerolfactor, eigen, Suikersoort::Sucrose, 20);
    EXPECT_EQ(gelijk.status, Bottelsuikerstatus::Berekend);
    EXPECT_GE(gelijk.sucrosePer10L, 0);
    EXPECT_LT(gelijk.sucrosePer10L, 1e-9);
}

TEST(Bottelsuiker, Weigeringen)
{
    struct Geval {
        const char* naam;
        double doel, batch;
        const char* reden;
    };
    const Geval gevallen[] = {
        { "geen CO2", 0, 20, "het gewenste CO2-gehalte moet groter zijn dan 0 volumes" },
        { "negatief doel", -2, 20, "het gewenste CO2-gehalte moet groter zijn dan 0 volumes" },
        { "20 volumes", 20, 20, "meer dan 6 volumes CO2 houdt geen fles: champagne heeft er ongeveer zoveel" },
        { "net boven 6", 6.01, 20, "meer dan 6 volumes CO2 houdt geen fles: champagne heeft er ongeveer zoveel" },
        { "geen bier", 2.5, 0, "het volume bier om te bottelen moet groter zijn dan 0 liter" },
        { "negatief volume", 2.5, -10, "het volume bier om te bottelen moet groter zijn dan 0 liter" },
    };
    for (const Geval& g : gevallen) {
        const Bottelsuikeruitkomst u = berekenBottelsuiker(standaardRecept(), standaardConstanten(),
                                                           glycerolfactor, g.doel, Suikersoort::Sucrose, g.batch);
        EXPECT_EQ(u.status, Bottelsuikerstatus::Geweigerd) << g.naam;
        EXPECT_EQ(u.tekst, g.reden) << g.naam;
        EXPECT_EQ(u.suikerBatch, 0) << g.naam;
    }
    // Six volumes is still a target.
    EXPECT_EQ(berekenBottelsuiker(standaardRecept(), standaardConstanten(), glycerolfactor, 6, Suikersoort::Sucrose,
                                  20)
                  .status,
              Bottelsuikerstatus::Berekend);
}

TEST(Bottelsuiker, VoorHetVolumeVanHetRecept)
{
    // Twice the wort with twice the malt and sugars is the same beer: per 10 l
    // the same amount, for the recipe's 20 l twice as much.
    const TRecept tien = standaardRecept();
    TRecept twintig = tien;
    twintig.totaalvolume = 20;
    twintig.moutgewicht = 3000;
    twintig.bottelsuiker = 150;
    const double doel = co2Bij(tien, 75);
    const auto bereken = [&](const TRecept& r) {
        return berekenBottelsuiker(r, standaardConstanten(), glycerolfactor, doel, Suikersoort::DextroseWatervrij, 23);
    };
    const Bottelsuikeruitkomst a = bereken(tien);
    const Bottelsuikeruitkomst b = bereken(twintig);
    ASSERT_EQ(b.status, Bottelsuikerstatus::Berekend) << b.tekst;
    EXPECT_NEAR(a.sucroseRecept, 75, 1e-9);
    EXPECT_EQ(a.sucrosePer10L, a.sucroseRecept);
    EXPECT_NEAR(b.sucroseRecept, 150, 1e-8);
    EXPECT_EQ(b.sucrosePer10L, b.sucroseRecept / 20 * 10);
    EXPECT_NEAR(b.suikerPer10L, a.suikerPer10L, 1e-9);
    EXPECT_EQ(b.suikerPer10L, b.sucrosePer10L * suikerfactor(Suikersoort::DextroseWatervrij));
    // 20 l of wort make twice the bottled beer; 23 l of it take the same sugar.
    EXPECT_NEAR(b.volumeNb, 2 * a.volumeNb, 1e-12);
    EXPECT_NEAR(b.suikerBatch, a.suikerBatch, 1e-9);
}

TEST(Bottelsuiker, BasisregelNoemtDeOmstandighedenZoalsGelezen)
{
    Ketenbasis basis;
    const auto zet = [&](std::string_view veld, double waarde) {
        for (std::size_t i = 0; i < ketenvelden().size(); ++i)
            if (ketenvelden()[i].veld == veld)
                basis.waarden[i] = waarde;
    };
    zet("tempeindgisting1Edit", 20);
    zet("drukEdit", 1013);
    zet("moutedit", 1500);
    zet("totaalvolumeEdit", 10);
    EXPECT_EQ(bottelsuikerBasisregel(basis),
        "op basis van de pagina's: 20\u00A0°C, 1013\u00A0mbar, 1500\u00A0g mout, 10\u00A0l");
    zet("tempeindgisting1Edit", 10.5);
    zet("drukEdit", 2000);
    zet("moutedit", 5000);
    zet("totaalvolumeEdit", 19.75);
    EXPECT_EQ(bottelsuikerBasisregel(basis),
        "op basis van de pagina's: 10.5\u00A0°C, 2000\u00A0mbar, 5000\u00A0g mout, 19.75\u00A0l");
}

} // namespace
