/*
 * Helpers the recipe readers, writers and the mapping share: ASCII lower-casing, sorting a
 * fermentable into the model's kinds, reading a written number, formatting a preview quantity and
 * turning a written gravity into an SG ratio.
 */
#include "recept.h"

#include "getaltekst.h"

#include <algorithm>
#include <cmath>

std::string kleineLetters(std::string_view tekst)
{
    std::string uit(tekst);
    for (char& c : uit)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return uit;
}

Vergistbaarsoort deelIn(std::string_view soort, std::string_view naam)
{
    const std::string n = kleineLetters(naam);
    // The name is tested before the kind, by substring on the lower-cased name, so "Lactose" filed
    // as "Sugar" still comes out as unfermentable.
    for (const char* onvergistbaar : { "lactose", "milk sugar", "melksuiker", "maltodextrin" })
        if (n.find(onvergistbaar) != std::string::npos)
            return Vergistbaarsoort::Onvergistbaar;
    const std::string s = kleineLetters(soort);
    // Kinds are compared whole after lower-casing, so "Dry Extract" matches "dry extract" but "Dry
    // Malt Extract" falls through to Overig.
    if (s == "grain" || s == "adjunct")
        return Vergistbaarsoort::Graan;
    if (s == "extract" || s == "dry extract")
        return Vergistbaarsoort::Extract;
    if (s == "sugar" || s == "honey" || s == "fruit" || s == "juice")
        return Vergistbaarsoort::Suiker;
    return Vergistbaarsoort::Overig;
}

std::optional<double> leesReceptgetal(std::string_view tekst)
{
    // XML text often ends its line inside the element.
    const auto regeleinde = [](char c) { return c == '\r' || c == '\n'; };
    // Only CR and LF are stripped here; any other blanks are left to leesGetalPuntOfKomma.
    while (!tekst.empty() && regeleinde(tekst.front()))
        tekst.remove_prefix(1);
    while (!tekst.empty() && regeleinde(tekst.back()))
        tekst.remove_suffix(1);
    const std::optional<double> x = leesGetalPuntOfKomma(tekst);
    // A text that parses to infinity or NaN is refused just like one that does not parse.
    if (!x || !std::isfinite(*x))
        return std::nullopt;
    return x;
}

std::string hoeveelheidTekst(double x, int decimalen, std::string_view eenheid)
{
    return getaltekst(x, 1, decimalen) + " " + std::string(eenheid);
}

std::optional<double> alsSG(double waarde)
{
    // 1.052 stays as it is and 1052 becomes 1.052; a Plato value such as 12, or 0, lies in neither
    // range and gives empty.
    if (waarde >= 0.9 && waarde <= 1.5)
        return waarde;
    if (waarde >= 900 && waarde <= 1500)
        return waarde / 1000;
    return std::nullopt;
}
