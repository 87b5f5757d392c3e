#pragma once
// The texts the measurement pages show after a fit, in one place. Numbers are
// written as the fields write them (getalNaarTekst); a carriage return is a
// line break of the box. The texts are the program's own, spaces and spelling
// included.

#include "melding.h"

#include <initializer_list>
#include <string>
#include <string_view>

// The question after a fit of malt weight and constants: Yes puts the working
// recipe and constants into the fields of the recipe and constants windows.
inline constexpr std::string_view vraagAanpassen
    = "wilt u het standaard recept en brouwconstanten hiermee aanpassen (aanbevolen)";

// Labels of fitted values; the value follows without a space of its own.
inline constexpr std::string_view labelMoutgewicht = "moutgewicht per 10L bier: ";
inline constexpr std::string_view labelVgb = "vergistbare deel van de moutsuikers:";
inline constexpr std::string_view labelEiwitfactorwort = "eiwitfactorwort:";
inline constexpr std::string_view labelEiwitfactorGisting = "eiwitfactor_gisting:";
inline constexpr std::string_view labelAlcoholomzet = "alcoholomzet voor de hoofdgisting:";
// The boil-off page writes the two protein factors this way.
inline constexpr std::string_view labelEiwitfactorWort = "eiwitfactor_wort: ";
inline constexpr std::string_view labelEiwitfactorUitkoken = "eiwitfactor_uitkoken: ";

struct Regel {
    std::string_view label;
    double waarde;
};

// "De volgende parameters zijn aangepast, zie het uitkomstenformulier en
// receptformulier ", then for each value a line break, its label and the value
// (width 2, 4 decimals).
Melding meldingAangepast(std::initializer_list<Regel> regels);

// The sugar (g/l, 1 decimal) and protein (g/l, 2 decimals) of the wort at the
// start of fermentation.
Melding meldingWortsamenstelling(double suiker, double eiwit);

// A fitted value outside its plausible range: the line of the value between
// line breaks.
Melding meldingOnrealistisch(std::string_view label, double waarde);

// The protein page: the factor it found (naam "eiwitfactorwort" or
// "eiwitfactorkoken"), and the question whether to adopt it.
Melding meldingEiwitfactor(std::string_view naam, double waarde);
std::string vraagEiwitfactor(std::string_view naam);
