#pragma once
// Numbers in edit fields: always a point as decimal separator, whatever the
// system locale; nothing here depends on the locale.

#include <optional>
#include <string>
#include <string_view>

class Dialogen;
class QString;

// The value of a field text: leading blanks, an optional sign, digits with at most
// one point (a mantissa without digits counts as 0), an optional exponent; nothing
// after. Empty when the text is not such a number, or lies beyond the range of a
// double; an underflow reads as 0.
std::optional<double> leesGetalTekst(std::string_view tekst);

// The warning LeesGetal shows for an unreadable text.
QString ongeldigeInvoerMelding(const QString& tekst);

// Reads a field text; text that is not a number gives the warning and the value 1.
double LeesGetal(const QString& Tekst, Dialogen& dialogen);

// Fixed-point text of Waarde with Decimalen decimals, rounded from the exact
// binary value with halves away from zero, padded with leading blanks to at
// least Breedte characters and never cut.
std::string getalNaarTekstStd(double Waarde, int Breedte, int Decimalen);
QString GetalNaarTekst(double Waarde, int Breedte, int Decimalen);
