#pragma once
// The figures of the results window "uitkomsten" for one process result, in the
// order the window writes them, each with the label the window shows beside it.
// A program that prints them writes each value with GetalNaarTekst at the row's
// width and decimals, as the window does.

#include "veldwaarde.h"

#include <span>
#include <string_view>

// Every row has width 2; rows differ in their decimals.
std::span<const Resultaatveld> uitkomstvelden();

// The row of a field of the results window; null for a name it does not have.
const Resultaatveld* uitkomstveld(std::string_view veld);

// g per 100 ml of Massa g in Volume litres.
double gramPer100ml(double Massa, double Volume);
