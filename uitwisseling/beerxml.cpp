/*
 * Reads BeerXML documents into Uitwisselrecept values and writes one recipe back as BeerXML.
 * Reading runs in a fixed order: alsUtf8 brings the bytes to UTF-8, weigerDtd and a count of '<'
 * refuse dangerous or oversized input, pugixml parses the text in place, the Diepte walker refuses
 * deep nesting, and leesRecept then reads each <RECIPE>. Element names are matched without regard
 * to case through isNaam, which kind, kinderen and tekst share. Lezer turns element text into
 * numbers and puts the owning ingredient's name into each Receptfout message. Writing builds a
 * pugixml tree with zet and element, filling the elements BeerXML requires with fixed values where
 * the model has none.
 */
#include "beerxml.h"

#include "getaltekst.h"
#include "tekstcodering.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <sstream>

namespace {

// BeerXML gives masses in kilograms; the texts of unmodelled ingredients show grams.
constexpr double gramPerKg = 1000;

// [[noreturn]] lets callers such as Lezer::nodig dereference an optional right after a failed
// check.
[[noreturn]] void fout(const std::string& reden) { throw Receptfout(reden); }

// ---- text to UTF-8

// The value of the declaration's encoding, in lower case; empty when none.
std::string verklaardeCodering(std::string_view t)
{
    // Only a text that begins exactly with "<?xml" has a declaration; a UTF-8 byte order mark has
    // already been removed at that point.
    if (t.substr(0, 5) != "<?xml")
        return {};
    // If there is no "?>", find gives npos and the whole text is searched. Example: <?xml
    // version="1.0" encoding='ISO-8859-1'?> gives "iso-8859-1".
    const std::string verklaring = kleineLetters(t.substr(0, t.find("?>")));
    const std::size_t e = verklaring.find("encoding");
    if (e == std::string::npos)
        return {};
    // Either quote may open the value, and the value ends at the next occurrence of that same
    // quote character.
    const std::size_t open = verklaring.find_first_of("\"'", e);
    if (open == std::string::npos)
        return {};
    const std::size_t dicht = verklaring.find(verklaring[open], open + 1);
    if (dicht == std::string::npos)
        return {};
    return verklaring.substr(open + 1, dicht - open - 1);
}

std::string alsUtf8(std::string_view t)
{
    // UTF-16 is recognised only by its byte order mark. The mark is dropped, and whether the bytes
    // come in FE FF order is passed on.
    if (t.size() >= 2 && (t.substr(0, 2) == "\xFF\xFE" || t.substr(0, 2) == "\xFE\xFF"))
        return utf16NaarUtf8(t.substr(2), t[0] == '\xFE');
    // Removing the mark lets verklaardeCodering see "<?xml" at the very start.
    if (t.substr(0, 3) == "\xEF\xBB\xBF")
        t.remove_prefix(3);
    const std::string codering = verklaardeCodering(t);
    // Any declared name containing 8859, 1252 or latin counts as single-byte. For example,
    // "iso-8859-15" and "windows-1252" are both decoded as Windows-1252.
    const bool enkelByte = codering.find("8859") != std::string::npos || codering.find("1252") != std::string::npos
        || codering.find("latin") != std::string::npos;
    // Declared UTF-8 (or nothing) but not UTF-8: an old Windows program's bytes.
    if (enkelByte || !isUtf8(t))
        return windows1252NaarUtf8(t);
    return std::string(t);
}

// Only a document type definition declares entities or has conditional
// sections; both are refused before the parser sees them.
void weigerDtd(std::string_view t)
{
    // This is a plain, case-sensitive substring search, so "<!ENTITY" anywhere in the text refuses
    // the file.
    if (t.find("<!ENTITY") != std::string_view::npos)
        fout("het XML-bestand declareert eigen entiteiten (<!ENTITY>); zulke bestanden worden niet gelezen, want ze "
             "kunnen tot een enorme tekst uitdijen");
    // Each "<![" that does not start a CDATA section counts as a conditional section. The search
    // resumes three bytes past each match.
    for (std::size_t i = t.find("<!["); i != std::string_view::npos; i = t.find("<![", i + 3))
        if (t.substr(i, 9) != "<![CDATA[")
            fout("het XML-bestand heeft een voorwaardelijke sectie (<![ … ]]>) van een DTD; die wordt niet gelezen");
}

// Turns pugixml's parse status into the Dutch phrase used in the "geen geldige XML" message. Any
// status not listed gives "onleesbaar".
const char* parseerfout(pugi::xml_parse_status s)
{
    switch (s) {
    case pugi::status_out_of_memory:
        return "te weinig geheugen";
    case pugi::status_unrecognized_tag:
        return "onbekende soort tag";
    case pugi::status_bad_pi:
        return "ongeldige XML-verklaring of verwerkingsinstructie";
    case pugi::status_bad_comment:
        return "ongeldig commentaar";
    case pugi::status_bad_cdata:
        return "ongeldige CDATA-sectie";
    case pugi::status_bad_doctype:
        return "ongeldige documenttype-verklaring";
    case pugi::status_bad_pcdata:
        return "ongeldige tekst";
    case pugi::status_bad_start_element:
        return "ongeldige begintag";
    case pugi::status_bad_attribute:
        return "ongeldig attribuut";
    case pugi::status_bad_end_element:
        return "ongeldige eindtag";
    case pugi::status_end_element_mismatch:
        return "een eindtag past niet bij zijn begintag, of een tag wordt niet gesloten";
    case pugi::status_no_document_element:
        return "geen enkel element";
    default:
        return "onleesbaar";
    }
}

// pugixml calls for_each for every node, and depth() is 0 for children of the traversed node, so
// depth() + 1 is the node's level. With a limit of 32, level 33 stops the walk, because returning
// false ends traversal.
class Diepte : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node&) override
    {
        if (depth() + 1 > meesteXmlDiepte) {
            teDiep = true;
            return false;
        }
        return true;
    }
    // Read by leesBeerXml after traverse returns.
    bool teDiep = false;
};

// ---- reading

bool isNaam(const pugi::xml_node& n, const char* naam)
{
    // Only element nodes can match; text, comments and a null node never do.
    return n.type() == pugi::node_element && kleineLetters(n.name()) == kleineLetters(naam);
}

// Returns the first match, or a null node. A null parent has no children, so chains like
// kind(kind(n, "MASH"), "MASH_STEPS") are empty rather than failing.
pugi::xml_node kind(const pugi::xml_node& ouder, const char* naam)
{
    for (pugi::xml_node n : ouder.children())
        if (isNaam(n, naam))
            return n;
    return {};
}

// All matches in document order; empty for a null parent.
std::vector<pugi::xml_node> kinderen(const pugi::xml_node& ouder, const char* naam)
{
    std::vector<pugi::xml_node> uit;
    for (pugi::xml_node n : ouder.children())
        if (isNaam(n, naam))
            uit.push_back(n);
    return uit;
}

std::string zonderRand(std::string s)
{
    const char* rand = " \t\r\n";
    const std::size_t begin = s.find_first_not_of(rand);
    if (begin == std::string::npos)
        return {};
    // find_last_not_of cannot be npos here, because begin found a non-blank character.
    return s.substr(begin, s.find_last_not_of(rand) - begin + 1);
}

// The text of a child element, entities replaced, without blanks around it.
std::string tekst(const pugi::xml_node& ouder, const char* naam)
{
    const pugi::xml_node n = kind(ouder, naam);
    std::string t;
    // Only text and CDATA directly under the element are joined, so text of nested elements is
    // left out. A missing element gives an empty string.
    for (pugi::xml_node d : n.children())
        if (d.type() == pugi::node_pcdata || d.type() == pugi::node_cdata)
            t += d.value();
    return zonderRand(vervangHtmlEntiteiten(t));
}

class Lezer {
public:
    explicit Lezer(std::string waar) : waar_(std::move(waar)) { }

    // A missing element or blank text gives nullopt; text that does not parse as a number throws.
    // For example, <AMOUNT>abc</AMOUNT> under "Pilsmout" names both the tag and the malt.
    std::optional<double> getal(const pugi::xml_node& ouder, const char* naam) const
    {
        if (!kind(ouder, naam))
            return std::nullopt;
        const std::string t = tekst(ouder, naam);
        if (t.empty())
            return std::nullopt;
        const std::optional<double> x = leesReceptgetal(t);
        if (!x)
            fout(std::string(naam) + " \"" + t + "\"" + waar_ + " is geen getal");
        return x;
    }
    // This is for values a recipe cannot do without: absent or blank text throws "… ontbreekt",
    // with wat naming the quantity.
    double nodig(const pugi::xml_node& ouder, const char* naam, const char* wat) const
    {
        const std::optional<double> x = getal(ouder, naam);
        if (!x)
            fout(std::string(naam) + " (" + wat + ") ontbreekt" + waar_);
        return *x;
    }
    // Only "true", "1" or "yes" in any case count as true; an empty or missing element is false.
    static bool waar(const pugi::xml_node& ouder, const char* naam)
    {
        const std::string t = kleineLetters(tekst(ouder, naam));
        return t == "true" || t == "1" || t == "yes";
    }
    const std::string& waarTekst() const { return waar_; }

private:
    std::string waar_; // " bij \"Pilsmout\"": where a value belongs, for a message
};

std::string naamVan(const pugi::xml_node& n, const char* standaard)
{
    std::string naam = tekst(n, "NAME");
    return naam.empty() ? standaard : naam;
}

Vergistbaar leesVergistbaar(const pugi::xml_node& n)
{
    Vergistbaar v;
    v.naam = naamVan(n, "(naamloos)");
    v.soort = tekst(n, "TYPE");
    v.indeling = deelIn(v.soort, v.naam);
    const Lezer l(" bij \"" + v.naam + "\"");
    // Amount and yield are required only for fermentables that deelIn places outside Overig and
    // Onvergistbaar. For the others, a missing value becomes 0.
    const bool nodig = v.indeling != Vergistbaarsoort::Overig && v.indeling != Vergistbaarsoort::Onvergistbaar;
    if (nodig) {
        v.kg = l.nodig(n, "AMOUNT", "hoeveelheid");
        // Percentages become fractions: YIELD 80 gives 0.8.
        v.opbrengst = l.nodig(n, "YIELD", "opbrengst") / 100;
    } else {
        v.kg = l.getal(n, "AMOUNT").value_or(0);
        v.opbrengst = l.getal(n, "YIELD").value_or(0) / 100;
    }
    // Moisture and protein stay unset when absent, so the model can tell "not given" apart from
    // zero.
    if (const auto x = l.getal(n, "MOISTURE"))
        v.vocht = *x / 100;
    if (const auto x = l.getal(n, "PROTEIN"))
        v.eiwit = *x / 100;
    v.naKoken = Lezer::waar(n, "ADD_AFTER_BOIL");
    return v;
}

// Hops, miscellaneous ingredients, waters, mash steps, equipment and style are not modelled. Each
// becomes one line of text under a category, so the user can see what was not used. A number that
// does not parse still throws.
void leesNietGebruikt(const pugi::xml_node& recept, Uitwisselrecept& r)
{
    for (const pugi::xml_node& h : kinderen(kind(recept, "HOPS"), "HOP")) {
        const std::string naam = naamVan(h, "hop");
        const Lezer l(" bij hop \"" + naam + "\"");
        std::string t = naam;
        if (const auto kg = l.getal(h, "AMOUNT"))
            t += " " + hoeveelheidTekst(*kg * gramPerKg, 1, "g");
        if (const auto alfa = l.getal(h, "ALPHA"))
            t += " (" + hoeveelheidTekst(*alfa, 1, "% alfa") + ")";
        const std::string gebruik = tekst(h, "USE");
        if (!gebruik.empty())
            t += ", " + gebruik;
        if (const auto tijd = l.getal(h, "TIME"))
            t += " " + hoeveelheidTekst(*tijd, 0, "min");
        r.nietGebruikt.push_back({ "hop", t });
    }
    for (const pugi::xml_node& m : kinderen(kind(recept, "MISCS"), "MISC")) {
        const std::string naam = naamVan(m, "ingrediënt");
        const Lezer l(" bij \"" + naam + "\"");
        std::string t = naam;
        if (const auto x = l.getal(m, "AMOUNT"))
            t += Lezer::waar(m, "AMOUNT_IS_WEIGHT") ? " " + hoeveelheidTekst(*x * gramPerKg, 1, "g")
                                                   : " " + hoeveelheidTekst(*x * 1000, 0, "ml");
        const std::string gebruik = tekst(m, "USE");
        if (!gebruik.empty())
            t += ", " + gebruik;
        r.nietGebruikt.push_back({ "overig", t });
    }
    for (const pugi::xml_node& w : kinderen(kind(recept, "WATERS"), "WATER")) {
        const std::string naam = naamVan(w, "water");
        const Lezer l(" bij water \"" + naam + "\"");
        std::string t = naam;
        if (const auto x = l.getal(w, "AMOUNT"))
            t += " " + hoeveelheidTekst(*x, 1, "l");
        r.nietGebruikt.push_back({ "water", t });
    }
    const pugi::xml_node maisch = kind(recept, "MASH");
    for (const pugi::xml_node& s : kinderen(kind(maisch, "MASH_STEPS"), "MASH_STEP")) {
        const std::string naam = naamVan(s, "stap");
        const Lezer l(" bij maischstap \"" + naam + "\"");
        std::string t = naam;
        if (const auto x = l.getal(s, "STEP_TEMP"))
            t += " " + hoeveelheidTekst(*x, 1, "°C");
        if (const auto x = l.getal(s, "STEP_TIME"))
            t += ", " + hoeveelheidTekst(*x, 0, "min");
        r.nietGebruikt.push_back({ "maischstap", t });
    }
    if (const pugi::xml_node u = kind(recept, "EQUIPMENT"))
        r.nietGebruikt.push_back({ "uitrusting", naamVan(u, "(naamloos)") });
    if (const pugi::xml_node s = kind(recept, "STYLE"))
        r.nietGebruikt.push_back({ "stijl", naamVan(s, "(naamloos)") });
}

Uitwisselrecept leesRecept(const pugi::xml_node& n)
{
    Uitwisselrecept r;
    r.naam = tekst(n, "NAME");
    r.soort = tekst(n, "TYPE");
    r.brouwer = tekst(n, "BREWER");
    r.datum = tekst(n, "DATE");
    const Lezer l("");
    // BATCH_SIZE is the only value every recipe must have; without it, reading the recipe fails.
    r.batchLiter = l.nodig(n, "BATCH_SIZE", "batchgrootte");
    if (const auto e = l.getal(n, "EFFICIENCY"))
        r.rendement = *e / 100;
    const pugi::xml_node vergistbaren = kind(n, "FERMENTABLES");
    for (const pugi::xml_node& f : kinderen(vergistbaren, "FERMENTABLE"))
        r.vergistbaren.push_back(leesVergistbaar(f));
    for (const pugi::xml_node& g : kinderen(kind(n, "YEASTS"), "YEAST")) {
        Gist gist;
        gist.naam = naamVan(g, "gist");
        if (const auto a = Lezer(" bij gist \"" + gist.naam + "\"").getal(g, "ATTENUATION"))
            gist.vergistingsgraad = *a / 100;
        r.gisten.push_back(gist);
    }
    // The temperature of the last fermentation stage the recipe has.
    const std::optional<double> stadia = l.getal(n, "FERMENTATION_STAGES");
    const char* temperaturen[] = { "PRIMARY_TEMP", "SECONDARY_TEMP", "TERTIARY_TEMP" };
    // A stage's temperature counts when FERMENTATION_STAGES is absent or the stage's index is
    // below it, and the last one that counts wins. With stages 2 and all three temperatures,
    // SECONDARY_TEMP is used.
    for (int i = 0; i < 3; ++i)
        if (const auto t = l.getal(n, temperaturen[i]); t && (!stadia || i < *stadia))
            r.eindtemperatuur = t;
    r.co2Volumes = l.getal(n, "CARBONATION");
    r.geforceerd = Lezer::waar(n, "FORCED_CARBONATION");
    if (const auto og = l.getal(n, "OG"))
        r.og = alsSG(*og);
    if (const auto fg = l.getal(n, "FG"))
        r.fg = alsSG(*fg);
    std::string notities = tekst(n, "NOTES");
    const std::string proef = tekst(n, "TASTE_NOTES");
    if (!proef.empty())
        notities += (notities.empty() ? "" : "\n\n") + std::string("Proefnotities: ") + proef;
    r.notities = notities;
    // Runs last, so a missing batch size or a bad fermentable is reported before any problem in
    // these optional sections.
    leesNietGebruikt(n, r);
    return r;
}

// ---- writing

// As a brewer would type it: fixed point, no exponent, 0 for -0.
std::string getalTekst(double x) { return korteGetaltekst(x); }

pugi::xml_node element(pugi::xml_node ouder, const char* naam) { return ouder.append_child(naam); }

// Always appends a new child, so the order of zet calls is the element order in the output.
void zet(pugi::xml_node ouder, const char* naam, const std::string& waarde)
{
    ouder.append_child(naam).append_child(pugi::node_pcdata).set_value(waarde.c_str());
}

void zet(pugi::xml_node ouder, const char* naam, double waarde) { zet(ouder, naam, getalTekst(waarde)); }

// Fractions go back as percentages: opbrengst 0.8 gives YIELD 80. COLOR and ADD_AFTER_BOIL are
// written as fixed texts.
void schrijfVergistbaar(pugi::xml_node lijst, const Vergistbaar& v)
{
    pugi::xml_node f = element(lijst, "FERMENTABLE");
    zet(f, "NAME", v.naam);
    zet(f, "VERSION", "1");
    zet(f, "TYPE", v.soort);
    zet(f, "AMOUNT", v.kg);
    zet(f, "YIELD", v.opbrengst * 100);
    zet(f, "COLOR", "0");
    zet(f, "ADD_AFTER_BOIL", "FALSE");
    if (v.vocht)
        zet(f, "MOISTURE", *v.vocht * 100);
    if (v.eiwit)
        zet(f, "PROTEIN", *v.eiwit * 100);
}

} // namespace

std::vector<Uitwisselrecept> leesBeerXml(std::string_view inhoud)
{
    // Converting first means that weigerDtd, the tag count and the parser all see the same UTF-8
    // bytes.
    std::string t = alsUtf8(inhoud);
    weigerDtd(t);
    // Counted before anything is parsed.
    if (static_cast<std::size_t>(std::count(t.begin(), t.end(), '<')) > meesteXmlTags)
        fout("het XML-bestand heeft meer dan " + aantalMetSpaties(meesteXmlTags)
             + " tags; een recept heeft er een paar honderd");
    pugi::xml_document document;
    // The parse happens in place, so the nodes point into t's buffer; t must outlive document,
    // which it does as both are locals.
    const pugi::xml_parse_result gelezen
        = document.load_buffer_inplace(t.data(), t.size(), pugi::parse_default, pugi::encoding_utf8);
    // The reported offset counts bytes in the converted UTF-8 text, which can differ from offsets
    // in the original file.
    if (!gelezen)
        fout("geen geldige XML: " + std::string(parseerfout(gelezen.status)) + " (byte "
             + std::to_string(gelezen.offset) + ")");
    Diepte diepte;
    document.traverse(diepte);
    if (diepte.teDiep)
        fout("het XML-bestand is dieper genest dan " + std::to_string(meesteXmlDiepte) + " niveaus");

    const pugi::xml_node wortel = document.document_element();
    std::vector<pugi::xml_node> recepten;
    // The root may be named in any case. A <RECIPES> without any <RECIPE> reaches the "geen
    // recept" error.
    if (isNaam(wortel, "RECIPE"))
        recepten.push_back(wortel);
    else if (isNaam(wortel, "RECIPES"))
        recepten = kinderen(wortel, "RECIPE");
    else
        fout(std::string("XML, maar geen BeerXML-recept: het hoofdelement is <") + wortel.name()
             + ">, niet <RECIPES> of <RECIPE>");
    if (recepten.empty())
        fout("het BeerXML-bestand bevat geen recept (<RECIPE>)");
    std::vector<Uitwisselrecept> uit;
    for (std::size_t i = 0; i < recepten.size(); ++i) {
        // Reading stops at the first failing recipe. With several recipes, the message gets the
        // recipe's 1-based number and name; a lone recipe's error is rethrown unchanged.
        try {
            uit.push_back(leesRecept(recepten[i]));
        } catch (const Receptfout& f) {
            if (recepten.size() == 1)
                throw;
            const std::string naam = tekst(recepten[i], "NAME");
            fout("recept " + std::to_string(i + 1) + (naam.empty() ? "" : " (\"" + naam + "\")") + ": " + f.what());
        }
    }
    return uit;
}

std::string schrijfBeerXml(const Uitwisselrecept& r)
{
    pugi::xml_document document;
    pugi::xml_node verklaring = document.append_child(pugi::node_declaration);
    verklaring.append_attribute("version") = "1.0";
    verklaring.append_attribute("encoding") = "UTF-8";
    pugi::xml_node recept = element(element(document, "RECIPES"), "RECIPE");
    // An empty name becomes "Brouwsel"; an empty type or brewer is still written, as an empty
    // element.
    zet(recept, "NAME", r.naam.empty() ? std::string("Brouwsel") : r.naam);
    zet(recept, "VERSION", "1");
    zet(recept, "TYPE", r.soort);
    zet(recept, "BREWER", r.brouwer);
    if (!r.datum.empty())
        zet(recept, "DATE", r.datum);
    zet(recept, "BATCH_SIZE", r.batchLiter);
    // Without a boil volume, the batch size is used. The boil time is always written as 60.
    zet(recept, "BOIL_SIZE", r.kookLiter.value_or(r.batchLiter));
    zet(recept, "BOIL_TIME", "60");
    if (r.rendement)
        zet(recept, "EFFICIENCY", *r.rendement * 100);

    // BeerXML requires a style; the model has none.
    pugi::xml_node stijl = element(recept, "STYLE");
    zet(stijl, "NAME", "Onbekend");
    zet(stijl, "VERSION", "1");
    zet(stijl, "CATEGORY", "Onbekend");
    zet(stijl, "CATEGORY_NUMBER", "0");
    zet(stijl, "STYLE_LETTER", "");
    zet(stijl, "STYLE_GUIDE", "");
    zet(stijl, "TYPE", "Ale");
    // The style's minimum and maximum both equal the recipe's own gravity, or 1 when it is
    // unknown.
    const double og = r.og.value_or(1);
    const double fg = r.fg.value_or(1);
    zet(stijl, "OG_MIN", og);
    zet(stijl, "OG_MAX", og);
    zet(stijl, "FG_MIN", fg);
    zet(stijl, "FG_MAX", fg);
    for (const char* naam : { "IBU_MIN", "IBU_MAX", "COLOR_MIN", "COLOR_MAX" })
        zet(stijl, naam, "0");

    // Hops, miscellaneous ingredients and waters are written as empty lists, since the model holds
    // none.
    element(recept, "HOPS");
    pugi::xml_node vergistbaren = element(recept, "FERMENTABLES");
    for (const Vergistbaar& v : r.vergistbaren)
        schrijfVergistbaar(vergistbaren, v);
    element(recept, "MISCS");
    pugi::xml_node gisten = element(recept, "YEASTS");
    for (const Gist& g : r.gisten) {
        // Type, form and an amount of 0 are fixed; only the name and the optional attenuation (as
        // a percentage) come from the model.
        pugi::xml_node y = element(gisten, "YEAST");
        zet(y, "NAME", g.naam);
        zet(y, "VERSION", "1");
        zet(y, "TYPE", "Ale");
        zet(y, "FORM", "Dry");
        zet(y, "AMOUNT", "0");
        if (g.vergistingsgraad)
            zet(y, "ATTENUATION", *g.vergistingsgraad * 100);
    }
    element(recept, "WATERS");
    pugi::xml_node maisch = element(recept, "MASH");
    zet(maisch, "NAME", "Maischschema");
    zet(maisch, "VERSION", "1");
    zet(maisch, "GRAIN_TEMP", "20");
    // The mash schedule is written with no steps.
    element(maisch, "MASH_STEPS");

    if (!r.notities.empty())
        zet(recept, "NOTES", r.notities);
    if (r.og)
        zet(recept, "OG", *r.og);
    if (r.fg)
        zet(recept, "FG", *r.fg);
    // Only one temperature is stored, so it is written as a single primary stage. Reading this
    // back, index 0 is below 1, and eindtemperatuur returns.
    zet(recept, "FERMENTATION_STAGES", "1");
    if (r.eindtemperatuur)
        zet(recept, "PRIMARY_TEMP", *r.eindtemperatuur);
    // The carbonation elements appear only when CO₂ volumes are set. Sucrose with an equivalence
    // of 1 is always named as the priming sugar.
    if (r.co2Volumes) {
        zet(recept, "CARBONATION", *r.co2Volumes);
        zet(recept, "FORCED_CARBONATION", r.geforceerd ? "TRUE" : "FALSE");
        zet(recept, "PRIMING_SUGAR_NAME", "Sucrose");
        zet(recept, "PRIMING_SUGAR_EQUIV", "1");
        if (r.eindtemperatuur)
            zet(recept, "CARBONATION_TEMP", *r.eindtemperatuur);
    }
    // The display fields of BeerXML's appendix, for programs that show them.
    if (r.og)
        zet(recept, "EST_OG", getaltekst(*r.og, 1, 3) + " SG");
    if (r.fg)
        zet(recept, "EST_FG", getaltekst(*r.fg, 1, 3) + " SG");
    if (r.alcohol)
        zet(recept, "EST_ABV", getaltekst(*r.alcohol, 1, 1) + " %");

    std::ostringstream uit;
    // Indented by two spaces and encoded as UTF-8, matching the declaration written at the top.
    document.save(uit, "  ", pugi::format_default, pugi::encoding_utf8);
    return uit.str();
}
