/*
 * Turns the brewer's typed batch volume and brew date into a value or a reason for refusal; blank
 * text gives the defaults (0 litres, no date) and no fault.
 */
#include "brouwselgegevens.h"

#include "getaltekst.h"

namespace {

// Only spaces and tabs, or nothing at all, count as blank: "no value given", not a fault.
bool isLeeg(std::string_view t) { return t.find_first_not_of(" \t") == std::string_view::npos; }

} // namespace

Volumeinvoer leesBrouwselvolume(std::string_view tekst)
{
    Volumeinvoer v;
    if (isLeeg(tekst))
        return v;
    const std::optional<double> liter = leesGetalPuntOfKomma(tekst);
    if (!liter)
        v.fout = "geen getal: schrijf de liters als 19,5 of 19.5";
    else if (!(*liter >= 0 && *liter <= hoogsteBrouwselvolume))
        v.fout = "buiten 0–100 000 liter";
    else
        v.liter = *liter + 0.0; // "-0" is no volume either: 0
    return v;
}

Datuminvoer leesBrouwdatum(std::string_view tekst)
{
    Datuminvoer d;
    if (isLeeg(tekst))
        return d;
    d.datum = leesDatum(tekst);
    if (!d.datum)
        d.fout = "geen datum: schrijf dd-mm-jjjj (17-12-2026) of jjjj-mm-dd";
    return d;
}
