/*
 * Tests the reading and writing of batch files. brouwselTekst writes a Brouwsel as JSON text, and
 * leesBrouwsel reads it back into a GelezenBrouwsel together with the keys it did not know. The
 * round-trip test fills every record member with awkward doubles and compares the result bit for
 * bit. Other tests edit the written text with QByteArray::replace and check what is read, what is
 * listed as unknown, or what is refused. Each refusal is a BrouwselFout carrying a key path, with
 * dots between names and [i] for list items, and a Dutch reason. A Brouwselbouw describing the
 * windows' controls can limit what is kept.
 */
#include "brouwsel.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstring>
#include <limits>

namespace {

// Compares the objects' bytes, so -0.0 differs from 0.0, which == would call equal.
template <class T>
bool bitGelijk(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0; // NOLINT(bugprone-suspicious-memory-comparison)
}

// Doubles whose shortest text is easy to get wrong: negative zero, the smallest
// subnormal, a sum that is not 0.3, a third, the largest double, a value just
// under a power of ten.
constexpr double lastig[] = { -0.0, 4.9406564584124654e-324, 0.1 + 0.2, 1.0 / 3.0,
    std::numeric_limits<double>::max(), 0.09999999999999999, -1e-300, 1e21, 123456789.125 };

// A batch with every record member a different awkward double and texts that
// need escaping: quotes, backslashes, newlines, tabs, control characters, UTF-8,
// and one of 10,000 characters.
Brouwsel volBrouwsel()
{
    Brouwsel b;
    b.gegevens = { QStringLiteral("Tripel \"Sint-Jan\" nr. 2"), QDate(2026, 3, 1), 19.5,
        QStringLiteral("regel 1\nregel 2\r\n\ttab \\ backslash \x01 ë € 🍺") };
    int i = 0;
    // Treats the record as an array of doubles. i runs on across records, so neighbouring records
    // get different values, and every odd member is negated. Example: the first record gets -0.0,
    // then -4.94e-324 (odd, so negated), then 0.1 + 0.2, and so on through the nine values.
    const auto vul = [&](auto& record) {
        auto* d = reinterpret_cast<double*>(&record);
        for (std::size_t k = 0; k < sizeof record / sizeof(double); ++k)
            d[k] = lastig[i++ % std::size(lastig)] * (k % 2 ? -1 : 1);
    };
    vul(b.werkRecept);
    vul(b.werkConstanten);
    vul(b.receptVenster);
    vul(b.constantenVenster);
    for (auto& lijn : b.calibratielijnen)
        vul(lijn);
    vul(b.metingLaag);
    vul(b.metingHoog);
    // Field texts are kept as text, so an empty one, one that is not a number and one of 10,000
    // characters must all come back unchanged.
    b.hoofdvenster.velden = { { "EindSG1Edit", "1010" }, { "leeg", "" }, { "aanhalingstekens", "\"x\" 'y'" },
        { "regels", "a\nb\r\nc" }, { "lang", QString(10000, QLatin1Char('7')) }, { "geen getal", "abc" } };
    b.hoofdvenster.resultaatvelden = { "Edit1", "Edit2" };
    b.hoofdvenster.keuzes = { { "RadioGroup2", 3 }, { "Referentie", 0 } };
    b.hoofdvenster.vinkjes = { { "V_G_CheckBox", true }, { "kokendwater", false } };
    b.hoofdvenster.koppelingen = { "EindSG1Edit", "Eindplato1Edit" };
    b.receptvenster.velden = { { "moutgewichtEdit", "4500" } };
    b.brouwconstantenvenster.keuzes = { { "x", 1 } };
    // Readings with every cell present or missing, all 17 digits of an SG, a
    // note that needs escaping; an ijkpunt that still lacks its Brix.
    b.gistingsverloop.regels = {
        { 1772374500, 1.0502, 19.5, true, std::nullopt, "aangesteld, \"US-05\"\nregel 2" },
        { 1772460900, std::nullopt, std::nullopt, false, 7.25, "" },
        { 1772547330, 1.0123456789012345, 18.0, false, 6.1, "droog gehopt" },
        { 1772633700, std::nullopt, std::nullopt, false, std::nullopt, "alleen een notitie" },
    };
    // An ijkpunt is a log row plus its alleenGerstemout flag. The second ijkpunt has neither a
    // temperature nor a Brix.
    b.gistingsverloop.ijkpunten = { { { 1769904000, 1.048, std::nullopt, false, 12.1, "pils" }, true },
        { { 1770000000, 1.052, std::nullopt, false, std::nullopt, "met rijst" }, false } };
    return b;
}

bool gelijk(const Logregel& a, const Logregel& b)
{
    // Two optionals match only when both are empty or both hold the same bits, so a missing cell
    // never equals a stored 0.
    const auto bits = [](const std::optional<double>& x, const std::optional<double>& y) {
        return x.has_value() == y.has_value() && (!x || bitGelijk(*x, *y));
    };
    return a.tijd == b.tijd && bits(a.SG, b.SG) && bits(a.temperatuur, b.temperatuur) && a.digitaal == b.digitaal
        && bits(a.Brix, b.Brix) && a.notitie == b.notitie;
}

void verwachtGelijk(const Gistingslog& a, const Gistingslog& b)
{
    // The ASSERT on the sizes stops this helper before it indexes past the end of the shorter
    // list.
    ASSERT_EQ(a.regels.size(), b.regels.size());
    for (std::size_t i = 0; i < a.regels.size(); ++i)
        EXPECT_TRUE(gelijk(a.regels[i], b.regels[i])) << "regel " << i;
    ASSERT_EQ(a.ijkpunten.size(), b.ijkpunten.size());
    for (std::size_t i = 0; i < a.ijkpunten.size(); ++i) {
        EXPECT_TRUE(gelijk(a.ijkpunten[i].regel, b.ijkpunten[i].regel)) << "ijkpunt " << i;
        EXPECT_EQ(a.ijkpunten[i].alleenGerstemout, b.ijkpunten[i].alleenGerstemout) << "ijkpunt " << i;
    }
}

void verwachtGelijk(const Brouwsel& a, const Brouwsel& b)
{
    // The header and window contents compare with ==. The records compare by their bytes, because
    // their doubles include -0.0.
    EXPECT_EQ(a.gegevens, b.gegevens);
    EXPECT_EQ(a.hoofdvenster, b.hoofdvenster);
    EXPECT_EQ(a.receptvenster, b.receptvenster);
    EXPECT_EQ(a.brouwconstantenvenster, b.brouwconstantenvenster);
    EXPECT_TRUE(bitGelijk(a.werkRecept, b.werkRecept));
    EXPECT_TRUE(bitGelijk(a.werkConstanten, b.werkConstanten));
    EXPECT_TRUE(bitGelijk(a.receptVenster, b.receptVenster));
    EXPECT_TRUE(bitGelijk(a.constantenVenster, b.constantenVenster));
    EXPECT_TRUE(bitGelijk(a.calibratielijnen, b.calibratielijnen));
    EXPECT_TRUE(bitGelijk(a.metingLaag, b.metingLaag));
    EXPECT_TRUE(bitGelijk(a.metingHoog, b.metingHoog));
    verwachtGelijk(a.gistingsverloop, b.gistingsverloop);
}

// The fault of reading tekst: its key and reason, or "<gelezen>" when it was read.
std::pair<QString, QString> foutVan(const QByteArray& tekst, const Brouwselbouw* bouw = nullptr)
{
    try {
        // Any exception other than BrouwselFout is not caught here.
        leesBrouwsel(tekst, bouw);
    } catch (const BrouwselFout& fout) {
        return { fout.sleutel, fout.reden };
    }
    return { QStringLiteral("<gelezen>"), QString() };
}

TEST(Brouwsel, heenEnTerugGeeftAllesBitVoorBitTerug)
{
    const Brouwsel b = volBrouwsel();
    // One write and one read cover every member. The text must give back each double bit for bit
    // and leave no key unknown.
    const QByteArray tekst = brouwselTekst(b);
    const GelezenBrouwsel gelezen = leesBrouwsel(tekst);
    verwachtGelijk(gelezen.brouwsel, b);
    EXPECT_TRUE(gelezen.onbekend.isEmpty()) << gelezen.onbekend.tekst().toStdString();
    // Written again, the text is the same: nothing drifts on a second round.
    EXPECT_EQ(brouwselTekst(gelezen.brouwsel), tekst);
}

TEST(Brouwsel, getallenKortsteTekst)
{
    Brouwsel b;
    b.werkRecept.moutgewicht = 0.1;
    // -0.0 must keep its sign in the written text.
    b.werkRecept.totaalvolume = -0.0;
    b.werkRecept.druk = 4500;
    const QByteArray tekst = brouwselTekst(b);
    // Each number is written as the shortest text that reads back to the same double: 0.1 rather
    // than its 17-digit form, -0 for negative zero, and 4500 without a fraction. druk, the last
    // member, is followed by a newline rather than a comma.
    EXPECT_TRUE(tekst.contains("\"moutgewicht\": 0.1,")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("\"totaalvolume\": -0,"));
    EXPECT_TRUE(tekst.contains("\"druk\": 4500\n"));
}

TEST(Brouwsel, voorbeeldbestandIsLeesbaar)
{
    // VOORBEELD_BROUWSEL is a path that the build defines.
    QFile f(QStringLiteral(VOORBEELD_BROUWSEL));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const GelezenBrouwsel g = leesBrouwsel(f.readAll());
    EXPECT_TRUE(g.onbekend.isEmpty()) << g.onbekend.tekst().toStdString();
    EXPECT_EQ(g.brouwsel.gegevens.naam, QStringLiteral("Blond van de Sint-Jansstraat"));
    EXPECT_EQ(g.brouwsel.gegevens.datum, QDate(2026, 3, 14));
    EXPECT_EQ(g.brouwsel.gegevens.volume, 19.5);
    // The sample holds three readings, and the second reading's Brix must read back as exactly
    // 7.4.
    ASSERT_EQ(g.brouwsel.gistingsverloop.regels.size(), 3u);
    EXPECT_EQ(g.brouwsel.gistingsverloop.regels[1].Brix, std::optional<double>(7.4));
    ASSERT_EQ(g.brouwsel.gistingsverloop.ijkpunten.size(), 1u);
}

// A file of the first version has no log: it opens with an empty one, and the
// rest of it as before.
TEST(Brouwsel, versie1ZonderLogGeeftEenLegeLog)
{
    Brouwsel b = volBrouwsel();
    QByteArray tekst = brouwselTekst(b);
    // Cuts the text at the log key and closes the object again. This relies on the log being the
    // last top-level key the writer puts out.
    const qsizetype log = tekst.indexOf(",\n  \"gistingsverloop\"");
    ASSERT_GT(log, 0);
    tekst = tekst.left(log) + "\n}\n";
    // Setting the version to 1 makes the missing log acceptable to the reader.
    tekst.replace("\"versie\": 2", "\"versie\": 1");
    const GelezenBrouwsel g = leesBrouwsel(tekst);
    EXPECT_TRUE(g.onbekend.isEmpty());
    // The expected batch is the full one with an empty log.
    b.gistingsverloop = {};
    verwachtGelijk(g.brouwsel, b);
}

TEST(Brouwsel, logregelsStaanElkOpEenRegel)
{
    Brouwsel b;
    b.gistingsverloop.regels = { { 1772374500, 1.0502, 19.5, false, 12.8, "" } };
    // The text must match exactly: six spaces of indent, keys in member order, the time written as
    // a text, and the empty note written as "".
    EXPECT_TRUE(brouwselTekst(b).contains(
        "\n      {\"tijd\": \"2026-03-01 14:15:00\", \"SG\": 1.0502, \"temperatuur\": 19.5, \"digitaal\": false, "
        "\"Brix\": 12.8, \"notitie\": \"\"}\n"))
        << brouwselTekst(b).toStdString();
}

TEST(Brouwsel, onbekendeSleutelsWordenOvergeslagenEnGenoemd)
{
    QByteArray tekst = brouwselTekst(Brouwsel {});
    // One unknown key is added at the top level, one in the log, one in each recipe record and one
    // in the main window's object.
    tekst.replace("\"versie\": 2,", "\"versie\": 2, \"kleur\": \"amber\",");
    tekst.replace("\"ijkpunten\": []", "\"ijkpunten\": [], \"grafiek\": 1");
    // replace changes every match, and "druk": 0 stands in both recipe records, so hop is added
    // twice.
    tekst.replace("\"druk\": 0", "\"druk\": 0, \"hop\": 30");
    tekst.replace("\"koppelingen\": []\n    },\n    \"receptvenster\"",
        "\"koppelingen\": [], \"extra\": {}\n    },\n    \"receptvenster\"");
    const GelezenBrouwsel g = leesBrouwsel(tekst);
    EXPECT_EQ(g.onbekend.tekst(),
        "kleur, vensters.hoofdvenster.extra, records.werkrecept.hop, records.receptvenster.hop, "
        "gistingsverloop.grafiek");
    // Five keys in all, with the two hop keys counted separately.
    EXPECT_EQ(g.onbekend.aantal(), 5);
}

// A file full of keys the program does not know names the first 20 of them and counts the rest.
TEST(Brouwsel, onbekendeSleutelsTwintigGenoemdDeRestGeteld)
{
    QByteArray extra;
    // 1000 keys, x0 to x999, each of which the replace below puts into both recipe records.
    for (int i = 0; i < 1000; ++i)
        extra += "\"x" + QByteArray::number(i) + "\": 0, ";
    QByteArray tekst = brouwselTekst(Brouwsel {});
    tekst.replace("\"druk\": 0", extra + "\"druk\": 0");
    const GelezenBrouwsel g = leesBrouwsel(tekst);
    EXPECT_EQ(g.onbekend.aantal(), 2000); // in both recipes
    // Only the first OnbekendeSleutels::genoemd names met are kept, which are x0 to x19 of
    // werkrecept.
    ASSERT_EQ(g.onbekend.namen().size(), OnbekendeSleutels::genoemd);
    EXPECT_EQ(g.onbekend.namen().first(), "records.werkrecept.x0");
    EXPECT_EQ(g.onbekend.namen().last(), "records.werkrecept.x19");
    // The rest are only counted: 2000 − 20 = 1980.
    EXPECT_TRUE(g.onbekend.tekst().endsWith("records.werkrecept.x19 en 1980 andere")) << g.onbekend.tekst().toStdString();
}

// Every key of an object is checked against every other in linear time: a
// duplicate after 40,000 others is still found (a quadratic check took a minute).
TEST(Brouwsel, dubbeleSleutelNa40000Andere)
{
    QByteArray velden = "\"velden\": {";
    // 40,000 distinct keys come before the duplicate of Edit17.
    for (int i = 0; i < 40000; ++i)
        velden += "\"Edit" + QByteArray::number(i) + "\": \"1\", ";
    QByteArray tekst = brouwselTekst(Brouwsel {});
    tekst.replace("\"velden\": {", velden + "\"Edit17\": \"2\"");
    const std::pair<QString, QString> dubbel { "vensters.hoofdvenster.velden.Edit17", "de sleutel staat er twee keer in" };
    EXPECT_EQ(foutVan(tekst), dubbel);
    // Written with an escape it is the same key.
    QByteArray ontsnapt = tekst;
    ontsnapt.replace("\"Edit17\": \"2\"", "\"\\u0045dit17\": \"2\"");
    EXPECT_EQ(foutVan(ontsnapt), dubbel);
    // The same keys without the duplicate are read, each once.
    tekst.replace("\"Edit17\": \"2\"", "\"Edit40000\": \"2\"");
    // Edit0 to Edit39999 plus Edit40000 make 40,001 fields.
    EXPECT_EQ(leesBrouwsel(tekst).brouwsel.hoofdvenster.velden.size(), 40001);
}

// A case of the table below. Each maak builds its text anew, so no case sees another case's edits.
struct Fout {
    const char* naam;
    QByteArray (*maak)(); // the file's text
    const char* sleutel; // the key the fault names, empty for the file as a whole
    const char* reden; // the start of the reason
};

// A batch with one reading and one ijkpunt in its log.
QByteArray goed()
{
    // One log row and one ijkpunt provide the log keys that the cases below replace.
    Brouwsel b;
    b.gistingsverloop.regels = { { 1772374500, 1.0502, 19.5, false, 12.8, "" } };
    b.gistingsverloop.ijkpunten = { { { 1769904000, 1.048, std::nullopt, false, 12.1, "" }, true } };
    return brouwselTekst(b);
}
QByteArray vervang(const char* van, const char* naar)
{
    QByteArray t = goed();
    // A pattern missing from the text fails here, so a case cannot pass on a file that was never
    // changed.
    EXPECT_TRUE(t.contains(van)) << van;
    // replace changes every match, so a key found in both recipe records is changed in both, and
    // the fault names the first one, in werkrecept.
    return t.replace(van, naar);
}

// Cases with an empty key are faults of the JSON syntax or of the file as a whole, and the others
// name the path to the value. NaN is refused as an unexpected character because JSON has no NaN.
// 1e999 parses but lies outside the range of a double. 40 nested lists are too deep to be read.
const Fout fouten[] = {
    { "leeg", [] { return QByteArray(); }, "", "geen geldige JSON: het bestand is leeg" },
    { "alleen witruimte", [] { return QByteArray(" \n\t"); }, "", "geen geldige JSON: het bestand is leeg" },
    { "afgebroken", [] { return goed().left(goed().size() / 2); }, "", "geen geldige JSON: " },
    { "afgebroken in een tekst", [] { return goed().left(20); }, "", "geen geldige JSON: tekst zonder" },
    { "JSON-lijst", [] { return QByteArray("[1, 2, 3]"); }, "", "geen brouwsel: het bestand is geen JSON-object" },
    { "binair", [] { return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16); }, "", "geen geldige JSON: onverwacht teken" },
    { "tekst na het object", [] { return goed() + "{}"; }, "", "geen geldige JSON: tekst na het einde" },
    { "geen UTF-8", [] { return vervang("\"naam\": \"\"", "\"naam\": \"caf\xe9\""); }, "", "geen geldige JSON: tekst die geen UTF-8" },
    // UTF-8 that is not: too long a form of "/", a UTF-16 half, past U+10FFFF, cut off.
    { "te lange UTF-8", [] { return vervang("\"naam\": \"\"", "\"naam\": \"\xc0\xaf\""); }, "", "geen geldige JSON: tekst die geen UTF-8" },
    { "UTF-16-helft als UTF-8", [] { return vervang("\"naam\": \"\"", "\"naam\": \"\xed\xa0\x80\""); }, "", "geen geldige JSON: tekst die geen UTF-8" },
    { "voorbij U+10FFFF", [] { return vervang("\"naam\": \"\"", "\"naam\": \"\xf4\x90\x80\x80\""); }, "", "geen geldige JSON: tekst die geen UTF-8" },
    { "afgebroken UTF-8", [] { return vervang("\"naam\": \"\"", "\"naam\": \"\xe2\x82\""); }, "", "geen geldige JSON: tekst die geen UTF-8" },
    { "stuurteken in een tekst", [] { return vervang("\"naam\": \"\"", "\"naam\": \"a\tb\""); }, "", "geen geldige JSON: stuurteken" },
    { "onbekende escape", [] { return vervang("\"naam\": \"\"", "\"naam\": \"\\x41\""); }, "", "geen geldige JSON: ongeldige escape" },
    { "ongeldige \\u", [] { return vervang("\"naam\": \"\"", "\"naam\": \"\\u12g4\""); }, "", "geen geldige JSON: ongeldige \\u" },
    { "halve UTF-16-code", [] { return vervang("\"naam\": \"\"", "\"naam\": \"\\ud83c\""); }, "", "geen geldige JSON: halve UTF-16-code" },
    { "losse tweede helft", [] { return vervang("\"naam\": \"\"", "\"naam\": \"\\udf7a\""); }, "", "geen geldige JSON: halve UTF-16-code" },
    { "getal met voorloopnul", [] { return vervang("\"druk\": 0", "\"druk\": 01"); }, "", "geen geldige JSON: ',' of '}' verwacht" },
    { "getal zonder decimalen", [] { return vervang("\"druk\": 0", "\"druk\": 1."); }, "", "geen geldige JSON: ongeldig getal" },
    { "getal zonder exponent", [] { return vervang("\"druk\": 0", "\"druk\": 1e"); }, "", "geen geldige JSON: ongeldig getal" },
    { "alleen een min", [] { return vervang("\"druk\": 0", "\"druk\": -"); }, "", "geen geldige JSON: ongeldig getal" },
    { "geen dubbele punt", [] { return vervang("\"druk\": 0", "\"druk\" 0"); }, "", "geen geldige JSON: ':' verwacht" },
    { "sleutel zonder aanhalingstekens", [] { return vervang("\"druk\": 0", "druk: 0"); }, "", "geen geldige JSON: een sleutel verwacht" },
    { "komma te veel", [] { return vervang("\"druk\": 0", "\"druk\": 0,"); }, "", "geen geldige JSON: een sleutel verwacht" },
    { "lijst zonder einde", [] { return vervang("\"regels\": [", "\"regels\": [[1, 2"); }, "", "geen geldige JSON: ',' of ']' verwacht" },
    { "ander formaat", [] { return vervang("brouwlab-brouwsel", "iets-anders"); }, "formaat", "geen brouwsel" },
    { "zonder formaat", [] { return QByteArray("{\"versie\": 2}"); }, "formaat", "ontbreekt" },
    { "versie 99", [] { return vervang("\"versie\": 2", "\"versie\": 99"); }, "versie", "versie 99 kan dit programma niet lezen" },
    { "versie 0", [] { return vervang("\"versie\": 2", "\"versie\": 0"); }, "versie", "versie 0 kan dit programma niet lezen" },
    { "versie als tekst", [] { return vervang("\"versie\": 2", "\"versie\": \"2\""); }, "versie", "een getal verwacht, een tekst gevonden" },
    { "getal als tekst", [] { return vervang("\"moutgewicht\": 0", "\"moutgewicht\": \"4500\""); },
        "records.werkrecept.moutgewicht", "een getal verwacht, een tekst gevonden" },
    { "1e999", [] { return vervang("\"msrend\": 0", "\"msrend\": 1e999"); }, "records.werkconstanten.msrend",
        "getal 1e999 buiten het bereik" },
    { "-1e999", [] { return vervang("\"offset\": 0", "\"offset\": -1e999"); }, "calibratie.lijnen.SG.offset",
        "getal -1e999 buiten het bereik" },
    { "NaN", [] { return vervang("\"druk\": 0", "\"druk\": NaN"); }, "", "geen geldige JSON: onverwacht teken" },
    { "ontbrekend recordlid", [] { return vervang("\"druk\": 0", "\"drukk\": 0"); }, "records.werkrecept.druk", "ontbreekt" },
    { "record als lijst", [] { return vervang("\"hoog\": {", "\"hoog\": [], \"x\": {"); }, "calibratie.hoog",
        "een object verwacht, een lijst gevonden" },
    { "veldtekst als getal", [] { return vervang("\"velden\": {}", "\"velden\": {\"Edit1\": 5}"); },
        "vensters.hoofdvenster.velden.Edit1", "een tekst verwacht, een getal gevonden" },
    // Every radio group has an item selected: -1 ("none") is no item.
    { "keuze -1", [] { return vervang("\"keuzes\": {}", "\"keuzes\": {\"RadioGroup2\": -1}"); },
        "vensters.hoofdvenster.keuzes.RadioGroup2", "item -1 bestaat niet" },
    { "keuze niet geheel", [] { return vervang("\"keuzes\": {}", "\"keuzes\": {\"RadioGroup2\": 1.5}"); },
        "vensters.hoofdvenster.keuzes.RadioGroup2", "geheel getal verwacht" },
    { "vinkje als getal", [] { return vervang("\"vinkjes\": {}", "\"vinkjes\": {\"V_G_CheckBox\": 1}"); },
        "vensters.hoofdvenster.vinkjes.V_G_CheckBox", "true of false verwacht" },
    { "koppeling geen tekst", [] { return vervang("\"koppelingen\": []", "\"koppelingen\": [null]"); },
        "vensters.hoofdvenster.koppelingen[0]", "een tekst verwacht, null gevonden" },
    { "datum onleesbaar", [] { return vervang("\"datum\": \"\"", "\"datum\": \"14-3-2026\""); }, "brouwsel.datum",
        "geen datum" },
    { "negatief volume", [] { return vervang("\"volume\": 0", "\"volume\": -2"); }, "brouwsel.volume", "een volume kan niet negatief" },
    { "dubbele sleutel", [] { return vervang("\"druk\": 0", "\"druk\": 0, \"druk\": 1"); }, "records.werkrecept.druk",
        "de sleutel staat er twee keer in" },
    // Escapes make no other key: \u0064 is d.
    { "dubbele sleutel met escape", [] { return vervang("\"druk\": 0", "\"druk\": 0, \"\\u0064ruk\": 1"); },
        "records.werkrecept.druk", "de sleutel staat er twee keer in" },
    { "dubbele sleutel in een lijst", [] { return vervang("\"regels\": [", "\"regels\": [{\"a\": 1, \"b\": {\"c\": 1, \"c\": 2}}, "); },
        "gistingsverloop.regels[0].b.c", "de sleutel staat er twee keer in" },
    { "te diep genest", [] { return vervang("\"velden\": {}", ("\"velden\": {\"x\": " + QByteArray(40, '[') + QByteArray(40, ']') + "}").constData()); },
        "", "geen geldige JSON: te diep genest" },
    { "log geen object", [] { return vervang("\"gistingsverloop\": {", "\"gistingsverloop\": [], \"x\": {"); },
        "gistingsverloop", "een object verwacht, een lijst gevonden" },
    { "logregels geen lijst", [] { return vervang("\"regels\": [", "\"regels\": {}, \"x\": ["); },
        "gistingsverloop.regels", "een lijst verwacht, een object gevonden" },
    { "logregel geen object", [] { return vervang("\"regels\": [", "\"regels\": [7, "); },
        "gistingsverloop.regels[0]", "een object verwacht, een getal gevonden" },
    { "SG als tekst", [] { return vervang("\"SG\": 1.0502", "\"SG\": \"1.0502\""); },
        "gistingsverloop.regels[0].SG", "een getal verwacht, een tekst gevonden" },
    { "SG 1e999", [] { return vervang("\"SG\": 1.0502", "\"SG\": 1e999"); },
        "gistingsverloop.regels[0].SG", "getal 1e999 buiten het bereik" },
    { "SG maal 1000", [] { return vervang("\"SG\": 1.0502", "\"SG\": 1050.2"); },
        "gistingsverloop.regels[0].SG", "SG buiten 950–1200" },
    { "temperatuur 300", [] { return vervang("\"temperatuur\": 19.5", "\"temperatuur\": 300"); },
        "gistingsverloop.regels[0].temperatuur", "temperatuur buiten 0–80 °C" },
    { "negatieve Brix", [] { return vervang("\"Brix\": 12.8", "\"Brix\": -1"); },
        "gistingsverloop.regels[0].Brix", "Brix buiten 0–40" },
    { "tijd onleesbaar", [] { return vervang("\"2026-03-01 14:15:00\"", "\"gisteren\""); },
        "gistingsverloop.regels[0].tijd", "geen tijdstip" },
    { "tijd met zone", [] { return vervang("\"2026-03-01 14:15:00\"", "\"2026-03-01T14:15:00Z\""); },
        "gistingsverloop.regels[0].tijd", "geen tijdstip" },
    { "regel zonder tijd", [] { return vervang("\"tijd\": \"2026-03-01 14:15:00\", ", ""); },
        "gistingsverloop.regels[0].tijd", "ontbreekt" },
    { "digitaal als getal", [] { return vervang("\"digitaal\": false", "\"digitaal\": 0"); },
        "gistingsverloop.regels[0].digitaal", "true of false verwacht" },
    { "ijkpunt gerstemout als tekst", [] { return vervang("\"alleenGerstemout\": true", "\"alleenGerstemout\": \"ja\""); },
        "gistingsverloop.ijkpunten[0].alleenGerstemout", "true of false verwacht" },
    { "ijkpuntnotitie als getal", [] { return vervang("\"notitie\": \"\", \"alleenGerstemout\"", "\"notitie\": 3, \"alleenGerstemout\""); },
        "gistingsverloop.ijkpunten[0].notitie", "een tekst verwacht, een getal gevonden" },
};

// With the windows' controls the reader keeps what they have, lists the rest as
// unknown, and refuses a radio item its group lacks.
TEST(Brouwsel, tegenDeVensters)
{
    Brouwsel b;
    b.hoofdvenster.velden = { { "EindSG1Edit", "1010" }, { "HopEdit", "30" } };
    b.hoofdvenster.resultaatvelden = { "Edit1", "Weg1" };
    b.hoofdvenster.koppelingen = { "EindSG1Edit", "HopEdit", "NergensEdit" };
    b.hoofdvenster.keuzes = { { "RadioGroup2", 4 }, { "OudeGroep", 1 } };
    b.hoofdvenster.vinkjes = { { "V_G_CheckBox", true }, { "Oud", false } };
    b.receptvenster.velden = { { "extrhbEdit", "4500" } };
    Brouwselbouw bouw;
    // The main window's known controls are EindSG1Edit and Edit1, RadioGroup2 with five items (0
    // to 4) and V_G_CheckBox. The recipe window is left with none, so its field is dropped.
    bouw.hoofdvenster = { { "EindSG1Edit", "Edit1" }, { { "RadioGroup2", 5 } }, { "V_G_CheckBox" } };
    const QByteArray tekst = brouwselTekst(b);

    const GelezenBrouwsel g = leesBrouwsel(tekst, &bouw);
    const Vensterinhoud& h = g.brouwsel.hoofdvenster;
    // Only entries with a matching control stay, and the rest go to the unknown list below.
    EXPECT_EQ(h.velden, (QMap<QString, QString> { { "EindSG1Edit", "1010" } }));
    EXPECT_EQ(h.resultaatvelden, QStringList { "Edit1" });
    // A link is kept only when it names a known control: HopEdit stands in the file's fields but
    // not in the window.
    EXPECT_EQ(h.koppelingen, QStringList { "EindSG1Edit" });
    EXPECT_EQ(h.keuzes, (QMap<QString, int> { { "RadioGroup2", 4 } }));
    EXPECT_EQ(h.vinkjes, (QMap<QString, bool> { { "V_G_CheckBox", true } }));
    EXPECT_TRUE(g.brouwsel.receptvenster.velden.isEmpty());
    // The unknown names come grouped by kind: fields, radio groups, check boxes, result fields and
    // links, then the recipe window.
    EXPECT_EQ(g.onbekend.tekst(),
        "vensters.hoofdvenster.velden.HopEdit, vensters.hoofdvenster.keuzes.OudeGroep, "
        "vensters.hoofdvenster.vinkjes.Oud, vensters.hoofdvenster.resultaatvelden.Weg1, "
        "vensters.hoofdvenster.koppelingen.HopEdit, vensters.hoofdvenster.koppelingen.NergensEdit, "
        "vensters.receptvenster.velden.extrhbEdit");

    // Without them, everything is kept.
    EXPECT_EQ(leesBrouwsel(tekst).brouwsel.hoofdvenster, b.hoofdvenster);

    // 5 lies past the last of the five items, and -1 is no item at all. Both are refused with the
    // range 0 to 4.
    for (const int item : { 5, -1 }) {
        b.hoofdvenster.keuzes["RadioGroup2"] = item;
        EXPECT_EQ(foutVan(brouwselTekst(b), &bouw),
            (std::pair<QString, QString> { "vensters.hoofdvenster.keuzes.RadioGroup2",
                QStringLiteral("item %1 bestaat niet (0 tot 4)").arg(item) }));
    }
}

TEST(Brouwsel, elkeFoutNoemtSleutelEnReden)
{
    for (const Fout& f : fouten) {
        SCOPED_TRACE(f.naam);
        // The key must match exactly, and the reason only at its start.
        const auto [sleutel, reden] = foutVan(f.maak());
        EXPECT_EQ(sleutel.toStdString(), f.sleutel);
        EXPECT_TRUE(reden.startsWith(QString::fromUtf8(f.reden))) << reden.toStdString();
    }
}

} // namespace
