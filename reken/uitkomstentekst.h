#pragma once
// The results window's figures as text for a spreadsheet: tab-separated for the
// clipboard, or CSV. Each section is a line with its title, followed by a line
// per figure: label, value, and the unit when the caption has one. The values
// are the field texts exactly as shown, except that a text of zero never keeps
// a minus sign ("-0.00" is written 0.00).

#include "batchblad.h"
#include "csvimport.h"

#include <string>
#include <vector>

// Label, value and unit separated by tabs, lines ending in LF. A tab or line
// break inside a text becomes a space, so every line stays one row of cells.
std::string alsTabtekst(const std::vector<Bladsectie>& secties);

// UTF-8 CSV with a byte order mark and CR LF line ends, as the log export
// writes it. Nederlands separates by semicolons and writes a value that is a
// number with a decimal comma; labels and units stay as they are.
std::string alsCsv(const std::vector<Bladsectie>& secties, Csvstijl stijl);
