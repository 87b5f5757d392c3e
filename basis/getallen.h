#pragma once
// Numbers in edit fields: LeesGetal and GetalNaarTekst, the only ways a number
// enters or leaves a field. The text rules themselves are Qt-free (getaltekst.h).

#include "getaltekst.h"

#include <optional>

class Dialogen;
class QString;

// The warning LeesGetal shows for an unreadable text.
QString ongeldigeInvoerMelding(const QString& tekst);

// The number a field text holds, by the rules of LeesGetal; empty when it holds none.
std::optional<double> getalInTekst(const QString& tekst);

// Reads a field text; text that is not a number gives the warning and the value 1.
double LeesGetal(const QString& Tekst, Dialogen& dialogen);

QString GetalNaarTekst(double Waarde, int Breedte, int Decimalen);

// A number in a text the program forms itself, beside the fields of its
// description: as GetalNaarTekst, but never "-0.0" (getaltekst).
QString Getaltekst(double waarde, int breedte, int decimalen);
