#pragma once
// The texts the recipe window and the brewing-constants window start with, and
// the glycerol factor of the fermentation stage (glycerolfactorgistingEdit on
// the page "gisten"), in one place: the windows build their edits from these
// texts, and a program without windows reads the same defaults from them, so
// both start from the same doubles.
//
// Each row also gives the range that a caller that checks its input accepts,
// ends included, with the unit; the windows themselves check nothing.

#include "brouwproces.h"

#include <iterator>

template <class Record>
struct Standaardveld {
    const char* naam; // the record field's name
    double Record::*veld;
    const char* tekst; // the edit's default text
    double minimum;
    double maximum;
    const char* eenheid;
};

// The six edits of the recipe window, in the order it reads them; totaalvolume
// has no edit and is always 10 (L).
inline constexpr Standaardveld<TRecept> receptStandaard[] = {
    { "moutgewicht", &TRecept::moutgewicht, "1500", 0, 20000, "g per 10 L" },
    { "extrasuiker", &TRecept::extrasuiker, "0", 0, 20000, "g per 10 L" },
    { "bottelsuiker", &TRecept::bottelsuiker, "75", 0, 20000, "g per 10 L" },
    { "bottelwater", &TRecept::bottelwater, "0", 0, 20000, "g per 10 L" },
    { "tempeindgisting", &TRecept::tempeindgisting, "20", 0, 100, "°C" },
    { "druk", &TRecept::druk, "0", 0, 10, "kg/cm2 overdruk" },
};
inline constexpr double receptTotaalvolume = 10; // L

// The nineteen edits of the brewing-constants window, in record order.
inline constexpr Standaardveld<TBrouwconstanten> constantenStandaard[] = {
    { "extraheerbaar", &TBrouwconstanten::extraheerbaar, "0.75", 0, 1, "g suiker per g mout" },
    { "msrend", &TBrouwconstanten::msrend, "0.9", 0, 1, "fractie" },
    { "vgb", &TBrouwconstanten::vgb, "0.65", 0, 1, "fractie" },
    { "dextrrend", &TBrouwconstanten::dextrrend, "0.97", 0, 1, "fractie" },
    { "eiwitfactorwort", &TBrouwconstanten::eiwitfactorwort, "0.05", 0, 1, "g eiwit per g mout" },
    { "eiwitfactorwortkoken", &TBrouwconstanten::eiwitfactorwortkoken, "0.7", 0, 1, "fractie" },
    { "vgrend", &TBrouwconstanten::vgrend, "0.97", 0, 1, "fractie" },
    { "eiwitfactor_gisting", &TBrouwconstanten::eiwitfactor_gisting, "0.9", 0, 1, "fractie" },
    { "glycerolfactor", &TBrouwconstanten::glycerolfactor, "1", 0, 100, "g per L" },
    { "eiwitfactor_bottel", &TBrouwconstanten::eiwitfactor_bottel, "1", 0, 1, "fractie" },
    { "bvrend1", &TBrouwconstanten::bvrend1, "0.98", 0, 1, "fractie" },
    { "alcoholomzet", &TBrouwconstanten::alcoholomzet, "0.484", 0, 1, "g ethanol per g suiker" },
    { "co2omzet", &TBrouwconstanten::co2omzet, "0.4629", 0, 1, "g CO2 per g suiker" },
    { "bvrend2", &TBrouwconstanten::bvrend2, "0.95", 0, 1, "fractie" },
    { "krimp_verdamp", &TBrouwconstanten::krimp_verdamp, "0.999", 0, 1, "verhouding" },
    { "alcoholomzet_bottelen", &TBrouwconstanten::alcoholomzet_bottelen, "0.484", 0, 1, "g ethanol per g suiker" },
    { "eiwitfactor_uitkoken", &TBrouwconstanten::eiwitfactor_uitkoken, "0.8", 0, 1, "fractie" },
    { "alcoholrest", &TBrouwconstanten::alcoholrest, "0.002", 0, 1, "g ethanol per g bier" },
    { "vervlogen", &TBrouwconstanten::vervlogen, "0.004", 0, 1, "g ethanol per g bier" },
};
static_assert(std::size(constantenStandaard) == sizeof(TBrouwconstanten) / sizeof(double));

// glycerolfactorgistingEdit: g glycerol per L of fermenting wort.
struct GlycerolStandaard {
    const char* naam;
    const char* tekst;
    double minimum;
    double maximum;
    const char* eenheid;
};
inline constexpr GlycerolStandaard glycerolfactorGistingStandaard { "glycerolfactor_gisting", "1", 0, 100, "g per L" };

// The default text of a record field's edit.
constexpr const char* standaardTekst(double TRecept::*veld)
{
    for (const auto& rij : receptStandaard)
        if (rij.veld == veld)
            return rij.tekst;
    return "";
}
constexpr const char* standaardTekst(double TBrouwconstanten::*veld)
{
    for (const auto& rij : constantenStandaard)
        if (rij.veld == veld)
            return rij.tekst;
    return "";
}

// The records the windows read from their default texts at start, and the
// default glycerol factor of the fermentation stage, read by the fields' rules.
TRecept standaardVensterrecept();
TBrouwconstanten standaardVensterconstanten();
double standaardGlycerolfactorGisting();
