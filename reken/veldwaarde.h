#pragma once
// Figures on their way to the fields of a page. A calculation that fills fields
// one after another hands each figure over as soon as it is formed, so that the
// page writes it before the next one can fault: a fault leaves the fields before
// it written and those after it untouched.

#include "brouwproces.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>

// One figure for one field: the field's objectName, the value, and the width and
// decimals GetalNaarTekst writes it with.
struct Veldwaarde {
    const char* veld;
    double waarde;
    int breedte;
    int decimalen;
};

// Receives the figures in the order the page shows them.
using Veldschrijver = std::function<void(const Veldwaarde&)>;

// Reads one number from a field the page chose (LeesGetal: an unreadable text
// warns and counts as 1). Called at the moment the calculation needs the number.
using Getallezer = std::function<double()>;

// The text of a field as a calculation that reads without boxes gets it.
using Veldtekst = std::function<std::string(const char* veld)>;

// A field whose text is not a number, read by a calculation that must not turn
// it into another value (as LeesGetal turns it into 1): the calculation is
// refused, and what() names the field and quotes its text.
class Veldweigering : public std::exception {
public:
    // wat: the field as a brewer knows it ("mout (pagina brouwen)").
    Veldweigering(std::string_view wat, std::string_view tekst);
    const char* what() const noexcept override { return melding_.c_str(); }

private:
    std::string melding_;
};

// The number in the text by the fields' rule (leesGetalTekst), or Veldweigering.
double getalOfWeigering(std::string_view wat, std::string_view tekst);

// A figure of a process result for one field, formed only when its turn comes.
// label is the caption a window shows beside the field; the diagram pages carry
// their own.
struct Resultaatveld {
    const char* veld;
    double (*waarde)(const TBrouwresultaat& r);
    int breedte;
    int decimalen;
    const char* label = "";
};
