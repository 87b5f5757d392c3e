/*
 * Parses the options after a command into views of the given arguments, so an Argumenten holds
 * string_views into the caller's strings and must not outlive them. leesGetal and aanhalen build
 * the one-line messages of Gebruiksfout.
 */
#include "argumenten.h"

#include "getaltekst.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

std::optional<std::string_view> Argumenten::tekst(std::string_view naam) const
{
    // A linear search is enough: leesArgumenten stores each name at most once.
    for (const Optiewaarde& o : opties)
        if (o.naam == naam)
            return o.tekst;
    return std::nullopt;
}

Argumenten leesArgumenten(std::span<const std::string_view> argumenten, std::span<const std::string> toegestaan)
{
    Argumenten uit;
    for (std::size_t i = 0; i < argumenten.size(); ++i) {
        const std::string_view arg = argumenten[i];
        if (arg == "--json") {
            if (uit.json)
                throw Gebruiksfout("--json twee keer gegeven");
            uit.json = true;
            continue;
        }
        // A bare "--" and any argument not starting with "--" are refused as unexpected.
        if (!arg.starts_with("--") || arg.size() == 2)
            throw Gebruiksfout("onverwacht argument " + aanhalen(arg));
        std::string_view naam = arg.substr(2);
        std::optional<std::string_view> tekst;
        // "--sg=1050" splits at the first "=" into naam "sg" and the text "1050"; the text may
        // itself contain further "=" characters.
        if (const std::size_t is = naam.find('='); is != std::string_view::npos) {
            tekst = naam.substr(is + 1);
            naam = naam.substr(0, is);
        }
        if (std::find(toegestaan.begin(), toegestaan.end(), naam) == toegestaan.end())
            throw Gebruiksfout("onbekende optie " + aanhalen("--" + std::string(naam)));
        if (!tekst) {
            // No number starts with "--": such an argument is the next option.
            if (i + 1 >= argumenten.size() || argumenten[i + 1].starts_with("--"))
                throw Gebruiksfout("--" + std::string(naam) + ": de waarde ontbreekt");
            tekst = argumenten[++i];
        }
        // The duplicate check runs after the value is taken, so "--sg 1 --sg 2" is refused at the
        // second one.
        if (uit.tekst(naam))
            throw Gebruiksfout("--" + std::string(naam) + " twee keer gegeven");
        uit.opties.push_back({ naam, *tekst });
    }
    return uit;
}

double leesGetal(std::string_view naam, std::string_view tekst, double minimum, double maximum)
{
    const std::optional<double> getal = leesGetalTekst(tekst);
    const std::string optie = "--" + std::string(naam) + ": ";
    if (!getal)
        throw Gebruiksfout(optie + aanhalen(tekst) + " is geen getal");
    // Both ends of the range are allowed, as the header promises.
    if (*getal < minimum || *getal > maximum)
        throw Gebruiksfout(optie + aanhalen(tekst) + " ligt niet tussen " + kortsteTekst(minimum) + " en "
            + kortsteTekst(maximum));
    return *getal;
}

std::string aanhalen(std::string_view tekst)
{
    // The cut starts at no more than 40 bytes and moves back while tekst[n] is a continuation byte
    // (10xxxxxx), so it never splits a UTF-8 sequence.
    std::size_t n = std::min<std::size_t>(tekst.size(), 40);
    // Not inside a UTF-8 sequence: back to the byte that starts it.
    while (n < tekst.size() && n > 0 && (static_cast<unsigned char>(tekst[n]) & 0xc0) == 0x80)
        --n;
    std::string uit = "\"";
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(tekst[i]);
        // Control characters and DEL print as hexadecimal escapes, e.g. an escape byte becomes
        // "\x1b", so the message stays on one line.
        if (c < 0x20 || c == 0x7f) {
            std::array<char, 8> code {};
            std::snprintf(code.data(), code.size(), "\\x%02x", c);
            uit += code.data();
        } else if (c == '"' || c == '\\') {
            uit += '\\';
            uit += static_cast<char>(c);
        } else {
            uit += static_cast<char>(c);
        }
    }
    // "..." marks only a cut text; a text of 40 bytes or fewer is quoted whole.
    if (n < tekst.size())
        uit += "...";
    uit += '"';
    return uit;
}

std::string optienaam(std::string_view veldnaam)
{
    std::string naam(veldnaam);
    std::replace(naam.begin(), naam.end(), '_', '-');
    return naam;
}
