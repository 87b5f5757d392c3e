#include "batchblad.h"

#include "getaltekst.h"
#include "ketenberekening.h"
#include "rekenfout.h"
#include "uitkomsten.h"

#include <algorithm>
#include <cassert>
#include <optional>

namespace {

bool isBlanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Runs of blanks become one space; none at either end.
std::string zonderDubbeleSpaties(std::string_view tekst)
{
    std::string uit;
    for (const char c : tekst) {
        if (isBlanco(c)) {
            if (!uit.empty() && uit.back() != ' ')
                uit += ' ';
        } else {
            uit += c;
        }
    }
    if (!uit.empty() && uit.back() == ' ')
        uit.pop_back();
    return uit;
}

// The figures the sheet shows, by the results window's field, with the sheet's
// own caption and unit: the window's captions are for a reader of the window.
struct Kengetal {
    const char* veld;
    const char* label;
    const char* eenheid;
};

constexpr Kengetal kengetallen[] = {
    { "beginSGEdit", "begin-SG (OG)", "" },
    { "beginPlatoEdit", "begin-Plato", "°P" },
    { "EindSGEdit", "eind-SG (FG, na bottelen)", "" },
    { "EindPlatoEdit", "eind-Plato", "°P" },
    { "alcvolpEdit", "alcohol", "% vol" },
    { "alcgewpEdit", "alcohol", "% gew" },
    { "co2Edit", "CO2", "% gew" },
    { "co2volumesEdit", "CO2", "volumes" },
    { "VsEdit", "schijnbare vergistingsgraad", "%" },
    { "VwEdit", "werkelijke vergistingsgraad", "%" },
    { "vgbsuikerEdit", "vergistbare suiker wort", "g/100 ml" },
    { "ovgsuikerEdit", "onvergistbare suiker wort", "g/100 ml" },
    { "eiwitwortEdit", "eiwit wort", "g/100 ml" },
    { "restsuikerbierEdit", "restsuiker bier", "g/100 ml" },
    { "eiwitnbEdit", "eiwit bier", "g/100 ml" },
};

// Characters of a word after which the layout may break the line. A word longer
// than a line is broken anywhere; laying out one such word costs the square of
// its length, so a long one gets a break opportunity (a zero-width space) every
// so many characters and the layout stays linear in the text.
constexpr int woordstuk = 32;

std::string alsHtml(std::string_view tekst)
{
    std::string uit;
    uit.reserve(tekst.size());
    int inWoord = 0; // characters since the last blank or break opportunity
    for (const char c : tekst) {
        const auto byte = static_cast<unsigned char>(c);
        const bool vervolgbyte = (byte & 0xC0) == 0x80; // inside a UTF-8 character
        if (isBlanco(c)) {
            inWoord = 0;
        } else if (!vervolgbyte && ++inWoord > woordstuk) {
            uit += "&#8203;";
            inWoord = 1;
        }
        switch (c) {
        case '&': uit += "&amp;"; break;
        case '<': uit += "&lt;"; break;
        case '>': uit += "&gt;"; break;
        case '"': uit += "&quot;"; break;
        case '\r': break;
        case '\n': uit += "<br>"; break;
        default: uit += c;
        }
    }
    return uit;
}

void voegSectieToe(std::string& html, const Bladsectie& s)
{
    html += "<table class=\"sectie\" width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">";
    html += "<tr><th colspan=\"3\" class=\"kop\">" + alsHtml(s.titel) + "</th></tr>";
    // Fixed column shares: a long value or unit wraps in its own column
    // instead of squeezing the labels.
    // A text without a unit that is no number (a chosen method) takes the unit's
    // column too, left aligned.
    for (const Bladregel& r : s.regels) {
        html += "<tr><td width=\"58%\">" + alsHtml(r.label) + "</td>";
        if (r.eenheid.empty() && !r.waarde.empty() && !leesGetalTekst(r.waarde))
            html += "<td colspan=\"2\" class=\"waarde\">" + alsHtml(r.waarde) + "</td></tr>";
        else
            html += "<td width=\"22%\" class=\"waarde\" align=\"right\">" + alsHtml(r.waarde)
                + "</td><td width=\"20%\" class=\"eenheid\">" + alsHtml(r.eenheid) + "</td></tr>";
    }
    for (const std::string& noot : s.voetnoten)
        html += "<tr><td colspan=\"3\" class=\"voetnoot\">" + alsHtml(noot) + "</td></tr>";
    html += "</table><p class=\"tussen\"></p>";
}

// A parenthesised part of a caption names a unit when it has a unit's marks
// ("g/10l", "%", "°P") or only short words ("grC", "g of ml"); "(na bottelen)"
// and "(beginSG-EindSG)" say what, not in what.
bool isEenheid(std::string_view tekst)
{
    if (tekst.find_first_of("/%") != std::string_view::npos || tekst.find("°") != std::string_view::npos)
        return true;
    std::size_t woord = 0;
    for (const char c : tekst) {
        woord = isBlanco(c) ? 0 : woord + 1;
        if (woord > 3)
            return false;
    }
    return zonderDubbeleSpaties(tekst) != "";
}

} // namespace

Bladregel bladregel(std::string_view onderschrift, std::string waarde)
{
    const auto open = onderschrift.rfind('(');
    const auto dicht = open == std::string_view::npos ? open : onderschrift.find(')', open);
    if (dicht == std::string_view::npos || !isEenheid(onderschrift.substr(open + 1, dicht - open - 1)))
        return { zonderDubbeleSpaties(onderschrift), std::move(waarde), {} };
    std::string label(onderschrift.substr(0, open));
    label += ' ';
    label += onderschrift.substr(dicht + 1);
    return { zonderDubbeleSpaties(label), std::move(waarde),
             zonderDubbeleSpaties(onderschrift.substr(open + 1, dicht - open - 1)) };
}

bool heeftUitkomst(const TBrouwresultaat& r) { return r.wort.SG > 0; }

Bladsectie batchsectie(const Batchkop& kop)
{
    return { "Batch",
             { { "naam", kop.naam, "" },
               { "brouwdatum", kop.datum, "" },
               { "volume bij bottelen", kop.volumeLiter > 0 ? getaltekst(kop.volumeLiter, 1, 1) : "", "l" } } };
}

Bladsectie uitkomstsectie(const TBrouwresultaat& r)
{
    Bladsectie s { "Uitkomsten", {} };
    if (!heeftUitkomst(r))
        return s;
    for (const Kengetal& k : kengetallen) {
        const Resultaatveld* u = uitkomstveld(k.veld);
        assert(u && "a key figure the results window does not have");
        s.regels.push_back({ k.label, getaltekst(u->waarde(r), u->breedte, u->decimalen), k.eenheid });
    }
    return s;
}

namespace {

// The label of a field of the pages on the sheet.
Bladregel ketenregel(const Ketenveld& v, std::string waarde) { return { v.label, std::move(waarde), v.eenheid }; }

// drukEdit's mbar from a record's bar over atmospheric pressure, without the
// noise of the conversion in the last digits: as the page would show it.
std::string millibarTekst(double druk)
{
    std::string t = getaltekst(millibarUitDruk(druk), 1, 6);
    while (t.back() == '0')
        t.pop_back();
    if (t.back() == '.')
        t.pop_back();
    return t;
}

// The window's value of a field of the pages, and whether the pages hold another.
struct Vensterwaarde {
    double waarde;
    bool anders;
};
Vensterwaarde vensterwaarde(const Ketenveld& v, const Ketenbasis& basis, const TRecept& R, const TBrouwconstanten& C)
{
    if (v.recept)
        return { R.*v.recept, R.*v.recept != basis.recept.*v.recept };
    return { C.*v.constante, C.*v.constante != basis.constanten.*v.constante };
}

std::string alcoholTekst(const TBrouwresultaat& r)
{
    const Resultaatveld* u = uitkomstveld("alcvolpEdit");
    return getaltekst(u->waarde(r), u->breedte, u->decimalen);
}

} // namespace

std::vector<Bladsectie> ketensecties(const Veldtekst& tekstVan, const TRecept* vensterRecept,
                                     const TBrouwconstanten* vensterConstanten)
{
    Bladsectie uitkomsten { "Uitkomsten", {} };
    Bladsectie recept { "Recept", {} };
    Bladsectie constanten { "Brouwconstanten", {} };
    for (std::size_t i = 0; i < ketenvelden().size(); ++i) {
        const Ketenveld& v = ketenvelden()[i];
        const std::string tekst = tekstVan(v.veld);
        const auto getal = leesGetalTekst(tekst);
        (i < aantalReceptvelden ? recept : constanten)
            .regels.push_back(ketenregel(v, getal ? korteGetaltekst(*getal) : tekst));
    }

    std::optional<Ketenbasis> basis;
    try {
        basis = leesKetenbasis(tekstVan);
        uitkomsten = uitkomstsectie(BerekenBrouwproces(basis->recept, basis->constanten, basis->glycerolfactorGisting));
    } catch (const Veldweigering& weigering) {
        uitkomsten.regels.push_back({ "niet berekend", weigering.what(), "" });
    } catch (const RekenFout& fout) {
        uitkomsten.regels.push_back({ "niet berekend", std::string(fout.what()) + '.', "" });
    }
    std::vector<Bladsectie> secties { std::move(uitkomsten), std::move(recept), std::move(constanten) };
    if (!basis || !vensterRecept || !vensterConstanten)
        return secties;

    Bladsectie fit { formulierentitel, {} };
    for (const Ketenveld& v : ketenvelden()) {
        const auto [waarde, anders] = vensterwaarde(v, *basis, *vensterRecept, *vensterConstanten);
        if (anders)
            fit.regels.push_back(ketenregel(v, v.millibar ? millibarTekst(waarde) : korteGetaltekst(waarde)));
    }
    if (fit.regels.empty())
        return secties;
    std::string alcohol;
    try {
        alcohol = alcoholTekst(BerekenBrouwproces(*vensterRecept, *vensterConstanten, basis->glycerolfactorGisting));
    } catch (const RekenFout& fout) {
        alcohol = std::string("niet berekend: ") + fout.what() + '.';
    }
    fit.regels.push_back({ "alcohol met deze waarden", alcohol, "% vol" });
    secties.push_back(std::move(fit));
    return secties;
}

namespace {

// The first tekens characters of a UTF-8 text, with "…" when there were more.
std::string afgekapt(std::string tekst, std::size_t tekens)
{
    std::size_t geteld = 0;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        if ((static_cast<unsigned char>(tekst[i]) & 0xC0) == 0x80)
            continue; // inside a character
        if (geteld++ == tekens) {
            tekst.resize(i);
            return tekst + "…";
        }
    }
    return tekst;
}

} // namespace

Bladtabel laatsteMetingen(const std::vector<Logregel>& regels, const std::vector<Logevaluatie>& evaluaties,
                          std::size_t aantal)
{
    Bladtabel t;
    t.koppen = { "datum en tijd", "SG", "temp. °C", "Brix", "ware SG", "Plato", "% vol", "schijnb. vergisting %",
                 "notitie" };
    const std::size_t n = std::min(regels.size(), evaluaties.size());
    for (std::size_t i = n > aantal ? n - aantal : 0; i < n; ++i) {
        const Logregel& r = regels[i];
        const Logevaluatie& e = evaluaties[i];
        std::string notitie = afgekapt(r.notitie, bladNotitie);
        if (e.uitkomst.status == Rijstatus::Ongeldig || e.uitkomst.status == Rijstatus::Onrealistisch) {
            const std::string status = e.uitkomst.status == Rijstatus::Ongeldig ? "ongeldig" : "onrealistisch";
            notitie = notitie.empty() ? status : status + "; " + notitie;
        }
        t.rijen.push_back({ logcelTekst(r, Logkolom::Tijd), logcelTekst(r, Logkolom::SG),
                            logcelTekst(r, Logkolom::Temperatuur), logcelTekst(r, Logkolom::Brix),
                            logfiguurTekst(e, Logfiguur::WareSG), logfiguurTekst(e, Logfiguur::Plato),
                            logfiguurTekst(e, Logfiguur::Alcohol), logfiguurTekst(e, Logfiguur::Schijnbaar),
                            std::move(notitie) });
    }
    return t;
}

std::string batchbladHtml(const Batchkop& kop, const std::vector<Bladsectie>& secties, const Bladlog* log)
{
    // Two columns of about the same number of lines, the sections kept in order.
    std::size_t totaal = 0;
    for (const Bladsectie& s : secties)
        totaal += s.regels.size() + s.voetnoten.size() + 2; // the heading and the space after it count too
    std::size_t links = 0;
    std::size_t splitsing = 0;
    while (splitsing < secties.size() && 2 * links < totaal) {
        links += secties[splitsing].regels.size() + secties[splitsing].voetnoten.size() + 2;
        ++splitsing;
    }

    std::string html = "<html><head><meta charset=\"utf-8\"><style>"
                       "h1 { font-size: 15pt; margin-bottom: 2pt; }"
                       "table.sectie { border-color: #808080; border-style: solid; border-collapse: collapse; }"
                       "th.kop { background-color: #e4e4e4; text-align: left; font-weight: bold; }"
                       "td.waarde { font-weight: bold; }"
                       "td.eenheid { color: #404040; }"
                       "td.voetnoot { font-size: 7pt; font-style: italic; color: #404040; }"
                       "p.tussen { margin: 0; font-size: 4pt; }"
                       "</style></head><body>";
    html += "<h1>Batchblad";
    if (!kop.naam.empty())
        html += " – " + alsHtml(kop.naam);
    html += "</h1>";
    html += "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td width=\"50%\" valign=\"top\">";
    for (std::size_t i = 0; i < secties.size(); ++i) {
        if (i == splitsing)
            html += "</td><td width=\"2%\"></td><td width=\"48%\" valign=\"top\">";
        voegSectieToe(html, secties[i]);
    }
    html += "</td></tr></table>";
    html += "<table class=\"sectie\" width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">"
            "<tr><th class=\"kop\">Notities</th></tr><tr><td>"
        // Room to write by hand when there are no notes.
        + (kop.notities.empty() ? std::string("<br><br><br>") : alsHtml(kop.notities)) + "</td></tr></table>";
    if (log && !log->metingen.rijen.empty()) {
        const Bladtabel& t = log->metingen;
        // On a page of its own, after the notes: the first page stays the one to pin up.
        html += "<table class=\"sectie\" width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" "
                "style=\"page-break-before: always\"><tr><th class=\"kop\">Gistingsverloop</th></tr></table>";
        if (!log->grafiek.empty())
            html += "<p align=\"center\"><img src=\"" + alsHtml(log->grafiek) + "\" width=\""
                + std::to_string(log->breedte) + "\" height=\"" + std::to_string(log->hoogte) + "\"></p>";
        html += "<table class=\"sectie\" width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">";
        // Figures right-aligned under their headings; the time on one line, the
        // note as text; room before every column, so that a heading aligned right
        // never runs into the one left of it or a left-aligned one after it.
        const auto cel = [&](std::size_t k) {
            return k == 0                   ? std::string("<td style=\"white-space: nowrap\">")
                : k + 1 == t.koppen.size() ? std::string("<td style=\"padding-left: 8px\">")
                                            : std::string("<td align=\"right\" style=\"padding-left: 8px\">");
        };
        html += "<tr class=\"eenheid\">";
        for (std::size_t k = 0; k < t.koppen.size(); ++k)
            html += cel(k) + alsHtml(t.koppen[k]) + "</td>";
        html += "</tr>";
        for (const auto& rij : t.rijen) {
            html += "<tr>";
            for (std::size_t k = 0; k < rij.size() && k < t.koppen.size(); ++k)
                html += cel(k) + alsHtml(rij[k]) + "</td>";
            html += "</tr>";
        }
        html += "</table>";
    }
    html += "</body></html>";
    return html;
}
