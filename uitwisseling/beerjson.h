#pragma once
// BeerJSON 1.0 (the schema of tag v1.0.2): the recipes of a document, and one
// recipe as a document. Every unit the schema allows for the values read is
// converted: mass (mg, g, kg, lb, oz), volume (ml, l, tsp, tbsp, floz, cup,
// pt, qt, gal, bbl and the imperial ifloz, ipt, iqt, igal, ibbl), temperature
// (C, F), gravity (sg, plato, brix), percent. docs/recepten.md lists the keys.

#include "recept.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The values of beerjson.version read: the format's 1.0, and 2.01 and 2.06,
// which documents of this schema carry; another is refused.
inline constexpr double beerjsonVersies[] = { 1.0, 2.01, 2.06 };
// What the writer puts in beerjson.version: the number the format's own
// converter writes for this schema.
inline constexpr double beerjsonSchrijfversie = 2.06;
// Objects and arrays nested deeper than this are refused, as in a brew file.
inline constexpr int meesteJsonDiepte = 32;
// Values (numbers, texts, objects, arrays, …) a document may have: a recipe has
// a few hundred, so this takes thousands of recipes, and keeps the parsed
// document in proportion to a file that is mostly text.
inline constexpr std::size_t meesteJsonWaarden = 1000000;

// Throws Receptfout: not JSON, not BeerJSON, an unknown version, a key twice in
// one object, nested too deep, more than meesteJsonWaarden values, no recipe, a required value missing, of the
// wrong type or in a unit the schema does not have. Fermentable records under
// beerjson.fermentables give the moisture, protein and Kolbach index of the
// recipe's additions of the same name. The recipes are not checked against the
// model's bounds (controleerRecept).
std::vector<Uitwisselrecept> leesBeerJson(std::string_view inhoud);

// The recipe as a BeerJSON document, valid against the schema, with the malt's
// protein in a fermentable record of the same name.
std::string schrijfBeerJson(const Uitwisselrecept& recept);

// The conversions, for the tests and the documentation. Each throws Receptfout
// for a unit its quantity does not have. An "sg" of 900 to 1500 is SG × 1000.
double kgUit(double waarde, std::string_view eenheid);
double literUit(double waarde, std::string_view eenheid);
double celsiusUit(double waarde, std::string_view eenheid);
double sgUit(double waarde, std::string_view eenheid);
