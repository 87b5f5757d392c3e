#include "recept.h"

#include "argumenten.h"
#include "getaltekst.h"
#include "json.h"
#include "receptafbeelding.h"
#include "receptbestand.h"

#include <array>
#include <cstdio>

namespace {

std::string datumTekst(const Datum& d)
{
    std::array<char, 16> t {};
    std::snprintf(t.data(), t.size(), "%04d-%02d-%02d", d.jaar, d.maand, d.dag);
    return t.data();
}

// s padded with blanks to breedte characters (not bytes: "°C" is one wide).
std::string aangevuld(std::string s, std::size_t breedte)
{
    std::size_t tekens = 0;
    for (const char c : s)
        tekens += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (tekens < breedte)
        s.append(breedte - tekens, ' ');
    return s;
}

void lijst(JsonSchrijver& json, const char* naam, const std::vector<std::string>& regels)
{
    json.sleutel(naam);
    json.beginLijst();
    for (const std::string& r : regels)
        json.tekst(r);
    json.eindLijst();
}

std::string alsJson(const std::string& pad, const Receptbestand& b, std::size_t gekozen, const Receptafbeelding& a)
{
    JsonSchrijver json;
    json.beginObject();
    json.veld("bestand", pad);
    json.veld("formaat", formaatNaam(b.formaat));
    json.sleutel("recepten");
    json.beginLijst();
    for (const Uitwisselrecept& r : b.recepten)
        json.tekst(r.naam);
    json.eindLijst();
    json.veld("gekozen", static_cast<double>(gekozen + 1));
    json.veld("naam", a.naam);
    // The file's own gravities, where it gives them.
    json.sleutel("recept");
    json.beginObject();
    if (a.receptOG)
        json.veld("og", *a.receptOG);
    if (a.receptFG)
        json.veld("fg", *a.receptFG);
    json.eindObject();
    json.sleutel("model");
    json.beginObject();
    json.veld("og", a.modelOG);
    json.veld("fg", a.modelFG);
    json.veld("alcohol", a.modelAlcohol);
    json.eindObject();
    json.sleutel("toegewezen");
    json.beginObject();
    for (const Toewijzing& t : a.toewijzingen) {
        json.sleutel(t.veld);
        json.beginObject();
        json.veld("waarde", t.waarde);
        json.veld("eenheid", t.eenheid);
        json.veld("record", t.constante ? "brouwconstanten" : "recept");
        json.veld("herkomst", t.herkomst);
        json.eindObject();
    }
    json.eindObject();
    lijst(json, "nietOvergenomen", a.nietOvergenomen);
    lijst(json, "aannames", a.aannames);
    lijst(json, "waarschuwingen", a.waarschuwingen);
    json.sleutel("brouwsel");
    json.beginObject();
    json.veld("naam", a.naam);
    if (a.datum)
        json.veld("datum", datumTekst(*a.datum));
    else {
        json.sleutel("datum");
        json.leeg();
    }
    json.veld("volume", a.volume);
    json.veld("notities", a.notities);
    json.eindObject();
    json.eindObject();
    return json.klaar();
}

std::string alsTekst(const std::string& pad, const Receptbestand& b, std::size_t gekozen, const Receptafbeelding& a)
{
    std::string t = "Recept \"" + a.naam + "\" uit " + pad + " (" + formaatNaam(b.formaat) + ")";
    if (b.recepten.size() > 1)
        t += ", recept " + std::to_string(gekozen + 1) + " van " + std::to_string(b.recepten.size())
            + " (kies met --recept N)";
    t += "\n\n";
    const auto sg = [](const std::optional<double>& x) { return x ? getaltekst(*x, 5, 4) : std::string("     -"); };
    t += "          recept   model\n";
    t += "OG        " + sg(a.receptOG) + "  " + getaltekst(a.modelOG, 1, 4) + "\n";
    t += "FG        " + sg(a.receptFG) + "  " + getaltekst(a.modelFG, 1, 4) + "\n";
    t += "Alcohol            " + getaltekst(a.modelAlcohol, 1, 2) + " % vol voor het bottelen\n\n";
    t += "Overgenomen, per 10 l gekookt wort:\n";
    for (const Toewijzing& x : a.toewijzingen) {
        t += aangevuld("  " + x.veld, 20) + aangevuld(getaltekst(x.waarde, 10, x.decimalen) + " " + x.eenheid, 32)
            + "  " + x.herkomst + "\n";
    }
    const auto deel = [&](const char* kop, const std::vector<std::string>& regels) {
        if (regels.empty())
            return;
        t += std::string("\n") + kop + ":\n";
        for (const std::string& r : regels)
            t += "  " + r + "\n";
    };
    deel("Niet overgenomen", a.nietOvergenomen);
    deel("Aannames", a.aannames);
    deel("Waarschuwingen", a.waarschuwingen);
    t += "\nBrouwsel: naam \"" + a.naam + "\", datum " + (a.datum ? datumTekst(*a.datum) : std::string("-"))
        + ", volume " + getaltekst(a.volume, 1, 2) + " l bij het bottelen\n";
    return t;
}

} // namespace

std::string recept(std::span<const std::string_view> argumenten)
{
    if (argumenten.empty() || argumenten.front().starts_with("--"))
        throw Gebruiksfout("recept: geef een BeerXML- of BeerJSON-bestand");
    const std::string pad(argumenten.front());
    static const std::array<std::string, 1> opties { "recept" };
    const Argumenten args = leesArgumenten(argumenten.subspan(1), opties);

    const Receptbestand b = leesRecepten(leesReceptbestand(pad));
    std::size_t gekozen = 0;
    if (const auto n = args.tekst("recept")) {
        const double nummer = leesGetal("recept", *n, 1, static_cast<double>(b.recepten.size()));
        if (nummer != static_cast<double>(static_cast<std::size_t>(nummer)))
            throw Gebruiksfout("--recept: " + aanhalen(*n) + " is geen geheel getal");
        gekozen = static_cast<std::size_t>(nummer) - 1;
    }
    const Receptafbeelding a = beeldAf(b.recepten[gekozen]);
    return args.json ? alsJson(pad, b, gekozen, a) : alsTekst(pad, b, gekozen, a);
}
