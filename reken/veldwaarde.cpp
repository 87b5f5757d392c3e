/*
 * Builds the refusal message, and returns a field's number or throws Veldweigering when
 * leesGetalTekst finds none.
 */
#include "veldwaarde.h"

#include "getaltekst.h"

Veldweigering::Veldweigering(std::string_view wat, std::string_view tekst)
    : melding_(std::string(wat) + " is geen getal: \"" + std::string(tekst) + '"')
{
}

double getalOfWeigering(std::string_view wat, std::string_view tekst)
{
    if (const auto getal = leesGetalTekst(tekst))
        return *getal;
    throw Veldweigering(wat, tekst);
}
