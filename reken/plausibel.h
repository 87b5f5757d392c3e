#pragma once
// Values of a fitted process that lie outside physical limits. A fit does not
// know that a beer cannot have negative sugar or a fermentable fraction above 1;
// these checks say so, one line per value, in the words a page shows:
// "vergistbare deel 1.23 > 1". They warn only: nothing is changed.

#include "brouwproces.h"
#include "eiwitbepaling.h"

#include <string>
#include <vector>

// Which beer the checks look at: at the end of the main fermentation, or bottled.
enum class Stadium { EindGisting, Gebotteld };

inline constexpr double laagsteSG = 0.98; // ratio: no beer is lighter

// One line per value outside its limits, in a fixed order: final gravity, sugar,
// protein, ethanol of the stage, then the fermentable fraction and the malt
// weight. Empty when every value is plausible. A value that is not a number
// cannot occur (RekenFout ends every calculation that would make one).
std::vector<std::string> onrealistischeWaarden(const TRecept& recept, const TBrouwconstanten& constanten,
                                               const TBrouwresultaat& resultaat, Stadium stadium);

// The protein page: sugar or protein found below 0 g, and a protein factor
// outside 0 to 1 (protein per gram of malt, or the fraction kept in the boil).
std::vector<std::string> onrealistischeEiwitbepaling(const Suikereiwit& se, const Eiwitfactor& factor);

// The line a page shows in red: "onrealistisch: " and the lines joined by "; ";
// empty when there are none.
std::string onrealistischRegel(const std::vector<std::string>& regels);
