#pragma once
// Figures on their way to the fields of a page. A calculation that fills fields
// one after another hands each figure over as soon as it is formed, so that the
// page writes it before the next one can fault: a fault leaves the fields before
// it written and those after it untouched.

#include "brouwproces.h"

#include <functional>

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
