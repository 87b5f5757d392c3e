#pragma once
// The command line of brouwlab-reken after its command: options "--naam waarde"
// or "--naam=waarde", and the flag "--json". Numbers are read by the rules of
// the program's number fields (a point as decimal separator whatever the locale)
// and checked against the range of their quantity.

#include "getaltekst.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Bad usage: one line that names the argument. The program ends with status 2.
class Gebruiksfout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Optiewaarde {
    std::string_view naam; // without "--"
    std::string_view tekst;
};

struct Argumenten {
    std::vector<Optiewaarde> opties; // in the order given, each name at most once
    bool json = false;

    // The text given with option naam, if it was given.
    std::optional<std::string_view> tekst(std::string_view naam) const;
};

// Reads the arguments after the command; toegestaan names the options with a
// value that the command knows (without "--").
Argumenten leesArgumenten(std::span<const std::string_view> argumenten, std::span<const std::string> toegestaan);

// The number in the text of option naam, within minimum to maximum, ends included.
double leesGetal(std::string_view naam, std::string_view tekst, double minimum, double maximum);

// A text from the command line as a message quotes it: between double quotes,
// control characters escaped, cut after 40 characters, so the message stays one line.
std::string aanhalen(std::string_view tekst);

// The option name of a record field: "eiwitfactor_gisting" gives "eiwitfactor-gisting".
std::string optienaam(std::string_view veldnaam);
