/*
 * Collects shared tooltip texts as inline constexpr C strings in namespace tip, so pages and
 * windows that edit the same record show the same text. Each text names the quantity, its unit and
 * a usual range. The ranges are text only; nothing here checks a value against them. The strings
 * contain non-ASCII characters such as en dashes and the degree sign, so they are converted as
 * UTF-8, the way maakVeldregel does with QString::fromUtf8.
 */
#pragma once
// Tooltips that several pages and windows share. A field's tooltip gives the
// quantity, its unit and a typical range; the brewing pages and the windows that
// edit the same records show the same text.

namespace tip {

inline constexpr const char* extraheerbaar
    = "Extraheerbaar deel van het moutgewicht (suiker), fractie 0–1, meestal 0.70–0.80";
inline constexpr const char* msrend = "Maisch- en spoelrendement, fractie 0–1, meestal 0.85–0.95";
inline constexpr const char* vgb = "Vergistbaar deel van de moutsuiker, fractie 0–1, meestal 0.60–0.75";
inline constexpr const char* dextrrend
    = "Dextrine-afbraakrendement: deel van het vergistbare deel dat echt vergistbaar wordt, fractie 0–1, meestal 0.95–1";
inline constexpr const char* eiwitfactorwort
    = "Eiwit dat in de wort komt per gram mout, g/g, meestal 0.03–0.07";
inline constexpr const char* eiwitfactorwortkoken
    = "Deel van het wort-eiwit dat het koken overleeft, fractie 0–1, meestal 0.6–0.8";
inline constexpr const char* vgrend
    = "Vergistingsrendement: deel van de vergistbare suiker dat vergist, fractie 0–1, meestal 0.95–1";
inline constexpr const char* eiwitfactor_gisting
    = "Deel van het eiwit dat na de gisting overblijft, fractie 0–1, meestal 0.8–1";
// Unlike the fractions around it, this is an amount in grams per litre, so its range is not
// bounded by 1.
inline constexpr const char* glycerolfactor = "Glycerol gevormd per liter gistende wort, g/l, meestal 1–3";
inline constexpr const char* eiwitfactor_bottel
    = "Deel van het eiwit dat na het bottelen overblijft, fractie 0–1, meestal 1";
inline constexpr const char* bvrend1
    = "Bierverlies van einde koken tot begin gisting: deel dat overblijft, fractie 0–1, meestal 0.95–1";
inline constexpr const char* alcoholomzet
    = "Alcoholomzet hoofdgisting: gram ethanol per gram vergiste suiker, g/g, meestal 0.46–0.51";
inline constexpr const char* co2omzet = "CO2-omzet: gram CO2 per gram bottelsuiker, g/g, meestal 0.44–0.49";
inline constexpr const char* bvrend2
    = "Bierverlies bij het overhevelen voor het bottelen: deel dat overblijft, fractie 0–1, meestal 0.90–0.98";
// A bare multiplier with no unit; a value below 1 reduces the volume.
inline constexpr const char* krimp_verdamp
    = "Factor op het volume voor krimp en verdamping tijdens de gisting, meestal 0.99–1";
inline constexpr const char* alcoholomzet_bottelen
    = "Alcoholomzet bij het bottelen: gram ethanol per gram bottelsuiker, g/g, meestal 0.46–0.51";
inline constexpr const char* eiwitfactor_uitkoken
    = "Deel van het eiwit dat na het uitkoken van de alcohol overblijft, fractie 0–1, meestal 0.8–1";
// Per 10 l of wort after boiling, the same basis as the recipe window's edits.
inline constexpr const char* moutgewicht = "Moutgewicht per 10 l wort na koken, gram, meestal 1500–3000";
inline constexpr const char* tempeindgisting
    = "Temperatuur aan het einde van de gisting, voor de CO2 die opgelost blijft, °C, meestal 10–22";
inline constexpr const char* extrasuiker
    = "Extra suiker toegevoegd tijdens koken of gisting, gram per 10 l wort, meestal 0–500";
// Bottling sugar and bottling water are per 10 l of beer, where malt and extra sugar are per 10 l
// of wort.
inline constexpr const char* bottelsuiker = "Bottelsuiker, gram per 10 l bier, meestal 50–90";
inline constexpr const char* bottelwater = "Water toegevoegd bij het bottelen, gram per 10 l bier, meestal 0";

// Buttons that open a window, on several pages.
inline constexpr const char* toonRecept
    = "Opent het receptvenster: mout, suikers, bottelwater, temperatuur en druk";
inline constexpr const char* toonBrouwconstanten
    = "Opent het venster brouwconstanten: rendementen en omzetfactoren van brouwerij en gist";
// "Bereken gegevens" on the pages that find the alcohol from readings.
inline constexpr const char* berekenAlcohol
    = "Berekent het alcoholgehalte uit de aflezingen en biedt aan recept en brouwconstanten daaraan aan te passen";

} // namespace tip
