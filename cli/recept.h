#pragma once
// The command "recept": what importing a BeerXML or BeerJSON recipe would put
// into the model, as text or as one JSON object.

#include <span>
#include <string>
#include <string_view>

// The arguments after "recept": FILE, then optionally --recept N (which of
// several recipes, from 1) and --json. Bad usage throws Gebruiksfout; a file
// that cannot be read or holds no usable recipe throws Receptfout, a fault of
// the model RekenFout.
std::string recept(std::span<const std::string_view> argumenten);
