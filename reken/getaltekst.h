#pragma once
// Numbers as the program writes and reads them: always a point as decimal
// separator, whatever the system locale; nothing here depends on the locale.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The value of a number text: leading blanks, an optional sign, digits with at
// most one point (a mantissa without digits counts as 0), an optional exponent;
// nothing after. Empty when the text is not such a number, or lies beyond the
// range of a double; an underflow reads as 0.
std::optional<double> leesGetalTekst(std::string_view tekst);

// Fixed-point text of Waarde with Decimalen decimals, rounded from the exact
// binary value with halves away from zero, padded with leading blanks to at
// least Breedte characters and never cut. A value that is not finite can only
// come from an overflow and throws RekenFout.
std::string getalNaarTekst(double Waarde, int Breedte, int Decimalen);

// A number as a file or a brewer writes it outside the fields of the
// description: with a decimal point ("19.5"), or with one decimal comma and no
// point ("19,5"); blanks around it are allowed, thousands separators are not.
// Otherwise as leesGetalTekst. Empty when it is no such number; komma says
// whether it was written with the comma.
std::optional<double> leesGetalPuntOfKomma(std::string_view tekst, bool* komma = nullptr);

// A count with a blank between the thousands, as the messages write it: "50 000".
std::string aantalMetSpaties(std::size_t n);

// The texts the program forms itself beside the fields of its description (the
// fermentation log, the helpers' messages and results, the batch sheet's own
// figures, exports, the status bar): as getalNaarTekst, but a value that rounds
// to zero never keeps its minus sign ("0.0", never "-0.0"). The fields of the
// description keep getalNaarTekst's rule.
std::string getaltekst(double waarde, int breedte, int decimalen);

// A number text whose digits are all zero ("-0", " -0.00") without its minus
// sign; any other text unchanged.
std::string zonderMinNul(std::string tekst);

// The shortest fixed-point text that reads back as exactly waarde (1500, 0.95,
// 1013.25; 0 for -0): a value as a brewer typed it, without trailing zeros.
std::string korteGetaltekst(double waarde);

// The shortest text that reads back as exactly x (std::to_chars): "0.1", "1e-05", "-0".
std::string kortsteTekst(double x);
