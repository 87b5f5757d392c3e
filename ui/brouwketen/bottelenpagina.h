#pragma once
// The page "bottelen": diagram of racking and bottling, and beside it the
// priming sugar for a wanted carbonation.

#include "diagram.h"

class Brouwketen;
class QLabel;
struct Bottelsuikeruitkomst;

class BottelenPagina : public DiagramPagina {
    Q_OBJECT
public:
    // keten reads the inputs of the brewing-chain pages for the priming sugar.
    BottelenPagina(Omgeving& omgeving, Brouwketen& keten, QWidget* ouder = nullptr);

    // Once every page of the chain is in the main window: a figure of the group
    // that no longer matches a field of the pages it reads is not shown.
    void volgKetenvelden();

public slots:
    // "Bereken" of the group, Enter in its fields, and every click on the sugar
    // type: the priming sugar for the wanted CO2, on copies of the records that
    // the brewing-chain pages' fields give now.
    void bottelsuikerBerekenButtonClick();
    // "Overnemen": calculates as "Bereken" does and puts the sucrose into
    // bottelsuikerEdit (for the page's totaalvolumeEdit) and, per 10 l, into
    // the recipe window.
    void overnemenButtonClick();

private:
    void maakBottelsuikerGroep();
    // Reads the group and the pages, calculates and shows the result. A field
    // that holds no number, a refused input and a calculation fault are said in
    // the message line, without a box.
    Bottelsuikeruitkomst berekenBottelsuikerGroep();
    // Empties the figures, the basis line and the message: an input changed.
    void wisBottelsuiker();

    Brouwketen& keten_;
    QLabel* basis_ = nullptr;
    QLabel* melding_ = nullptr;
};
