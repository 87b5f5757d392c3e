#pragma once
// The main calculation "Bereken" over the four brewing-chain pages, the same
// chain run on copies of the pages' inputs without a box, and the transfers
// from the recipe, brewing-constants and malt-analysis windows into the page
// fields.

#include "ketenberekening.h"
#include "omgeving.h"

#include <QString>

#include <variant>

class Brouwketen : public VeldToegang {
public:
    // hoofdvenster: the main window; its pages hold the fields by name.
    Brouwketen(Omgeving& omgeving, QWidget* hoofdvenster);

    // Reads the inputs of the pages into the working records, runs the process,
    // fills every result field. Throws RekenFout; the caller wraps it as a handler.
    void bereken();

    // The inputs "Bereken" would read, as the pages hold them now, into copies:
    // read without a box, a text that is not a number throws Veldweigering.
    Ketenbasis leesBasis() const;
    // The chain on those copies, the samples read the same way: its result and
    // the figures of every result field, nothing written, no working record
    // touched. Throws Veldweigering or RekenFout.
    Ketenrun rekenOpKopie() const;
    // The same run, then its figures into the yellow fields of the four pages; a
    // fault empties them all instead. The working records stay as they are.
    // Gives the run's result, or why there is none.
    std::variant<TBrouwresultaat, QString> vulUitkomstenOpKopie();

    void ReceptNaarInvoer(const TRecept& recept);
    void BrouwconstantenNaarInvoer(const TBrouwconstanten& constanten);
    // What the malt-analysis window writes when it closes.
    void moutspecNaarInvoer(double suikerPerGramMout, double eiwitPerGramMout);

private:
    // The three samples as their groups give them, each read from its chosen
    // field when needed: with LeesGetal, or (zonderBox) refused by Veldweigering.
    Monsterinvoer monsters(bool zonderBox) const;

    Omgeving& omgeving_;
};
