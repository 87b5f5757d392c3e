#include "csvimport.h"
#include "oplossing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// Times below from Python: datetime(2026, 3, 1, 14, 15, tzinfo=timezone.utc).timestamp().
constexpr std::int64_t maart1_1415 = 1772374500;
// One 15-minute step in seconds, the spacing of the readings in several fixtures.
constexpr std::int64_t kwartier = 900;

// Reads a fixture in binary mode, so line endings and non-UTF-8 bytes reach the parser exactly as
// stored. A missing file fails the check but still returns an empty string, which the importer
// refuses as an empty file.
std::string leesBestand(const char* naam)
{
    std::ifstream in(std::string(MEETLOG_MAP) + "/" + naam, std::ios::binary);
    EXPECT_TRUE(in.good()) << naam;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Keeps only the text of each message, in order, so a whole message list can be compared with one
// EXPECT_EQ.
std::vector<std::string> teksten(const std::vector<Importmelding>& meldingen)
{
    std::vector<std::string> t;
    for (const Importmelding& m : meldingen)
        t.push_back(m.tekst);
    return t;
}

// Each accepted form must give the same UTC second, the form it was recognised as, and whether it
// carried a zone.
TEST(Tijdstip, Vormen)
{
    struct Geval {
        const char* tekst;
        std::int64_t seconden;
        Datumvorm vorm;
        bool zone;
    };
    // Worked: "2026-03-01 09:15-0500" is five hours behind UTC, so 09:15 + 5 h = 14:15 UTC, the
    // same second as the plain forms. The half second in "15:15:00.5+01:00" leaves the whole
    // second unchanged. A bare date reads as midnight, 14 h 15 min before maart1_1415.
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
        // ASSERT_TRUE leaves the whole test on failure, so later cases are skipped; it also guards
        // the dereference of t below.
        const std::optional<Tijdstip> t = leesTijdstip(g.tekst);
        ASSERT_TRUE(t) << g.tekst;
        EXPECT_EQ(t->seconden, g.seconden) << g.tekst;
        EXPECT_EQ(t->vorm, g.vorm) << g.tekst;
        EXPECT_EQ(t->metZone, g.zone) << g.tekst;
    }
    // These are rejected: impossible dates (29 February in a non-leap year, 31 April, month 13),
    // nothing after the T, hour 24 and minute 60, and the month-first "3/25/2026", since
    // leesTijdstip on its own reads slashed dates day first. Also rejected: a two-digit year, a
    // time without a date, plain numbers such as "1.050" and "12.5" that must not pass as dotted
    // dates, a zone after a day-first date, a 12-hour clock and the empty string.
    for (const char* fout : { "29-02-2025 10:00", "31-04-2026", "2026-13-01", "2026-03-01T", "2026-03-01 24:00",
                              "2026-03-01 14:60", "3/25/2026 14:15", "01-03-26 14:15", "14:15", "1.050", "12.5",
                              "01-03-2026 14:15+01:00", "2026-03-01 2:15 PM", "" })
        EXPECT_FALSE(leesTijdstip(fout)) << fout;
}

// The text form is in UTC, as second 0 shows, and reading it back must give the same second,
// including a non-zero seconds part (maart1_1415 + 59).
TEST(Tijdstip, NaarTekstEnTerug)
{
    EXPECT_EQ(tijdNaarTekst(maart1_1415), "2026-03-01 14:15:00");
    EXPECT_EQ(tijdNaarTekst(0), "1970-01-01 00:00:00");
    for (std::int64_t s : { std::int64_t { 951782400 }, std::int64_t { 1709251199 }, maart1_1415 + 59 })
        EXPECT_EQ(leesTijdstip(tijdNaarTekst(s))->seconden, s) << s;
}

TEST(Meetlog, GoedeBestanden)
{
    // The expected gravity for 12.4 °P comes from the same conversion function, so the check is
    // that Plato columns pass through it, not what the conversion returns.
    const double PlatoSG = PlatoNaarSG(12.4);
    // Below 0 °P along the slope of the model's scale at 0.
    const double minHalf = 1 - 0.5 * (PlatoNaarSG(1) - 1);
    // One expected row; an empty optional means the parsed row must have no such value either.
    struct Rij {
        std::int64_t tijd;
        std::optional<double> SG, T;
        std::string notitie;
    };
    // scheiding, komma and utc are the detected separator, decimal comma and zone flag. uitleg has
    // one entry per file column, ignored ones included. regels are the expected file line numbers
    // of the kept rows.
    struct Geval {
        const char* bestand;
        char scheiding;
        bool komma, utc;
        std::vector<std::string> uitleg; // per column
        std::vector<Rij> rijen;
        std::vector<int> regels;
        std::vector<std::string> meldingen;
    };
    // Worked for the semicolon file: its third row, maart1_1415 + 86400 − 6 h 15 min, is 2 March
    // 08:00, one day after 14:15 on 1 March less 6 h 15 min. Date and clock time sit in two
    // columns there, hence five column entries for what reads as one time.
    const Geval gevallen[] = {
        { "komma_iso.csv", ',', false, false,
            { "tijd (jjjj-mm-dd)", "SG", "temperatuur in °C", "genegeerd" },
            { { maart1_1415, 1.0502, 19.5, "" }, { maart1_1415 + kwartier, 1.0498, 19.6, "" },
                { maart1_1415 + 2 * kwartier, 1.0491, 19.8, "" } },
            { 2, 3, 4 }, {} },
        { "puntkomma_decimale_komma.csv", ';', true, false,
            // Every day of March 1 and 2 is 12 or less: the file cannot tell its order, the brewer chooses.
            { "datum (dd-mm-jjjj of mm-dd-jjjj: kies hieronder)", "kloktijd", "SG (afgeleid uit de waarden)",
                "temperatuur in °C", "notitie" },
            { { maart1_1415, 1.050, 19.5, "aangesteld" }, { maart1_1415 + kwartier, 1.0498, 19.6, "" },
                { maart1_1415 + 86400 - 6 * 3600 - 15 * 60, 1.0402, 20.1, "krausen" } },
            { 2, 3, 4 }, {} },
        // 68 °F = 20 °C and 66.2 °F = 19 °C; SG written × 1000.
        { "tab_fahrenheit.csv", '\t', false, false,
            { "tijd (dd-mm-jjjj of mm-dd-jjjj: kies hieronder)", "SG", "temperatuur in °F, omgerekend naar °C",
                "genegeerd" },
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
        // An ASSERT here ends the test on a refusal, since every check below would compare against
        // empty results.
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
                // Gravities get a tolerance because several are computed, from values written
                // ×1000 or from Plato, and need not be bit-equal to the literal.
                EXPECT_NEAR(*r.SG, *v.SG, 1e-12) << g.bestand << " rij " << i;
            }
            ASSERT_EQ(r.temperatuur.has_value(), v.T.has_value()) << g.bestand << " rij " << i;
            if (v.T) {
                EXPECT_NEAR(*r.temperatuur, *v.T, 1e-12) << g.bestand << " rij " << i;
            }
            EXPECT_EQ(r.notitie, v.notitie) << g.bestand << " rij " << i;
            // Every imported row must be flagged digitaal and carry no Brix, whatever the fixture.
            EXPECT_TRUE(r.digitaal) << g.bestand;
            EXPECT_FALSE(r.Brix) << g.bestand;
        }
    }
    // The recognised headers as the file writes them, for the preview.
    const Meetlogimport m = leesMeetlog(leesBestand("komma_iso.csv"));
    // kop keeps the header exactly as written, while kolom counts file columns from 1: entry 2 of
    // kolommen, the third of the per-column entries, is column 3.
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
        // An empty weigering means the file was read; only refused files must yield no rows.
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
    // Row 0 has gravity, temperature and a note, row 1 only a Brix value, row 2 only a note, so
    // empty cells are exercised in every column.
    std::vector<Logregel> log(3);
    log[0].tijd = maart1_1415;
    log[0].SG = 1.0502;
    log[0].temperatuur = 19.5;
    log[0].notitie = "aangesteld; 11 g \"US-05\"";
    log[1].tijd = maart1_1415 + 86400;
    log[1].Brix = 7.25;
    log[2].tijd = maart1_1415 + 2 * 86400;
    log[2].notitie = "droog gehopt";

    // The Dutch style uses ';' between cells and a decimal comma; the international style uses ','
    // and a point. Both end each line with CRLF. The note holding double quotes is written in
    // quotes with each inner quote doubled. The digitaal cell reads "nee" on the row with a
    // reading and stays empty on the other two.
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
    // With results, the figures are rounded for the file. SG20 and SG of 1.05026 become 1,0503
    // (four decimals), and Plato 12.4 becomes 12,40. The row with status Ongeldig gets empty
    // figure cells and "ongeldig: " followed by its reason.
    const std::string csv = schrijfLogCsv(log, uitkomsten, Csvstijl::Nederlands);
    EXPECT_NE(csv.find("\r\n2026-03-01 14:15:00;1,0502;19,5;nee;;1,0503;1,0503;12,40;0,00;0,0;0,0;0,00;;\"aangesteld"),
              std::string::npos)
        << csv;
    // The leading CRLF in each searched text anchors the match at the start of a line rather than
    // anywhere inside one.
    EXPECT_NE(csv.find("\r\n2026-03-02 14:15:00;;;;7,25;;;;;;;;ongeldig: begin-Brix ontbreekt;\r\n"), std::string::npos)
        << csv;

    // Read back in both styles: time, SG, temperature and note survive.
    for (Csvstijl stijl : { Csvstijl::Nederlands, Csvstijl::Internationaal }) {
        // leesMeetlog gets no hint of the style, so the importer's own separator and decimal
        // detection must recognise both exports.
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

namespace {

// Times below from Python: datetime(Y, M, D, h, m, tzinfo=timezone.utc).timestamp().
constexpr std::int64_t jan3_1000 = 1767434400;  // 2026-01-03 10:00
constexpr std::int64_t maart1_1000 = 1772359200; // 2026-03-01 10:00

// Collects the timestamp of each kept row, in row order.
std::vector<std::int64_t> tijden(const Meetlogimport& m)
{
    std::vector<std::int64_t> t;
    for (const Logregel& r : m.regels)
        t.push_back(r.tijd);
    return t;
}

} // namespace

TEST(Meetlog, VolgordeVanDagEnMaandUitDeHeleKolom)
{
    struct Geval {
        const char* naam;
        std::string tekst;
        std::optional<Datumvolgorde> volgorde; // as read
        bool uitKolom;
        std::vector<std::int64_t> tijden;
        std::string uitleg; // of the time column
    };
    const std::string kop = "time,sg\n";
    // Day-month order is decided from the whole time column: a single line whose first number is
    // above 12 fixes it for every line. In "dag boven 12", the 13 in "13/3/2026" can only be a
    // day, so "1/3/2026" becomes 1 March, not 3 January. When no line decides, volgordeUitKolom
    // stays false, DagMaand is used and the explanation asks for a choice. Year-first columns have
    // no order (nullopt).
    const Geval gevallen[] = {
        // Only the last line can tell, and it says day first: the first lines are March too.
        { "dag boven 12", kop + "1/3/2026 10:00,1.050\n2/3/2026 10:00,1.049\n13/3/2026 10:00,1.012\n",
            Datumvolgorde::DagMaand, true, { maart1_1000, maart1_1000 + 86400, maart1_1000 + 12 * 86400 },
            "tijd (dd-mm-jjjj)" },
        // Read as the US writes it: 3 January, 4 January, 13 March.
        { "maand-dag", kop + "1/3/2026 10:00,1.050\n1/4/2026 10:00,1.049\n3/13/2026 10:00,1.012\n",
            Datumvolgorde::MaandDag, true, { jan3_1000, jan3_1000 + 86400, maart1_1000 + 12 * 86400 },
            "tijd (mm-dd-jjjj)" },
        { "niet te beslissen", kop + "3/1/2026 10:00,1.050\n3/1/2026 14:00,1.049\n", Datumvolgorde::DagMaand, false,
            { jan3_1000, jan3_1000 + 4 * 3600 }, "tijd (dd-mm-jjjj of mm-dd-jjjj: kies hieronder)" },
        { "jaar eerst", kop + "2026-03-01 10:00,1.050\n", std::nullopt, false, { maart1_1000 }, "tijd (jjjj-mm-dd)" },
    };
    for (const Geval& g : gevallen) {
        const Meetlogimport m = leesMeetlog(g.tekst);
        ASSERT_FALSE(m.geweigerd()) << g.naam << ": " << m.weigering;
        EXPECT_EQ(m.datumvolgorde, g.volgorde) << g.naam;
        EXPECT_EQ(m.volgordeUitKolom, g.uitKolom) << g.naam;
        EXPECT_EQ(tijden(m), g.tijden) << g.naam;
        EXPECT_EQ(m.kolommen[0].uitleg, g.uitleg) << g.naam;
        // Google Test evaluates the text after << only when the check fails, so front() is reached
        // only when meldingen is not empty.
        EXPECT_TRUE(m.meldingen.empty()) << g.naam << ": " << m.meldingen.front().tekst;
    }

    // Undecided: read in the order asked for, the other kept for the brewer's choice, both ways round.
    const std::string tweeDagen = kop + "3/1/2026 10:00,1.050\n\n4/1/2026 10:00,1.040\n";
    // Worked: with MaandDag requested, "3/1/2026" is 1 March and "4/1/2026" is 1 April, 31 days
    // later. Read day-month, they are 3 and 4 January, one day apart. The first and last time
    // texts are kept as written.
    Meetlogimport m = leesMeetlog(tweeDagen, Datumvolgorde::MaandDag);
    EXPECT_TRUE(m.volgordeTeKiezen());
    EXPECT_EQ(m.datumvolgorde, Datumvolgorde::MaandDag);
    const std::vector<std::int64_t> maandDag = { maart1_1000, maart1_1000 + 31 * 86400 };
    const std::vector<std::int64_t> dagMaand = { jan3_1000, jan3_1000 + 86400 };
    EXPECT_EQ(tijden(m), maandDag);
    EXPECT_EQ(m.eersteTijdtekst, "3/1/2026 10:00");
    EXPECT_EQ(m.laatsteTijdtekst, "4/1/2026 10:00");
    // kiesDatumvolgorde recomputes every row's time in the chosen order. Choosing the same order
    // twice changes nothing, and switching back restores the month-day times.
    kiesDatumvolgorde(m, Datumvolgorde::DagMaand);
    EXPECT_EQ(tijden(m), dagMaand);
    EXPECT_EQ(m.datumvolgorde, Datumvolgorde::DagMaand);
    kiesDatumvolgorde(m, Datumvolgorde::DagMaand); // the same choice again changes nothing
    EXPECT_EQ(tijden(m), dagMaand);
    kiesDatumvolgorde(m, Datumvolgorde::MaandDag);
    EXPECT_EQ(tijden(m), maandDag);
    // A decided column keeps its order whatever is asked.
    Meetlogimport beslist = leesMeetlog(kop + "13/3/2026 10:00,1.012\n", Datumvolgorde::MaandDag);
    // "13/3/2026" already fixes day-month, so neither the MaandDag asked of leesMeetlog nor
    // kiesDatumvolgorde moves it from 13 March, twelve days after maart1_1000.
    kiesDatumvolgorde(beslist, Datumvolgorde::MaandDag);
    EXPECT_EQ(tijden(beslist), std::vector<std::int64_t> { maart1_1000 + 12 * 86400 });

    // Both orders in one column: refused, naming a line of each.
    EXPECT_EQ(leesMeetlog(kop + "1/3/2026 10:00,1.050\n25/3/2026 10:00,1.020\n\n3/26/2026 10:00,1.019\n").weigering,
              "datums in twee volgordes: regel 3 ('25/3/2026 10:00') kan alleen dag-maand zijn, regel 5 "
              "('3/26/2026 10:00') alleen maand-dag");
    // A date column with its clock time beside it decides the same way.
    const Meetlogimport datumKlok = leesMeetlog("datum;tijd;sg\n03-13-2026;10:00;1,012\n");
    // "03-13-2026" has month 13 if read day first, so only month-day fits. The separate clock
    // column completes the time as 13 March 10:00.
    EXPECT_EQ(tijden(datumKlok), std::vector<std::int64_t> { maart1_1000 + 12 * 86400 });
    EXPECT_EQ(datumKlok.kolommen[0].uitleg, "datum (mm-dd-jjjj)");
    // A date that is none in either order is left out with its message.
    const Meetlogimport fout = leesMeetlog(kop + "13/3/2026 10:00,1.012\n31/4/2026 10:00,1.011\n");
    // In a column decided as day-month, '31/4/2026' means 31 April, which does not exist. The line
    // is dropped with the same message as an unparseable time.
    EXPECT_EQ(teksten(fout.meldingen), std::vector<std::string> {
        "regel 3: tijd '31/4/2026 10:00' niet herkend (jjjj-mm-dd uu:mm of dd-mm-jjjj uu:mm)" });
}

TEST(Meetlog, GrenzenDieInEenBrouwselPassen)
{
    const std::string kop = "time,sg,note\n";
    // regel(i) builds a row whose clock time is minute i of the day (hour i / 60 % 24, minute i %
    // 60), so up to 1440 rows get distinct times.
    const auto regel = [](int i, const std::string& notitie) {
        char tekst[64];
        std::snprintf(tekst, sizeof tekst, "2026-03-01 %02d:%02d,1.050,", i / 60 % 24, i % 60);
        return tekst + notitie + "\n";
    };

    // A note longer than a log keeps is cut, between two characters, and said so.
    const std::string lang = std::string(maxNotitietekens - 1, 'a') + "°°°";
    // Worked: the note is maxNotitietekens − 1 letters plus three '°', each two bytes in UTF-8,
    // 2002 characters in all. The cut keeps the letters and one '°', 2000 characters, and never
    // splits a '°' between its bytes.
    const Meetlogimport ingekort = leesMeetlog(kop + regel(0, lang) + regel(1, "kort"));
    ASSERT_FALSE(ingekort.geweigerd()) << ingekort.weigering;
    EXPECT_EQ(ingekort.regels[0].notitie, std::string(maxNotitietekens - 1, 'a') + "°");
    EXPECT_EQ(ingekort.regels[1].notitie, "kort");
    EXPECT_EQ(teksten(ingekort.meldingen),
              std::vector<std::string> { "regel 2: notitie van 2002 tekens ingekort tot 2000" });

    // One row more than a log holds.
    std::string vol = kop;
    // maxLogregels + 1 rows, one over the limit. All share one time, so the limit counts rows, not
    // distinct times.
    for (std::size_t i = 0; i <= maxLogregels; ++i)
        vol += "2026-03-01 10:00,1.050,\n";
    EXPECT_EQ(leesMeetlog(vol).weigering, "meer dan 50 000 regels: een gistingsverloop houdt er hoogstens zoveel");
    // Dropping one row's text leaves exactly maxLogregels rows, and all of them are kept.
    vol.resize(vol.size() - std::string("2026-03-01 10:00,1.050,\n").size());
    EXPECT_EQ(leesMeetlog(vol).regels.size(), maxLogregels);

    // Notes that together outgrow a log, each within its own limit.
    std::string notities = kop;
    // i runs from 0 to maxNotitietekensSamen / maxNotitietekens, one note more than the total
    // allows. With 2000 characters each, 1001 notes make 2 002 000. Each note sits exactly at its
    // own limit and is not cut.
    for (std::size_t i = 0; i * maxNotitietekens <= maxNotitietekensSamen; ++i)
        notities += regel(static_cast<int>(i), std::string(maxNotitietekens, 'n'));
    EXPECT_EQ(leesMeetlog(notities).weigering,
              "de notities samen zijn langer dan 2 000 000 tekens, de grens van een gistingsverloop");

    // A file larger than the import reads, and a header of a million columns.
    EXPECT_EQ(leesMeetlog(kop + std::string(maxImportbytes, '\n')).weigering, "groter dan 16 MB, de grens van een import");
    // The line above exceeds the byte limit by just the header's length. Here the header has about
    // a million columns against the limit of 1000.
    EXPECT_EQ(leesMeetlog("time,sg" + std::string(1000000, ',') + "\n2026-03-01 10:00,1.050\n").weigering,
              "meer dan 1000 kolommen in de kopregel");

    // A header followed only by separators: nothing to read, whether on one line or many.
    EXPECT_EQ(leesMeetlog("time,sg\n" + std::string(5'000'000, ',')).weigering, "geen bruikbare regels");
    // The 5 000 000-comma data line above is refused only for having no usable rows, not for its
    // column count. A million lines of empty cells end the same way.
    std::string komma2 = "time,sg\n";
    for (int i = 0; i < 1'000'000; ++i)
        komma2 += ",,,,\n";
    EXPECT_EQ(leesMeetlog(komma2).weigering, "geen bruikbare regels");
}

TEST(Meetlog, NotitiesEenmaalGedecodeerd)
{
    // Bytes that are no UTF-8 (a surrogate, an overlong form, a code beyond
    // U+10FFFF) make the whole file Windows-1252, so that each note is one text
    // wherever it goes; the five bytes 1252 leaves unused are the control
    // characters of their number.
    struct Geval {
        const char* naam;
        std::string notitie; // as the file writes it
        std::string tekst;   // UTF-8
    };
    const Geval gevallen[] = {
        { "surrogaat", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC" },             // í, no-break space, €
        { "te lang geschreven", "\xE0\x80\xAF", "\xC3\xA0\xE2\x82\xAC\xC2\xAF" },    // à € ¯
        { "boven U+10FFFF", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC" }, // ô, U+0090, € €
        { "Windows-1252", "3\xB0 kouder \x93" "dry hop\x94 \x80", "3° kouder “dry hop” €" },
        { "UTF-8 blijft", "3° kouder – “dry hop” 🍺", "3° kouder – “dry hop” 🍺" },
    };
    for (const Geval& g : gevallen) {
        // Each note sits in a one-row file, so its bytes alone decide whether the whole text is
        // read as UTF-8 or as Windows-1252.
        const Meetlogimport m = leesMeetlog("time,sg,note\n2026-03-01 10:00,1.050," + g.notitie + "\n");
        ASSERT_FALSE(m.geweigerd()) << g.naam << ": " << m.weigering;
        ASSERT_EQ(m.regels.size(), 1u) << g.naam;
        EXPECT_EQ(m.regels[0].notitie, g.tekst) << g.naam;
        // The CSV export writes the same text, and reads back as it.
        const Meetlogimport terug = leesMeetlog(schrijfLogCsv(m.regels, {}, Csvstijl::Internationaal));
        // The export holds the decoded UTF-8, so reading it back must neither decode it again nor
        // change it.
        ASSERT_EQ(terug.regels.size(), 1u) << g.naam;
        EXPECT_EQ(terug.regels[0].notitie, g.tekst) << g.naam;
    }
}

TEST(Meetlog, SamenvoegenMetEenVerloop)
{
    // Builds one row per time with SG 1.050, no temperature, digitaal true, no Brix and the given
    // note, in Logregel's field order.
    const auto log = [](std::initializer_list<std::int64_t> tijden, const std::string& notitie = "") {
        std::vector<Logregel> regels;
        for (std::int64_t t : tijden)
            regels.push_back(Logregel { t, 1.050, std::nullopt, true, std::nullopt, notitie });
        return regels;
    };
    constexpr std::int64_t dag = 86400;
    const std::int64_t t0 = maart1_1000;
    // The existing log has three rows spanning t0 to t0 + 6 days 1 hour.
    const std::vector<Logregel> verloop = log({ t0, t0 + dag, t0 + 6 * dag + 3600 });

    // With no existing rows, the placement is Leeg and there is no text to show.
    Samenvoeging leeg = bekijkSamenvoeging({}, log({ t0 }));
    EXPECT_EQ(leeg.ligging, Samenvoeging::Ligging::Leeg);
    EXPECT_EQ(samenvoegingTekst(leeg), "");

    // Worked: the new rows start at t0 + 7 days 1 hour and the log ends at t0 + 6 days 1 hour, so
    // afstand is exactly one day and the gap does not count as far.
    const Samenvoeging erna = bekijkSamenvoeging(verloop, log({ t0 + 7 * dag + 3600, t0 + 8 * dag }));
    EXPECT_EQ(erna.ligging, Samenvoeging::Ligging::Erna);
    EXPECT_EQ(erna.afstand, dag);
    EXPECT_FALSE(erna.verAf());
    EXPECT_EQ(samenvoegingTekst(erna), "Het verloop heeft al 3 regels, van 1 maart 2026 10:00 tot 7 maart 2026 11:00 "
                                       "(6 dagen 1 uur).\nDe nieuwe regels liggen 1 dag na de laatste regel van het "
                                       "verloop.");

    // A month and a half earlier: another batch, perhaps.
    const Samenvoeging ervoor = bekijkSamenvoeging(verloop, log({ t0 - 45 * dag - 30 * 60 }));
    // 45 days 30 minutes earlier is shown as "45 dagen": at that length the duration text drops
    // the smaller units.
    EXPECT_EQ(ervoor.ligging, Samenvoeging::Ligging::Ervoor);
    EXPECT_TRUE(ervoor.verAf());
    EXPECT_NE(samenvoegingTekst(ervoor).find("De nieuwe regels liggen 45 dagen vóór de eerste regel"),
              std::string::npos) << samenvoegingTekst(ervoor);
    // The far boundary is 30 days after the log's last row: exactly 30 days is not far, and one
    // second more is.
    EXPECT_TRUE(bekijkSamenvoeging(verloop, log({ t0 + 6 * dag + 3600 + 30 * dag + 1 })).verAf());
    EXPECT_FALSE(bekijkSamenvoeging(verloop, log({ t0 + 6 * dag + 3600 + 30 * dag })).verAf());

    // The same file again: in the log's time, every row at a time it has.
    const Samenvoeging dubbel = bekijkSamenvoeging(verloop, verloop);
    // New rows inside the log's span come out as Ertussen. zelfdeTijd counts the new rows whose
    // time already occurs in the log, here all 3.
    EXPECT_EQ(dubbel.ligging, Samenvoeging::Ligging::Ertussen);
    EXPECT_EQ(dubbel.zelfdeTijd, 3u);
    // The text's first line describes the existing log, so only what follows the first newline is
    // compared.
    EXPECT_EQ(samenvoegingTekst(dubbel).substr(samenvoegingTekst(dubbel).find('\n') + 1),
              "De nieuwe regels vallen in de tijd van het verloop en komen tussen de regels die er zijn.\n"
              "3 nieuwe regels hebben een tijd die al in het verloop staat.");
    // A one-row log is described with "op" and its single time instead of a from–to span, and with
    // the singular "regel".
    EXPECT_EQ(samenvoegingTekst(bekijkSamenvoeging(log({ t0 }), log({ t0 + dag }))).substr(0, 55),
              "Het verloop heeft al 1 regel, op 1 maart 2026 10:00.\nDe");

    // More than a log holds, together: rows, or the characters of the notes.
    std::vector<Logregel> groot(maxLogregels, verloop[0]);
    // With maxLogregels rows present, one more is over the limit. With one fewer, adding one
    // reaches the limit exactly and is allowed.
    EXPECT_EQ(bekijkSamenvoeging(groot, log({ t0 })).teVeel,
              "het verloop heeft al 50 000 regels; met deze 1 erbij zijn het er meer dan 50 000, het maximum");
    EXPECT_EQ(bekijkSamenvoeging(std::vector<Logregel>(maxLogregels - 1, verloop[0]), log({ t0 })).teVeel, "");
    // maxNotitietekensSamen / maxNotitietekens full notes make exactly the total, and the
    // one-character note "y" pushes it over.
    const std::vector<Logregel> notities(maxNotitietekensSamen / maxNotitietekens, Logregel { t0, 1.05, {}, true, {},
                                                                                             std::string(maxNotitietekens, 'x') });
    EXPECT_EQ(bekijkSamenvoeging(notities, log({ t0 }, "y")).teVeel,
              "de notities van het verloop en deze regels samen zijn langer dan 2 000 000 tekens, het maximum");
}

TEST(Tijdstip, VoluitDuurEnDatum)
{
    // Seconds appear only when they are not zero.
    EXPECT_EQ(tijdVoluit(maart1_1415), "1 maart 2026 14:15");
    EXPECT_EQ(tijdVoluit(maart1_1415 + 7), "1 maart 2026 14:15:07");
    EXPECT_EQ(tijdVoluit(1709251199), "29 februari 2024 23:59:59");
    // In these cases at most two units appear. Seconds vanish once a day is reached, and at 45
    // days the hours are dropped too. A negative duration is shown by its size.
    for (const auto& [seconden, tekst] : std::vector<std::pair<std::int64_t, std::string>> {
             { 0, "0 seconden" }, { 59, "59 seconden" }, { 60, "1 minuut" }, { 45 * 60, "45 minuten" },
             { 3600, "1 uur" }, { 6 * 3600 + 30 * 60, "6 uur 30 minuten" }, { 86400 + 59, "1 dag" },
             { 3 * 86400 + 4 * 3600, "3 dagen 4 uur" }, { 45 * 86400 + 4 * 3600, "45 dagen" },
             { -2 * 3600, "2 uur" } })
        EXPECT_EQ(duurTekst(seconden), tekst) << seconden;

    struct Geval {
        const char* tekst;
        int jaar, maand, dag;
    };
    // leesDatum takes day-first dates with '-', '/' or '.' and year-first dates. It trims
    // surrounding spaces and accepts one-digit days and months.
    for (const Geval& g : { Geval { "17-12-2026", 2026, 12, 17 }, Geval { " 2026-12-17 ", 2026, 12, 17 },
                            Geval { "1/2/2026", 2026, 2, 1 }, Geval { "29.02.2024", 2024, 2, 29 } }) {
        const std::optional<Datum> d = leesDatum(g.tekst);
        ASSERT_TRUE(d) << g.tekst;
        EXPECT_EQ(d->jaar, g.jaar) << g.tekst;
        EXPECT_EQ(d->maand, g.maand) << g.tekst;
        EXPECT_EQ(d->dag, g.dag) << g.tekst;
    }
    // Rejected: no separators, 31 February, the month-first "12-17-2026", a two-digit year, a date
    // with a time, the empty string and a date in 1899.
    for (const char* fout : { "geen17122026", "17122026", "31-02-2026", "12-17-2026", "17-12-26", "17-12-2026 10:00",
                              "2026-12-17T10:00", "", "1899-12-31" })
        EXPECT_FALSE(leesDatum(fout)) << fout;
}
