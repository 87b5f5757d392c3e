#pragma once
// "alcohol": a measuring method of the page "EindSG-EindBrix-BeginSG-BeginBrix"
// from readings given on the command line, with the recipe, the brewing
// constants and the glycerol factor of the fermentation stage from their
// defaults or options; every calibration line is the identity.

#include "alcoholmethoden.h"
#include "brouwproces.h"
#include "calibratie.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The methods by their command-line names, with the items of "Meetmethode".
struct Methodenaam {
    Alcoholmethode methode;
    const char* naam;
    const char* item;
};
inline constexpr Methodenaam methodenamen[] = {
    { BeginSGEindSG, "begin-sg-eind-sg", "BeginSG-EindSG" },
    { BeginBrixEindBrix, "begin-brix-eind-brix", "BeginBrix-Eindbrix" },
    { EindSGEindBrix, "eind-sg-eind-brix", "EindSG ,EindBrix" },
    { AlleVier, "alle-vier", "EindSG ,EindBrix, BeginSG ,BeginBrix" },
    { BeginSGBeginBrix, "begin-sg-begin-brix", "BeginSG-BeginBrix" },
};

// The items of "submethode", for the method alle-vier.
struct Submethodenaam {
    Submethode submethode;
    const char* naam;
    const char* item;
};
inline constexpr Submethodenaam submethodenamen[] = {
    { viaEiwitfactorGisting, "eiwitfactorgisting", "via eiwitfactorgisting" },
    { viaAlcoholomzet, "alcoholomzet", "via alcohol omzetfactor" },
};

// The four readings, in the page's units (SG × 1000, Brix) and with its labels.
struct Metingoptie {
    Meting meting;
    double Alcoholmetingen::*plek;
    const char* naam;
    const char* label;
    Schaal schaal;
};
inline constexpr Metingoptie metingopties[] = {
    { Meting::wortSG, &Alcoholmetingen::wortSG, "begin-sg", "BeginSG", schaalSG },
    { Meting::bierSG, &Alcoholmetingen::bierSG, "eind-sg", "EindSG na bottelen", schaalSG },
    { Meting::wortBrix, &Alcoholmetingen::wortBrix, "begin-brix", "BeginBrix", schaalBrix },
    { Meting::bierBrix, &Alcoholmetingen::bierBrix, "eind-brix", "EindBrix na bottelen", schaalBrix },
};
const Metingoptie& metingoptie(Meting meting);

// What the windows and the page "gisten" give the method.
struct Invoer {
    TRecept recept;
    TBrouwconstanten constanten;
    double glycerolfactorGisting = 0; // g per L
};

// An option per recipe field, brewing constant and the glycerol factor of the
// fermentation stage, named after the record field, with its default text and range.
struct Invoeroptie {
    std::string naam; // option name, "-" for the record's "_"
    const char* veldnaam; // JSON key: the record field's name
    const char* standaard;
    double minimum;
    double maximum;
    const char* eenheid;
    std::function<double&(Invoer&)> plek;
};
enum class Invoergroep { recept, constanten, gisting };
std::span<const Invoeroptie> invoeropties(Invoergroep groep);

// The text to print for the arguments after the command. Throws Gebruiksfout
// for bad usage and RekenFout for a fault of the model.
std::string alcohol(std::span<const std::string_view> argumenten);
