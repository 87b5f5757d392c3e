#pragma once
// The malt-analysis window "Moutspec": from a malt analysis, the extractable sugar
// and the wort protein per gram of malt. The analysis sample is 100 g of malt
// whose extract is dissolved to 1000 ml.

// g in the sample of 100 g malt.
struct Moutanalyse {
    double suiker = 0;
    double eiwit = 0;
};

// Passes of the sugar fit, no convergence test.
inline constexpr int moutsuikerPassen = 6;

// MC: % moisture in the malt; DBCG: % extract of the dry malt; SP: % soluble
// protein of the dry malt. The sugar is fitted so that, with the protein, it
// gives the Plato the whole extract would give as pure sugar. A malt without
// extract faults (a zero Plato).
Moutanalyse analyseerMout(double MC, double DBCG, double SP);

// What the window hands to the main window when it closes: extraheerbaar and
// eiwitfactorwort, g per g malt.
struct Moutfactoren {
    double suikerPerGramMout = 0;
    double eiwitPerGramMout = 0;
};
Moutfactoren moutfactoren(const Moutanalyse& analyse);
