#include "meetmeldingen.h"

#include "getaltekst.h"

namespace {

constexpr char CR = '\r';

std::string getal(double waarde) { return getalNaarTekst(waarde, 2, 4); }

Melding informatie(std::string tekst) { return { Meldingsoort::Informatie, std::move(tekst) }; }

} // namespace

Melding meldingAangepast(std::initializer_list<Regel> regels)
{
    std::string tekst = "De volgende parameters zijn aangepast, zie het uitkomstenformulier en receptformulier ";
    for (const Regel& r : regels) {
        tekst += CR;
        tekst += r.label;
        tekst += getal(r.waarde);
    }
    return informatie(std::move(tekst));
}

Melding meldingWortsamenstelling(double suiker, double eiwit)
{
    return informatie(std::string("de volgende hoeveelheden suiker en eiwit zijn berekend in de wort vlak voor gisting")
        + CR + "suiker: " + getalNaarTekst(suiker, 2, 1) + "g/l" + CR + "eiwit:" + getalNaarTekst(eiwit, 2, 2) + "g/l");
}

Melding meldingOnrealistisch(std::string_view label, double waarde)
{
    return informatie(
        std::string("De volgende parameter is onrealistisch ") + CR + std::string(label) + getal(waarde) + CR);
}

Melding meldingEiwitfactor(std::string_view naam, double waarde)
{
    return informatie(
        std::string("De volgende parameters zijn aangepast") + CR + std::string(naam) + CR + getal(waarde));
}

std::string vraagEiwitfactor(std::string_view naam)
{
    return "wilt u de brouwconstanten aanpassen met de berekende " + std::string(naam) + "? (aanbevolen)";
}
