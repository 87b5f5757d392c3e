#pragma once
// The page "bottelen": diagram of racking and bottling, and beside it the
// priming sugar for a wanted carbonation.

#include "diagram.h"

class QLabel;
struct Bottelsuikeruitkomst;

class BottelenPagina : public DiagramPagina {
    Q_OBJECT
public:
    BottelenPagina(Omgeving& omgeving, QWidget* ouder = nullptr);

public slots:
    // "Bereken" of the group, and every click on the sugar type: the priming
    // sugar for the wanted CO2 from the recipe and brewing-constants windows.
    void bottelsuikerBerekenButtonClick();
    // "Overnemen": calculates as "Bereken" does and puts the sucrose equivalent
    // per 10 l into bottelsuikerEdit and into the recipe window.
    void overnemenButtonClick();

private:
    void maakBottelsuikerGroep();
    // Reads the group, calculates and shows the result; throws RekenFout.
    Bottelsuikeruitkomst berekenBottelsuikerGroep();

    QLabel* melding_ = nullptr;
};
