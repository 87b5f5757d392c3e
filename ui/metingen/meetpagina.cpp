#include "meetpagina.h"

#include "brouwconstantenvenster.h"
#include "dialogen.h"
#include "meetmeldingen.h"
#include "receptvenster.h"
#include "uitkomstenvenster.h"

double neemVenstersOver(Omgeving& omgeving)
{
    omgeving.werk.constanten = omgeving.vensters.brouwconstanten->constanten;
    omgeving.werk.recept = omgeving.vensters.recept->recept;
    return omgeving.leesGlycerolfactor();
}

void biedAanpassingAan(Omgeving& omgeving, double glycerolfactor)
{
    Werkgegevens& werk = omgeving.werk;
    if (omgeving.dialogen.vraagJa(QString::fromUtf8(vraagAanpassen.data(), vraagAanpassen.size()))) {
        omgeving.vensters.brouwconstanten->VulBrouwconstanten(werk.constanten);
        omgeving.vensters.recept->VulRecept(werk.recept);
    }
    draaiProces(werk, glycerolfactor);
    omgeving.vensters.uitkomsten->ToonUitkomsten(werk.resultaat);
}

void toonVenster(QWidget* venster)
{
    if (!venster)
        return;
    venster->show();
    venster->raise();
    venster->activateWindow();
}
