/*
 * Keeps the results window's rows in one static table, in window order. Each row pairs a field
 * name with a function that computes the value from a TBrouwresultaat, the width and decimals to
 * write it with, and its label. No value is formed until a caller invokes the row's function, so
 * the rows can be filled one at a time. uitkomstvelden hands out the whole table, and uitkomstveld
 * finds one row by field name.
 */
#include "uitkomsten.h"

#include "kengetallen.h"
#include "oplossing.h"
#include "rekenfout.h"

namespace {

// UIT turns an expression over r into a captureless lambda, which converts to the plain function
// pointer a Resultaatveld holds. Rows such as alcoholGewichtsprocent name a function of that type
// directly instead.
#define UIT(expr) [](const TBrouwresultaat& r) -> double { return expr; }
// A value is formed only when its turn comes: a fault stops the fill at its row.
const Resultaatveld uitkomstTabel[] = {
    { "beginSGEdit", UIT(r.wort.SG), 2, 4, "beginSG " },
    { "beginPlatoEdit", UIT(r.wort.Plato), 2, 4, "beginPlato" },
    { "beginBrixEdit", UIT(r.wort.Brix), 2, 2, "beginBrix " },
    { "beginRiEdit", UIT(r.wort.Ri), 2, 4, "beginRi" },
    { "beginZEEdit", UIT(BrixNaarZeiss(r.wort.Brix)), 2, 2, "beginZe" },
    { "EindSGEdit", UIT(r.bier.SG), 2, 4, "EindSG (na bottelen) " },
    { "EindPlatoEdit", UIT(r.bier.Plato), 2, 4, "Eind Plato" },
    { "EindBrixEdit", UIT(r.bier.Brix), 2, 2, "EindBrix (na bottelen)" },
    { "EindRiEdit", UIT(r.bier.Ri), 2, 4, "EindRi (na bottelen)" },
    { "eindZEEdit", UIT(BrixNaarZeiss(r.bier.Brix)), 2, 2, "EindZe (na bottelen)" },
    { "alcvolpEdit", UIT(r.alcvolp), 2, 2, "Alc vol%" },
    // The racked beer, before the priming sugar adds its alcohol.
    { "alcvolpVoorBottelenEdit", alcoholVoorBottelen, 2, 2, "Alc vol% voor bottelen" },
    { "alcgewpEdit", alcoholGewichtsprocent, 2, 2, "Alc gew%" },
    { "co2Edit", UIT(r.co2gewp), 2, 2, "Co2 gew%" },
    { "co2volumesEdit", co2Volumes, 2, 2, "Co2 (Volumes)" },
    { "vgbsuikerEdit", UIT(gramPer100ml(r.vergiste_suiker, r.volume_eind_gisting)), 2, 2,
        "vergistbare suiker (g/100ml)" },
    { "ovgsuikerEdit", UIT(gramPer100ml(r.onvergiste_suiker + r.ovgbmoutsuiker1, r.volume_eind_gisting)), 2, 2,
        "onvergistbare suiker (g/100ml)" },
    { "eiwitwortEdit", UIT(gramPer100ml(r.eiwitwort, r.volume)), 2, 2, "eiwit (g/100ml)" },
    { "overigwortEdit", UIT(gramPer100ml(r.glycerol_nagisting, r.volume_eind_gisting)), 2, 2, "overig (g/100ml)" },
    { "alcoholbierEdit", UIT(gramPer100ml(r.ethanolbier, r.volume_nb)), 2, 2, "Alcohol (g/100ml)" },
    { "restsuikerbierEdit", UIT(gramPer100ml(r.restsuiker_nb, r.volume_nb)), 2, 2, "restsuiker (g/100ml)" },
    { "eiwitnbEdit", UIT(gramPer100ml(r.eiwit_nb, r.volume_nb)), 2, 2, "eiwit (g/100ml)" },
    { "overignbEdit", UIT(gramPer100ml(r.glycerol_nb, r.volume_nb)), 2, 2, "overig (g/100ml)" },
    { "UK_brouwzaalEdit", UIT(r.brouwzaalrendement), 2, 3, "Brouwzaalrendement" },
    // The share of all sugar at the end of fermentation that was fermented.
    { "vgbdeel_Edit", UIT(deel(r.vergiste_suiker, (r.onvergiste_suiker + r.ovgbmoutsuiker1) + r.vergiste_suiker)), 2, 3,
        "Vergistbare deel totaal suikers" },
    { "alcomzetEdit", UIT(r.alcoholomzet), 2, 3, "alcohol omzet hoofdgisting" },
    { "bierverliestotaalEdit", UIT(eindig(r.bvrend1* r.bvrend2)), 2, 3, "bierverlies rendement" },
    { "VsEdit", UIT(eindig(Schijnbare_vggraad(r.wort.Plato, r.bier.Plato) * 100)), 2, 2, "Schb verg. graad" },
    { "VssimpleEdit", UIT(eindig(Schijnbare_vggraad_simpel(r.wort.SG * 1000, r.bier.SG * 1000) * 100)), 2, 2,
        "Schb verg. graad simpel (beginSG-EindSG)" },
    // The real end extract: the beer boiled free of alcohol, refilled to the same volume.
    { "VwEdit", UIT(eindig(werkelijke_vggraad(r.wort.Plato, r.bier_zav.Plato) * 100)), 2, 2, "Werk.verg. graad" },
    { "eindsgzavEdit", UIT(r.bier_zav.SG), 2, 4, "EindSG berekend na uitkoken aanvullen tot zelfde volume" },
    { "eindsgzagEdit", UIT(r.bier_zag.SG), 2, 4, "EindSG berekend na uitkoken aanvullen tot zelfde gewicht" },
    { "eindplatozagEdit", UIT(r.bier_zag.Plato), 2, 4, "EindPlato berekend na uitkoken aanvullen tot zelfde gewicht" },
    { "eindplatozavEdit", UIT(r.bier_zav.Plato), 2, 4, "EindPlato berekend na uitkoken aanvullen tot zelfde volume" },
    { "EindBrixzavEdit", UIT(r.bier_zav.Brix), 2, 2, "EindBrix berekend na uitkoken aanvullen tot zelfde volume" },
    { "EindBrixzagEdit", UIT(r.bier_zag.Brix), 2, 2, "EindBrix berekend na uitkoken aanvullen tot zelfde gewicht" },
};
#undef UIT

} // namespace

// Massa / Volume gives g per L, and dividing by 10 gives g per 100 ml. For example, 50 g in 10 L
// is 5 g/L, which is 0.5 g/100ml.
double gramPer100ml(double Massa, double Volume) { return deel(deel(Massa, Volume), 10); }

// The span views the static table itself, so it stays valid for the whole run of the program. Its
// order is the order in which the window writes the fields.
std::span<const Resultaatveld> uitkomstvelden() { return uitkomstTabel; }

const Resultaatveld* uitkomstveld(std::string_view veld)
{
    // This is a linear search comparing the string_view by content with each row's veld, and the
    // first match wins. Duplicate labels such as "eiwit (g/100ml)" do not matter, because only the
    // field name is compared.
    for (const Resultaatveld& v : uitkomstTabel)
        if (veld == v.veld)
            return &v;
    // A name the table does not hold gives null, so callers must check the result before using it.
    return nullptr;
}
