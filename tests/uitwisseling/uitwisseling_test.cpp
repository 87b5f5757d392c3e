// Recipes in BeerXML and BeerJSON: files written the way recipe programs write
// them, the mapping onto the process model against the recipes' own stated
// gravities, the round trip of a batch through both formats, and every kind of
// bad file.

#include "beerjson.h"
#include "beerxml.h"
#include "kengetallen.h"
#include "receptafbeelding.h"
#include "receptbestand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// The exact kilograms in one avoirdupois pound, used to turn kilograms into pounds for the points
// formula and to check the BeerJSON weight conversions.
constexpr double kgPerLb = 0.45359237;
// Litres in one US gallon, the volume unit the points formula works in.
constexpr double literPerGal = 3.785411784;
constexpr double sucrosePunten = 46.214; // SG points of 1 lb sucrose in 1 US gal

// Reads a sample recipe from RECEPTEN_MAP in binary mode, so Windows-1252, Latin-1 and UTF-16
// bytes reach the reader exactly as they are in the file.
std::string lees(const std::string& naam)
{
    std::ifstream in(std::string(RECEPTEN_MAP) + "/" + naam, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Concatenates n copies of t, so herhaald("é", 2) is "éé" and n = 0 gives an empty string. The
// reserve avoids repeated regrowth when n is as large as meesteXmlTags.
std::string herhaald(const std::string& t, std::size_t n)
{
    std::string uit;
    uit.reserve(t.size() * n);
    for (std::size_t i = 0; i < n; ++i)
        uit += t;
    return uit;
}

// Matches by substring, so a test can name just the start of a longer message, as in "hop: Citra
// 50.0 g" against a line that goes on after the weight.
bool bevat(const std::vector<std::string>& lijst, const std::string& deel)
{
    return std::any_of(lijst.begin(), lijst.end(), [&](const std::string& t) { return t.find(deel) != std::string::npos; });
}

// Returns the first mapping whose field name matches. An unknown name throws instead of returning,
// so a wrong field fails the test rather than reading a missing entry.
const Toewijzing& toewijzing(const Receptafbeelding& a, const std::string& veld)
{
    for (const Toewijzing& t : a.toewijzingen)
        if (t.veld == veld)
            return t;
    throw std::runtime_error("geen toewijzing " + veld);
}

// The points formula recipe programs compute a stated OG with: grains at the
// efficiency, extracts and sugars whole, over the batch in the fermenter.
double gebruikelijkeOG(const Uitwisselrecept& r)
{
    // Holds kilograms of extract: the weight of each fermentable times its yield.
    double extract = 0;
    for (const Vergistbaar& v : r.vergistbaren) {
        // Only grains are scaled by the efficiency, and a recipe without an efficiency counts them
        // whole through value_or(1). Kinds other than grain, extract and sugar add nothing.
        if (v.indeling == Vergistbaarsoort::Graan)
            extract += v.kg * v.opbrengst * r.rendement.value_or(1);
        else if (v.indeling == Vergistbaarsoort::Extract || v.indeling == Vergistbaarsoort::Suiker)
            extract += v.kg * v.opbrengst;
    }
    // Kilograms of extract become pounds, pounds become gravity points per US gallon through the
    // sucrose figure, and the points are spread over the batch. For the default beerxml() recipe:
    // 5 kg × 0.80 × 0.75 = 3 kg, which is 6.614 lb and 305.7 point·gal. Over 20 l, or 5.283 gal,
    // that is 57.9 points, so the OG is about 1.0579.
    return 1 + extract / kgPerLb * sucrosePunten / (r.batchLiter / literPerGal) / 1000;
}

// Returns the message of the Receptfout that leesRecepten throws. When nothing is thrown it
// returns "(geen fout)", so an expected reason is not found and the test fails. Any other
// exception type passes through to gtest.
std::string fout(const std::string& inhoud)
{
    try {
        leesRecepten(inhoud);
    } catch (const Receptfout& f) {
        return f.what();
    }
    return "(geen fout)";
}

// A BeerXML recipe with one grain; the parts can be replaced.
std::string beerxml(const std::string& batch = "<BATCH_SIZE>20</BATCH_SIZE>",
                    const std::string& vergistbaren = "<FERMENTABLE><NAME>Pils</NAME><TYPE>Grain</TYPE>"
                                                      "<AMOUNT>5</AMOUNT><YIELD>80</YIELD></FERMENTABLE>",
                    const std::string& rest = "<EFFICIENCY>75</EFFICIENCY>")
{
    // The batch part and the rest part go before FERMENTABLES. Passing "" for batch leaves
    // BATCH_SIZE out entirely, and passing "" for rest drops EFFICIENCY.
    return "<?xml version=\"1.0\"?><RECIPES><RECIPE><NAME>Test</NAME>" + batch + rest + "<FERMENTABLES>"
        + vergistbaren + "</FERMENTABLES></RECIPE></RECIPES>";
}

// versie is inserted unquoted, as a JSON number. batch is inserted raw, so a case can give an
// unknown unit, a string value or an out-of-range number.
std::string beerjson(const std::string& versie = "2.06", const std::string& batch = "{\"unit\": \"l\", \"value\": 20}")
{
    return "{\"beerjson\": {\"version\": " + versie + ", \"recipes\": [{\"name\": \"Test\", \"type\": \"all grain\", "
           "\"author\": \"x\", \"batch_size\": " + batch + ", \"efficiency\": {\"brewhouse\": {\"unit\": \"%\", "
           "\"value\": 75}}, \"ingredients\": {\"fermentable_additions\": [{\"name\": \"Pils\", \"type\": \"grain\", "
           "\"yield\": {\"fine_grind\": {\"unit\": \"%\", \"value\": 80}}, \"color\": {\"unit\": \"EBC\", \"value\": 3}, "
           "\"amount\": {\"unit\": \"kg\", \"value\": 5}}]}}]}}";
}

} // namespace

// ---- Files as recipe programs write them

struct Echtbestand {
    // File name under RECEPTEN_MAP.
    const char* bestand;
    // Index of the recipe to check within the file.
    std::size_t recept;
    // Number of recipes the file must hold. It is asserted before indexing.
    std::size_t aantal;
    Receptformaat formaat;
    const char* naam;
};

// Runs one test body for each sample file and recipe index in the list below.
class EchteBestanden : public testing::TestWithParam<Echtbestand> { };

// The stated OG and FG were computed the usual way (points formula, FG from the
// yeast's apparent attenuation); the model lands within 2 SG points of both.
TEST_P(EchteBestanden, ModelLigtBijDeOpgegevenDichtheden)
{
    const Echtbestand& e = GetParam();
    const Receptbestand b = leesRecepten(lees(e.bestand));
    EXPECT_EQ(b.formaat, e.formaat);
    // An ASSERT, so a file with fewer recipes stops the test here, before the index is used on the
    // next line.
    ASSERT_EQ(b.recepten.size(), e.aantal);
    const Uitwisselrecept& r = b.recepten[e.recept];
    EXPECT_EQ(r.naam, e.naam);
    // og and fg are optional. The ASSERT keeps the dereferences below from touching an empty
    // value.
    ASSERT_TRUE(r.og && r.fg);
    const Receptafbeelding a = beeldAf(r);
    // A tolerance of 0.002 is 2 gravity points, so 1.060 stated passes for any model OG from 1.058
    // to 1.062.
    EXPECT_NEAR(a.modelOG, *r.og, 0.002) << e.naam;
    EXPECT_NEAR(a.modelFG, *r.fg, 0.002) << e.naam;
    // The tighter check, 0.5 point, confirms that the file's own OG follows the points formula.
    // That way the 2-point margin above measures the model and not a file written some other way.
    EXPECT_NEAR(*r.og, gebruikelijkeOG(r), 0.0005) << "the file's OG is the points formula's";
    EXPECT_TRUE(a.waarschuwingen.empty());
    // The model's own figures agree with the records the mapping filled.
    const TBrouwresultaat u = BerekenBrouwproces(a.basis.recept, a.basis.constanten, a.basis.glycerolfactorGisting);
    // beginSG and SG_gisting are in SG × 1000, as in 1053, hence the division. DOUBLE_EQ holds
    // because the mapping's figures come from this same calculation.
    EXPECT_DOUBLE_EQ(a.modelOG, u.beginSG / 1000);
    EXPECT_DOUBLE_EQ(a.modelFG, u.SG_gisting / 1000);
    // Every recipe is scaled to a 10 l total whatever its batch size. The factor 10 / batch
    // appears again in the moutgewicht check of the IPA test.
    EXPECT_EQ(a.basis.recept.totaalvolume, 10);
}

// The Windows-1252 file appears twice, once for each of its two recipes. The names with
// typographic quotes, dashes and umlauts check that each encoding is decoded to UTF-8.
INSTANTIATE_TEST_SUITE_P(Recepten, EchteBestanden,
    testing::Values(Echtbestand { "ipa.xml", 0, 1, Receptformaat::BeerXml, "Hoppige IPA & co" },
        Echtbestand { "tweerecepten-cp1252.xml", 0, 2, Receptformaat::BeerXml, "Tripel ‘Hemelsche’ – 9 %" },
        Echtbestand { "tweerecepten-cp1252.xml", 1, 2, Receptformaat::BeerXml, "Witbier" },
        Echtbestand { "dunkel-latin1.xml", 0, 1, Receptformaat::BeerXml, "Münchner Dunkel" },
        Echtbestand { "stout-us.json", 0, 1, Receptformaat::BeerJson, "Oatmeal Stout" }));

TEST(BeerXml, ExtensieTagsEntiteitenEnWatNietInHetModelPast)
{
    // at(0) throws if the file yields no recipe, which fails the test instead of indexing past the
    // end.
    const Uitwisselrecept r = leesRecepten(lees("ipa.xml")).recepten.at(0);
    EXPECT_EQ(r.brouwer, "Jan de Brouwer");
    // The expected text has its entities decoded, and the second block follows a blank line under
    // a "Proefnotities:" label.
    EXPECT_EQ(r.notities, "Koud gehopt – drie dagen bij 18°C.\n\nProefnotities: Fris & bitter");
    ASSERT_EQ(r.vergistbaren.size(), 4u);
    // Moisture and protein are held as fractions, not percentages.
    EXPECT_EQ(r.vergistbaren[0].vocht, 0.04);
    EXPECT_EQ(r.vergistbaren[0].eiwit, 0.105);
    EXPECT_EQ(r.vergistbaren[3].indeling, Vergistbaarsoort::Suiker);
    // Two stages: the secondary's temperature ends the fermentation.
    EXPECT_EQ(r.eindtemperatuur, 18.0);

    const Receptafbeelding a = beeldAf(r);
    // nietOvergenomen lists each ingredient or setting the model has no field for (hops, other
    // additions, water, mash steps, style) as one formatted line.
    EXPECT_TRUE(bevat(a.nietOvergenomen, "hop: Cascade 30.0 g (5.5 % alfa), Boil 60 min"));
    EXPECT_TRUE(bevat(a.nietOvergenomen, "hop: Citra 50.0 g"));
    EXPECT_TRUE(bevat(a.nietOvergenomen, "overig: Whirlfloc Tablet 1.0 g"));
    EXPECT_TRUE(bevat(a.nietOvergenomen, "water: Zacht water 30.0 l"));
    EXPECT_TRUE(bevat(a.nietOvergenomen, "maischstap: Mash In 67.0 °C, 60 min"));
    EXPECT_TRUE(bevat(a.nietOvergenomen, "stijl: American IPA"));
    // The Kolbach index was not in the file, so the mapping records the value it assumed among the
    // assumptions.
    EXPECT_TRUE(bevat(a.aannames, "Kolbach-index 40 %"));
    ASSERT_TRUE(a.datum);
    EXPECT_EQ(a.datum->jaar, 2026);
    EXPECT_EQ(a.datum->maand, 3);
    EXPECT_EQ(a.datum->dag, 14);
    // Pale malt with its own protein, the others at the model's default.
    const double eiwit = (4.5 * 0.96 * 0.105 * 0.40 + 0.75 * 0.05) / 5.25;
    EXPECT_NEAR(a.basis.constanten.eiwitfactorwort, eiwit, 1e-15);
    // Grams of malt per 10 l: 5.25 kg × 1000 × 10 / 20 × 0.98 = 2572.5 g. The 0.98 also divides
    // the efficiency two lines down, so msrend × 0.98 gives back the stated 0.75.
    EXPECT_NEAR(a.basis.recept.moutgewicht, 5.25 * 1000 * 10 * 0.98 / 20, 1e-9);
    // The 0.3 kg of sugar becomes 0.3 × 1000 × 10 / 20 × 0.98 = 147 g.
    EXPECT_NEAR(a.basis.recept.extrasuiker, 0.3 * 1000 * 10 * 0.98 / 20, 1e-9);
    EXPECT_NEAR(a.basis.constanten.msrend, 0.75 / 0.98, 1e-15);
    // This recipe is bottle-conditioned, so it gets priming sugar, unlike the force-carbonated
    // Dunkel below, which gets 0.
    EXPECT_GT(a.basis.recept.bottelsuiker, 0);
    EXPECT_EQ(a.basis.recept.tempeindgisting, 18);
}

TEST(BeerXml, Windows1252InEenBestandDatUtf8Zegt)
{
    const Receptbestand b = leesRecepten(lees("tweerecepten-cp1252.xml"));
    const Uitwisselrecept& tripel = b.recepten.at(0);
    // The curly apostrophe, the euro sign and the dashes sit at Windows-1252 byte values that are
    // not valid UTF-8 on their own, so they only come through if the declared UTF-8 is overridden.
    EXPECT_EQ(tripel.brouwer, "Brouwerij ’t Verlangen");
    EXPECT_NE(tripel.notities.find("Prijs € 1,20 per fles; gisting bij 20 °C, daarna één week lageren. Crème"),
              std::string::npos);
    // A decimal comma and mixed-case tags.
    EXPECT_EQ(tripel.vergistbaren.at(1).kg, 0.5);
    EXPECT_TRUE(tripel.vergistbaren.at(2).naKoken);
    const Receptafbeelding a = beeldAf(tripel);
    // The tripel's date is read as 1 March, not 3 January.
    ASSERT_TRUE(a.datum);
    EXPECT_EQ(a.datum->dag, 1);
    EXPECT_EQ(a.datum->maand, 3);

    // 3/1/2026 may be either; it goes into the notes instead of a guess.
    const Receptafbeelding wit = beeldAf(b.recepten.at(1));
    // No date is set for the ambiguous case; the raw text is kept in the notes instead.
    EXPECT_FALSE(wit.datum);
    EXPECT_NE(wit.notities.find("Datum in het recept: 3/1/2026"), std::string::npos);
    EXPECT_TRUE(bevat(wit.nietOvergenomen, "overig: Sinaasappelschil (curaçao) 20.0 g"));
}

TEST(BeerXml, Latin1EnGeforceerdGecarboniseerd)
{
    const Uitwisselrecept r = leesRecepten(lees("dunkel-latin1.xml")).recepten.at(0);
    EXPECT_EQ(r.vergistbaren.at(1).naam, "Röstmalz");
    EXPECT_NE(r.notities.find("Gärung bei 10 °C"), std::string::npos);
    const Receptafbeelding a = beeldAf(r);
    // Force carbonation means no priming sugar in the model.
    EXPECT_EQ(a.basis.recept.bottelsuiker, 0);
    // The end-of-fermentation temperature comes from the recipe's 10 °C fermentation.
    EXPECT_EQ(a.basis.recept.tempeindgisting, 10);
}

// OG and FG as SG × 1000 are read as SG; a Plato value in an SG field is not used.
TEST(BeerXml, DichthedenZoalsProgrammasZeSchrijven)
{
    // 1053 is taken as SG × 1000 and divided to 1.053, while 1.011 is already SG.
    const Uitwisselrecept a = leesRecepten(beerxml("<BATCH_SIZE>20</BATCH_SIZE><OG>1053</OG><FG>1.011</FG>")).recepten.at(0);
    EXPECT_EQ(a.og, 1.053);
    EXPECT_EQ(a.fg, 1.011);
    // 11.6 is neither a plain SG nor SG × 1000, so the OG is left empty rather than guessed.
    const Uitwisselrecept b = leesRecepten(beerxml("<BATCH_SIZE>20</BATCH_SIZE><OG>11.6</OG>")).recepten.at(0);
    EXPECT_FALSE(b.og);
}

TEST(BeerXml, Utf16MetBytevolgordeteken)
{
    const std::string utf8 = beerxml();
    // A little-endian byte order mark. Each ASCII byte is then followed by a zero byte, which is
    // valid UTF-16LE only because the built recipe is pure ASCII.
    std::string utf16 = "\xFF\xFE";
    for (const char c : utf8) {
        utf16 += c;
        utf16 += '\0';
    }
    const Receptbestand b = leesRecepten(utf16);
    EXPECT_EQ(b.recepten.at(0).naam, "Test");
    EXPECT_EQ(b.recepten.at(0).vergistbaren.at(0).kg, 5);
}

TEST(BeerJson, AmerikaanseEenhedenEnRecords)
{
    const Uitwisselrecept r = leesRecepten(lees("stout-us.json")).recepten.at(0);
    // The sample's 5.5 US gallons in litres.
    EXPECT_DOUBLE_EQ(r.batchLiter, 5.5 * literPerGal);
    // 9 lb of base malt.
    EXPECT_DOUBLE_EQ(r.vergistbaren.at(0).kg, 9 * kgPerLb);
    // 16 oz, at 0.028349523125 kg per ounce, which is exactly 1 lb.
    EXPECT_DOUBLE_EQ(r.vergistbaren.at(1).kg, 16 * 0.028349523125);
    // The record of the same name gives the protein; the addition has none.
    EXPECT_EQ(r.vergistbaren.at(0).eiwit, 0.095);
    EXPECT_EQ(r.vergistbaren.at(0).kolbach, 0.42);
    EXPECT_EQ(r.vergistbaren.at(1).opbrengst, 0.70); // coarse grind when there is no fine grind
    // A potential written to six decimals only gives back the yield to about 1e-5.
    EXPECT_NEAR(r.vergistbaren.at(2).opbrengst, 0.72, 1e-5); // from the potential, written to 6 decimals
    EXPECT_EQ(r.vergistbaren.at(3).indeling, Vergistbaarsoort::Extract);
    EXPECT_EQ(r.vergistbaren.at(4).indeling, Vergistbaarsoort::Onvergistbaar);
    // eindtemperatuur is optional; the dereference relies on the sample having a fermentation
    // temperature.
    EXPECT_DOUBLE_EQ(*r.eindtemperatuur, 20);
    const Receptafbeelding a = beeldAf(r);
    // Lactose is unfermentable, so it is listed with that reason instead of being carried over.
    EXPECT_TRUE(bevat(a.nietOvergenomen, "Lactose (Milk Sugar) 0.454 kg: onvergistbare suiker"));
    EXPECT_TRUE(bevat(a.nietOvergenomen, "bottelsuiker: Priming Sugar 113.4 g"));
    EXPECT_TRUE(bevat(a.nietOvergenomen, "hop: East Kent Goldings 42.5 g (5.0 % alfa), add_to_boil 60 min"));
    EXPECT_TRUE(bevat(a.nietOvergenomen, "maischstap: Saccharification 67.8 °C"));
    // herkomst explains where msrend came from; here an extract in the recipe counts at 100 %
    // efficiency.
    EXPECT_NE(toewijzing(a, "msrend").herkomst.find("extract telt voor 100 %"), std::string::npos);
}

TEST(BeerJson, Eenheden)
{
    struct Geval {
        // A function pointer, so weight, volume, temperature and gravity converters share one
        // table.
        double (*omrekening)(double, std::string_view);
        const char* eenheid;
        double waarde;
        double verwacht;
    };
    // Every volume row is one US gallon written in a different unit (4 qt, 8 pt, 16 cup, 128 floz,
    // 256 tbsp, 768 tsp), and every imperial row is one imperial gallon of 4.54609 l. The F rows
    // check both fixed points, 212 → 100 and 32 → 0. 1048 "sg" shows that SG × 1000 is accepted.
    const Geval gevallen[] = {
        { kgUit, "mg", 1500, 0.0015 }, { kgUit, "g", 250, 0.25 }, { kgUit, "kg", 4.5, 4.5 },
        { kgUit, "lb", 1, 0.45359237 }, { kgUit, "oz", 16, 0.45359237 },
        { literUit, "ml", 500, 0.5 }, { literUit, "l", 20, 20 }, { literUit, "gal", 1, 3.785411784 },
        { literUit, "qt", 4, 3.785411784 }, { literUit, "pt", 8, 3.785411784 }, { literUit, "cup", 16, 3.785411784 },
        { literUit, "floz", 128, 3.785411784 }, { literUit, "tbsp", 256, 3.785411784 },
        { literUit, "tsp", 768, 3.785411784 }, { literUit, "bbl", 1, 31 * 3.785411784 },
        { literUit, "igal", 1, 4.54609 }, { literUit, "iqt", 4, 4.54609 }, { literUit, "ipt", 8, 4.54609 },
        { literUit, "ifloz", 160, 4.54609 }, { literUit, "ibbl", 1, 36 * 4.54609 },
        { celsiusUit, "C", 19.5, 19.5 }, { celsiusUit, "F", 212, 100 }, { celsiusUit, "F", 32, 0 },
        { sgUit, "sg", 1.048, 1.048 }, { sgUit, "sg", 1048, 1.048 },
    };
    // The tolerance is relative (1e-12 × value) above 1 and absolute below it, so 0.0015 kg is not
    // held to an impossibly small margin.
    for (const Geval& g : gevallen)
        EXPECT_NEAR(g.omrekening(g.waarde, g.eenheid), g.verwacht, 1e-12 * std::max(1.0, g.verwacht)) << g.eenheid;
    // 12 °P is 1.0484 by the usual tables; Brix is sucrose percent too.
    EXPECT_NEAR(sgUit(12, "plato"), 1.0484, 0.0002);
    EXPECT_EQ(sgUit(12, "brix"), sgUit(12, "plato"));
    // Unknown units throw. "L" is rejected although "l" is accepted, so unit codes are
    // case-sensitive here, and "K" is rejected as a temperature.
    EXPECT_THROW(kgUit(1, "stone"), Receptfout);
    EXPECT_THROW(literUit(1, "L"), Receptfout);
    EXPECT_THROW(celsiusUit(1, "K"), Receptfout);
}

// ---- The mapping

TEST(Afbeelding, GistDieHetModelNietHaaltBlijftStandaard)
{
    // So much protein that even all malt sugar fermentable leaves the beer heavier.
    Uitwisselrecept r = leesRecepten(beerxml()).recepten.at(0);
    r.vergistbaren[0].eiwit = 0.6;
    // A yeast with 99 % apparent attenuation, which the high-protein wort cannot reach.
    r.gisten.push_back({ "Supergist", 0.99 });
    const Receptafbeelding a = beeldAf(r);
    // When the attenuation cannot be fitted, vgb stays at the standard basis value.
    EXPECT_EQ(a.basis.constanten.vgb, standaardReceptbasis().constanten.vgb);
    EXPECT_TRUE(bevat(a.waarschuwingen, "vergistingsgraad 99.0 % is met dit model niet te halen (vergistbare deel zou 1."));
    // The yeast that could not be used is reported as not carried over.
    EXPECT_TRUE(bevat(a.nietOvergenomen, "Supergist"));
}

TEST(Afbeelding, AlleenSuikerEnAlleenExtract)
{
    // A mead: honey only; no malt, so no attenuation to fit.
    Uitwisselrecept mede = leesRecepten(beerxml("<BATCH_SIZE>10</BATCH_SIZE>",
        "<FERMENTABLE><NAME>Honing</NAME><TYPE>Sugar</TYPE><AMOUNT>3</AMOUNT><YIELD>80</YIELD></FERMENTABLE>",
        "")).recepten.at(0);
    mede.gisten.push_back({ "Wijngist", 0.9 });
    const Receptafbeelding a = beeldAf(mede);
    EXPECT_EQ(a.basis.recept.moutgewicht, 0);
    // 3 kg × 0.80 yield is 2.4 kg of extract, or 2400 g, times 0.98 gives 2352 g, with no
    // efficiency applied to sugar.
    EXPECT_NEAR(a.basis.recept.extrasuiker, 3 * 0.8 * 1000 * 0.98, 1e-9);
    // Without malt there is no attenuation to fit, so the wine yeast goes into the
    // not-carried-over list.
    EXPECT_TRUE(bevat(a.nietOvergenomen, "Wijngist"));

    const Receptafbeelding extract = beeldAf(leesRecepten(beerxml("<BATCH_SIZE>20</BATCH_SIZE>",
        "<FERMENTABLE><NAME>DME</NAME><TYPE>Dry Extract</TYPE><AMOUNT>3</AMOUNT><YIELD>95</YIELD></FERMENTABLE>"))
                                                 .recepten.at(0));
    // An extract-only recipe gets msrend 1, and the stated 75 % efficiency is listed as not used.
    EXPECT_EQ(extract.basis.constanten.msrend, 1);
    EXPECT_TRUE(bevat(extract.nietOvergenomen, "rendement 75.0 %: extract telt voor 100 %"));
}

TEST(Afbeelding, Datums)
{
    struct Geval {
        const char* tekst;
        int jaar, maand, dag; // 0: not read
    };
    // A zero year means no date may be read. 13/3 and 3/13 are unambiguous because 13 cannot be a
    // month, and 3/3 reads the same either way, but 3/1 could be January or March. 31-02 does not
    // exist, while 29-02-2028 falls in a leap year. Month names are accepted in English and Dutch.
    const Geval gevallen[] = {
        { "2026-03-01", 2026, 3, 1 }, { "2026-03-01T14:15:00", 2026, 3, 1 }, { "2026/3/1", 2026, 3, 1 },
        { "01-03-2026", 2026, 3, 1 }, { "1.3.2026", 2026, 3, 1 }, { "13/3/2026", 2026, 3, 13 },
        { "3/13/2026", 2026, 3, 13 }, { "3/3/2026", 2026, 3, 3 }, { "3/1/2026", 0, 0, 0 },
        { "14 Mar 2026", 2026, 3, 14 }, { "March 14, 2026", 2026, 3, 14 }, { "14 maart 2026", 2026, 3, 14 },
        { "1 mei 2026", 2026, 5, 1 }, { "31-02-2026", 0, 0, 0 }, { "29-02-2028", 2028, 2, 29 },
        { "vorige week", 0, 0, 0 }, { "", 0, 0, 0 }, { "2026", 0, 0, 0 },
    };
    for (const Geval& g : gevallen) {
        const std::optional<Datum> d = leesReceptdatum(g.tekst);
        if (g.jaar == 0) {
            EXPECT_FALSE(d) << g.tekst;
            continue;
        }
        ASSERT_TRUE(d) << g.tekst;
        EXPECT_EQ(d->jaar, g.jaar) << g.tekst;
        EXPECT_EQ(d->maand, g.maand) << g.tekst;
        EXPECT_EQ(d->dag, g.dag) << g.tekst;
    }
}

// A name and notes longer than a batch keeps are cut between characters, and
// the preview says so.
TEST(Afbeelding, LangeNaamEnNotitiesIngekort)
{
    Uitwisselrecept r = leesRecepten(beerxml()).recepten.at(0);
    // 150 ASCII letters plus 100 'é' make 250 characters but 350 bytes. Keeping 200 characters
    // leaves 50 'é', which shows the count is in characters.
    r.naam = std::string(150, 'a') + herhaald("é", 100);
    // One character over the limit, and the last euro sign is three bytes. The cut keeps the first
    // euro whole and drops the second.
    r.notities = std::string(meesteNotitietekens - 1, 'n') + "€€";
    const Receptafbeelding a = beeldAf(r);
    EXPECT_EQ(a.naam, std::string(150, 'a') + herhaald("é", 50));
    EXPECT_EQ(a.notities, std::string(meesteNotitietekens - 1, 'n') + "€");
    // The number of assumptions is printed on failure, to show what was recorded instead.
    EXPECT_TRUE(bevat(a.aannames, "de naam heeft 250 tekens: ingekort tot de eerste 200")) << a.aannames.size();
    EXPECT_TRUE(bevat(a.aannames, "de notities hebben 100 001 tekens: ingekort tot de eerste 100 000"));
    r.naam = "Kort";
    // A text exactly at the limit is kept unchanged. It is all ASCII, so the byte size equals the
    // character count.
    r.notities = std::string(meesteNotitietekens, 'n');
    EXPECT_EQ(beeldAf(r).notities.size(), meesteNotitietekens);
}

// ---- Round trip

struct Batch {
    const char* naam;
    TRecept recept;
    TBrouwconstanten constanten;
    // 0 means no volume is given. The round trip then expects the model's own volume_nb back.
    double volume;
};

// Starts from the standard basis and lets the given function change the recipe, constants and
// volume. The captureless lambdas below convert to this pointer type.
Batch batch(const char* naam, void (*wijzig)(TRecept&, TBrouwconstanten&, double&))
{
    const Receptbasis b = standaardReceptbasis();
    Batch x { naam, b.recept, b.constanten, 0 };
    wijzig(x.recept, x.constanten, x.volume);
    return x;
}

class Rondgang : public testing::TestWithParam<Batch> { };

TEST_P(Rondgang, ZelfdeVeldenEnDichtheden)
{
    const Batch& x = GetParam();
    // The same glycerol factor is used for the reference calculation and for the export, so the
    // exported gravities can match the model exactly.
    const double glycerol = standaardReceptbasis().glycerolfactorGisting;
    const TBrouwresultaat u = BerekenBrouwproces(x.recept, x.constanten, glycerol);
    // The brace list gives the name, the date, the volume and two-line notes, to check that line
    // breaks survive both formats.
    const Uitwisselrecept uit = receptUitBatch(x.recept, x.constanten, glycerol,
                                               { "Rondje", Datum { 2026, 4, 5 }, x.volume, "Notitie\nmet twee regels" });
    // The exported gravities are the model's; the usual points formula on the
    // exported ingredients gives the OG within a point.
    EXPECT_DOUBLE_EQ(*uit.og, u.beginSG / 1000);
    EXPECT_DOUBLE_EQ(*uit.fg, u.SG_gisting / 1000);
    // A point is 0.001. The written ingredients, put through the usual formula, must land this
    // close to the model OG.
    EXPECT_NEAR(gebruikelijkeOG(uit), *uit.og, 0.001);
    EXPECT_DOUBLE_EQ(*uit.alcohol, alcoholVoorBottelen(u));

    for (const std::string& tekst : { schrijfBeerXml(uit), schrijfBeerJson(uit) }) {
        const Receptbestand b = leesRecepten(tekst);
        ASSERT_EQ(b.recepten.size(), 1u);
        const Receptafbeelding a = beeldAf(b.recepten[0]);
        const TRecept& R = a.basis.recept;
        const TBrouwconstanten& C = a.basis.constanten;
        // The format name labels each failure, so it is clear whether BeerXML or BeerJSON lost
        // precision.
        const std::string wat = formaatNaam(b.formaat);
        // The windows show 4 decimals; the round trip holds far below them.
        EXPECT_NEAR(R.moutgewicht, x.recept.moutgewicht, 1e-9) << wat;
        EXPECT_NEAR(R.extrasuiker, x.recept.extrasuiker, 1e-9) << wat;
        // Priming sugar and the next two constants get looser bounds than the malt weights; the
        // expectations only require that much precision of them.
        EXPECT_NEAR(R.bottelsuiker, x.recept.bottelsuiker, 1e-6) << wat;
        EXPECT_NEAR(R.tempeindgisting, x.recept.tempeindgisting, 1e-12) << wat;
        EXPECT_NEAR(C.extraheerbaar, x.constanten.extraheerbaar, 1e-7) << wat;
        EXPECT_NEAR(C.msrend, x.constanten.msrend, 1e-12) << wat;
        EXPECT_NEAR(C.vgb, x.constanten.vgb, 1e-7) << wat;
        EXPECT_NEAR(C.eiwitfactorwort, x.constanten.eiwitfactorwort, 1e-12) << wat;
        EXPECT_NEAR(a.modelOG, *uit.og, 1e-9) << wat;
        EXPECT_NEAR(a.modelFG, *uit.fg, 1e-9) << wat;
        EXPECT_EQ(a.naam, "Rondje") << wat;
        EXPECT_EQ(a.notities, "Notitie\nmet twee regels") << wat;
        ASSERT_TRUE(a.datum) << wat;
        EXPECT_EQ(a.datum->dag, 5) << wat;
        // With no volume given, the model's volume_nb is what comes back.
        if (x.volume > 0)
            EXPECT_NEAR(a.volume, x.volume, 1e-9) << wat;
        else
            EXPECT_NEAR(a.volume, u.volume_nb, 1e-9) << wat;
    }
}

// "standaard" is unchanged, "zwaar" moves every exported field, and "licht" drops priming sugar
// and uses a 1000 l volume.
INSTANTIATE_TEST_SUITE_P(Batches, Rondgang,
    testing::Values(batch("standaard", [](TRecept&, TBrouwconstanten&, double&) { }),
        batch("zwaar", [](TRecept& R, TBrouwconstanten& C, double& v) {
            R.moutgewicht = 3100;
            R.extrasuiker = 420;
            R.bottelsuiker = 95;
            R.tempeindgisting = 12.5;
            C.extraheerbaar = 0.78;
            C.msrend = 0.72;
            C.vgb = 0.71;
            C.eiwitfactorwort = 0.042;
            v = 23.5;
        }),
        batch("licht", [](TRecept& R, TBrouwconstanten& C, double& v) {
            R.moutgewicht = 900;
            R.bottelsuiker = 0;
            C.vgb = 0.55;
            v = 1000;
        })),
    [](const testing::TestParamInfo<Batch>& i) { return std::string(i.param.naam); });

// The BeerJSON this program writes is valid against the schema of v1.0.2, with
// every reference resolved from the vendored files.
TEST(BeerJson, ExportVoldoetAanHetSchema)
{
    const Receptbasis b = standaardReceptbasis();
    TRecept R = b.recept;
    // A sugar addition makes the export contain a sugar fermentable as well as malt.
    R.extrasuiker = 300;
    const std::string tekst
        = schrijfBeerJson(receptUitBatch(R, b.constanten, b.glycerolfactorGisting, { "Schema", Datum { 2026, 1, 2 }, 20, "n" }));
    // The process id keeps the directories of concurrent test runs apart.
    const std::filesystem::path map = std::filesystem::temp_directory_path() / ("brouwlab-beerjson-" + std::to_string(getpid()));
    std::filesystem::create_directories(map);
    const std::filesystem::path bestand = map / "export.json";
    std::ofstream(bestand) << tekst;
    // The interpreter runs the validation script with the schema directory and two files: the
    // export and the shipped US-unit sample.
    const std::string opdracht = std::string(BROUWLAB_PYTHON) + " " + VALIDEER + " " + SCHEMA_MAP + " " + bestand.string()
        + " " + RECEPTEN_MAP + "/stout-us.json";
    // A nonzero status, from the script or from the shell, fails the check below.
    const int status = std::system(opdracht.c_str());
    // The directory is removed before the expectation, so it is cleaned up whether or not
    // validation passed.
    std::filesystem::remove_all(map);
    EXPECT_EQ(status, 0) << tekst;
}

// ---- Bad files: one Dutch reason each

struct Slechtbestand {
    const char* naam;
    // A std::string, because several contents are built by the helpers at run time.
    std::string inhoud;
    // Only a fragment of the message has to appear, so the rest of the wording may change.
    const char* reden;
};

class SlechteBestanden : public testing::TestWithParam<Slechtbestand> { };

TEST_P(SlechteBestanden, EenDuidelijkeReden)
{
    const Slechtbestand& s = GetParam();
    // fout is called a second time only to print the whole message when the fragment is missing.
    EXPECT_NE(fout(s.inhoud).find(s.reden), std::string::npos) << fout(s.inhoud);
}

// n opening tokens, the middle, then n closing tokens, so diep("[", "]", 2) is "[[]]". The cases
// use 100000 levels against a limit of 32.
std::string diep(const char* open, const char* dicht, int n, const std::string& midden = "")
{
    std::string t;
    for (int i = 0; i < n; ++i)
        t += open;
    t += midden;
    for (int i = 0; i < n; ++i)
        t += dicht;
    return t;
}

// Each entity expands to ten of the one before it, so &lol9; would become 10 000 copies of "lol".
// The reader refuses documents that declare their own entities.
const std::string entiteitenbom = R"(<?xml version="1.0"?>
<!DOCTYPE lolz [
 <!ENTITY lol "lol">
 <!ENTITY lol1 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">
 <!ENTITY lol2 "&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;">
 <!ENTITY lol3 "&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;">
 <!ENTITY lol9 "&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;">
]>
<RECIPES><RECIPE><NAME>&lol9;</NAME><BATCH_SIZE>20</BATCH_SIZE><FERMENTABLES><FERMENTABLE><NAME>P</NAME>
<TYPE>Grain</TYPE><AMOUNT>5</AMOUNT><YIELD>80</YIELD></FERMENTABLE></FERMENTABLES></RECIPE></RECIPES>)";

// Each case pairs a content with the fragment its refusal must contain. 30 kg in 20 l is 1.5 kg
// per litre, above the 1 kg limit. The tags case holds meesteXmlTags + 2 '<' characters, and the
// values case holds more than meesteJsonWaarden values, so both pass their limits. A version of
// 3.0 is reported as 3, and 1e999 overflows a double.
INSTANTIATE_TEST_SUITE_P(Gevallen, SlechteBestanden,
    testing::Values(Slechtbestand { "leeg", "  \n", "het bestand is leeg" },
        Slechtbestand { "geenvanbeide", "NAME;BATCH_SIZE\nIPA;20\n", "geen BeerXML- en geen BeerJSON-bestand" },
        Slechtbestand { "ander_xml", "<html><body>recept</body></html>", "XML, maar geen BeerXML-recept" },
        Slechtbestand { "ander_json", "{\"recipes\": []}", "geen BeerJSON" },
        Slechtbestand { "kapot_xml", "<RECIPES><RECIPE></RECIPES>", "geen geldige XML" },
        Slechtbestand { "kapot_json", "{\"beerjson\": {\"version\": 2.06,", "geen geldige JSON" },
        Slechtbestand { "geen_recept", "<RECIPES></RECIPES>", "bevat geen recept" },
        Slechtbestand { "geen_vergistbaar", beerxml("<BATCH_SIZE>20</BATCH_SIZE>", ""), "geen vergistbare" },
        Slechtbestand { "alleen_lactose",
            beerxml("<BATCH_SIZE>20</BATCH_SIZE>",
                "<FERMENTABLE><NAME>Lactose</NAME><TYPE>Sugar</TYPE><AMOUNT>1</AMOUNT><YIELD>76</YIELD></FERMENTABLE>"),
            "geen mout, extract of suiker" },
        Slechtbestand { "geen_batch", beerxml(""), "BATCH_SIZE (batchgrootte) ontbreekt" },
        Slechtbestand { "batch_nul", beerxml("<BATCH_SIZE>0</BATCH_SIZE>"), "batchgrootte 0.00 l" },
        Slechtbestand { "batch_tekst", beerxml("<BATCH_SIZE>twintig</BATCH_SIZE>"), "\"twintig\" is geen getal" },
        Slechtbestand { "tienduizend_kg",
            beerxml("<BATCH_SIZE>20</BATCH_SIZE>",
                "<FERMENTABLE><NAME>Pils</NAME><TYPE>Grain</TYPE><AMOUNT>10000</AMOUNT><YIELD>80</YIELD></FERMENTABLE>"),
            "\"Pils\" is 10000 kg, meer dan 5000 kg" },
        Slechtbestand { "te_veel_per_liter",
            beerxml("<BATCH_SIZE>20</BATCH_SIZE>",
                "<FERMENTABLE><NAME>Pils</NAME><TYPE>Grain</TYPE><AMOUNT>30</AMOUNT><YIELD>80</YIELD></FERMENTABLE>"),
            "meer dan 1 kg per liter" },
        Slechtbestand { "negatief",
            beerxml("<BATCH_SIZE>20</BATCH_SIZE>",
                "<FERMENTABLE><NAME>Pils</NAME><TYPE>Grain</TYPE><AMOUNT>-2</AMOUNT><YIELD>80</YIELD></FERMENTABLE>"),
            "\"Pils\" is negatief" },
        Slechtbestand { "opbrengst_boven_100",
            beerxml("<BATCH_SIZE>20</BATCH_SIZE>",
                "<FERMENTABLE><NAME>Pils</NAME><TYPE>Grain</TYPE><AMOUNT>5</AMOUNT><YIELD>120</YIELD></FERMENTABLE>"),
            "opbrengst van \"Pils\" is 120.0 %" },
        Slechtbestand { "rendement", beerxml("<BATCH_SIZE>20</BATCH_SIZE>",
            "<FERMENTABLE><NAME>P</NAME><TYPE>Grain</TYPE><AMOUNT>5</AMOUNT><YIELD>80</YIELD></FERMENTABLE>",
            "<EFFICIENCY>150</EFFICIENCY>"), "rendement 150.0 %" },
        Slechtbestand { "koolzuur", beerxml("<BATCH_SIZE>20</BATCH_SIZE>",
            "<FERMENTABLE><NAME>P</NAME><TYPE>Grain</TYPE><AMOUNT>5</AMOUNT><YIELD>80</YIELD></FERMENTABLE>",
            "<CARBONATION>9</CARBONATION>"), "CO2-gehalte 9.00 volumes" },
        Slechtbestand { "entiteitenbom", entiteitenbom, "eigen entiteiten" },
        Slechtbestand { "dtd_sectie", "<!DOCTYPE x [<![INCLUDE[<!ELEMENT a ANY>]]>]><RECIPES/>",
            "voorwaardelijke sectie" },
        Slechtbestand { "diep_xml", diep("<a>", "</a>", 100000), "dieper genest dan 32" },
        Slechtbestand { "diep_json", "{\"beerjson\": " + diep("[", "]", 100000) + "}", "dieper genest dan 32" },
        // Every '<' counts; nothing of such a file is parsed.
        Slechtbestand { "te_veel_tags", "<RECIPES>" + herhaald("<a/>", meesteXmlTags) + "</RECIPES>",
            "meer dan 1 000 000 tags" },
        Slechtbestand { "te_veel_waarden",
            "{\"beerjson\": {\"version\": 2.06, \"x\": [" + herhaald("0,", meesteJsonWaarden) + "0]}}",
            "meer dan 1 000 000 waarden" },
        Slechtbestand { "onbekende_versie", beerjson("3.0"), "BeerJSON-versie 3 wordt niet gelezen" },
        Slechtbestand { "versie_ontbreekt", "{\"beerjson\": {\"recipes\": []}}", "beerjson.version ontbreekt" },
        Slechtbestand { "dubbele_sleutel", "{\"beerjson\": {\"version\": 1, \"version\": 2}}", "twee keer" },
        Slechtbestand { "onbekende_eenheid", beerjson("2.06", "{\"unit\": \"emmers\", \"value\": 2}"),
            "batch_size: onbekende eenheid \"emmers\"" },
        Slechtbestand { "batch_als_tekst", beerjson("2.06", "{\"unit\": \"l\", \"value\": \"20\"}"),
            "batch_size.value is geen getal" },
        Slechtbestand { "getal_te_groot", beerjson("2.06", "{\"unit\": \"l\", \"value\": 1e999}"), "buiten het bereik" },
        Slechtbestand { "json_batch_nul", beerjson("2.06", "{\"unit\": \"l\", \"value\": 0}"), "batchgrootte 0.00 l" }),
    [](const testing::TestParamInfo<Slechtbestand>& i) { return std::string(i.param.naam); });

TEST(SlechteBestanden, MoutZonderExtract)
{
    // An adjunct with 0 % yield gives no extract. Reading succeeds, and only the mapping refuses
    // it.
    const Uitwisselrecept r = leesRecepten(beerxml("<BATCH_SIZE>20</BATCH_SIZE>",
        "<FERMENTABLE><NAME>Rijstkaf</NAME><TYPE>Adjunct</TYPE><AMOUNT>0.5</AMOUNT><YIELD>0</YIELD></FERMENTABLE>"))
                                  .recepten.at(0);
    EXPECT_THROW(beeldAf(r), Receptfout);
}

TEST(SlechteBestanden, TweedeReceptWordtGenoemd)
{
    const std::string tekst = "<RECIPES><RECIPE><NAME>Goed</NAME><BATCH_SIZE>20</BATCH_SIZE><FERMENTABLES><FERMENTABLE>"
                              "<NAME>P</NAME><TYPE>Grain</TYPE><AMOUNT>5</AMOUNT><YIELD>80</YIELD></FERMENTABLE>"
                              "</FERMENTABLES></RECIPE><RECIPE><NAME>Fout</NAME><FERMENTABLES/></RECIPE></RECIPES>";
    // The bad recipe is numbered from 1 and named. A later bad recipe refuses the whole file, even
    // though the first one was valid.
    EXPECT_EQ(fout(tekst), "recept 2 (\"Fout\"): BATCH_SIZE (batchgrootte) ontbreekt");
}

// A file above the limit is refused before it is read; the file is sparse, so
// the test writes next to nothing.
TEST(SlechteBestanden, HonderdMegabyte)
{
    const std::filesystem::path pad
        = std::filesystem::temp_directory_path() / ("brouwlab-groot-" + std::to_string(getpid()) + ".xml");
    {
        // The inner scope closes the stream, so the tag is written before the file is resized.
        std::ofstream(pad) << "<RECIPES>";
    }
    // Growing to 100 MiB with resize_file leaves a hole, so no data is written. The size is above
    // the 64 MB limit.
    std::filesystem::resize_file(pad, 100 * 1024 * 1024);
    try {
        leesReceptbestand(pad.string());
        // Reached only if no exception was thrown.
        ADD_FAILURE() << "read";
    } catch (const Receptfout& f) {
        EXPECT_STREQ(f.what(), "het bestand is te groot: groter dan 64 MB");
    }
    std::filesystem::remove(pad);
    // The file has just been removed, so opening it must now throw.
    EXPECT_THROW(leesReceptbestand(pad.string()), Receptfout);
    // A directory given as a path must also throw.
    EXPECT_THROW(leesReceptbestand(std::filesystem::temp_directory_path().string()), Receptfout);
}
