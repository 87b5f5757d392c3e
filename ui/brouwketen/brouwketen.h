#pragma once
// The main calculation "Bereken" over the four brewing-chain pages, and the
// transfers from the recipe, brewing-constants and malt-analysis windows
// into the page fields.

#include "ketenberekening.h"
#include "omgeving.h"

class Brouwketen : public VeldToegang {
public:
    // hoofdvenster: the main window; its pages hold the fields by name.
    Brouwketen(Omgeving& omgeving, QWidget* hoofdvenster);

    // Reads the inputs of the pages into the working records, runs the process,
    // fills every result field. Throws RekenFout; the caller wraps it as a handler.
    void bereken();

    void ReceptNaarInvoer(const TRecept& recept);
    void BrouwconstantenNaarInvoer(const TBrouwconstanten& constanten);
    // What the malt-analysis window writes when it closes.
    void moutspecNaarInvoer(double suikerPerGramMout, double eiwitPerGramMout);

private:
    // A sample as its group gives it, read from the chosen field when needed.
    Monsterhoeveelheid monster(const char* groep, const char* volumeVeld, const char* gewichtVeld) const;

    Omgeving& omgeving_;
};
