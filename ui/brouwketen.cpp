#include "brouwketen.h"

Brouwketen::Brouwketen(Omgeving& omgeving, QWidget* hoofdvenster)
    : VeldToegang(hoofdvenster, omgeving.dialogen)
    , omgeving_(omgeving)
{
}

void Brouwketen::bereken() { }

void Brouwketen::ReceptNaarInvoer(const TRecept&) { }

void Brouwketen::BrouwconstantenNaarInvoer(const TBrouwconstanten&) { }

void Brouwketen::moutspecNaarInvoer(double, double) { }
