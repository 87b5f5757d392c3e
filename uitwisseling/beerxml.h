#pragma once
// BeerXML 1.0: the recipes of a file, and one recipe as a file. Read with
// pugixml, which expands no entity that a document declares (it keeps the five
// of XML and character references, and leaves any other "&name;" as text), so
// an entity-expansion bomb cannot grow; a document that declares entities is
// refused all the same. docs/recepten.md lists the tags read and written.

#include "recept.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Elements deeper than this are refused, as in a brew file; a BeerXML recipe
// is about seven deep.
inline constexpr int meesteXmlDiepte = 32;
// Tags (every '<') a file may have: a recipe has a few hundred, so this takes
// thousands of recipes, and keeps the parsed document (some 64 bytes a node) in
// proportion to a file that is mostly text.
inline constexpr std::size_t meesteXmlTags = 1000000;

// The recipes of a BeerXML document: <RECIPES> with <RECIPE>s, or one <RECIPE>.
// Tags in any case; extension tags (DISPLAY_…, EST_…) and tags the program does
// not know are skipped; HTML entities in text are replaced. Text in UTF-8 (with
// or without a byte order mark), UTF-16 with a byte order mark, ISO-8859-1 or
// Windows-1252 as declared, and UTF-8 declared text that is not UTF-8 read as
// Windows-1252. Throws Receptfout: not XML, not BeerXML, more than
// meesteXmlTags tags, nested too deep,
// entities declared, no recipe, a required value missing or not a number.
// The recipes are not checked against the model's bounds (controleerRecept).
std::vector<Uitwisselrecept> leesBeerXml(std::string_view inhoud);

// The recipe as a BeerXML document in UTF-8, with every element BeerXML requires
// of a recipe; numbers in full precision.
std::string schrijfBeerXml(const Uitwisselrecept& recept);
