#include "Uitkomsten.h"

Tuitkomstform::Tuitkomstform(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder, Qt::Window)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
    setObjectName(QStringLiteral("uitkomsten"));
    setWindowTitle(QStringLiteral("uitkomsten"));
}

void Tuitkomstform::ToonUitkomsten(const TBrouwresultaat&)
{
    show();
    raise();
}

double werkelijke_vggraad(double, double) { return 0; }
double Schijnbare_vggraad(double, double) { return 0; }
double Schijnbare_vggraad_simpel(double, double) { return 0; }
