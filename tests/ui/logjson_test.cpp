// The fermentation log as a brew file keeps it: to JSON and back.

#include "logjson.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

Gistingslog voorbeeldlog()
{
    Gistingslog log;
    log.beginSG = "1050";
    log.beginPlato = "12.4";
    log.beginBrix = "";
    log.beginZeiss = "65.44";
    log.beginRi = "1.352";
    log.ijktemperatuur = "15.56";
    log.regels = {
        {1772374500, 1.0502, 19.5, true, std::nullopt, "aangesteld, \"US-05\""},
        {1772460900, std::nullopt, std::nullopt, false, 7.25, ""},
        {1772547300, 1.0123456789012345, 18.0, false, 6.1, "droog gehopt"}, // all 17 digits count
        {1772633700, std::nullopt, std::nullopt, false, std::nullopt, "alleen een notitie"},
    };
    log.ijkpunten = {{1769904000, 1.048, 12.1, "pils", true}, {1770000000, 1.052, 12.6, "met rijst", false}};
    return log;
}

bool gelijk(const Logregel& a, const Logregel& b)
{
    return a.tijd == b.tijd && a.SG == b.SG && a.temperatuur == b.temperatuur && a.digitaal == b.digitaal
        && a.Brix == b.Brix && a.notitie == b.notitie;
}

TEST(Logjson, HeenEnTerugDoorDeTekst)
{
    const Gistingslog log = voorbeeldlog();
    // Through the text a file holds, not only the object.
    const QByteArray tekst = QJsonDocument(logNaarJson(log)).toJson();
    const Loglezing lezing = logUitJson(QJsonDocument::fromJson(tekst).object());
    ASSERT_TRUE(lezing.gelukt()) << lezing.fout.toStdString();
    const Gistingslog& terug = lezing.log;
    EXPECT_EQ(terug.beginSG, log.beginSG);
    EXPECT_EQ(terug.beginPlato, log.beginPlato);
    EXPECT_EQ(terug.beginBrix, log.beginBrix);
    EXPECT_EQ(terug.beginZeiss, log.beginZeiss);
    EXPECT_EQ(terug.beginRi, log.beginRi);
    EXPECT_EQ(terug.ijktemperatuur, log.ijktemperatuur);
    ASSERT_EQ(terug.regels.size(), log.regels.size());
    for (std::size_t i = 0; i < log.regels.size(); ++i)
        EXPECT_TRUE(gelijk(terug.regels[i], log.regels[i])) << "regel " << i;
    ASSERT_EQ(terug.ijkpunten.size(), log.ijkpunten.size());
    for (std::size_t i = 0; i < log.ijkpunten.size(); ++i) {
        const Ijkpunt& a = terug.ijkpunten[i];
        const Ijkpunt& b = log.ijkpunten[i];
        EXPECT_EQ(a.tijd, b.tijd);
        EXPECT_EQ(a.SG, b.SG);
        EXPECT_EQ(a.Brix, b.Brix);
        EXPECT_EQ(a.notitie, b.notitie);
        EXPECT_EQ(a.alleenGerstemout, b.alleenGerstemout);
    }
}

TEST(Logjson, GeenLogIsEenLegeLog)
{
    for (const QJsonValue& w : {QJsonValue(QJsonValue::Undefined), QJsonValue(QJsonValue::Null)}) {
        const Loglezing lezing = logUitJson(w);
        EXPECT_TRUE(lezing.gelukt());
        EXPECT_TRUE(lezing.log.regels.empty());
        EXPECT_TRUE(lezing.log.ijkpunten.empty());
        EXPECT_EQ(lezing.log.ijktemperatuur, "20");
    }
}

TEST(Logjson, VerkeerdeWaardeNoemtDeSleutel)
{
    struct Geval {
        const char* json;
        const char* fout;
    };
    const Geval gevallen[] = {
        {R"([1, 2])", "gistingsverloop: geen object"},
        {R"({"begin": "1050"})", "gistingsverloop.begin: geen object"},
        {R"({"begin": {"SG": 1050}})", "gistingsverloop.begin.SG: geen tekst"},
        {R"({"ijktemperatuur": 20})", "gistingsverloop.ijktemperatuur: geen tekst"},
        {R"({"regels": {}})", "gistingsverloop.regels: geen lijst"},
        {R"({"regels": [7]})", "gistingsverloop.regels[0]: geen object"},
        {R"({"regels": [{"tijd": "2026-03-01 14:15", "SG": "1.050"}]})", "gistingsverloop.regels[0].SG: geen getal"},
        {R"({"regels": [{"tijd": "2026-03-01", "digitaal": 1}]})", "gistingsverloop.regels[0].digitaal: geen true of false"},
        {R"({"regels": [{"tijd": "2026-03-01"}, {"tijd": "gisteren"}]})", "gistingsverloop.regels[1].tijd: geen tijdstip"},
        {R"({"regels": [{"SG": 1.05}]})", "gistingsverloop.regels[0].tijd: geen tijdstip"},
        {R"({"ijkpunten": [{"tijd": "2026-03-01", "SG": 1.05}]})", "gistingsverloop.ijkpunten[0].Brix: ontbreekt"},
        {R"({"ijkpunten": [{"tijd": "2026-03-01", "SG": 1.05, "Brix": 12, "alleenGerstemout": "ja"}]})",
         "gistingsverloop.ijkpunten[0].alleenGerstemout: geen true of false"},
    };
    for (const Geval& g : gevallen) {
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray("{\"log\": ") + g.json + "}");
        const Loglezing lezing = logUitJson(doc.object().value(QStringLiteral("log")));
        EXPECT_EQ(lezing.fout.toStdString(), g.fout) << g.json;
    }
}

} // namespace
