#pragma once
// A recipe file of either exchange format: read whole with a size limit, its
// format told from its content, every recipe in it read and checked.

#include "recept.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class Receptformaat { BeerXml, BeerJson };

struct Receptbestand {
    Receptformaat formaat = Receptformaat::BeerXml;
    std::vector<Uitwisselrecept> recepten; // at least one, each within the model's bounds
};

// As for a brew file: a recipe is a few kB, so this only keeps a wrong file out of memory.
inline constexpr std::size_t receptMaximum = 64 * 1024 * 1024;

// "BeerXML" or "BeerJSON".
const char* formaatNaam(Receptformaat formaat);

// The recipes of a file's content: XML (after a byte order mark and blanks,
// '<') is read as BeerXML, JSON ('{') as BeerJSON; anything else is neither.
// Every recipe is checked (controleerRecept); a fault names the recipe when the
// file has several. Throws Receptfout.
Receptbestand leesRecepten(std::string_view inhoud);

// The whole file, for a program without Qt: a regular file of at most
// receptMaximum bytes. Throws Receptfout with the reason in Dutch.
std::string leesReceptbestand(const std::string& pad);
