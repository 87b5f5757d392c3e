#include "csvimport.h"
#include "oplossing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// Times below from Python: datetime(2026, 3, 1, 14, 15, tzinfo=timezone.utc).timestamp().
constexpr std::int64_t maart1_1415 = 1772374500;
constexpr std::int64_t kwartier = 900;

std::string leesBestand(const char* naam)
{
    std::ifstream in(std::string(MEETLOG_MAP) + "/" + naam, std::ios::binary);
    EXPECT_TRUE(in.good()) << naam;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> teksten(const std::vector<Importmelding>& meldingen)
{
    std::vector<std::string> t;
    for (const Importmelding& m : meldingen)
        t.push_back(m.tekst);
    return t;
}

TEST(Tijdstip, Vormen)
{
    struct Geval {
        const char* tekst;
        std::int64_t seconden;
        Datumvorm vorm;
        bool zone;
    };
    const Geval gevallen[] = {
        { "2026-03-01T14:15:00", maart1_1415, Datumvorm::Iso, false },
        { "2026-03-01 14:15", maart1_1415, Datumvorm::Iso, false },
        { " 2026/03/01 14:15 ", maart1_1415, Datumvorm::Iso, false },
        { "2026-03-01T14:15:00Z", maart1_1415, Datumvorm::Iso, true },
        { "2026-03-01T15:15:00.5+01:00", maart1_1415, Datumvorm::Iso, true },
        { "2026-03-01 09:15-0500", maart1_1415, Datumvorm::Iso, true },
        { "2026-03-01", maart1_1415 - (14 * 3600 + 15 * 60), Datumvorm::Iso, false },
        { "01-03-2026 14:15", maart1_1415, Datumvorm::DagEerst, false },
        { "1/3/2026 14:15:00", maart1_1415, Datumvorm::DagEerst, false },
        { "1.3.2026 14:15", maart1_1415, Datumvorm::DagEerst, false },
        // Python: datetime(2024, 2, 29, 23, 59, 59, tzinfo=timezone.utc).timestamp()
        { "29-02-2024 23:59:59", 1709251199, Datumvorm::DagEerst, false },
    };
    for (const Geval& g : gevallen) {
        const std::optional<Tijdstip> t = leesTijdstip(g.tekst);
        ASSERT_TRUE(t) << g.tekst;
        EXPECT_EQ(t->seconden, g.seconden) << g.tekst;
        EXPECT_EQ(t->vorm, g.vorm) << g.tekst;
        EXPECT_EQ(t->metZone, g.zone) << g.tekst;
    }
    for (const char* fout : { "29-02-2025 10:00", "31-04-2026", "2026-13-01", "2026-03-01T", "2026-03-01 24:00",
                              "2026-03-01 14:60", "3/25/2026 14:15", "01-03-26 14:15", "14:15", "1.050", "12.5",
                              "01-03-2026 14:15+01:00", "2026-03-01 2:15 PM", "" })
        EXPECT_FALSE(leesTijdstip(fout)) << fout;
}

TEST(Tijdstip, NaarTekstEnTerug)
{
    EXPECT_EQ(tijdNaarTekst(maart1_1415), "2026-03-01 14:15:00");
    EXPECT_EQ(tijdNaarTekst(0), "1970-01-01 00:00:00");
    for (std::int64_t s : { std::int64_t { 951782400 }, std::int64_t { 1709251199 }, maart1_1415 + 59 })
        EXPECT_EQ(leesTijdstip(tijdNaarTekst(s))->seconden, s) << s;
}

TEST(Meetlog, GoedeBestanden)
{
    const double PlatoSG = PlatoNaarSG(12.4);
    // Below 0 °P along the slope of the model's scale at 0.
    const double minHalf = 1 - 0.5 * (PlatoNaarSG(1) - 1);
    struct Rij {
        std::int64_t tijd;
        std::optional<double> SG, T;
        std::string notitie;
    };
    struct Geval {
        const char* bestand;
        char scheiding;
        bool komma, utc;
        std::vector<std::string> uitleg; // per column
        std::vector<Rij> rijen;
        std::vector<int> regels;
        std::vector<std::string> meldingen;
    };
    const Geval gevallen[] = {
        { "komma_iso.csv", ',', false, false,
            { "tijd (jjjj-mm-dd)", "SG", "temperatuur in °C", "genegeerd" },
            { { maart1_1415, 1.0502, 19.5, "" }, { maart1_1415 + kwartier, 1.0498, 19.6, "" },
                { maart1_1415 + 2 * kwartier, 1.0491, 19.8, "" } },
            { 2, 3, 4 }, {} },
        { "puntkomma_decimale_komma.csv", ';', true, false,
            { "datum (dd-mm-jjjj)", "kloktijd", "SG (afgeleid uit de waarden)", "temperatuur in °C", "notitie" },
            { { maart1_1415, 1.050, 19.5, "aangesteld" }, { maart1_1415 + kwartier, 1.0498, 19.6, "" },
                { maart1_1415 + 86400 - 6 * 3600 - 15 * 60, 1.0402, 20.1, "krausen" } },
            { 2, 3, 4 }, {} },
        // 68 °F = 20 °C and 66.2 °F = 19 °C; SG written × 1000.
        { "tab_fahrenheit.csv", '\t', false, false,
            { "tijd (dd-mm-jjjj)", "SG", "temperatuur in °F, omgerekend naar °C", "genegeerd" },
            { { maart1_1415, 1.050, 20.0, "" }, { maart1_1415 + kwartier + 30, 1.0495, 19.0, "" } }, { 2, 3 }, {} },
        // 14:15+01:00 is 13:15 UTC; 15 March 09:00+01:00 is 08:00 UTC.
        { "plato_zone.csv", ',', false, true,
            { "tijd (jjjj-mm-dd, met tijdzone)", "Plato, omgerekend naar SG", "temperatuur in °C" },
            { { maart1_1415 - 3600, PlatoSG, 18.0, "" }, { maart1_1415 - 45 * 60, PlatoNaarSG(12.0), 18.5, "" },
                { maart1_1415 + 14 * 86400 - 6 * 3600 - 15 * 60, minHalf, 17.0, "" } },
            { 2, 3, 4 }, {} },
        { "aanhalingstekens.csv", ',', false, false,
            { "tijd (jjjj-mm-dd)", "SG (afgeleid uit de waarden)", "temperatuur in °C (geen eenheid in de kop)",
                "notitie" },
            { { maart1_1415, 1.050, 20.0, "gist: \"US-05\", 11 g" },
                { maart1_1415 + 15 * kwartier, 1.046, 21.0, "na het roeren,\n2e monster" },
                { maart1_1415 + 71 * kwartier, 1.030, 20.0, "" } },
            // The second record spans lines 3 and 4.
            { 2, 3, 5 }, {} },
        { "latin1.csv", ';', true, false, { "tijd (jjjj-mm-dd)", "SG", "temperatuur in °C", "notitie" },
            { { maart1_1415, 1.050, 19.5, "koud geroerd, ca. 3° kouder" } }, { 2 }, {} },
    };
    for (const Geval& g : gevallen) {
        const Meetlogimport m = leesMeetlog(leesBestand(g.bestand));
        ASSERT_FALSE(m.geweigerd()) << g.bestand << ": " << m.weigering;
        EXPECT_EQ(m.scheidingsteken, g.scheiding) << g.bestand;
        EXPECT_EQ(m.decimaleKomma, g.komma) << g.bestand;
        EXPECT_EQ(m.tijdInUtc, g.utc) << g.bestand;
        std::vector<std::string> uitleg;
        for (const Herkendekolom& k : m.kolommen)
            uitleg.push_back(k.uitleg);
        EXPECT_EQ(uitleg, g.uitleg) << g.bestand;
        EXPECT_EQ(m.regelnummers, g.regels) << g.bestand;
        EXPECT_EQ(teksten(m.meldingen), g.meldingen) << g.bestand;
        ASSERT_EQ(m.regels.size(), g.rijen.size()) << g.bestand;
        for (std::size_t i = 0; i < g.rijen.size(); ++i) {
            const Logregel& r = m.regels[i];
            const Rij& v = g.rijen[i];
            EXPECT_EQ(r.tijd, v.tijd) << g.bestand << " rij " << i;
            ASSERT_EQ(r.SG.has_value(), v.SG.has_value()) << g.bestand << " rij " << i;
            if (v.SG) {
                EXPECT_NEAR(*r.SG, *v.SG, 1e-12) << g.bestand << " rij " << i;
            }
            ASSERT_EQ(r.temperatuur.has_value(), v.T.has_value()) << g.bestand << " rij " << i;
            if (v.T) {
                EXPECT_NEAR(*r.temperatuur, *v.T, 1e-12) << g.bestand << " rij " << i;
            }
            EXPECT_EQ(r.notitie, v.notitie) << g.bestand << " rij " << i;
            EXPECT_TRUE(r.digitaal) << g.bestand;
            EXPECT_FALSE(r.Brix) << g.bestand;
        }
    }
    // The recognised headers as the file writes them, for the preview.
    const Meetlogimport m = leesMeetlog(leesBestand("komma_iso.csv"));
    EXPECT_EQ(m.kolommen[2].kop, "Temperature (°C)");
    EXPECT_EQ(m.kolommen[2].kolom, 3);
    EXPECT_EQ(m.kolommen[2].soort, Kolomsoort::Temperatuur);
}

TEST(Meetlog, SlechteBestanden)
{
    struct Geval {
        const char* bestand;
        std::string weigering; // empty: the file is read, with messages
        std::vector<int> regels;
        std::vector<std::string> meldingen;
    };
    const Geval gevallen[] = {
        { "geen_kop.csv", "geen kopregel: regel 1 begint al met meetwaarden", {}, {} },
        { "geen_kolommen.csv",
            "geen kolom met de tijd (zoals time, timestamp, date, datum, tijd); koppen: Angle, Battery, RSSI", {}, {} },
        { "geen_zwaartekracht.csv",
            "geen kolom met SG of Plato (zoals gravity, SG, specific gravity, plato, dichtheid); koppen: Time, Angle, "
            "Temperature",
            {}, {} },
        { "binair.csv", "geen tekstbestand: binaire gegevens op regel 2", {}, {} },
        { "gemengde_datums.csv", "", { 2, 5 },
            { "regel 3: tijd '01-03-2026 14:30' in een andere vorm (dd-mm-jjjj) dan regel 2 (jjjj-mm-dd)",
                "regel 4: tijd '2026-03-01T14:45:00Z' met tijdzone, regel 2 zonder" } },
        { "lege_cellen.csv", "", { 4, 5 },
            { "regel 2: lege cel in kolom 'time'", "regel 3: lege cel in kolom 'sg'",
                "regel 4: lege cel in kolom 'temp', rij zonder temperatuur" } },
        { "300_graden.csv", "", { 2, 4 }, { "regel 3: temperatuur 300.0 °C buiten 0–80 °C" } },
        // A time and a note without a reading is a note row; a note without a time is left out.
        { "alleen_notitie.csv", "", { 2, 3 }, { "regel 4: lege cel in kolom 'time'" } },
    };
    for (const Geval& g : gevallen) {
        const Meetlogimport m = leesMeetlog(leesBestand(g.bestand));
        EXPECT_EQ(m.weigering, g.weigering) << g.bestand;
        EXPECT_EQ(m.regelnummers, g.regels) << g.bestand;
        EXPECT_EQ(teksten(m.meldingen), g.meldingen) << g.bestand;
        if (!g.weigering.empty()) {
            EXPECT_TRUE(m.regels.empty()) << g.bestand;
        }
    }
    const Meetlogimport notitie = leesMeetlog(leesBestand("alleen_notitie.csv"));
    ASSERT_EQ(notitie.regels.size(), 2u);
    EXPECT_FALSE(notitie.regels[1].SG);
    EXPECT_FALSE(notitie.regels[1].temperatuur);
    EXPECT_EQ(notitie.regels[1].notitie, "droog gehopt");
}

TEST(Meetlog, SlechteTeksten)
{
    struct Geval {
        const char* naam;
        std::string tekst;
        std::string weigering;
    };
    const Geval gevallen[] = {
        { "leeg", "", "leeg bestand" },
        { "alleen witregels", "\r\n\n  \n", "leeg bestand" },
        { "UTF-16", std::string("\xFF\xFEt\0i\0m\0e\0", 10),
            "UTF-16-tekst: sla het bestand op als UTF-8 of als gewone CSV" },
        { "aanhalingsteken open", "time,sg\n2026-03-01 14:15,\"1.050\n2026-03-01 14:30,1.049\n",
            "regel 2: aanhalingsteken niet gesloten" },
        { "een kolom", "time\n2026-03-01 14:15\n", "geen kolommen: de kopregel heeft geen komma, puntkomma of tab" },
        { "alleen een kop", "time,sg,temp\n", "geen bruikbare regels" },
        { "geen regel bruikbaar", "time,sg\n2026-03-01 14:15,abc\n2026-03-01 14:30,1.3\n",
            "geen bruikbare regels (regel 2: 'abc' in kolom 'sg' is geen getal, …)" },
        { "datum zonder kloktijd", "datum;tijd;sg\n01-03-2026;;1,050\n",
            "geen bruikbare regels (regel 2: lege cel in kolom 'tijd')" },
        { "Plato buiten de schaal", "time,plato\n2026-03-01 14:15,60\n",
            "geen bruikbare regels (regel 2: Plato 60.0 buiten −5–45)" },
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(leesMeetlog(g.tekst).weigering, g.weigering) << g.naam;
}

TEST(Meetlog, RegelsMetProblemen)
{
    // Each line's problem, each line left out; the good line stays.
    const Meetlogimport m = leesMeetlog("time,gravity,temp\n"
                                        "2026-03-01 14:15,1.050,20\n"
                                        "31-02-2026 14:30,1.049,20\n"
                                        "2026-03-01 14:45,1.3,20\n"
                                        "2026-03-01 15:00,1.048,warm\n"
                                        "2026-03-01 15:15,1.047,-3\n");
    EXPECT_EQ(m.regelnummers, std::vector<int> { 2 });
    EXPECT_EQ(teksten(m.meldingen),
              (std::vector<std::string> {
                  "regel 3: tijd '31-02-2026 14:30' niet herkend (jjjj-mm-dd uu:mm of dd-mm-jjjj uu:mm)",
                  "regel 4: SG 1.300 buiten 0.950–1.200", "regel 5: 'warm' in kolom 'temp' is geen getal",
                  "regel 6: temperatuur -3.0 °C buiten 0–80 °C" }));
}

TEST(Meetlog, Export)
{
    std::vector<Logregel> log(3);
    log[0].tijd = maart1_1415;
    log[0].SG = 1.0502;
    log[0].temperatuur = 19.5;
    log[0].notitie = "aangesteld; 11 g \"US-05\"";
    log[1].tijd = maart1_1415 + 86400;
    log[1].Brix = 7.25;
    log[2].tijd = maart1_1415 + 2 * 86400;
    log[2].notitie = "droog gehopt";

    EXPECT_EQ(schrijfLogCsv(log, {}, Csvstijl::Nederlands),
              "\xEF\xBB\xBFtijd;SG;temperatuur (°C);digitaal;Brix;notitie\r\n"
              "2026-03-01 14:15:00;1,0502;19,5;nee;;\"aangesteld; 11 g \"\"US-05\"\"\"\r\n"
              "2026-03-02 14:15:00;;;;7,25;\r\n"
              "2026-03-03 14:15:00;;;;;droog gehopt\r\n");
    EXPECT_EQ(schrijfLogCsv(log, {}, Csvstijl::Internationaal),
              "\xEF\xBB\xBFtijd,SG,temperatuur (°C),digitaal,Brix,notitie\r\n"
              "2026-03-01 14:15:00,1.0502,19.5,nee,,\"aangesteld; 11 g \"\"US-05\"\"\"\r\n"
              "2026-03-02 14:15:00,,,,7.25,\r\n"
              "2026-03-03 14:15:00,,,,,droog gehopt\r\n");

    // With results: figures only for evaluated rows, the reason for the others.
    std::vector<Rijuitkomst> uitkomsten(3);
    uitkomsten[0].status = Rijstatus::Berekend;
    uitkomsten[0].SG20 = 1.05026;
    uitkomsten[0].SG = 1.05026;
    uitkomsten[0].Plato = 12.4;
    uitkomsten[0].alcoholVolume = 0.0;
    uitkomsten[1].status = Rijstatus::Ongeldig;
    uitkomsten[1].reden = "begin-Brix ontbreekt";
    const std::string csv = schrijfLogCsv(log, uitkomsten, Csvstijl::Nederlands);
    EXPECT_NE(csv.find("\r\n2026-03-01 14:15:00;1,0502;19,5;nee;;1,0503;1,0503;12,40;0,00;0,0;0,0;0,00;;\"aangesteld"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("\r\n2026-03-02 14:15:00;;;;7,25;;;;;;;;ongeldig: begin-Brix ontbreekt;\r\n"), std::string::npos)
        << csv;

    // Read back in both styles: time, SG, temperature and note survive.
    for (Csvstijl stijl : { Csvstijl::Nederlands, Csvstijl::Internationaal }) {
        const Meetlogimport terug = leesMeetlog(schrijfLogCsv(log, {}, stijl));
        ASSERT_FALSE(terug.geweigerd()) << terug.weigering;
        ASSERT_EQ(terug.regels.size(), 2u); // the Brix-only row has no gravity and no note
        EXPECT_EQ(terug.regels[0].tijd, log[0].tijd);
        EXPECT_EQ(terug.regels[0].SG, log[0].SG);
        EXPECT_EQ(terug.regels[0].temperatuur, log[0].temperatuur);
        EXPECT_EQ(terug.regels[0].notitie, log[0].notitie);
        EXPECT_EQ(terug.regels[1].notitie, "droog gehopt");
    }
}

} // namespace
